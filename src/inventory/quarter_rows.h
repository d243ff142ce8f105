#pragma once
// The quarterly input rows of the inventory pages: four quarter fields and one for the
// year. A sum row (consumption, hours) spreads a typed annual value equally over the
// quarters and shows their sum; a maximum row (hourly maximum, continuous time, units at
// once) copies a typed value to every quarter and shows the largest.

#include <array>
#include <cstdint>

class CWnd;

class QuarterRow {
 public:
  enum Kind { kSum, kMaximum };
  QuarterRow(Kind kind, double& q1, double& q2, double& q3, double& q4);

  // The sum of the quarters, or the largest of them (a tie keeps the earlier).
  double Total() const;
  double Quarter(int quarter) const { return *values_[quarter]; }
  // The year's value typed: a quarter each (x * 0.25), or x in every quarter.
  void SetTotal(double x);
  // One quarter typed (0 to 3).
  void SetQuarter(int quarter, double x) { *values_[quarter] = x; }

 private:
  Kind kind_;
  std::array<double*, 4> values_;
};

// A quarterly row on a page: the year's field and the four quarter fields, by control id.
// A typed value is stored as its absolute value; the field is rewritten with it when the
// user typed a negative one, and the row's other fields show the new values.
class QuarterRowFields {
 public:
  QuarterRowFields(QuarterRow row, int totalId, std::array<int, 4> quarterIds);

  // Shows the row's values in its five fields.
  void Show(CWnd& page) const;
  // The change of a field's text, when the field is one of the row's and has the focus:
  // the value is stored and the other fields rewritten. False for any other field.
  bool OnChange(CWnd& page, int id);

 private:
  QuarterRow row_;
  int totalId_;
  std::array<int, 4> quarterIds_;
};

// A maximum row of whole numbers (continuous time in seconds, units at once): a typed
// value is read as an integer and stored as its absolute value, and otherwise behaves as
// a QuarterRowFields maximum row.
class IntQuarterRowFields {
 public:
  IntQuarterRowFields(std::array<int32_t*, 4> values, int totalId, std::array<int, 4> quarterIds);

  void Show(CWnd& page) const;
  bool OnChange(CWnd& page, int id);
  int32_t Total() const;

 private:
  std::array<int32_t*, 4> values_;
  int totalId_;
  std::array<int, 4> quarterIds_;
};
