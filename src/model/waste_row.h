#pragma once
// One waste row (element E): of a period's waste sections, of the waste inventory and
// of the waste-norm store.

#include <cstdint>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "platform/ui_services.h"

struct WasteRow {
  CString F;   // waste code as entered
  CString F4;  // code of the current catalogue
  int16_t O = 0;  // hazard class
  CString GRORO;  // register code of the disposal facility
  int16_t C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  double M1 = 0, M2 = 0, M3 = 0, M4 = 0, M5 = 0, M6 = 0;
  int32_t RT = 0;
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0;
  int32_t _RT = 0;
  double V1 = 0, V2 = 0, V3 = 0, V4 = 0;
  double deduction = 0;  // what the block totals subtract
  double OS = 0, OP = 0, S_I = 0, S_O = 0, S_Z = 0, P_I = 0, P_O = 0, P_H = 0, P_Z = 0, H3Y = 0;
  int16_t PI = 0, PS = 0;  // disposal facility and its subject
  int16_t RS = 0;
  int16_t _PI = 0, _PS = 0;  // the own placement site
  int16_t _RS = 0;
  double K03 = 0;  // 1.0 or a reduction below 1, which the file holds as 0.3
  CString SN;      // the row's own waste name
  int16_t H_P = 0;  // payment entered by hand
  double S_P = 0;
  CString DN;  // document number
  CTime DT;
  UnreadDates unread_dates;  // DT when its text did not read as a date
  double LR = 0, L2R = 0, RP = 0, KST = 0;
  double _N = 0;  // rate frozen with the period's lock
  int16_t _Y = 0;
  int16_t _TKO = 0;
  uint8_t marker = 0;
  // Texts of the calculation and the pages.
  CString place_oktmo, fkko_name, place_name, class_text;
  CString _PLACE_OWN_TEXT, _ORG_TEXT, _GRORO_TEXT, _GRORO_OWN_TEXT;
  // Results of the calculation; the no-permit amounts _MZ1 to _MH2 are saved while the
  // block's NER is set.
  double mass_store = 0, mass_bury = 0, mass_over = 0, mass_accum_over = 0;
  double mass_store_over = 0, mass_bury_over = 0, k_index = 0, k_over = 0;
  double _MZ1 = 0, _MH1 = 0, h3y_1 = 0;
  double mass_store_lim1 = 0, mass_bury_lim1 = 0, mass_lim1 = 0, lim1_rest = 0, pay_lim1 = 0;
  double lim1_bury = 0, lim1_store = 0, lim1_bury_part = 0, lim1_store_part = 0;
  double _MZ2 = 0, _MH2 = 0, h3y_2 = 0;
  double mass_store_lim2 = 0, mass_bury_lim2 = 0, mass_lim2 = 0, lim2 = 0, pay_lim2 = 0;
  double lim2_bury = 0, lim2_store = 0, lim2_bury_part = 0, lim2_store_part = 0;
  double mass_bury_nopermit = 0, mass_store_nopermit = 0, h3y_nopermit = 0;
  double prev_in_lim = 0, prev_over_lim = 0;
  double pay_over = 0, pay_bury_lim = 0, pay_bury_over = 0;
  double mass_out = 0, mass_short = 0, mass_bury_short = 0, prev_net = 0;
  double mass_used = 0, mass_neutr = 0, mass_neutr_out = 0, mass_place_out = 0;
  double mass_tko_free = 0;
  double FormRate = 0, FormKinf = 0;  // as stated by an imported calculation or packet
  uint8_t OnFacility = 0;  // an imported row placed on a registered disposal facility
  // Placement as an imported calculation workbook states it: the masses within and
  // above the limit, and the two bases of its payment.
  double PlacedInLimit = 0, PlacedOverLimit = 0, Base1 = 0, Base2 = 0;
  // Cell colours of the waste pages.
  COLORREF _CLR_PLACED = 0, _CLR_H3Y = 0, _CLR_PAY = 0, _CLR_PLACE = 0, _CLR_AUX1 = 0,
           _CLR_AUX2 = 0, _CLR_PAY_IN = 0, _CLR_PAY_OVER = 0, _CLR_RP = 0, _CLR_PREV_REST = 0,
           _CLR_DECL = 0;

  WasteRow();
  // The one reset of a row for every module: everything empty, zero or its default
  // colour, except the accumulation and the limit remainders of the last calculation
  // (mass_accum_over, lim1_rest, lim2), which the next calculation sets.
  void clear();
  // The row's amount: the one entered by hand when asked for and H_P is set, else the
  // three computed payments.
  double amount(bool manual) const;
  // The mass placed within the limits of both permits, and the charges for it.
  double get_RAZM_LIMIT() const { return mass_lim1 + mass_lim2; }
  double get_TOTALLCOST_LIM() const { return pay_lim1 + pay_lim2; }
  // Generated and received in the period; a sum below 1e-10 counts as none.
  double inflow() const;
  // The sections pass the period's lock and the block's NER (0 for OT2TP); the
  // inventory and the norm store pass 0 for both.
  void write_E(pugi::xml_node* parent, int16_t locked, int16_t noPermit) const;
  // Clears the row and reads the element into it; false for no element.
  bool read_E(const pugi::xml_node& node, int16_t locked, int16_t noPermit);
  // The same into a row as made anew, which needs no clearing.
  bool read_new_E(const pugi::xml_node& node, int16_t locked, int16_t noPermit);
};
