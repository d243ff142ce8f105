#pragma once
// The numbers that the user types into the inventory pages.

#include <cstdint>

#include "platform/text/cstring.h"

// Every "," read as "." and every Cyrillic "е" as the Latin "e", then the text read as a
// decimal number as far as it goes (0 when it does not begin with one); not rounded.
double ReadTypedNumber(const CString& text);
// A whole number field: a sign and the leading digits, 0 when there are none.
int32_t ReadTypedInteger(const CString& text);
