/*
 * Turns the exchange set into the rows, texts and counters of the wizard's lists. ListedObjects
 * gives positions in zERA_v, and CountListed and ObjectListEntries take such positions back,
 * passing over those out of range. A list of rows therefore holds only as long as the set's order
 * does. PeriodRowTexts formats the period as it is handed over, while BasePeriodRowTexts
 * recalculates a copy first and then goes through the same formatting.
 */
#include "exchange/wizard/wizard_lists.h"

#include <cmath>
#include <set>
#include <string>

#include "calc/discharge_calc.h"
#include "calc/mobile_calc.h"
#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "calc/stationary_calc.h"
#include "common/message_pump.h"

namespace wizard_lists {

bool HasErrors(const EnterpriseData& item) {
  for (const PeriodData& period : item.OTP_v)
    if (!period.PARAM.ERR.empty()) return true;
  return false;
}

// Wider than HasErrors, since a note alone is enough. An object with notes but no errors can
// therefore pass both the withErrors and the withoutErrors filter.
bool HasProblems(const EnterpriseData& item) {
  for (const PeriodData& period : item.OTP_v)
    if (!period.PARAM.ERR.empty() || !period.PARAM._notes.empty()) return true;
  return false;
}

// Both sides of the name comparison go through here, so "ab c" and "A BC" both become "ABC". Only
// the space character is removed; tabs stay.
CString Squeezed(const CString& text) {
  CString squeezed = text;
  squeezed.MakeUpper();
  squeezed.Remove(' ');
  return squeezed;
}

}  // namespace wizard_lists

std::vector<int> ListedObjects(const _VORUN_XML_EXPORT& set, const WizardFilter& filter) {
  using namespace wizard_lists;
  // Gathered over the whole set before any row is chosen: one object with errors also rules out
  // the objects of its INN that stand before it, even when another filter hides that object
  // itself.
  std::set<std::string> innsWithErrors;
  if (filter.withoutErrors)
    for (const _ZERA_ITEM& item : set.zERA_v)
      if (HasErrors(item.OBJ)) innsWithErrors.insert(item.OBJ.INN.str());
  const CString name = Squeezed(filter.name);
  std::vector<int> rows;
  for (size_t i = 0; i < set.zERA_v.size(); ++i) {
    const EnterpriseData& item = set.zERA_v[i].OBJ;
    // The typed digits may stand anywhere in the INN: "1234" finds "7712345678".
    if (!filter.inn.IsEmpty() && item.INN.Find(filter.inn) < 0) continue;
    if (!name.IsEmpty() && Squeezed(item.N).Find(name) < 0) continue;
    // Together with toImport this lets nothing through, as one wants a negative sinhrI and the
    // other a sinhrI of 0 or more.
    if (filter.notSynced && item.sinhrI >= 0) continue;
    if (filter.toImport && (item.sinhrI < 0 || item.bImported)) continue;
    if (filter.withErrors && !HasProblems(item)) continue;
    if (filter.withoutErrors && innsWithErrors.count(item.INN.str())) continue;
    rows.push_back(static_cast<int>(i));
  }
  return rows;
}

CString ObjectKindText(const EnterpriseData& item) {
  switch (item.srcKind) {
    case kSourceOwnXml: {
      CString text;
      text.Format("vXML %ld", static_cast<long>(item.___I));
      return text;
    }
    case kSourceCalcXml: return "zrXML";
    case kSourceWorkbook: return "Excel";
    case kSourcePacket: return "mXML";
    case kSourceLk21: return "LK21";
    default: return "--";
  }
}

CString ObjectStatusText(const EnterpriseData& item) { return item.bImported ? " Имп." : ""; }

CString ObjectLinkText(const EnterpriseData& item) {
  // 0 is a valid number, so only a negative value means no link. A new site numbered 3 shows as
  // "3+", an existing one as "3".
  if (item.sinhrI < 0) return "?";
  CString text;
  text.Format(item.bNewOBJ ? "%ld+" : "%ld", static_cast<long>(item.sinhrI));
  return text;
}

void SumPeriodSections(PeriodData& period) {
  SumDischargeBlock(period.VD);
  SumStationarySection(period);
  SumMobileSection(period);
  SumWasteSection(period);
}

WizardPeriodRow PeriodRowTexts(const PeriodData& period) {
  WizardPeriodRow row;
  row.year.Format("%d", period.Y);
  row.quarter = " ";
  if (period.K < 5) row.quarter.Format("%d", period.K);
  row.number.Format("%d", period.N);
  const double amount = PeriodLineAmount(period, true, 0, 0);
  const double declared = PeriodDeclaredAmount(period, true, 0);
  row.amount.Format("%.2f", amount);
  row.declared.Format("%.2f", declared);
  // Both are rounded to kopecks: a balance of one kopeck is no balance.
  const double balance = amount - declared;
  // The 1e-9 absorbs binary rounding: 100.01 - 100.00 comes out slightly above 0.01 and must still
  // count as one kopeck. A difference of 0.02 is shown, with its sign.
  if (std::fabs(balance) > 0.01 + 1e-9) row.balance.Format("%.2f", balance);
  const size_t notes = period.PARAM._notes.size(), errors = period.PARAM.ERR.size();
  if (notes || errors) row.problems.Format("%d  |  %d", static_cast<int>(notes), static_cast<int>(errors));
  if (period.PC != 0) row.subdivision.Format("%d", static_cast<int>(period.PC));
  return row;
}

WizardPeriodRow BasePeriodRowTexts(const EnterpriseData& object, const PeriodData& period) {
  PeriodData computed = period;
  // Only the sums are wanted: the coefficients' notices stay for the periods page.
  const int32_t batch = g_bBatchMode;
  g_bBatchMode = 1;
  RecalcPeriod(computed, object.M, object.S);
  // Put back to the saved value rather than to 0, so a caller already in batch mode stays in it.
  g_bBatchMode = batch;
  return PeriodRowTexts(computed);
}

WizardCounters CountListed(const _VORUN_XML_EXPORT& set, const std::vector<int>& rows) {
  WizardCounters counters;
  counters.objects = static_cast<long>(set.zERA_v.size());
  for (int i : rows) {
    if (i < 0 || static_cast<size_t>(i) >= set.zERA_v.size()) continue;
    const EnterpriseData& item = set.zERA_v[static_cast<size_t>(i)].OBJ;
    if (item.bSinhr) ++counters.markedObjects;
    counters.periods += static_cast<long>(item.OTP_v.size());
    // Counted whether or not the object itself is marked, so markedPeriods can exceed 0 while
    // markedObjects is 0.
    for (const PeriodData& period : item.OTP_v)
      if (period._impMark) ++counters.markedPeriods;
  }
  return counters;
}

std::vector<_ID_NAME_ITEM> ObjectListEntries(const _VORUN_XML_EXPORT& set, const std::vector<int>& rows) {
  std::vector<_ID_NAME_ITEM> entries;
  for (size_t k = 0; k < rows.size(); ++k) {
    const int i = rows[k];
    if (i < 0 || static_cast<size_t>(i) >= set.zERA_v.size()) continue;
    const EnterpriseData& item = set.zERA_v[static_cast<size_t>(i)].OBJ;
    _ID_NAME_ITEM entry;
    // The number follows the position in rows, not the entries made: with two objects in the set,
    // rows 0, 99, 1 give the numbers 1 and 3, which still match the list on screen.
    entry.i = static_cast<int32_t>(k) + 1;
    entry.ni = item.INN;
    entry.nr = item.N;
    entry.n3 = item.A;
    entries.push_back(entry);
  }
  return entries;
}
