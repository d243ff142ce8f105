#pragma once
// The distribution of the payments of every client's contract file over the client's
// unpaid bank-transfer invoices, file by file under each file's lock; a file is written
// only when one of its invoices was paid.

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class BulkProgress;

// maxDaysText: the typed maximum of days between an invoice and its payment, read for
// its leading number; below 1 it is refused with its message and nothing is read. Shows
// what could not be written and then "Обработано %d платежей" with the payments
// distributed in files written, which it returns (-1 after the refusal).
int DistributeStatementPayments(const CString& maxDaysText, CTime fromDay, BulkProgress& progress);
