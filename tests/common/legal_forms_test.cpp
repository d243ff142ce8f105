/*
 * Converts organization names between full and short legal forms with the table g_LegalForms,
 * which a loader registered through SetContractTypesLoader fills. The fixture registers a test
 * loader and afterwards removes it and empties the table, because both are process-wide.
 * LegalFormsEmpty runs without the fixture and relies on that.
 */
#include "common/legal_forms.h"

#include <gtest/gtest.h>

namespace {

int g_loads = 0;

void LoadTestForms() {
  ++g_loads;
  // A filled table is kept, so entries that a test sets by hand survive a load.
  if (!g_LegalForms.empty()) return;
  g_LegalForms = {{1, "Общество с ограниченной ответственностью", "ООО"},
                  {2, "Акционерное общество", "АО"},
                  {3, "Закрытое акционерное общество", "ЗАО"}};
}

class LegalForms : public testing::Test {
 protected:
  void SetUp() override { SetContractTypesLoader(LoadTestForms); }
  void TearDown() override {
    SetContractTypesLoader(nullptr);
    g_LegalForms.clear();
  }
};

}  // namespace

TEST(LegalFormsEmpty, NamesStayAsTheyAre) {
  EXPECT_EQ(FormSob_ToShort("Общество с ограниченной ответственностью \"Лес\""),
            "Общество с ограниченной ответственностью \"Лес\"");
  EXPECT_EQ(FormSob_ToFull("ООО «Лес»"), "ООО «Лес»");
}

TEST_F(LegalForms, ShortAndFullNames) {
  // A full form is found as written in the table or all in capitals, but not with Each Word
  // Capitalized; a short form must match exactly. Every occurrence of the matching form is
  // replaced, as with the two АО.
  struct Case {
    const char* name;
    const char* shortName;
    const char* fullName;
  } cases[] = {
      {"Общество с ограниченной ответственностью «Лес»", "ООО «Лес»",
       "Общество с ограниченной ответственностью «Лес»"},
      {"ООО «Лес»", "ООО «Лес»", "Общество с ограниченной ответственностью «Лес»"},
      {"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ЛЕС»", "ООО «ЛЕС»",
       "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ЛЕС»"},
      {"Общество С Ограниченной Ответственностью «Лес»",
       "Общество С Ограниченной Ответственностью «Лес»",
       "Общество С Ограниченной Ответственностью «Лес»"},
      {"ооо «Лес»", "ооо «Лес»", "ооо «Лес»"},
      // The earlier entry wins, also inside a longer word.
      {"ЗАО «Поле»", "ЗАО «Поле»", "ЗАкционерное общество «Поле»"},
      {"Закрытое акционерное общество «Поле»", "ЗАО «Поле»",
       "Закрытое акционерное общество «Поле»"},
      {"АО «Поле» и АО «Лес»", "АО «Поле» и АО «Лес»",
       "Акционерное общество «Поле» и Акционерное общество «Лес»"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormSob_ToShort(c.name), c.shortName) << c.name;
    EXPECT_EQ(FormSob_ToFull(c.name), c.fullName) << c.name;
  }
  // The count runs across tests, so only its being above zero is checked.
  EXPECT_GT(g_loads, 0);
}

// A form left empty in an entry is found nowhere, so the entry does not stop the search
// before the entries after it.
TEST_F(LegalForms, EntriesWithAnEmptyFormAreSkipped) {
  g_LegalForms = {{1, "", "ИП"},
                  {2, "Частное предприятие", ""},
                  {3, "Общество с ограниченной ответственностью", "ООО"}};
  // Entry 1 has an empty full form and entry 2 does not occur in the name, so the search must
  // reach entry 3.
  EXPECT_EQ(FormSob_ToShort("Общество с ограниченной ответственностью «Лес»"), "ООО «Лес»");
  EXPECT_EQ(FormSob_ToFull("ООО «Лес»"), "Общество с ограниченной ответственностью «Лес»");
}
