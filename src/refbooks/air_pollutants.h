#pragma once
// vozduh.xml: the air pollutants with their limits, hazard class, codes in the three
// official substance lists and payment rates.

#include <cstdint>
#include <vector>

#include "common/book_record_id.h"
#include "platform/text/cstring.h"

struct PollutantRef {
  int32_t cod = 0;  // substance code, the key of the lookups
  CString name;     // the name, then synonyms separated by ';'
  CString formula;
  int32_t use = 0;     // 1: in use
  double pdv = 0.0;    // rate of the 344 decree within the permissible emission
  double vsv = 0.0;    // rate within the temporarily agreed emission
  int16_t year = 0;    // year in which that rate was set
  double p_16pdv = 0.0;
  double p_17pdv = 0.0;
  double p_18pdv = 0.0;
  double pdkmr = 0.0;  // maximum one-time permissible concentration
  double pdkss = 0.0;  // average daily permissible concentration
  double obuv = 0.0;   // approximately safe exposure level
  int16_t kl = 0;      // hazard class
  int32_t cod_pnv = 0;  // 0: none
  CString name_pnv;
  int16_t cod_344 = 0;
  CString name_344;
  int16_t cod_913 = 0;
  CString name_913;
  BookRecordId book_id;  // the record in the book's saves; never stored
  void Clear() { *this = PollutantRef(); }
};

extern std::vector<PollutantRef> vozduh_v;

void LoadVozduh();
// Applies this program's changes of vozduh_v to the file under its lock, by substance
// code; a failure is shown and gives false.
bool SaveVozduh();
