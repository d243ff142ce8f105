#pragma once
// The quarterly waste form of one placement group: part I, "othod182_l.dot", with the
// permit, the facility and the masses of every waste, and after a new section part II,
// "othod182_2l.dot", with the rates, coefficients and payments, each row padded to the
// height of its row in part I.

#include "calc/declaration/decl_calc.h"

// A row without a current catalogue code gets the catalogue's code of its old one.
// Cancelled during part I, the form ends there without part II.
void PrintOthod182(_DECL_CALC& decl, WasteBlock& block, const _DECL_OBJ_CALC& item, bool withoutKind,
                   bool specialPlacement, const _WSO_REC& site);
