#pragma once
// One item of a declaration as an object (OBJ) of the payment-calculation document:
// its sums from the item's charges, its stationary emissions, mobile sources,
// discharges and storm water, and wastes by disposal place. Air and water substances
// are named and coded by the synchronisation tables of sinhr_v.xml; a row whose
// substance they lack is left out.

#include "calc/declaration/decl_calc.h"
#include "exchange/calcxml/rasch_doc.h"

// Fills the cleared record from the item, whose charges are already built.
void fill_rasch_obj(const _DECL_OBJ_CALC& item, _RASCH_OBJ& obj);
// Appends the block of one waste group with its rows to the object's POCH.
void fill_rasch_waste_group(const _DECL_OBJ_CALC& item, _RASCH_OBJ& obj, const WasteGroup& group,
                            bool ownTerritory, bool specialSite);
