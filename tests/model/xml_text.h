#pragma once
// Test helpers: an element as the files hold it, and an element parsed from text.

#include <sstream>
#include <string>

#include <pugixml.hpp>

inline std::string ElementText(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

// Keeps the parsed document alive with the element.
struct ParsedElement {
  explicit ParsedElement(const char* text) { doc.load_string(text); }
  pugi::xml_node node() const { return doc.first_child(); }
  pugi::xml_document doc;
};
