// Report 140: how many of the selected payers paid in a year, legal entities and
// entrepreneurs apart, in all and by the categories of their objects. The builder's
// values 1 to 12 count the payers of the twelve buckets, by pairs: all payments,
// categories I to IV and no category, each legal entity then entrepreneur.

#include <vector>

#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "reports/payments/payment_statistics.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace payers_by_category {

constexpr int kBuckets = 12;
constexpr int kNoCategory = 10;

// The payer's sums of the year's payments by bucket, and whether it paid in the year.
struct PayerSums {
  double sums[kBuckets] = {};
  bool paid = false;
};

PayerSums SumPayer(const C_org& payer, const _REP_FILTER& request) {
  PayerSums result;
  const int entrepreneur = IsInn12(payer.INN) ? 1 : 0;
  const int16_t flags[4] = {payer.K1, payer.K2, payer.K3, payer.K4};
  const bool noCategory = payer.K1 + payer.K2 + payer.K3 + payer.K4 == 0;
  for (const PaymentRecord& p : payer.payments) {
    if (!CountsInStatistics(p, request.oktmo)) continue;
    // A payment whose year cannot be told belongs to no year and counts nowhere.
    const int year = StatedYear(p, request.guess_period != 0);
    if (year == 0 || year != request.year) continue;
    result.paid = true;
    const double amount = p.DP - p.DS;
    result.sums[entrepreneur] += amount;
    for (int c = 0; c < 4; ++c)
      if (flags[c] != 0) result.sums[2 + 2 * c + entrepreneur] += amount;
    if (noCategory) result.sums[kNoCategory + entrepreneur] += amount;
  }
  return result;
}

}  // namespace payers_by_category

void CReportBuilder::Fill_Rep_140(_REP_FILTER request) {
  using namespace payers_by_category;
  StartCollector(*this, request);
  counters[0] = request.year;
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return;
  long counted = 0;
  for (const SelectionEntry& entry : selected) {
    const PayerSums payer = SumPayer(g_Payers.at(static_cast<size_t>(entry.index)), request);
    if (payer.paid) ++counted;
    for (int b = 0; b < kBuckets; ++b)
      if (payer.sums[b] != 0.0) amounts[b] += 1.0;
  }
  count_text.Format("%ld из %d", counted, static_cast<int>(selected.size()));
  filter_text = "";
}

void CReportBuilder::Make_Rep_140() {
  ReportSheet sheet(7, 18);
  WritePaymentTitle(sheet, title, count_text, filter_text);
  const char* groups[] = {"Всего", "I кат", "II кат", "III кат", "IV кат", "Без кат"};
  for (int g = 0; g < 6; ++g) {
    const int column = 1 + 3 * g;
    sheet.Texts(6, column, {groups[g], "ЮЛ", "ИП"});
    sheet.Colour(6, column, 1, 3, g % 2 == 0 ? 37 : 35);
    sheet.Number(7, column, amounts[2 * g] + amounts[2 * g + 1]);
    sheet.Number(7, column + 1, amounts[2 * g]);
    sheet.Number(7, column + 2, amounts[2 * g + 1]);
  }
  CString year;
  year.Format("%d", static_cast<int>(counters[0]));
  sheet.Show(ReportBookName("Плательщики по категориям", year));
}
