// A date in words, a full name cut into its parts or to initials, a contract's number.

#include <gtest/gtest.h>

#include "contracts/document_text.h"
#include "contracts_test_base.h"

namespace {

TEST(FormatDateInWordsTest, DayInQuotesGenitiveMonthAndYear) {
  EXPECT_EQ(FormatDateInWords(CTime(2020, 3, 5, 0, 0, 0)), CString("\"05\" марта 2020 г."));
  // A minute before midnight on the last day still gives the 31st of the old year.
  EXPECT_EQ(FormatDateInWords(CTime(2021, 12, 31, 23, 59, 0)), CString("\"31\" декабря 2021 г."));
  EXPECT_EQ(FormatDateInWords(CTime(2019, 1, 1, 0, 0, 0)), CString("\"01\" января 2019 г."));
  // Unset, not 1 January 1970.
  EXPECT_EQ(FormatDateInWords(CTime()), CString("____________"));
}

// Suffixes are looked up in the loaded contract types, so these tests need the fixture's program
// folder; the plain tests here do not.
class DocNumberTest : public ContractsTest {};

TEST_F(DocNumberTest, SuffixOfTheTypeAndTheText) {
  LoadContractTypes();
  // Set after loading, since the list is empty before; only memory changes, and TearDown clears
  // it.
  dogovor_type_v[0].s = "ПДВ";  // type 1; type 3 has no suffix, 9 is no type
  const struct {
    int32_t type;
    const char* text;
    const char* suffix;
  } cases[] = {
      {1, "2", "-ПДВ2"}, {1, "", "-ПДВ"}, {3, "2", "-2"}, {3, "", ""}, {9, "2", "--"}, {9, "", "--"},
  };
  for (const auto& c : cases) {
    // One hyphen precedes type suffix and text joined together; with neither there is no hyphen,
    // and an unknown type gives "--" whatever the text.
    EXPECT_EQ(FormatDocSuffix(c.type, c.text), CString(c.suffix)) << c.type << " " << c.text;
    EXPECT_EQ(FormatDocNumber(c.type, 15, c.text), CString("15") + c.suffix) << c.type << " " << c.text;
  }
}

// Parts 1 to 3 pick a word and 0 puts initials before the surname. A name of fewer than three
// words, or with a one-letter middle word, comes back whole, trimmed of outer spaces.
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
