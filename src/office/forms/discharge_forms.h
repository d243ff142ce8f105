#pragma once
// The yearly forms of water discharges: "sbros31.dot" from 2019 (the pollutants by
// outlet, with a heading and a subtotal per outlet when the declaration splits by
// sources, and the corrected rows after the total), "sbros3.dot" up to 2018 (the rows in
// stored order). With the storm-water flag the item's storm-water block is printed as an
// unorganised discharge onto the relief.

#include <cstdint>

#include "calc/declaration/decl_calc.h"

// False when the block has no rows (nothing inserted) or the job was cancelled.
bool PrintDischargeForm2019(_DECL_CALC& decl, int32_t index, bool storm);
bool PrintDischargeForm2018(_DECL_CALC& decl, int32_t index, bool storm);
