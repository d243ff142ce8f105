#pragma once
// The quarterly payment calculation, "cplat182.dot": one sheet per accrual line of the
// item, plain page breaks between the sheets.

#include <cstdint>
#include <vector>

#include "calc/declaration/decl_calc.h"

// The number of lines printed (0 for none); 0 when the job was cancelled, the sheets
// printed before staying.
int32_t PrintCplat182(_DECL_CALC& decl, const std::vector<_ACCRUAL_REC>& accruals);
