#pragma once
// The tables of the payment rules by year: the inflation factors of the rates set in
// 2003 and 2005, and from 2019 the indexation of the 2018 rates with the payment
// multipliers by object category. One row per year; a later year is one more row,
// given by the reference book koef_year.xml, which start-up reads over the built-in rows.

#include <cstdint>

struct InflationFactors {
  int year = 0;
  double i2003 = 0;  // rates whose base year is 2003
  double i2005 = 0;  // rates whose base year is 2005
};

// Reads the reference book's rows over the built-in ones: a year of the file replaces the
// built-in row of that year or adds one. False (nothing changed) when the file is missing
// or not a year book; a row without a valid year is skipped.
bool LoadYearTables(const char* path);
// Back to the built-in rows alone.
void ResetYearTables();

// The factors of the year; false for a year that the table does not hold.
bool FindInflationFactors(int year, InflationFactors& out);

// Payment multipliers of the parts within the normative, within the temporary limit and
// over the limit (the last also for the mass outside any permit).
struct PaymentMultipliers {
  double norm = 1.0;
  double temp = 5.0;
  double over = 25.0;
};

struct YearIndexation {
  int year = 0;
  double k_year = 1.0;      // factor of the 2018 rate
  double rate_3749 = 0;     // own rate of air pollutant 3749, not indexed; 0 when none
  bool ndt_free_norm = false;  // with best available technologies the normative part is free
  // By object category I to IV, then any other category.
  double mult_temp[5] = {5, 5, 5, 5, 5};
  double mult_over[5] = {25, 25, 25, 25, 25};
  double waste_over = 5;  // over-limit multiplier of the waste rows
};

// The indexation row of the year; nullptr for a year before 2019 or past the table.
const YearIndexation* FindYearIndexation(int year);

// Whether the tables hold the factor of the year's rates: from 2019 its indexation row,
// before its inflation row. A year without one pays nothing: no rate applies to it.
bool HasYearFactor(int year);

// The multipliers of a category (1 to 4; anything else is "other") in an indexed year.
PaymentMultipliers YearMultipliers(const YearIndexation& row, int16_t category, int16_t ndt);
