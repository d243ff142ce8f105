/*
 * Builds two Excel-style reports from the contract lines in base.dog_v: sums closed within a
 * period, and payments received within it. Each report first collects its lines into a ClosedLines
 * through Pass, which applies the filter and lets the user stop, and only then lays out a
 * ReportSheet from the totals and the line copies. Cash, PaymentDate and PaidAmount decide for
 * both which fields of a line count as its payment. The sheet is sized from the collected lists,
 * so collection has to be complete before the sheet is created.
 */
#include "contract_reports/closed_reports.h"

#include <algorithm>

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "contract_reports/contract_base.h"
#include "contract_reports/contract_report_frame.h"
#include "contract_reports/contract_report_lines.h"
#include "contracts/data/contract_types.h"
#include "contracts/document_text.h"
#include "office/output_name.h"
#include "office/report_sheet.h"

namespace {

// A line with bn equal to 0 is cash: its own date and sum are the payment. Otherwise the line is
// an invoice, data and sum describe the invoice itself, and the payment is in data_pp and sum_bn.
bool Cash(const _PLATA_REC& line) { return line.bn == 0; }
CTime PaymentDate(const _PLATA_REC& line) { return Cash(line) ? line.data : line.data_pp; }
double PaidAmount(const _PLATA_REC& line) { return Cash(line) ? line.sum : line.sum_bn; }
bool Dated(CTime time) { return time.GetTime() != 0; }

// Whether the line is closed: an act with its date and, for an invoice, the date of the
// payment order.
bool Closed(const _PLATA_REC& line) {
  return line.act != 0 && Dated(line.act_data) && (Cash(line) || Dated(line.data_pp));
}

// The closing day is the later of payment and act: paid on 5 March with an act of 12 April, the
// line is closed in April. Closed is tested first so that an undated payment or act never reaches
// the comparison.
bool ClosedIn(const _PLATA_REC& line, const ContractReportFilter& filter) {
  return Closed(line) && filter.HoldsDay(std::max(PaymentDate(line), line.act_data));
}

// The line with its contract's fields, as the rows show it.
_PLATA_REC Stamped(const _DOG_REC& dog, const _PLATA_REC& line, double closed) {
  _PLATA_REC copy = ContractLine(dog, line);
  copy.rep_sum = closed;
  return copy;
}

// An invoice adds its invoiced sum here, the one shown in column 6, while the closed totals add
// PaidAmount, which is sum_bn. With an invoice of 1000 paid by 600, cashless grows by 1000 and
// closed by 600, so the two need not agree.
void CountPaid(const _PLATA_REC& line, ClosedLines& result) {
  if (Cash(line)) {
    result.cash += line.sum;
    ++result.cashCount;
  } else {
    result.cashless += line.sum;
    ++result.cashlessCount;
  }
}

// One pass over the contracts the filter takes, visit(dog, line) on each line of the
// filter's person; false when the user stopped it. The second pass of a report shows
// its progress on the bar.
template <class Visit>
bool Pass(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress, bool onBar,
          Visit visit) {
  const auto& contracts = base.dog_v;
  if (onBar) {
    progress.Title("Сбор сведений...");
    progress.Range(static_cast<int>(contracts.size()));
  }
  for (size_t i = 0; i < contracts.size(); ++i) {
    // Asked before each contract, so a stop leaves the result filled with the contracts visited so
    // far; the reports drop such a result.
    if (!progress.Continue()) return false;
    if (onBar)
      progress.Position(static_cast<int>(i));
    else if (i % 500 == 0)
      progress.Count(CString(std::to_string(i)));
    const _DOG_REC& dog = contracts[i];
    // Subdivision and type belong to the contract and are tested once; the person belongs to the
    // line and is tested on each.
    if (!filter.HoldsSubdivision(dog.pc) || !filter.HoldsType(dog.type)) continue;
    for (const _PLATA_REC& line : dog.plata_v)
      if (filter.HoldsPerson(line.iotv)) visit(dog, line);
  }
  return true;
}

// With one person chosen, the name is taken from the lines collected, so the selection has to run
// before the header is written.
void WriteHeader(ReportSheet& sheet, const ContractReportFilter& filter, const ClosedLines& result) {
  sheet.Text(1, 1, "Период:");
  sheet.Text(1, 2, DayText(filter.from) + " -- " + DayText(filter.to));
  sheet.Text(2, 1, "Исполнитель:");
  sheet.Text(2, 2, filter.person == kAllEntries ? CString("Все исполнители") : result.person);
}

// A summary row: the amount, its label and, when counted, the count and "платежей".
void WriteTotal(ReportSheet& sheet, long row, double amount, const char* label, const int32_t* count = nullptr) {
  sheet.Number(row, 1, amount);
  sheet.Text(row, 2, label);
  if (!count) return;
  sheet.Integer(row, 4, *count);
  sheet.Text(row, 5, "платежей");
}

// The amounts: closed, cash, cashless, and the invoice's; the counts beside them whole.
void MoneyColumns(ReportSheet& sheet) {
  sheet.MoneyColumns(1, 3);
  sheet.MoneyColumns(6);
}

void WriteColumnHeaders(ReportSheet& sheet, long row, bool withType) {
  sheet.Texts(row, 1, {"Закрыто", "Нал, р", "Бн, р", "ДатаПрих", "Док.", "Счет", "Выставлен", "Акт от", "Отв.",
                       "Договор", "ИНН", "Контрагент"});
  if (withType) sheet.Text(row, 13, "Тип договора");
}

// The found index points into dogovor_type_v, which therefore has to be loaded before the rows are
// written.
CString TypeName(int32_t type) {
  const int found = FindContractType(type);
  return found < 0 ? CString("Тип договора не определен") : dogovor_type_v[static_cast<size_t>(found)].n;
}

void WriteLineRow(ReportSheet& sheet, long row, const _PLATA_REC& line, bool withType) {
  const bool cash = Cash(line);
  // An invoice without a payment order leaves the date and document columns blank; a cash line
  // shows its own date and number there.
  const bool paidByOrder = !cash && line.bn_pp != 0;
  if (line.rep_sum != 0.0) sheet.Number(row, 1, line.rep_sum);
  if (cash && line.sum != 0.0) sheet.Number(row, 2, line.sum);
  if (!cash && line.sum_bn != 0.0) sheet.Number(row, 3, line.sum_bn);
  if (cash || paidByOrder) {
    CString document;
    document.Format(cash ? "ПКО %ld" : "пп %ld", static_cast<long>(cash ? line.nom : line.nom_pp));
    sheet.Text(row, 4, DayText(cash ? line.data : line.data_pp));
    sheet.Text(row, 5, document);
  }
  if (!cash) {
    sheet.Number(row, 6, line.sum);
    sheet.Text(row, 7, DayText(line.data));
  }
  if (line.act != 0) sheet.Text(row, 8, DayText(line.act_data));
  sheet.Text(row, 9, line.otv);
  CString contract;
  contract.Format("%s от %s", FormatDocNumber(line.d_type, line.d_nom, line.d_ps).GetString(),
                  DayText(line.d_data).GetString());
  sheet.Text(row, 10, contract);
  sheet.Text(row, 11, InnOfKey(line.d_inn));
  sheet.Text(row, 12, line.rep_text);
  if (withType) sheet.Text(row, 13, TypeName(line.d_type));
}

void WriteRows(ReportSheet& sheet, long first, const std::vector<_PLATA_REC>& lines, bool withType) {
  for (size_t i = 0; i < lines.size(); ++i) WriteLineRow(sheet, first + static_cast<long>(i), lines[i], withType);
}

}  // namespace

// Two passes split the lines closed in the period by their own date, data: those dated inside it
// go to lines, the others to before. A stop in the first pass skips the second, and either stop
// returns false.
bool SelectClosedLines(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress,
                       ClosedLines& result) {
  const bool first = Pass(base, filter, progress, false, [&](const _DOG_REC& dog, const _PLATA_REC& line) {
    if (!ClosedIn(line, filter) || !filter.HoldsDay(line.data)) return;
    result.person = line.otv;
    CountPaid(line, result);
    result.closed += PaidAmount(line);
    result.lines.push_back(Stamped(dog, line, PaidAmount(line)));
  });
  return first && Pass(base, filter, progress, true, [&](const _DOG_REC& dog, const _PLATA_REC& line) {
    if (!ClosedIn(line, filter) || filter.HoldsDay(line.data)) return;
    result.person = line.otv;
    result.closedBefore += PaidAmount(line);
    ++result.beforeCount;
    // A line with a zero payment is counted but gets no row, so beforeCount may exceed the number
    // of rows listed.
    if (PaidAmount(line) != 0.0) result.before.push_back(Stamped(dog, line, PaidAmount(line)));
  });
}

// Lines are taken by payment date alone, whether or not they have an act.
bool SelectPaidLines(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress,
                     ClosedLines& result) {
  const bool done = Pass(base, filter, progress, false, [&](const _DOG_REC& dog, const _PLATA_REC& line) {
    if (!Dated(PaymentDate(line)) || !filter.HoldsDay(PaymentDate(line))) return;
    result.person = line.otv;
    CountPaid(line, result);
    // Without an act nothing is closed yet: the 0 leaves the "Закрыто" column of the row blank.
    result.lines.push_back(Stamped(dog, line, line.act != 0 ? PaidAmount(line) : 0.0));
  });
  // The order is by data_pp for cash lines too; lines with equal dates stay in the order of their
  // contracts.
  std::stable_sort(result.lines.begin(), result.lines.end(),
                   [](const _PLATA_REC& a, const _PLATA_REC& b) { return a.data_pp < b.data_pp; });
  return done;
}

void ClosedSumsReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress) {
  if (SaidNoContractSelected(base, filter)) return;
  ClosedLines result;
  progress.Open(ContractReportFrame::ItemsTitle(base.dog_v.size()));
  const bool collected = SelectClosedLines(base, filter, progress, result);
  progress.Close();
  if (!collected) return;
  // Rows start at 17, so three rows stay blank before the second title: 5 lines fill rows 17 to
  // 21, the title is in row 25 and the earlier invoices start at 26. The sheet's row count ends
  // exactly at the last of them.
  const long title = 20 + static_cast<long>(result.lines.size());
  ReportSheet sheet(title + static_cast<long>(result.before.size()), 12);
  MoneyColumns(sheet);
  WriteHeader(sheet, filter, result);
  WriteTotal(sheet, 4, result.closed + result.closedBefore, "закрыто всего");
  sheet.Text(6, 1, "ПЛАТЕЖИ В ТЕЧЕНИИ ПЕРИОДА:");
  WriteTotal(sheet, 7, result.closed, "закрыто");
  WriteTotal(sheet, 8, result.cash, "нал", &result.cashCount);
  WriteTotal(sheet, 9, result.cashless, "безнал", &result.cashlessCount);
  sheet.Text(11, 1, "ПРЕДЫДУЩИЕ ПЛАТЕЖИ:");
  WriteTotal(sheet, 12, result.closedBefore, "закрыто", &result.beforeCount);
  WriteColumnHeaders(sheet, 16, false);
  WriteRows(sheet, 17, result.lines, false);
  sheet.Text(title, 1, "ЗАКРЫТЫЕ СУММЫ ВЫСТАВЛЕННЫЕ ВНЕ ПЕРИОДА");
  WriteRows(sheet, title + 1, result.before, false);
  sheet.Show(OutputName("Закрытые суммы", "", "", CTime::GetCurrentTime()));
}

void PaymentsReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress) {
  if (SaidNoContractSelected(base, filter)) return;
  ClosedLines result;
  progress.Open(ContractReportFrame::ItemsTitle(base.dog_v.size()));
  const bool collected = SelectPaidLines(base, filter, progress, result);
  progress.Close();
  if (!collected) return;
  // Only this report shows the contract type, so the table is loaded here, and only when it is
  // still empty.
  if (dogovor_type_v.empty()) LoadContractTypes();
  // Ten rows of totals and headers stand above the lines, which start at row 11; the thirteenth
  // column is the contract type.
  ReportSheet sheet(10 + static_cast<long>(result.lines.size()), 13);
  MoneyColumns(sheet);
  WriteHeader(sheet, filter, result);
  sheet.Text(5, 1, "ОПЛАТЫ В ТЕЧЕНИИ ПЕРИОДА:");
  WriteTotal(sheet, 6, result.cash, "нал", &result.cashCount);
  WriteTotal(sheet, 7, result.cashless, "безнал", &result.cashlessCount);
  WriteColumnHeaders(sheet, 10, true);
  WriteRows(sheet, 11, result.lines, true);
  sheet.Show(OutputName("Оплаты по договорам", "", "", CTime::GetCurrentTime()));
}
