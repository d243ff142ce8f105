#pragma once
// The statement's payment lists of the contract base: the payments of a day (or, with
// the statement part's second picker in view, of a range of days) not distributed over
// any invoice, distributed, all of them, and the paid invoices of the contracts, one
// row each from row 1 of a new workbook.

#include <cstdint>
#include <map>
#include <vector>

#include "contracts/data/contract_report_base.h"
#include "payments/payment_record.h"

class BulkProgress;

enum class StatementList { NotDistributed, Distributed, Statement, ByContracts };

// The first and last day from the two pickers: the first picker's day alone while the
// range is not in view. With checkOrder, false after "Не корректное значение." for a
// range that ends before it begins (the statement list itself just finds nothing then).
bool StatementDays(CTime first, CTime second, bool rangeShown, bool checkOrder, CTime& from, CTime& to);

// The payments of the list dated within the days, in date order; the invoice lines of
// "По договорам" as payments (the client, the order's number, date and amount, the
// basis as the purpose). The lists by distribution mark the base's payments first.
std::vector<ReportedPayment> SelectStatementPayments(ContractReportBase& base, StatementList list, CTime from,
                                                     CTime to);

// The list's workbook; "Данные отсутствуют." when it has no payment.
void StatementPaymentsReport(ContractReportBase& base, StatementList list, CTime first, CTime second, bool rangeShown,
                             BulkProgress& progress);

// One day of the account against the contracts: the payments of the day, distributed
// or not, the cashless payments the invoices record for it and the cash invoices of it.
struct DayTotals {
  double bank = 0.0;
  double notDistributed = 0.0;
  double distributed = 0.0;
  double byInvoices = 0.0;
  double cash = 0.0;
};

// The totals of every day of a marked base, by the day's local midnight.
std::map<int64_t, DayTotals> TotalsByDay(const ContractReportBase& marked);
// Marks the base's payments and gives the totals of the day.
DayTotals ComputeDayTotals(ContractReportBase& base, CTime day);

// "Итог дня": the day's totals in a message.
void ShowDayTotals(ContractReportBase& base, CTime day);
// "По дату": a row of totals for every calendar day of the range; a cancel keeps the
// days done.
void DayTotalsReport(ContractReportBase& base, CTime first, CTime second, bool rangeShown, BulkProgress& progress);
