#pragma once
// The yearly forms of air emissions from stationary sources: "stac31.dot" from 2019,
// "stac3.dot" up to 2018. The pollutants of an item grouped by source, with a heading
// and a subtotal per source when the declaration splits by sources, and a grand total.

#include <cstdint>

#include "calc/declaration/decl_calc.h"

// False when the item has no stationary rows (nothing inserted) or the job was
// cancelled (the form stays as far as it was filled).
bool PrintStationaryForm2019(_DECL_CALC& decl, int32_t index);
bool PrintStationaryForm2018(_DECL_CALC& decl, int32_t index);
