// Reports 144, 145 and 146: the selected payers whose payments by kind fell between two
// periods by at least the request's percentage: two calendar quarters (144), two
// reporting years (145) or two calendar years (146). A row holds the first and second
// period's sums of the four kinds (values 1 to 8, by pairs), their totals (9 and 10)
// and, in 145, the payments whose year stays undetermined (11).

#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "reports/payments/payment_statistics.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace payment_decrease {

// The numeric values index the array of workbook names at the end of Write, so the order here must
// match the order of those names.
enum class Periods { Quarters, ReportingYears, CalendarYears };

// Places in ReportRow::amount. Places 0 to 7 hold the four kinds as pairs, first period even and
// second odd. The totals must come right after them, because Listed walks all five pairs in one
// loop.
constexpr int kFirstTotal = 8;     // value 9
constexpr int kSecondTotal = 9;    // value 10
constexpr int kUndetermined = 10;  // value 11

// Which of the two periods a payment belongs to.
struct Belongs {
  // Both first and second can be true when the request names the same period twice. An
  // undetermined payment belongs to neither.
  bool first = false, second = false, undetermined = false;
};

// Reporting years go by the year StatedYear tells for the payment, the other two modes by its date
// T alone. Only the former can yield an undetermined payment.
Belongs PeriodOf(const PaymentRecord& p, const _REP_FILTER& request, Periods periods) {
  Belongs b;
  if (periods == Periods::ReportingYears) {
    const int year = StatedYear(p, request.guess_period != 0);
    // Year 0 is set apart before the comparisons, so it can't match a request whose year is left
    // at 0.
    b.undetermined = year == 0;
    b.first = !b.undetermined && year == request.year;
    b.second = !b.undetermined && year == request.year2;
    return b;
  }
  // A date outside the years the quarters are told for gives year 0.
  int16_t year = 0, quarter = 0;
  const LocalDate date = LocalDateOf(p.T);
  MonthToQuarter(date.year, date.month, year, quarter);
  // For calendar years the quarter is worked out but ignored: any quarter of the requested year
  // matches.
  const bool byQuarter = periods == Periods::Quarters;
  b.first = year == request.year && (!byQuarter || quarter == request.kv);
  b.second = year == request.year2 && (!byQuarter || quarter == request.kv2);
  return b;
}

// Whether the payer's fall reaches the percentage and its totals the minimum sum.
bool Listed(const ReportRow& row, const _REP_FILTER& request) {
  const double first = row.amount[kFirstTotal], second = row.amount[kSecondTotal];
  // A payer with nothing but undetermined payments ends here, since those don't enter the totals.
  if (first == 0 && second == 0) return false;
  // One total reaching the minimum is enough. With a minimum of 1000, totals of 1500 and 200 stay,
  // while 900 and 200 drop out. A minimum of 0 turns the test off.
  if (request.amount2 > 0 && first < request.amount2 && second < request.amount2) return false;
  // Pairs 0 to 3 are the kinds, pair 4 the totals at 8 and 9. A sufficient fall in one kind lists
  // the payer even if its total rose.
  for (int pair = 0; pair < 5; ++pair)
    if (request.pct <= PercentDrop(row.amount[2 * pair], row.amount[2 * pair + 1], true)) return true;
  return false;
}

void Collect(CReportBuilder& b, const _REP_FILTER& request, Periods periods) {
  StartCollector(b, request);
  // Write receives the builder but not the request, so the periods for its headings travel in the
  // counters.
  b.counters[0] = request.year;
  b.counters[1] = request.kv;
  b.counters[2] = request.year2;
  b.counters[3] = request.kv2;
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return;
  b.rows.reserve(selected.size());
  for (const SelectionEntry& entry : selected) {
    const C_org& payer = g_Payers.at(static_cast<size_t>(entry.index));
    ReportRow row;
    for (const PaymentRecord& p : payer.payments) {
      if (!CountsInStatistics(p, request.oktmo)) continue;
      const int kind = p.KbkPaymentKind();
      const double amount = p.DP - p.DS;
      const Belongs in = PeriodOf(p, request, periods);
      // Tested before the kind, so this sum also takes in payments of kinds above 4, which the
      // period sums leave out.
      if (in.undetermined) {
        row.amount[kUndetermined] += amount;
        continue;
      }
      if (kind > 4) continue;
      // Kind 3 adds to places 4 and 5. The two tests are independent, so a payment belonging to
      // both periods is added to both.
      if (in.first) row.amount[2 * (kind - 1)] += amount;
      if (in.second) row.amount[2 * (kind - 1) + 1] += amount;
    }
    // The totals are built from the four kinds and must be ready before Listed reads them.
    row.amount[kFirstTotal] = row.amount[0] + row.amount[2] + row.amount[4] + row.amount[6];
    row.amount[kSecondTotal] = row.amount[1] + row.amount[3] + row.amount[5] + row.amount[7];
    if (!Listed(row, request)) continue;
    row.text[0] = payer.INN;
    row.text[1] = payer.GetName();
    b.rows.push_back(std::move(row));
  }
  b.count_text.Format("%d из %d", static_cast<int>(b.rows.size()), static_cast<int>(selected.size()));
  b.filter_text = ThresholdText(request.amount2, request.oktmo);
}

void Write(const CReportBuilder& b, Periods periods) {
  const bool undetermined = periods == Periods::ReportingYears;
  // The INN and five groups of three columns fill 1 to 16. The name follows in 17, or in 18 when
  // the undetermined sum takes 17.
  const int columns = undetermined ? 18 : 17;
  CString first, second;
  if (periods == Periods::Quarters) {
    first.Format("%ld/%ld кв", static_cast<long>(b.counters[0]), static_cast<long>(b.counters[1]));
    second.Format("%ld/%ld кв", static_cast<long>(b.counters[2]), static_cast<long>(b.counters[3]));
  } else {
    first.Format("%ldг.", static_cast<long>(b.counters[0]));
    second.Format("%ldг.", static_cast<long>(b.counters[2]));
  }

  const long n = static_cast<long>(b.rows.size());
  ReportSheet sheet(n + 6, columns);
  // The two periods' sums of each group; the percentage after them is no amount.
  for (int g = 0; g < 5; ++g) sheet.MoneyColumns(2 + 3 * g, 2);
  if (undetermined) sheet.MoneyColumns(17);
  WritePaymentTitle(sheet, b.title, b.count_text, b.filter_text);
  const char* kinds[] = {"Всего", "Стационарные", "Передвижные", "Сбросы", "Отходы"};
  const char* percents[] = {"%", "%.", "%", "%", "%"};
  sheet.Text(6, 1, "ИНН");
  for (int g = 0; g < 5; ++g) {
    const int column = 2 + 3 * g;
    sheet.Text(5, column, kinds[g]);
    sheet.Text(6, column, first);
    sheet.Text(6, column + 1, second);
    sheet.Text(6, column + 2, percents[g]);
  }
  if (undetermined) {
    sheet.Text(5, 17, "Период");
    sheet.Texts(6, 17, {"Не опр.", "Предприятие"});
  } else {
    sheet.Text(6, 17, "Предприятие");
  }

  sheet.Colour(6, 1, 1, columns, 37);
  sheet.TextFormat(6, 1, n + 2, 1);
  // The total, mobile-sources and waste groups shaded, headers and data.
  for (int column : {2, 8, 14}) {
    sheet.Colour(5, column, 1, 3, 35);
    if (n > 0) sheet.Colour(7, column, n, 3, 35);
  }
  if (undetermined) sheet.Colour(5, 17, n + 2, 1, 38);

  // The groups in the order of the columns: the totals, then the kinds 1 to 4.
  const int sums[5][2] = {{kFirstTotal, kSecondTotal}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};
  for (long r = 0; r < n; ++r) {
    const ReportRow& row = b.rows.at(static_cast<size_t>(r));
    const long at = 7 + r;
    sheet.Text(at, 1, InnOfKey(row.text[0]));
    for (int g = 0; g < 5; ++g) {
      const double a = row.amount[sums[g][0]], c = row.amount[sums[g][1]];
      sheet.Number(at, 2 + 3 * g, a);
      sheet.Number(at, 3 + 3 * g, c);
      // The same call as in Listed, so the sheet shows the percentage by which the payer was
      // chosen.
      sheet.Number(at, 4 + 3 * g, PercentDrop(a, c, true));
    }
    if (undetermined) {
      sheet.Number(at, 17, row.amount[kUndetermined]);
      sheet.Text(at, 18, row.text[1]);
    } else {
      sheet.Text(at, 17, row.text[1]);
    }
  }
  const char* books[] = {"Снижение платежей по кварталам", "Снижение платежей отчетных лет",
                         "Снижение платежей календарных лет"};
  sheet.Show(ReportBookName(books[static_cast<int>(periods)], first + " и " + second));
}

}  // namespace payment_decrease

// The builder doesn't record the mode: each collector and its writer must name the same Periods,
// or headings and columns won't fit the rows.
void CReportBuilder::Fill_Rep_144(_REP_FILTER request) {
  payment_decrease::Collect(*this, request, payment_decrease::Periods::Quarters);
}
void CReportBuilder::Make_Rep_144() { payment_decrease::Write(*this, payment_decrease::Periods::Quarters); }
void CReportBuilder::Fill_Rep_145(_REP_FILTER request) {
  payment_decrease::Collect(*this, request, payment_decrease::Periods::ReportingYears);
}
void CReportBuilder::Make_Rep_145() { payment_decrease::Write(*this, payment_decrease::Periods::ReportingYears); }
void CReportBuilder::Fill_Rep_146(_REP_FILTER request) {
  payment_decrease::Collect(*this, request, payment_decrease::Periods::CalendarYears);
}
void CReportBuilder::Make_Rep_146() { payment_decrease::Write(*this, payment_decrease::Periods::CalendarYears); }
