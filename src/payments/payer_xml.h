#pragma once
// The attribute writers of the payer payment file: its elements leave out empty texts.

#include <pugixml.hpp>

#include "common/xml_file.h"
#include "platform/text/cstring.h"

inline void AddTextIfSet(pugi::xml_node node, const char* name, const CString& text) {
  if (!text.IsEmpty()) XmlAddAttr(node, name, text.GetString());
}
