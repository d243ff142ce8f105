#pragma once
// The program's string tables: texts by string id, registered as data beside the code
// that shows them, and message boxes by string id.

#include <initializer_list>
#include <utility>

#include "platform/text/cstring.h"

struct StringResource {
  unsigned id;
  const char* text;
};

// Adds texts to the string table; true, for a static initialiser. An id registered twice
// is a std::logic_error.
bool RegisterStrings(std::initializer_list<StringResource> strings);
// The text of the id; empty (and false from the second form) when the table has none.
CString LoadStringResource(unsigned id);
bool LoadStringResource(unsigned id, CString& text);

// AfxMessageBox with the text of a string id.
int AfxMessageBox(unsigned stringId, unsigned type = 0, unsigned helpId = 0);
