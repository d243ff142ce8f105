// Completion of a place's OKATO and OKTMO codes against the municipality directory.

#include "refbooks/normalize_oktmo_okato.h"

#include "regional_fixture.h"

namespace {

using NormalizeOktmoOkatoTest = RegionalTest;

TEST_F(NormalizeOktmoOkatoTest, CompletesThePair) {
  struct Case {
    const char* okato;
    const char* oktmo;
    int result;
    const char* okatoAfter;
    const char* oktmoAfter;
  } const cases[] = {
      {"", "", 0, "", ""},
      {"22207501", "", 100, "22207501000", "22607101001"},  // an OKATO code
      {"22607101", "", 100, "22207501000", "22607101001"},  // an OKTMO code given as OKATO
      {"", "22607101", 10, "22207501000", "22607101001"},
      {"", "22607888", 0, "", "22607888"},
      {"22888", "", 0, "22888", ""},
      // Both given: nothing completed, a known OKTMO code takes the directory's form.
      {"1", "22607444001", 0, "1", "22607000106"},
      {"1", "22607888", 0, "1", "22607888"},
  };
  for (const Case& c : cases) {
    CString okato = c.okato, oktmo = c.oktmo;
    EXPECT_EQ(NormalizeOktmoOkato(okato, oktmo), c.result) << c.okato << "/" << c.oktmo;
    EXPECT_EQ(okato, c.okatoAfter) << c.okato << "/" << c.oktmo;
    EXPECT_EQ(oktmo, c.oktmoAfter) << c.okato << "/" << c.oktmo;
  }
}

}  // namespace
