#include "common/unread_dates.h"

#include "common/xml_file.h"
#include "common/xml_value.h"

bool IsDateSet(CTime date) { return date.GetTime() != 0 && date.GetTime() != -1; }

void UnreadDates::Keep(const char* name, CTime date, const pugi::xml_node& node) {
  if (!IsDateSet(date)) KeepText(name, date, node.attribute(name).value());
}

void UnreadDates::KeepText(const char* name, CTime date, const char* text) {
  if (IsDateSet(date) || *text == '\0') return;
  Store(name, date, text);
}

void UnreadDates::Store(const char* name, CTime date, const char* text) {
  if (!texts_) texts_ = std::make_unique<Texts>();
  for (Kept& kept : *texts_)
    if (kept.name == name) {
      kept.text = text;
      kept.read = date.GetTime();
      return;
    }
  texts_->push_back({name, text, date.GetTime()});
}

bool UnreadDates::IsEmptyDateText(const char* text) {
  // The time zone is the process's own and does not change while it runs.
  static const CString empty = XmlDateText(CTime(0));
  return empty == text;
}

void UnreadDates::ReadStrict(const char* name, CTime* out, const pugi::xml_node& node) {
  XmlAttrDateStrict(name, out, node);
  Keep(name, *out, node);
}


void UnreadDates::ReadStrictExact(const char* name, CTime* out, const pugi::xml_node& node) {
  const char* text = node.attribute(name).value();
  *out = xml_attr::StrictDate(text);
  if (*text && (!IsDateSet(*out) || XmlDateText(*out) != text)) Store(name, *out, text);
}

const CString* UnreadDates::Standing(const char* name, CTime date) const {
  const Kept* kept = Find(name);
  return kept && (!IsDateSet(date) || date.GetTime() == kept->read) ? &kept->text : nullptr;
}

void UnreadDates::AddIfSet(pugi::xml_node node, const char* name, CTime date) const {
  if (IsDateSet(date) || Find(name)) Add(node, name, date);
}

void UnreadDates::Add(pugi::xml_node node, const char* name, CTime date) const {
  if (const CString* text = Standing(name, date))
    XmlAddAttr(node, name, text->GetString());
  else
    XmlAddDate(node, name, IsDateSet(date) ? date : CTime(0));
}

CString UnreadDates::Shown(const char* name, CTime date) const {
  const CString* text = Standing(name, date);
  return text ? *text : date.Format("%d.%m.%Y");
}

const UnreadDates::Kept* UnreadDates::Find(const char* name) const {
  if (!texts_) return nullptr;
  for (const Kept& kept : *texts_)
    if (kept.name == name) return &kept;
  return nullptr;
}
