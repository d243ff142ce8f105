// A full name cut into its parts or to initials; a date in words.

#include <gtest/gtest.h>

#include "contracts/document_text.h"

namespace {

TEST(FormatInitialsTest, PartsAndTheNamesLeftAlone) {
  const struct {
    const char* name;
    int16_t part;
    const char* result;
  } cases[] = {
      {"Иванов Иван Иванович", 1, "Иванов"},
      {"Иванов Иван Иванович", 2, "Иван"},
      {"Иванов Иван Иванович", 3, "Иванович"},
      {"Иванов Иван Иванович", 0, "И.И. Иванов"},
      {"  Иванов Иван  Иванович ", 3, "Иванович"},
      {"Иванов И.И.", 1, "Иванов И.И."},
      {"Иванов", 2, "Иванов"},
      {"Ив Ив", 1, "Ив Ив"},
      {" Иванов И Иванович ", 1, "Иванов И Иванович"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatInitials(c.name, c.part), CString(c.result)) << c.name << " " << c.part;
}

TEST(FormatDateInWordsTest, DayMonthAndYear) {
  EXPECT_EQ(FormatDateInWords(CTime(2021, 3, 5, 0, 0, 0)), "\"05\" марта 2021 г.");
  EXPECT_EQ(FormatDateInWords(CTime(2022, 12, 31, 23, 0, 0)), "\"31\" декабря 2022 г.");
}

}  // namespace
