#pragma once
// _ID_NAME_ITEM: a number and up to four texts, the entry of the generic list window
// and of small reference lists.

#include <cstdint>

#include <pugixml.hpp>

#include "platform/text/cstring.h"

struct _ID_NAME_ITEM {
  int32_t i = 0;
  CString ni;
  CString nr;
  CString n3;
  CString n4;

  void clear() { *this = _ID_NAME_ITEM(); }
  // An element E with i, ni and nr. Reading clears the item first; false for an empty node.
  bool ReadXml(const pugi::xml_node& node);
  // Appends E with i, and ni and nr when not empty; nothing for a null parent.
  void WriteXml(pugi::xml_node parent) const;
};
