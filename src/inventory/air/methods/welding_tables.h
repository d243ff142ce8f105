#pragma once
// The welding method tables, read from st_2m.xml once per run: the welding tree (SVAR:
// processes, their materials, the substances of each with its specific emission) and
// the processed metals (OMT), which the machining module shares.

#include <vector>

#include "refbooks/spr_item.h"

// A substance of a material: pollutant code I and its specific emission C.
struct SvarSubstance : _SPR_ITEM {
  double C = 0;
};

struct SvarMaterial : _SPR_ITEM {
  std::vector<SvarSubstance> subst_v;
};

struct SvarProcess : _SPR_ITEM {
  std::vector<SvarMaterial> material_v;
};

// A processed metal: its pollutant code I and name N; the kind word holds IND.
struct OmtMetal : _SPR_ITEM {};

extern std::vector<SvarProcess> svar_v;
extern std::vector<OmtMetal> omt_v;

// True at once when both tables hold rows; otherwise reads the file of that name in the
// reference folder (each TAB replacing its table) and tells whether both hold rows now.
bool LoadSvarTables(const char* fileName);
bool SvarTablesLoaded();

// The index of the first process with the number, -1 when none.
int FindSvarProcess(int32_t process);
// The index of the material within the first process of that number that holds it.
int FindSvarMaterial(int32_t process, int32_t material);
int FindOmtMetal(int32_t metal);
// The process of that number that holds the material (FindSvarMaterial's), or none.
const SvarProcess* FindSvarProcessWithMaterial(int32_t process, int32_t material);
