// Section R30 from the waste placement of the calculated objects (the waste groups by
// disposal facility; municipal solid waste is not exported).
//
// Where the calculated values come from (the period calculation's fields of the row):
//   utilized; neutralized (own, transferred)         mass_used; mass_neutr + mass_neutr_out
//   transferred for placement                        mass_place_out
//   placed within limit 1 (storage and burial)       mass_store_lim1 + mass_bury_lim1
//   placed over the limits                           mass_over
//   placed within limit 2                            mass_lim2
//   Ksl, Kind                                        k_over, k_index
//   payment within limit 1, limit 2, over the limits pay_lim1, pay_lim2, pay_over

#include "exchange/personal_account/lk_collection_common.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "refbooks/oktmo_spr.h"

namespace lk_waste {

// The regulator's hazard class of a payment category.
int32_t HazardClass(int16_t category) {
  switch (category) {
    case 1: case 2: case 3: case 4: return category;
    case 5: case 6: case 7: case 9: return 5;
    case 8: return 4;
    default: return 1;
  }
}

void SetRatios(LkDeclCalcC& calc, const WasteRow& row, const _DECL_OBJ_CALC& object) {
  calc.cost = row._N;
  calc.ratio_kisp = calc.ratio_kl = calc.ratio_kod = 1.0;
  calc.ratio_ksl = row.k_over;
  calc.ratio_kpo = row.K03;
  calc.ratio_kst = row.KST > 0 ? row.KST : 1.0;
  calc.ratio_kot = object.UO != 0 ? 2.0 : 1.0;
  calc.ratio_kind = row.k_index;
}

// The amounts only: code and class stay from the row before.
void ZeroAmounts(LkDeclCalcC& calc) {
  const CString code = calc.code;
  const int32_t hazard = calc.waste_hazard_class;
  calc = LkDeclCalcC();
  calc.code = code;
  calc.waste_hazard_class = hazard;
}

void FillFirst(LkDeclCalcC& calc, const WasteRow& row, bool hasSecond) {
  calc.established_limit = row.LR;
  calc.all = hasSecond ? row.OS - (row._MH2 + row._MZ2) : row.OS;
  calc.utilized = row.mass_used;
  calc.neutralized = row.mass_neutr + row.mass_neutr_out;
  calc.actual_prev_period = row.OP;
  calc.actual_balance = row.H3Y;
  calc.transferred = row.mass_place_out;
  calc.underlimit = row.mass_store_lim1 + row.mass_bury_lim1;
  calc.overlimit = row.mass_over;
  calc.place_in_period = calc.overlimit + calc.underlimit;
  calc.sum_underlimit = row.pay_lim1;
  calc.sum_overlimit = row.pay_over;
  calc.sum_all = calc.sum_overlimit + calc.sum_underlimit;
}

void FillSecond(LkDeclCalcC& calc, const WasteRow& row) {
  calc.established_limit = row.L2R;
  calc.all = row._MH2 + row._MZ2;
  calc.underlimit = row.mass_lim2;
  calc.place_in_period = row.mass_lim2;
  calc.sum_underlimit = row.pay_lim2;
  calc.sum_all = row.pay_lim2;
}

void SetFacility(LkDeclBlockC& onvos, const _WSO_REC& place) {
  onvos.oro.name = place.n;
  onvos.oro.address = place.a;
  CString oktmo = OKTMO_SPR.FindMunicipality(place.M, false).M.Left(8);
  while (oktmo.GetLength() < 8) oktmo += "0";
  onvos.oro.oktmo = oktmo;
  onvos.oro.is_clear = 0;
  onvos.oro.solution_details = "-";
  if (!place.goro_v.empty()) {
    onvos.oro.number = place.goro_v.back().GN;
    onvos.oro.is_include = 1;
  } else if (!place.GRORO.IsEmpty()) {
    onvos.oro.number = place.GRORO;
    onvos.oro.is_include = 1;
  } else {
    onvos.oro.number = "-";
    onvos.oro.is_include = 0;
  }
}

}  // namespace lk_waste

void AddLkWasteRecords(LkDeclData& data, const _DECL_OBJ_CALC& object) {
  for (const WasteGroup& group : object.waste_groups) {
    const WasteBlock& block = group.block;
    LkDeclBlockC onvos;
    lk_collect::SetIdentity(onvos, object);
    lk_waste::SetFacility(onvos, group.place);
    LkDeclDocC first = lk_collect::FirstDocument<LkDeclDocC>(block, onvos.category, 7, object.Y);
    const bool hasSecond = block.R2 != 0;
    LkDeclDocC second;
    if (hasSecond) second = lk_collect::SecondDocument(block, first);
    LkDeclCalcC calc;
    for (const WasteRow& row : block.rows) {
      lk_waste::ZeroAmounts(calc);
      calc.code = FormatFkkoCode(row.F4);
      if (calc.code.IsEmpty()) AddLkMessage(data, "Ошибочный код ФККО", row.F4);
      calc.waste_hazard_class = lk_waste::HazardClass(row.O);
      lk_waste::SetRatios(calc, row, object);
      lk_waste::FillFirst(calc, row, hasSecond);
      first.calcs.push_back(calc);
      if (!hasSecond) continue;
      lk_waste::ZeroAmounts(calc);
      lk_waste::SetRatios(calc, row, object);
      lk_waste::FillSecond(calc, row);
      second.calcs.push_back(calc);
    }
    if (!first.calcs.empty()) onvos.documents.push_back(first);
    if (hasSecond && !second.calcs.empty()) onvos.documents.push_back(second);
    if (!onvos.documents.empty()) data.r30_v.push_back(onvos);
  }
}
