#pragma once
// The value children of the packet's elements: every value below the root is a child
// element whose only content is its text. Written with the C library's formatting
// (point as decimal separator); read by the typed child accessors.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "common/xml_value.h"
#include "platform/text/cstring.h"

namespace ptk_xml {

// The declaration's size codes 3 to 6 for the categories first to first + 3; "0" for
// any other category.
inline const char* SizeCode(int32_t scale, int32_t first) {
  static const char* const kCodes[] = {"3", "4", "5", "6"};
  return scale >= first && scale <= first + 3 ? kCodes[scale - first] : "0";
}

// The category that SizeCode writes as the code; none for a code of no category, which
// SizeCode writes as "0" again.
inline int32_t SizeOfCode(int32_t code, int32_t first, int32_t none) {
  return code >= 3 && code <= 6 ? code - 3 + first : none;
}

// A child with the text; an empty text gives <name></name>.
inline void AddText(pugi::xml_node parent, const char* name, const char* text) {
  parent.append_child(name).text().set(text);
}

inline void AddTextIfSet(pugi::xml_node parent, const char* name, const CString& text) {
  if (!text.IsEmpty()) AddText(parent, name, text);
}

inline void AddInt(pugi::xml_node parent, const char* name, int32_t value) {
  char printed[16];
  std::snprintf(printed, sizeof printed, "%d", value);
  AddText(parent, name, printed);
}

// format is one of "%.2f", "%.3f", "%.6f", "%.7f", "%.12f". A value that prints as
// nothing prints without its sign: "0.00", never "-0.00".
inline void AddDouble(pugi::xml_node parent, const char* name, const char* format, double value) {
  char printed[400];
  std::snprintf(printed, sizeof printed, format, value);
  const char* text = printed;
  if (printed[0] == '-' && std::strspn(printed + 1, "0.") == std::strlen(printed + 1)) ++text;
  AddText(parent, name, text);
}

inline void AddMoney(pugi::xml_node parent, const char* name, double value) {
  AddDouble(parent, name, "%.2f", value);
}

inline void AddFlag(pugi::xml_node parent, const char* name, int32_t value) {
  AddText(parent, name, value != 0 ? "true" : "false");
}

// 1 when the child's trimmed text is "true" in any letter case, else 0.
inline int16_t ReadFlag(const pugi::xml_node& parent, const char* name) {
  return XmlChildText(parent, name).CompareNoCase("true") == 0 ? 1 : 0;
}

inline int16_t ReadShort(const pugi::xml_node& parent, const char* name) {
  return static_cast<int16_t>(XmlChildInt(parent, name));
}

// Reads every child of the item's element name into a cleared work record and appends
// those its reader accepts. The list is emptied first.
// The parent is the element or its child index.
template <typename Node, typename Item, typename Reader>
void ReadList(const Node& parent, const char* name, std::vector<Item>& list,
              Reader reader) {
  list.clear();
  // Each record is read in place, into a cleared one: a record with its lists is large to
  // copy, and the list is given its room first, so no record is moved when it grows.
  size_t count = 0;
  for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name)) ++count;
  list.reserve(count);
  for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name))
    if (!(list.emplace_back().*reader)(child)) list.pop_back();
}

// The children of one name that a FieldTable walk met: the first and how many.
struct ChildRun {
  pugi::xml_node first;
  size_t count = 0;
};

// Appends an item per child of the run, read by read(item, child); an item it refuses
// is dropped. The parent's other children are not walked again.
template <typename Item, typename Read>
void AppendRun(const ChildRun& run, const char* name, std::vector<Item>& list, Read read) {
  list.reserve(list.size() + run.count);
  pugi::xml_node child = run.first;
  for (size_t i = 0; i < run.count; ++i) {
    if (i > 0) child = child.next_sibling(name);
    if (!read(list.emplace_back(), child)) list.pop_back();
  }
}

// Reads the run's children into a cleared list, as ReadList reads the children of the
// name.
template <typename Item, typename Reader>
void ReadList(const ChildRun& run, const char* name, std::vector<Item>& list, Reader reader) {
  list.clear();
  AppendRun(run, name, list, [reader](Item& item, const pugi::xml_node& child) { return (item.*reader)(child); });
}

// The value children of a row read in one pass: each field takes the first child of its
// name, as the named lookups do, and is empty or 0 without one; other members are left
// as they are. A row names some twenty fields and a packet fills a few of them; asking
// for each name cost more than walking the children once. A list field takes no
// member: the walk counts its children into the ChildRun of its number, for ReadList.
template <typename Row>
class FieldTable {
 public:
  struct Field {
    const char* name;
    CString Row::*text = nullptr;
    int utf8 = 0;
    int32_t Row::*integer = nullptr;
    double Row::*real = nullptr;
    int16_t Row::*shortInt = nullptr;
    int list = -1;
  };
  static Field Text(const char* name, CString Row::*field) { return {name, field, 1}; }
  static Field Code(const char* name, CString Row::*field) { return {name, field, 0}; }
  static Field Int(const char* name, int32_t Row::*field) { return {name, nullptr, 0, field}; }
  static Field Real(const char* name, double Row::*field) { return {name, nullptr, 0, nullptr, field}; }
  static Field Short(const char* name, int16_t Row::*field) { return {name, nullptr, 0, nullptr, nullptr, field}; }
  static Field List(const char* name, int run) { return {name, nullptr, 0, nullptr, nullptr, nullptr, run}; }

  explicit FieldTable(std::vector<Field> fields) : fields_(std::move(fields)) {
    for (size_t i = 0; i < fields_.size(); ++i) {
      const Key key = KeyOf(fields_[i].name);
      size_t slot = key.hash >> (32 - kSlotBits);
      while (slots_[slot].field >= 0) slot = (slot + 1) & (kSlots - 1);
      slots_[slot] = {key.hash, key.length, static_cast<int>(i)};
      Group(fields_[i]);
    }
  }

  // runs holds one ChildRun per list field, by its number; none without list fields.
  void Read(Row& row, const pugi::xml_node& element, ChildRun* runs = nullptr) const {
    Clear(row, runs);
    uint64_t taken = 0;  // one bit per field; the tables hold at most 64
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      const int found = Find(child.name());
      if (found < 0) continue;
      const Field& field = fields_[static_cast<size_t>(found)];
      if (field.list >= 0) {
        ChildRun& run = runs[field.list];
        if (run.count++ == 0) run.first = child;
        continue;
      }
      if (taken >> found & 1) continue;
      taken |= uint64_t{1} << found;
      const char* value = child.child_value();
      if (*value) Set(row, field, value);
    }
  }

 private:
  static constexpr int kSlotBits = 7;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;  // twice the most fields, so probes stay short
  struct Key {
    uint32_t hash;
    size_t length;
  };
  struct Slot {
    uint32_t hash = 0;
    size_t length = 0;
    int field = -1;
  };
  // A mix of the name's length and its first, middle and last characters; its top
  // bits are the first slot tried.
  static Key KeyOf(const char* name) {
    size_t length = 0;
    while (name[length]) ++length;
    uint32_t mix = static_cast<uint32_t>(length) << 24;
    if (length > 0) mix ^= Byte(name[0]) << 16 ^ Byte(name[length / 2]) << 8 ^ Byte(name[length - 1]);
    return {mix * 0x9E3779B1u, length};
  }
  static uint32_t Byte(char c) { return static_cast<unsigned char>(c); }
  // The field of that name, -1 for none.
  int Find(const char* name) const {
    const Key key = KeyOf(name);
    for (size_t slot = key.hash >> (32 - kSlotBits);; slot = (slot + 1) & (kSlots - 1)) {
      const Slot& s = slots_[slot];
      if (s.field < 0) return -1;
      if (s.hash == key.hash && s.length == key.length && Same(fields_[static_cast<size_t>(s.field)].name, name, key.length))
        return s.field;
    }
  }
  // Names are short: compared here, not by a call.
  static bool Same(const char* a, const char* b, size_t length) {
    for (size_t i = 0; i < length; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  // The fields by kind, so that clearing a row takes no test per field.
  void Group(const Field& field) {
    if (field.list >= 0)
      lists_.push_back(field.list);
    else if (field.text)
      texts_.push_back(field.text);
    else if (field.integer)
      integers_.push_back(field.integer);
    else if (field.shortInt)
      shorts_.push_back(field.shortInt);
    else
      reals_.push_back(field.real);
  }
  // Every field's value without its child, as the named lookups give it.
  void Clear(Row& row, ChildRun* runs) const {
    for (const int list : lists_) runs[list] = ChildRun();
    for (CString Row::*text : texts_) (row.*text).Empty();
    for (int32_t Row::*integer : integers_) row.*integer = 0;
    for (int16_t Row::*shortInt : shorts_) row.*shortInt = 0;
    for (double Row::*real : reals_) row.*real = 0;
  }
  static void Set(Row& row, const Field& field, const char* value) {
    if (field.text)
      row.*field.text = xml_text::ChildText(value, field.utf8);
    else if (field.integer)
      row.*field.integer = xml_text::Int32(value);
    else if (field.shortInt)
      row.*field.shortInt = static_cast<int16_t>(xml_text::Int32(value));
    else
      row.*field.real = xml_text::ChildDouble(value);
  }

  std::vector<Field> fields_;
  std::vector<int> lists_;
  std::vector<CString Row::*> texts_;
  std::vector<int32_t Row::*> integers_;
  std::vector<int16_t Row::*> shorts_;
  std::vector<double Row::*> reals_;
  Slot slots_[kSlots];
};

// Writes one element of the item's name per record, in list order.
template <typename Item, typename Writer>
void WriteList(pugi::xml_node parent, const std::vector<Item>& list, Writer writer) {
  for (const Item& item : list) (item.*writer)(parent);
}

// A reader's element: the handle refers to an element (one without children counts).
inline bool IsElement(const pugi::xml_node& node) {
  return node && node.type() == pugi::node_element;
}

}  // namespace ptk_xml
