#pragma once
// The rules of the mobile-sources page that need no window: the grid's cell texts and
// colours, the sum line, the values cleared by "Очистить значения", the delete
// question, and the fuel choice that the fuel reference fills from a row.

#include "model/mobile_block.h"
#include "model/period_data.h"
#include "platform/base_types.h"
#include "platform/text/cstring.h"
#include "refbooks/pages/sprav_topl_dlg.h"

enum : int {
  kFgColIndex = 0, kFgColFuel, kFgColAmount, kFgColVehicle, kFgColCount, kFgColPay, kFgColumnCount
};

CString MobileCellText(const MobileSourceRow& row, int index, int column);
// The background of a cell; false when the grid's own stays.
bool MobileCellColor(const MobileSourceRow& row, int column, COLORREF* color);
// "Сумма: row / total " for the current row, empty without one.
CString MobileSumLine(const MobileBlock& block, int gridRows, int current);
// Every row: no consumption, one vehicle, entered mode, no vehicle kind; fuels stay.
void ClearMobileValues(MobileBlock& block);
// The delete question ("--" for a fuel the reference does not know).
CString MobileDeleteQuestion(const MobileSourceRow& row, int index);
// The row's fuel as a choice for the fuel page, in a period of that quarter (5 the year).
FuelChoice FuelChoiceOf(const MobileSourceRow& row, int16_t quarter);
// Takes the choice into the row; true when the fuel, amount, vehicles, kind or mode
// changed. A calculated row's consumption is the kind's norm times its vehicles over
// the choice's period.
bool TakeFuelChoice(MobileSourceRow& row, const FuelChoice& choice);
