// The registry's search request: the INN prefix and the checks of the criteria.

#include <gtest/gtest.h>

#include "payments/registry/registry_request.h"

namespace {

TEST(RegistryRequest, InnPrefixDropsLeadingZerosOfAShortNumber) {
  // Exactly 12 characters are kept as typed, zeros included. Shorter and longer input loses its
  // leading zeros: the 13 characters of "0000000001234" become "1234" and fit. Thirteen zeros are
  // not stripped to nothing but stay whole, and so count as too long.
  const struct {
    const char* typed;
    const char* prefix;
    bool tooLong;
  } cases[] = {{"000123", "123", false},          {"000000000123", "000000000123", false},
               {" 5260 ", "5260", false},         {"0000000001234", "1234", false},
               {"12345678901234", "12345678901234", true}, {"0000000000000", "0000000000000", true},
               {"", "", false}};
  for (const auto& c : cases) {
    const CString prefix = RegistryInnPrefix(c.typed);
    EXPECT_EQ(prefix, c.prefix) << c.typed;
    EXPECT_EQ(InnPrefixTooLong(prefix), c.tooLong) << c.typed;
  }
}

TEST(RegistryRequest, AmountsReadCommasAndStopAtTheFirstNonDigit) {
  EXPECT_DOUBLE_EQ(RegistryAmount(" 1500,5 "), 1500.5);
  EXPECT_DOUBLE_EQ(RegistryAmount("12abc"), 12.0);
  // Text without a leading number gives 0, so the result alone does not tell it from a typed zero.
  EXPECT_DOUBLE_EQ(RegistryAmount("руб"), 0.0);
}

TEST(RegistryRequest, CriteriaAreCheckedInOrder) {
  _REP_FILTER base;
  base.SetDefaultFlags();
  // The base has to pass by itself, so that an error in a case below comes from that case's
  // change.
  EXPECT_EQ(RegistryCriteriaError(base), "");
  // Each change is made to its own copy of the base. Payers and non-payers together are refused
  // unless np_year is set. The last row breaks two rules at once and expects the message on legal
  // entities and entrepreneurs, which fixes the order of the checks.
  const struct {
    void (*change)(_REP_FILTER&);
    const char* error;
  } cases[] = {
      {[](_REP_FILTER& r) { r.ul = r.ip = 0; }, "Не верные параметры поиска!\n\nЮр.Лица, ИП"},
      {[](_REP_FILTER& r) { r.ul = 0; }, ""},
      {[](_REP_FILTER& r) { r.payers = r.nonpayers = 1; },
       "Не верные параметры поиска!\n\nПлательщики/не плательщики!"},
      {[](_REP_FILTER& r) { r.payers = r.nonpayers = 1, r.np_year = 2020; }, ""},
      {[](_REP_FILTER& r) { r.ctrl_fed = r.ctrl_reg = r.ctrl_none = 0; },
       "Не верная комбинация признака контроля (б/кат./Федеральный, Региональный)"},
      // "б/кат." under "Контроль:" alone passes (the window asks for regional control too).
      {[](_REP_FILTER& r) { r.ctrl_fed = r.ctrl_reg = 0, r.ctrl_none = 1; }, ""},
      {[](_REP_FILTER& r) { r.status = 0; },
       "Не указан статус предприятий (действующее, ликвидированное) для поиска!"},
      {[](_REP_FILTER& r) { r.status = 8; }, ""},
      {[](_REP_FILTER& r) { r.ul = r.ip = 0, r.status = 0; }, "Не верные параметры поиска!\n\nЮр.Лица, ИП"},
  };
  for (const auto& c : cases) {
    _REP_FILTER request = base;
    c.change(request);
    EXPECT_EQ(RegistryCriteriaError(request), c.error);
  }
}

}  // namespace
