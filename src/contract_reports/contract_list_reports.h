#pragma once
// "Отчет ДОГОВОРЫ" and "ИНН без договора": the contracts of the base that the filter
// selects, and the enterprises with data files but no contract, one row each in a new
// workbook left open for the user.

#include <vector>

#include "contract_reports/contract_report_filter.h"
#include "contracts/data/contract_report_base.h"

class BulkProgress;

// The contracts of the base, in its order, of the subdivision, dated within the period,
// of the person and of the type.
std::vector<const _DOG_REC*> SelectContracts(const ContractReportBase& base, const ContractReportFilter& filter);
// What the filter left nothing of, when nothing is selected; otherwise the workbook, with the rows
// written before a cancel.
void ContractsReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress);

// The enterprise keys of the titles that no contract of the base carries as its client's
// INN, in the titles' order.
std::vector<CString> KeysWithoutContract(const ContractReportBase& base, const std::vector<CString>& keys);
// The workbook of those keys; the header alone when there are none.
void NoContractReport(const std::vector<CString>& keys, BulkProgress& progress);
