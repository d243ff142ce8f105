#pragma once
// Report 530's rows: one per INN, waste code and hazard class.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "payments/report_row.h"

// Adds the work row (text 1 the INN, text 4 the code, integer 1 the class, amounts 1 to
// 8 and 10) into the sums of its key, which take the work row's name (text 2) when they
// have none. A new key starts a row only when its waste in circulation (amount 10) is
// above 0. The sums stay compact while the keys are met; WriteRows makes the full rows
// once, at their known count.
class WasteClassRows {
 public:
  explicit WasteClassRows(std::vector<ReportRow>& rows) : rows_(rows) {}
  void Add(const ReportRow& work);
  // Appends one row per key to the rows, in the order the keys were first met.
  void WriteRows() const;

 private:
  static const int kAmounts = 10;  // amounts 1 to 10; amount 9 stays 0
  struct Sums {
    CString inn, name, code;
    int32_t hazard = 0;
    double amount[kAmounts] = {};
  };
  std::vector<ReportRow>& rows_;
  std::unordered_map<std::string, Sums> index_;
  std::vector<const Sums*> order_;  // nodes of the index, which never move
  std::string key_;
};
