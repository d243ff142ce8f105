#pragma once
// The title page of a full report: the yearly declaration's ("titl3.dot") and the
// quarterly calculation's ("titl182.dot"), filled from the declaration's first item.
// The page count is written at the end of the report (FillTitlePageCounts).

#include "calc/declaration/decl_calc.h"

void PrintTitlePageYear(_DECL_CALC& decl, const _DECL_OBJ_CALC& item);
void PrintTitlePageQuarter(_DECL_CALC& decl, const _DECL_OBJ_CALC& item);
