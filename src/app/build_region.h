#pragma once
// The region the installation serves: its name in the main window's title, its subject
// code and OKTMO code, which replace the defaults of coef.xml. Settings of the
// installation, section "REGION" of vorun.ini in the program folder (keys "name",
// "code", "oktmo"); a key that is missing leaves its value unset.

#include <cstdint>

#include "platform/text/cstring.h"

struct BuildRegion {
  CString name;
  int16_t code = 0;  // 0: not set
  CString oktmo;
};

BuildRegion LoadBuildRegion(const char* programFolder);
// Puts the set values into the coefficient defaults (d_okato_reg, d_oktmo).
void ApplyBuildRegion(const BuildRegion& region);
