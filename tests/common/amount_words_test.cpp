/*
 * Checks how amounts are spelled in Russian words, from whole sums down to the helpers for plural
 * forms, digit groups and currencies. The tables pick numbers where the grammar changes: the
 * teens, feminine thousands, and values beyond 32 bits.
 */
#include "common/amount_words.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(AmountWords, SpellsTheAmounts) {
  struct Case {
    double amount;
    bool capital;
    const char* words;
  } cases[] = {
      {0.0, false, "ноль рублей 00 копеек"},
      {1.01, false, "один рубль 01 копейка"},
      {2.02, false, "два рубля 02 копейки"},
      {5.11, false, "пять рублей 11 копеек"},
      {11, false, "одиннадцать рублей 00 копеек"},
      {21, false, "двадцать один рубль 00 копеек"},
      {112, false, "сто двенадцать рублей 00 копеек"},
      {1000, false, "одна тысяча рублей 00 копеек"},
      {2000, false, "две тысячи рублей 00 копеек"},
      {21000, false, "двадцать одна тысяча рублей 00 копеек"},
      {5000000, false, "пять миллионов рублей 00 копеек"},
      {1234.56, true, "Одна тысяча двести тридцать четыре рубля 56 копеек"},
      {1000, true, "Одна тысяча рублей 00 копеек"},
      {2000.99, true, "Две тысячи рублей 99 копеек"},
      {-5.11, false, "пять рублей 11 копеек"},
      {1001012.13, false, "один миллион одна тысяча двенадцать рублей 13 копеек"},
      // Beyond 32 bits.
      {2147483648.0, false,
       "два миллиарда сто сорок семь миллионов четыреста восемьдесят три тысячи шестьсот "
       "сорок восемь рублей 00 копеек"},
      {3000000000.50, false, "три миллиарда рублей 50 копеек"},
  };
  // The sign is dropped, so -5.11 reads as 5.11. Amounts are doubles and 0.11 has no exact binary
  // form, so the expected 11 kopecks also catch one lost in conversion.
  for (const Case& c : cases) EXPECT_EQ(SumToWords(c.amount, c.capital), c.words) << c.amount;
}

TEST(AmountWords, PluralFormsAndGenders) {
  struct Case {
    int64_t n;
    int form;
  } cases[] = {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {14, 2},
               {21, 0}, {22, 1}, {111, 2}, {101, 0}, {1000001, 0}};
  // Form 0 goes with one, 1 with two to four, 2 with the rest. The last two digits matter before
  // the last one: 111 ends in 11 and takes form 2, while 21 takes form 0.
  for (const Case& c : cases) EXPECT_EQ(PluralForm(c.n), c.form) << c.n;

  NounForms euro = {{"евро", "евро", "евро"}, 2};
  // A zero group gives no words, which lets 5000000 be spelled without a word for its thousands.
  EXPECT_EQ(GroupToWords(0, euro), "");
  EXPECT_EQ(GroupToWords(901, euro), "девятьсот одно евро");
  EXPECT_EQ(NumberToWords(1000000000000000000LL, euro), "один квинтиллион евро");
  EXPECT_EQ(AmountToWords(2, 5, 1), "два доллара 05 центов");
  // Both signs are dropped and only the last two digits of the cents are kept: -121 gives 21.
  EXPECT_EQ(AmountToWords(-1, -121, 2), "одно евро 21 цент");
}

// Negative numbers take the form of their magnitude, the least 64-bit value too
// (...808: form 2), without negating it.
TEST(AmountWords, PluralFormOfNegativeNumbers) {
  struct Case {
    int64_t n;
    int form;
  } cases[] = {{-1, 0}, {-3, 1}, {-12, 2}, {-101, 0}, {INT64_MIN, 2}, {INT64_MIN + 3, 2},
               {INT64_MIN + 7, 0}, {INT64_MAX, 2}};
  // The ends of the range are told by their last digits: INT64_MIN + 7 ends in 801 and takes form
  // 0, INT64_MAX ends in 807 and takes form 2.
  for (const Case& c : cases) EXPECT_EQ(PluralForm(c.n), c.form) << c.n;
}
