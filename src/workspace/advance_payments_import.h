#pragma once
// Reading the list of an enterprise's advance payments from the first worksheet of a
// workbook, on the table the sheet reader made: a header row, the control total in K1
// and one payment a row from row 2 until the first row that fails its checks.

#include <functional>
#include <vector>

#include "office/sheet_table.h"
#include "payments/payment_record.h"
#include "platform/sys/ctime.h"

// The advance payments list is read as far as its last column, K.
inline constexpr SheetLimits kAdvancePaymentsLimits{65536, 11};

struct AdvancePaymentsList {
  // The shown text of each of A1, C1 and E1 that does not read "пп №", "сумма" and
  // "квартал" (any case).
  std::vector<CString> badHeader;
  double total = 0;  // K1 at two decimals
  double sum = 0;    // of the rows taken
  CString stop;      // why the row after the last one taken failed
  std::vector<PaymentRecord> payments;
};

// The header and the control total.
AdvancePaymentsList ReadAdvanceHeader(const SheetTable& table);

// The rows from 2 on into list, each a payment (kind 102, UR 1) of the enterprise with
// that key; today is the date of a row whose date does not read and bounds the year.
// eachRow is told the number of every row before it is read.
void ReadAdvanceRows(const SheetTable& table, const CString& inn, CTime today, AdvancePaymentsList& list,
                     const std::function<void(long)>& eachRow);

// The list equals its control total (to within 0.009).
bool AdvanceListComplete(const AdvancePaymentsList& list);
