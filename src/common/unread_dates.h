#pragma once
// Date attributes whose text reads as no date: a damaged text ("10.01.20..") or a date
// that the 32-bit time cannot hold ("31.12.2040"). The record that read them keeps their
// texts by attribute name, so that saving it writes them back as they were read, never
// as the epoch. Few records have such a text: one without takes the room of a pointer.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "common/xml_value.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// A time value that stands for a date: neither 0 (no date) nor -1 (the failure value of
// the local-time conversion, a date that 32 bits cannot hold).
bool IsDateSet(CTime date);

class UnreadDates {
 public:
  UnreadDates() = default;
  UnreadDates(const UnreadDates& other) { *this = other; }
  UnreadDates(UnreadDates&&) noexcept = default;
  UnreadDates& operator=(const UnreadDates& other) {
    if (this != &other) texts_ = other.texts_ ? std::make_unique<Texts>(*other.texts_) : nullptr;
    return *this;
  }
  UnreadDates& operator=(UnreadDates&&) noexcept = default;

  // Keeps the attribute's text when the date read from it is none.
  void Keep(const char* name, CTime date, const pugi::xml_node& node);
  // XmlAttrDate of a date that its record writes back with Add, keeping a text that gives
  // no date unless it is the text Add writes for no date anyway (the empty date, common
  // in stored files). One lookup serves the date and the text kept.
  [[gnu::always_inline]] void ReadForAdd(const char* name, CTime* out, const XmlAttrIndex& node) {
    ReadForAddText(name, out, node.attribute_text(name));
  }
  // The same of the attribute's text, "" when it is missing.
  [[gnu::always_inline]] void ReadForAddText(const char* name, CTime* out, const char* text) {
    *out = *text ? xml_text::Date(text) : CTime(0);
    if (*text && !IsDateSet(*out) && !IsEmptyDateText(text)) KeepText(name, *out, text);
  }
  // XmlAttrDateStrict of the attribute, keeping a text that gives no date.
  void ReadStrict(const char* name, CTime* out, const pugi::xml_node& node);
  [[gnu::always_inline]] void ReadStrict(const char* name, CTime* out, const XmlAttrIndex& node) {
    ReadStrictText(name, out, node.attribute_text(name));
  }
  // The same of the attribute's text, "" when it is missing.
  [[gnu::always_inline]] void ReadStrictText(const char* name, CTime* out, const char* text) {
    *out = xml_attr::StrictDate(text);
    if (*text && !IsDateSet(*out)) KeepText(name, *out, text);
  }
  // Whether a text was kept for the name.
  bool Holds(const char* name) const { return Find(name) != nullptr; }
  // The date when it is one, else the text kept for the name, else nothing.
  void AddIfSet(pugi::xml_node node, const char* name, CTime date) const;
  // The date when it is one, else the kept text, else the empty date "01.01.1970".
  void Add(pugi::xml_node node, const char* name, CTime date) const;

 private:
  void KeepText(const char* name, CTime date, const char* text);
  // Whether the text is the one Add writes for no date.
  static bool IsEmptyDateText(const char* text);
  const CString* Find(const char* name) const;
  using Texts = std::vector<std::pair<std::string, CString>>;
  std::unique_ptr<Texts> texts_;  // none until a text is kept
};
