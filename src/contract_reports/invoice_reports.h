#pragma once
// "Безнал без оплаты" and "Без актов": the payment lines issued within the period that
// are not settled, or that no act covers yet, one row each in a new workbook.

#include <vector>

#include "contract_reports/contract_report_filter.h"
#include "contracts/data/contract_report_base.h"

class BulkProgress;

// The lines, in base order, that the filter and the report's test take, each carrying
// its contract's number, type, date and client (INN, and the name in rep_text). The
// person is the line's.
std::vector<_PLATA_REC> SelectUnpaidCashless(const ContractReportBase& base, const ContractReportFilter& filter);
std::vector<_PLATA_REC> SelectWithoutActs(const ContractReportBase& base, const ContractReportFilter& filter);

// What the filter left nothing of, when nothing is selected; otherwise the workbook, with the rows
// written before a cancel.
void CashlessUnpaidReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress);
void WithoutActsReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress);
