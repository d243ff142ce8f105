/*
 * Checks the helpers that clean names and addresses typed by people and those that split or
 * collect short texts. Each expectation fixes a rule that callers can lean on, such as which
 * semicolon ends a name and which repairs count as a change.
 */
#include "common/text_utils.h"

#include <gtest/gtest.h>

TEST(TextUtils, TrimAndSemicolon) {
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  // Only spaces are trimmed, so a tab at the end shields the space before it.
  EXPECT_EQ(TrimSpaces("\ta \t"), "\ta \t");
  EXPECT_EQ(TextBeforeSemicolon("ab;cd;ef"), "ab");
  // A semicolon in first place does not cut, as the part before it would be empty.
  EXPECT_EQ(TextBeforeSemicolon(";ab;cd"), ";ab;cd");
  EXPECT_EQ(TextBeforeSemicolon("abc"), "abc");
  // A semicolon inside brackets is part of the name.
  EXPECT_EQ(TextBeforeSemicolon("Азота диоксид (Двуокись азота; пероксид азота)"),
            "Азота диоксид (Двуокись азота; пероксид азота)");
  EXPECT_EQ(TextBeforeSemicolon("Сажа (углерод; копоть); Углерод черный"), "Сажа (углерод; копоть)");
  // A kept text takes the part whole, whatever it held before.
  CString kept = "Прежнее длинное наименование вещества";
  AssignTextBeforeSemicolon(kept, "Сажа (углерод; копоть); Углерод черный");
  EXPECT_EQ(kept, "Сажа (углерод; копоть)");
  AssignTextBeforeSemicolon(kept, ";ab");
  EXPECT_EQ(kept, ";ab");
}

TEST(TextUtils, TextTidy) {
  // The changed flag tells of repairs inside the text, such as doubled spaces or a space before a
  // comma; trimming the ends alone does not raise it. The suspicious flag marks text with an
  // unpaired quote or a full stop standing between spaces, which is left as it stands.
  struct Case {
    const char* text;
    const char* tidied;
    bool changed;
    bool suspicious;
  } cases[] = {
      {"  ab  ", "ab", false, true},
      {"Лесная   ул", "Лесная ул", true, false},
      {"Лесная ул , д 5", "Лесная ул, д 5", true, false},
      {"Лесная ул,д 5,", "Лесная ул, д 5,", true, false},
      {"ООО \"Лес \"", "ООО \"Лес\"", true, false},
      {"\" Лес\" ООО", "\"Лес\" ООО", true, false},
      {"Ромашкино .", "Ромашкино.", true, false},
      {"  ООО \"Лес\"  ", "ООО \"Лес\"", false, false},
      {"ООО \" Лес", "ООО \" Лес", false, true},
      {"ООО Ле\"с", "ООО Ле\"с", false, true},
      {"Лес . Поле", "Лес . Поле", false, true},
      {"ООО \"Лес\", д 5", "ООО \"Лес\", д 5", false, false},
      {"ООО (\"Лес\")", "ООО (\"Лес\")", false, false},
      {"Лес, \"Поле\".", "Лес, \"Поле\".", false, false},
  };
  for (const Case& c : cases) {
    CString text = c.text;
    bool changed = false, suspicious = false;
    TextTidy(text, changed, suspicious);
    EXPECT_EQ(text, c.tidied) << c.text;
    EXPECT_EQ(changed, c.changed) << c.text;
    EXPECT_EQ(suspicious, c.suspicious) << c.text;
  }
  // The flags are only ever raised.
  CString text = "Лес";
  // One pair of flags can therefore gather the result of several texts, and the caller must clear
  // it before the first.
  bool changed = true, suspicious = true;
  TextTidy(text, changed, suspicious);
  EXPECT_TRUE(changed && suspicious);
}

TEST(TextUtils, AddUnique) {
  std::vector<CString> texts;
  EXPECT_TRUE(AddUniqueString(texts, "Лес"));
  // The comparison is case-sensitive, and the order of adding is kept.
  EXPECT_TRUE(AddUniqueString(texts, "лес"));
  EXPECT_FALSE(AddUniqueString(texts, "Лес"));
  EXPECT_EQ(texts, (std::vector<CString>{"Лес", "лес"}));
  std::vector<int32_t> values;
  EXPECT_TRUE(AddUniqueInt(values, 7));
  EXPECT_TRUE(AddUniqueInt(values, -7));
  EXPECT_FALSE(AddUniqueInt(values, 7));
  EXPECT_EQ(values, (std::vector<int32_t>{7, -7}));
}

TEST(SplitSemicolonListTest, PiecesTrimmedShortOnesDropped) {
  // The piece "2" and the empty one are dropped, while two characters, as in "45", are enough to
  // stay.
  EXPECT_EQ(SplitSemicolonList(" 22701000 ; 2; ;22702000 "), (std::vector<CString>{"22701000", "22702000"}));
  EXPECT_TRUE(SplitSemicolonList("").empty());
  EXPECT_EQ(SplitSemicolonList("45"), std::vector<CString>{"45"});
}
