/*
 * Holds keys, site numbers and file names to the forms they may take in a path, with samples on
 * both sides of limits such as twelve digits and 9999.
 */
#include "common/path_keys.h"

#include <gtest/gtest.h>

TEST(PathKeys, OnlyDigitsOfBoundedLength) {
  EXPECT_TRUE(IsSafePathKey("007707083893"));
  EXPECT_TRUE(IsSafePathKey("7707083893"));
  // The last literal is split because a hex escape would take the 1 as a further digit.
  for (const char* bad : {"", "..\\..\\x", "12*", "1234567890123", "12 3", "../1", "\xB9" "1"})
    EXPECT_FALSE(IsSafePathKey(bad)) << bad;
  EXPECT_FALSE(IsSafePathKey(nullptr));
  EXPECT_TRUE(IsSafeSiteNumber(0));
  EXPECT_TRUE(IsSafeSiteNumber(9999));
  EXPECT_FALSE(IsSafeSiteNumber(-1));
  EXPECT_FALSE(IsSafeSiteNumber(10000));
}

TEST(PathKeys, BareFileNamesStayInTheirFolder) {
  for (const char* good : {"dog.dot", "Счет 2.dot", "a..b.dot"}) EXPECT_TRUE(IsBareFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "..\\x.dot", "../x.dot", "tmpl/x.dot", "C:x.dot", "x\ty.dot"})
    EXPECT_FALSE(IsBareFileName(bad)) << bad;
  EXPECT_FALSE(IsBareFileName(nullptr));
}
