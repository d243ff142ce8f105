/*
 * Makes two reports on payment lines that differ only in their last test: not settled, or without
 * an act. SelectLines applies the shared filter and returns copies that already carry their
 * contract's details, so a row is written without going back to the contract. LineReport then
 * either says why nothing was found or fills in the common headings and writes the rows through
 * the frame.
 */
#include "contract_reports/invoice_reports.h"

#include "common/codes.h"
#include "contract_reports/contract_report_frame.h"
#include "contract_reports/contract_report_lines.h"
#include "contracts/data/contract_types.h"
#include "contracts/document_text.h"
#include "platform/ui_services.h"

namespace {

// The period is tested on the line's date, not the contract's, so a recent line of an old contract
// is taken.
template <class Test>
std::vector<_PLATA_REC> SelectLines(const ContractReportBase& base, const ContractReportFilter& filter, Test takes) {
  return CollectLines(
      base, [&](const _DOG_REC& dog) { return filter.HoldsSubdivision(dog.pc) && filter.HoldsType(dog.type); },
      [&](const _PLATA_REC& line) { return filter.HoldsDay(line.data) && filter.HoldsPerson(line.iotv) && takes(line); });
}

// A cash line is unsettled only when its sum is zero. A cashless one needs a payment order and
// equal, non-zero sums: 1000 invoiced with 400 paid stays unsettled, and so does an overpayment.
bool Unsettled(const _PLATA_REC& line) {
  if (line.bn == 0) return line.sum == 0.0;
  return line.bn_pp == 0 || line.sum != line.sum_bn || line.sum == 0.0 || line.sum_bn == 0.0;
}

// The row of a line.
void WriteLineRow(ReportSheet& sheet, long row, const _PLATA_REC& line) {
  CString contract;
  contract.Format("%s от %s", FormatDocNumber(line.d_type, line.d_nom, line.d_ps).GetString(),
                  DayText(line.d_data).GetString());
  const bool cash = line.bn == 0;
  // Cash has no separate payment record: the line's own date and sum also fill the payment
  // columns.
  const bool paid = cash || line.bn_pp != 0;
  sheet.Text(row, 1, contract);
  sheet.Text(row, 2, cash ? "касса" : "безнал.");
  sheet.Text(row, 3, LineDocumentNumber(line));
  sheet.Text(row, 4, DayText(line.data));
  sheet.Number(row, 5, line.sum);
  sheet.Text(row, 6, paid ? DayText(cash ? line.data : line.data_pp) : CString());
  if (paid)
    sheet.Number(row, 7, cash ? line.sum : line.sum_bn);
  else
    sheet.Text(row, 7, "");
  sheet.Text(row, 8, line.act != 0 ? DayText(line.act_data) : CString());
  sheet.Text(row, 9, line.otv);
  sheet.Text(row, 10, InnOfKey(line.d_inn));
  sheet.Text(row, 11, line.rep_text);
}

// The frame is taken by value: the caller sets the book name and text columns, and the parts
// common to both reports are added here.
void LineReport(const ContractReportBase& base, const ContractReportFilter& filter,
                const std::vector<_PLATA_REC>& lines, ContractReportFrame frame,
                BulkProgress& progress) {
  if (lines.empty()) {
    AfxMessageBox(NothingSelectedText(base, filter));
    return;
  }
  if (dogovor_type_v.empty()) LoadContractTypes();
  // The headings follow the column order of WriteLineRow, and the money columns below are the two
  // it fills with amounts, so all three change together.
  frame.header = {"Договор", "Тип",        "№ пл.док.", "Выставлен", "Сумма", "Оплачен",
                  "Сумма",   "Акт",        "Ответственный", "ИНН", "Контрагент"};
  frame.title = ContractReportFrame::ItemsTitle(base.dog_v.size());
  frame.money = {5, 7};
  frame.Write(lines.size(), progress, [&](ReportSheet& sheet, long row, size_t i) { WriteLineRow(sheet, row, lines[i]); });
}

}  // namespace

std::vector<_PLATA_REC> SelectUnpaidCashless(const ContractReportBase& base, const ContractReportFilter& filter) {
  return SelectLines(base, filter, Unsettled);
}

// Payment plays no part here: a fully paid line without an act is taken too.
std::vector<_PLATA_REC> SelectWithoutActs(const ContractReportBase& base, const ContractReportFilter& filter) {
  return SelectLines(base, filter, [](const _PLATA_REC& line) { return line.act == 0; });
}

void CashlessUnpaidReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress) {
  ContractReportFrame frame;
  frame.book = "Безнал без оплаты";
  LineReport(base, filter, SelectUnpaidCashless(base, filter), frame, progress);
}

void WithoutActsReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress) {
  ContractReportFrame frame;
  frame.book = "Без актов";
  frame.textColumn = 10;  // the INN column only
  frame.textColumns = 1;
  LineReport(base, filter, SelectWithoutActs(base, filter), frame, progress);
}
