#pragma once
// The rows of the machining process choice: one per path process > operation >
// equipment > characteristic, of one process or all, by a text filter over the names.

#include <vector>

#include "platform/text/cstring.h"

struct ObrMetPickRow {
  int32_t process = 0, operation = 0, equipment = 0, characteristic = 0;
  CString text;  // "equipment (characteristic)"
};

// The paths of the processes numbered process (all when it is not above 0), in table
// order; a filter keeps those whose "process#operation#equipment#characteristic" names
// contain it, case aside.
std::vector<ObrMetPickRow> ObrMetPickRows(int32_t process, const CString& filter);
