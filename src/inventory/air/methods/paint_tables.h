#pragma once
// The paint-coating method tables, read from st_3m.xml once per run: the paint materials
// with the components of their volatile part (LKM) and the painting methods (LKM_PROC).

#include <vector>

#include "platform/text/cstring.h"
#include "refbooks/spr_item.h"

// A component of the volatile part: pollutant code I, name N, share C in percent.
struct LkmSubstance : _SPR_ITEM {
  double C = 0;
};

struct LkmMaterial : _SPR_ITEM {
  double L = 0;  // volatile share of the material, percent
  std::vector<LkmSubstance> subst_v;
};

// A painting method: aerosol share A of the non-volatile part, volatile shares O (while
// applying) and S (while drying), in percent.
struct LkmMethod : _SPR_ITEM {
  double A = 0, O = 0, S = 0;
};

extern std::vector<LkmMaterial> lkm_v;
extern std::vector<LkmMethod> lkmproc_v;

// True at once when both tables hold rows; otherwise reads the file of that name in the
// reference folder (each TAB replacing its table) and tells whether both hold rows now.
bool LoadLkmTables(const char* fileName);
bool LkmTablesLoaded();
int FindLkmMethod(int32_t method);
int FindLkmMaterial(int32_t material);

// The materials whose names contain the filter, case aside (all for an empty filter).
std::vector<const LkmMaterial*> FilterLkmMaterials(const CString& filter);
