#pragma once
// Loading and saving the system's XML documents. Every XML file is read and written
// through these functions, never through pugixml's own file calls, so that:
// - the bytes of the file pass untouched both ways (cp1251 stays cp1251; nothing is
//   converted whatever encoding a file declares);
// - documents parse with pugixml's default options (CDATA kept, references resolved,
//   line ends normalised, tabs and line breaks in attribute values turned into blanks);
// - a document without a declaration node is saved with the line
//   <?xml version="1.0" encoding="windows-1251"?>
// - each element stands on a line of its own, indented by the given indent string;
// - a failed save leaves the previous file as it was.
// Writers append their attributes in the file's order with XmlAddAttr (integers with
// "%d", texts as they are), XmlAddDouble and XmlAddDate, never with pugixml's own
// double conversion (17 digits).

#include <cstddef>

#include <cstdint>

#include <string>

#include <pugixml.hpp>

#include "platform/sys/ctime.h"

// None: no line break anywhere, the elements one after the other.
enum class XmlLineEnd { Lf, CrLf, None };

// Parses the whole file into doc (which is reset first); false when the file cannot be
// read or is not well-formed.
bool LoadXmlFile(pugi::xml_document& doc, const char* path);
// The same, the file's text read into text and parsed in place with the parser's options:
// doc holds pointers into it, so text is kept as long as doc.
bool LoadXmlFileInPlace(pugi::xml_document& doc, const char* path, std::string& text,
                        unsigned options = pugi::parse_default);
// The same for a document held in memory.
bool LoadXmlBuffer(pugi::xml_document& doc, const void* data, size_t size);
// The same parsed in place: doc holds pointers into text, which the parse changes.
bool LoadXmlBufferInPlace(pugi::xml_document& doc, std::string& text, unsigned options = pugi::parse_default);

// Writes doc to path; with CrLf every line end in the file (those inside texts too)
// is CR LF, as a file saved in text mode on the original's platform; with None the
// declaration and the elements follow each other without line breaks. False when the
// file could not be written.
[[nodiscard]] bool SaveXmlFile(const pugi::xml_document& doc, const char* path, const char* indent = "",
                 XmlLineEnd lineEnd = XmlLineEnd::Lf);

// The bytes SaveXmlFile writes of doc.
std::string XmlFileText(const pugi::xml_document& doc, const char* indent = "", XmlLineEnd lineEnd = XmlLineEnd::Lf);

// Whether write (a record's writer, which appends its element to the parent) writes the
// same text of a and of b: the two hold the same stored fields.
template <class Record, class Write>
bool SameWritten(const Record& a, const Record& b, const Write& write) {
  pugi::xml_document one, other;
  write(static_cast<pugi::xml_node>(one), a);
  write(static_cast<pugi::xml_node>(other), b);
  return XmlFileText(one) == XmlFileText(other);
}

// Sets the attribute to the double written with "%.14g", its exponent (if any) with
// three digits ("1e-005"), as the system's files hold doubles; an infinite or undefined
// value is written as 0.
bool XmlSetDouble(pugi::xml_attribute attr, double value);

void XmlAddAttr(pugi::xml_node node, const char* name, int32_t value);
void XmlAddAttr(pugi::xml_node node, const char* name, const char* text);
// A double given where an integer or a text is expected is a mistake, not a conversion.
void XmlAddAttr(pugi::xml_node node, const char* name, double value) = delete;
void XmlAddDouble(pugi::xml_node node, const char* name, double value);
// XmlAddDouble of a value above 0 only: the files leave out what is 0 or less.
void XmlAddPositiveDouble(pugi::xml_node node, const char* name, double value);
// dd.mm.yyyy; the date 0 writes as 01.01.1970, which the strict date reader reads as 0.
void XmlAddDate(pugi::xml_node node, const char* name, CTime date);
// The text XmlAddDate writes of the date.
CString XmlDateText(CTime date);
