#include "contract_reports/contract_list_reports.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>

#include "common/bulk_progress.h"
#include "contracts/data/contract_types.h"
#include "contracts/document_text.h"
#include "office/report_sheet.h"
#include "platform/ui_services.h"

namespace {

constexpr long kRowFill = 36;

// The frame of both list reports: the wait window's title, the sheet in the text format
// under its header, one row per item from row 2, coloured; a cancel keeps the rows
// written before it.
template <class WriteRow>
void ListReport(std::initializer_list<const char*> header, size_t count, BulkProgress& progress, WriteRow writeRow) {
  CString title;
  title.Format("Обработка данных. %d позиций", static_cast<int>(count));
  progress.Open(title);
  const int columns = static_cast<int>(header.size());
  ReportSheet sheet(static_cast<long>(count) + 1, columns);
  sheet.TextFormat(1, 1, 65000, 16);
  sheet.Texts(1, 1, header);
  long written = 0;
  for (size_t i = 0; i < count && progress.Continue(); ++i) {
    if (i % 500 == 0) progress.Count(CString(std::to_string(i)));
    writeRow(sheet, static_cast<long>(i) + 2, i);
    ++written;
  }
  if (written > 0) sheet.Colour(2, 1, written, columns, kRowFill);
  sheet.Show();
  progress.Close();
}

// The contract's sums of every stage, cut to a whole number toward zero.
int32_t WholeSum(const _DOG_REC& dog) {
  const double sum = dog.s3r + dog.s3a + dog.s2r + dog.s2a + dog.s1r + dog.s1a + dog.s1;
  const double limit = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(sum, -limit, limit));
}

void WriteContractRow(ReportSheet& sheet, long row, const _DOG_REC& dog) {
  const int type = FindContractType(dog.type);
  sheet.Text(row, 1, FormatDocNumber(dog.type, dog.nom, dog.ps));
  sheet.Text(row, 2, dog.data.Format("%d.%m.%Y"));
  sheet.Text(row, 3, dog.cpl != 0 ? "Завершен" : "");
  sheet.Text(row, 4, dog.inn);
  sheet.Text(row, 5, dog.org_name);
  sheet.Text(row, 6, type >= 0 ? dogovor_type_v[type].n : CString("Тип договора не определен"));
  sheet.Text(row, 7, dog.otv);
  sheet.Integer(row, 8, type >= 0 ? dogovor_type_v[type].group : -1);
  sheet.Integer(row, 9, WholeSum(dog));
}

}  // namespace

std::vector<const _DOG_REC*> SelectContracts(const _DOG_LIST& base, const ContractReportFilter& filter) {
  std::vector<const _DOG_REC*> selected;
  for (const _DOG_REC& dog : base.dog_v) {
    if (filter.HoldsSubdivision(dog.pc) && filter.HoldsDay(dog.data) && filter.HoldsPerson(dog.iotv) &&
        filter.HoldsType(dog.type))
      selected.push_back(&dog);
  }
  return selected;
}

void ContractsReport(const _DOG_LIST& base, const ContractReportFilter& filter, BulkProgress& progress) {
  const std::vector<const _DOG_REC*> selected = SelectContracts(base, filter);
  if (selected.empty()) {
    AfxMessageBox("Данные отсутсвуют!");
    return;
  }
  if (dogovor_type_v.empty()) LoadContractTypes();
  ListReport({"№ договора", "Дата", "Стадия", "ИНН", "Контрагент", "Тип договора", "Ответственный", "Номенклатура",
              "Сумма"},
             selected.size(), progress,
             [&](ReportSheet& sheet, long row, size_t i) { WriteContractRow(sheet, row, *selected[i]); });
}

std::vector<CString> KeysWithoutContract(const _DOG_LIST& base, const std::vector<CString>& keys) {
  std::unordered_set<std::string> clients;
  for (const _DOG_REC& dog : base.dog_v) clients.insert(dog.inn.GetString());
  std::vector<CString> without;
  for (const CString& key : keys)
    if (clients.count(key.GetString()) == 0) without.push_back(key);
  return without;
}

void NoContractReport(const std::vector<CString>& keys, BulkProgress& progress) {
  ListReport({"ИНН без договора", "-----"}, keys.size(), progress, [&](ReportSheet& sheet, long row, size_t i) {
    sheet.Text(row, 1, keys[i]);
    sheet.Text(row, 2, "");
  });
}
