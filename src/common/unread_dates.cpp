#include "common/unread_dates.h"

#include "common/xml_file.h"
#include "common/xml_value.h"

bool IsDateSet(CTime date) { return date.GetTime() != 0 && date.GetTime() != -1; }

void UnreadDates::Keep(const char* name, CTime date, const pugi::xml_node& node) {
  if (!IsDateSet(date)) KeepText(name, date, node.attribute(name).value());
}

void UnreadDates::KeepText(const char* name, CTime date, const char* text) {
  if (IsDateSet(date) || *text == '\0') return;
  if (!texts_) texts_ = std::make_unique<Texts>();
  for (auto& kept : *texts_)
    if (kept.first == name) {
      kept.second = text;
      return;
    }
  texts_->emplace_back(name, text);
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


void UnreadDates::AddIfSet(pugi::xml_node node, const char* name, CTime date) const {
  if (IsDateSet(date) || Find(name)) Add(node, name, date);
}

void UnreadDates::Add(pugi::xml_node node, const char* name, CTime date) const {
  const CString* text = IsDateSet(date) ? nullptr : Find(name);
  if (text)
    XmlAddAttr(node, name, text->GetString());
  else
    XmlAddDate(node, name, IsDateSet(date) ? date : CTime(0));
}

const CString* UnreadDates::Find(const char* name) const {
  if (!texts_) return nullptr;
  for (const auto& kept : *texts_)
    if (kept.first == name) return &kept.second;
  return nullptr;
}
