#pragma once
// One row of a report: positional fields to which each report gives its own meaning.
// The report engine, the payment sums and the sorts of the payment side share it.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

struct ReportRow {
  CString text[7];
  int32_t num[7] = {};
  double amount[22] = {};
  int32_t ref[2] = {};
  std::vector<CString> list1, list2, list3, list4, list5;

  void Clear() { *this = ReportRow(); }
  // Appends the text to list kind + 1 (kind 0 to 4) unless it holds an equal text.
  void push_unique(const CString& text, uint16_t kind);
};
