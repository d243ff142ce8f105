// The registry's payer lists: the contacts of the selected payers (135, and the rows of
// 532 in the same sheet) and their economic activities with their payments (136).

#include <algorithm>
#include <string>
#include <unordered_map>

#include "common/codes.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "platform/sys/io_threads.h"
#include "refbooks/classifiers.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace payer_lists {

// The builder's start for both lists: the selected payers, or none with no summary.
std::vector<SelectionEntry> Begin(CReportBuilder& b, const _REP_FILTER& request) {
  b.clear();
  b.number = request.req_no;
  b.title = request.title;
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return selected;
  b.counters[0] = static_cast<int32_t>(g_Payers.size());
  b.counters[1] = static_cast<int32_t>(selected.size());
  b.count_text.Format("%d из %d", b.counters[1], b.counters[0]);
  b.rows.reserve(selected.size());
  return selected;
}

// The names of the economic-activity reference by code, the first entry of a code.
std::unordered_map<std::string, const CString*> OkvedNames() {
  std::unordered_map<std::string, const CString*> names;
  names.reserve(okved2_v.size());
  for (const OkvedItem& item : okved2_v) names.emplace(item.i.str(), &item.n);
  return names;
}

}  // namespace payer_lists

void CReportBuilder::CollectEnterpriseList(_REP_FILTER request) {
  using namespace payer_lists;
  for (const SelectionEntry& entry : Begin(*this, request)) {
    const C_org& payer = g_Payers[static_cast<size_t>(entry.index)];
    if (request.detail != 0 && payer.EM.IsEmpty()) continue;
    ReportRow& row = rows.emplace_back();
    row.text[0] = payer.INN;
    row.text[1] = OrDash(payer.GetName());
    row.text[2] = OrDash(PayerAddress(payer));
    row.text[3] = PayerTelephones(payer);
    row.text[4] = OrDash(payer.EM);
  }
}

void CReportBuilder::WriteEnterpriseList() {
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 5, 8);
  WritePayerListFrame(sheet, *this, {"ИНН", "Название", "Адрес", "Телефон", "E-mail"});
  for (long i = 0; i < n; ++i) {
    sheet.Text(6 + i, 1, InnOfKey(rows[static_cast<size_t>(i)].text[0]));
    for (int c = 1; c < 6; ++c) sheet.Text(6 + i, 1 + c, rows[static_cast<size_t>(i)].text[c]);
  }
  sheet.Show(ReportBookName("Контакты предприятий"));
}

void CReportBuilder::CollectPayersByOkved(_REP_FILTER request) {
  using namespace payer_lists;
  const std::vector<SelectionEntry> selected = Begin(*this, request);
  rows.resize(selected.size());
  // Each row is its payer's alone: runs of rows are filled on several threads, since
  // walking every payment of every payer is most of the list's cost.
  const size_t kRun = 1024;
  RunOnIoThreads((selected.size() + kRun - 1) / kRun, [&](size_t run) {
    for (size_t i = run * kRun; i < std::min(selected.size(), (run + 1) * kRun); ++i) {
      const C_org& payer = g_Payers[static_cast<size_t>(selected[i].index)];
      ReportRow& row = rows[i];
      row.text[0] = payer.INN;
      row.text[1] = OrDash(payer.GetName());
      row.text[2] = OrDash(PayerAddress(payer));
      row.text[3] = OrDash(payer.OKVED2014);
      // The payments the payer holds, the records of one split as one payment.
      PaymentOrders orders(payer.payments);
      for (size_t k = 0; k < payer.payments.size(); ++k) {
        const PaymentRecord& p = payer.payments[k];
        if (!p.HeldByPayer()) continue;
        if (orders.First(k)) ++row.num[1];
        row.amount[0] += p.DP - p.DS;
      }
      row.num[5] = payer.IsActive() ? 1 : 0;
    }
  });
}

void CReportBuilder::WritePayersByOkved() {
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 5, 8);
  WritePayerListFrame(sheet, *this, {"ИНН", "Название", "Адрес", "ОКВЭД", "Основной", "Платежей", "Сумма", "Действующее"});
  sheet.MoneyColumns(7);
  const auto names = payer_lists::OkvedNames();
  for (long i = 0; i < n; ++i) {
    const ReportRow& r = rows[static_cast<size_t>(i)];
    sheet.Text(6 + i, 1, InnOfKey(r.text[0]));
    for (int c = 1; c < 4; ++c) sheet.Text(6 + i, 1 + c, r.text[c]);
    const auto found = names.find(FirstListedOkved(r.text[3]).str());
    sheet.Text(6 + i, 5, OrDash(found == names.end() ? CString() : *found->second));
    sheet.Integer(6 + i, 6, r.num[1]);
    sheet.Number(6 + i, 7, r.amount[0]);
    sheet.Text(6 + i, 8, r.num[5] != 0 ? "да" : "НЕТ");
  }
  sheet.Show(ReportBookName("Предприятия по ОКВЭД"));
}
