#pragma once
// A small waste catalogue and the landfills of subject 52 for the waste pages' tests.

#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"

// Wastes: 73310001724 (old code 9120040001004, link kind 2) and 40211001624; the old
// catalogue holds 9120040001004.
void SetUpWasteCatalogue();
// Subject 52 with landfill 23 (coefficient 0.3 not applied) and, when asked, 339
// (applied); landfill 3 is missing.
void SetUpSubject52(bool with339);
void ClearWasteBooks();
