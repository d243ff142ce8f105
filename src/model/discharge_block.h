#pragma once
// The discharge and storm-water sections of a reporting period (elements VD and LV):
// up to three permits, three totals and one row per pollutant and outlet.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "platform/ui_services.h"

struct DischargeRow {
  int32_t NV = 0;  // outlet
  CString NAMEV;
  int32_t C = 0;  // pollutant code
  double M = 0;   // actual mass
  double M1 = 0, P = 0, V = 0;    // first permit
  double M2 = 0, P2 = 0, V2 = 0;  // second permit
  double M3 = 0, P3 = 0, V3 = 0;  // third permit
  double mass_rest = 0;
  double KOR = 0;   // correction of the row's payment
  int16_t H_P = 0;  // payment entered by hand
  double S_P = 0;
  int16_t period_k = 0;  // quarter of the row's volume (above 4: a year)
  int16_t UC = 0;        // mass from volume and concentrations: turns on UK, UF, UO
  double UV = 0, UK = 0, UF = 0, UO = 0;
  double KVO = 0;  // additional coefficient; 0.5 halves the row's payments
  double _N = 0;   // rate frozen with the period's lock
  int16_t _Y = 0;
  CString ref_name;
  // Results of the payment calculation.
  double pay_norm = 0, pay_temp = 0, pay_over = 0;
  double mass_norm = 0, mass_temp = 0, mass_over = 0;
  double pay_norm1 = 0, pay_temp1 = 0, pay_over1 = 0;
  double mass_norm1 = 0, mass_temp1 = 0, mass_over1 = 0;
  double pay_norm2 = 0, pay_temp2 = 0, pay_over2 = 0;
  double mass_norm2 = 0, mass_temp2 = 0, mass_over2 = 0;
  double pay_norm3 = 0, pay_temp3 = 0, pay_over3 = 0;
  double mass_norm3 = 0, mass_temp3 = 0, mass_over3 = 0;
  double pay_nopermit = 0, mass_nopermit = 0;
  double k_year = 0;
  double mult_norm = 0, mult_temp = 0, mult_over = 0;
  double k_vo = 0;
  // As stated by an imported calculation or packet.
  double FormRate = 0, FormKinf = 0, FormNormMass = 0, FormLimitMass = 0;
  COLORREF color_m = 0, color_v = 0, color_pay = 0;

  DischargeRow();
  void clear() { *this = DischargeRow(); }
  // Mode 1: the amount entered by hand when there is one; mode 2: the computed amount
  // less the correction; otherwise the computed amount.
  double amount(int mode) const {
    const double sum = pay_over + pay_temp + pay_norm;
    if (mode == 1) return H_P != 0 ? S_P : sum;
    if (mode == 2) return sum - KOR;
    return sum;
  }
  void write_E(pugi::xml_node* parent, int16_t locked, int16_t R, int16_t R2, int16_t R3) const;
  // Clears the row and reads the element into it; read_new_E reads into a row as made anew.
  bool read_E(const pugi::xml_node& node, int16_t locked, int16_t R, int16_t R2, int16_t R3);
  bool read_new_E(const pugi::xml_node& node, int16_t locked, int16_t R, int16_t R2, int16_t R3);
};

struct DischargeBlock {
  int16_t PEK = 0;
  int16_t R = 0;  // first permit
  CString RN;
  CTime RD, RS, RE;
  CString ID;
  int16_t NER = 0;  // discharges without a permit
  int16_t R2 = 0;   // second permit
  CString R2N;
  CTime R2D, R2S, R2E;
  CString ID2;
  int16_t R3 = 0;  // third permit
  CString R3N;
  CTime R3D, R3S, R3E;
  CString ID3;
  UnreadDates unread_dates;  // permit dates whose text did not read as a date
  double SL = 0, SV = 0, SS = 0;
  double kor_total = 0;  // what the net amount subtracts from the totals
  std::vector<DischargeRow> rows;
  double share_r = 0, share_r2 = 0, share_r3 = 0, share_none = 0;

  void clear() { *this = DischargeBlock(); }
  // Mode 1: SL + SV + SS less kor_total; mode 2: kor_total alone; else SL + SV + SS.
  double amount(int mode) const {
    const double gross = SL + SV + SS;
    if (mode == 1) return gross - kor_total;
    if (mode == 2) return kor_total;
    return gross;
  }
  // kind 0 writes VD, kind 1 LV.
  void write_xml(pugi::xml_node* parent, int16_t locked, int kind) const;
  // Clears the block and reads the element; read_new_xml reads into a block as made anew.
  bool read_xml(const pugi::xml_node& node, int16_t locked);
  bool read_new_xml(const pugi::xml_node& node, int16_t locked);
  // The permit identifier ID: 1 when it was there, 2 when made, 0 when none could be made.
  int make_ID();
  int find_row(int32_t code, int32_t outlet) const;
  int select_rows(std::vector<DischargeRow>& out, int32_t outlet) const;
};
