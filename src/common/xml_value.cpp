#include "common/xml_value.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "common/codes.h"
#include "common/number_format.h"
#include "platform/text/cp1251.h"

namespace {

// C atoi, atol and strtol in base 10 as the original's platform gives them, with 32-bit
// int and long: leading blanks, a sign, digits up to the first other character;
// values beyond 32 bits are clamped. Texts that begin with their digits are read here,
// the others (leading blanks as the C library's locale knows them) by strtol.
int32_t ToInt32(const char* text) {
  if (*text == '\0') return 0;  // a missing attribute
  const char* p = text + (*text == '-');
  if (!IsDigit(*p)) {
    const long v = std::strtol(text, nullptr, 10);
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
  }
  int64_t v = 0;
  for (; IsDigit(*p) && v <= INT32_MAX; ++p) v = v * 10 + (*p - '0');
  if (*text == '-') v = -v;
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

// The value of characters first .. first+count-1 of a text of that length (fewer when
// it is shorter).
int PieceValue(const char* text, size_t length, size_t first, size_t count) {
  if (first + count <= length && count <= 4) {
    int value = 0;
    size_t k = 0;
    for (; k < count && IsDigit(text[first + k]); ++k) value = value * 10 + (text[first + k] - '0');
    if (k == count) return value;  // digits only, as dates are written
  }
  char piece[16] = {};
  if (first < length) std::memcpy(piece, text + first, std::min({count, length - first, sizeof piece - 1}));
  return ToInt32(piece);
}

CString ToUtf8Name(const char* name) { return ConvertCodePage(name, CP_1251, CP_UTF8); }

CTime LocalMidnight(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }

int32_t ShortOfText(const char* text, uint16_t* out) {
  const int32_t v = ToInt32(text);
  *out = static_cast<uint16_t>(v);
  return v;
}

// The decimals a double read from an attribute is rounded to, by its magnitude.
int DecimalsByMagnitude(double v) { return v < 16000 ? 12 : v < 16000000 ? 9 : 6; }

// A text that is only a sign, up to 15 digits and a point (or comma): the value is its
// digits divided by a power of ten, both exact, so the one rounding of the division is
// the reading's. With no more decimals than it is rounded to, the value is its own
// rounding: it lies within half a unit of the last decimal of its text. False for any
// other text.
bool ReadPlainDecimal(const char* text, double& out) {
  const bool negative = *text == '-';
  int64_t digits = 0;
  int count = 0, decimals = -1;
  for (const char* p = text + negative; *p; ++p) {
    if (IsDigit(*p)) {
      digits = digits * 10 + (*p - '0');
      if (decimals >= 0) ++decimals;
      if (++count > 15) return false;
    } else if ((*p == '.' || *p == ',') && decimals < 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  static const double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double v = static_cast<double>(digits) / kTens[decimals < 0 ? 0 : decimals];
  const int wanted = DecimalsByMagnitude(negative ? -v : v);
  out = negative ? -v : v;
  if (decimals > wanted) out = RoundDecimals(out, wanted);
  return true;
}

double DoubleOfText(const char* text) {
  if (*text == '\0') return 0;  // a missing attribute
  double plain;
  if (ReadPlainDecimal(text, plain)) return plain;
  const double v = ReadDecimalText(text, true);
  return RoundDecimals(v, DecimalsByMagnitude(v));
}

CTime StrictDateOfText(const char* text) {
  const size_t n = std::strlen(text);
  if (n != 10 || std::strcmp(text, "01.01.1970") == 0) return 0;
  return LocalMidnight(PieceValue(text, n, 6, 4), PieceValue(text, n, 3, 2), PieceValue(text, n, 0, 2));
}

CTime TimeOfText(const char* text) {
  const size_t n = std::strlen(text);
  if (n != 8) return 0;
  return CTime(2000, 1, 1, PieceValue(text, n, 0, 2), PieceValue(text, n, 3, 2), PieceValue(text, n, 6, 2));
}

// Most names are measured here; the library measures the rest of a longer one faster.
size_t NameLength(const char* name) {
  for (size_t n = 0; n < 4; ++n)
    if (!name[n]) return n;
  return 4 + std::strlen(name + 4);
}

const char* TextOf(const char* name, const pugi::xml_node& node) { return node.attribute(name).value(); }

}  // namespace

// An element with more attributes than the table takes keeps plain lookups. A parsed
// attribute always has a name, so only an empty one needs the test for the list's end.
XmlAttrIndex::XmlAttrIndex(const pugi::xml_node& node) : pugi::xml_node(node) {
  size_t count = 0;
  for (pugi::xml_attribute a = first_attribute();; a = a.next_attribute()) {
    const char* name = a.name();
    if (!*name && !a) break;
    if (count == kMostAttrs) {
      std::fill(std::begin(heads_), std::end(heads_), kUnindexed);
      return;
    }
    attrs_[count++] = {name, a.value()};
  }
  Fill(count);
}

XmlAttrIndex::XmlAttrIndex(const XmlAttrText* attrs, size_t count) {
  std::copy(attrs, attrs + count, attrs_);
  Fill(count);
}

// Links the attributes from the last to the first, so that each bucket lists them in
// document order and the first of equal names is found first.
void XmlAttrIndex::Fill(size_t count) {
  for (size_t i = count; i-- > 0;) {
    const size_t length = NameLength(attrs_[i].name);
    lengths_[i] = static_cast<uint8_t>(std::min(length, kLongName));
    uint8_t& head = heads_[xml_index::Bucket(attrs_[i].name, length)];
    next_[i] = head;
    head = static_cast<uint8_t>(i + 1);
  }
}

// The list ends with a null attribute, whose name is empty: only an empty name needs the
// test for the end.
template <size_t kWords>
XmlAttrFieldsOf<kWords>::XmlAttrFieldsOf(const pugi::xml_node& node, const XmlAttrTableOf<kWords>& table) {
  for (pugi::xml_attribute a = node.first_attribute();; a = a.next_attribute()) {
    const char* name = a.name();
    if (!*name) {
      if (!a) return;
      continue;
    }
    const int at = table.Find(name);
    if (at < 0 || has(static_cast<size_t>(at))) continue;
    taken_[Word(static_cast<size_t>(at))] |= uint64_t{1} << at % 64;
    texts_[at] = a.value();
  }
}

template class XmlAttrFieldsOf<1>;
template class XmlAttrFieldsOf<2>;

const char* XmlAttrIndex::Find(const char* name, size_t length, uint8_t at) const {
  const bool longName = length >= kLongName;
  const uint8_t kept = static_cast<uint8_t>(std::min(length, kLongName));
  for (; at; at = next_[at - 1]) {
    const char* listed = attrs_[at - 1].name;
    if (lengths_[at - 1] != kept) continue;
    if (longName ? XmlSameName(listed, name) : std::memcmp(listed, name, length) == 0) return attrs_[at - 1].text;
  }
  return nullptr;
}

const CString& XmlAttrStr(const char* name, CString* out, const pugi::xml_node& node) {
  return *out = TextOf(name, node);
}
int32_t XmlAttrInt(const char* name, int32_t* out, const pugi::xml_node& node) {
  return *out = ToInt32(TextOf(name, node));
}
int32_t XmlAttrLong(const char* name, int32_t* out, const pugi::xml_node& node) {
  return *out = ToInt32(TextOf(name, node));
}
int32_t XmlAttrShort(const char* name, uint16_t* out, const pugi::xml_node& node) {
  return ShortOfText(TextOf(name, node), out);
}
int16_t XmlAttrInt16(const char* name, const pugi::xml_node& node) {
  uint16_t value = 0;
  ShortOfText(TextOf(name, node), &value);
  return static_cast<int16_t>(value);
}
void XmlAttrDouble(const char* name, double* out, const pugi::xml_node& node) {
  *out = DoubleOfText(TextOf(name, node));
}
void XmlAttrDate(const char* name, CTime* out, const pugi::xml_node& node) {
  *out = ParseDateText(TextOf(name, node));
}
void XmlAttrDateStrict(const char* name, CTime* out, const pugi::xml_node& node) {
  *out = StrictDateOfText(TextOf(name, node));
}
void XmlAttrTime(const char* name, CTime* out, const pugi::xml_node& node) {
  *out = TimeOfText(TextOf(name, node));
}

namespace xml_text {
int32_t Int32(const char* text) { return ToInt32(text); }
int32_t Short(const char* text, uint16_t* out) { return ShortOfText(text, out); }
double Double(const char* text) { return DoubleOfText(text); }
CTime Date(const char* text) { return ParseDateText(text); }
CTime StrictDate(const char* text) { return StrictDateOfText(text); }
CTime Time(const char* text) { return TimeOfText(text); }
}  // namespace xml_text

CString XmlAttrStrUtf8(const char* name, CString* out, const pugi::xml_node& node) {
  *out = ConvertCodePage(node.attribute(ToUtf8Name(name)).value(), CP_UTF8, CP_1251);
  return *out;
}

int32_t XmlAttrIntUtf8(const char* name, int32_t* out, const pugi::xml_node& node) {
  *out = ToInt32(node.attribute(ToUtf8Name(name)).value());
  return *out;
}

int32_t XmlAttrShortUtf8(const char* name, uint16_t* out, const pugi::xml_node& node) {
  return XmlAttrShort(ToUtf8Name(name), out, node);
}

// An element with more child names than the table takes keeps plain lookups.
XmlChildIndex::XmlChildIndex(const pugi::xml_node& node) : pugi::xml_node(node) {
  for (pugi::xml_node c = first_child(); c; c = c.next_sibling())
    if (*c.name() && !Add(c)) {
      indexed_ = false;
      return;
    }
}

// The first of equal names stays; later ones are not listed.
bool XmlChildIndex::Add(const pugi::xml_node& child) {
  const char* name = child.name();
  uint8_t& head = heads_[xml_index::Bucket(name)];
  for (uint8_t at = head; at; at = next_[at - 1])
    if (XmlSameName(names_[at - 1], name)) return true;
  if (count_ == kMostNames) return false;
  names_[count_] = name;
  children_[count_] = child;
  next_[count_] = head;
  head = static_cast<uint8_t>(++count_);
  return true;
}

pugi::xml_node XmlChildIndex::Find(const char* name, uint8_t first) const {
  for (uint8_t at = first; at; at = next_[at - 1])
    if (XmlSameName(names_[at - 1], name)) return children_[at - 1];
  return pugi::xml_node();
}

namespace {

template <typename Node>
CString ChildText(const Node& parent, const char* name, int utf8) {
  const char* value = parent.child_value(name);
  if (!*value) return CString();
  return xml_text::ChildText(value, utf8);
}

}  // namespace

namespace xml_text {
// Trimmed where it lies, so the text is copied once, converted or not.
CString ChildText(const char* text, int utf8) {
  while (*text == ' ') ++text;
  const char* end = text + std::strlen(text);
  while (end > text && end[-1] == ' ') --end;
  const std::string_view trimmed(text, static_cast<size_t>(end - text));
  if (utf8 == 1) return CString(cp1251::FromUtf8(trimmed));
  return CString(trimmed);
}
double ChildDouble(const char* text) { return ReadDecimalText(text, true); }
CTime IsoDate(const char* text) { return ParseIsoDate(text); }
}  // namespace xml_text

CString XmlChildText(const pugi::xml_node& parent, const char* name, int utf8) {
  return ChildText(parent, name, utf8);
}

int32_t XmlChildInt(const pugi::xml_node& parent, const char* name) { return ToInt32(parent.child_value(name)); }

int32_t XmlChildLong(const pugi::xml_node& parent, const char* name) { return ToInt32(parent.child_value(name)); }

// Blanks before the number are skipped as atof does; a comma reads as the point.
double XmlChildDouble(const pugi::xml_node& parent, const char* name) {
  return ReadDecimalText(parent.child_value(name), true);
}

CTime XmlChildDate(const pugi::xml_node& parent, const char* name) {
  return ParseDateText(parent.child_value(name));
}

CTime XmlChildIsoDate(const pugi::xml_node& parent, const char* name) {
  return ParseIsoDate(parent.child_value(name));
}

CTime ParseDateText(const char* text) {
  if (!text || std::strlen(text) != 10) return 0;
  // Each piece is read as a 16-bit unsigned number, so a negative piece is far out of range.
  auto piece = [text](size_t first, size_t count) {
    return static_cast<uint16_t>(PieceValue(text, 10, first, count));
  };
  int year = piece(6, 4), month = 0, day = 0;
  if (year > 1970) {
    month = piece(3, 2);
    day = piece(0, 2);
  } else {
    year = piece(0, 4);
    if (year <= 1970) return 0;
    month = piece(5, 2);
    day = piece(8, 2);
  }
  if (year < 1971 || year > 2034 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  return LocalMidnight(year, month, day);
}

CTime ParseIsoDate(const char* text) {
  const size_t n = text ? std::strlen(text) : 0;
  const int year = PieceValue(text, n, 0, 4), month = PieceValue(text, n, 5, 2), day = PieceValue(text, n, 8, 2);
  if (year < 1990 || year > 2038 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  return LocalMidnight(year, month, day);
}

CString ConvertCodePage(const char* text, unsigned fromCodePage, unsigned toCodePage) {
  const bool known = (fromCodePage == CP_1251 || fromCodePage == CP_UTF8) &&
                     (toCodePage == CP_1251 || toCodePage == CP_UTF8);
  if (!known || text == nullptr) return CString();
  if (fromCodePage == toCodePage) return CString(text);
  if (fromCodePage == CP_UTF8) return CString(cp1251::FromUtf8(text));
  return CString(cp1251::ToUtf8(text));
}

CString WideToString(std::u16string_view text) { return CString(cp1251::FromUtf16(text)); }
