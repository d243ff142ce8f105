// Report 528: the payments the treasury credited to the selected payers within a range
// of treasury dates, a group per budget code with its treasury, base and clarification
// sums, and with "детально" every payment with its period.

#include <algorithm>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/number_format.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "payments/stuff_reference.h"
#include "platform/ui_services.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace treasury_receipts {

enum Counter { kDetail, kPayments, kPayers };
enum Amount { kTreasuryTotal, kBaseTotal };

// Every payment's base sum is rounded, so a group adds up to its detail rows.
double BaseSum(const PaymentRecord& p) { return Round2(p.NetAmount()); }

bool Taken(const PaymentRecord& p, const _REP_FILTER& request, bool pnvosOnly) {
  if (pnvosOnly && p.KbkPaymentKind() == 0) return false;
  if (p.GivenAway()) return false;
  const CTime date = p.GetDate(nullptr, 1);
  if (date < request.post_from || date > request.post_to) return false;
  return p.KB.Left(3) != "100";
}

// "2020 / 3" of the stated period, else of the one the period rule works out.
CString PeriodText(const PaymentRecord& p) {
  uint16_t year = 0, quarter = 0;
  if (p.YR != 0 && p.KV != 0) {
    year = static_cast<uint16_t>(p.YR);
    quarter = static_cast<uint16_t>(p.KV);
  } else {
    p.GetPeriod(year, quarter);
  }
  if (year == 0) return "не определен";
  CString text;
  text.Format("%d / %d", year, quarter);
  return text;
}

// The value of the code's leading digits without their leading zeros: codes compare by
// it exactly (shorter first, then digit by digit), where a double would lose the last
// digits of a 20-digit code.
std::string CodeValue(const CString& code) {
  const std::string& text = code.str();
  size_t end = 0;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  size_t start = 0;
  while (start < end && text[start] == '0') ++start;
  return text.substr(start, end - start);
}

CString KindText(int16_t kind) {
  static const char* const kTexts[] = {"РД", "З", "НУ", "У", "В", "-", "Р"};
  return kind >= 0 && kind <= 6 ? CString(kTexts[kind]) : CString("-");
}

bool KbkTableLess(const KbkGroupTable& a, const KbkGroupTable& b) {
  const std::string x = CodeValue(a.oktmo);
  const std::string y = CodeValue(b.oktmo);
  return x.size() != y.size() ? x.size() < y.size() : x < y;
}

}  // namespace treasury_receipts

void CReportBuilder::Fill_Rep_528(_REP_FILTER request) {
  using namespace treasury_receipts;
  StartCollector(*this, request);
  const bool pnvosOnly = request.amount1 > 0.0;
  count_text = pnvosOnly ? "ПНВОС" : "Все КБК";
  counters[kDetail] = request.detail;
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  for (const SelectionEntry& entry : selected) {
    const std::vector<PaymentRecord>& payments = g_Payers.at(static_cast<size_t>(entry.index)).payments;
    PaymentOrders orders(payments);
    bool counted = false;
    for (size_t i = 0; i < payments.size(); ++i) {
      if (!Taken(payments[i], request, pnvosOnly)) continue;
      PaymentRecord p = payments[i];
      counted = true;
      if (orders.First(i)) ++counters[kPayments];
      if (p.OD == 2) p.EN.Format("Отнесение платежа от ИНН %s", ShownInn(p.OPI).GetString());
      if (request.detail && p.KbkPaymentKind() != 0) p.SS = PeriodText(p);
      // What the treasury credited counts a payment order once, on the record split and
      // not on its parts; the base sum counts each part where it went.
      amounts[kTreasuryTotal] += p.TreasuryAmount();
      amounts[kBaseTotal] += BaseSum(p);
      auto group = std::find_if(groups.begin(), groups.end(), [&](const KbkGroupTable& g) { return g.oktmo == p.KB; });
      if (group == groups.end()) {
        groups.emplace_back();
        group = groups.end() - 1;
        group->oktmo = p.KB;
      }
      group->amount1 += p.TreasuryAmount();
      group->amount2 += BaseSum(p);
      if (p.U == 2) group->amount3 += p.IsSplitPart() ? 0.0 : p.DP;
      group->payments.push_back(std::move(p));
    }
    if (counted) ++counters[kPayers];
  }
  // Groups of equal codes cannot occur; equal values keep their order.
  std::stable_sort(groups.begin(), groups.end(), KbkTableLess);
}

void CReportBuilder::Make_Rep_528() {
  using namespace treasury_receipts;
  if (groups.empty()) {
    AfxMessageBox("Данные отсутствуют!");
    return;
  }
  const long n = static_cast<long>(groups.size());
  long paymentCount = 0;
  for (const KbkGroupTable& g : groups) paymentCount += static_cast<long>(g.payments.size());
  const bool detailed = counters[kDetail] != 0;
  const long r = n + 12;  // "Детально:"
  ReportSheet sheet(detailed ? r + paymentCount + 1 : n + 10, detailed ? 14 : 10);
  // The sums of the totals and of the codes in C to E, of the detail's payments in A and
  // B; the counts and payment numbers among them are whole numbers.
  sheet.MoneyColumns(1, 5);
  WriteSheetStamp(sheet, "Период:", title, count_text);
  const char* labels[] = {"Сумма ФК:", "Сумма База:", "Платежей:", "Плательщиков:"};
  for (int i = 0; i < 4; ++i) sheet.Text(4 + i, 1, labels[i]);
  sheet.Number(4, 3, amounts[kTreasuryTotal]);
  sheet.Number(5, 3, amounts[kBaseTotal]);
  sheet.Integer(6, 3, counters[kPayments]);
  sheet.Integer(7, 3, counters[kPayers]);
  sheet.Text(9, 1, "Сводная таблица:");
  sheet.Texts(10, 1, {"КБК", "Наименование", "Сумма ФК", "Сумма База", "Сумма УН"});
  sheet.Colour(10, 1, 1, 6, 37);
  sheet.TextFormat(11, 1, n, 1);
  for (long k = 0; k < n; ++k) {
    const KbkGroupTable& g = groups.at(static_cast<size_t>(k));
    sheet.Text(11 + k, 1, g.oktmo);
    sheet.Text(11 + k, 2, g_StuffReference.FindStuffKbk(g.oktmo).n);
    sheet.Number(11 + k, 3, g.amount1);
    sheet.Number(11 + k, 4, g.amount2);
    sheet.Number(11 + k, 5, g.amount3);
  }
  if (detailed) {
    sheet.Text(r, 1, "Детально:");
    sheet.Texts(r + 1, 1, {"Сумма ФК", "Сумма База", "Дата ФК", "Дата ПП", "№ ПП", "Тип", "ОКТМО", "КБК", "Период",
                           "ИНН", "КПП", "Примечания", "Плательщик", "Назначение платежа"});
    sheet.Colour(r + 1, 1, 1, 13, 37);
    sheet.TextFormat(r, 7, paymentCount + 2, 5);
    long row = r + 2;
    for (const KbkGroupTable& g : groups)
      for (const PaymentRecord& p : g.payments) {
        sheet.Number(row, 1, p.TreasuryAmount());
        sheet.Number(row, 2, BaseSum(p));
        sheet.Text(row, 3, p.GetDate(nullptr, 1).Format("%d.%m.%Y"));
        sheet.Text(row, 4, p.T.Format("%d.%m.%Y"));
        sheet.Integer(row, 5, p.PN);
        sheet.Text(row, 6, KindText(p.U));
        // The payments come from the payer files, which keep no INN of their source
        // document: the loader's owner key is no such INN, so "ИНН" stays empty.
        const CString texts[] = {p.M, p.KB, p.SS, CString(), p.K, p.EN, p.N, p.OS};
        for (int i = 0; i < 8; ++i) sheet.Text(row, 7 + i, texts[i]);
        ++row;
      }
  }
  sheet.Show(ReportBookName("Поступления ФК", title));
}
