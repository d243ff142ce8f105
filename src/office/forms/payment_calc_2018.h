#pragma once
// The yearly payment calculation up to 2018: one "cplat_3.dot" per accrual record, a
// page break between two; municipal solid waste has no line of its own and its part of
// every correction, payment and settlement amount is added to the waste amount.

#include <vector>

#include "calc/declaration/decl_calc.h"

// The number of records, or 0 when there are none or the wait window's "Отмена" stopped it.
int32_t PrintPaymentCalc2018(_DECL_CALC& decl, const std::vector<_ACCRUAL_REC>& accruals);
