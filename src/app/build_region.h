#pragma once
// The region the installation serves: its name in the main window's title, its subject
// code and OKTMO code, which replace the defaults of coef.xml, and what the search of a
// payer's INN in payment texts looks for. Settings of the installation, section "REGION"
// of vorun.ini in the program folder (keys "name", "code", "oktmo", "inn_prefix",
// "payee_inns"); a key that is missing leaves its value unset.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

struct BuildRegion {
  CString name;
  int16_t code = 0;  // 0: not set
  CString oktmo;
  // The two digits the region's payers' INNs begin with: "inn_prefix", else the code.
  CString innPrefix;
  // The payees' INNs that payment texts name beside the payer's, separated by ";".
  std::vector<CString> payeeInns;
};

BuildRegion LoadBuildRegion(const char* programFolder);
// Puts the set values into the coefficient defaults (d_okato_reg, d_oktmo) and the INN
// search's settings (InnSearchPrefix, InnSearchIgnoredInns).
void ApplyBuildRegion(const BuildRegion& region);
