#pragma once
// "Выгрузка в Excel": the payment lines of the period, cash, cashless or both, in the
// columns the office loads into its accounting program, in a new workbook.

#include <vector>

#include "contract_reports/contract_report_filter.h"
#include "contracts/data/contract_report_base.h"

class BulkProgress;

// The lines of the subdivision and period of the kinds asked for, by date, each with its
// contract's number, type, date and client (rep_text the name). The placeholder client
// of twelve ones gives none.
std::vector<_PLATA_REC> SelectPaymentsFor1C(const ContractReportBase& base, const ContractReportFilter& filter,
                                            bool cash, bool cashless);
// What the filter left nothing of, when nothing is selected; otherwise the workbook, with the rows
// written before a cancel.
void ExportPaymentsTo1C(const ContractReportBase& base, const ContractReportFilter& filter, bool cash, bool cashless,
                        BulkProgress& progress);
