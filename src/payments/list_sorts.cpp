/*
 * Orders report rows and history items in place, each function by one field. Some pass a key to
 * SortByKey, others a comparison of two rows. Only the fourth amount's sort is stable; after the
 * others, rows with equal keys may stand in any order.
 */
#include "payments/list_sorts.h"

#include <algorithm>
#include <cstdlib>

namespace list_sorts {

// Sorts by the key that key(row) gives; the larger first with descending.
template <typename Row, typename Key>
void SortByKey(std::vector<Row>& rows, Key key, bool descending = false) {
  std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    // Descending swaps the operands instead of negating the result, so equal keys still compare
    // false both ways, as std::sort requires.
    return descending ? key(b) < key(a) : key(a) < key(b);
  });
}

}  // namespace list_sorts

void SortReportRowsByFirstNumber(std::vector<ReportRow>& rows) {
  list_sorts::SortByKey(rows, [](const ReportRow& r) { return r.num[0]; });
}

void SortReportRowsByGroup(std::vector<ReportRow>& rows) {
  list_sorts::SortByKey(rows, [](const ReportRow& r) { return r.num[5]; });
}

bool ReportRowLessByPermitEnd(const ReportRow& a, const ReportRow& b) { return a.ref[1] < b.ref[1]; }

void SortReportRowsByPermitEnd(std::vector<ReportRow>& rows) {
  std::sort(rows.begin(), rows.end(), ReportRowLessByPermitEnd);
}

bool ReportRowLessByOkvedNumber(const ReportRow& a, const ReportRow& b) {
  // atol stops at the first character that is not a digit, so "38.11" and "38.2" both count as 38
  // and tie; text without a leading number counts as 0.
  return std::atol(a.text[6].GetString()) < std::atol(b.text[6].GetString());
}

void SortReportRowsByOkvedNumber(std::vector<ReportRow>& rows) {
  std::sort(rows.begin(), rows.end(), ReportRowLessByOkvedNumber);
}

void SortReportRowsByAmountDesc(std::vector<ReportRow>& rows) {
  list_sorts::SortByKey(rows, [](const ReportRow& r) { return r.amount[9]; }, true);
}

void SortReportRowsByFourthAmountDesc(std::vector<ReportRow>& rows) {
  // Stable, so rows with equal amounts keep the order an earlier sort gave them.
  std::stable_sort(rows.begin(), rows.end(), [](const ReportRow& a, const ReportRow& b) {
    return a.amount[3] > b.amount[3];
  });
}

void SortTimelineByDate(std::vector<_HIST_ITEM>& items) {
  list_sorts::SortByKey(items, [](const _HIST_ITEM& i) { return i.date; });
}
