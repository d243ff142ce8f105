// Report 142, "Похожие платежи": within each payer, two payments of one year with the
// same order number, exactly the same amount and dates less than a day apart, which may
// be one payment entered twice; the records of one split are one payment. The pairs are
// marked in a set of the collector's own: the payer list is only read.

#include <cstdlib>
#include <vector>

#include "common/codes.h"
#include "office/report_sheet.h"
#include "payments/list_sorts.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace similar_payments {

constexpr int kShortestCode = 17;  // shorter codes take no part
constexpr long kDay = 86400;

// The amount compared: the amount before its last correction when there is one.
double ComparedAmount(const PaymentRecord& p) { return p.DPO > 0 ? p.DPO : p.DP - p.DS; }

bool Similar(const PaymentRecord& earlier, const PaymentRecord& later) {
  return later.PN == earlier.PN && ComparedAmount(later) == ComparedAmount(earlier) &&
         std::labs(static_cast<long>(later.T.GetTime()) - static_cast<long>(earlier.T.GetTime())) / kDay == 0;
}

// The marks of the payer's payments that pair: each earlier payment of the year, not
// yet marked, with the first later one like it that is not of its own split.
std::vector<char> MarkPairs(const std::vector<PaymentRecord>& payments, int year) {
  std::vector<char> marked(payments.size(), 0);
  const std::vector<size_t> origins = SplitOrigins(payments);
  for (size_t j = 0; j < payments.size(); ++j) {
    const PaymentRecord& earlier = payments[j];
    if (earlier.KB.GetLength() < kShortestCode || earlier.T.GetYear() != year || marked[j]) continue;
    for (size_t k = j + 1; k < payments.size(); ++k) {
      if (payments[k].KB.GetLength() < kShortestCode || origins[k] == origins[j] || !Similar(earlier, payments[k]))
        continue;
      marked[j] = marked[k] = 1;
      break;
    }
  }
  return marked;
}

const char* KindFormat(int16_t kind) {
  switch (kind) {
    case 1: return "[%ld] З";
    case 2: return "[%ld] УН";
    case 3: return "[%ld] У";
    case 4: return "[%ld] В";
    case 6: return "[%ld] Р";
    default: return "[%ld]";
  }
}

}  // namespace similar_payments

void CReportBuilder::Fill_Rep_142(_REP_FILTER request) {
  using namespace similar_payments;
  StartCollector(*this, request);
  const int year = static_cast<int16_t>(request.year);
  title.Format("%d", year);
  for (const C_org& payer : g_Payers) {
    const std::vector<char> marked = MarkPairs(payer.payments, year);
    std::vector<ReportRow> listed;
    for (size_t i = 0; i < payer.payments.size(); ++i) {
      if (!marked[i]) continue;
      const PaymentRecord& p = payer.payments[i];
      ReportRow& row = listed.emplace_back();
      row.text[0] = payer.INN;
      row.text[2] = p.KB;
      row.text[3] = p.T.Format("%d.%m.%Y");
      row.text[5] = p.M;
      row.num[0] = p.PN;
      row.num[1] = p.U;
      row.num[2] = static_cast<int32_t>(i);
      row.amount[0] = ComparedAmount(p);
      row.amount[1] = p.DP - p.DS;
    }
    SortByPaymentNumber(listed);
    rows.insert(rows.end(), listed.begin(), listed.end());
  }
}

void CReportBuilder::Make_Rep_142() {
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 5, 8);
  sheet.Texts(1, 1, {"Отчет:", "", "Похожие платежи"});
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Год:");
  sheet.Text(3, 3, title);
  sheet.Texts(5, 1, {"ИНН", "№ ПП", "Дата ПП", "Сумма", "Итог", "ОКТМО", "КБК", "Тип"});
  sheet.Colour(5, 1, 1, 8, 37);
  for (int column : {1, 6, 7}) sheet.TextFormat(1, column, n + 5, 1);
  sheet.MoneyColumns(4, 2);
  for (long r = 0; r < n; ++r) {
    const ReportRow& row = rows.at(static_cast<size_t>(r));
    const long at = 6 + r;
    sheet.Text(at, 1, InnOfKey(row.text[0]));
    sheet.Integer(at, 2, row.num[0]);
    sheet.Text(at, 3, row.text[3]);
    sheet.Number(at, 4, row.amount[0]);
    sheet.Number(at, 5, row.amount[1]);
    sheet.Text(at, 6, row.text[5]);
    sheet.Text(at, 7, row.text[2]);
    CString kind;
    kind.Format(similar_payments::KindFormat(static_cast<int16_t>(row.num[1])), static_cast<long>(row.num[2]));
    sheet.Text(at, 8, kind);
  }
  sheet.Show(ReportBookName("Похожие платежи", title));
}
