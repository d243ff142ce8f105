// Report 536: the calculations that entered the base within a date range (imported, or
// else created then), one row per period with its payment under the four budget codes.

#include <string>
#include <unordered_set>

#include "calc/period_amounts.h"
#include "common/period_dates.h"
#include "common/number_format.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "common/codes.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"
#include "reports/summaries/register_keys.h"
#include "reports/summary_frame.h"

namespace processed_calculations {

// When a period entered the base: its import date when it has one after 2000, else its
// creation date. The first instant of 2001 is found once, so no period asks its year.
struct EntryDay {
  CTime after2000 = CTime(2001, 1, 1, 0, 0, 0);
  bool Imported(const PeriodData& period) const { return period.PARAM.LD >= after2000; }
};

// "Импорт <date>" or "Создан <date>".
CString EntryText(bool imported, CTime day) {
  return CString(imported ? "Импорт " : "Создан ") + day.Format("%d.%m.%Y");
}

const unsigned kLines[4] = {1, 3, 41, 42};

// The rows of a key's sites: each period that entered the base within the range and
// yields a payment, recalculated.
void AddKeyRows(std::vector<ReportRow>& rows, const CString& key, std::vector<EnterpriseData>& sites,
                const EntryDay& entry, CTime from, CTime to) {
  for (EnterpriseData& site : sites)
    for (PeriodData& period : site.OTP_v) {
      const bool imported = entry.Imported(period);
      const CTime day = imported ? period.PARAM.LD : period.DS;
      if (day < from || day > to) continue;
      RecalcForReport(site, period);
      ReportRow row;
      double sum = 0;
      for (int i = 0; i < 4; ++i) sum += row.amount[i] = PeriodLineAmount(period, true, kLines[i], 1);
      if (sum <= 0.01) continue;
      row.text[0] = key;
      row.text[1] = site.YN;
      row.text[2] = site.A;
      row.text[3].Format("%d год № %d", period.Y, period.N);
      row.text[4] = site.K;
      row.text[5] = EntryText(imported, day);
      row.text[6].Format("[%ld] %s", static_cast<long>(site.___I), site.N.GetString());
      rows.push_back(std::move(row));
    }
}

}  // namespace processed_calculations

void CReportBuilder::_536_Fill_Rep_Data(_REP_FILTER request) {
  using namespace processed_calculations;
  clear();
  number = request.req_no;
  title = request.title;
  if (g_Payers.empty()) return;
  std::unordered_set<std::string> wanted;
  for (const CString& inn : request.list_v) wanted.insert(inn.GetString());
  std::vector<CString> keys;
  for (const CString& inn : RegisterKeys())
    if (wanted.empty() || wanted.count(inn.GetString()) != 0) keys.push_back(inn);
  int32_t payers = 0;
  // The calculations are chosen by their dates: only the periods with a version made or
  // imported within the range are read.
  YearQuarterSet dated;
  dated.SetSpan(request.post_from, request.post_to);
  const EntryDay entry;
  // Each key's rows made on the walk's threads, appended in key order.
  std::vector<std::vector<ReportRow>> rowsOf(keys.size());
  const bool whole = CollectWithProgress(*this, request, [&](BulkProgress& progress) {
    WalkEnterprisesPrepared(
        keys, &dated,
        [&](size_t k, std::vector<EnterpriseData>& sites) {
          AddKeyRows(rowsOf[k], keys[k], sites, entry, request.post_from, request.post_to);
        },
        [&](size_t k, const CString&, std::vector<EnterpriseData>&) {
          std::vector<ReportRow> own = std::move(rowsOf[k]);
          payers += own.empty() ? 0 : 1;
          for (ReportRow& row : own) rows.push_back(std::move(row));
          return true;
        },
        &unread_files, &progress);
  });
  if (!whole) return;
  count_text.Format("Юр.лиц: %ld", static_cast<long>(payers));
  filter_text.Format("Расчетов %ld", static_cast<long>(rows.size()));
}

void CReportBuilder::_536_Make_Rep() {
  const long n = static_cast<long>(rows.size()) + 7;
  ReportSheet sheet(n, 22);
  sheet.MoneyColumns(3, 5);
  sheet.Text(1, 1, "Отчет:");
  sheet.Text(1, 3, title);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Выборка");
  sheet.Text(3, 3, count_text);
  sheet.Text(3, 5, filter_text);
  sheet.Texts(5, 1, {"", "", "Стационарные", "Сбросы", "Отходы производства", "ТКО", "", ""});
  sheet.Texts(6, 1, {"ИНН", "КПП", "04811201010016000120", "04811201030016000120", "04811201041016000120",
                     "04811201042016000120", "Итого", "Юридическое лицо", "Объект", "Адрес", "Расчет"});
  long line = 7;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, ShownInn(row.text[0]));
    sheet.Text(line, 2, row.text[4]);
    // The total adds the amounts as the row shows them.
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
      sheet.Number(line, 3 + k, row.amount[k]);
      sum += Round2(row.amount[k]);
    }
    sheet.Number(line, 7, sum);
    for (const auto& [column, text] : {std::pair{8, 1}, {9, 6}, {10, 2}, {11, 3}, {12, 5}})
      sheet.Text(line, column, row.text[text]);
    ++line;
  }
  sheet.TextFormat(7, 1, n - 6, 2);
  sheet.TextFormat(6, 3, 1, 4);
  sheet.Colour(6, 1, 1, 11, 37);
  sheet.Show(ReportBookName(title));
}
