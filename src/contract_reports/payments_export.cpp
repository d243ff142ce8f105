/*
 * Collects contract payment lines for a filter's subdivision and period, sorts them by date and
 * writes them to a seven-column workbook. The export calls the selection first and ends with a
 * message if it gives nothing. Otherwise a report frame drives the row loop and calls back for the
 * cells, while the progress window follows the same index.
 */
#include "contract_reports/payments_export.h"

#include <algorithm>
#include <string>

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/legal_forms.h"
#include "contract_reports/contract_report_frame.h"
#include "contract_reports/contract_report_lines.h"
#include "contracts/data/contract_types.h"
#include "contracts/document_text.h"
#include "platform/ui_services.h"

namespace {

// The client key of enterprises without a known INN.
constexpr char kPlaceholderKey[] = "111111111111";

// The columns must keep the order of the titles given to the frame in the export, with the sum in
// column 7, the one set there as money.
void WriteExportRow(ReportSheet& sheet, long row, const _PLATA_REC& line) {
  sheet.Text(row, 1, InnOfKey(line.d_inn));
  sheet.Text(row, 2, FormSob_ToShort(line.rep_text));
  sheet.Text(row, 3, FormatDocNumber(line.d_type, line.d_nom, line.d_ps));
  sheet.Text(row, 4, line.bn != 0 ? "2" : "1");
  sheet.Text(row, 5, line.data.Format("%d.%m.%Y"));
  sheet.Text(row, 6, LineDocumentNumber(line));
  sheet.Number(row, 7, line.sum);
}

}  // namespace

std::vector<_PLATA_REC> SelectPaymentsFor1C(const ContractReportBase& base, const ContractReportFilter& filter,
                                            bool cash, bool cashless) {
  // A line needs the flag of its own kind: bn 0 passes on cash, another value on cashless, so with
  // both flags false the result is empty.
  std::vector<_PLATA_REC> lines = CollectLines(
      base, [&](const _DOG_REC& dog) { return filter.HoldsSubdivision(dog.pc) && dog.inn != kPlaceholderKey; },
      [&](const _PLATA_REC& line) { return filter.HoldsDay(line.data) && (line.bn != 0 ? cashless : cash); });
  // Stable, so lines with equal dates keep the order in which they were collected.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const _PLATA_REC& a, const _PLATA_REC& b) { return a.data < b.data; });
  return lines;
}

void ExportPaymentsTo1C(const ContractReportBase& base, const ContractReportFilter& filter, bool cash, bool cashless,
                        BulkProgress& progress) {
  const std::vector<_PLATA_REC> lines = SelectPaymentsFor1C(base, filter, cash, cashless);
  if (lines.empty()) {
    AfxMessageBox(NothingSelectedText(base, filter, FilterParts::SubdivisionAndPeriod));
    return;
  }
  if (dogovor_type_v.empty()) LoadContractTypes();
  const int count = static_cast<int>(lines.size());
  ContractReportFrame frame{{"ИНН", "Контрагент", "Договор N", "ОплТип", "Дата", "НомерПД", "Сумма"},
                            ContractReportFrame::ItemsTitle(lines.size()), "Выгрузка в 1С"};
  frame.colour = 0;
  frame.countRows = false;
  frame.money = {7};
  progress.Open(frame.title);
  progress.Count(CString(std::to_string(count)));
  progress.Range(count);
  frame.Write(lines.size(), progress, [&](ReportSheet& sheet, long row, size_t i) {
    CString text;
    text.Format("%d из %d - обработка платежа № %ld ", static_cast<int>(i) + 1, count,
                static_cast<long>(lines[i].nom));
    // The text counts from 1 and the position from 0: the first of 3 payments shows "1 из 3" at
    // position 0.
    progress.Title(text);
    progress.Position(static_cast<int>(i));
    WriteExportRow(sheet, row, lines[i]);
  });
}
