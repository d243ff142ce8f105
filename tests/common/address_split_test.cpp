/*
 * Splits comma-separated address lines and compares every part, then the lines joined back from
 * the parts. SplitAddress leaves its result in the object's fields, and LocalityLine and
 * StreetLine are read after it, so their text belongs to the last address split.
 */
#include "common/address_split.h"

#include <gtest/gtest.h>

TEST(AddressSplit, AssignsPiecesByTheirMarks) {
  // The expected parts stand in the order of the fields; an empty one must stay empty, so a piece
  // put in the wrong part fails twice.
  struct Case {
    const char* text;
    const char* index;
    const char* region;
    const char* district;
    const char* town;
    const char* settlement;
    const char* street;
    const char* house;
    const char* building;
    const char* premises;
    const char* rest;
  } cases[] = {
      {"123456, Примерная обл, Первомайский р-н, Березовка с, Лесная ул, д 5", "123456",
       "Примерная обл", "Первомайский р-н", "", "Березовка с", "Лесная ул", "д 5", "", "", ""},
      {"г Ромашкино, ул Мира, дом 3, корп 2, к 14", "", "", "", "г Ромашкино", "", "ул Мира",
       "дом 3", "корп 2", "к 14", ""},
      {" 400001 ,Ромашкино г,Полевой пр-кт,стр 1,помещение 5 ", "400001", "", "", "Ромашкино г",
       "", "Полевой пр-кт", "", "стр 1", "помещение 5", ""},
      // A point after the mark, a second plain number, a padded number, a short piece.
      {"Примерная обл., 123456, 654321, 0123, ул", "123456", "", "", "", "", "", "", "", "",
       "Примерная обл., 654321, 0123, ул"},
      {"Татарстан респ, Заречный район, Речной пгт", "", "Татарстан респ", "Заречный район",
       "", "Речной пгт", "", "", "", "", ""},
      // A number beyond 32 bits, such as a telephone number, is no index.
      {"Ромашкино г, 89161234567, 2147483648, 123456", "123456", "", "", "Ромашкино г", "", "",
       "", "", "", "89161234567, 2147483648"},
      // Without commas the text is one piece.
      {"Ромашкино Лесная 5", "", "", "", "", "", "", "", "", "", "Ромашкино Лесная 5"},
      {"", "", "", "", "", "", "", "", "", "", ""},
  };
  // One object serves all cases, so a part left over from the address before would show up in the
  // next.
  ParsedAddress a;
  for (const Case& c : cases) {
    a.SplitAddress(c.text);
    EXPECT_EQ(a.index, c.index) << c.text;
    EXPECT_EQ(a.region, c.region) << c.text;
    EXPECT_EQ(a.district, c.district) << c.text;
    EXPECT_EQ(a.town, c.town) << c.text;
    EXPECT_EQ(a.settlement, c.settlement) << c.text;
    EXPECT_EQ(a.street, c.street) << c.text;
    EXPECT_EQ(a.house, c.house) << c.text;
    EXPECT_EQ(a.building, c.building) << c.text;
    EXPECT_EQ(a.premises, c.premises) << c.text;
    // Pieces that fit no part are kept in their order, joined with a comma and a space. A number
    // ahead of the index does not take its place: 89161234567 lands here and the later 123456 is
    // still the index.
    EXPECT_EQ(a.rest, c.rest) << c.text;
  }
}

TEST(AddressSplit, JoinsTheLines) {
  ParsedAddress a;
  a.SplitAddress("123456, Примерная обл, Первомайский р-н, Березовка с, Лесная ул, д 5");
  EXPECT_EQ(a.LocalityLine(), "Первомайский р-н, Березовка с");
  EXPECT_EQ(a.StreetLine(), "Лесная ул, д 5");
  // The unrecognised piece ends up at the end of the street line, and absent parts leave no stray
  // commas.
  a.SplitAddress("г Ромашкино, ул Мира, корп 2, около рынка");
  EXPECT_EQ(a.LocalityLine(), "г Ромашкино");
  EXPECT_EQ(a.StreetLine(), "ул Мира, корп 2, около рынка");
  a.SplitAddress("");
  EXPECT_EQ(a.LocalityLine(), "");
  EXPECT_EQ(a.StreetLine(), "");
}
