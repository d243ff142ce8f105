#pragma once
// The print drivers: for every item of the declaration, the form of a section that the
// first item's period chooses (a whole year up to 2018 or from 2019), with a section
// break between two forms. Each needs the declaration's word processor open and says
// "Отсутствует связь с MS Word" otherwise.

#include "calc/declaration/decl_calc.h"

// The title page of the first item.
void PrintTitleForms(_DECL_CALC& decl);
// The payment calculation of every item; with the yearly step done, only the items
// with charges, and no breaks between them.
void PrintPaymentCalcForms(_DECL_CALC& decl);
// The stationary-source form of every item with stationary rows; true when one printed.
bool PrintStationaryForms(_DECL_CALC& decl);
// The mobile-sources form of every item with mobile rows, one form for every period
// kind; true when one printed.
bool PrintMobileForms(_DECL_CALC& decl);
// The discharge forms of every item with discharge rows, and the storm-water forms of
// every item with storm-water rows; true when one printed.
bool PrintDischargeForms(_DECL_CALC& decl);
bool PrintStormWaterForms(_DECL_CALC& decl);
// The waste form of every placement group of every item, a new section between two.
void PrintWasteForms(_DECL_CALC& decl);

// The whole printed calculation: title page, payment calculation, then the sections in
// landscape, a new section between two. With separatorAfterPrintedOnly a section that
// printed nothing gets no break after it. Sheet numbering writes the count into the
// title page.
void PrintFullReport(_DECL_CALC& decl, bool separatorAfterPrintedOnly);
