#pragma once
// The yearly payment calculation from 2019: the list of the declaration's objects
// ("cplat_pre.dot"), one calculation page per accrual record ("cplat_31.dot") and one
// page per object marked for it ("cplat_pos.dot").

#include <vector>

#include "calc/declaration/decl_calc.h"
#include "office/word_disp.h"

// The number of records, or 0 when the wait window's "Отмена" stopped it.
int32_t PrintPaymentCalc2019(_DECL_CALC& decl, const std::vector<_ACCRUAL_REC>& accruals);
void FillPaymentCalcCategories(_DECL_CALC& decl, WordDriver& table);
void PrintPaymentCalcObjects2019(_DECL_CALC& decl);
