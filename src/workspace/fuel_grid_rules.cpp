/*
 * Turns rows of the mobile-sources block into cell texts, colours, the sum line and the delete
 * question, and carries fuel data between a row and a FuelChoice. FuelChoiceOf copies a row into
 * the choice, and TakeFuelChoice writes a choice back and tells whether the row changed.
 * Everything works on the row or block passed in; the fuel names and norms come from the reference
 * books.
 */
#include "workspace/fuel_grid_rules.h"

#include "common/number_format.h"
#include "refbooks/fuels.h"
#include "refbooks/ref_lookups.h"

CString MobileCellText(const MobileSourceRow& row, int index, int column) {
  CString text;
  switch (column) {
    case kFgColIndex: text.Format("%d", index + 1); break;
    case kFgColFuel: text = row.fuel_name; break;
    case kFgColAmount: text = FormatNumber(row.M); break;
    case kFgColVehicle: text = row.vehicle_name; break;
    case kFgColCount: text = FormatNumber(row.UN); break;
    case kFgColPay: text = FormatMoney(row.amount); break;
    default: break;
  }
  return text;
}

bool MobileCellColor(const MobileSourceRow& row, int column, COLORREF* color) {
  if (column == kFgColAmount) {
    *color = row.color;
    return true;
  }
  if (column == kFgColVehicle || column == kFgColCount || column == kFgColPay) {
    *color = RGB(200, 200, 200);
    return true;
  }
  return false;
}

CString MobileSumLine(const MobileBlock& block, int gridRows, int current) {
  const int count = static_cast<int>(block.rows.size());
  // While the grid's row count differs from the block's, current may point at another row or past
  // the end, so the line stays empty.
  if (gridRows != count || count == 0 || current < 0 || current >= count) return "";
  CString line;
  line.Format("Сумма: %s / %s ", static_cast<const char*>(FormatMoney(block.rows[current].amount)),
              static_cast<const char*>(FormatMoney(block.S)));
  return line;
}

void ClearMobileValues(MobileBlock& block) {
  for (MobileSourceRow& row : block.rows) {
    row.M = 0;
    row.UN = 1;
    row.UC = 0;
    row.UTS = 0;
  }
}

CString MobileDeleteQuestion(const MobileSourceRow& row, int index) {
  // A negative index means an unknown code, so topl_v is read only from 0 up.
  const int fuel = IndexOfFuel(row.C);
  const CString name = fuel >= 0 ? topl_v[static_cast<size_t>(fuel)].name : CString("--");
  CString text;
  text.Format("Удалить топливо?\n\n Строка: %d\n Вид: %s", index + 1, static_cast<const char*>(name));
  return text;
}

FuelChoice FuelChoiceOf(const MobileSourceRow& row, int16_t quarter) {
  FuelChoice choice;
  choice.quarter = quarter;
  choice.fuel = row.C;
  choice.amount = row.M;
  choice.count = row.UN;
  choice.calculated = static_cast<uint16_t>(row.UC);
  choice.vehicle = row.UTS;
  return choice;
}

bool TakeFuelChoice(MobileSourceRow& row, const FuelChoice& choice) {
  const MobileSourceRow before = row;
  row.C = choice.fuel;
  row.M = choice.amount;
  row.UN = choice.count;
  row.UC = static_cast<int16_t>(choice.calculated);
  // With UC 0 the row keeps its old UTS, so a kind that differs in the choice alone is no change.
  if (row.UC != 0) row.UTS = choice.vehicle;
  const bool changed = row.M != before.M || row.UN != before.UN || row.UTS != before.UTS || row.C != before.C ||
                       row.UC != before.UC;
  // Follows the comparison, so the result reflects the choice itself and not the recalculated
  // consumption, which replaces choice.amount here.
  if (changed && row.UC != 0) row.M = VehicleFuelForPeriod(row.C, row.UTS, row.UN, choice.quarter);
  return changed;
}
