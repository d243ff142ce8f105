#pragma once
// The rules of the waste grid of an object's part of a technical report: the catalogue
// look-up of a row, the text of each cell and the fields typed into its cells.

#include "norms/teho_records.h"
#include "platform/text/cstring.h"

enum : int {
  TO_COL_NUMBER = 0, TO_COL_NAME = 1, TO_COL_CODE = 2, TO_COL_CLASS = 3, TO_COL_START_OBJECT = 4,
  TO_COL_START_MASS = 5, TO_COL_GENERATED = 6, TO_COL_NORM = 7, TO_COLUMNS = 8,
};

// The catalogue refresh of a row: F4 taken from an older code F of kind 0, the row's
// catalogue name and class label kept in its texts.
void RefreshTehoRow(_OOT_REC& row);
// The text of a cell; "" outside the rows and for zero amounts.
CString TehoCellText(const _TO_OBJ& part, int row, int column);
// A typed cell: column 4 an integer, columns 5-7 numbers. False for other columns; the
// value before the edit goes to before.
bool StoreTehoCell(_OOT_REC& row, int column, const CString& text, double& before);
// The value a typed cell holds now (columns 4-7).
double TehoCellValue(const _OOT_REC& row, int column);
// A number typed into a field of the part: blanks trimmed, "," as ".", the Cyrillic "е"
// as "e", read as far as it is a number; negative numbers read as 0.
double ReadTehoNumber(const CString& text);
