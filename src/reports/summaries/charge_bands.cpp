// Report 514: per enterprise (or INN and KPP), the declared charge over a range of
// periods against the payments for them, kept when its largest single charge (or its
// payment figure) lies in the requested band of roubles.

#include <cmath>
#include <map>
#include <set>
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
#include "reports/sheet_header.h"
#include "reports/summaries/register_keys.h"
#include "reports/summary_frame.h"

namespace charge_bands {

int PairCode(int year, int quarter) { return year * 10 + quarter; }

// The rows by INN and KPP, with the declared pairs of each row's sites.
class BandRows {
 public:
  explicit BandRows(std::vector<ReportRow>& rows) : rows_(rows) {}

  void MergeDeclared(const ReportRow& work, const std::set<int>& pairs) {
    const auto [row, added] = Find(work);
    std::set<int>& declared = pairs_[row];
    declared.insert(pairs.begin(), pairs.end());
    ReportRow& r = rows_[row];
    r.num[3] = static_cast<int32_t>(declared.size());
    if (added) return;
    for (int v : {0, 12, 13, 14, 15, 21}) r.amount[v] += work.amount[v];
    if (r.amount[10] < work.amount[10]) r.amount[10] = work.amount[10];
  }

  void MergePayment(const ReportRow& work) {
    const auto [row, added] = Find(work);
    if (added) return;
    ReportRow& r = rows_[row];
    r.amount[1] += work.amount[1];
    for (int v = 16; v <= 20; ++v) r.amount[v] += work.amount[v];
    r.num[4] += work.num[4];
    if (work.amount[1] > r.amount[1]) r.amount[8] = r.amount[1];
  }

 private:
  // The row of the work row's INN and KPP, appended when new; the row takes the work
  // row's name when it has none.
  std::pair<size_t, bool> Find(const ReportRow& work) {
    const std::string key = std::string(work.text[0].GetString()) + '\n' + work.text[3].GetString();
    const auto [at, added] = index_.try_emplace(key, rows_.size());
    if (added) {
      rows_.push_back(work);
    } else if (rows_[at->second].text[1].IsEmpty()) {
      rows_[at->second].text[1] = work.text[1];
    }
    return {at->second, added};
  }

  std::vector<ReportRow>& rows_;
  std::unordered_map<std::string, size_t> index_;
  std::map<size_t, std::set<int>> pairs_;
};

// The declaration list: the range with its start moved to the third quarter of 2010.
PeriodRange DeclarationList(const _REP_FILTER& r) {
  PeriodRange early;
  early.BuildPeriodList(static_cast<int16_t>(r.year), static_cast<int16_t>(r.kv), 2010, 3);
  PeriodRange list;
  if (!early.periods.empty())
    list.BuildPeriodList(2010, 3, static_cast<int16_t>(r.year2), static_cast<int16_t>(r.kv2));
  else
    list.BuildPeriodList(static_cast<int16_t>(r.year), static_cast<int16_t>(r.kv), static_cast<int16_t>(r.year2),
                         static_cast<int16_t>(r.kv2));
  return list;
}

// A site's declared charge over the list, with the pairs it declared.
struct SiteDeclared {
  ReportRow work;
  std::set<int> pairs;
};

SiteDeclared DeclaredOf(EnterpriseData& site, const EnterpriseData& main, const PeriodRange& list, bool byKpp) {
  SiteDeclared declared;
  ReportRow& work = declared.work;
  work.text[0] = main.INN;
  work.text[1] = byKpp ? site.N : main.YN;
  work.text[3] = byKpp ? site.K : CString("+");
  for (const PeriodKey& key : list.periods) {
    // The whole year replaces its quarters, as in the other summaries.
    const int32_t found = site.find_OTP(key.year, key.quarter, 0xFFFF);
    if (found < 0 || !CountsInYear(site, list, key)) continue;
    PeriodData& period = site.OTP_v[static_cast<size_t>(found)];
    RecalcForReport(site, period);
    declared.pairs.insert(PairCode(key.year, key.quarter));
    const double c = PeriodLineAmount(period, false, 0, 1);
    work.amount[0] += c;
    const std::pair<int, unsigned> lines[] = {{12, 1}, {13, 2}, {14, 3}, {15, 41}, {21, 42}};
    for (const auto& [value, line] : lines) work.amount[value] += PeriodLineAmount(period, false, line, 1);
    if (work.amount[10] <= 0 || work.amount[10] < c) work.amount[10] = c;
  }
  return declared;
}

// Each enterprise's sites summed on the walk's threads, merged in key order.
void CollectDeclared(BandRows& merged, const std::vector<CString>& keys, const PeriodRange& list, bool byKpp,
                     std::vector<CString>& unread) {
  const YearQuarterSet listed = PeriodsToRead(list);
  std::vector<std::vector<SiteDeclared>> declared(keys.size());
  WalkEnterprisesPrepared(
      keys, &listed,
      [&](size_t k, std::vector<EnterpriseData>& sites) {
        for (EnterpriseData& site : sites) declared[k].push_back(DeclaredOf(site, sites.front(), list, byKpp));
      },
      [&](size_t k, const CString&, std::vector<EnterpriseData>&) {
        const std::vector<SiteDeclared> own = std::move(declared[k]);
        for (const SiteDeclared& site : own) merged.MergeDeclared(site.work, site.pairs);
        return true;
      },
      &unread);
}

// The payment's period: its own year and quarter when both are set, else the one
// worked out for it.
int PaymentPair(const PaymentRecord& p) {
  if (p.YR != 0 && p.KV != 0) return PairCode(p.YR, p.KV);
  uint16_t year = 0, quarter = 0;
  p.GetPeriod(year, quarter);
  return PairCode(year, quarter);
}

void CollectPayments(BandRows& merged, const std::unordered_set<std::string>& selection, const PeriodRange& range,
                     bool byKpp) {
  static const int kValueOfKind[8] = {-1, 16, 17, 18, 19, -1, -1, 20};
  for (const C_org& payer : g_Payers) {
    if (payer.payments.empty()) continue;
    if (!selection.empty() && selection.count(payer.INN.GetString()) == 0) continue;
    // Each payment once, by its period, in stored order.
    std::unordered_map<int, std::vector<const PaymentRecord*>> byPair;
    for (const PaymentRecord& p : payer.payments) {
      if (p.KbkPaymentKind() == 0 || p.OD == 1) continue;
      byPair[PaymentPair(p)].push_back(&p);
    }
    bool openingDebtTaken = false;
    for (const PeriodKey& key : range.periods) {
      const auto found = byPair.find(PairCode(key.year, key.quarter));
      if (found == byPair.end()) continue;
      for (const PaymentRecord* p : found->second) {
        ReportRow work;
        work.text[0] = payer.INN;
        work.text[1] = payer.N;
        work.text[3] = byKpp ? p->K : CString("+");
        const int kind = p->KbkPaymentKind();
        if (kind >= 0 && kind < 8 && kValueOfKind[kind] >= 0) work.amount[kValueOfKind[kind]] = p->DP - p->DS;
        for (int v = 16; v <= 20; ++v) work.amount[1] += work.amount[v];
        // The opening debt is owed once, not once per payment of that quarter.
        if (key.year == 2010 && key.quarter == 2 && !openingDebtTaken) {
          work.amount[1] -= payer.ZR;
          openingDebtTaken = true;
        }
        if (work.amount[1] > 0) work.num[4] = 1;
        work.amount[8] = work.amount[1];
        merged.MergePayment(work);
      }
    }
  }
}

// Keeps the rows whose largest charge or payment figure lies within the band.
void ApplyBand(std::vector<ReportRow>& rows, double lower, double upper) {
  if (lower <= 0) lower = 0.01;
  std::vector<ReportRow> kept;
  for (ReportRow& row : rows) {
    const double x = std::max(row.amount[8], row.amount[10]);
    if (x < lower || (upper > 0 && x > upper)) continue;
    kept.push_back(std::move(row));
  }
  rows = std::move(kept);
}

}  // namespace charge_bands

void CReportBuilder::Fill_Rep_514(_REP_FILTER request) {
  using namespace charge_bands;
  StartCollector(*this, request);
  PeriodRange range;
  range.BuildPeriodList(static_cast<int16_t>(request.year), static_cast<int16_t>(request.kv),
                        static_cast<int16_t>(request.year2), static_cast<int16_t>(request.kv2));
  counters[0] = static_cast<int32_t>(range.periods.size());
  counters[4] = static_cast<int16_t>(request.detail);
  if (request.amount2 > 0)
    count_text.Format("ПНВОС %0.2f - %0.2f руб.", request.amount1, request.amount2);
  else
    count_text.Format("ПНВОС от %0.2f руб.", request.amount1);
  const std::vector<CString> keys = RequestOrRegisterKeys(request);
  if (keys.empty()) return;
  const bool byKpp = request.only_sel != 0;
  BandRows merged(rows);
  CollectDeclared(merged, keys, DeclarationList(request), byKpp, unread_files);
  std::unordered_set<std::string> selection;
  for (const CString& key : request.list_v) selection.insert(key.GetString());
  CollectPayments(merged, selection, range, byKpp);
  if (request.list_v.empty()) ApplyBand(rows, request.amount1, request.amount2);
}

namespace charge_bands {

const char* TitleOf(int kind) {
  switch (kind) {
    case 1: return "СТАЦИОНАРНЫЕ за период.";
    case 2: return "ПЕРЕДВИЖНЫЕ за период.";
    case 3: return "СБРОСЫ за период.";
    case 4: return "ОТХОДЫ за период.";
    default: return "ПНВОС за период.";
  }
}

CString Share(double share) {
  CString text;
  text.Format("%0.1f", share);
  return text;
}

}  // namespace charge_bands

void CReportBuilder::Make_Rep_514() {
  using namespace charge_bands;
  if (!HasRowsToWrite(*this)) return;
  const long r = static_cast<long>(rows.size());
  const int n = counters[0];
  ReportSheet sheet(r + 10, 18);
  sheet.Text(1, 1, "СВОДНЫЙ ОТЧЕТ:");
  sheet.Text(1, 3, TitleOf(counters[4]));
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Период:");
  sheet.Text(3, 3, title);
  sheet.Text(4, 1, "Диапазон:");
  sheet.Text(4, 3, count_text);
  sheet.Text(5, 1, "Предприятий:");
  sheet.Integer(5, 3, static_cast<int32_t>(r));
  sheet.Text(7, 3, "ФАКТИЧЕСКИ");
  sheet.Text(7, 10, "НАЧИСЛЕНИЕ");
  sheet.Text(7, 12, "ИСПОЛНЕНИЕ");
  sheet.Text(7, 14, "ОЖИДАНИЕ");
  sheet.Texts(8, 3, {"Начислено", "Исполнено", "Сальдо (Н-И)", "Сальдо", "Сальдо", "Сальдо", "Сальдо", "Среднее",
                     "Данные, %", "Среднее", "Данные, %", "Начислено", "Исполнено", "Сальдо (Н-И)", "max ПНВОС",
                     "Предприятие"});
  sheet.Text(9, 1, "Всего");
  sheet.Texts(9, 6, {"Стац.", "Сбросы", "Отходы", "ТКО"});
  sheet.Texts(10, 1, {"ИНН", "КПП"});
  double sums[5] = {};  // C, D, E, N and O
  double shareSums[2] = {};
  double expectedBalance = 0;
  long line = 11;
  for (const ReportRow& row : rows) {
    const double* v = row.amount;
    double balance = v[0] > 0 ? v[0] - v[1] : 0;
    if (std::fabs(balance) < 0.01) balance = 0;
    const double average = row.num[3] > 0 ? v[0] / row.num[3] : 0;
    const double dataShare = n > 0 ? row.num[3] * 100.0 / n : 0;
    const double averagePaid = row.num[4] > 0 ? v[1] / row.num[4] : 0;
    const double paidShare = n > 0 ? row.num[4] * 100.0 / n : 0;
    const double expected = Round2(n * average > 0 ? n * average : n * averagePaid);
    const double expectedPaid = n * averagePaid;
    const double difference = Round2(expected - expectedPaid);
    const double shownDifference = difference < 0 ? -0.01 : difference;
    sheet.Text(line, 1, InnOfKey(row.text[0]));
    sheet.Text(line, 2, row.text[3]);
    const double numbers[] = {v[0], v[1], balance, (v[12] + v[13]) - (v[16] + v[17]), v[14] - v[18],
                              v[15] - v[19], v[21] - v[20], average};
    for (int k = 0; k < 8; ++k) sheet.Number(line, 3 + k, numbers[k]);
    sheet.Text(line, 11, Share(dataShare));
    sheet.Number(line, 12, averagePaid);
    sheet.Text(line, 13, Share(paidShare));
    sheet.Number(line, 14, expected);
    sheet.Number(line, 15, expectedPaid);
    sheet.Number(line, 16, shownDifference);
    sheet.Number(line, 17, std::max(v[10], v[8]));
    sheet.Text(line, 18, row.text[1]);
    sums[0] += v[0];
    sums[1] += v[1];
    sums[2] += balance;
    sums[3] += expected;
    sums[4] += expectedPaid;
    expectedBalance += shownDifference;
    shareSums[0] += dataShare;
    shareSums[1] += paidShare;
    ++line;
  }
  sheet.Number(9, 3, sums[0]);
  sheet.Number(9, 4, sums[1]);
  sheet.Number(9, 5, sums[2]);
  sheet.Number(9, 11, shareSums[0] / r);
  sheet.Number(9, 13, shareSums[1] / r);
  sheet.Number(9, 14, sums[3]);
  sheet.Number(9, 15, sums[4]);
  sheet.Number(9, 16, expectedBalance);
  const long colours[][3] = {{9, 6, 34},  {9, 7, 35},  {9, 8, 40},  {9, 9, 45}};
  for (const auto& c : colours) sheet.Colour(c[0], static_cast<int>(c[1]), 1, 1, c[2]);
  sheet.Colour(7, 3, 1, 7, 19);
  sheet.Colour(7, 10, 1, 2, 34);
  sheet.Colour(7, 12, 1, 2, 35);
  sheet.Colour(7, 14, 1, 3, 40);
  sheet.Colour(8, 1, 1, 17, 37);
  sheet.Colour(10, 1, 1, 17, 37);
  sheet.TextFormat(10, 1, r + 1, 2);
  sheet.Show();
}
