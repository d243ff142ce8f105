#pragma once
// The identifier of a declaration section, made before a declaration packet is written.

#include "platform/text/cstring.h"

// 1 when id is already set; otherwise id takes a new GUID text without hyphens and the
// result is 2, or 0 when no GUID could be made.
int MakeBlockId(CString& id);
