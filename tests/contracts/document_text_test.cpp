// A full name cut into its parts or to initials.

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

}  // namespace
