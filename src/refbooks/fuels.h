#pragma once
// topl.xml: the fuel kinds with their payment rates and the vehicle kinds with the
// annual consumption of five fuels by one vehicle. Read only.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

// One fuel kind (TAB topl). By convention ind 1 is petrol and 2 diesel fuel.
struct FuelRef {
  int16_t ind = 0;
  CString name;
  CString ed_izm;       // unit of the fuel amount
  double p = 0.0;       // density, t/m3
  double norm_pl = 0.0;  // payment rate
  int16_t year = 0;     // year of the rate
  void Clear() { *this = FuelRef(); }
};

// One vehicle kind (TAB ts_type): tonnes per year of petrol, diesel fuel, kerosene,
// compressed natural gas and liquefied gas.
struct VehicleKindRef {
  int16_t ind = 0;
  CString name;
  double n_1 = 0.0;
  double n_2 = 0.0;
  double n_3 = 0.0;
  double n_4 = 0.0;
  double n_5 = 0.0;
  void Clear() { *this = VehicleKindRef(); }
};

extern std::vector<FuelRef> topl_v;
extern std::vector<VehicleKindRef> topl_ts_v;

void LoadTopl();
