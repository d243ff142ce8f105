#pragma once
// The original's C library writes exponents with at least three digits
// ("1.23450e-007"); glibc writes two. Files and printouts keep the original's form.

#include <string>

// The printed number with its exponent (if any) widened to three digits.
std::string ThreeDigitExponent(std::string printed);
