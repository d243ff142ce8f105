#pragma once
// One reporting period of a site (element OTP): its header, coefficients, parameters
// and declaration sections.

#include <cstdint>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "model/air_inventory.h"
#include "model/discharge_block.h"
#include "model/mobile_block.h"
#include "model/period_params.h"
#include "model/stationary_block.h"
#include "model/waste_block.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct PeriodData {
  int32_t PC = 0;
  int16_t Y = 0;  // year
  int16_t K = 0;  // quarter 1 to 4; 5 is the whole year
  int16_t N = 0;  // number within the year and quarter; 0 for the primary declaration
  int16_t PR = 0;
  CTime DS, DI;
  int32_t UID = 0;
  double VK = 0;  // 1.0 is neutral
  int16_t VKA = 0, NKK = 0, KT = 0, N5O = 0, PEK = 0, NDT = 0, SRP = 0;
  int16_t IE = 0;  // economic region
  int16_t IV = 0;  // water basin
  int16_t UG = 0;  // the city coefficient applies
  int16_t UO = 0;  // the protected-area coefficient applies
  int16_t _B = 0;  // locked
  CTime _D;
  UnreadDates unread_dates;  // DS, DI and _D when their text did not read as a date
  int32_t _UID = 0;
  // Coefficients frozen with the lock.
  double _V = 0, _A = 0, _P = 0, _G = 0, _O = 0, _I2003 = 0, _I2005 = 0;
  PeriodParams PARAM;
  StationaryBlock ST;
  MobileBlock PRB;  // element PR (PR itself is the number above)
  DischargeBlock VD, LV;
  WasteBlock OT, TKO;
  Waste2tpBlock OT2TP;
  double total = 0;      // amount of all sections as the main window last computed it
  uint8_t _impMark = 0;  // set on the periods an import brings in
  CString inn;           // the enterprise's INN
  double k_protected = 1.0, k_air = 0, k_air_mobile = 0, k_water = 0, k_waste = 0;

  // Every member has its initialiser: a period made anew (one for each a file holds) is
  // made member by member, not zeroed whole first as "= default" would have it.
  PeriodData() {}
  void clear() { *this = PeriodData(); }
  void write_OTP(pugi::xml_node* parent) const;
  // Clears the period and reads the element; read_new_OTP reads into a period as made anew.
  bool read_OTP(const pugi::xml_node& node);
  bool read_new_OTP(const pugi::xml_node& node);
  // Takes the tonnes of the inventory year's substances for the period's quarter into
  // the stationary rows, source by source: added to the first row of the source and
  // code, else a new row carrying the source's number and name. Without the add flag
  // the rows are removed first.
  void take_inventory_year(const AirInventoryYear& year, uint8_t add);
};
