#pragma once
// Which subject the facility pages show. Who may change the shared facility lists is
// the reference-book pages' common rule (ref_page_support.h).

#include <cstdint>

// The subject whose landfills and receivers the pages list: the installation's own
// region, which start-up puts into the region defaults.
int16_t FacilityPagesSubject();
