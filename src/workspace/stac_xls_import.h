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

// One object of the calculation workbook: its first "расчет" row, code as written, OKTMO, name.
struct CalculationObject {
  long row = 0;
  CString code, oktmo, name;
};
std::vector<CalculationObject> CollectCalculationObjects(const SheetTable& table);

// What the rows of the chosen object give, staged before anything of the site changes.
struct StationaryCalculationImport {
  std::vector<StationaryEmissionRow> rows;
  int16_t KT = 5;
  int16_t UO = 0;
  CString name;  // the object's name, empty when no row had one
  bool permit = false;  // permit #1 read with an end date
  CString RN;
  CTime RD, RS, RE;
};
StationaryCalculationImport ReadCalculationObject(const SheetTable& table, const CString& code);
