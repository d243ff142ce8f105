/*
 * Adds a text at most once to one of a row's five lists, ignoring kinds above 4.
 */
#include "payments/report_row.h"

#include <algorithm>

void ReportRow::push_unique(const CString& text, uint16_t kind) {
  std::vector<CString>* const lists[] = {&list1, &list2, &list3, &list4, &list5};
  if (kind > 4) return;
  std::vector<CString>& list = *lists[kind];
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}
