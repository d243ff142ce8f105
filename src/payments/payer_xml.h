#pragma once
// The attribute writers of the payer payment file: its elements leave out empty texts
// and absent dates.

#include <pugixml.hpp>

#include "common/xml_file.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

inline void AddTextIfSet(pugi::xml_node node, const char* name, const CString& text) {
  if (!text.IsEmpty()) XmlAddAttr(node, name, text.GetString());
}

inline void AddDateIfSet(pugi::xml_node node, const char* name, CTime date) {
  if (date.GetTime() != 0) XmlAddDate(node, name, date);
}
