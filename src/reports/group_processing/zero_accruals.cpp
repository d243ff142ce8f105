/*
 * Settles one year for a list of payer keys, keeps the payers with a quarter that accrued nothing,
 * and puts them into a workbook. RunZeroAccruals drives the two halves: the collection does the
 * heavy reading in the walk's prepare step and decides in its visit step, then the writer turns
 * the kept quarters into cells. The job is polled in both halves, so either can be stopped by the
 * user.
 */
#include "reports/group_processing/zero_accruals.h"

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/legal_forms.h"
#include "common/period_dates.h"
#include "model/enterprise_file.h"
#include "office/output_name.h"
#include "office/report_sheet.h"
#include "payments/settlement/kbk_summary.h"
#include "platform/ui_services.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/report_cells.h"
#include "reports/summary_frame.h"

namespace zero_accruals {

// The count is refreshed for the first key and then each hundredth: index 0 shows 1, index 100
// shows 101.
constexpr size_t kCountEvery = 100;
constexpr long kFirstRow = 7;
constexpr int kColumns = 6;
// The interior colour of the column heads.
constexpr long kHeadColour = 36;

CString Number(long value) {
  CString text;
  text.Format("%d", static_cast<int>(value));
  return text;
}

CString OfKeys(long count, long keys) {
  CString text;
  text.Format("%d из %d", static_cast<int>(count), static_cast<int>(keys));
  return text;
}

// A quarter's cell: "---" without a calculation, "ошибка ?" when nothing was accrued
// but something paid, else the accrued total (a zero counted).
struct QuarterCell {
  CString text;
  double amount = 0;
  bool isNumber = false;
};

// The order of the tests matters. Nothing accrued with 500 paid gives "ошибка ?" and is not
// counted as a zero; nothing accrued and nothing paid raises the count and is written as the
// number 0. The comparison is exact, so 0.01 is an ordinary amount.
QuarterCell QuarterOf(const QuarterTotals& quarter, long& zeros) {
  if (!quarter.accruals_computed) return {"---"};
  if (quarter.accrued == 0.0 && quarter.paid > 0.0) return {"ошибка ?"};
  if (quarter.accrued == 0.0) ++zeros;
  return {"", quarter.accrued, true};
}

void WriteFixedCells(CellTarget& cells, int16_t year, long kept, long keys) {
  cells.Text(1, 1, "Отчет:");
  cells.Text(1, 2, "Нулевые начисления.");
  cells.Text(2, 1, "Год:");
  cells.Text(2, 2, Number(year));
  cells.Text(3, 1, "Предприятий:");
  cells.Text(3, 2, OfKeys(kept, keys));
  cells.Text(5, 1, "Количество:");
  const char* const heads[] = {"ИНН", "Предприятие", "1 кв", "2 кв", "3 кв", "4 кв"};
  for (int c = 0; c < kColumns; ++c) cells.Text(6, c + 1, heads[c]);
}

}  // namespace zero_accruals

bool CollectZeroAccruals(const std::vector<CString>& keys, int16_t year, GroupJob& job,
                         std::vector<ZeroAccrualPayer>& kept) {
  kept.clear();
  // Only the year's periods count; a key without sites has no charges and is passed over.
  YearQuarterSet periods;
  // Quarter numbers 0 and 5 are requested besides 1 to 4; narrowing the loop would leave their
  // periods out of the settlement.
  for (int16_t q = 0; q <= 5; ++q) periods.Add(year, q);
  // Each key's payer file is read, and its year settled, on the walk's thread that read
  // its sites.
  std::vector<YearSettlementTotals> settled(keys.size());
  MunicipalityCodes codes;
  return WalkEnterprisesPrepared(
      keys, &periods,
      [&](size_t k, std::vector<EnterpriseData>& sites) {
        C_org payer;
        payer.Load(keys[k]);
        settled[k] = KbkSummary::SettleYearTotals(year, sites, payer, codes);
        // The visit needs only the key: the periods are freed here, on the thread that
        // read them, not later on another thread or, for the last keys, on the caller's.
        for (EnterpriseData& site : sites) std::vector<PeriodData>().swap(site.OTP_v);
      },
      [&](size_t k, const CString& key, std::vector<EnterpriseData>&) {
        // Returning false stops the walk. The payers kept until then remain in the output, so the
        // caller must look at the result before using them.
        if (!job.Poll()) return false;
        if (k % zero_accruals::kCountEvery == 0)
          job.Progress().Count(zero_accruals::OfKeys(static_cast<long>(k + 1), static_cast<long>(keys.size())));
        const YearSettlementTotals& found = settled[k];
        // Quarter totals are kept as they are, including those that are not zero, because the
        // sheet shows all four for a kept payer.
        if (HasZeroAccrualQuarter(found.quarters))
          kept.push_back({key, FormSob_ToShort(found.full_name), found.quarters});
        return true;
      },
      nullptr);
}

bool WriteZeroAccrualCells(CellTarget& cells, const std::vector<ZeroAccrualPayer>& payers, int16_t year, long keys,
                           GroupJob& job) {
  using namespace zero_accruals;
  WriteFixedCells(cells, year, static_cast<long>(payers.size()), keys);
  // A flat list with four cells per payer: quarter q of payer i is at i * 4 + q, so the last
  // quarter of payer 2 is cell 11. The zeros are counted in the same pass, and polling happens
  // only here, so the writing below is not interrupted halfway.
  std::vector<QuarterCell> rows;
  long zeros[4] = {};
  for (size_t i = 0; i < payers.size(); ++i) {
    if (!job.Poll()) return false;
    job.Progress().Count(Number(static_cast<long>(i)));
    for (int q = 0; q < 4; ++q) rows.push_back(QuarterOf(payers[i].quarters[q], zeros[q]));
  }
  cells.Text(5, 2, Number(static_cast<long>(payers.size())));
  // Columns 3 to 6, directly above the heads of the four quarters.
  for (int q = 0; q < 4; ++q) cells.Text(5, 3 + q, Number(zeros[q]));
  for (size_t i = 0; i < payers.size(); ++i) {
    const long row = kFirstRow + static_cast<long>(i);
    cells.Text(row, 1, ShownInn(payers[i].key));
    cells.Text(row, 2, payers[i].name);
    for (int q = 0; q < 4; ++q) {
      const QuarterCell& cell = rows[i * 4 + static_cast<size_t>(q)];
      if (cell.isNumber)
        cells.Money(row, 3 + q, cell.amount);
      else
        cells.Text(row, 3 + q, cell.text);
    }
  }
  return true;
}

void RunZeroAccruals(const std::vector<CString>& keys, int16_t year, GroupJob& job) {
  using namespace zero_accruals;
  std::vector<ZeroAccrualPayer> kept;
  if (!CollectZeroAccruals(keys, year, job, kept)) return;
  if (kept.empty()) {
    AfxMessageBox("Данные отсутствуют.");
    return;
  }
  // Checked after the collection but before the sheet is made, so a missing spreadsheet program
  // ends in a message.
  if (!SpreadsheetStarts()) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  // The last row used: one payer ends at row 7, ten at row 16. A sheet that cannot hold that many
  // rows is not started.
  const long last = kFirstRow - 1 + static_cast<long>(kept.size());
  if (!ReportSheet::Holds(last)) return;
  ReportSheet sheet(last, kColumns);
  sheet.Colour(6, 1, 1, kColumns, kHeadColour);
  // Set before the cells are written: as text, an INN that begins with zero keeps that digit
  // instead of becoming a number.
  sheet.TextFormat(kFirstRow, 1, static_cast<long>(kept.size()), 1);
  SheetCells cells(sheet);
  // The result is not consulted: a run stopped here still shows the workbook, with the fixed cells
  // only.
  WriteZeroAccrualCells(cells, kept, year, static_cast<long>(keys.size()), job);
  CString name;
  name.Format("Нулевые начисления %d", static_cast<int>(year));
  sheet.Show(OutputName(name, "", "", CTime::GetCurrentTime()));
}
