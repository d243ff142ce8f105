#pragma once
// The method tables of the boiler-house module, read from st_1m.xml once per run: the
// gaseous fuels (TGAS), the solid fuels by deposit (TTV) and the furnaces (TOPKA).

#include <vector>

#include "refbooks/spr_item.h"

// A fuel: lower heat of combustion and the theoretical volumes per m3 of fuel.
struct BoilerFuel : _SPR_ITEM {
  double QR = 0;  // MJ/m3
  double VG = 0;  // combustion products
  double VO = 0;  // air
  double VH = 0;  // water vapour
};

struct BoilerFurnace : _SPR_ITEM {
  double Q3 = 0, Q4 = 0, QM = 0;  // q3 and q4 in %; QM is kept, not used
  int32_t IT = 0;                 // the fuel type the furnace serves
};

extern std::vector<BoilerFuel> tgas_v;
extern std::vector<BoilerFuel> ttv_v;
extern std::vector<BoilerFurnace> topka_v;

// The method file in the reference folder.
CString BoilerTablesPath();
// True at once when all three tables hold rows; otherwise reads the file (each TAB
// replacing its table) and tells whether all three hold rows now.
bool LoadBoilerTables();
bool BoilerTablesLoaded();
// Applies this program's changes of the three tables to the method file under its lock,
// by number; false when they were not written (said).
[[nodiscard]] bool SaveBoilerTables();

// The index of the first row with the number, -1 when none.
int FindBoilerGasFuel(int32_t number);
int FindBoilerSolidFuel(int32_t number);
int FindBoilerFurnace(int32_t number);
