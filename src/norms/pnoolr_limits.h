#pragma once
// The rules of the waste-disposal limits of one permit share: what each cell of the
// limits table shows, the row check against the reference books, the fill and clear of
// the yearly limits and the captions of the period.

#include <cstdint>

#include "norms/norm_store.h"
#include "platform/base_types.h"
#include "platform/text/cstring.h"

// The columns of the limits table.
enum : int {
  LIM_COL_NUMBER = 0, LIM_COL_NAME = 1, LIM_COL_CODE = 2, LIM_COL_CLASS = 3, LIM_COL_NORM = 4,
  LIM_COL_THIRD_SITE = 5, LIM_COL_THIRD_ORG = 6, LIM_COL_THIRD_GRORO = 7, LIM_COL_THIRD_TYPE = 8,
  LIM_COL_THIRD_TOTAL = 9, LIM_COL_THIRD_YEAR1 = 10, LIM_COL_OWN_SITE = 16, LIM_COL_OWN_GRORO = 17,
  LIM_COL_OWN_TYPE = 18, LIM_COL_OWN_TOTAL = 19, LIM_COL_OWN_YEAR1 = 20, LIM_COLUMNS = 26,
};

inline constexpr COLORREF kLimitGrey = 0xC8C8C8;    // RGB(200, 200, 200)
inline constexpr COLORREF kLimitYellow = 0x80FFFF;  // RGB(255, 255, 128)
inline constexpr COLORREF kLimitRed = 0x0000FF;     // RGB(255, 0, 0)
const char kEnterpriseTerritory[] = "ТЕРРИТОРИЯ ПРЕДПРИЯТИЯ";

// The catalogue entry of a row: by F4, or by F while F4 is empty; stars is the link kind
// (1 to 3) of an older code matched through the entry's list, only when looked up by F.
struct LimitRowEntry {
  CString name, code, klass;
  bool found = false;
  int kind = 0;  // 0: the entry's own code matched
  int stars = 0;
};
LimitRowEntry FindLimitRowEntry(const WasteRow& row);

// The text of a cell; "" for a column that shows none.
CString LimitCellText(const _PNOOLR_OBJ& share, int row, int column);
// The background of a cell, false where the grid keeps its own colours; a year limit
// above 0 is red, else the window colour.
bool LimitCellColour(const _PNOOLR_OBJ& share, int row, int column, COLORREF window, COLORREF& colour);
// The field a typed number goes into: the norm and the twelve year limits; null for
// any other column.
double* LimitTypedField(WasteRow& row, int column);

// Derives the row's names, site texts and total colours from the reference books; a
// site the reference does not know takes the enterprise's subject.
void CheckLimitRow(_PNOOLR_OBJ& share, int row, int16_t enterpriseSubject);

// The six limits of one side (own sites, or other operators' sites) of every row from
// its norm times the year's share, through Round4; or all 0.
void FillLimits(_PNOOLR_OBJ& share, bool own);
void ClearLimits(_PNOOLR_OBJ& share, bool own);

// The captions over the two placement sides and the year k (0 to 5) of both.
CString ThirdPeriodCaption(const _PNOOLR_OBJ& share);
CString OwnPeriodCaption(const _PNOOLR_OBJ& share);
CString YearCaption(const _PNOOLR_OBJ& share, int k);
