// Reports 526 and 527: per enterprise, what it paid within a span of days by payment
// kind against what its declarations accrued then, and how far corrections changed it.
// 526 places a payment by its document date, 527 by its treasury date.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "calc/period_amounts.h"
#include "common/codes.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "platform/sys/io_threads.h"
#include "reports/sheet_header.h"
#include "reports/summaries/register_keys.h"
#include "reports/summary_frame.h"

namespace enterprise_balance {

struct Span {
  CTime first, last;
  bool Holds(CTime day) const { return first <= day && day <= last; }
};

// The period's four section amounts, recalculated in memory.
void LineAmounts(const EnterpriseData& site, PeriodData& period, double out[4]) {
  RecalcForReport(site, period);
  for (unsigned s = 0; s < 4; ++s) out[s] = PeriodLineAmount(period, false, s + 1, 0);
}

// The span of the file's periods, a whole year counting as its fourth quarter; from
// the third quarter of 2010 when no period has a real year.
PeriodRange FileSpan(const EnterpriseData& site) {
  PeriodKey first{9999, 9}, last{0, 0};
  for (const PeriodData& p : site.OTP_v) {
    const int16_t quarter = p.K == 5 ? 4 : p.K;
    if (p.Y < first.year || (p.Y == first.year && quarter < first.quarter)) first = {p.Y, quarter};
    if (p.Y > last.year || (p.Y == last.year && quarter > last.quarter)) last = {p.Y, quarter};
  }
  if (first.year < 3 || site.OTP_v.empty()) first = {2010, 3};
  PeriodRange range;
  range.BuildPeriodList(first.year, first.quarter, last.year, last.quarter);
  return range;
}

// The payer's payments within the span into values 1 to 4 by kind and 13 in all.
ReportRow PaidRow(const C_org& payer, const Span& span, bool byTreasuryDate) {
  ReportRow row;
  for (const PaymentRecord& payment : payer.payments) {
    const int kind = payment.KbkPaymentKind();
    if (kind == 0 || payment.GivenAway()) continue;
    CTime date;
    payment.GetDate(&date, byTreasuryDate ? 1 : 0);
    if (!span.Holds(date)) continue;
    const double amount = payment.DP - payment.DS;
    row.amount[12] += amount;
    if (kind >= 1 && kind <= 4) row.amount[kind - 1] += amount;
  }
  return row;
}

bool Admitted(const std::unordered_set<std::string>& selection, const CString& key) {
  return selection.empty() || selection.count(key.GetString()) != 0;
}

// Adds the accruals within the span of one site file to values 5 to 8 of the row, and
// the change of a correction against the version before the span to values 9 to 12.
void AddEnterpriseAccruals(EnterpriseData& site, ReportRow& row, CTime firstDay, CTime lastDay) {
  const Span span{firstDay, lastDay};
  const auto version = [&](const PeriodKey& key, int number) -> PeriodData* {
    const int32_t at = site.find_OTP(key.year, key.quarter, static_cast<uint16_t>(number));
    return at < 0 ? nullptr : &site.OTP_v[static_cast<size_t>(at)];
  };
  for (const PeriodKey& key : FileSpan(site).periods) {
    PeriodData* latest = version(key, 0xFFFF);
    if (latest == nullptr) continue;
    PeriodData* primary = version(key, 0);
    double amounts[4];
    if (primary == latest) {
      if (!span.Holds(latest->DS)) continue;
      LineAmounts(site, *latest, amounts);
      for (int s = 0; s < 4; ++s) row.amount[4 + s] += amounts[s];
      continue;
    }
    PeriodData* chosen = nullptr;
    PeriodData* prior = nullptr;
    for (int number = 0; number <= latest->N; ++number) {
      PeriodData* v = version(key, number);
      if (span.Holds(v->DS) && (chosen == nullptr || v->DS > chosen->DS)) chosen = v;
      if (v->DS < firstDay && v->DS.GetTime() != 0 && (prior == nullptr || v->DS > prior->DS)) prior = v;
    }
    if (chosen == nullptr) continue;
    LineAmounts(site, *chosen, amounts);
    for (int s = 0; s < 4; ++s) row.amount[4 + s] += amounts[s];
    if (prior == nullptr) continue;
    double before[4];
    LineAmounts(site, *prior, before);
    for (int s = 0; s < 4; ++s) row.amount[8 + s] += amounts[s] - before[s];
  }
}

}  // namespace enterprise_balance

void CReportBuilder::Fill_Rep_526(_REP_FILTER request) {
  using namespace enterprise_balance;
  StartCollector(*this, request);
  count_text = "0 предприятий";
  if (g_Payers.empty()) return;
  const Span span{request.post_from, request.post_to};
  std::unordered_set<std::string> selection;
  for (const CString& key : request.list_v) selection.insert(key.GetString());
  // Each payer's payments summed on the walk's threads, its row appended in payer order.
  std::vector<ReportRow> paid(g_Payers.size());
  RunOnIoThreads(
      g_Payers.size(),
      [&](size_t i) {
        if (Admitted(selection, g_Payers[i].INN)) paid[i] = PaidRow(g_Payers[i], span, number == 527);
      },
      WalkThreads());
  for (size_t i = 0; i < g_Payers.size(); ++i) {
    if (std::fabs(paid[i].amount[12]) < 0.01) continue;  // also a payer left out
    paid[i].text[0] = g_Payers[i].INN;
    rows.push_back(std::move(paid[i]));
  }
  // The rows of each key, for the accruals to join.
  std::unordered_map<std::string, std::vector<size_t>> rowsOf;
  for (size_t i = 0; i < rows.size(); ++i) rowsOf[rows[i].text[0].str()].push_back(i);
  // The accruals are chosen by the days their versions were made: only the periods with
  // a version made within the span are read, each with all its versions. Each key's are
  // summed on the walk's threads and joined in key order.
  YearQuarterSet dated;
  dated.SetSpan(span.first, span.last);
  const std::vector<CString> keys = RegisterKeys();
  std::vector<std::array<double, 8>> accruals(keys.size());
  WalkEnterprisesPrepared(
      keys, &dated,
      [&](size_t k, std::vector<EnterpriseData>& sites) {
        if (!Admitted(selection, keys[k])) return;
        ReportRow work;
        for (EnterpriseData& site : sites) AddEnterpriseAccruals(site, work, span.first, span.last);
        std::copy(work.amount + 4, work.amount + 12, accruals[k].begin());
      },
      [&](size_t k, const CString& inn, std::vector<EnterpriseData>& sites) {
        if (!Admitted(selection, inn)) return true;
        ReportRow work;
        work.text[0] = inn;
        work.text[1] = sites.front().YN;
        std::copy(accruals[k].begin(), accruals[k].end(), work.amount + 4);
        double accrued = 0, changed = 0;
        for (int s = 0; s < 4; ++s) {
          accrued += work.amount[4 + s];
          changed += work.amount[8 + s];
        }
        if (std::fabs(accrued) < 0.01 && std::fabs(changed) < 0.01) return true;
        std::vector<size_t>& held = rowsOf[work.text[0].str()];
        for (const size_t i : held) {
          ReportRow& row = rows[i];
          std::copy(work.amount + 4, work.amount + 12, row.amount + 4);
          if (row.text[1].IsEmpty()) row.text[1] = work.text[1];
        }
        if (!held.empty()) return true;
        held.push_back(rows.size());
        rows.push_back(work);
        return true;
      },
      &unread_files);
  count_text.Format("%d предприятий", static_cast<int>(rows.size()));
}

namespace enterprise_balance {

// Paid, accrued and change of the group (-1 all kinds, else kind 0 to 3) of a row.
void GroupValues(const ReportRow& row, int group, double out[3]) {
  if (group >= 0) {
    out[0] = row.amount[group];
    out[1] = row.amount[4 + group];
    out[2] = row.amount[8 + group];
    return;
  }
  out[0] = row.amount[12];
  out[1] = row.amount[7] + row.amount[6] + row.amount[5] + row.amount[4];
  out[2] = row.amount[11] + row.amount[10] + row.amount[9] + row.amount[8];
}

}  // namespace enterprise_balance

void CReportBuilder::Make_Rep_526() {
  using namespace enterprise_balance;
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 7, 22);
  sheet.MoneyColumns(2, 20);
  sheet.Text(1, 1, "Отчет:");
  sheet.Text(1, 3, title);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Выборка");
  sheet.Text(3, 3, count_text);
  sheet.Text(3, 5, filter_text);
  const char* const groups[5] = {"Все виды НВОС", "Стационарные", "Передвижные", "Сбросы", "Отходы"};
  sheet.Text(6, 1, "Сумма");
  sheet.Text(7, 1, "ИНН");
  for (int g = 0; g < 5; ++g) {
    const int column = 2 + 4 * g;
    sheet.Text(5, column, groups[g]);
    sheet.Texts(7, column, {"Исп.", "Начисл.", "Изм.", "Сальдо"});
    // The totals add the amounts as the rows show them.
    double totals[3] = {};
    long line = 8;
    for (const ReportRow& row : rows) {
      double v[3];
      GroupValues(row, g - 1, v);
      for (int k = 0; k < 3; ++k) {
        sheet.Number(line, column + k, v[k]);
        totals[k] += Round2(v[k]);
      }
      sheet.Number(line, column + 3, Round2(v[0]) - Round2(v[1]));
      ++line;
    }
    for (int k = 0; k < 3; ++k) sheet.Number(6, column + k, totals[k]);
    sheet.Number(6, column + 3, totals[0] - totals[1]);
  }
  sheet.Text(7, 22, "Предприятие");
  long line = 8;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, InnOfKey(row.text[0]));
    sheet.Text(line, 22, row.text[1]);
    ++line;
  }
  sheet.TextFormat(7, 1, n + 1, 1);
  for (int column : {2, 10, 18}) sheet.Colour(5, column, n + 3, 4, 35);
  sheet.Colour(7, 1, 1, 22, 37);
  sheet.Colour(5, 2, 1, 21, 37);
  sheet.Show(ReportBookName(title));
}
