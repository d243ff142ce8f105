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
// Attributes are set through pugixml (set_value of a text or an integer gives "%d"),
// except doubles, which are set with XmlSetDouble.

#include <cstddef>

#include <pugixml.hpp>

enum class XmlLineEnd { Lf, CrLf };

// Parses the whole file into doc (which is reset first); false when the file cannot be
// read or is not well-formed.
bool LoadXmlFile(pugi::xml_document& doc, const char* path);
// The same for a document held in memory.
bool LoadXmlBuffer(pugi::xml_document& doc, const void* data, size_t size);

// Writes doc to path; with CrLf every line end in the file (those inside texts too)
// is CR LF, as a file saved in text mode on the original's platform. False when the
// file could not be written.
bool SaveXmlFile(const pugi::xml_document& doc, const char* path, const char* indent = "",
                 XmlLineEnd lineEnd = XmlLineEnd::Lf);

// Sets the attribute to the double written with "%.14g", its exponent (if any) with
// three digits ("1e-005"), as the system's files hold doubles.
bool XmlSetDouble(pugi::xml_attribute attr, double value);
