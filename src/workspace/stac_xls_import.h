#pragma once
// Reading the stationary section from the first worksheet of a workbook, on the table
// the sheet reader made; nothing here changes the page until the caller takes the rows.

#include <vector>

#include "common/id_name_item.h"
#include "model/stationary_block.h"
#include "office/sheet_table.h"

// The stationary sources' list and calculation workbook are read as far as their last
// column, AG.
inline constexpr SheetLimits kStationaryWorkbookLimits{65536, 33};

// The number a shown text gives: blanks (also the non-breaking blank of a thousands
// separator) removed, "," read as ".", the leading decimal number; 0 when there is none.
double SheetNumberFromText(const CString& shown);
// The leading optionally signed integer of the shown text without blanks; 0 when none.
long SheetIntegerFromText(const CString& shown);
// SheetCellValue of a cell; a text that gives no number is also appended to bad as the
// list window's error entry {row, "Ошибка", "<cell>: <text>"}.
double SheetValueAt(const SheetTable& table, const char* column, long row, std::vector<_ID_NAME_ITEM>& bad);

// The plain list: a header row "Код", "Выброс", "ПДВ", "ВСВ" (any case), then one row
// per pollutant until a row whose A gives no code. False on a wrong header. Each row's
// non-empty source name goes to the rows of the same source read before it.
bool ReadStationaryPlainList(const SheetTable& table, std::vector<StationaryEmissionRow>& rows);

// The emission-payment calculation workbook: cell S3 reads "установленные выбросы(тонн) врв".
bool IsStationaryCalculationWorkbook(const SheetTable& table);

// The mask of an object code that was not filled in; it counts as an empty code.
const char kObjectCodeMask[] = "аа-0000-000000-п";
// The code in lower case, empty for the mask.
CString ObjectCodeKey(const CString& code);

// One object of the calculation workbook: its first row, code as written, OKTMO, name.
struct CalculationObject {
  long row = 0;
  CString code, oktmo, name;
};
// The objects of the lines from row 5 until column B is empty: of the "расчет" lines,
// or with calculationLines false of every other line.
std::vector<CalculationObject> CollectCalculationObjects(const SheetTable& table, bool calculationLines = true);

// What the rows of the chosen object give, staged before anything of the site changes.
struct StationaryCalculationImport {
  std::vector<StationaryEmissionRow> rows;
  int16_t KT = 5;
  int16_t UO = 0;
  CString name;  // the object's name, empty when no row had one
  bool permit = false;  // permit #1 read with an end date
  CString RN;
  CTime RD, RS, RE;
  std::vector<_ID_NAME_ITEM> errors;  // value cells without a number, for the list window
};
StationaryCalculationImport ReadCalculationObject(const SheetTable& table, const CString& code);
