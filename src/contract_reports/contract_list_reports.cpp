/*
 * Builds two workbooks from the loaded base: the contracts that pass the filter, and the client
 * keys that no contract carries. Selection comes first and yields pointers into the base's own
 * contract list, so the base must not change until the frame has written the last row. The frame
 * owns the sheet and the progress window; the code here supplies the headings and one row at a
 * time.
 */
#include "contract_reports/contract_list_reports.h"

#include <unordered_set>

#include "common/codes.h"
#include "contract_reports/contract_report_frame.h"
#include "contracts/contract_rules.h"
#include "contracts/data/contract_types.h"
#include "contracts/document_text.h"
#include "platform/ui_services.h"

namespace {

// The type is looked up once for both its name and its group. An unknown type still gets a row,
// with the fallback name and group -1.
void WriteContractRow(ReportSheet& sheet, long row, const _DOG_REC& dog) {
  const int type = FindContractType(dog.type);
  sheet.Text(row, 1, FormatDocNumber(dog.type, dog.nom, dog.ps));
  sheet.Text(row, 2, dog.data.Format("%d.%m.%Y"));
  sheet.Text(row, 3, dog.cpl != 0 ? "Завершен" : "");
  sheet.Text(row, 4, InnOfKey(dog.inn));
  sheet.Text(row, 5, dog.org_name);
  sheet.Text(row, 6, type >= 0 ? dogovor_type_v[type].n : CString("Тип договора не определен"));
  sheet.Text(row, 7, dog.otv);
  sheet.Integer(row, 8, type >= 0 ? dogovor_type_v[type].group : -1);
  sheet.Number(row, 9, ContractSumTotal(dog));
}

}  // namespace

std::vector<const _DOG_REC*> SelectContracts(const ContractReportBase& base, const ContractReportFilter& filter) {
  std::vector<const _DOG_REC*> selected;
  for (const _DOG_REC& dog : base.dog_v) {
    // Only the contract's own executor counts here, not the executors of its lines.
    if (filter.HoldsSubdivision(dog.pc) && filter.HoldsDay(dog.data) && filter.HoldsPerson(dog.iotv) &&
        filter.HoldsType(dog.type))
      selected.push_back(&dog);
  }
  return selected;
}

void ContractsReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress) {
  const std::vector<const _DOG_REC*> selected = SelectContracts(base, filter);
  if (selected.empty()) {
    AfxMessageBox(NothingSelectedText(base, filter));
    return;
  }
  // The rows read type names and groups from this list, so it is filled before the first row is
  // written.
  if (dogovor_type_v.empty()) LoadContractTypes();
  const ContractReportFrame frame{{"№ договора", "Дата", "Стадия", "ИНН", "Контрагент", "Тип договора",
                                   "Ответственный", "Номенклатура", "Сумма"},
                                  ContractReportFrame::ItemsTitle(selected.size()),
                                  "Договоры",
                                  1,
                                  16,
                                  {9}};
  frame.Write(selected.size(), progress,
              [&](ReportSheet& sheet, long row, size_t i) { WriteContractRow(sheet, row, *selected[i]); });
}

// Keys are compared as exact strings against a set of the contracts' INNs. A key given twice is
// returned twice.
std::vector<CString> KeysWithoutContract(const ContractReportBase& base, const std::vector<CString>& keys) {
  std::unordered_set<std::string> clients;
  for (const _DOG_REC& dog : base.dog_v) clients.insert(dog.inn.GetString());
  std::vector<CString> without;
  for (const CString& key : keys)
    if (clients.count(key.GetString()) == 0) without.push_back(key);
  return without;
}

void NoContractReport(const std::vector<CString>& keys, BulkProgress& progress) {
  const ContractReportFrame frame{{"ИНН без договора", "-----"}, ContractReportFrame::ItemsTitle(keys.size()),
                                  "ИНН без договора"};
  frame.Write(keys.size(), progress, [&](ReportSheet& sheet, long row, size_t i) {
    sheet.Text(row, 1, InnOfKey(keys[i]));
    sheet.Text(row, 2, "");
  });
}
