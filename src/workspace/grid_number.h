#pragma once
// A number typed into a grid cell of the declaration pages.

#include "common/number_format.h"

// An amount typed into a grid cell: a text that is no amount from 0 to 10^12 (from
// -10^12 with signedAllowed) is refused with a message, gives false and leaves the
// value as it was.
bool ReadGridAmount(const char* text, double& value, bool signedAllowed = false);
