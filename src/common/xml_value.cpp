#include "common/xml_value.h"

#include <cstdlib>

#include "common/number_format.h"
#include "platform/text/cp1251.h"

namespace {

// C atoi, atol and strtol in base 10 as the original's platform gives them, with 32-bit
// int and long: leading blanks, a sign, digits up to the first other character;
// values beyond 32 bits are clamped.
int32_t ToInt32(const char* text) {
  const long v = std::strtol(text, nullptr, 10);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// The value of characters first .. first+count-1 of the text (fewer when it is shorter).
int PieceValue(const CString& text, int first, int count) { return ToInt32(text.Mid(first, count)); }

CString ToUtf8Name(const char* name) { return ConvertCodePage(name, CP_1251, CP_UTF8); }

CTime LocalMidnight(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }

}  // namespace

CString XmlAttrStr(const char* name, CString* out, const pugi::xml_node& node) {
  *out = node.attribute(name).value();
  return *out;
}

int32_t XmlAttrInt(const char* name, int32_t* out, const pugi::xml_node& node) {
  *out = ToInt32(node.attribute(name).value());
  return *out;
}

int32_t XmlAttrLong(const char* name, int32_t* out, const pugi::xml_node& node) {
  return XmlAttrInt(name, out, node);
}

int32_t XmlAttrShort(const char* name, uint16_t* out, const pugi::xml_node& node) {
  const int32_t v = ToInt32(node.attribute(name).value());
  *out = static_cast<uint16_t>(v);
  return v;
}

int16_t XmlAttrInt16(const char* name, const pugi::xml_node& node) {
  uint16_t value = 0;
  XmlAttrShort(name, &value, node);
  return static_cast<int16_t>(value);
}

void XmlAttrDouble(const char* name, double* out, const pugi::xml_node& node) {
  CString text = node.attribute(name).value();
  // Most attributes of a record are absent: no rounding through text for them.
  if (text.IsEmpty()) {
    *out = 0.0;
    return;
  }
  text.Replace(',', '.');
  const double v = AtofDecimal(text);
  const char* format = v < 16000 ? "%.12f" : v < 16000000 ? "%.9f" : "%.6f";
  CString rounded;
  rounded.Format(format, v);
  *out = std::strtod(rounded, nullptr);
}

void XmlAttrDate(const char* name, CTime* out, const pugi::xml_node& node) {
  *out = ParseDateText(node.attribute(name).value());
}

void XmlAttrDateStrict(const char* name, CTime* out, const pugi::xml_node& node) {
  const CString text = node.attribute(name).value();
  if (text.GetLength() != 10 || text == "01.01.1970") {
    *out = 0;
    return;
  }
  *out = LocalMidnight(PieceValue(text, 6, 4), PieceValue(text, 3, 2), PieceValue(text, 0, 2));
}

void XmlAttrTime(const char* name, CTime* out, const pugi::xml_node& node) {
  const CString text = node.attribute(name).value();
  if (text.GetLength() != 8) {
    *out = 0;
    return;
  }
  *out = CTime(2000, 1, 1, PieceValue(text, 0, 2), PieceValue(text, 3, 2), PieceValue(text, 6, 2));
}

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

CString XmlChildText(const pugi::xml_node& parent, const char* name, int utf8) {
  CString text = parent.child_value(name);
  text.Trim(' ');
  if (utf8 == 1) return ConvertCodePage(text, CP_UTF8, CP_1251);
  return text;
}

int32_t XmlChildInt(const pugi::xml_node& parent, const char* name) {
  return ToInt32(parent.child_value(name));
}

int32_t XmlChildLong(const pugi::xml_node& parent, const char* name) {
  return ToInt32(parent.child_value(name));
}

double XmlChildDouble(const pugi::xml_node& parent, const char* name) {
  CString text = parent.child_value(name);
  text.Trim(' ');
  text.Replace(',', '.');
  return AtofDecimal(text);
}

CTime XmlChildDate(const pugi::xml_node& parent, const char* name) {
  return ParseDateText(parent.child_value(name));
}

CTime XmlChildIsoDate(const pugi::xml_node& parent, const char* name) {
  return ParseIsoDate(parent.child_value(name));
}

CTime ParseDateText(const char* text) {
  const CString s = text;
  if (s.GetLength() != 10) return 0;
  // Each piece is read as a 16-bit unsigned number, so a negative piece is far out of range.
  auto piece = [&s](int first, int count) {
    return static_cast<uint16_t>(PieceValue(s, first, count));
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
  const CString s = text;
  const int year = PieceValue(s, 0, 4), month = PieceValue(s, 5, 2), day = PieceValue(s, 8, 2);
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
