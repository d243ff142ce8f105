#pragma once
// The rules of the storm-water section page that need no window: the grid's cell texts
// and colours, the sum line, the delete question, the whole-period permit and the
// inventory's annual rows taken in as quarter values.

#include <vector>

#include "model/discharge_block.h"
#include "platform/base_types.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

enum : int {
  kLvColIndex = 0, kLvColName, kLvColPds, kLvColVss, kLvColVolume, kLvColConc, kLvColBackground,
  kLvColPurification, kLvColMass, kLvColPay, kLvColumnCount
};

inline constexpr COLORREF kLvGrey = 0xC8C8C8;  // RGB 200, 200, 200

// The payment of a row as the page shows it: its three amounts, without KOR.
double LivnRowPayment(const DischargeRow& row);
CString LivnCellText(const DischargeRow& row, int index, int column);
// The background of a cell; false when the grid's own stays.
bool LivnCellColor(const DischargeRow& row, int column, COLORREF* color);
// The field that a typed number goes into (ПДС, ВСС, Всего:), null for the others.
double* LivnEditField(DischargeRow& row, int column);
// "Сумма: row / section ", empty without a valid current row.
CString LivnSumLine(const DischargeBlock& block, int gridRows, int current);
// The question before a row goes; a code the water book lacks is named as missing.
CString LivnDeleteQuestion(const DischargeRow& row, int index);
// The first and the last day of the period, at midnight (quarter 5: the year).
void WholePeriodDates(int year, int quarter, CTime& start, CTime& end);
// Appends the inventory's annual rows as quarter values: P, V, UV and M by a quarter,
// a negative V as 0.
void TakeInventoryRows(DischargeBlock& block, const std::vector<DischargeRow>& annual);
// The picker changed something of the row that the section keeps.
bool LivnPickerChanged(const DischargeRow& before, const DischargeRow& after);
