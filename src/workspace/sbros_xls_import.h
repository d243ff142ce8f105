#pragma once
// Reading one object's discharge lines from the discharge calculation workbook, on the
// table the sheet reader made; the caller takes the staged result into the period.

#include <optional>
#include <vector>

#include "common/id_name_item.h"
#include "model/discharge_block.h"
#include "office/sheet_table.h"

// The discharge calculation workbook is read as far as its last column, AI.
inline constexpr SheetLimits kDischargeWorkbookLimits{65536, 35};

// Cell S3 reads "установленные сбросы (тонн), врс".
bool IsDischargeCalculationWorkbook(const SheetTable& table);

struct DischargeCalculationImport {
  std::vector<DischargeRow> rows;
  int16_t KT = 5;
  int16_t UO = 0;
  bool SRP = false;           // a line sets the period's program flag
  std::optional<double> VK;   // the suspended-solids coefficient of a line 113
  CString name;
  bool permit = false;
  CString RN;
  CTime RD, RS, RE;
  std::vector<CString> unknown;  // lookup names of the substances the reference lacks
  std::vector<_ID_NAME_ITEM> errors;  // value cells without a number, for the list window
};
DischargeCalculationImport ReadDischargeObject(const SheetTable& table, const CString& code);
