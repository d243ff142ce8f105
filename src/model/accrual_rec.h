#pragma once
// The accrual record: a period's declared amounts by municipality (element OP of its
// parameters) and the charges of the payment calculation by municipality and budget
// classification code.

#include <cstdint>

#include "platform/text/cstring.h"

struct _ACCRUAL_REC {
  CString kbk, ent_k, O, parent_oktmo, M, rg;
  int16_t subject = -1;
  CString site_name, mun_name;
  int32_t site_no = 0;
  int32_t vehicles = 0;
  double total = 0, VP = 0, VV = 0, VS = 0, decl_stac = 0, P = 0, decl_pered = 0, SP = 0,
         SV = 0, SS = 0, decl_sbros = 0, OL = 0, OS = 0, decl_othod = 0, tko_l = 0, tko_s = 0,
         decl_tko = 0, payable = 0, kor_copy = 0, kor_stac = 0, kor_png = 0, kor = 0;
  double kor_othod = 0, kor_tko = 0;
  double due_total = 0, due_stac = 0, due_png = 0, due_sbros = 0, due_othod = 0, due_tko = 0;
  double due2_total = 0, due2_stac = 0, due2_png = 0, due2_sbros = 0, due2_othod = 0,
         due2_tko = 0;
  double paid_total = 0;
  double paid_stac = 0, paid_stac_q1 = 0, paid_stac_q2 = 0, paid_stac_q3 = 0;
  double paid_png = 0, paid_png_q1 = 0, paid_png_q2 = 0, paid_png_q3 = 0;
  double paid_sbros = 0, paid_sbros_q1 = 0, paid_sbros_q2 = 0, paid_sbros_q3 = 0;
  double paid_othod = 0, paid_othod_q1 = 0, paid_othod_q2 = 0, paid_othod_q3 = 0;
  double paid_tko = 0, paid_tko_q1 = 0, paid_tko_q2 = 0, paid_tko_q3 = 0;
  double under_total = 0, under_stac = 0, under_png = 0, under_sbros = 0, under_othod = 0,
         under_tko = 0;
  double over_total = 0, over_stac = 0, over_png = 0, over_sbros = 0, over_othod = 0,
         over_tko = 0;

  // Empties the six code texts, sets subject to -1 and vehicles and the amounts from
  // total to kor to 0; the names, the site number and the later amounts stay.
  void clear();
  // The eleven charges: the nine of the OP element and the two municipal-waste charges
  // that it does not store, summed in that fixed order.
  double AccrualTotal() const;
};
