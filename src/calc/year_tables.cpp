#include "calc/year_tables.h"

namespace {

const InflationFactors kInflation[] = {
    {2004, 1.1, 1.0},   {2005, 1.2, 1.0},   {2006, 1.3, 1.08},  {2007, 1.4, 1.15},
    {2008, 1.48, 1.21}, {2009, 1.62, 1.32}, {2010, 1.79, 1.46}, {2011, 1.93, 1.58},
    {2012, 2.05, 1.67}, {2013, 2.2, 1.79},  {2014, 2.33, 1.89}, {2015, 2.45, 1.98},
    {2016, 1.0, 1.0},   {2017, 1.0, 1.0},   {2018, 1.0, 1.0},   {2019, 1.0, 1.0},
    {2020, 1.0, 1.0},   {2021, 1.0, 1.0},   {2022, 1.0, 1.0},   {2023, 1.0, 1.0},
};

//  year  k_year rate_3749 ndt    temp I..IV, other      over I..IV, other    waste over
const YearIndexation kIndexation[] = {
    {2019, 1.04, 0, false, {5, 5, 5, 1, 5}, {25, 25, 25, 1, 25}, 5},
    {2020, 1.08, 61.0, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
    {2021, 1.08, 61.0, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
    {2022, 1.19, 67.12, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
    {2023, 1.26, 71.21, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
};

}  // namespace

bool FindInflationFactors(int year, InflationFactors& out) {
  for (const InflationFactors& row : kInflation) {
    if (row.year == year) {
      out = row;
      return true;
    }
  }
  return false;
}

const YearIndexation* FindYearIndexation(int year) {
  for (const YearIndexation& row : kIndexation)
    if (row.year == year) return &row;
  return nullptr;
}

PaymentMultipliers YearMultipliers(const YearIndexation& row, int16_t category, int16_t ndt) {
  const int column = category >= 1 && category <= 4 ? category - 1 : 4;
  PaymentMultipliers m;
  if (row.ndt_free_norm && ndt != 0) m.norm = 0;
  m.temp = row.mult_temp[column];
  m.over = row.mult_over[column];
  return m;
}
