/*
 * Builds payment lists and day totals from the contract base and shows them as workbooks or a
 * message. The picker values are first reduced to midnights, then payments are selected or summed,
 * and the result is written row by row. Telling distributed payments from the others rests on link
 * texts that FillPaymentLinkTexts puts into the base, so it has to run before they are read. That
 * is why several functions here take the base as non-const.
 */
#include "contract_reports/statement_reports.h"

#include <algorithm>
#include <map>
#include <string>

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "common/time_memo.h"
#include "contract_reports/contract_report_filter.h"
#include "contracts/payment_distribution.h"
#include "office/output_name.h"
#include "office/report_sheet.h"
#include "platform/ui_services.h"

namespace {

// Only these five fields are filled, which is enough because the list by contracts is written
// without the link and counterpart columns.
ReportedPayment PaidInvoice(const _DOG_REC& dog, const _PLATA_REC& line) {
  ReportedPayment payment;
  payment.plat_inn = dog.inn;
  payment.PN = line.nom_pp;
  payment.T = line.data_pp;
  payment.DP = line.sum_bn;
  payment.OS = line.osn;
  return payment;
}

// The client names of the base by their keys: the name of the client's last contract.
std::map<std::string, CString> ClientNames(const ContractReportBase& base) {
  std::map<std::string, CString> names;
  // Later contracts overwrite earlier ones, but an empty name is skipped: names "A", "B" and ""
  // for one client leave "B".
  for (const _DOG_REC& dog : base.dog_v)
    if (!dog.org_name.IsEmpty()) names[dog.inn.str()] = dog.org_name;
  return names;
}

// The counterpart of a payment: the client whose file holds it, else the payer as the
// statement names it; the payment's own further text after it.
CString Counterpart(const std::map<std::string, CString>& names, const ReportedPayment& payment) {
  const auto found = names.find(payment.plat_inn.str());
  CString text = found != names.end() ? found->second : payment.SS;
  const CString& note = payment.EN;
  // With a name "A" and a note "b" the result is "A (b)"; without a name the note stands alone,
  // with no brackets.
  if (!note.IsEmpty()) text += text.IsEmpty() ? note : " (" + note + ")";
  return text;
}

// A null counterpart means the five-column list; otherwise columns 6 to 8 are written too, and the
// sheet must have been made with eight.
void WriteRow(ReportSheet& sheet, long row, const ReportedPayment& payment, const CString* counterpart) {
  sheet.Text(row, 1, ShownInn(payment.plat_inn));
  sheet.Integer(row, 2, payment.PN);
  sheet.Text(row, 3, payment.T.Format("%d.%m.%Y"));
  // The same difference that TotalsByDay adds up, so a list and the totals agree on a payment's
  // amount.
  sheet.Number(row, 4, payment.DP - payment.DS);
  sheet.Text(row, 5, payment.OS);
  if (!counterpart) return;
  sheet.Text(row, 6, payment.d_nom_str);
  sheet.Text(row, 7, payment.p_nom_str);
  sheet.Text(row, 8, *counterpart);
}

// The column titles in row 1 and widths that show a whole key, the purpose and the links.
void WriteHeader(ReportSheet& sheet, int columns) {
  // Both arrays are indexed by column - 1 and hold eight entries, so columns must not exceed 8; a
  // new column needs an entry in each.
  const char* const titles[] = {"ИНН", "№ п/п", "Дата", "Сумма", "Назначение платежа", "Договор", "Счет", "Контрагент"};
  const double widths[] = {14, 8, 11, 14, 70, 14, 16, 40};
  for (int column = 1; column <= columns; ++column) {
    sheet.Text(1, column, titles[column - 1]);
    sheet.ColumnWidth(column, widths[column - 1]);
  }
}

}  // namespace

// Both outputs are set before the order is checked, so they hold the reversed range even when the
// result is false.
bool StatementDays(CTime first, CTime second, bool rangeShown, bool checkOrder, CTime& from, CTime& to) {
  from = DayOf(first);
  to = rangeShown ? DayOf(second) : from;
  if (checkOrder && to < from) {
    AfxMessageBox("Не корректное значение.");
    return false;
  }
  return true;
}

std::vector<ReportedPayment> SelectStatementPayments(ContractReportBase& base, StatementList list, CTime from,
                                                     CTime to) {
  ContractReportFilter days;
  days.from = from;
  days.to = to;
  std::vector<ReportedPayment> payments;
  if (list == StatementList::ByContracts) {
    // An invoice line counts when it is cashless and has a non-zero bn_pp; its day is that of the
    // payment order, data_pp, not the invoice's own date.
    for (const _DOG_REC& dog : base.dog_v)
      for (const _PLATA_REC& line : dog.plata_v)
        if (line.bn != 0 && line.bn_pp != 0 && days.HoldsDay(line.data_pp)) payments.push_back(PaidInvoice(dog, line));
  } else {
    // The full statement keeps every payment of the days whatever its links, so the marking is
    // skipped for it.
    if (list != StatementList::Statement) FillPaymentLinkTexts(base);
    for (const ReportedPayment& payment : base.fp_v) {
      if (!days.HoldsDay(payment.T)) continue;
      // A payment counts as distributed when it has a contract link text.
      const bool distributed = !payment.d_nom_str.IsEmpty();
      if ((list == StatementList::NotDistributed && distributed) || (list == StatementList::Distributed && !distributed))
        continue;
      payments.push_back(payment);
    }
  }
  // Stable, so payments with equal times keep the order of the base.
  std::stable_sort(payments.begin(), payments.end(),
                   [](const ReportedPayment& a, const ReportedPayment& b) { return a.T < b.T; });
  return payments;
}

void StatementPaymentsReport(ContractReportBase& base, StatementList list, CTime first, CTime second, bool rangeShown,
                             BulkProgress& progress) {
  CTime from, to;
  // Checked before the progress window opens, so a refusal has nothing to close.
  if (!StatementDays(first, second, rangeShown, list != StatementList::Statement, from, to)) return;
  progress.Open("Обработка договоров");
  const std::vector<ReportedPayment> payments = SelectStatementPayments(base, list, from, to);
  if (payments.empty()) {
    AfxMessageBox("Данные отсутствуют.");
    progress.Close();
    return;
  }
  const bool withLinks = list == StatementList::Distributed;
  const int columns = withLinks ? 8 : 5;
  ReportSheet sheet(static_cast<long>(payments.size()) + 1, columns);
  sheet.TextColumns(1, 3);
  sheet.MoneyColumns(4);
  WriteHeader(sheet, columns);
  // Names are needed for the counterpart column alone, so the walk over the contracts is spared
  // for the other lists.
  const std::map<std::string, CString> names = withLinks ? ClientNames(base) : std::map<std::string, CString>();
  for (size_t i = 0; i < payments.size(); ++i) {
    const CString counterpart = withLinks ? Counterpart(names, payments[i]) : CString();
    // Row 1 holds the titles, so payment 0 goes to row 2; this is also why the sheet has one row
    // more than there are payments.
    WriteRow(sheet, static_cast<long>(i) + 2, payments[i], withLinks ? &counterpart : nullptr);
  }
  sheet.Show(
      OutputName(withLinks ? "Распределенные платежи выписки" : "Платежи выписки", "", "", CTime::GetCurrentTime()));
  progress.Close();
}

// The base must have been marked beforehand: without link texts the payments would all be summed
// as not distributed.
std::map<int64_t, DayTotals> TotalsByDay(const ContractReportBase& marked) {
  std::map<int64_t, DayTotals> days;
  // The totals of a time's calendar day, looked up once for each time met.
  const auto totalsOf = [&days](CTime time) { return &days[DayOf(time).GetTime()]; };
  // The memo may keep pointers into the map because std::map elements stay in place when others
  // are inserted. Looking up a new day creates its entry with zeros.
  TimeMemo<DayTotals*, decltype(totalsOf)> totals(totalsOf);
  const auto of = [&totals](CTime time) -> DayTotals& { return *totals(time); };
  for (const ReportedPayment& payment : marked.fp_v) {
    DayTotals& day = of(payment.T);
    const double amount = payment.DP - payment.DS;
    // Each amount goes into bank and into exactly one of the two parts: 100 distributed and 50 not
    // give bank 150, so bank less both parts is 0 apart from rounding.
    day.bank += amount;
    (payment.d_nom_str.IsEmpty() ? day.notDistributed : day.distributed) += amount;
  }
  // Cash lines fall on their own date and cashless ones on the date of the payment order; a
  // cashless line whose bn_pp is 0 enters no total.
  for (const _DOG_REC& dog : marked.dog_v) {
    for (const _PLATA_REC& line : dog.plata_v) {
      if (line.bn == 0)
        of(line.data).cash += line.sum;
      else if (line.bn_pp != 0)
        of(line.data_pp).byInvoices += line.sum_bn;
    }
  }
  return days;
}

DayTotals ComputeDayTotals(ContractReportBase& base, CTime day) {
  FillPaymentLinkTexts(base);
  const std::map<int64_t, DayTotals> days = TotalsByDay(base);
  // The keys are midnights, so the day is cut the same way before the lookup; a day without
  // entries gives zeros.
  const auto found = days.find(DayOf(day).GetTime());
  return found != days.end() ? found->second : DayTotals();
}

void ShowDayTotals(ContractReportBase& base, CTime day) {
  const DayTotals t = ComputeDayTotals(base, day);
  // Amounts with two decimals: a balanced day's differences, a rounding apart from 0, show 0,00.
  CString text;
  // With bank 150, not distributed 50, distributed 100 and 80 by invoices, the statement error is
  // 0,00 and the invoice error is 80 - 100 = -20.
  text.Format(
      "Сумма по выписке: %s\n\n - не разнесено: %s\n - разнесено: %s\n\n- б/н в счетах: %s\n\nОШИБКА ВЫПИСКИ: "
      "%s\n\nОШИБКА В СЧЕТАХ: %s\n\nКАССА: %s",
      FormatMoney(t.bank).GetString(), FormatMoney(t.notDistributed).GetString(),
      FormatMoney(t.distributed).GetString(), FormatMoney(t.byInvoices).GetString(),
      FormatMoney(t.bank - t.notDistributed - t.distributed).GetString(),
      FormatMoney(t.byInvoices - t.distributed).GetString(), FormatMoney(t.cash).GetString());
  AfxMessageBox(text);
}

namespace {

// The next calendar day's midnight, whatever the length of this one.
CTime NextDay(CTime day) { return DayOf(CTime(day.GetTime() + 36 * 3600)); }

void WriteTotalsRow(ReportSheet& sheet, long row, CTime day, const DayTotals& t) {
  sheet.Text(row, 1, day.Format("%d.%m.%Y"));
  // The order must match the titles from column 2 on in DayTotalsReport; value 0 goes to column 2
  // and value 6 to column 8.
  const double values[] = {t.bank,       t.notDistributed, t.distributed, t.byInvoices,
                           t.bank - t.distributed - t.notDistributed, t.byInvoices - t.distributed, t.cash};
  for (int i = 0; i < 7; ++i) sheet.Number(row, i + 2, values[i]);
}

}  // namespace

void DayTotalsReport(ContractReportBase& base, CTime first, CTime second, bool rangeShown, BulkProgress& progress) {
  CTime from, to;
  if (!StatementDays(first, second, rangeShown, true, from, to)) return;
  progress.Open("Обработка договоров");
  FillPaymentLinkTexts(base);
  const std::map<int64_t, DayTotals> totals = TotalsByDay(base);
  std::vector<CTime> days;
  // NextDay adds 36 hours and cuts to midnight, landing at about noon of the next day even if this
  // one has 23 or 25 hours. Adding 24 hours to a 25-hour day would give 23:00 of the same day, and
  // the loop would not end.
  for (CTime day = from; day <= to; day = NextDay(day)) days.push_back(day);
  ReportSheet sheet(static_cast<long>(days.size()) + 1, 8);
  sheet.TextColumns(1, 1);
  sheet.MoneyColumns(2, 7);
  sheet.Texts(1, 1, {"Дата", "Банк", "Не разнесено", "Разнесено", "По счетам", "ОШИБКА ВЫПИСКИ", "ОШИБКА СЧЕТОВ",
                     "Касса"});
  // A cancel ends the loop, and the sheet is still shown with the rows written so far.
  for (size_t i = 0; i < days.size() && progress.Continue(); ++i) {
    CString text = "Обрабатывается " + days[i].Format("%d.%m.%Y");
    progress.Title(text);
    text.Format("%d", static_cast<int>(i) + 1);
    progress.Count(text);
    // The days are already midnights, from StatementDays and NextDay, so they match the map's keys
    // directly; a day without payments still gets its row, with zeros.
    const auto found = totals.find(days[i].GetTime());
    WriteTotalsRow(sheet, static_cast<long>(i) + 2, days[i], found != totals.end() ? found->second : DayTotals());
  }
  sheet.Show(OutputName("Итоги выписки по дням", "", "", CTime::GetCurrentTime()));
  progress.Close();
}
