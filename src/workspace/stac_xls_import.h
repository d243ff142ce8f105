#pragma once
// Reading the stationary section from the first worksheet of a workbook, on the table
// the sheet reader made; nothing here changes the page until the caller takes the rows.

#include <vector>

#include "model/stationary_block.h"
#include "office/sheet_table.h"

// The number a shown text gives: blanks (also the non-breaking blank of a thousands
// separator) removed, "," read as ".", the leading decimal number; 0 when there is none.
double SheetNumberFromText(const CString& shown);
// The leading optionally signed integer of the shown text without blanks; 0 when none.
long SheetIntegerFromText(const CString& shown);
// A cell's value: a number as it is; a text with "," as "." and the Cyrillic "е" as
// "e" read for its leading decimal number ("1,5е-3" is 0.0015); 0 when there is none.
double SheetCellValue(const SheetCell& cell);

// The plain list: a header row "Код", "Выброс", "ПДВ", "ВСВ" (any case), then one row
// per pollutant until a row whose A gives no code. False on a wrong header. Each row's
// non-empty source name goes to the rows of the same source read before it.
bool ReadStationaryPlainList(const SheetTable& table, std::vector<StationaryEmissionRow>& rows);
