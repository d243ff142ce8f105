// Report 514: per enterprise (or INN and KPP), the declared charge over a range of
// periods against the payments for them, kept when its largest single charge (or its
// payment figure) lies in the requested band of roubles.

#include <algorithm>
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
#include "platform/sys/io_threads.h"
#include "reports/sheet_header.h"
#include "reports/summaries/register_keys.h"
#include "reports/summary_frame.h"

namespace charge_bands {

int PairCode(int year, int quarter) { return year * 10 + quarter; }

// What one payment adds to its row: values 1 (paid), 8 (the payment figure) and 16 to
// 20 (by kind), and integer 5 (paid at all); values counted from 0.
struct PaymentWork {
  double paid = 0, figure = 0;
  double byKind[5] = {};
  int32_t counted = 0;
};

// The rows by INN and KPP, with the declared pairs of each row's sites.
class BandRows {
 public:
  explicit BandRows(std::vector<ReportRow>& rows) : rows_(rows) {}

  // A site's declared values (0, 10, 12 to 15 and 21) and pairs into the row of its INN
  // and KPP, which a new row takes with the name.
  void MergeDeclared(const CString& inn, const CString& kpp, const CString& name, const double (&values)[22],
                     const std::vector<int>& pairs) {
    const auto [row, added] = Find(inn, kpp, name, [&] {
      ReportRow first;
      first.text[0] = inn;
      first.text[1] = name;
      first.text[3] = kpp;
      std::copy(std::begin(values), std::end(values), first.amount);
      return first;
    });
    std::set<int>& declared = pairs_[row];
    declared.insert(pairs.begin(), pairs.end());
    ReportRow& r = rows_[row];
    r.num[3] = static_cast<int32_t>(declared.size());
    if (added) return;
    for (int v : {0, 12, 13, 14, 15, 21}) r.amount[v] += values[v];
    if (r.amount[10] < values[10]) r.amount[10] = values[10];
  }

  // The row of the INN and KPP for a payer's payments, appended, with the first
  // payment's values, when new (`added` then).
  std::pair<size_t, bool> PaymentRow(const CString& inn, const CString& kpp, const CString& name,
                                     const PaymentWork& first) {
    return Find(inn, kpp, name, [&] {
      ReportRow row;
      row.text[0] = inn;
      row.text[1] = name;
      row.text[3] = kpp;
      row.amount[1] = first.paid;
      row.amount[8] = first.figure;
      for (int v = 0; v < 5; ++v) row.amount[16 + v] = first.byKind[v];
      row.num[4] = first.counted;
      return row;
    });
  }

  void MergePayment(size_t row, const PaymentWork& work) {
    ReportRow& r = rows_[row];
    r.amount[1] += work.paid;
    for (int v = 0; v < 5; ++v) r.amount[16 + v] += work.byKind[v];
    r.num[4] += work.counted;
    if (work.paid > r.amount[1]) r.amount[8] = r.amount[1];
  }

 private:
  // The row of the INN and KPP, the one `make` makes appended when new; the row takes
  // the name when it has none.
  template <typename Make>
  std::pair<size_t, bool> Find(const CString& inn, const CString& kpp, const CString& name, Make make) {
    key_.assign(inn.GetString()).append(1, '\n').append(kpp.GetString());
    const auto [at, added] = index_.try_emplace(key_, rows_.size());
    if (added) {
      rows_.push_back(make());
      pairs_.emplace_back();
    } else if (rows_[at->second].text[1].IsEmpty()) {
      rows_[at->second].text[1] = name;
    }
    return {at->second, added};
  }

  std::vector<ReportRow>& rows_;
  std::unordered_map<std::string, size_t> index_;
  std::vector<std::set<int>> pairs_;  // by row
  std::string key_;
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

// A site's declared charge over the list, as the values of its row, with the pairs it
// declared.
struct SiteDeclared {
  double values[22] = {};
  std::vector<int> pairs;
};

SiteDeclared DeclaredOf(EnterpriseData& site, const PeriodRange& list) {
  SiteDeclared declared;
  double* values = declared.values;
  for (const PeriodKey& key : list.periods) {
    // The whole year replaces its quarters, as in the other summaries.
    const int32_t found = site.find_OTP(key.year, key.quarter, 0xFFFF);
    if (found < 0 || !CountsInYear(site, list, key)) continue;
    PeriodData& period = site.OTP_v[static_cast<size_t>(found)];
    RecalcForReport(site, period);
    declared.pairs.push_back(PairCode(key.year, key.quarter));
    const double c = PeriodLineAmount(period, false, 0, 1);
    values[0] += c;
    const std::pair<int, unsigned> lines[] = {{12, 1}, {13, 2}, {14, 3}, {15, 41}, {21, 42}};
    for (const auto& [value, line] : lines) values[value] += PeriodLineAmount(period, false, line, 1);
    if (values[10] <= 0 || values[10] < c) values[10] = c;
  }
  return declared;
}

// Each enterprise's sites summed on the walk's threads, merged in key order under the
// INN of its main site and, by KPP, each site's KPP and name, else "+" and the
// enterprise's name.
void CollectDeclared(BandRows& merged, const std::vector<CString>& keys, const PeriodRange& list, bool byKpp,
                     std::vector<CString>& unread) {
  const YearQuarterSet listed = PeriodsToRead(list);
  const CString plus("+");
  std::vector<std::vector<SiteDeclared>> declared(keys.size());
  WalkEnterprisesPrepared(
      keys, &listed,
      [&](size_t k, std::vector<EnterpriseData>& sites) {
        declared[k].reserve(sites.size());
        for (EnterpriseData& site : sites) declared[k].push_back(DeclaredOf(site, list));
      },
      [&](size_t k, const CString&, std::vector<EnterpriseData>& sites) {
        // Freed after the walk, so that no free waits for a reading thread.
        const std::vector<SiteDeclared>& own = declared[k];
        const EnterpriseData& main = sites.front();
        for (size_t i = 0; i < own.size(); ++i)
          merged.MergeDeclared(main.INN, byKpp ? sites[i].K : plus, byKpp ? sites[i].N : main.YN, own[i].values,
                               own[i].pairs);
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

// A payment that counts, with the place of its period in the range.
struct PlacedPayment {
  size_t place;
  size_t index;
  int kind;
  bool operator<(const PlacedPayment& other) const {
    return place != other.place ? place < other.place : index < other.index;
  }
};

// What a payment adds to the row of its KPP.
struct KppWork {
  const CString* kpp;
  PaymentWork work;
};

// The range's places of each period.
using PlacesOf = std::unordered_map<int, std::vector<size_t>>;

// The payer's payments that count, each once per place of its period, in range order and
// by stored order within a period, with what each adds to its row; the records of one
// split are one payment paid.
std::vector<KppWork> PayerWorks(const C_org& payer, const PlacesOf& placesOf, const PeriodRange& range, bool byKpp,
                                const CString& plus) {
  static const int kValueOfKind[8] = {-1, 0, 1, 2, 3, -1, -1, 4};  // into values 16 to 20
  std::vector<PlacedPayment> placed;
  for (size_t i = 0; i < payer.payments.size(); ++i) {
    const PaymentRecord& p = payer.payments[i];
    const int kind = p.KbkPaymentKind();
    if (kind == 0 || p.GivenAway()) continue;
    const auto places = placesOf.find(PaymentPair(p));
    if (places == placesOf.end()) continue;
    for (const size_t place : places->second) placed.push_back({place, i, kind});
  }
  std::sort(placed.begin(), placed.end());
  PaymentOrders orders(payer.payments);
  std::vector<KppWork> works;
  works.reserve(placed.size());
  bool openingDebtTaken = false;
  for (const PlacedPayment& at : placed) {
    const PaymentRecord& p = payer.payments[at.index];
    const PeriodKey& key = range.periods[at.place];
    PaymentWork work;
    if (at.kind >= 0 && at.kind < 8 && kValueOfKind[at.kind] >= 0)
      work.byKind[kValueOfKind[at.kind]] = p.DP - p.DS;
    for (const double paid : work.byKind) work.paid += paid;
    // The opening debt is owed once, not once per payment of that quarter.
    if (key.year == 2010 && key.quarter == 2 && !openingDebtTaken) {
      work.paid -= payer.ZR;
      openingDebtTaken = true;
    }
    if (work.paid > 0 && orders.First(at.index, at.place)) work.counted = 1;
    work.figure = work.paid;
    works.push_back({byKpp ? &p.K : &plus, work});
  }
  return works;
}

// Each payer's payments worked out on the walk's threads, merged in payer order.
void CollectPayments(BandRows& merged, const std::unordered_set<std::string>& selection, const PeriodRange& range,
                     bool byKpp) {
  PlacesOf placesOf;
  for (size_t place = 0; place < range.periods.size(); ++place)
    placesOf[PairCode(range.periods[place].year, range.periods[place].quarter)].push_back(place);
  const CString plus("+");
  std::vector<std::vector<KppWork>> works(g_Payers.size());
  RunOnIoThreads(
      g_Payers.size(),
      [&](size_t i) {
        const C_org& payer = g_Payers[i];
        if (!selection.empty() && selection.count(payer.INN.GetString()) == 0) return;
        works[i] = PayerWorks(payer, placesOf, range, byKpp, plus);
      },
      WalkThreads());
  for (size_t i = 0; i < g_Payers.size(); ++i) {
    const C_org& payer = g_Payers[i];
    // The row of the last payment's KPP: without KPPs one row takes all the payer's.
    const CString* rowKpp = nullptr;
    size_t row = 0;
    for (const KppWork& at : works[i]) {
      if (rowKpp == nullptr || *rowKpp != *at.kpp) {
        const auto [found, added] = merged.PaymentRow(payer.INN, *at.kpp, payer.N, at.work);
        rowKpp = at.kpp;
        row = found;
        if (added) continue;
      }
      merged.MergePayment(row, at.work);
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

// A share in percent to its tenth, a number like every other cell of its column.
double Share(double share) { return std::round(share * 10) / 10; }

}  // namespace charge_bands

void CReportBuilder::Make_Rep_514() {
  using namespace charge_bands;
  if (!HasRowsToWrite(*this)) return;
  const long r = static_cast<long>(rows.size());
  const int n = counters[0];
  ReportSheet sheet(r + 10, 18);
  // The amounts; the shares in K and M are none.
  sheet.MoneyColumns(3, 8);
  sheet.MoneyColumns(12);
  sheet.MoneyColumns(14, 4);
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
    sheet.Number(line, 11, Share(dataShare));
    sheet.Number(line, 12, averagePaid);
    sheet.Number(line, 13, Share(paidShare));
    sheet.Number(line, 14, expected);
    sheet.Number(line, 15, expectedPaid);
    sheet.Number(line, 16, shownDifference);
    sheet.Number(line, 17, std::max(v[10], v[8]));
    sheet.Text(line, 18, row.text[1]);
    // The totals add the amounts as the rows show them.
    sums[0] += Round2(v[0]);
    sums[1] += Round2(v[1]);
    sums[2] += Round2(balance);
    sums[3] += expected;
    sums[4] += Round2(expectedPaid);
    expectedBalance += shownDifference;
    shareSums[0] += dataShare;
    shareSums[1] += paidShare;
    ++line;
  }
  sheet.Number(9, 3, sums[0]);
  sheet.Number(9, 4, sums[1]);
  sheet.Number(9, 5, sums[2]);
  sheet.Number(9, 11, Share(shareSums[0] / r));
  sheet.Number(9, 13, Share(shareSums[1] / r));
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
  CString kind = TitleOf(counters[4]);
  kind.TrimRight('.');
  sheet.Show(ReportBookName(kind, title));
}
