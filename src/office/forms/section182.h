#pragma once
// The quarterly section forms of pollutants: stationary sources, "stac182.dot", and
// discharges or storm water, "sbros182.dot". One procedure over a column table: the
// sheet number, the permit, the object, then one data row per pollutant and a total.

#include <cstdint>

#include "calc/declaration/decl_calc.h"

// False when the item has no rows in the block (nothing inserted) or the job was
// cancelled (what was written stays, no total).
bool PrintStac182(_DECL_CALC& decl, int32_t index);
bool PrintSbros182(_DECL_CALC& decl, int32_t index, bool storm);
