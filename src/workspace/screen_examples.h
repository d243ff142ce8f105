#pragma once
// The example reference books that the workspace screens are taken over: the
// Nizhny Novgorod subject of the municipality directory, its region and its basin.

#include <cstdint>

#include "refbooks/oktmo_spr.h"

namespace screen_examples {

// A municipality of the directory (its code, its OKATO code, its name, 1 for the
// district's head).
_OKTMO_REC Place(const char* m, const char* o, const char* n, int32_t head);

// Adds the subject with the district given to the municipality directory.
void AddSubject(const _RAION& district);

// Adds the economic region 4 and the basin 7 to the coefficient books.
void AddRegionAndBasin();

}  // namespace screen_examples
