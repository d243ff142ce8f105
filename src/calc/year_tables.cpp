#include "calc/year_tables.h"

#include <array>
#include <cstddef>
#include <cstdlib>

#include "common/xml_file.h"
#include "common/xml_value.h"

namespace {

const InflationFactors kInflation[] = {
    {2004, 1.1, 1.0},   {2005, 1.2, 1.0},   {2006, 1.3, 1.08},  {2007, 1.4, 1.15},
    {2008, 1.48, 1.21}, {2009, 1.62, 1.32}, {2010, 1.79, 1.46}, {2011, 1.93, 1.58},
    {2012, 2.05, 1.67}, {2013, 2.2, 1.79},  {2014, 2.33, 1.89}, {2015, 2.45, 1.98},
    {2016, 1.0, 1.0},   {2017, 1.0, 1.0},   {2018, 1.0, 1.0},   {2019, 1.0, 1.0},
    {2020, 1.0, 1.0},   {2021, 1.0, 1.0},   {2022, 1.0, 1.0},   {2023, 1.0, 1.0},
    {2024, 1.0, 1.0},
};

//  year  k_year rate_3749 ndt    temp I..IV, other      over I..IV, other    waste over
const YearIndexation kIndexation[] = {
    {2019, 1.04, 0, false, {5, 5, 5, 1, 5}, {25, 25, 25, 1, 25}, 5},
    {2020, 1.08, 61.0, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
    {2021, 1.08, 61.0, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
    {2022, 1.19, 67.12, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
    {2023, 1.26, 71.21, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
    {2024, 1.32, 74.41, true, {25, 25, 25, 1, 25}, {100, 100, 25, 1, 25}, 25},
};

constexpr int kFirstYear = 2000, kLastYear = 2100;

bool ValidYear(int year) { return year >= kFirstYear && year <= kLastYear; }

// The rows of a table in the places of their years, the years a table can hold: every
// recalculation asks for its year's row, which is found without a search. The place of
// a year without a row holds a row of year 0.
template <typename Row>
class YearRows {
 public:
  template <size_t N>
  explicit YearRows(const Row (&rows)[N]) {
    Assign(rows);
  }
  template <size_t N>
  void Assign(const Row (&rows)[N]) {
    places_.fill(Row());
    for (const Row& row : rows) Put(row);
  }
  // A row of a valid year, in place of the year's row if there is one.
  void Put(const Row& row) { places_[static_cast<size_t>(row.year - kFirstYear)] = row; }
  const Row* Find(int year) const {
    if (!ValidYear(year)) return nullptr;
    const Row& row = places_[static_cast<size_t>(year - kFirstYear)];
    return row.year == year ? &row : nullptr;
  }

 private:
  std::array<Row, kLastYear - kFirstYear + 1> places_;
};

YearRows<InflationFactors> g_inflation(kInflation);
YearRows<YearIndexation> g_indexation(kIndexation);

// Five numbers separated by ";" (categories I to IV, other); fewer keep the rest.
void ReadCategories(const pugi::xml_node& e, const char* name, double (&out)[5]) {
  CString text;
  XmlAttrStr(name, &text, e);
  const char* p = text.GetString();
  for (double& value : out) {
    if (!*p) break;
    char* end = nullptr;
    value = std::strtod(p, &end);
    p = *end == ';' ? end + 1 : end;
  }
}

}  // namespace

bool LoadYearTables(const char* path) {
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return false;
  const pugi::xml_node root = doc.child("SPRAV");
  if (!root) return false;
  ResetYearTables();
  for (pugi::xml_node tab : root.children("TAB")) {
    const CString name = tab.attribute("NAME").value();
    for (pugi::xml_node e : tab.children("E")) {
      const int year = XmlAttrInt16("Y", e);
      if (!ValidYear(year)) continue;
      if (name == "INFL") {
        InflationFactors row{year, 1.0, 1.0};
        XmlAttrDouble("I2003", &row.i2003, e);
        XmlAttrDouble("I2005", &row.i2005, e);
        g_inflation.Put(row);
      } else if (name == "INDEX") {
        YearIndexation row;
        row.year = year;
        XmlAttrDouble("K", &row.k_year, e);
        XmlAttrDouble("R3749", &row.rate_3749, e);
        row.ndt_free_norm = XmlAttrInt16("NDT", e) != 0;
        ReadCategories(e, "T", row.mult_temp);
        ReadCategories(e, "O", row.mult_over);
        XmlAttrDouble("W", &row.waste_over, e);
        g_indexation.Put(row);
      }
    }
  }
  return true;
}

void ResetYearTables() {
  g_inflation.Assign(kInflation);
  g_indexation.Assign(kIndexation);
}

bool FindInflationFactors(int year, InflationFactors& out) {
  const InflationFactors* row = g_inflation.Find(year);
  if (row != nullptr) out = *row;
  return row != nullptr;
}

const YearIndexation* FindYearIndexation(int year) { return g_indexation.Find(year); }

bool HasYearFactor(int year) {
  if (year >= 2019) return FindYearIndexation(year) != nullptr;
  InflationFactors factors;
  return FindInflationFactors(year, factors);
}

PaymentMultipliers YearMultipliers(const YearIndexation& row, int16_t category, int16_t ndt) {
  const int column = category >= 1 && category <= 4 ? category - 1 : 4;
  PaymentMultipliers m;
  if (row.ndt_free_norm && ndt != 0) m.norm = 0;
  m.temp = row.mult_temp[column];
  m.over = row.mult_over[column];
  return m;
}
