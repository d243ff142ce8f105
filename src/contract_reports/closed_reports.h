#pragma once
// "Отчет ЗАКРЫТО" and "Отчет ОПЛАТЫ": the payment lines closed by an act, or paid, within
// the period, with their totals, into a new workbook.

#include <cstdint>
#include <vector>

#include "contract_reports/contract_report_filter.h"
#include "contracts/data/contract_report_base.h"

class BulkProgress;

// The lines a report takes, each carrying its contract's number, type, date and client
// (INN, and the name in rep_text) and the amount an act closed in rep_sum, with their
// totals. person is the otv of the last line taken.
struct ClosedLines {
  std::vector<_PLATA_REC> lines;  // closed lines issued in the period, or paid lines
  std::vector<_PLATA_REC> before;  // closed lines issued outside the period, amount not 0
  double closed = 0.0, closedBefore = 0.0;
  double cash = 0.0, cashless = 0.0;
  int32_t cashCount = 0, cashlessCount = 0, beforeCount = 0;
  CString person;
};

// The lines closed in the period: paid, covered by a dated act, and the later of the
// payment and the act within the period; false when the user stopped it.
bool SelectClosedLines(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress,
                       ClosedLines& result);
// The lines whose payment day lies in the period, by payment-order date; false when the
// user stopped it.
bool SelectPaidLines(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress,
                     ClosedLines& result);

// The workbooks, after saying what the filter left nothing of when no contract passes
// the subdivision, the type and the person; nothing when the user stops the collection.
void ClosedSumsReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress);
void PaymentsReport(const ContractReportBase& base, const ContractReportFilter& filter, BulkProgress& progress);
