#pragma once
// voda.xml: the substances of waste-water discharges with their codes in the official
// lists (form 2-ТП, ПНВ, the 344 and 913 decrees) and payment rates.

#include <cstdint>
#include <vector>

#include "common/book_record_id.h"
#include "platform/text/cstring.h"

struct WaterPollutantRef {
  int32_t ind = 0;  // substance code, the key of the lookups
  CString name;     // the name, then synonyms separated by ';'
  int32_t use = 0;   // 1: in use
  double pds = 0.0;  // rate of the 344 decree within the permissible discharge
  double vss = 0.0;  // rate within the temporarily agreed discharge
  int16_t year = 0;  // year in which that rate was set
  double p_16pdv = 0.0;
  double p_17pdv = 0.0;
  double p_18pdv = 0.0;
  int16_t cod_2tp = 0;  // 0: none
  CString name_2tp;
  int32_t cod_pnv = 0;
  CString name_pnv;
  int16_t cod_344 = 0;
  CString name_344;
  int16_t cod_913 = 0;
  CString name_913;
  BookRecordId book_id;  // the record in the book's saves; never stored
  void Clear() { *this = WaterPollutantRef(); }
};

extern std::vector<WaterPollutantRef> voda_v;

void LoadVoda();
// Applies this program's changes of voda_v to the file under its lock, by substance
// code; a failure is shown and gives false.
bool SaveVoda();
