#pragma once
// Money amounts in Russian words, as invoices, acts and letters print them:
// "сто двадцать три рубля 45 копеек".

#include <cstdint>

#include "platform/text/cstring.h"

// The three forms of a counted noun (after 1, after 2 to 4, after 5 and more) and its
// gender: 0 masculine, 1 feminine, 2 neuter.
struct NounForms {
  const char* forms[3];
  int gender;
};

// 0, 1 or 2: the index of the noun form that follows the number n.
int PluralForm(int64_t n);
// The words of n (0 to 999) followed by the noun's form; empty for 0.
CString GroupToWords(int n, const NounForms& noun);
// The magnitude of v in words with its noun ("ноль рублей" for 0).
CString NumberToWords(int64_t v, const NounForms& noun);
// Whole units in words with their noun, then the hundredths as two digits with theirs.
// Currency 0 rouble, 1 dollar, 2 euro.
CString AmountToWords(int64_t units, int32_t hundredths, int currency);
// The amount in roubles and kopecks; capital: the first letter in upper case.
CString SumToWords(double amount, bool capital);
