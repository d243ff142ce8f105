/*
 * Checks which payment kind a budget code gives, as a bare string and through a record, and when a
 * payer key holds a twelve-digit INN. The cases sit in tables, and a failed row prints its input.
 */
#include "payments/kbk_codes.h"

#include <gtest/gtest.h>

#include "payments/payment_record.h"

TEST(KbkCodesTest, KindOfACode) {
  const struct {
    const char* code;
    PaymentKind kind;
  } cases[] = {
      {"04811201000010000120", 100}, {"04811201010016000120", 1}, {"04811201020016000120", 2},
      {"04811201030016000120", 3},   {"04811201041016000120", 4}, {"04811201070016000120", 6},
      {"04811201042016000120", 7},   {"04811201040016000120", 4}, {"04811201050016000120", 5},
      {"04811201010010000120", 1},   {"04811201020010000120", 2}, {"04811201030010000120", 3},
      {"04811201040010000120", 4},   {"04811201050010000120", 5}, {"04811201030011000120", 0},
      {"18811201030010000120", 0},   {"0481120101001600012", 0},  {"04811201010016000120 ", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KbkKindFromCode(c.code), c.kind) << c.code;
}

TEST(KbkCodesTest, KindOfARecordIgnoresUnconfirmedNotices) {
  PaymentRecord r;
  r.KB = "04811201010016000120";
  // Both other code fields would give kind 3, so the 1 below shows that KB is the one of the three
  // that decides.
  r._KB = r.U_KB = "04811201030016000120";
  r.U = 1;
  EXPECT_EQ(r.KbkPaymentKind(), 1);
  r.U = 2;
  EXPECT_EQ(r.KbkPaymentKind(), 0);
}

TEST(KbkCodesTest, TwelveDigitInnOfAKey) {
  const struct {
    const char* key;
    bool inn12;
  } cases[] = {{"000123456789", false}, {"012345678901", true}, {"005200000001", false},
               {"520000000001", true},  {"", false},            {"000000000000", false}};
  // Two leading zeros mark a padded ten-digit INN, so 005200000001 gives false and 012345678901
  // gives true.
  for (const auto& c : cases) EXPECT_EQ(IsInn12(c.key), c.inn12) << c.key;
}
