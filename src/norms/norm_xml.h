#pragma once
// The attribute forms of the norm file: texts when not empty, numbers when not 0 or
// when above 0.

#include <cstdint>

#include <pugixml.hpp>

#include "common/xml_file.h"
#include "platform/text/cstring.h"

namespace norm_xml {

inline void AddText(pugi::xml_node node, const char* name, const CString& text) {
  if (!text.IsEmpty()) XmlAddAttr(node, name, text);
}

inline void AddNonZero(pugi::xml_node node, const char* name, int32_t value) {
  if (value != 0) XmlAddAttr(node, name, value);
}

inline void AddNonZero(pugi::xml_node node, const char* name, double value) {
  if (value != 0) XmlAddDouble(node, name, value);
}

inline void AddPositive(pugi::xml_node node, const char* name, int32_t value) {
  if (value > 0) XmlAddAttr(node, name, value);
}

inline void AddPositive(pugi::xml_node node, const char* name, double value) { XmlAddPositiveDouble(node, name, value); }

}  // namespace norm_xml
