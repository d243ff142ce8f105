#pragma once
// The rules of the statistical waste report page that need no window: the field of each
// amount column, the cell texts and backgrounds, and the report row made from a row of
// the wastes section.

#include "model/waste_block.h"
#include "model/waste_row.h"
#include "platform/base_types.h"
#include "platform/text/cstring.h"

enum : int {
  k2tpColNumber = 0, k2tpColName = 1, k2tpColCode = 2, k2tpColClass = 3, k2tpColFirstAmount = 4,
  k2tpColLastTyped = 20, k2tpColEnd = 21, k2tpColumnCount = 22,
};

// The field of an amount column (4 to 21: RP, OS, OP, P1, P4, S_I, P2, P3, S_O, M1, M2,
// M3, P_O, M4, M5, P_H, S_Z and the computed end M6); null for the other columns.
double* Waste2tpField(WasteRow& row, int column);
const double* Waste2tpField(const WasteRow& row, int column);
// The same for typing: columns 4 to 20 only.
double* Waste2tpTypedField(WasteRow& row, int column);

// "#", the name and code with the catalogue's marks, the class and the amounts.
CString Waste2tpCellText(const Waste2tpBlock& block, int rowIndex, int column);
// Column 3 grey, column 21 the row's colour of its end amount; false elsewhere.
bool Waste2tpCellBackground(const WasteRow& row, int column, COLORREF* colour);

// The report row of a wastes-section row: the waste, generation, receipt, utilisation,
// neutralisation and own burial as they are, storage on own objects from the placed
// mass, and the transfers split by whether the waste is municipal solid waste.
WasteRow Waste2tpRowFromWaste(const WasteRow& waste);
