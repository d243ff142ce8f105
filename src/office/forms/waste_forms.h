#pragma once
// The yearly waste forms, one per placement group: part I ("othod31_l.dot" from 2019,
// "othod3_l.dot" up to 2018) with the header tables and the masses of every row, and on
// a new page part II ("othod31_2l.dot", "othod3_2l.dot") with the payments and their
// totals. Municipal solid waste prints on the forms from 2019 whatever the year.

#include "calc/declaration/decl_calc.h"

// A row without a current catalogue code gets the classifier's code of its old one.
// The two flags are those every waste form takes; the yearly forms do not read them.
void PrintWasteForm2019(_DECL_CALC& decl, WasteGroup& group, const _DECL_OBJ_CALC& item, bool ownSite,
                        bool specialPlacement, const _WSO_REC& site);
void PrintWasteForm2018(_DECL_CALC& decl, WasteGroup& group, const _DECL_OBJ_CALC& item, bool ownSite,
                        bool specialPlacement, const _WSO_REC& site);
