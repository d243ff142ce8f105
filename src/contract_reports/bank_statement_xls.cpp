#include "common/number_format.h"
#include "common/xml_value.h"
#include "contract_reports/bank_statement.h"
#include "office/sheet_table.h"
#include "platform/ui_services.h"

namespace bank_statement_xls {

// The statement's columns run to AC, the purpose.
constexpr SheetLimits kStatementLimits{65536, 29};
// More empty B cells in a row than this end the statement.
constexpr int kEmptyRowsAtEnd = 10;

CString Shown(const SheetTable& table, const char* column, long row) { return table.At(column, row).shown; }

// The row below the header "Кредит" in U11 or U12, any case; 0 without it.
long FirstDataRow(const SheetTable& table) {
  if (Shown(table, "U", 11).CompareNoCase("Кредит") == 0) return 12;
  if (Shown(table, "U", 12).CompareNoCase("Кредит") == 0) return 13;
  return 0;
}

// The INN of the payer text: after "ИНН" and one separator, up to the first blank.
CString PayerInn(const CString& payer) {
  const int at = payer.Find("ИНН");
  CString rest = payer.Mid(at < 0 ? 3 : at + 4);
  const int blank = rest.Find(' ');
  return blank < 0 ? CString() : rest.Left(blank);
}

enum class RowRead { kPayment, kNoCredit, kBadAmount };

// One row into the record: a payment, a row without a credit, or a credit beyond the
// amounts a statement may carry (said by the amount reader).
RowRead ReadRow(const SheetTable& table, long row, PaymentRecord& record) {
  CString credit = Shown(table, "U", row);
  credit.Remove(' ');
  if (!ReadStatementAmount(credit, record.DP)) return RowRead::kBadAmount;
  if (!(record.DP > 0)) return RowRead::kNoCredit;
  record.T = ParseDateText(Shown(table, "F", row));
  CString number = Shown(table, "I", row);
  number.Remove(' ');
  record.PN = StatementDocNumber(number);
  record.SS = Shown(table, "M", row);
  record.OS = Shown(table, "AC", row);
  return RowRead::kPayment;
}

}  // namespace bank_statement_xls

bool ReadStatementXls(const CString& path, std::vector<PaymentRecord>& statement) {
  using namespace bank_statement_xls;
  statement.clear();
  if (path.IsEmpty()) {
    AfxMessageBox("Укажите исходный файл выписки!");
    return false;
  }
  SheetTable table;
  const SheetReadResult read = ReadFirstSheet(path, table, kStatementLimits);
  if (read == SheetReadResult::kNoOffice) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return false;
  }
  const long first = read == SheetReadResult::kRead ? FirstDataRow(table) : 0;
  if (first == 0) {
    AfxMessageBox("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать ячейку U11 с названием \"Кредит\"");
    return false;
  }
  SayIfClipped(table, kStatementLimits);
  int emptyRows = 0;
  for (long row = first; row <= table.RowCount(); ++row) {
    emptyRows = Shown(table, "B", row).IsEmpty() ? emptyRows + 1 : 0;
    PaymentRecord record;
    const RowRead taken = ReadRow(table, row, record);
    if (taken == RowRead::kBadAmount) {
      statement.clear();
      return false;
    }
    if (taken == RowRead::kPayment) {
      const CString inn = PayerInn(record.SS);
      if (inn.GetLength() >= 9 && inn.GetLength() <= 12) {
        record.plat_inn = PadInnLeft(inn);
        statement.push_back(record);
      } else {
        CString text;
        text.Format("Ошибочный ИНН %s у платежа № %ld", inn.GetString(), static_cast<long>(record.PN));
        AfxMessageBox(text);
      }
    }
    if (emptyRows > kEmptyRowsAtEnd) break;
  }
  return true;
}
