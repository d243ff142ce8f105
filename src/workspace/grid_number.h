#pragma once
// A number typed into a grid cell of the declaration pages.

#include "common/number_format.h"

// "," read as ".", the number the text starts with, 0 when there is none.
inline double ReadGridNumber(const char* text) { return ReadDecimalText(text, true); }
