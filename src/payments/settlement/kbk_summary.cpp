#include "payments/settlement/kbk_summary.h"

#include <algorithm>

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
bool Counts(const PaymentRecord& payment) { return payment.KbkPaymentKind() != 0 && payment.OD != 1; }

void Cut8(CString& code) {
  if (code.GetLength() > 8) code = code.Left(8);
}

// The OKTMO and OKATO texts of the whole declaration cut to eight characters.
void CutCodes(_DECL_CALC& result) {
  for (_DECL_OBJ_CALC& item : result.items) {
    Cut8(item.M);
    for (_ACCRUAL_REC& r : item.charges) {
      Cut8(r.M);
      Cut8(r.O);
      Cut8(r.parent_oktmo);
    }
    for (auto* groups : {&item.waste_groups, &item.waste_groups_89}) {
      for (WasteGroup& g : *groups) {
        Cut8(g.place.M);
        for (WasteRow& row : g.block.rows) Cut8(row.place_oktmo);
      }
    }
  }
}

}  // namespace kbk_summary

CString MunicipalityFormationCode(const CString& code) { return OKTMO_SPR.FindMunicipality(code, true).head_M; }

const CString& MunicipalityCodes::FormationCode(const CString& code) {
  const auto [at, added] = heads_.try_emplace(code.str());
  if (added) at->second = MunicipalityFormationCode(code);
  return at->second;
}

void MunicipalityCodes::FixPayment(PaymentRecord& payment) {
  std::string key = payment.O.str();
  key += '\n';
  key += payment.M.str();
  const auto [at, added] = fixes_.try_emplace(std::move(key));
  Fix& fix = at->second;
  if (added) {
    _OKTMO_REC found = OKTMO_SPR.FindMunicipalityByOkato(payment.O, false);
    if (found._stat == 0) found = OKTMO_SPR.FindMunicipality(payment.M, false);
    fix.found = found._stat != 0;
    fix.O = found.O;
    fix.M = found.M;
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
  for (C_AS2_History& t : hist_tables) t.init();
  org.clear();
}

void KbkSummary::clear() {
  ResetForHistory();
  rep_first_year = pay_first_year = 3000;
  rep_first_quarter = pay_first_quarter = 100;
}

void KbkSummary::PaymentPeriod(const PaymentRecord& payment, int16_t guessPeriod, int16_t& year,
                               int16_t& quarter) const {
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
  for (EnterpriseData& site : sites) site.M = codes.FormationCode(site.M);
  for (PaymentRecord& p : org.payments) {
    p.M = codes.FormationCode(p.M);
    codes.FixPayment(p);
  }
  CString name = org.N;
  if (name.GetLength() < 5 && !sites.empty()) name = sites.front().N;
  org_name = FormSob_ToShort(name);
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

void KbkSummary::SettleOneYear(const CString& key, int16_t year, std::vector<EnterpriseData>&& keySites,
                               C_org&& payer, MunicipalityCodes& codes) {
  clear();
  org_key = key;
  sites = std::move(keySites);
  org = std::move(payer);
  PrepareCodes(codes);
  // A year holds charges only from a period of its own: without one, the year of the
  // full settlement would have none either.
  bool reported = false;
  for (EnterpriseData& site : sites) {
    for (PeriodData& p : site.OTP_v) {
      if (p.Y > 2015 && (p.K == 0 || p.K == 5)) p.K = 5;
      if (p.Y == year && p.K >= 1 && p.K <= 5) reported = true;
    }
  }
  if (!reported) return;
  SettlementYear rec;
  rec.year = year;
  int undetermined = 0;
  FilePayments(rec, 1, "", "", "", false, false, undetermined);
  for (int q = 1; q <= 4; ++q) ComputeAccruals(year, static_cast<int16_t>(q), rec.quarters[q - 1], "", "", "", 0);
  ComputeAccruals(year, 5, rec.quarters[3], "", "", "", 0);
  year_recs.push_back(std::move(rec));
}

bool KbkSummary::ComputeAccruals(int16_t year, int16_t quarter, SettlementQuarter& target,
                                 const CString& oktmoFilter, const CString& okatoFilter,
                                 const CString& kppFilter, int annual) {
  using namespace kbk_summary;
  const SplitByKbkScope undivided(0);
  _DECL_CALC result;
  for (EnterpriseData& site : sites) {
    PeriodData* period = LatestPeriod(site, year, quarter);
    if (period == nullptr) continue;
    RecalcPeriod(*period, site.M, site.S);
    const size_t before = result.items.size();
    result.CalcDeclaration(site, static_cast<uint16_t>(period->Y), static_cast<uint16_t>(period->K), period->N, 0,
                           false);
    // A site without items gives nothing; the sites after it still count.
    if (result.items.size() == before) continue;
    CutCodes(result);
    target.accruals_computed = true;
    result.calc_charges(false);
    CutCodes(result);  // the charges just made, like the rest
  }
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

bool KbkSummary::HasZeroAccrualQuarter(int16_t year) const {
  for (const SettlementYear& y : year_recs) {
    if (y.year != year) continue;
    for (int q = 0; q < 4; ++q) {
      if (y.quarters[q].accruals_computed && SumAccruals(y.quarters[q]) == 0) return true;
    }
    return false;
  }
  return false;
}
