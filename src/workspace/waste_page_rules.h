#pragma once
// The rules of the waste pages that need no window: the texts and backgrounds of the
// waste grid's cells, the typed columns, the resets of the entered values, the carry-over
// of the remainders, the permit modes of the block, the focused row's summary, the
// duplicate search, the fill from the waste inventory and the placement changes.

#include <vector>

#include "model/period_data.h"
#include "model/waste_inventory.h"
#include "model/waste_row.h"
#include "platform/base_types.h"
#include "platform/text/cstring.h"
#include "refbooks/waste_facilities.h"

// The waste grid's columns that the pages address by number.
enum : int {
  kWasteColNumber = 0, kWasteColName = 1, kWasteColCode = 2, kWasteColKst = 9, kWasteColLimit1 = 11,
  kWasteColLimit2 = 14, kWasteColPlace = 25, kWasteColumnCount = 40,
};

// The light grey of the cells that are computed or fixed, and the light green of the
// limit shares while the block's "Не равномерно" is set.
inline constexpr COLORREF kWasteGrey = 0xC8C8C8;
inline constexpr COLORREF kWasteUnevenGreen = 0x64FFC8;

// The waste's name and code as the grid shows them: the catalogue entry of F4 (or of the
// old code F), star-marked by the old code's link kind; the row's own name SN replaces
// the name, without marks.
struct WasteDisplayName {
  CString name;
  CString code;
};
WasteDisplayName WasteNameAndCode(const WasteRow& row);
// "*", "**" or "***" for link kinds 1 to 3, else "".
CString WasteStarMark(int level);

// The text of a cell of the waste grid (row index, column).
CString WasteCellText(const WasteBlock& block, int rowIndex, int column);
// The background a cell takes instead of the grid's own; false where the grid's stays.
bool WasteCellBackground(const WasteBlock& block, const WasteRow& row, int column, COLORREF* colour);

// The field a typed column stores into, null for a column that stores nothing.
double* WasteTypedField(WasteRow& row, int column);

// "Очистить значения" and "Очистить строку": the entered movement values of a row to 0;
// the code, names, KST, K03, L2R, the limit shares and the hand-entered amount stay.
void ClearWasteMovementValues(WasteRow& row);
// "Перенос остатков": RP from the last calculation before 2016 outside a first quarter,
// else 0; H3Y 0.
void CarryOverWasteRemainders(PeriodData& period);

// The МСП/ПЭК mode on: permit #1 "ПЭК" over the whole reporting period, in force.
void SetMspPermit(WasteBlock& block, int16_t year, int16_t quarter);
// "перенести #2 в #1": permit #2's number, dates and identifier into #1, #2 off, the
// rows' LR from L2R.
void MovePermit2To1(WasteBlock& block);

// The focused row's shares and amounts line under the grid.
CString WasteRowSummary(const WasteBlock& block, const WasteRow& row);

// The first row (other than skip) whose F4, O and SN equal the row's; -1 when none.
int FindSameWaste(const std::vector<WasteRow>& rows, const WasteRow& row, int skip);
// The first row whose F4 equals the code; -1 when none.
int FindWasteCode(const std::vector<WasteRow>& rows, const CString& code);

// True when the chosen placement differs from the row's (K03, PS, RS or PI).
bool WastePlacementChanged(const WasteRow& row, const WasteRow& chosen);
// "Очистить сведения о месте размещения": the enterprise's own territory.
void ClearWastePlacement(WasteRow& row, int16_t subject);
// A regional landfill found by the lookup placed into the row.
void ApplyWasteFacility(WasteRow& row, const _WSO_REC& facility);

// The TKO grid's texts: "#", the name, the code and the class.
CString TkoCellText(const WasteBlock& block, int rowIndex, int column);
