#pragma once
// The mobile-sources form, "peredv182.dot": the fuel rows of an item with their rate,
// the period's coefficients and the payment, and a total. It serves every period kind.

#include <cstdint>

#include "calc/declaration/decl_calc.h"

// False when the item has no mobile rows (nothing inserted) or the job was cancelled
// (the rows written stay, no total).
bool PrintPeredv182(_DECL_CALC& decl, int32_t index);
