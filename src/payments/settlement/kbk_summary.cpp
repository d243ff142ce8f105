#include "payments/settlement/kbk_summary.h"

#include <algorithm>

#include "calc/amounts_only_recalc.h"
#include "calc/declaration/decl_calc.h"
#include "calc/period_recalc.h"
#include "common/legal_forms.h"
#include "model/enterprise_file.h"
#include "payments/settlement/declaration_scope.h"
#include "refbooks/oktmo_spr.h"

namespace kbk_summary {

constexpr int kKeyLength = 11;

bool StartsWith(const CString& value, const CString& prefix) {
  return value.GetLength() >= prefix.GetLength() && value.Left(prefix.GetLength()) == prefix;
}

// A prefix filter: empty passes everything, else the value begins with it.
bool PassesFilter(const CString& value, const CString& filter) { return filter.IsEmpty() || StartsWith(value, filter); }

// The OKTMO filter may list several codes separated by ";": the value passes when it
// begins with one of them.
bool PassesOktmoFilter(const CString& value, const CString& filter) {
  if (filter.IsEmpty()) return true;
  int start = 0;
  while (start <= filter.GetLength()) {
    int end = filter.Find(';', start);
    if (end < 0) end = filter.GetLength();
    const CString code = filter.Mid(start, end - start).Trim();
    if (!code.IsEmpty() && StartsWith(value, code)) return true;
    start = end + 1;
  }
  return false;
}

void PadKey(CString& code) {
  while (code.GetLength() < kKeyLength) code += '0';
}

// Whether a payment takes part in the settlement at all.
bool Counts(const PaymentRecord& payment) { return payment.KbkPaymentKind() != 0 && !payment.GivenAway(); }

void Cut8(CString& code) {
  if (code.GetLength() > 8) code = code.Left(8);
}

void CutCharges(std::vector<_ACCRUAL_REC>& charges) {
  for (_ACCRUAL_REC& r : charges) {
    Cut8(r.M);
    Cut8(r.O);
    Cut8(r.parent_oktmo);
  }
}

void CutGroups(std::vector<WasteGroup>& groups) {
  for (WasteGroup& g : groups) {
    Cut8(g.place.M);
    for (WasteRow& row : g.block.rows) Cut8(row.place_oktmo);
  }
}

// The OKTMO and OKATO texts of a declaration item cut to eight characters.
void CutCodes(_DECL_OBJ_CALC& item) {
  Cut8(item.M);
  CutCharges(item.charges);
  CutGroups(item.waste_groups);
  CutGroups(item.waste_groups_89);
}

// The period's waste groups as its declaration item copies them, their codes cut.
std::vector<WasteGroup> CutCopies(const WasteBlock& ot, const std::vector<WasteGroupRows>& rows) {
  std::vector<WasteGroup> groups;
  groups.reserve(rows.size());
  for (const WasteGroupRows& group : rows) groups.push_back(CopiedGroup(ot, group));
  CutGroups(groups);
  return groups;
}

// The charges DeclareSites gives the site's latest period, made from the period's
// sections where they are instead of from a declaration item: the year's settlement
// reads only the charges. False when the declaration would have no item of it.
bool SiteCharges(EnterpriseData& site, const PeriodData& latest, MunicipalityLookups& places,
                 std::vector<_ACCRUAL_REC>& charges) {
  std::vector<WasteGroupRows> rows, rows_89;
  const PeriodData* period = _DECL_CALC::WasteGroupsOf(site, static_cast<uint16_t>(latest.Y),
                                                       static_cast<uint16_t>(latest.K), latest.N, rows, rows_89);
  if (period == nullptr) return false;
  const std::vector<WasteGroup> waste = CutCopies(period->OT, rows), waste_89 = CutCopies(period->OT, rows_89);
  CString M = PadCodeRight(site.M, 11);
  Cut8(M);
  const CString RG = RegistrationText(site);
  ChargesOneKbk({M, site.K, RG, site.___I, site.N, site.INN, period->ST.rows, period->PRB.rows, period->VD.rows,
                 period->LV.rows, waste, waste_89, period->PARAM.OP},
                places, charges);
  CutCharges(charges);
  return true;
}

// The sites' and payments' OKTMO codes as the settlement files them: each the code of
// the formation heading its municipality, the payments' then completed from the
// directory.
void FileCodes(std::vector<EnterpriseData>& sites, std::vector<PaymentRecord>& payments, MunicipalityCodes& codes) {
  for (EnterpriseData& site : sites) site.M = codes.FormationCode(site.M);
  for (PaymentRecord& p : payments) {
    p.M = codes.FormationCode(p.M);
    codes.FixPayment(p);
  }
}

// The payer's name before its legal form is shortened: the payer file's, or the main
// site's when that one is shorter than five characters.
CString FullName(const C_org& org, const std::vector<EnterpriseData>& sites) {
  return org.N.GetLength() < 5 && !sites.empty() ? sites.front().N : org.N;
}

// After 2015 a whole-year period is held as quarter 5, whether stored as 0 or 5.
void MarkWholeYears(std::vector<EnterpriseData>& sites) {
  for (EnterpriseData& site : sites)
    for (PeriodData& p : site.OTP_v)
      if (p.Y > 2015 && (p.K == 0 || p.K == 5)) p.K = 5;
}

// The declaration of every site's latest period of the year and quarter (1-5), each
// period recalculated, with its charges undivided by KBK and its OKTMO and OKATO texts
// cut to eight characters. A site without items gives nothing; the sites after it
// still count.
void DeclareSites(std::vector<EnterpriseData>& sites, int16_t year, int16_t quarter, _DECL_CALC& result,
                  MunicipalityLookups& places) {
  // An item a site at most: the items already made are not moved on the way.
  result.items.reserve(result.items.size() + sites.size());
  for (EnterpriseData& site : sites) {
    PeriodData* period = LatestPeriod(site, year, quarter);
    if (period == nullptr) continue;
    RecalcPeriod(*period, site.M, site.S);
    const size_t before = result.items.size();
    result.CalcDeclaration(site, static_cast<uint16_t>(period->Y), static_cast<uint16_t>(period->K), period->N, 0,
                           false);
    // The items of the sites before keep their codes and charges: only the new ones are
    // cut, charged, and their charges cut like the rest.
    for (size_t i = before; i < result.items.size(); ++i) {
      CutCodes(result.items[i]);
      result.items[i].calc_charges_one_kbk(places);
      CutCodes(result.items[i]);
    }
  }
}

// One OKTMO table of a quarter reduced to its totals: the payments of each group and the
// accrual records summed in filing order, as KbkGroupTable sums them.
struct TableTotals {
  CString oktmo;
  double paid[kKbkGroupCount] = {};
  double accrued = 0;
};

// The tables of a quarter in the order SettlementQuarter makes them, keyed by OKTMO
// padded to 11 characters (the code is padded in place).
struct QuarterTables {
  std::vector<TableTotals> tables;

  TableTotals& Of(CString& oktmo) {
    PadKey(oktmo);
    for (TableTotals& table : tables)
      if (table.oktmo == oktmo) return table;
    tables.emplace_back().oktmo = oktmo;
    return tables.back();
  }
  // SumPayments and SumAccruals of the quarter of these tables, added up as they add.
  QuarterTotals Totals(bool computed) const {
    QuarterTotals totals;
    totals.accruals_computed = computed;
    for (const TableTotals& table : tables) {
      double paid = 0;
      for (int g = kGroupGeneral; g <= kGroupMunicipal; ++g) paid += table.paid[g];
      totals.paid += paid;
      totals.accrued += table.accrued;
    }
    return totals;
  }
};

}  // namespace kbk_summary

bool HasZeroAccrualQuarter(const YearQuarterTotals& quarters) {
  return std::any_of(quarters.begin(), quarters.end(),
                     [](const QuarterTotals& q) { return q.accruals_computed && q.accrued == 0; });
}

void MunicipalityCodes::FixPayment(PaymentRecord& payment) {
  std::string key = payment.O.str();
  key += '\n';
  key += payment.M.str();
  Fix fix;
  bool known = false;
  {
    const std::shared_lock<std::shared_mutex> reading(lock_);
    const auto at = fixes_.find(key);
    known = at != fixes_.end();
    if (known) fix = at->second;
  }
  if (!known) {
    _OKTMO_REC found = OKTMO_SPR.FindMunicipalityByOkato(payment.O, false);
    if (found._stat == 0) found = OKTMO_SPR.FindMunicipality(payment.M, false);
    fix.found = found._stat != 0;
    fix.O = found.O;
    fix.M = found.M;
    const std::unique_lock<std::shared_mutex> writing(lock_);
    fixes_.try_emplace(std::move(key), fix);
  }
  if (!fix.found) return;
  if (fix.O != payment.O) payment.O = fix.O;
  if (payment.M.IsEmpty()) payment.M = fix.M;
}

// ---- Quarters ----

void SettlementQuarter::AddPayment(PaymentRecord& payment) {
  kbk_summary::PadKey(payment.M);
  for (KbkGroupTable& table : tables) {
    kbk_summary::PadKey(table.oktmo);
    if (table.oktmo == payment.M) {
      table.AddPayment(payment);
      return;
    }
  }
  KbkGroupTable table;
  table.oktmo = payment.M;
  table.AddPayment(payment);
  tables.push_back(std::move(table));
}

void SettlementQuarter::AddAccrual(const _ACCRUAL_REC& record) {
  bool filed = false;
  for (KbkGroupTable& table : tables) {
    if (table.oktmo == record.M) {
      table.AddAccrual(record);
      filed = true;
    }
  }
  if (filed) return;
  KbkGroupTable table;
  table.oktmo = record.M;
  table.AddAccrual(record);
  tables.push_back(std::move(table));
}

double SumPayments(const SettlementQuarter& quarter) {
  double sum = 0;
  for (const KbkGroupTable& t : quarter.tables) sum += t.PaymentsTotal(0);
  return sum;
}

double SumAccruals(const SettlementQuarter& quarter) {
  double sum = 0;
  for (const KbkGroupTable& t : quarter.tables) sum += t.AccrualsTotal();
  return sum;
}

double SettlementYear::PaymentsTotal() const {
  double sum = 0;
  for (int q = 0; q < 4; ++q) sum += SumPayments(quarters[q]);
  return sum;
}

double SettlementYear::AccrualsTotal() const {
  double sum = 0;
  for (int q = 0; q < 4; ++q) sum += SumAccruals(quarters[q]);
  return sum;
}

double SettlementYear::AnnualBlockTotal(int16_t accruals) const {
  return accruals != 0 && year > 2016 ? SumAccruals(quarters[4]) : SumPayments(quarters[4]);
}

// ---- The summary ----

void KbkSummary::ResetForHistory() {
  org_key.Empty();
  guess_period = 0;
  org_name.Empty();
  org_address.Empty();
  reg_date = CTime();
  rtn_debt = rtn_debt_left = rtn_paid = 0;
  org_oktmo.Empty();
  rep_first_year = rep_first_quarter = rep_last_year = rep_last_quarter = 0;
  pay_first_year = pay_first_quarter = pay_last_year = pay_last_quarter = 0;
  hist_first_year = hist_first_quarter = hist_last_year = hist_last_quarter = 0;
  warnings.clear();
  notes.clear();
  year_recs.clear();
  sites.clear();
  period_items_.clear();
  made_charges_.clear();
  period_places_ = std::make_shared<MunicipalityLookups>();
  charge_codes_ = std::make_shared<ChargeCodes>();
  for (C_AS2_History& t : hist_tables) t.init();
  org.clear();
}

void KbkSummary::clear() {
  ResetForHistory();
  rep_first_year = pay_first_year = 3000;
  rep_first_quarter = pay_first_quarter = 100;
}

void KbkSummary::PaymentPeriod(const PaymentRecord& payment, int16_t guessPeriod, int16_t& year,
                               int16_t& quarter) {
  year = quarter = 0;
  if (payment.YR != 0 && payment.KV != 0) {
    year = payment.YR;
    quarter = payment.KV;
  } else if (guessPeriod != 0) {
    uint16_t y = 0, q = 0;
    payment.GetPeriod(y, q);
    year = static_cast<int16_t>(y);
    quarter = static_cast<int16_t>(q);
  }
}

int KbkSummary::ComputeSettlement(const CString& key, int16_t guessPeriod, const CString& oktmoFilter,
                                  const CString& okatoFilter, const CString& kppFilter, int annual,
                                  bool paymentsOnly) {
  return Settle(key, guessPeriod, oktmoFilter, okatoFilter, kppFilter, annual, paymentsOnly, nullptr);
}

int KbkSummary::BuildYearSettlements(const CString& key, int16_t guessPeriod, const CString& oktmoFilter,
                                     const CString& okatoFilter, const CString& kppFilter,
                                     int16_t advanceByDeclaration) {
  return Settle(key, guessPeriod, oktmoFilter, okatoFilter, kppFilter, 0, false, &advanceByDeclaration);
}

int KbkSummary::Settle(const CString& key, int16_t guessPeriod, const CString& oktmoFilter,
                       const CString& okatoFilter, const CString& kppFilter, int annual, bool paymentsOnly,
                       const int16_t* advanceBasis) {
  using namespace kbk_summary;
  // The fifth slot of a year takes the basis of its advances: the payments of the year
  // before, or from 2017 with the switch the year before's whole-year declaration.
  const bool withBasis = advanceBasis != nullptr;
  const bool basisByDeclaration = withBasis && *advanceBasis != 0;
  clear();
  org_key = key;

  LoadEnterpriseFile(key, sites);
  org.Load(key);
  MunicipalityCodes codes;
  PrepareCodes(codes);

  for (EnterpriseData& site : sites) {
    for (PeriodData& p : site.OTP_v) {
      if (p.Y < rep_first_year) rep_first_year = p.Y;
      if (p.Y > hist_last_year) hist_last_year = p.Y;
      if (p.Y > 2015 && (p.K == 0 || p.K == 5)) p.K = 5;
    }
  }
  for (const EnterpriseData& site : sites) {
    for (const PeriodData& p : site.OTP_v) {
      if (p.Y == rep_first_year && p.K < rep_first_quarter) rep_first_quarter = p.K;
    }
  }

  for (const PaymentRecord& p : org.payments) {
    if (!Counts(p)) continue;
    int16_t year = 0, quarter = 0;
    PaymentPeriod(p, guessPeriod, year, quarter);
    if (year <= 0) continue;
    if (year < pay_first_year) pay_first_year = year;
    if (year > hist_last_year) hist_last_year = year;
  }
  for (const PaymentRecord& p : org.payments) {
    if (!Counts(p)) continue;
    int16_t year = 0, quarter = 0;
    PaymentPeriod(p, guessPeriod, year, quarter);
    if (year == pay_first_year && quarter > 0 && quarter < pay_first_quarter) pay_first_quarter = quarter;
  }
  hist_first_year = std::min(rep_first_year, pay_first_year);

  int undetermined = 0;
  for (int y = hist_first_year; y <= hist_last_year; ++y) {
    SettlementYear rec;
    rec.year = static_cast<int16_t>(y);
    FilePayments(rec, guessPeriod, oktmoFilter, okatoFilter, kppFilter, withBasis, basisByDeclaration, undetermined);
    year_recs.push_back(std::move(rec));
  }

  if (!paymentsOnly) {
    for (SettlementYear& rec : year_recs) {
      for (int q = 1; q <= 4; ++q)
        ComputeAccruals(rec.year, static_cast<int16_t>(q), rec.quarters[q - 1], oktmoFilter, okatoFilter,
                        kppFilter, annual);
      // The whole-year declaration is settled with the fourth quarter.
      ComputeAccruals(rec.year, 5, rec.quarters[3], oktmoFilter, okatoFilter, kppFilter, annual);
    }
    for (size_t i = 1; basisByDeclaration && i < year_recs.size(); ++i) {
      if (year_recs[i].year >= 2017)
        ComputeAccruals(year_recs[i - 1].year, 5, year_recs[i].quarters[4], oktmoFilter, okatoFilter, kppFilter,
                        annual);
    }
  }
  return undetermined;
}

void KbkSummary::PrepareCodes(MunicipalityCodes& codes) {
  kbk_summary::FileCodes(sites, org.payments, codes);
  org_name = FormSob_ToShort(kbk_summary::FullName(org, sites));
}

void KbkSummary::FilePayments(SettlementYear& rec, int16_t guessPeriod, const CString& oktmoFilter,
                              const CString& okatoFilter, const CString& kppFilter, bool withBasis,
                              bool basisByDeclaration, int& undetermined) {
  using namespace kbk_summary;
  const int16_t y = rec.year;
  for (PaymentRecord& p : org.payments) {
    if (!Counts(p) || !PassesOktmoFilter(p.M, oktmoFilter) || !PassesFilter(p.O, okatoFilter) ||
        !PassesFilter(p.K, kppFilter))
      continue;
    int16_t year = 0, quarter = 0;
    PaymentPeriod(p, guessPeriod, year, quarter);
    if (year == 0) {
      ++undetermined;
      continue;
    }
    if (quarter < 1 || quarter > 4) continue;
    if (year == y) rec.quarters[quarter - 1].AddPayment(p);
    if (withBasis && year == y - 1 && !(basisByDeclaration && y >= 2017)) rec.quarters[4].AddPayment(p);
  }
}

YearSettlementTotals KbkSummary::SettleYearTotals(int16_t year, std::vector<EnterpriseData>& keySites, C_org& payer,
                                                  MunicipalityCodes& codes) {
  using namespace kbk_summary;
  YearSettlementTotals totals;
  FileCodes(keySites, payer.payments, codes);
  totals.full_name = FullName(payer, keySites);
  MarkWholeYears(keySites);
  QuarterTables tables[4];
  // The payments first, as FilePayments files them without filters.
  for (PaymentRecord& p : payer.payments) {
    int16_t y = 0, q = 0;
    if (Counts(p)) PaymentPeriod(p, 1, y, q);
    if (y == year && q >= 1 && q <= 4) tables[q - 1].Of(p.M).paid[KbkGroupOfPayment(p)] += p.DP - p.DS;
  }
  // Then the charges of each quarter, the whole-year declaration with the fourth, as
  // DeclareSites makes them; only their amounts are read.
  const AmountsOnlyRecalc amountsOnly;
  bool computed[4] = {};
  std::vector<_ACCRUAL_REC> charges;
  for (int16_t quarter = 1; quarter <= 5; ++quarter) {
    const int q = std::min<int>(quarter, 4) - 1;
    for (EnterpriseData& site : keySites) {
      PeriodData* period = LatestPeriod(site, year, quarter);
      if (period == nullptr) continue;
      RecalcPeriod(*period, site.M, site.S);
      if (!SiteCharges(site, *period, codes.Places(), charges)) continue;
      computed[q] = true;
      for (_ACCRUAL_REC& r : charges) tables[q].Of(r.M).accrued += r.payable;
    }
  }
  for (int q = 0; q < 4; ++q) totals.quarters[q] = tables[q].Totals(computed[q]);
  return totals;
}

bool KbkSummary::ComputeAccruals(int16_t year, int16_t quarter, SettlementQuarter& target,
                                 const CString& oktmoFilter, const CString& okatoFilter,
                                 const CString& kppFilter, int annual) {
  using namespace kbk_summary;
  _DECL_CALC result;
  MunicipalityLookups places;
  DeclareSites(sites, year, quarter, result, places);
  if (!result.items.empty()) target.accruals_computed = true;
  result.with_payments = annual != 0 ? 1 : 0;
  if (annual != 0) result.CalcDeclarationAnnual();
  if (result.items.empty()) return false;
  for (_DECL_OBJ_CALC& item : result.items) {
    for (_ACCRUAL_REC& r : item.charges) {
      PadKey(r.M);
      if (PassesOktmoFilter(r.M, oktmoFilter) && PassesFilter(r.O, okatoFilter) && PassesFilter(r.ent_k, kppFilter))
        target.AddAccrual(r);
    }
  }
  return true;
}

void KbkSummary::FixPaymentCodes() {
  MunicipalityCodes codes;
  for (PaymentRecord& p : org.payments) codes.FixPayment(p);
}

bool KbkSummary::HasYear(int16_t year) const {
  return std::any_of(year_recs.begin(), year_recs.end(), [&](const SettlementYear& y) { return y.year == year; });
}

bool KbkSummary::GetQuarter(int16_t year, int16_t quarter, SettlementQuarter& out) const {
  out = SettlementQuarter();
  for (const SettlementYear& y : year_recs) {
    if (y.year != year) continue;
    if (quarter >= 1 && quarter <= 4) out = y.quarters[quarter - 1];
    return true;
  }
  return false;
}

YearQuarterTotals KbkSummary::QuarterTotalsOf(int16_t year) const {
  YearQuarterTotals totals;
  for (const SettlementYear& y : year_recs) {
    if (y.year != year) continue;
    for (int q = 0; q < 4; ++q)
      totals[q] = {y.quarters[q].accruals_computed, SumAccruals(y.quarters[q]), SumPayments(y.quarters[q])};
    break;
  }
  return totals;
}

bool KbkSummary::HasZeroAccrualQuarter(int16_t year) const { return ::HasZeroAccrualQuarter(QuarterTotalsOf(year)); }
