#pragma once
// The stationary emission section of a reporting period (element ST): up to two
// permits, the no-permit flag, three totals and one row per pollutant and source.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "platform/ui_services.h"

struct StationaryEmissionRow {
  int32_t NI = 0;  // emission source; 0 for a row of all sources
  CString NAMEI;
  int32_t C = 0;  // pollutant code
  double P = 0, V = 0;  // first permit
  double M = 0;         // actual mass
  double P2 = 0, V2 = 0;  // second permit
  double M1 = 0, M2 = 0;  // masses without a permit
  double mass_rest = 0;
  int16_t H_P = 0;  // payment entered by hand
  double S_P = 0;
  double _N = 0;  // rate frozen with the period's lock
  int16_t _Y = 0;
  int16_t _KLOP = 0;
  CString ref_name;
  // Results of the payment calculation.
  double pay_norm = 0, pay_temp = 0, pay_over = 0;
  double mass_norm = 0, mass_temp = 0, mass_over = 0;
  double pay_norm1 = 0, pay_temp1 = 0, pay_over1 = 0;
  double mass_norm1 = 0, mass_temp1 = 0, mass_over1 = 0;
  double pay_norm2 = 0, pay_temp2 = 0, pay_over2 = 0;
  double mass_norm2 = 0, mass_temp2 = 0, mass_over2 = 0;
  double k_protected = 0, k_year = 0;
  double mult_norm = 0, mult_temp = 0, mult_over = 0;
  double pay_nopermit = 0, mass_nopermit = 0;
  double FormRate = 0, FormKinf = 0;  // as stated by an imported calculation
  COLORREF color_m = 0, color_v = 0, color_pay = 0, color_p = 0;

  StationaryEmissionRow();
  void clear() { *this = StationaryEmissionRow(); }
  // The amount entered by hand when manual is set and there is one, else the computed one.
  double amount(bool manual) const { return manual && H_P != 0 ? S_P : pay_over + pay_temp + pay_norm; }
  void write_E(pugi::xml_node* parent, int16_t locked, int16_t NER, int16_t R, int16_t R2) const;
  // Clears the row and reads the element into it; read_new_E reads into a row as made anew.
  bool read_E(const pugi::xml_node& node, int16_t locked, int16_t NER, int16_t R, int16_t R2);
  bool read_new_E(const pugi::xml_node& node, int16_t locked, int16_t NER, int16_t R, int16_t R2);
};

struct StationaryBlock {
  int16_t PEK = 0;
  int16_t R = 0;  // first permit
  CString RN;
  CTime RD, RS, RE;
  CString ID;
  int16_t NER = 0;  // emissions without a permit
  int16_t R2 = 0;   // second permit
  CString R2N;
  CTime R2D, R2S, R2E;
  CString ID2;
  UnreadDates unread_dates;  // permit dates whose text did not read as a date
  double SL = 0, SV = 0, SS = 0;
  double kor_total = 0;  // what the net amount subtracts from the totals
  std::vector<StationaryEmissionRow> rows;
  double share_r = 0, share_r2 = 0, share_none = 0;

  void clear() { *this = StationaryBlock(); }
  // Mode 1: SL + SV + SS less kor_total; mode 2: kor_total alone; else SL + SV + SS.
  double amount(int mode) const {
    const double gross = SL + SV + SS;
    if (mode == 1) return gross - kor_total;
    if (mode == 2) return kor_total;
    return gross;
  }
  void write_xml(pugi::xml_node* parent, int16_t locked) const;
  // Clears the block and reads the element; read_new_xml reads into a block as made anew.
  bool read_xml(const pugi::xml_node& node, int16_t locked);
  bool read_new_xml(const pugi::xml_node& node, int16_t locked);
  // The permit identifier ID: 1 when it was there, 2 when made, 0 when none could be made.
  int make_ID();
  int find_row(int32_t code, int32_t source) const;
  int select_rows(std::vector<StationaryEmissionRow>& out, int32_t source) const;
  void merge_by_substance();
};
