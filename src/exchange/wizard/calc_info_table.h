#pragma once
// What the calculation information window shows of a recalculated reporting period:
// for a category (1 stationary, 2 mobile, 3 discharges, 4 storm water, 5 waste) the
// permits of the section, one row per declaration row with its masses, its computed sum
// and the sum the imported report states, ticked where the two agree, and the total;
// and the rate and coefficient details of one row.

#include <vector>

#include "model/period_data.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

enum : int { kCalcInfoColumns = 9 };

struct CalcInfoPermit {
  bool present = false;
  CString number = "НЕТ";
  CString id;
  CTime start, end;
};

struct CalcInfoRow {
  CString cells[kCalcInfoColumns];
  bool ticked = false;  // the computed sum agrees with the report's
  double sum = 0;
};

struct CalcInfoTable {
  CalcInfoPermit permits[3];
  std::vector<CalcInfoRow> rows;
  double total = 0;
};

// Whether a computed sum agrees with the stated one: less than a kopeck apart, for
// water discharges a kopeck apart too.
bool CalcInfoSumsAgree(double computed, double stated, int category);

CalcInfoTable CalcInfoStationary(const PeriodData& period);
CalcInfoTable CalcInfoMobile(const PeriodData& period);
// Category 3 the discharges (three permits), 4 the storm water (the first only).
CalcInfoTable CalcInfoDischarge(const PeriodData& period, int category);
// A waste row without its current code gets the code its old one maps to (link 0).
CalcInfoTable CalcInfoWaste(PeriodData& period);
// The table of a category 1 to 5; an empty table for any other.
CalcInfoTable CalcInfoOf(PeriodData& period, int category);
// The number of rows of the category's section; 0 for an unknown category.
size_t CalcInfoRowCount(const PeriodData& period, int category);

struct CalcInfoDetails {
  CString reportKinf, kinf, reportRate, rate;
  // Waste only.
  CString oktmo, place, oldCode, newCode, newName;
};

// The details of a row within the section's rows (CalcInfoRowCount).
CalcInfoDetails CalcInfoRowDetails(const PeriodData& period, int category, size_t row);
