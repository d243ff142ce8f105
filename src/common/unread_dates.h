#pragma once
// Date attributes whose text reads as no date: a damaged text ("10.01.20..") or a date
// that the 32-bit time cannot hold ("31.12.2040"); and 16-bit numbers whose text the field
// does not hold ("45678"). The record that read them keeps their texts by attribute name,
// so that saving it writes them back as they were read, never as the epoch or as the
// number the field made of them. Few records have such a text: one without takes the room
// of a pointer.

#include <memory>
#include <cstdint>
#include <string>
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
  // Most records keep no text: freeing them is a test, inline.
  ~UnreadDates() {
    if (texts_) [[unlikely]]
      Drop();
  }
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
  // The same, keeping also a text that the date read from it is written back as another
  // ("31.02.2024" read as 2 March, "01-01-1970"), for a record that shows what it holds.
  void ReadStrictExact(const char* name, CTime* out, const pugi::xml_node& node);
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
  // The text kept for the name while the date is none or still the one read with it, else
  // the date when it is one, else nothing.
  void AddIfSet(pugi::xml_node node, const char* name, CTime date) const;
  // The same, with the empty date "01.01.1970" in place of nothing.
  void Add(pugi::xml_node node, const char* name, CTime date) const;
  // What Add writes for the date ("%d.%m.%Y" of the date, or the kept text).
  CString Shown(const char* name, CTime date) const;

  // The 16-bit number of the attribute's text, keeping a text that is not the number's own
  // digits ("45678", which 16 bits hold as -19858; "052"; "-5", which is not written back).
  int16_t ReadInt16(const char* name, const char* text);
  // Writes the text kept for the number of the name while the number is still the one
  // read from it; false, writing nothing, otherwise.
  bool AddKept(pugi::xml_node node, const char* name, int64_t number) const;

 private:
  void KeepText(const char* name, CTime date, const char* text);
  // Frees the texts kept.
  void Drop();
  // Keeps the text with the value read from it, whatever that is.
  void Store(const char* name, int64_t read, const char* text);
  // The text kept for the name that stands for the date, or null.
  const CString* Standing(const char* name, CTime date) const;
  // Whether the text is the one Add writes for no date.
  static bool IsEmptyDateText(const char* text);
  struct Kept {
    std::string name;
    CString text;
    int64_t read;  // the date (its time value) or the number read from the text
  };
  const Kept* Find(const char* name) const;
  using Texts = std::vector<Kept>;
  std::unique_ptr<Texts> texts_;  // none until a text is kept
};
