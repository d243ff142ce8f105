#pragma once
// The rows of the welding process choice: the materials of one process or of all, by a
// text filter over the material and process names.

#include <vector>

#include "platform/text/cstring.h"

struct WeldingPickRow {
  int32_t process = 0;
  int32_t material = 0;
  CString name;
};

// The materials of the processes numbered process (all when it is below 1), in table
// order; a filter keeps those whose "material#process" names contain it, case aside.
std::vector<WeldingPickRow> WeldingPickRows(int32_t process, const CString& filter);
