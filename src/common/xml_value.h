#pragma once
// Typed reading of XML values. Every reader of the system's XML files goes through
// these accessors over pugixml. Values are cp1251 bytes as they stand in the file.
//
// What a failed read gives: "" for texts, 0 for integers, 0.0 for doubles and the time
// value 0 (no date) for dates. An accessor always writes its output, also when the
// attribute or element is missing; a missing value is never reported.
// Dates are the time values of their local midnight.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <pugixml.hpp>

#include "common/record_text.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// Whether two names are the same. Names are a few characters: compared here rather than
// by a library call. A node without a name has "".
[[gnu::always_inline]] inline bool XmlSameName(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// ---- Elements with many attributes ----

// An attribute as a reader that scans a start tag itself finds it.
struct XmlAttrText {
  const char* name;
  const char* text;
};

namespace xml_index {
// The indexes below keep the names of an element in 64 buckets.
constexpr size_t kBuckets = 64;
// The bucket of a name of that length: a mix of its first three characters (fewer when
// it is shorter), its length and its last character, so that names of one prefix
// ("org_name", "org_bank") spread over the buckets.
[[gnu::always_inline]] constexpr size_t Bucket(const char* name, size_t length) {
  const uint64_t c0 = static_cast<unsigned char>(name[0]);
  const uint64_t c1 = c0 ? static_cast<unsigned char>(name[1]) : 0;
  const uint64_t c2 = c1 ? static_cast<unsigned char>(name[2]) : 0;
  const uint64_t last = length ? static_cast<unsigned char>(name[length - 1]) : 0;
  const uint64_t key = c0 | c1 << 8 | c2 << 16 | last << 24 | static_cast<uint64_t>(length) << 32;
  return (key * 0x9E3779B97F4A7C15u) >> 58;
}
// The length of a literal name is known when the call is compiled.
[[gnu::always_inline]] constexpr size_t Bucket(const char* name) { return Bucket(name, __builtin_strlen(name)); }
}  // namespace xml_index

// An element whose attributes are looked up through a table made once, for the readers
// of elements with many attributes: a lookup goes by the name's bucket to the few
// attributes that share it, so an absent attribute, the usual case, costs a handful of
// instructions and no walk through the element's attributes. It stands wherever the
// element does; the attribute readers below take it in place of the element. It holds
// the element's texts as they were when it was made.
class XmlAttrIndex : public pugi::xml_node {
 public:
  explicit XmlAttrIndex(const pugi::xml_node& node);
  // The table of attributes found outside pugixml, at most kMostAttrs of them; the
  // element itself is empty.
  XmlAttrIndex(const XmlAttrText* attrs, size_t count);
  static constexpr size_t kMostAttrs = 64;
  // The attribute's text as pugixml's attribute(name).value() gives it; "" when missing.
  [[gnu::always_inline]] const char* attribute_text(const char* name) const {
    return attribute_text(name, __builtin_strlen(name));
  }
  // The same for a name of that length.
  [[gnu::always_inline]] const char* attribute_text(const char* name, size_t length) const {
    const char* text = find_text(name, length);
    return text ? text : "";
  }
  // Whether the element has the attribute, also with an empty text.
  [[gnu::always_inline]] bool has_attribute(const char* name) const {
    return find_text(name, __builtin_strlen(name)) != nullptr;
  }

 private:
  // Names this long or longer keep kLongName as their length and are compared whole.
  static constexpr size_t kLongName = 255;
  // An element with more attributes than the table takes has this in every bucket: its
  // lookups go to pugixml. Positions run up to kMostAttrs.
  static constexpr uint8_t kUnindexed = 255;
  // The text of the first attribute of that name; nullptr when there is none.
  [[gnu::always_inline]] const char* find_text(const char* name, size_t length) const {
    const uint8_t first = heads_[xml_index::Bucket(name, length)];
    if (!first) [[likely]]  // the usual case: the code for it follows on
      return nullptr;
    if (first == kUnindexed) {
      const pugi::xml_attribute a = attribute(name);
      return a ? a.value() : nullptr;
    }
    if (length >= kLongName) return Find(name, length, first);
    // Most buckets hold one name: it is compared here (a literal name's length is known,
    // so the comparison is a few loads), the others by Find.
    const size_t at = first - 1;
    if (lengths_[at] == length && std::memcmp(attrs_[at].name, name, length) == 0) return attrs_[at].text;
    return next_[at] ? Find(name, length, next_[at]) : nullptr;
  }
  // The first attribute of that name in the bucket's list from 1-based position at on.
  const char* Find(const char* name, size_t length, uint8_t at) const;
  void Fill(size_t count);

  XmlAttrText attrs_[kMostAttrs];
  uint8_t lengths_[kMostAttrs];  // of the names, kLongName at most
  // 1-based positions in attrs_, 0 for none: the first attribute of each bucket and the
  // next one of the same bucket, in document order.
  uint8_t heads_[xml_index::kBuckets] = {};
  uint8_t next_[kMostAttrs];
};
static_assert(XmlAttrIndex::kMostAttrs < 255, "positions are kept in bytes, beside the mark 255");

// ---- Attribute readers: (attribute name, output, element) ----
// Each reader takes the element itself or its XmlAttrIndex, with the same result.

// The text as it stands; returns it.
const CString& XmlAttrStr(const char* name, CString* out, const pugi::xml_node& node);
inline const CString& XmlAttrStr(const char* name, CString* out, const XmlAttrIndex& node);
// Integers read as C atol does: leading blanks, a sign, digits up to the first other
// character ("12,5" gives 12); values beyond 32 bits are clamped, as by the original's C library.
int32_t XmlAttrInt(const char* name, int32_t* out, const pugi::xml_node& node);
inline int32_t XmlAttrInt(const char* name, int32_t* out, const XmlAttrIndex& node);
int32_t XmlAttrLong(const char* name, int32_t* out, const pugi::xml_node& node);
inline int32_t XmlAttrLong(const char* name, int32_t* out, const XmlAttrIndex& node);
// strtol in base 10 kept to its low 16 bits (70000 gives 4464, -1 gives 65535);
// returns the 32-bit value before the cut.
int32_t XmlAttrShort(const char* name, uint16_t* out, const pugi::xml_node& node);
inline int32_t XmlAttrShort(const char* name, uint16_t* out, const XmlAttrIndex& node);
// XmlAttrShort kept as a signed 16-bit value ("-1" reads as -1).
int16_t XmlAttrInt16(const char* name, const pugi::xml_node& node);
inline int16_t XmlAttrInt16(const char* name, const XmlAttrIndex& node);
// Accepts a decimal comma; the value is rounded to 12 decimals below 16000, to 9 below
// 1.6e7 and to 6 from there on, so a stored "0.1" reads as the double nearest to 0.1.
void XmlAttrDouble(const char* name, double* out, const pugi::xml_node& node);
inline void XmlAttrDouble(const char* name, double* out, const XmlAttrIndex& node);
// ParseDateText of the text.
void XmlAttrDate(const char* name, CTime* out, const pugi::xml_node& node);
inline void XmlAttrDate(const char* name, CTime* out, const XmlAttrIndex& node);
// dd.mm.yyyy only, exactly 10 characters; "01.01.1970" is no date. No range test: the
// fields are normalised (31.04.2021 is 1 May), a date no time value can hold gives -1.
void XmlAttrDateStrict(const char* name, CTime* out, const pugi::xml_node& node);
inline void XmlAttrDateStrict(const char* name, CTime* out, const XmlAttrIndex& node);
// HH:MM:SS, exactly 8 characters: that time of day on 1 January 2000. No range test.
void XmlAttrTime(const char* name, CTime* out, const pugi::xml_node& node);
inline void XmlAttrTime(const char* name, CTime* out, const XmlAttrIndex& node);

// Readers of UTF-8 documents: the name is looked up in UTF-8, the value comes back in cp1251.
CString XmlAttrStrUtf8(const char* name, CString* out, const pugi::xml_node& node);
int32_t XmlAttrIntUtf8(const char* name, int32_t* out, const pugi::xml_node& node);
int32_t XmlAttrShortUtf8(const char* name, uint16_t* out, const pugi::xml_node& node);

// ---- The attribute readers of an index, inline: the bucket of a literal name is
// known when the call is compiled, so a missing attribute costs a probe and its default.

namespace xml_text {
// The values the attribute readers give of a present attribute's text.
int32_t Int32(const char* text);
int32_t Short(const char* text, uint16_t* out);
double Double(const char* text);
CTime Date(const char* text);
CTime StrictDate(const char* text);
CTime Time(const char* text);
}  // namespace xml_text

// The values the attribute readers give of an attribute's text, "" for a missing one.
namespace xml_attr {
[[gnu::always_inline]] inline const CString& Str(const char* text, CString* out) {
  if (*text) {
    *out = text;
  } else {
    out->Empty();
  }
  return *out;
}
[[gnu::always_inline]] inline void Str(const char* text, RecordText* out) {
  if (*text) {
    *out = text;
  } else {
    out->Empty();
  }
}
[[gnu::always_inline]] inline int32_t Int(const char* text) { return *text ? xml_text::Int32(text) : 0; }
[[gnu::always_inline]] inline int32_t Short(const char* text, uint16_t* out) {
  // A single digit, as most flags and codes are, is its value.
  const unsigned digit = static_cast<unsigned char>(text[0]) - unsigned{'0'};
  if (digit < 10 && !text[1]) {
    *out = static_cast<uint16_t>(digit);
    return static_cast<int32_t>(digit);
  }
  if (*text) return xml_text::Short(text, out);
  *out = 0;
  return 0;
}
[[gnu::always_inline]] inline int16_t Int16(const char* text) {
  uint16_t value = 0;
  Short(text, &value);
  return static_cast<int16_t>(value);
}
[[gnu::always_inline]] inline double Double(const char* text) { return *text ? xml_text::Double(text) : 0.0; }
[[gnu::always_inline]] inline CTime Date(const char* text) { return *text ? xml_text::Date(text) : CTime(0); }
[[gnu::always_inline]] inline CTime StrictDate(const char* text) {
  return *text ? xml_text::StrictDate(text) : CTime(0);
}
[[gnu::always_inline]] inline CTime Time(const char* text) { return *text ? xml_text::Time(text) : CTime(0); }
}  // namespace xml_attr

[[gnu::always_inline]] inline const CString& XmlAttrStr(const char* name, CString* out, const XmlAttrIndex& node) {
  return xml_attr::Str(node.attribute_text(name), out);
}
[[gnu::always_inline]] inline void XmlAttrStr(const char* name, RecordText* out, const XmlAttrIndex& node) {
  xml_attr::Str(node.attribute_text(name), out);
}
[[gnu::always_inline]] inline int32_t XmlAttrInt(const char* name, int32_t* out, const XmlAttrIndex& node) {
  return *out = xml_attr::Int(node.attribute_text(name));
}
[[gnu::always_inline]] inline int32_t XmlAttrLong(const char* name, int32_t* out, const XmlAttrIndex& node) {
  return XmlAttrInt(name, out, node);
}
[[gnu::always_inline]] inline int32_t XmlAttrShort(const char* name, uint16_t* out, const XmlAttrIndex& node) {
  return xml_attr::Short(node.attribute_text(name), out);
}
[[gnu::always_inline]] inline int16_t XmlAttrInt16(const char* name, const XmlAttrIndex& node) {
  return xml_attr::Int16(node.attribute_text(name));
}
[[gnu::always_inline]] inline void XmlAttrDouble(const char* name, double* out, const XmlAttrIndex& node) {
  *out = xml_attr::Double(node.attribute_text(name));
}
[[gnu::always_inline]] inline void XmlAttrDate(const char* name, CTime* out, const XmlAttrIndex& node) {
  *out = xml_attr::Date(node.attribute_text(name));
}
[[gnu::always_inline]] inline void XmlAttrDateStrict(const char* name, CTime* out, const XmlAttrIndex& node) {
  *out = xml_attr::StrictDate(node.attribute_text(name));
}
[[gnu::always_inline]] inline void XmlAttrTime(const char* name, CTime* out, const XmlAttrIndex& node) {
  *out = xml_attr::Time(node.attribute_text(name));
}

// ---- Rows of few attributes ----

// The names a reader asks of the elements of one kind, for XmlAttrFields: at most
// kMostNames (64 for each of the words) of them, each of 1 to 8 characters. Made once
// per kind, when the program is compiled where its names are constants: a reader's table
// then costs no test of whether it is made yet.
template <size_t kWords>
class XmlAttrTableOf {
 public:
  static_assert(kWords == 1 || kWords == 2);
  static constexpr size_t kMostNames = 64 * kWords;
  constexpr XmlAttrTableOf(const char* const* names, size_t count) {
    for (int8_t& at : at_) at = -1;
    for (size_t at = 0; at < count; ++at) {
      uint64_t key = 0;
      size_t length = 0;
      for (; names[at][length]; ++length) {
        if (length == 8) std::abort();  // a mistake in the reader's table
        key |= uint64_t{static_cast<unsigned char>(names[at][length])} << 8 * length;
      }
      if (length == 0) std::abort();
      size_t slot = Slot(key);
      while (at_[slot] >= 0) slot = (slot + 1) % kSlots;
      keys_[slot] = key;
      at_[slot] = static_cast<int8_t>(at);
    }
  }
  template <size_t N>
  constexpr explicit XmlAttrTableOf(const char* const (&names)[N]) : XmlAttrTableOf(names, N) {
    static_assert(N <= kMostNames, "the table holds fewer names");
  }
  // The position of the name in the table; -1 for a name it does not hold.
  [[gnu::always_inline]] int Find(const char* name) const {
    uint64_t key = 0;
    for (size_t i = 0; name[i]; ++i) {
      if (i == 8) return -1;
      key |= uint64_t{static_cast<unsigned char>(name[i])} << 8 * i;
    }
    for (size_t slot = Slot(key);; slot = (slot + 1) % kSlots)
      if (keys_[slot] == key || at_[slot] < 0) return at_[slot];
  }

 private:
  // Four times the most names, so that probes stay short.
  static constexpr size_t kSlots = 4 * kMostNames;
  // A name's key is its characters, the first in the low byte; its slot the top bits of
  // the key's mix.
  static constexpr size_t Slot(uint64_t key) { return (key * 0x9E3779B97F4A7C15u) >> (kWords == 1 ? 56 : 55); }
  uint64_t keys_[kSlots] = {};
  int8_t at_[kSlots] = {};
};

// An element's attributes of the table's names, gathered in one walk through them: each
// name has the text of its first attribute, as attribute(name).value() gives it. A row
// that holds a few of the names its reader knows costs a few lookups.
template <size_t kWords>
class XmlAttrFieldsOf {
 public:
  XmlAttrFieldsOf(const pugi::xml_node& node, const XmlAttrTableOf<kWords>& table);
  // Whether the element has an attribute of the table's name at, also with an empty text.
  [[gnu::always_inline]] bool has(size_t at) const { return taken_[Word(at)] >> at % 64 & 1; }
  // The text of the table's name at, as attribute(name).value() gives it; "" when missing.
  [[gnu::always_inline]] const char* text(size_t at) const { return has(at) ? texts_[at] : ""; }
  // Calls read(at, text) for each name the element has, in the table's order, with the
  // text of its first attribute. A reader into a record as made anew reads only these:
  // what the record holds of a name the element lacks is what its reader gives then.
  template <typename Read>
  [[gnu::always_inline]] void ForEach(Read read) const {
    for (size_t word = 0; word < kWords; ++word)
      for (uint64_t left = taken_[word]; left; left &= left - 1) {
        const size_t at = word * 64 + static_cast<size_t>(__builtin_ctzll(left));
        read(at, texts_[at]);
      }
  }

 private:
  // The word of the name at's bit.
  [[gnu::always_inline]] static size_t Word(size_t at) { return kWords == 1 ? 0 : at / 64; }
  uint64_t taken_[kWords] = {};  // a bit per name of the table
  const char* texts_[XmlAttrTableOf<kWords>::kMostNames];
};

// Tables of up to 64 names, the usual ones, and of up to 128.
using XmlAttrTable = XmlAttrTableOf<1>;
using XmlAttrFields = XmlAttrFieldsOf<1>;
using XmlWideAttrTable = XmlAttrTableOf<2>;
using XmlWideAttrFields = XmlAttrFieldsOf<2>;

// An element whose children are looked up by name through a table made once, for the
// readers of elements with many value children: a lookup goes by the name's
// bucket to the few child names that share it, so an absent child
// costs a probe and no walk through the element's children. It stands wherever the
// element does; the child readers below take it in place of the element. It holds the
// element's children as they were when it was made.
class XmlChildIndex : public pugi::xml_node {
 public:
  explicit XmlChildIndex(const pugi::xml_node& node);
  // The first child of that name, as pugixml's child(name) gives it.
  [[gnu::always_inline]] pugi::xml_node child(const char* name) const {
    if (!indexed_) return pugi::xml_node::child(name);
    const uint8_t first = heads_[xml_index::Bucket(name)];
    return first ? Find(name, first) : pugi::xml_node();
  }
  // Its text as pugixml's child_value(name) gives it; "" when there is none.
  [[gnu::always_inline]] const char* child_value(const char* name) const {
    if (!indexed_) return pugi::xml_node::child_value(name);
    const uint8_t first = heads_[xml_index::Bucket(name)];
    return first ? Find(name, first).child_value() : "";
  }

 private:
  static constexpr size_t kMostNames = 64;
  // The child of that name in the bucket's list that begins at 1-based first.
  pugi::xml_node Find(const char* name, uint8_t first) const;
  // A child whose name is not yet listed; false when the table is full.
  bool Add(const pugi::xml_node& child);

  const char* names_[kMostNames];
  pugi::xml_node children_[kMostNames];
  // 1-based positions in the lists above, 0 for none: the first name of each bucket and
  // the next one of the same bucket.
  uint8_t heads_[xml_index::kBuckets] = {};
  uint8_t next_[kMostNames];
  size_t count_ = 0;
  bool indexed_ = true;  // false for an element with more names than the table takes
};

// ---- Child-element readers: the text of the first child element of that name ----

// Blanks (character 32 only) trimmed at both ends; with utf8 exactly 1 the trimmed
// text is then converted from UTF-8 to cp1251.
// Each reader takes the element itself or its XmlChildIndex, with the same result.
CString XmlChildText(const pugi::xml_node& parent, const char* name, int utf8 = 0);
inline CString XmlChildText(const XmlChildIndex& parent, const char* name, int utf8 = 0);
// C atoi of the untrimmed text.
int32_t XmlChildInt(const pugi::xml_node& parent, const char* name);
inline int32_t XmlChildInt(const XmlChildIndex& parent, const char* name);
int32_t XmlChildLong(const pugi::xml_node& parent, const char* name);
inline int32_t XmlChildLong(const XmlChildIndex& parent, const char* name);
// Blanks trimmed, "," read as ".", C atof; no rounding (" 1 234,5 " gives 1).
double XmlChildDouble(const pugi::xml_node& parent, const char* name);
inline double XmlChildDouble(const XmlChildIndex& parent, const char* name);
// ParseDateText / ParseIsoDate of the untrimmed text.
CTime XmlChildDate(const pugi::xml_node& parent, const char* name);
inline CTime XmlChildDate(const XmlChildIndex& parent, const char* name);
CTime XmlChildIsoDate(const pugi::xml_node& parent, const char* name);
inline CTime XmlChildIsoDate(const XmlChildIndex& parent, const char* name);

// The child readers of an index, inline as the attribute readers of an index are.
namespace xml_text {
// The values the child readers give of a present child's text.
CString ChildText(const char* text, int utf8);
double ChildDouble(const char* text);
CTime IsoDate(const char* text);
}  // namespace xml_text

[[gnu::always_inline]] inline CString XmlChildText(const XmlChildIndex& parent, const char* name, int utf8) {
  const char* text = parent.child_value(name);
  return *text ? xml_text::ChildText(text, utf8) : CString();
}
[[gnu::always_inline]] inline int32_t XmlChildInt(const XmlChildIndex& parent, const char* name) {
  const char* text = parent.child_value(name);
  return *text ? xml_text::Int32(text) : 0;
}
[[gnu::always_inline]] inline int32_t XmlChildLong(const XmlChildIndex& parent, const char* name) {
  return XmlChildInt(parent, name);
}
[[gnu::always_inline]] inline double XmlChildDouble(const XmlChildIndex& parent, const char* name) {
  const char* text = parent.child_value(name);
  return *text ? xml_text::ChildDouble(text) : 0.0;
}
[[gnu::always_inline]] inline CTime XmlChildDate(const XmlChildIndex& parent, const char* name) {
  const char* text = parent.child_value(name);
  return *text ? xml_text::Date(text) : CTime(0);
}
[[gnu::always_inline]] inline CTime XmlChildIsoDate(const XmlChildIndex& parent, const char* name) {
  const char* text = parent.child_value(name);
  return *text ? xml_text::IsoDate(text) : CTime(0);
}

// ---- Date texts ----

// dd.mm.yyyy or yyyy-mm-dd, exactly 10 characters, years 1971 to 2034, months 1 to 12,
// days 1 to 31 (31.02.2021 rolls over to 3 March); 0 when the text is no such date.
CTime ParseDateText(const char* text);
// yyyy-mm-dd at the start of the text (what follows is ignored), years 1990 to 2038;
// 0 when it is none.
CTime ParseIsoDate(const char* text);

// ---- Code pages ----

enum : unsigned { CP_1251 = 1251, CP_UTF8 = 65001 };

// The text converted between code pages 1251 and 65001 (either direction, or the same);
// characters cp1251 cannot hold become "?". Any other code page gives "".
CString ConvertCodePage(const char* text, unsigned fromCodePage, unsigned toCodePage);
// A UTF-16 text as the program's cp1251 string.
CString WideToString(std::u16string_view text);
