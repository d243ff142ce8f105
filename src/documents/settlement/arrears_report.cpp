/*
 * Calculates penalties and arrears payer by payer and prints those who owe either. The work is
 * split into two steps registered under one report number: the first leaves its result in the
 * builder's rows, and the second reads nothing but what the first left there, so it has to run
 * after it. The calculation itself goes through a pointer shared by the whole process.
 */
#include "documents/settlement/arrears_report.h"

#include <algorithm>
#include <vector>

#include "common/codes.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "office/output_name.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "reports/summary_frame.h"

namespace arrears_report {

constexpr double kRate = 8.25;  // percent a year

// Null selects the built-in calculation in Calculate; a value set here stays in force for later
// runs until it is set again.
ArrearsCalculation g_calculation = nullptr;

void Calculate(EnterprisePaymentData& record) {
  if (g_calculation) {
    g_calculation(record);
    return;
  }
  record.settlement.BuildYearSettlements(record.key, record.UPP, record.M, record.OKATO, record.KPP, record.AFD);
  record.BuildPenaltyTimeline();
}

}  // namespace arrears_report

void SetArrearsCalculation(ArrearsCalculation calculation) { arrears_report::g_calculation = calculation; }

void CReportBuilder::_533_Fill_Rep_Data(_REP_FILTER request) {
  StartCollector(*this, request);
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return;
  counters[0] = static_cast<int32_t>(g_Payers.size());
  // This counts the selected payers, including those dropped below for owing nothing, so it can
  // exceed the number of rows.
  counters[1] = static_cast<int32_t>(selected.size());
  count_text.Format("%d из %d", counters[1], counters[0]);
  EnterprisePaymentData record;
  for (const SelectionEntry& entry : selected) {
    const C_org& payer = g_Payers.at(static_cast<size_t>(entry.index));
    // One record serves all the payers, so it is cleared before the period, rate and key are set
    // anew.
    record.Clear();
    record.DPS = request.post_from;
    record.DPE = request.post_to;
    record.ST_REF = arrears_report::kRate;
    // Payments without a stated period take the one their rule works out, and from
    // 2017 the advances follow the year before's declaration.
    record.UPP = 1;
    record.AFD = 1;
    record.key = payer.INN;
    arrears_report::Calculate(record);
    const double penalties = record.penalty_total, arrears = record.arrears_total;
    // A payer is dropped only when both sums are under a kopeck: no penalties but arrears of 5.00
    // keeps the row.
    if (penalties < 0.01 && arrears < 0.01) continue;
    ReportRow& row = rows.emplace_back();
    row.text[0] = payer.INN;
    row.text[1] = OrDash(payer.GetName());
    row.text[2] = OrDash(PayerAddress(payer));
    row.amount[0] = penalties;
    row.amount[1] = arrears;
  }
  // Smallest penalties come first; payers with equal penalties have no guaranteed order.
  std::sort(rows.begin(), rows.end(), [](const ReportRow& a, const ReportRow& b) { return a.amount[0] < b.amount[0]; });
}

void CReportBuilder::_533_Make_Rep() {
  const long n = static_cast<long>(rows.size());
  // Data starts in row 6, so n payers end in row n + 5; with no payers just the five rows above
  // remain.
  ReportSheet sheet(n + 5, 8);
  WritePayerListFrame(sheet, *this, {"ИНН", "Название", "Адрес", "Пени", "Недоимка"});
  for (long i = 0; i < n; ++i) {
    const ReportRow& row = rows.at(static_cast<size_t>(i));
    sheet.Text(6 + i, 1, InnOfKey(row.text[0]));
    for (int c = 1; c < 3; ++c) sheet.Text(6 + i, 1 + c, row.text[c]);
    sheet.Money(6 + i, 4, row.amount[0]);
    sheet.Money(6 + i, 5, row.amount[1]);
  }
  sheet.Show(OutputName("Пени и недоимка", "", "", CTime::GetCurrentTime()));
}

void RegisterArrearsReport() {
  using B = CReportBuilder;
  RegisterReportSteps(533, &B::_533_Fill_Rep_Data, &B::_533_Make_Rep);
}
