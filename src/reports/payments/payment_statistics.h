#pragma once
// What the payment statistics of the selected payers share: which payments they count,
// the year a payment states, and the condition text of the reports with a minimum sum.

#include "platform/text/cstring.h"

struct PaymentRecord;

// Whether the code begins with the prefix, byte for byte; a shorter code never does.
bool HasOktmoPrefix(const CString& code, const CString& prefix);
// Whether a payment counts: it has a payment kind, it was not passed on to another
// payer (OD 1), and with a prefix given its OKTMO code begins with it.
bool CountsInStatistics(const PaymentRecord& p, const CString& oktmoPrefix);
// The year a payment is for: YR when KV and YR are both stated; else, when the period
// is to be assumed, the year the period rule works out; else 0.
int StatedYear(const PaymentRecord& p, bool assumePeriod);
// "Платежи свыше <minimum> руб. " when the minimum is above 0, followed by
// "на ОКТМО <prefix>" when a prefix is given.
CString ThresholdText(double minimum, const CString& oktmoPrefix);
// The name of the payment kind of a budget code as the three-year sheets show it in C4:
// "Стационарные" ... "ТКО", or "ПНВОС" for no code, the general one or another.
CString PaymentKindTitle(const CString& kbk);
class CReportBuilder;
class ReportSheet;
// Rows 1 to 4 of the three-year sheets: the stamp, "ОКТМО:" with the builder's OKTMO
// filter in E2 and F2 when it has one, "КБК" with the kind's name.
void WriteThreeYearStamp(ReportSheet& sheet, const CReportBuilder& builder);
// "2017-2019": the three years that end with the year, as the sheets' names give them.
CString ThreeYearsText(int year);
// False, after "Данные отсутствуют!", when no payer was selected: the collector made no
// selection summary.
bool HasSelectionToWrite(const CReportBuilder& builder);
