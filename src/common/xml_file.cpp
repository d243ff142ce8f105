#include "common/xml_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/sys/file_system.h"
#include "platform/text/exponent_form.h"

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n";

// Collects the saved text; with crlf every "\n" becomes "\r\n".
class StringWriter : public pugi::xml_writer {
 public:
  StringWriter(std::string& out, bool crlf) : out_(out), crlf_(crlf) {}
  void write(const void* data, size_t size) override {
    const char* bytes = static_cast<const char*>(data);
    if (!crlf_) {
      out_.append(bytes, size);
      return;
    }
    for (size_t i = 0; i < size; ++i) {
      if (bytes[i] == '\n') out_ += '\r';
      out_ += bytes[i];
    }
  }

 private:
  std::string& out_;
  bool crlf_;
};

// pugixml's own test: a declaration node before the first element.
bool HasDeclaration(const pugi::xml_document& doc) {
  for (pugi::xml_node child = doc.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_declaration) return true;
    if (child.type() == pugi::node_element) return false;
  }
  return false;
}

}  // namespace

bool LoadXmlBuffer(pugi::xml_document& doc, const void* data, size_t size) {
  return doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8);
}

bool LoadXmlBufferInPlace(pugi::xml_document& doc, std::string& text, unsigned options) {
  return doc.load_buffer_inplace(text.data(), text.size(), options, pugi::encoding_utf8);
}

bool LoadXmlFile(pugi::xml_document& doc, const char* path) {
  doc.reset();
  std::string data;
  if (!ReadWholeFile(path, data)) return false;
  return LoadXmlBuffer(doc, data.data(), data.size());
}

bool LoadXmlFileInPlace(pugi::xml_document& doc, const char* path, std::string& text, unsigned options) {
  doc.reset();
  return ReadWholeFile(path, text) && LoadXmlBufferInPlace(doc, text, options);
}

std::string XmlFileText(const pugi::xml_document& doc, const char* indent, XmlLineEnd lineEnd) {
  std::string text;
  StringWriter writer(text, lineEnd == XmlLineEnd::CrLf);
  const bool raw = lineEnd == XmlLineEnd::None;
  // The declaration's line break is its last character.
  if (!HasDeclaration(doc)) writer.write(kDeclaration, sizeof kDeclaration - (raw ? 2 : 1));
  doc.save(writer, indent, (raw ? pugi::format_raw : pugi::format_default) | pugi::format_no_declaration,
           pugi::encoding_utf8);
  return text;
}

bool SaveXmlFile(const pugi::xml_document& doc, const char* path, const char* indent,
                 XmlLineEnd lineEnd) {
  return WriteWholeFile(path, XmlFileText(doc, indent, lineEnd));
}

namespace xml_file {

// The %.14g text of a normal value (or zero) whose shortest text that reads back as it
// has at most 14 digits: rounding such a value to 14 digits gives those digits, so the
// text is laid out from them (%g's choice of form, a three-digit exponent), which costs a
// fraction of rounding to 14 digits. False for any other value, out then of no use.
bool ShortG14(double value, char* out) {
  if (value != 0 && !(std::fabs(value) >= std::numeric_limits<double>::min())) return false;
  char shortest[32];
  const char* const end = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific).ptr;
  const char* at = shortest;
  if (*at == '-') *out++ = *at++;
  char digits[20];
  int count = 0;
  for (; at < end && *at != 'e'; ++at)
    if (*at != '.') {
      if (count == 14) return false;
      digits[count++] = *at;
    }
  // The exponent after "e", its sign always written.
  const bool below = at + 1 < end && at[1] == '-';
  int exponent = 0;
  std::from_chars(at + 2, end, exponent);
  if (below) exponent = -exponent;
  if (exponent < -4 || exponent >= 14) {
    *out++ = digits[0];
    if (count > 1) *out++ = '.';
    out = std::copy(digits + 1, digits + count, out);
    // A double's power of ten has three digits at most.
    const int power = std::abs(exponent);
    *out++ = 'e';
    *out++ = below ? '-' : '+';
    *out++ = static_cast<char>('0' + power / 100);
    *out++ = static_cast<char>('0' + power / 10 % 10);
    *out++ = static_cast<char>('0' + power % 10);
    *out = '\0';
    return true;
  }
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -exponent - 1, '0');
    out = std::copy(digits, digits + count, out);
  } else {
    for (int i = 0; i <= exponent; ++i) *out++ = i < count ? digits[i] : '0';
    if (count > exponent + 1) {
      *out++ = '.';
      out = std::copy(digits + exponent + 1, digits + count, out);
    }
  }
  *out = '\0';
  return true;
}

// The %.14g text of a value that is a whole number of thousandths, nonzero and below
// 1e11 in size, as most masses, rates and amounts of the data files are: that number laid
// out with its point, without looking for the shortest digits. The division is rounded to
// the nearest double, so a quotient equal to the value means the decimal reads back as it,
// and with at most 14 digits it is what %.14g prints. False for any other value.
bool Thousandths(double value, char* out) {
  if (value == 0 || !(std::fabs(value) < 1e11)) return false;
  const double scaled = std::nearbyint(value * 1000);
  if (scaled / 1000 != value) return false;
  const uint64_t count = static_cast<uint64_t>(std::fabs(scaled));
  if (value < 0) *out++ = '-';
  out = std::to_chars(out, out + 20, count / 1000).ptr;
  if (unsigned part = static_cast<unsigned>(count % 1000)) {
    *out++ = '.';
    for (unsigned unit = 100; part != 0; unit /= 10) {
      *out++ = static_cast<char>('0' + part / unit);
      part %= unit;
    }
  }
  *out = '\0';
  return true;
}

}  // namespace xml_file

bool XmlSetDouble(pugi::xml_attribute attr, double value) {
  // "inf" and "nan" would read back as 0: they are written as 0.
  if (!std::isfinite(value)) value = 0;
  char printed[64];
  if (xml_file::Thousandths(value, printed) || xml_file::ShortG14(value, printed)) return attr.set_value(printed);
  // The shortest form of %.14g, without the cost of the printf machinery.
  char* end = std::to_chars(printed, printed + sizeof printed - 1, value, std::chars_format::general, 14).ptr;
  *end = '\0';
  return attr.set_value(ThreeDigitExponent(printed).c_str());
}

void XmlAddAttr(pugi::xml_node node, const char* name, int32_t value) {
  node.append_attribute(name).set_value(static_cast<int>(value));
}

void XmlAddAttr(pugi::xml_node node, const char* name, const char* text) {
  node.append_attribute(name).set_value(text);
}

void XmlAddDouble(pugi::xml_node node, const char* name, double value) {
  XmlSetDouble(node.append_attribute(name), value);
}

void XmlAddPositiveDouble(pugi::xml_node node, const char* name, double value) {
  if (value > 0) XmlAddDouble(node, name, value);
}

void XmlAddDate(pugi::xml_node node, const char* name, CTime date) {
  node.append_attribute(name).set_value(XmlDateText(date).GetString());
}

CString XmlDateText(CTime date) { return date.Format("%d.%m.%Y"); }
