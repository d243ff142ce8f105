#pragma once
// What the reconciliation act window shows of a payer's settlement: the rows of its
// four linked lists (years, the quarters of a year, the municipalities of a quarter,
// the payment kinds of a municipality), the codes its filter pickers offer, and the
// start and end a new act takes from the settlement.

#include <vector>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class EnterprisePaymentData;
class KbkSummary;

// The cells of one list row, in column order.
using ListRow = std::vector<CString>;

// "#", "Год", accrued, paid, balance (empty when the totals are equal).
std::vector<ListRow> ActYearRows(const KbkSummary& summary);
// "Квартал", accrued, paid, balance of the four quarters; none for a year index out of range.
std::vector<ListRow> ActQuarterRows(const KbkSummary& summary, int year);
// "ОКТМО", "Район", accrued, paid, balance of each table of the quarter (index 0 to 3).
std::vector<ListRow> ActOktmoRows(const KbkSummary& summary, int year, int quarter);
// "КБК", "Назначение", accrued, paid, balance of each group with records of the table
// whose OKTMO is the code (11 characters); "ТКО" and "ПНГ" get no row.
std::vector<ListRow> ActKbkRows(const KbkSummary& summary, int year, int quarter, const CString& oktmo);

// The KPP, OKATO and OKTMO codes of the payments and accruals of quarters 1 to 4, in
// the order first met.
struct ActCodes {
  std::vector<CString> kpp, okato, oktmo;
};
ActCodes CollectActCodes(const KbkSummary& summary);

// A new act runs from the start of the payer's accruals, or of its payments when they
// start earlier, to the quarter of now; the start stays as it is without a history.
void ApplyNewActPeriod(EnterprisePaymentData& doc, CTime now);
