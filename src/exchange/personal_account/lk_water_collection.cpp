// Section R20 from the discharges (block VD) of the calculated objects; storm water and
// a third permit are not exported.
//
// Where the calculated values come from (the period calculation's fields of the row):
//   discharge without a permit, added to M1           mass_rest
//   within the standard / temporary / over, permit k  mass_normk, mass_tempk, mass_overk
//   over the limit without a permit, to permit 1      mass_nopermit, pay_nopermit
//   payments within / over, permit k                  pay_normk, pay_tempk, pay_overk
//   Knd, Kvr, overlimit ratio, Kind                   mult_norm, mult_temp, mult_over, k_year
// The object gives Kp (its VK, for suspended solids, code 1) and Kot (its _O under UO).

#include <algorithm>
#include <vector>

#include "exchange/personal_account/lk_collection_common.h"
#include "refbooks/ref_lookups.h"

namespace lk_water {

// The suspended solids carry the object's own coefficient.
const int32_t kSuspendedSolids = 1;

void SetRatios(LkDeclCalcB& calc, const DischargeRow& row, const _DECL_OBJ_CALC& object) {
  calc.cost = row._N;
  calc.ratio_knd = row.mult_norm;
  calc.ratio_kvr = row.mult_temp;
  calc.ratio_overlimit = row.mult_over;
  calc.ratio_kp = row.C == kSuspendedSolids ? object.VK : 1.0;
  calc.ratio_kot = object.UO != 0 ? object._O : 1.0;
  calc.ratio_kvo = row.KVO == 0.0 ? 1.0 : 0.5;
  calc.ratio_kind = row.k_year;
}

LkDeclCalcB FirstCalc(const DischargeRow& row, const _DECL_OBJ_CALC& object) {
  const WaterPollutantRef ref = FindWaterSubstance(row.C);
  LkDeclCalcB calc;
  calc.code = ref.cod_2tp;
  calc.name = !ref.name_2tp.IsEmpty() ? ref.name_2tp : !ref.name_913.IsEmpty() ? ref.name_913 : row.ref_name;
  SetRatios(calc, row, object);
  calc.established_em_nds = row.P;
  calc.established_em_vrs = row.V;
  calc.actual_em = row.mass_rest + row.M1;
  calc.actual_em_nds = row.mass_norm1;
  calc.actual_em_vrs = row.mass_temp1;
  calc.actual_overlimit = row.mass_nopermit + row.mass_over1;
  calc.sum_nds = row.pay_norm1;
  calc.sum_vrs = row.pay_temp1;
  calc.sum_overlimit = row.pay_nopermit + row.pay_over1;
  calc.sum_all = calc.sum_overlimit + calc.sum_vrs + calc.sum_nds;
  return calc;
}

LkDeclCalcB SecondCalc(const DischargeRow& row, const _DECL_OBJ_CALC& object) {
  LkDeclCalcB calc;
  calc.code = row.C;
  calc.name = row.ref_name;
  SetRatios(calc, row, object);
  calc.established_em_nds = row.P2;
  calc.established_em_vrs = row.V2;
  calc.actual_em = row.M2;
  calc.actual_em_nds = row.mass_norm2;
  calc.actual_em_vrs = row.mass_temp2;
  calc.actual_overlimit = row.mass_over2;
  calc.sum_nds = row.pay_norm2;
  calc.sum_vrs = row.pay_temp2;
  calc.sum_overlimit = row.pay_over2;
  calc.sum_all = calc.sum_overlimit + calc.sum_vrs + calc.sum_nds;
  return calc;
}

}  // namespace lk_water

void AddLkWaterRecord(LkDeclData& data, const _DECL_OBJ_CALC& object) {
  const DischargeBlock& block = object.VD;
  LkDeclBlockB onvos;
  lk_collect::SetIdentity(onvos, object);
  LkDeclDocB first = lk_collect::FirstDocument<LkDeclDocB>(block, onvos.category, 9, object.Y);
  const bool hasSecond = block.R2 != 0;
  LkDeclDocB second;
  if (hasSecond) second = lk_collect::SecondDocument(block, first);

  std::vector<int32_t> outlets;
  for (const DischargeRow& row : block.rows)
    if (std::find(outlets.begin(), outlets.end(), row.NV) == outlets.end()) outlets.push_back(row.NV);
  for (const int32_t number : outlets) {
    std::vector<DischargeRow> rows;
    if (block.select_rows(rows, number) == 0) continue;
    LkDeclSourceB outlet;
    outlet.number = number;
    outlet.name = rows[0].NAMEV.IsEmpty() ? CString("Выпуск") : rows[0].NAMEV;
    outlet.oktmo = object.M.Left(8);
    LkDeclSourceB secondOutlet = outlet;
    for (const DischargeRow& row : rows) {
      outlet.calcs.push_back(lk_water::FirstCalc(row, object));
      if (hasSecond) secondOutlet.calcs.push_back(lk_water::SecondCalc(row, object));
    }
    if (!outlet.calcs.empty()) first.sources.push_back(outlet);
    if (!secondOutlet.calcs.empty()) second.sources.push_back(secondOutlet);
  }
  if (!first.sources.empty()) onvos.documents.push_back(first);
  if (hasSecond && !second.sources.empty()) onvos.documents.push_back(second);
  if (!onvos.documents.empty()) data.r20_v.push_back(onvos);
}
