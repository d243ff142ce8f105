/*
 * Converts typed field text to numbers without reporting bad input.
 */
#include "inventory/typed_number.h"

#include <cstdlib>

#include "common/number_format.h"

double ReadTypedNumber(const CString& text) {
  CString mended = text;
  mended.Replace(',', '.');
  // With the exponent letter typed in Cyrillic, "1,5е3" reaches the parser as "1.5e3".
  mended.Replace("е", "e");
  return AtofDecimal(mended);
}

int32_t ReadTypedInteger(const CString& text) { return std::atoi(text); }
