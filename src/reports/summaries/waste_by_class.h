#pragma once
// Report 530's rows: one per INN, waste code and hazard class.

#include <string>
#include <vector>

#include "payments/report_row.h"
#include "reports/summary_frame.h"

// Adds the work row (text 1 the INN, text 4 the code, integer 1 the class, amounts 1 to
// 8 and 10) into the row of its key, which takes the work row's name (text 2) when it
// has none. A new key starts a row only when its waste in circulation (amount 10) is
// above 0.
class WasteClassRows {
 public:
  explicit WasteClassRows(std::vector<ReportRow>& rows) : index_(rows) {}
  void Add(const ReportRow& work);

 private:
  KeyedRows index_;
  std::string key_;
};
