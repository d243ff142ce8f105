#pragma once
// Reading one object's waste lines from the waste calculation workbook, on the table
// the sheet reader made; the caller takes the staged block into the period.

#include <vector>

#include "common/id_name_item.h"
#include "model/waste_block.h"
#include "office/sheet_table.h"
#include "workspace/stac_xls_import.h"

// The waste calculation workbook is read as far as its last column, AR.
inline constexpr SheetLimits kWasteWorkbookLimits{65536, 44};

// Cell H3 reads "не осуществляется вывоз на оро" (any case).
bool IsWasteCalculationWorkbook(const SheetTable& table);
// Cell Y3 reads "размещено в отчетном периоде (тонн)": the layout whose within-limit
// placement and rate stand in other columns.
bool IsWasteY3Layout(const SheetTable& table);

// The objects of the lines that are not "расчет" lines.
std::vector<CalculationObject> CollectWasteObjects(const SheetTable& table);

struct WasteCalculationImport {
  // The section's permits and flags as the lines leave them, and the object's rows.
  WasteBlock block;
  bool msp = false;         // a line outside any permit placed waste
  int16_t KT = 5;
  bool protectedTerritory = false;  // a line sets the period's UO
  CString name;             // the object's last name, empty when no line had one
  // Facilities not found and value cells without a number, for the list window.
  std::vector<_ID_NAME_ITEM> errors;
};

// The lines of the object with that code (the mask counts as no code). The permit
// fields start as start holds them; its rows and flags R, R2, MSP and NER do not.
WasteCalculationImport ReadWasteObject(const SheetTable& table, const CString& code, const WasteBlock& start);
