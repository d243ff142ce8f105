/*
 * Keeps the source text of attributes whose parsed value would not reproduce it, and gives it back
 * on writing. The readers parse and hand the text over together with the value it gave; the
 * writers compare that value with the field's present one, so a field edited to another date or
 * number is written by its new value. The list is allocated at the first text kept, and the
 * lookups accept its absence.
 */
#include "common/unread_dates.h"

#include <cstring>

#include "common/xml_file.h"
#include "common/xml_value.h"

bool IsDateSet(CTime date) { return date.GetTime() != 0 && date.GetTime() != -1; }

void UnreadDates::Keep(const char* name, CTime date, const pugi::xml_node& node) {
  if (!IsDateSet(date)) KeepText(name, date, node.attribute(name).value());
}

void UnreadDates::KeepText(const char* name, CTime date, const char* text) {
  if (IsDateSet(date) || *text == '\0') return;
  Store(name, date.GetTime(), text);
}

// One entry per name: a later text replaces the earlier one along with its value.
void UnreadDates::Store(const char* name, int64_t read, const char* text) {
  if (!texts_) texts_ = std::make_unique<Texts>();
  for (Kept& kept : *texts_)
    if (kept.name == name) {
      kept.text = text;
      kept.read = read;
      return;
    }
  texts_->push_back({name, text, read});
}

void UnreadDates::Drop() { texts_.reset(); }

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
  // Goes to Store directly because KeepText turns away a date that is set, and here such a date
  // may need its text.
  if (*text && (!IsDateSet(*out) || XmlDateText(*out) != text)) Store(name, out->GetTime(), text);
}

int16_t UnreadDates::ReadInt16(const char* name, const char* text) {
  const int16_t number = xml_attr::Int16(text);
  // A number's own text is its digits without a sign or a leading zero: the writers leave
  // out what is not positive, so a sign is kept too.
  const size_t length = std::strlen(text);
  bool own = length > 0 && (text[0] != '0' || length == 1);
  for (size_t i = 0; own && i < length; ++i) own = text[i] >= '0' && text[i] <= '9';
  // Up to four digits make at most 9999, which 16 bits hold; only longer texts need the
  // comparison, which "32767" passes.
  if (own && length > 4) own = std::to_string(number) == text;
  if (length > 0 && !own) Store(name, number, text);
  return number;
}

bool UnreadDates::AddKept(pugi::xml_node node, const char* name, int64_t number) const {
  const Kept* kept = Find(name);
  // On false the caller still has the number to write.
  if (!kept || kept->read != number) return false;
  XmlAddAttr(node, name, kept->text.GetString());
  return true;
}

// Both unset values match any kept text, whichever was read. The pointer leads into the list, so
// it holds only until the next Store or Drop.
const CString* UnreadDates::Standing(const char* name, CTime date) const {
  const Kept* kept = Find(name);
  return kept && (!IsDateSet(date) || date.GetTime() == kept->read) ? &kept->text : nullptr;
}

void UnreadDates::AddIfSet(pugi::xml_node node, const char* name, CTime date) const {
  // With an unset date a kept text is certain to stand, so Add never falls back to the empty date
  // from here.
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
