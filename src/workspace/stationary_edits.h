#pragma once
// The edits of the stationary-sources page that need no window: the cells of its grid,
// the sums line, the one-name-per-source rule, the transfer of permit #2 into #1, the
// ПЭК permit, the fill from ПДВ, the clearing of values and the inventory's starting tree.

#include <cstdint>

#include "model/air_inventory.h"
#include "model/period_data.h"
#include "model/stationary_block.h"
#include "platform/base_types.h"
#include "platform/text/cstring.h"
#include "workspace/grid_number.h"

// The grid's columns that hold the numbers the user types.
enum : int {
  STAC_COL_CODE = 1, STAC_COL_NAME = 2, STAC_COL_CLASS = 3, STAC_COL_SOURCE = 4, STAC_COL_SOURCE_NAME = 5,
  STAC_COL_M = 6, STAC_COL_OUTSIDE = 7, STAC_COL_P = 8, STAC_COL_V = 9, STAC_COL_M1 = 10, STAC_COL_P2 = 11,
  STAC_COL_V2 = 12, STAC_COL_M2 = 13, STAC_COL_PAY = 14, STAC_COL_STATED = 15, STAC_COLUMN_COUNT = 16,
};

const COLORREF kStacGrey = 0xC8C8C8;
const COLORREF kStacGreen = 0x64FFC8;

// The text of a cell of row `index`.
CString StationaryCellText(const StationaryBlock& block, int index, int column);
// The background of a cell; false for a column that keeps the grid's own.
bool StationaryCellColor(const StationaryBlock& block, int index, int column, COLORREF* color);
// The row's field that a typed number goes into, null for a column without one.
double* StationaryEditField(StationaryEmissionRow& row, int column);
// "p =... Сумма: <row> / <section> ", or empty when `current` is no row of the block.
CString StationarySumsLine(const StationaryBlock& block, int current);

// Trims the name; an empty one takes the first name the source already has; a name that
// is then not empty is given to every row of the source.
void SyncStationarySourceName(StationaryBlock& block, int32_t source, CString name);
// Permit #2 becomes permit #1 (number, dates, identifier; its amounts in every row) and
// is switched off; its own number, dates and identifier stay.
void MovePermit2To1(StationaryBlock& block);
// The ПЭК report: on puts permit #1 in use as "ПЭК", for years after 2018 over the whole
// year and dated its first day, and switches permit #2 off; off switches both permits
// and the uneven split off.
void SetPekPermit(StationaryBlock& block, int year, bool on);
// M := P, or a quarter of P, in every row.
void FillTotalFromPdv(StationaryBlock& block, bool quarterOfPdv);
// Zeroes the masses and permitted amounts of every row; sources, codes, names and the
// stated amounts stay.
void ClearStationaryValues(StationaryBlock& block);
// The pollutants of the inventory year into the period's rows, replacing them or added.
void TakeInventoryYear(PeriodData& period, const AirInventoryYear& year, bool add);
