#include "calc/declaration/decl_calc.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/action_log.h"
#include "common/global_state.h"
#include "refbooks/municipality_lookups.h"
#include "refbooks/oktmo_spr.h"

namespace {

void SetMunicipality(_ACCRUAL_REC& r, const _OKTMO_REC& m) {
  r.O = m.O;
  r.parent_oktmo = m.head_M;
  r.M = m.M;
  r.subject = static_cast<int16_t>(m.subj);
}

void Trace(const char* format, const CString& code, const ChargeSource& item) {
  CString text;
  text.Format(format, code.GetString(), item.INN.GetString(), static_cast<long>(item.site_no));
  DebugTrace(text, 0, 0);
}

// The codes of the groups' places other than the site's, each once, in order: those the
// groups hold. Most sites bury nothing elsewhere, and then nothing is allocated.
std::vector<const CString*> OtherCodes(std::initializer_list<const std::vector<WasteGroup>*> lists,
                                       const CString& siteCode) {
  std::vector<const CString*> codes;
  for (const std::vector<WasteGroup>* groups : lists) {
    for (const WasteGroup& g : *groups) {
      const auto same = [&g](const CString* code) { return *code == g.place.M; };
      if (g.place.M == siteCode || std::any_of(codes.begin(), codes.end(), same)) continue;
      codes.push_back(&g.place.M);
    }
  }
  return codes;
}

// Within and over the limits of a waste row that stays with the site: all of it, or
// without the burial at a disposal place in another municipality.
void AddSiteWaste(const WasteRow& row, const CString& siteCode, double& within, double& over) {
  if (row.place_oktmo == siteCode) {
    within += row.pay_lim2 + row.pay_lim1;
    over += row.pay_over;
  } else {
    within += row.pay_lim2 + row.pay_lim1 - row.pay_bury_lim;
    over += row.pay_over - row.pay_bury_over;
  }
}

double Total(const _ACCRUAL_REC& r) {
  return r.tko_s + r.tko_l + r.OS + r.OL + r.SS + r.SV + r.SP + r.P + r.VS + r.VV + r.VP;
}

// A kept record as a new one: its texts emptied where they are, every number as a new
// record has it. A field added to the record must be set here too.
static_assert(sizeof(_ACCRUAL_REC) == 824, "Renew sets every field of the record");
void Renew(_ACCRUAL_REC& r) {
  r.clear();  // the six codes, subject, vehicles and the amounts from total to kor
  r.site_name.Empty();
  r.mun_name.Empty();
  r.site_no = 0;
  r.kor_othod = r.kor_tko = 0;
  r.due_total = r.due_stac = r.due_png = r.due_sbros = r.due_othod = r.due_tko = 0;
  r.due2_total = r.due2_stac = r.due2_png = r.due2_sbros = r.due2_othod = r.due2_tko = 0;
  r.paid_total = 0;
  r.paid_stac = r.paid_stac_q1 = r.paid_stac_q2 = r.paid_stac_q3 = 0;
  r.paid_png = r.paid_png_q1 = r.paid_png_q2 = r.paid_png_q3 = 0;
  r.paid_sbros = r.paid_sbros_q1 = r.paid_sbros_q2 = r.paid_sbros_q3 = 0;
  r.paid_othod = r.paid_othod_q1 = r.paid_othod_q2 = r.paid_othod_q3 = 0;
  r.paid_tko = r.paid_tko_q1 = r.paid_tko_q2 = r.paid_tko_q3 = 0;
  r.under_total = r.under_stac = r.under_png = r.under_sbros = r.under_othod = r.under_tko = 0;
  r.over_total = r.over_stac = r.over_png = r.over_sbros = r.over_othod = r.over_tko = 0;
}

// The records of a build written over those that the list holds from the last one: a
// kept record is made new in place, so that the texts written into it next take the
// room of the old ones instead of being freed and allocated again.
class ChargeRecords {
 public:
  explicit ChargeRecords(std::vector<_ACCRUAL_REC>& list) : list_(list) {}
  // A new record after those of this build.
  _ACCRUAL_REC& Add() {
    if (made_ < list_.size())
      Renew(list_[made_]);
    else
      list_.emplace_back();
    return list_[made_++];
  }
  bool empty() const { return made_ == 0; }
  // The last build's records beyond this one's go.
  void Finish() { list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(made_), list_.end()); }

 private:
  std::vector<_ACCRUAL_REC>& list_;
  size_t made_ = 0;
};

}  // namespace

int _DECL_OBJ_CALC::calc_charges_one_kbk() {
  MunicipalityLookups places;
  return calc_charges_one_kbk(places);
}

int ChargesOneKbk(const ChargeSource& src, MunicipalityLookups& places, std::vector<_ACCRUAL_REC>& charges) {
  charges.clear();
  const CString& M = src.M;
  const _OKTMO_REC& site = places.Find(M);
  _ACCRUAL_REC r;
  r.kbk = g_KbkGeneral;
  r.ent_k = src.ent_K;
  SetMunicipality(r, site);
  r.rg = src.RG;
  r.site_no = src.site_no;
  for (const StationaryEmissionRow& row : src.stationary) {
    r.VP += row.pay_norm;
    r.VV += row.pay_temp;
    r.VS += row.pay_over;
  }
  for (const MobileSourceRow& row : src.mobile) {
    r.P += row.amount;
    r.vehicles += row.UN;
  }
  for (const std::vector<DischargeRow>* rows : {&src.discharge, &src.storm}) {
    for (const DischargeRow& row : *rows) {
      r.SP += row.pay_norm;
      r.SV += row.pay_temp;
      r.SS += row.pay_over;
      r.kor += row.KOR;
    }
  }
  r.kor_copy = r.kor;
  for (const WasteGroup& g : src.waste)
    for (const WasteRow& row : g.block.rows) AddSiteWaste(row, M, r.OL, r.OS);
  for (const WasteGroup& g : src.waste_89)
    for (const WasteRow& row : g.block.rows) AddSiteWaste(row, M, r.tko_l, r.tko_s);
  r.total = Total(r);
  r.payable = r.total - r.kor < 0 ? 0 : r.total - r.kor;
  if (r.total > 0.005) {
    r.site_name = src.name;
    r.mun_name = site.N;
    charges.push_back(std::move(r));
  }

  for (const CString* code : OtherCodes({&src.waste, &src.waste_89}, M)) {
    _ACCRUAL_REC other;
    other.ent_k = src.ent_K;
    other.rg = src.RG;
    other.site_no = src.site_no;
    for (const std::vector<WasteGroup>* groups : {&src.waste, &src.waste_89}) {
      const bool msw = groups == &src.waste_89;
      for (const WasteGroup& g : *groups) {
        if (g.place.M != *code) continue;
        for (const WasteRow& row : g.block.rows) {
          other.kbk = g_KbkGeneral;
          SetMunicipality(other, places.Find(row.place_oktmo));
          (msw ? other.tko_l : other.OL) += row.pay_bury_lim;
          (msw ? other.tko_s : other.OS) += row.pay_bury_over;
        }
      }
    }
    other.total = Total(other);
    other.payable = other.total;
    if (other.total > 0.005) {
      other.site_name = src.name;
      other.mun_name = places.Find(other.M).N;
      charges.push_back(std::move(other));
    }
  }

  if (charges.empty()) {
    _ACCRUAL_REC zero;
    zero.ent_k = src.ent_K;
    SetMunicipality(zero, site);
    zero.rg = src.RG;
    zero.site_no = src.site_no;
    zero.site_name = src.name;
    zero.mun_name = site.N;
    charges.push_back(std::move(zero));
  }
  return static_cast<int>(charges.size());
}

int _DECL_OBJ_CALC::calc_charges_one_kbk(MunicipalityLookups& places) {
  return ChargesOneKbk(charge_source(), places, charges);
}

int _DECL_OBJ_CALC::calc_charges_by_kbk() {
  MunicipalityLookups places;
  return calc_charges_by_kbk(places);
}

ChargeSource _DECL_OBJ_CALC::charge_source() const {
  return {M, ent_K, RG, site_no, name, INN, ST.rows, PR.rows, VD.rows, LV.rows, waste_groups, waste_groups_89, PARAM.OP};
}

int _DECL_OBJ_CALC::calc_charges_by_kbk(MunicipalityLookups& places) {
  return ChargesByKbk(charge_source(), places, charges);
}

int ChargesByKbk(const ChargeSource& src, MunicipalityLookups& places, std::vector<_ACCRUAL_REC>& charges) {
  ChargeRecords records(charges);
  const CString& M = src.M;
  const _OKTMO_REC& site = places.Find(M);
  if (site._stat == 0) Trace("Не корректный ОКТМО %s в ИНН: %s, ПП %ld", M, src);
  // A record of the site's municipality with no amounts yet, appended.
  auto siteRecord = [&](const char* kbk) -> _ACCRUAL_REC& {
    _ACCRUAL_REC& r = records.Add();
    r.kbk = kbk;
    r.ent_k = src.ent_K;
    SetMunicipality(r, site);
    r.rg = src.RG;
    r.site_no = src.site_no;
    r.site_name = src.name;
    r.mun_name = site.N;
    return r;
  };

  // The sums of the rows, added in row order.
  struct {
    double VP = 0, VV = 0, VS = 0, decl_stac = 0, P = 0, decl_pered = 0, SP = 0, SV = 0, SS = 0, kor = 0,
           decl_sbros = 0;
  } s;
  for (const StationaryEmissionRow& row : src.stationary) {
    s.VP += row.pay_norm;
    s.VV += row.pay_temp;
    s.VS += row.pay_over;
    s.decl_stac += row.amount(true);
  }
  for (const MobileSourceRow& row : src.mobile) {
    s.P += row.amount;
    s.decl_pered += row.H_P != 0 ? row.S_P : row.amount;
  }
  for (const std::vector<DischargeRow>* rows : {&src.discharge, &src.storm}) {
    for (const DischargeRow& row : *rows) {
      s.SP += row.pay_norm;
      s.SV += row.pay_temp;
      s.SS += row.pay_over;
      s.kor += row.KOR;
      s.decl_sbros += row.amount(1);
    }
  }
  const bool stationary = s.VS + s.VV + s.VP > 0.005;
  const bool mobile = s.P > 0.005;
  const bool discharge = s.SS + s.SV + s.SP > 0.005;
  // Room once for as many records as the rows can make, the zero record at least: one
  // of the site's and at most one of another municipality per group.
  charges.reserve(std::max<size_t>(1, size_t{stationary} + mobile + discharge + !src.waste_89.empty() +
                                          src.waste_89.size() + !src.waste.empty() + src.waste.size()));

  if (stationary) {
    _ACCRUAL_REC& r = siteRecord(g_KbkAirStationary);
    r.VP = s.VP;
    r.VV = s.VV;
    r.VS = s.VS;
    r.decl_stac = s.decl_stac;
    r.total = r.payable = s.VS + s.VV + s.VP;
  }
  if (mobile) {
    _ACCRUAL_REC& r = siteRecord(g_KbkAirMobile);
    r.P = s.P;
    r.decl_pered = s.decl_pered;
    r.total = r.payable = s.P;
  }
  if (discharge) {
    _ACCRUAL_REC& r = siteRecord(g_KbkDischarge);
    r.SP = s.SP;
    r.SV = s.SV;
    r.SS = s.SS;
    r.kor = s.kor;
    r.decl_sbros = s.decl_sbros;
    r.total = s.SS + s.SV + s.SP;
    r.payable = r.total - r.kor;
  }

  // Waste of the site's municipality, then of each other municipality it went to.
  auto wasteRecords = [&](const std::vector<WasteGroup>& groups, bool msw) {
    if (groups.empty()) return;
    const char* kbk = msw ? g_KbkMunicipalWaste : g_KbkWaste;
    double within = 0, over = 0, declared = 0;
    for (const WasteGroup& g : groups) {
      for (const WasteRow& row : g.block.rows) {
        AddSiteWaste(row, M, within, over);
        if (row.place_oktmo == M) declared += row.amount(true);
      }
    }
    if (over + within >= 0.01 || declared >= 0.01) {
      _ACCRUAL_REC& r = siteRecord(kbk);
      (msw ? r.tko_l : r.OL) = within;
      (msw ? r.tko_s : r.OS) = over;
      (msw ? r.decl_tko : r.decl_othod) = declared;
      r.total = r.payable = over + within;
    }
    for (const CString* code : OtherCodes({&groups}, M)) {
      // The record takes the municipality of the last row's place.
      const _OKTMO_REC* last = nullptr;
      within = over = declared = 0;
      for (const WasteGroup& g : groups) {
        if (g.place.M != *code) continue;
        for (const WasteRow& row : g.block.rows) {
          last = &places.Find(row.place_oktmo);
          if (!msw && last->_stat == 0) Trace("Не корректный ОКТМО Полигона %s в ИНН: %s, ПП %ld", row.place_oktmo, src);
          within += row.pay_bury_lim;
          over += row.pay_bury_over;
          declared += row.amount(true);
        }
      }
      // No row leaves every sum at 0.
      if (over + within < 0.01 && declared < 0.01) continue;
      const _OKTMO_REC& again = places.Find(last->M);
      if (!msw && again._stat == 0) Trace("Не корректный ОКТМО Полигона 2 %s в ИНН: %s, ПП %ld", last->M, src);
      _ACCRUAL_REC& r = records.Add();
      r.kbk = kbk;
      SetMunicipality(r, again);
      r.rg = src.RG;
      r.ent_k = src.ent_K;
      r.site_no = src.site_no;
      r.site_name = src.name;
      r.mun_name = again.N;
      (msw ? r.tko_l : r.OL) = within;
      (msw ? r.tko_s : r.OS) = over;
      (msw ? r.decl_tko : r.decl_othod) = declared;
      r.total = r.payable = over + within;
    }
  };
  wasteRecords(src.waste_89, true);
  wasteRecords(src.waste, false);

  if (records.empty()) {
    if (site._stat == 0) Trace("Не корректный ОКТМО Объекта %s в ИНН: %s, ПП %ld", M, src);
    _ACCRUAL_REC& zero = records.Add();
    zero.ent_k = src.ent_K;
    SetMunicipality(zero, site);
    zero.rg = src.RG;
    zero.site_no = src.site_no;
    zero.site_name = src.name;
    zero.mun_name = site.N;
  }
  records.Finish();
  SpreadDeclared(src, places, charges);
  return static_cast<int>(charges.size());
}
