#pragma once
// The payments list of the payer registry: the rows of one payer's payments that pass
// the panel's filters, with their marks, their sum and their order.

#include <cstdint>
#include <vector>

#include "model/rep_filter.h"
#include "payments/c_org.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct RegistryPaymentRow {
  uint32_t index = 0;  // of the payment in the payer's list
  CTime treasuryDate;  // GetDate with the treasury's mark
  CTime documentDate;  // T
  int32_t number = 0;
  double amount = 0;   // DP - DS
  uint16_t year = 0;   // 0: not shown
  uint16_t quarter = 0;
  CString certainty;   // "!" column
  CString kind;        // "T" column
  CString kbk;
  CString assignment;
};

// The filters of the panel as typed (texts) and as last collected (the request's kinds,
// kind period and "только выбранные").
struct PaymentFilter {
  CString number;       // "№ ПП": 0 or empty, no filter
  CString request;      // "По запросу №:"
  CString amountFrom;   // "Платеж: от"; empty, no bound
  CString amountTo;     // "до"; empty, no bound
  CString amountStart;  // "сумма": the amount's text begins with it
  bool guessPeriod = false;  // "Предположение периода платежа"
};

// The kind mark of the "T" column: "З" ("З+" for a request of state 2 and above), "УН",
// "У", "В", "Р", "Спис.", "АРВ" for an advance entered by hand, else the kind's number,
// with " Д" for a payment that repays the receivable.
CString PaymentKindMark(const PaymentRecord& payment);
// The certainty of a guessed period: "" for 1, "!" 2, "+?" 3, "??" 4, "?!" any other.
CString PeriodCertaintyMark(int certainty);
// "к --> %s" and "от <-- %s" with the other payer's INN of an assigned payment, else empty.
CString PaymentAssignmentText(const PaymentRecord& payment);

// The rows of the payer's payments that pass the filters, ordered by document date;
// sum gets the amounts the payer holds of them: neither a record given to another payer
// nor an unconfirmed notice.
std::vector<RegistryPaymentRow> BuildPaymentRows(const C_org& payer, const PaymentFilter& filter,
                                                 const _REP_FILTER& request, double& sum);
// The row to select after a refill: the row of the payment when it is shown, else the
// last row; -1 for no rows.
int RowToSelect(const std::vector<RegistryPaymentRow>& rows, int32_t payment);
// The text of a cell of the payments list, by column ("#", "Дата ФК" ... "Отнесение").
CString PaymentCellText(const RegistryPaymentRow& row, int column);
