// Section R10 from the stationary sources of the calculated objects.
//
// Where the calculated values come from (the period calculation's fields of the row):
//   emission without either permit, added to M1      mass_rest
//   within the standard / temporary / over, permit k  mass_normk, mass_tempk, mass_overk
//   over the limit without a permit, to permit 1      mass_nopermit
//   payments within the standard / temporary, k       pay_normk, pay_tempk
//   payment over the limit: permit 2, all permits     pay_over2, pay_over
//   Knd, Kvr, overlimit ratio, Kot, Kind              mult_norm, mult_temp, mult_over,
//                                                     k_protected, k_year

#include <algorithm>
#include <vector>

#include "exchange/personal_account/lk_collection_common.h"

namespace lk_air {

void SetRatios(LkDeclCalcA& calc, const StationaryEmissionRow& row) {
  calc.code = row.C;
  calc.name = row.ref_name;
  calc.cost = row._N;
  calc.ratio_knd = row.mult_norm;
  calc.ratio_kvr = row.mult_temp;
  calc.ratio_overlimit = row.mult_over;
  calc.ratio_kot = row.k_protected;
  calc.ratio_kind = row.k_year;
}

LkDeclCalcA FirstCalc(const StationaryEmissionRow& row) {
  LkDeclCalcA calc;
  SetRatios(calc, row);
  calc.established_em_pvd = row.P;
  calc.established_em_vsv = row.V;
  calc.actual_em = row.M1 + row.mass_rest;
  calc.actual_em_pvd = row.mass_norm1;
  calc.actual_em_vsv = row.mass_temp1;
  calc.actual_overlimit = row.mass_over1 + row.mass_nopermit;
  calc.sum_pvd = row.pay_norm1;
  calc.sum_vsv = row.pay_temp1;
  calc.sum_overlimit = row.pay_over - row.pay_over2;
  calc.sum_all = calc.sum_overlimit + calc.sum_vsv + calc.sum_pvd;
  return calc;
}

LkDeclCalcA SecondCalc(const StationaryEmissionRow& row) {
  LkDeclCalcA calc;
  SetRatios(calc, row);
  calc.established_em_pvd = row.P2;
  calc.established_em_vsv = row.V2;
  calc.actual_em = row.M2;
  calc.actual_em_pvd = row.mass_norm2;
  calc.actual_em_vsv = row.mass_temp2;
  calc.actual_overlimit = row.mass_over2;
  calc.sum_pvd = row.pay_norm2;
  calc.sum_vsv = row.pay_temp2;
  calc.sum_overlimit = row.pay_over2;
  calc.sum_all = calc.sum_overlimit + calc.sum_vsv + calc.sum_pvd;
  return calc;
}

}  // namespace lk_air

void AddLkAirRecord(LkDeclData& data, const _DECL_OBJ_CALC& object) {
  const StationaryBlock& block = object.ST;
  LkDeclBlockA onvos;
  lk_collect::SetIdentity(onvos, object);
  LkDeclDocA first = lk_collect::FirstDocument<LkDeclDocA>(block, onvos.category, 8, object.Y);
  const bool hasSecond = block.R2 != 0;
  LkDeclDocA second;
  if (hasSecond) second = lk_collect::SecondDocument(block, first);

  std::vector<int32_t> sources;
  for (const StationaryEmissionRow& row : block.rows)
    if (std::find(sources.begin(), sources.end(), row.NI) == sources.end()) sources.push_back(row.NI);
  for (const int32_t number : sources) {
    std::vector<StationaryEmissionRow> rows;
    if (block.select_rows(rows, number) == 0) continue;
    LkDeclSourceA source;
    source.number = number;
    source.name = rows[0].NAMEI.IsEmpty() ? CString("Труба") : rows[0].NAMEI;
    source.oktmo = object.M.Left(8);
    LkDeclSourceA secondSource = source;
    for (const StationaryEmissionRow& row : rows) {
      source.calcs.push_back(lk_air::FirstCalc(row));
      if (hasSecond) secondSource.calcs.push_back(lk_air::SecondCalc(row));
    }
    if (!source.calcs.empty()) first.sources.push_back(source);
    if (!secondSource.calcs.empty()) second.sources.push_back(secondSource);
  }
  if (!first.sources.empty()) onvos.documents.push_back(first);
  if (hasSecond && !second.sources.empty()) onvos.documents.push_back(second);
  if (!onvos.documents.empty()) data.r10_v.push_back(onvos);
}
