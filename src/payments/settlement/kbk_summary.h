#pragma once
// The settlement summary of one payer: what was charged and what was paid, year by
// year and quarter by quarter per OKTMO and KBK group, the spans of its reporting,
// payment and history periods with their warnings, and its payment history tables.
// The summary loads its own copies of the payer file and the site files, changes
// codes and periods only in them and never saves them.

#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/enterprise_data.h"
#include "payments/c_org.h"
#include "payments/hist_item.h"
#include "payments/kbk_group.h"
#include "payments/settlement/c_as2_history.h"
#include "payments/settlement/quarter_totals.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "refbooks/municipality_lookups.h"

struct SettlementQuarter {
  bool accruals_computed = false;
  std::vector<KbkGroupTable> tables;  // one per OKTMO key of 11 characters

  // Files the payment under its OKTMO (padded to 11 characters in place).
  void AddPayment(PaymentRecord& payment);
  // Files the record into every table of its OKTMO, or into a new one.
  void AddAccrual(const _ACCRUAL_REC& record);
};

struct SettlementYear {
  int16_t year = 0;
  // Quarters 1 to 4, then a fifth slot that the settlement leaves empty (the penalty
  // calculation puts the previous year's whole-year declaration there).
  SettlementQuarter quarters[5];

  // The quarter shares of the fifth slot and the declaration rows of quarter 4, per
  // OKTMO and KBK, for the penalty calculation. Always true.
  bool BuildPenaltyTimeline(std::vector<_HIST_ITEM>& quarter_rows, std::vector<_HIST_ITEM>& decl_rows,
                            int16_t advance_by_declaration) const;

  // What quarters 1 to 4 took in and charged; the whole-year slot counts in neither.
  double PaymentsTotal() const;
  double AccrualsTotal() const;
  // The whole-year slot alone: its charges when accruals is set and the year is after
  // 2016, else its payments.
  double AnnualBlockTotal(int16_t accruals) const;
};

// Payments of the quarter's tables without "Другие платежи" (and without "ПНГ").
double SumPayments(const SettlementQuarter& quarter);
double SumAccruals(const SettlementQuarter& quarter);

// One year of a payer's settlement as the count of zero accruals reads it: the name the
// settlement shortens into org_name, and the quarters' totals.
struct YearSettlementTotals {
  CString full_name;
  YearQuarterTotals quarters;
};

// The municipality lookups of the settlement, each code looked up once: a run over many
// payers keeps one for the whole run, and the walk's threads may share it.
class MunicipalityCodes {
 public:
  // The code of the formation that heads the municipality of an OKTMO code.
  CString FormationCode(const CString& code) { return places_.Find(code).head_M; }
  // The OKATO and OKTMO of the payment completed from the municipality directory.
  void FixPayment(PaymentRecord& payment);
  // The municipalities of the codes, as the charges look them up.
  MunicipalityLookups& Places() { return places_; }

 private:
  struct Fix {
    bool found = false;
    CString O, M;
  };
  MunicipalityLookups places_;
  std::shared_mutex lock_;
  std::unordered_map<std::string, Fix> fixes_;
};

class KbkSummary {
 public:
  KbkSummary() { clear(); }
  // Every field to its reset value: no payer, the first periods 3000 and 100 (none
  // met), the tables with their eight groups and no nodes, no sites, no payer file.
  void clear();

  CString org_key;
  int16_t guess_period = 0;
  CString org_name;
  CString org_address;
  CTime reg_date;
  double rtn_debt = 0;       // opening debt to РТН ("Долг РТН:")
  double rtn_debt_left = 0;  // what remains of it after the payments against it
  CString org_oktmo;
  double rtn_paid = 0;  // net of the payments against the opening debt
  int16_t rep_first_year = 0, rep_first_quarter = 0, rep_last_year = 0, rep_last_quarter = 0;
  int16_t pay_first_year = 0, pay_first_quarter = 0, pay_last_year = 0, pay_last_quarter = 0;
  int16_t hist_first_year = 0, hist_first_quarter = 0, hist_last_year = 0, hist_last_quarter = 0;
  std::vector<CString> warnings;
  std::vector<CString> notes;
  std::vector<SettlementYear> year_recs;
  C_AS2_History hist_tables[3];
  std::vector<EnterpriseData> sites;
  C_org org;

  // ---- Settlement ----
  // Years from the first reporting or payment year to the last, payments filed by
  // period and OKTMO, charges of each quarter (the whole-year declaration into
  // quarter 4) unless paymentsOnly. The filters are prefixes of OKTMO, OKATO and KPP
  // (empty: none). Returns the number of payments without a period, once per year.
  int ComputeSettlement(const CString& key, int16_t guessPeriod, const CString& oktmoFilter,
                        const CString& okatoFilter, const CString& kppFilter, int annual,
                        bool paymentsOnly);
  // The same years for the penalty calculation: the charges without the annual
  // recalculation, and each year's fifth slot holding the basis of its advances (the
  // payments of the year before; from 2017, with advanceByDeclaration, the year
  // before's whole-year declaration). The OKTMO filter may list codes with ";".
  int BuildYearSettlements(const CString& key, int16_t guessPeriod, const CString& oktmoFilter,
                           const CString& okatoFilter, const CString& kppFilter, int16_t advanceByDeclaration);
  // The year of ComputeSettlement of the key without filters, from its sites (their
  // periods of that year are enough) and its payer file, both read already: the same
  // totals to the bit, without the tables. Any thread may make it of sites and a payer
  // of its own; the sites' periods are recalculated (their amounts alone, the rows'
  // names left as read), and the codes changed as the settlement changes them.
  static YearSettlementTotals SettleYearTotals(int16_t year, std::vector<EnterpriseData>& keySites, C_org& payer,
                                               MunicipalityCodes& codes);
  // The totals of quarters 1-4 of the year (none computed when the year is absent).
  YearQuarterTotals QuarterTotalsOf(int16_t year) const;
  bool HasYear(int16_t year) const;
  // Copies quarter 1-4 of the year into out; false when the year is absent.
  bool GetQuarter(int16_t year, int16_t quarter, SettlementQuarter& out) const;
  // Whether a computed quarter 1-4 of the year charged exactly nothing.
  bool HasZeroAccrualQuarter(int16_t year) const;
  // The charges of every site's latest period of the year and quarter (1-5) into the
  // target; false when no site gave a declaration item.
  bool ComputeAccruals(int16_t year, int16_t quarter, SettlementQuarter& target, const CString& oktmoFilter,
                       const CString& okatoFilter, const CString& kppFilter, int annual);
  // Completes the OKATO and OKTMO of every payment from the municipality directory.
  void FixPaymentCodes();

  // ---- History ----
  // Spans of reporting, payment and history periods with the numbered warnings; the
  // payments against the opening debt are marked and an opening record is added.
  void CheckPaymentHistory(CString key, int16_t guessPeriod);
  // Fills one of the history tables for a range of quarters from the payments and the
  // recalculated declarations of the sites.
  void make_history(C_AS2_History& table, uint16_t first_year, uint16_t first_quarter, uint16_t last_year,
                    uint16_t last_quarter, uint16_t waste_upto_year, uint16_t waste_upto_quarter,
                    const CString& kpp_prefix, const std::vector<CString>& oktmo_list, int32_t mode, uint16_t merge_kinds,
                    uint16_t nach_detail);
  // Lists in notes every quarter and payment kind of the third table with payments
  // but without accruals.
  void check_nach(uint16_t first_year, uint16_t first_quarter, uint16_t last_year, uint16_t last_quarter);

 private:
  void ResetForHistory();
  // The sites' and payments' codes as the settlement files them, and the payer's short name.
  void PrepareCodes(MunicipalityCodes& codes);
  // The year's payments by quarter (the fifth slot, of the year before, with withBasis)
  // under the filters; counts those without a period into undetermined.
  void FilePayments(SettlementYear& rec, int16_t guessPeriod, const CString& oktmoFilter, const CString& okatoFilter,
                    const CString& kppFilter, bool withBasis, bool basisByDeclaration, int& undetermined);
  // Both settlements; advanceBasis (the switch of the declaration basis) fills the
  // fifth slots when given.
  int Settle(const CString& key, int16_t guessPeriod, const CString& oktmoFilter, const CString& okatoFilter,
             const CString& kppFilter, int annual, bool paymentsOnly, const int16_t* advanceBasis);
  // The declaration item of a site's period as the history reads it, the period
  // recalculated and charged by KBK once while the sites stay loaded; it shows its
  // charges until the next call.
  _HIST_DECL PeriodAccruals(size_t site, PeriodData& period);

  // Per site, per period of its list in order: where its charges stand among those kept,
  // once made.
  struct MadeCharges {
    bool made = false;
    uint32_t first = 0, count = 0;
  };
  std::vector<std::vector<MadeCharges>> period_items_;
  // The charges of every period made, in the order made.
  std::vector<_HIST_DECL::Charge> made_charges_;
  // The municipalities those items' charges looked up and the charges' codes, kept as
  // long as the items.
  std::shared_ptr<MunicipalityLookups> period_places_;
  std::shared_ptr<ChargeCodes> charge_codes_;
  // The charges of the period being made, kept with their room from one period to the next.
  std::vector<_ACCRUAL_REC> period_charges_;
  // The year and quarter a payment counts for (0, 0 when not known).
  static void PaymentPeriod(const PaymentRecord& payment, int16_t guessPeriod, int16_t& year, int16_t& quarter);
};
