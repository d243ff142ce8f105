#include "exchange/bulk/payer_workbooks.h"

#include <algorithm>

#include "common/codes.h"
#include "common/path_keys.h"
#include "office/sheet_table.h"
#include "payments/c_org.h"
#include "platform/ui_services.h"

namespace payer_workbooks {

const char kNoOffice[] = "Ошибка запуска: Excel.";
// The payer lists are read as far as their last column, F.
constexpr SheetLimits kPayerListLimits{65536, 6};

// Reads the sheet; false, having said why, when the spreadsheet cannot be started or the
// file not read (a file that does not read has no header either).
bool ReadSheet(const CString& path, SheetTable& table, WorkbookRead& failure) {
  const SheetReadResult read = ReadFirstSheet(path, table, kPayerListLimits);
  if (read == SheetReadResult::kNoOffice) {
    AfxMessageBox(kNoOffice, MB_OK);
    failure = WorkbookRead::NoOffice;
    return false;
  }
  SayIfClipped(table, kPayerListLimits);
  return true;
}

CString Shown(const SheetTable& table, const char* column, long row) { return table.At(column, row).shown; }

CString PadTo12(CString text) {
  while (text.GetLength() < 12) text = "0" + text;
  return text;
}

}  // namespace payer_workbooks

WorkbookRead ReadInnListWorkbook(const CString& path, std::vector<CString>& keys, BulkProgress& progress) {
  using namespace payer_workbooks;
  keys.clear();
  SheetTable table;
  WorkbookRead failure = WorkbookRead::BadFormat;
  if (!ReadSheet(path, table, failure)) return failure;
  if (Shown(table, "A", 1).CompareNoCase("ИНН") != 0) {
    AfxMessageBox("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nДолжна быть первая колонка с заголовком \"ИНН\"", MB_OK);
    return WorkbookRead::BadFormat;
  }
  for (long row = 2;; ++row) {
    CString text = Shown(table, "A", row);
    if (text.IsEmpty()) break;
    text.Trim();
    // Only an INN of 9 to 12 digits names files; anything else could widen the search.
    // Its check digits are tested as the registry's INN filter tests them, on the key.
    if (text.GetLength() < 9 || !IsSafePathKey(text) || !CheckInn(PadTo12(text))) {
      CString message;
      message.Format("Не верный номер ИНН: %s в строке %ld", text.GetString(), row);
      AfxMessageBox(message, MB_OK);
      continue;
    }
    text = PadTo12(text);
    CString title;
    title.Format("Считываются данные из Excel: ИНН: %s", text.GetString());
    progress.Title(title);
    CString count;
    count.Format("%ld", row);
    progress.Count(count);
    if (std::find(keys.begin(), keys.end(), text) == keys.end()) keys.push_back(text);
  }
  return WorkbookRead::Read;
}

WorkbookRead ReadPayerRegisterWorkbook(const CString& path, std::vector<C_org>& payers, BulkProgress& progress) {
  using namespace payer_workbooks;
  payers.clear();
  SheetTable table;
  WorkbookRead failure = WorkbookRead::BadFormat;
  if (!ReadSheet(path, table, failure)) return failure;
  const char* const columns[] = {"A", "B", "C", "D", "E", "F"};
  const char* const headers[] = {"ИНН", "Название", "Адрес", "Телефон", "e-mail", "Примечания"};
  for (int i = 0; i < 6; ++i) {
    if (Shown(table, columns[i], 1).CompareNoCase(headers[i]) == 0) continue;
    AfxMessageBox(
        "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать первую строку колонки с названиями\n\t\t\tИНН Название Адрес "
        "Телефон e-mail примечания",
        MB_OK);
    return WorkbookRead::BadFormat;
  }
  for (long row = 2;; ++row) {
    progress.Continue();
    CString title;
    title.Format("Обработано %ld строк", row);
    progress.Title(title);
    CString inn = Shown(table, "A", row);
    inn.Remove('\'');
    inn.Remove(' ');
    if (inn.GetLength() < 8) break;
    C_org& payer = payers.emplace_back();
    payer.INN = PadTo12(inn);
    payer.N = Shown(table, "B", row);
    payer._A = Shown(table, "C", row);
    payer._T = Shown(table, "D", row);
    payer.EM = Shown(table, "E", row);
    payer.P = Shown(table, "F", row);
  }
  return WorkbookRead::Read;
}
