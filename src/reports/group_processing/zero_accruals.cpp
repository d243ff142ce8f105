#include "reports/group_processing/zero_accruals.h"

#include <memory>

#include "common/bulk_progress.h"
#include "common/period_dates.h"
#include "model/enterprise_file.h"
#include "office/output_name.h"
#include "office/report_sheet.h"
#include "payments/settlement/kbk_summary.h"
#include "platform/ui_services.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/report_cells.h"

namespace zero_accruals {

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

QuarterCell QuarterOf(const ZeroAccrualPayer& payer, int q, long& zeros) {
  if (!payer.computed[q]) return {"---"};
  if (payer.accrued[q] == 0.0 && payer.paid[q] > 0.0) return {"ошибка ?"};
  if (payer.accrued[q] == 0.0) ++zeros;
  return {"", payer.accrued[q], true};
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

bool TakeZeroAccrualPayer(const KbkSummary& settlement, int16_t year, ZeroAccrualPayer& payer) {
  if (!settlement.HasZeroAccrualQuarter(year)) return false;
  payer = ZeroAccrualPayer();
  payer.key = settlement.org_key;
  payer.name = settlement.org_name;
  for (int q = 0; q < 4; ++q) {
    SettlementQuarter quarter;
    settlement.GetQuarter(year, static_cast<int16_t>(q + 1), quarter);
    payer.computed[q] = quarter.accruals_computed;
    payer.accrued[q] = SumAccruals(quarter);
    payer.paid[q] = SumPayments(quarter);
  }
  return true;
}

bool CollectZeroAccruals(const std::vector<CString>& keys, int16_t year, GroupJob& job,
                         std::vector<ZeroAccrualPayer>& kept) {
  kept.clear();
  // Only the year's periods count; a key without sites has no charges and is passed over.
  YearQuarterSet periods;
  for (int16_t q = 0; q <= 5; ++q) periods.Add(year, q);
  // Each payer file is read on the walk's threads beside its sites, and let go when used.
  std::vector<std::unique_ptr<C_org>> payers(keys.size());
  MunicipalityCodes codes;
  KbkSummary settlement;
  size_t at = 0;
  return ForEachEnterpriseLoaded(
      keys, &periods,
      [&](const CString& key, std::vector<EnterpriseData>& sites) {
        for (; keys[at] != key; ++at) payers[at].reset();
        if (!job.Poll()) return false;
        if (at % zero_accruals::kCountEvery == 0)
          job.Progress().Count(zero_accruals::OfKeys(static_cast<long>(at + 1), static_cast<long>(keys.size())));
        const std::unique_ptr<C_org> payer = std::move(payers[at++]);
        payer->CompleteAfterLoad();
        settlement.SettleOneYear(key, year, std::move(sites), std::move(*payer), codes);
        ZeroAccrualPayer found;
        if (TakeZeroAccrualPayer(settlement, year, found)) kept.push_back(std::move(found));
        return true;
      },
      nullptr,
      [&](size_t k) {
        payers[k] = std::make_unique<C_org>();
        payers[k]->LoadStoredFields(keys[k]);
      });
}

bool WriteZeroAccrualCells(CellTarget& cells, const std::vector<ZeroAccrualPayer>& payers, int16_t year, long keys,
                           GroupJob& job) {
  using namespace zero_accruals;
  WriteFixedCells(cells, year, static_cast<long>(payers.size()), keys);
  std::vector<QuarterCell> rows;
  long zeros[4] = {};
  for (size_t i = 0; i < payers.size(); ++i) {
    if (!job.Poll()) return false;
    job.Progress().Count(Number(static_cast<long>(i)));
    for (int q = 0; q < 4; ++q) rows.push_back(QuarterOf(payers[i], q, zeros[q]));
  }
  cells.Text(5, 2, Number(static_cast<long>(payers.size())));
  for (int q = 0; q < 4; ++q) cells.Text(5, 3 + q, Number(zeros[q]));
  for (size_t i = 0; i < payers.size(); ++i) {
    const long row = kFirstRow + static_cast<long>(i);
    cells.Text(row, 1, payers[i].key);
    cells.Text(row, 2, payers[i].name);
    for (int q = 0; q < 4; ++q) {
      const QuarterCell& cell = rows[i * 4 + static_cast<size_t>(q)];
      if (cell.isNumber)
        cells.Number(row, 3 + q, cell.amount);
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
  if (!SpreadsheetStarts()) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  const long last = kFirstRow - 1 + static_cast<long>(kept.size());
  if (!ReportSheet::Holds(last)) return;
  ReportSheet sheet(last, kColumns);
  sheet.Colour(6, 1, 1, kColumns, kHeadColour);
  sheet.TextFormat(kFirstRow, 1, static_cast<long>(kept.size()), 1);
  SheetCells cells(sheet);
  WriteZeroAccrualCells(cells, kept, year, static_cast<long>(keys.size()), job);
  CString name;
  name.Format("Нулевые начисления %d", static_cast<int>(year));
  sheet.Show(OutputName(name, "", "", CTime::GetCurrentTime()));
}
