/*
 * Pads an exponent with zeros behind its optional sign up to three digits, so 1.5e-07 becomes
 * 1.5e-007; longer exponents and texts without an e stay unchanged.
 */
#include "platform/text/exponent_form.h"

#include <cctype>

std::string ThreeDigitExponent(std::string printed) {
  const size_t e = printed.find_first_of("eE");
  if (e == std::string::npos) return printed;
  size_t digits = e + 1;
  if (digits < printed.size() && (printed[digits] == '+' || printed[digits] == '-')) ++digits;
  size_t end = digits;
  while (end < printed.size() && std::isdigit(static_cast<unsigned char>(printed[end]))) ++end;
  if (end - digits < 3) printed.insert(digits, 3 - (end - digits), '0');
  return printed;
}
