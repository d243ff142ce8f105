#pragma once
// The filling-station method table, read from st_4m.xml once per run: the oil products
// with the composition of their vapour and, per climate zone, the vapour concentrations
// when vehicle tanks and, per tank type, storage tanks are filled.

#include <vector>

#include "refbooks/spr_item.h"

// A pollutant of the vapour: code I and share C, percent by mass.
struct AzsConc : _SPR_ITEM {
  double C = 0;
};

// A storage tank type: concentrations at filling it, maximum M, autumn-winter Z and
// spring-summer L, g/m3.
struct AzsTankType : _SPR_ITEM {
  double M = 0, Z = 0, L = 0;
};

// A climate zone: the same concentrations when vehicle tanks are filled, and its tank types.
struct AzsClimateZone : _SPR_ITEM {
  double M = 0, Z = 0, L = 0;
  std::vector<AzsTankType> tank_v;
};

// A fuel: specific spill emission J, g/m3, its vapour's pollutants and its climate zones.
struct AzsFuel : _SPR_ITEM {
  double J = 0;
  std::vector<AzsConc> conc_v;
  std::vector<AzsClimateZone> zone_v;
};

extern std::vector<AzsFuel> azs_topl_v;

// True at once when the table holds a fuel; otherwise reads the file of that name in the
// reference folder and tells whether it holds one now.
bool LoadAzsTables(const char* fileName);
// Applies this program's changes of the table to the file under its lock, by number at
// every level; false when they were not written (said).
[[nodiscard]] bool SaveAzsTables(const char* fileName);

int FindAzsFuel(int32_t fuel);
int FindAzsZone(int32_t fuel, int32_t zone);
int FindAzsTankType(int32_t fuel, int32_t zone, int32_t tank);
