#pragma once
// The sort orders of the record lists that the registry, the reports and the penalty
// calculation show. Each sorts in place by a strict comparison of its key, so the
// order of equal keys is not fixed. (The payments' sort by date is with the payment
// record.)

#include <vector>

#include "payments/hist_item.h"
#include "payments/report_row.h"

// By the first integer, ascending.
void SortReportRowsByFirstNumber(std::vector<ReportRow>& rows);
// The same order under the names of the similar payments, whose first integer is the
// payment-order number.
inline bool LessByPaymentNumber(const ReportRow& a, const ReportRow& b) { return a.num[0] < b.num[0]; }
inline void SortByPaymentNumber(std::vector<ReportRow>& rows) { SortReportRowsByFirstNumber(rows); }
// By the sixth integer, ascending.
void SortReportRowsByGroup(std::vector<ReportRow>& rows);
// By the tenth amount, largest first.
void SortReportRowsByAmountDesc(std::vector<ReportRow>& rows);
// By the fourth amount, largest first; rows of equal amounts keep their order.
void SortReportRowsByFourthAmountDesc(std::vector<ReportRow>& rows);
// By the permit's end (the second reference integer), earliest first.
bool ReportRowLessByPermitEnd(const ReportRow& a, const ReportRow& b);
void SortReportRowsByPermitEnd(std::vector<ReportRow>& rows);
// By the leading number of the OKVED code (text 7; none counts 0), ascending.
bool ReportRowLessByOkvedNumber(const ReportRow& a, const ReportRow& b);
void SortReportRowsByOkvedNumber(std::vector<ReportRow>& rows);
// By date, earliest first.
void SortTimelineByDate(std::vector<_HIST_ITEM>& items);
