/*
 * Resets part of an accrual record and sums its charges; AccrualTotal reads only fields that clear
 * sets to zero, so it returns 0 right after clear.
 */
#include "model/accrual_rec.h"

#include <initializer_list>

void _ACCRUAL_REC::clear() {
  kbk.Empty();
  ent_k.Empty();
  O.Empty();
  parent_oktmo.Empty();
  M.Empty();
  rg.Empty();
  subject = -1;
  vehicles = 0;
  total = VP = VV = VS = decl_stac = P = decl_pered = SP = SV = SS = decl_sbros = OL = OS =
      decl_othod = tko_l = tko_s = decl_tko = payable = kor_copy = kor_stac = kor_png = kor = 0;
}

double _ACCRUAL_REC::AccrualTotal() const {
  double sum = 0;
  for (double charge : {tko_s, tko_l, OS, OL, SS, SV, SP, P, VS, VV, VP}) sum += charge;
  return sum;
}
