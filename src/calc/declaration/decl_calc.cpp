#include "calc/declaration/decl_calc.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/action_log.h"
#include "common/number_format.h"
#include "refbooks/municipality_lookups.h"
#include "refbooks/oktmo_spr.h"

uint8_t split_by_kbk = 1;

namespace {

void TraceBadCode(const EnterpriseData& ent) {
  CString text;
  text.Format("Не корректный ОКАТО/ОКТМО %s/%s в ИНН: %s, ПП %ld", ent.O.GetString(), ent.M.GetString(),
              ent.INN.GetString(), static_cast<long>(ent.___I));
  DebugTrace(text, 0, 0);
}

// An empty OKTMO code is filled from the OKATO code; a code whose last nine characters
// are no number other than 0 is only traced.
void CheckEnterpriseCode(EnterpriseData& ent) {
  if (ent.M.IsEmpty()) {
    const _OKTMO_REC found = OKTMO_SPR.FindMunicipalityByOkato(ent.O, false);
    ent.M = found.M;
    if (found._stat == 0) TraceBadCode(ent);
  }
  const std::string_view code = ent.M.str();
  const std::string_view tail = code.substr(code.size() > 9 ? code.size() - 9 : 0);
  // Digits with one of them not 0 read as a number other than 0; anything else is read.
  const bool digits = !tail.empty() && std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && tail.find_first_not_of('0') != std::string_view::npos) return;
  if (std::atof(std::string(tail).c_str()) == 0.0) TraceBadCode(ent);
}

// The object's payment in the declaration, net of corrections and rounded: from 2019 the
// declaration has no place for mobile sources, so that its objects add up to what its
// calculation pages by municipality hold.
double DeclaredObjectAmount(const PeriodData& period) {
  const double amount = PeriodLineAmount(period, false, 0, 1);
  return Round2(period.Y > 2018 ? amount - PeriodLineAmount(period, false, 2, 1) : amount);
}

// The period of that year and quarter with the number, or with the highest number.
PeriodData* FindPeriod(EnterpriseData& ent, uint16_t year, uint16_t quarter, int16_t number) {
  PeriodData* found = nullptr;
  for (PeriodData& period : ent.OTP_v) {
    if (period.Y != static_cast<int16_t>(year) || period.K != static_cast<int16_t>(quarter)) continue;
    if (number >= 0) {
      if (period.N == number) return &period;
    } else if (found == nullptr || period.N > found->N) {
      found = &period;
    }
  }
  return found;
}

// The waste rows of OT grouped by disposal place, in order of first appearance: a row
// joins the first group whose place has its landfill fields; a new group's place is filled
// from the landfill reference or, for the own territory, from the enterprise.
std::vector<WasteGroupRows> RowsByPlace(const EnterpriseData& ent, const WasteBlock& ot) {
  std::vector<WasteGroupRows> groups;
  for (uint32_t r = 0; r < ot.rows.size(); ++r) {
    const WasteRow& row = ot.rows[r];
    const uint16_t number = static_cast<uint16_t>(row.PI);
    const auto joined = std::find_if(groups.begin(), groups.end(), [&](const WasteGroupRows& group) {
      return group.place.subj == row.PS && group.place.i == number && group.place.razm_spec == row.RS;
    });
    if (joined != groups.end()) {
      joined->rows.push_back(r);
      continue;
    }
    WasteGroupRows& group = groups.emplace_back();
    group.rows.push_back(r);
    _WSO_REC& place = group.place;
    place.subj = row.PS;
    place.i = number;
    place.razm_spec = row.RS;
    if (row.PI != 0) {
      int16_t found = static_cast<int16_t>(place.i);
      _WSO_REC landfill = OKTMO_SPR.FindPolyhon(place.subj, found);
      place.i = static_cast<uint16_t>(found);
      if (landfill.found == 2) place = std::move(landfill);
    } else {
      place.a = ent.A.IsEmpty() ? ent.YA : ent.A;
      place.M = ent.M;
      place.n = ent.N.IsEmpty() ? ent.YN : ent.N;
    }
  }
  return groups;
}

bool IsMunicipalWaste(const WasteRow& row) { return row.O == 8 || row.O == 9; }

// The rows of categories 8 and 9 go to groups of their own, listed in reverse order of
// their places; the other groups keep theirs, in order, a group left without rows gone.
void SplitMunicipalWaste(const WasteBlock& ot, std::vector<WasteGroupRows> byPlace,
                         std::vector<WasteGroupRows>& groups, std::vector<WasteGroupRows>& groups_89) {
  const size_t first_89 = groups_89.size();
  const auto municipal = [&ot](uint32_t r) { return IsMunicipalWaste(ot.rows[r]); };
  // Most periods have no such rows: their groups are taken whole, no place moved.
  const auto holdsSome = [&](const WasteGroupRows& group) {
    return std::any_of(group.rows.begin(), group.rows.end(), municipal);
  };
  if (groups.empty() && std::none_of(byPlace.begin(), byPlace.end(), holdsSome)) {
    groups = std::move(byPlace);
    return;
  }
  for (WasteGroupRows& group : byPlace) {
    const size_t n = static_cast<size_t>(std::count_if(group.rows.begin(), group.rows.end(), municipal));
    if (n == 0) {
      groups.push_back(std::move(group));
    } else if (n == group.rows.size()) {
      groups_89.push_back(std::move(group));
    } else {
      WasteGroupRows& msw = groups_89.emplace_back();
      msw.place = group.place;
      std::copy_if(group.rows.begin(), group.rows.end(), std::back_inserter(msw.rows), municipal);
      std::erase_if(group.rows, municipal);
      groups.push_back(std::move(group));
    }
  }
  std::reverse(groups_89.begin() + static_cast<std::ptrdiff_t>(first_89), groups_89.end());
}

void SetHeader(const EnterpriseData& ent, const PeriodData& period, _DECL_OBJ_CALC& item) {
  item.Y = period.Y;
  item.K = period.K;
  item.N = period.N;
  item.ent_K = ent.K;
  item.INN = ent.INN;
  item.YN = ent.YN;
  item.YA = ent.YA;
  item.YR = ent.YR;
  item.YRD = ent.YRD;
  item.YB = ent.YB;
  item.ID_WSO = ent.ID_WSO;
  item.KT = period.KT;
  item.KO = ent.KO;
  item.site_no = ent.___I;
  item.name = ent.N;
  item.address = ent.A;
  item.R = ent.R;
  item.B = ent.B;
  item.T = ent.T;
  item.S = ent.S;
  item.RG = RegistrationText(ent);
  item.O = ent.O;
  item.M = PadCodeRight(ent.M, 11);
  item.RN = ent.RN;
  item._V = period._V;
  item._A = period._A;
  item._P = period._P;
  item._G = period._G;
  item._O = period._O;
  item.UG = period.UG;
  item.UO = period.UO;
  item.VK = period.VK;
  item._I2003 = period._I2003;
  item._I2005 = period._I2005;
  if (period._B != 0) item.lock_date = period._D;
}

}  // namespace

// The enterprise's registration number as "%ld" writes it; empty when it has none.
CString RegistrationText(const EnterpriseData& ent) {
  return ent.RG >= 0 ? CString(std::to_string(ent.RG)) : CString();
}

// The group's rows copied under the permit header of OT.
WasteGroup CopiedGroup(const WasteBlock& ot, const WasteGroupRows& rows) {
  WasteGroup group;
  WasteBlock& b = group.block;
  b.R = ot.R;
  b.RN = ot.RN;
  b.RD = ot.RD;
  b.RS = ot.RS;
  b.RE = ot.RE;
  b.ID = ot.ID;
  b.R2 = ot.R2;
  b.R2N = ot.R2N;
  b.R2D = ot.R2D;
  b.R2S = ot.R2S;
  b.R2E = ot.R2E;
  b.ID2 = ot.ID2;
  b.rows.reserve(rows.rows.size());
  for (const uint32_t r : rows.rows) b.rows.push_back(ot.rows[r]);
  group.place = rows.place;
  return group;
}

void _DECL_OBJ_CALC::copy_header(const _DECL_OBJ_CALC& s) {
  Y = s.Y;
  K = s.K;
  N = s.N;
  KT = s.KT;
  KO = s.KO;
  ent_K = s.ent_K;
  INN = s.INN;
  YN = s.YN;
  YA = s.YA;
  YR = s.YR;
  YRD = s.YRD;
  YB = s.YB;
  text_h = s.text_h;
  site_no = s.site_no;
  name = s.name;
  address = s.address;
  R = s.R;
  B = s.B;
  T = s.T;
  own_name = s.name;
  own_address = s.address;
  ID_EO = s.ID_EO;
  ID_WSO = s.ID_WSO;
  ID_WO = s.ID_WO;
  S = s.S;
  RG = s.RG;
  O = s.O;
  M = s.M;
  RN = s.RN;
  _V = s._V;
  _A = s._A;
  _P = s._P;
  _G = s._G;
  _O = s._O;
  UG = s.UG;
  UO = s.UO;
  VK = s.VK;
  _I2003 = s._I2003;
  _I2005 = s._I2005;
  lock_date = s.lock_date;
}

int _DECL_OBJ_CALC::calc_charges(bool force) {
  MunicipalityLookups places;
  return calc_charges(force, places);
}

int _DECL_OBJ_CALC::calc_charges(bool force, MunicipalityLookups& places) {
  if (K > 4 && !force) return calc_charges_one_kbk(places);
  return split_by_kbk ? calc_charges_by_kbk(places) : calc_charges_one_kbk(places);
}

void _DECL_CALC::clear() {
  std::shared_ptr<void> options = std::move(word_options);
  CString kept = text_g;
  *this = _DECL_CALC();
  text_g = kept;
  word_options = std::move(options);
}

const PeriodData* _DECL_CALC::WasteGroupsOf(EnterpriseData& ent, uint16_t year, uint16_t quarter, int16_t number,
                                            std::vector<WasteGroupRows>& groups,
                                            std::vector<WasteGroupRows>& groups_89) {
  CheckEnterpriseCode(ent);
  const PeriodData* period = FindPeriod(ent, year, quarter, number);
  if (period != nullptr) SplitMunicipalWaste(period->OT, RowsByPlace(ent, period->OT), groups, groups_89);
  return period;
}

void _DECL_CALC::PeriodCharges(EnterpriseData& ent, const PeriodData& period, MunicipalityLookups& places,
                               std::vector<_ACCRUAL_REC>& charges) {
  CheckEnterpriseCode(ent);
  // A code of full length is taken as it stands.
  const bool shortCode = ent.M.GetLength() < 11;
  const CString padded = shortCode ? PadCodeRight(ent.M, 11) : CString();
  const CString& M = shortCode ? padded : ent.M;
  const CString RG = RegistrationText(ent);
  std::vector<WasteGroup> waste, waste_89;
  if (!period.OT.rows.empty()) {
    std::vector<WasteGroupRows> groups, groups_89;
    SplitMunicipalWaste(period.OT, RowsByPlace(ent, period.OT), groups, groups_89);
    for (const WasteGroupRows& group : groups) waste.push_back(CopiedGroup(period.OT, group));
    for (const WasteGroupRows& group : groups_89) waste_89.push_back(CopiedGroup(period.OT, group));
  }
  ChargesByKbk({M, ent.K, RG, ent.___I, ent.N, ent.INN, period.ST.rows, period.PRB.rows, period.VD.rows,
                period.LV.rows, waste, waste_89, period.PARAM.OP},
               places, charges);
}

bool _DECL_CALC::CalcDeclaration(EnterpriseData& ent, uint16_t year, uint16_t quarter, int16_t number,
                                 int kind_arg, bool recalc) {
  CheckEnterpriseCode(ent);
  PeriodData* found = FindPeriod(ent, year, quarter, number);
  if (found == nullptr) return false;
  PeriodData& period = *found;
  if (recalc) RecalcPeriod(period, ent.M, ent.S);
  // The item is made where it is kept: moving it there would move each of its many members.
  _DECL_OBJ_CALC& item = items.emplace_back();
  item.kind_arg = kind_arg;

  item.ent_K = ent.K;
  item.own_name = ent.N;
  item.own_address = ent.A;
  item.ID_EO = ent.ID_EO;
  item.ID_WO = ent.ID_WO;
  item.ID_WSO = ent.ID_WSO;
  item.KO = ent.KO;
  if (year > 2015) {
    if (!ent.ISR.IsEmpty()) payer_name = ent.ISR;
  } else {
    payer_name = ent.YR.IsEmpty() ? ent.YB : ent.YR;
  }
  item.PARAM = period.PARAM;
  const bool stationary = !period.ST.rows.empty();
  const bool mobile = !period.PRB.rows.empty();
  const bool discharge = !period.VD.rows.empty();
  const bool storm = !period.LV.rows.empty();
  if (stationary) item.ST = period.ST;
  if (mobile) item.PR = period.PRB;
  if (discharge) item.VD = period.VD;
  if (storm) item.LV = period.LV;
  std::vector<WasteGroupRows> groups, groups_89;
  SplitMunicipalWaste(period.OT, RowsByPlace(ent, period.OT), groups, groups_89);
  for (const WasteGroupRows& group : groups) item.waste_groups.push_back(CopiedGroup(period.OT, group));
  for (const WasteGroupRows& group : groups_89) item.waste_groups_89.push_back(CopiedGroup(period.OT, group));
  SetHeader(ent, period, item);

  n_stationary += stationary;
  n_mobile += mobile;
  n_discharge += discharge;
  n_storm += storm;
  n_waste_groups += static_cast<int>(item.waste_groups.size());
  n_waste_groups_89 += static_cast<int>(item.waste_groups_89.size());
  if (item.N > max_N) max_N = item.N;

  _DECL_CALC_LINE line;
  line.name = ent.N;
  line.KT = period.KT;
  line.total = DeclaredObjectAmount(period);
  line.M = ent.M;
  line.KO = ent.KO;
  line.HVA = period.PARAM.HVA;
  line.AST = period.PARAM.AST;
  line.APNG = period.PARAM.APNG;
  line.AVSB = period.PARAM.AVSB;
  line.AVOT = period.PARAM.AVOT;
  line.ATKO = period.PARAM.ATKO;
  lines.push_back(line);
  return true;
}

void _DECL_CALC::calc_charges(bool force) {
  MunicipalityLookups places;
  calc_charges(force, places);
}

void _DECL_CALC::calc_charges(bool force, MunicipalityLookups& places) {
  for (_DECL_OBJ_CALC& item : items) item.calc_charges(force, places);
}
