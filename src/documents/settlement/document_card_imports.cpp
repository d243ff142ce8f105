/*
 * Loads a payer's sites afresh and draws the error texts or the charges of one quarter from them.
 * For the charges, declared and calculated sums are gathered over all sites into two separate row
 * lists and then merged by OKTMO into the document's table.
 */
#include "documents/settlement/document_card_imports.h"

#include "calc/declaration/decl_calc.h"
#include "calc/period_recalc.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "model/enterprise_file.h"
#include "payments/settlement/declaration_scope.h"

namespace document_card_imports {

KbkGroupTable Row(const CString& oktmo, double declared, double calculated) {
  KbkGroupTable row;
  row.oktmo = oktmo;
  row.amount2 = declared;
  row.amount3 = calculated;
  return row;
}

// The totals count only when there are no accrual records: SI 100 and SI1 50 then give one row of
// 150 under the site's code.
void AddDeclaredRows(const EnterpriseData& site, const PeriodData& period, std::vector<KbkGroupTable>& rows) {
  for (const _ACCRUAL_REC& r : period.PARAM.OP) rows.push_back(Row(r.M, r.AccrualTotal(), 0));
  const double declared = period.PARAM.SI + period.PARAM.SI1;
  if (period.PARAM.OP.empty() && declared > 0) rows.push_back(Row(site.M, declared, 0));
}

// Works on the copies the caller loaded, which RecalcPeriod may change. The charges are read only
// after calc_charges has run on a result that has items.
void AddCalculatedRows(EnterpriseData& site, PeriodData& period, std::vector<KbkGroupTable>& rows) {
  _DECL_CALC result;
  result.clear();
  RecalcPeriod(period, site.M, site.S);
  result.CalcDeclaration(site, static_cast<uint16_t>(period.Y), static_cast<uint16_t>(period.K), period.N, 0, false);
  if (result.items.empty()) return;
  result.calc_charges(false);
  for (const _DECL_OBJ_CALC& item : result.items) {
    for (const _ACCRUAL_REC& r : item.charges) rows.push_back(Row(r.M, 0, r.AccrualTotal()));
  }
}

}  // namespace document_card_imports

std::vector<CString> CollectPeriodErrors(const CString& key, int16_t year, int16_t quarter) {
  std::vector<EnterpriseData> sites;
  LoadEnterpriseFile(key, sites);
  std::vector<CString> texts;
  for (EnterpriseData& site : sites) {
    const PeriodData* period = LatestPeriod(site, year, quarter);
    if (period == nullptr) continue;
    for (const PeriodError& error : period->PARAM.ERR) texts.push_back(error.N);
  }
  return texts;
}

void ImportPeriodCharges(EnterprisePaymentData& doc, int16_t year, int16_t quarter) {
  using namespace document_card_imports;
  doc.tables.clear();
  std::vector<EnterpriseData> sites;
  LoadEnterpriseFile(doc.key, sites);
  std::vector<KbkGroupTable> declared, calculated;
  for (EnterpriseData& site : sites) {
    PeriodData* period = LatestPeriod(site, year, quarter);
    if (period == nullptr) continue;
    AddDeclaredRows(site, *period, declared);
    AddCalculatedRows(site, *period, calculated);
  }
  // An OKTMO with 100 declared and 90 calculated ends as one row with both sums. Merging the
  // declared rows first sets the row order.
  MergeKbkGroupTables(doc.tables, declared);
  MergeKbkGroupTables(doc.tables, calculated);
}
