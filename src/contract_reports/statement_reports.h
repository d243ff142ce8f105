#pragma once
// The statement's payment lists of the contract base: the payments of a day (or, with
// the statement part's second picker in view, of a range of days) not distributed over
// any invoice, distributed, all of them, and the paid invoices of the contracts, one
// row each from row 1 of a new workbook.

#include <vector>

#include "contracts/data/dog_list.h"
#include "payments/payment_record.h"

class BulkProgress;

enum class StatementList { NotDistributed, Distributed, Statement, ByContracts };

// The list's first and last day from the two pickers: the first picker's day alone
// while the range is not in view. False, after "Не корректное значение.", for a range
// that ends before it begins (the statement list itself just finds nothing then).
bool StatementDays(StatementList list, CTime first, CTime second, bool rangeShown, CTime& from, CTime& to);

// The payments of the list dated within the days, in date order; the invoice lines of
// "По договорам" as payments (the client, the order's number, date and amount, the
// basis as the purpose). The lists by distribution mark the base's payments first.
std::vector<PaymentRecord> SelectStatementPayments(_DOG_LIST& base, StatementList list, CTime from, CTime to);

// The list's workbook; "Данные отсутствуют." when it has no payment.
void StatementPaymentsReport(_DOG_LIST& base, StatementList list, CTime first, CTime second, bool rangeShown,
                             BulkProgress& progress);
