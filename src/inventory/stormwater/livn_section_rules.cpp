/*
 * Holds the storm-water section's rules as functions of their arguments and the reference tables,
 * with no window state. The grid asks LivnCellText and LivnCellColor for each cell by the kLvCol
 * numbers, and LivnEditField gives the place where an edited number is stored. The other functions
 * word the sum line and the delete question, set the period's dates, and take in or compare rows.
 */
#include "inventory/stormwater/livn_section_rules.h"

#include "calc/storm_runoff.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/water_pollutants.h"

double LivnRowPayment(const DischargeRow& row) { return row.pay_norm + row.pay_temp + row.pay_over; }

CString LivnCellText(const DischargeRow& row, int index, int column) {
  CString text;
  switch (column) {
    case kLvColIndex: text.Format("%d", index + 1); return text;
    case kLvColName: return row.ref_name;
    case kLvColPds: return FormatNumber(row.P);
    case kLvColVss: return FormatNumber(row.V);
    // The volume, concentration, background and purification cells stay blank while UC is 0, so
    // that a row without these data does not show zeros.
    case kLvColVolume: return row.UC != 0 ? FormatNumber(row.UV) : CString();
    case kLvColConc: return row.UC != 0 ? FormatNumber(row.UK) : CString();
    case kLvColBackground: return row.UC != 0 ? FormatNumber(row.UF) : CString();
    case kLvColPurification: return row.UC != 0 ? FormatNumber(row.UO) : CString();
    case kLvColMass: return FormatNumber(row.M);
    case kLvColPay: return FormatMoney(LivnRowPayment(row));
    default: return text;
  }
}

// On false the color is left unwritten, so the caller must test the result before using it.
bool LivnCellColor(const DischargeRow& row, int column, COLORREF* color) {
  switch (column) {
    case kLvColVss: *color = row.color_v; return true;
    case kLvColMass: *color = row.color_m; return true;
    case kLvColVolume:
    case kLvColConc:
    case kLvColBackground:
    case kLvColPurification:
    case kLvColPay: *color = kLvGrey; return true;
    default: return false;
  }
}

// The pointer leads into the row itself and is good only as long as the row stays in place; adding
// rows to its vector can move it.
double* LivnEditField(DischargeRow& row, int column) {
  if (column == kLvColPds) return &row.P;
  if (column == kLvColVss) return &row.V;
  if (column == kLvColMass) return &row.M;
  return nullptr;
}

CString LivnSumLine(const DischargeBlock& block, int gridRows, int current) {
  const int count = static_cast<int>(block.rows.size());
  // The grid and the block can differ in length while one of them is being refilled; the line is
  // then empty and rows[current] is not touched.
  if (gridRows != count || count == 0 || current < 0 || current >= count) return "";
  CString line;
  // Format takes variable arguments, so the strings are cast to plain character pointers. The
  // section's amount has kor_total taken off, the row's amount does not.
  line.Format("Сумма: %s / %s ", static_cast<const char*>(FormatMoney(LivnRowPayment(block.rows[current]))),
              static_cast<const char*>(FormatMoney(block.SL + block.SV + block.SS - block.kor_total)));
  return line;
}

CString LivnDeleteQuestion(const DischargeRow& row, int index) {
  // A negative index marks a code not in the book, and voda_v is read only after that test.
  const int ref = IndexOfWaterSubstance(row.C);
  const CString name = ref >= 0 ? voda_v[static_cast<size_t>(ref)].name : CString("!отсутствует в справочнике!");
  CString text;
  text.Format("Удалить вещество?\n\n Строка: %d\n Вещество: %s", index + 1, static_cast<const char*>(name));
  return text;
}

void WholePeriodDates(int year, int quarter, CTime& start, CTime& end) {
  if (quarter >= 1 && quarter <= 4) {
    // Quarter 2 runs from month 4 to month 6, so from 1 April to 30 June. Every number outside 1
    // to 4 falls through to the whole year.
    start = CTime(year, 3 * quarter - 2, 1, 0, 0, 0);
    end = CTime(year, 3 * quarter, DaysInMonth(3 * quarter, year), 0, 0, 0);
    return;
  }
  start = CTime(year, 1, 1, 0, 0, 0);
  end = CTime(year, 12, 31, 0, 0, 0);
}

void TakeInventoryRows(DischargeBlock& block, const std::vector<DischargeRow>& annual) {
  // Rows already in the block stay, and a substance present in both is not merged but stands
  // twice.
  for (const DischargeRow& row : QuarterRunoffRows(annual)) block.rows.push_back(row);
}

bool LivnPickerChanged(const DischargeRow& before, const DischargeRow& after) {
  // P, V and M are not compared, so a difference in these alone counts as no change. The numbers
  // are compared exactly, without a tolerance.
  return before.C != after.C || before.UC != after.UC || before.UV != after.UV || before.UK != after.UK ||
         before.UF != after.UF || before.UO != after.UO;
}
