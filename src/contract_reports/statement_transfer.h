#pragma once
// The payments of a loaded bank statement into the clients' contract files: each
// paying client's new payments are appended to the payments of its contract file (a
// file is made for a client without one), and a client without an enterprise data file
// gets a placeholder enterprise. Each file is changed under its lock, which is kept until
// the files are put in place together, a few hundred at a time. Only payers whose INN is
// a valid enterprise key take part; the others, the clients whose file is held,
// unreadable or not written are listed to the user, and nothing is made for them.

#include <vector>

#include "payments/payment_record.h"

class BulkProgress;

// Shows the list of what was not written and then "Добавлено %d платежей" with the
// payments in files written; the number is also returned.
int LoadStatementToContracts(const std::vector<PaymentRecord>& statement, BulkProgress& progress);

// Whether a file payment is the statement payment: the same date and number, and the
// same purpose, its line breaks removed, its first 195 characters, in any case.
bool SameStatementPayment(const PaymentRecord& filed, const PaymentRecord& statement);
