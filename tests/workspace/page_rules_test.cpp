// The read-only rule over roles and period states, the captions and the period total.

#include <gtest/gtest.h>

#include "workspace/page_rules.h"

namespace {

// Makes a site with exactly one period, so index 0 is the valid one, while -1 and 1 serve as
// indexes before and past the list.
EnterpriseData SiteWithPeriod(int16_t locked, int32_t lockedBy) {
  EnterpriseData site;
  PeriodData period;
  period.Y = 2024;
  period.K = 2;
  period._B = locked;
  period._UID = lockedBy;
  site.OTP_v.push_back(period);
  return site;
}

// Runs ComputePageLock over a table of roles, indexes and lock states. The user's id is 13
// throughout, so a lockedBy of 13 means a lock of one's own and 50 that of somebody else.
TEST(PageLockRule, RolesAndPeriodStates) {
  struct Case {
    const char* what;
    int16_t role;  // 0: nobody logged in
    bool periods;
    int32_t current;
    int16_t locked;
    int32_t lockedBy;
    PageLockRule expected;
  };
  // The braces at the end of a row follow the field order of PageLockRule. For the pnvos role a
  // lock by 50 differs from one by 13 or by 1 in the last value alone.
  const Case cases[] = {
      {"no period at all, admin", ROLE_ADMIN, false, 0, 0, 0, {1, false, false, false}},
      {"no period at all, nobody", 0, false, -1, 0, 0, {1, false, false, false}},
      {"no current period", ROLE_ADMIN, true, -1, 0, 0, {0, false, false, false}},
      {"current index past the end", ROLE_PNVOS, true, 1, 0, 0, {0, false, false, false}},
      {"open period, admin", ROLE_ADMIN, true, 0, 0, 0, {0, true, true, true}},
      {"open period, pnvos", ROLE_PNVOS, true, 0, 0, 0, {0, true, true, true}},
      {"locked period, admin", ROLE_ADMIN, true, 0, 1, 50, {1, true, true, true}},
      {"locked by itself, pnvos", ROLE_PNVOS, true, 0, 1, 13, {1, true, true, true}},
      {"locked by user 1, pnvos", ROLE_PNVOS, true, 0, 1, 1, {1, true, true, true}},
      {"locked by another, pnvos", ROLE_PNVOS, true, 0, 1, 50, {1, true, true, false}},
      {"open, accountant", ROLE_ACCOUNTANT, true, 0, 0, 0, {1, true, false, false}},
      {"open, norms", ROLE_NORMS, true, 0, 0, 0, {1, true, false, false}},
      {"open, control", ROLE_CONTROL, true, 0, 0, 0, {1, true, false, false}},
      {"open, nobody", 0, true, 0, 0, 0, {1, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without periods the site stays empty and the lock columns of the row have no effect.
    EnterpriseData site = c.periods ? SiteWithPeriod(c.locked, c.lockedBy) : EnterpriseData();
    _USER_REC user;
    user.id = 13;
    user.rol = c.role;
    // Role 0 is passed as a null user, which the rule has to accept.
    const PageLockRule rule = ComputePageLock(site, c.current, c.role ? &user : nullptr);
    EXPECT_EQ(rule.lock, c.expected.lock);
    EXPECT_EQ(rule.setsControls, c.expected.setsControls);
    EXPECT_EQ(rule.edit, c.expected.edit);
    EXPECT_EQ(rule.lockBoxes, c.expected.lockBoxes);
  }
}

TEST(PageCaptions, PeriodAndEnterprise) {
  struct Case {
    const char* code;
    int16_t quarter, number;
    int32_t current;
    const char* expected;
  };
  // A quarter of 5 stands for the whole year and prints no quarter; a number of 0 is left out. The
  // last two rows use indexes outside the single period and get the text for a missing one.
  const Case cases[] = {
      {"52-0152-001234-П", 5, 0, 0, "[52-0152-001234-П] 2023 год"},
      {"52-0152-001234-П", 5, 3, 0, "[52-0152-001234-П] 2023 год, № 3"},
      {"", 2, 0, 0, "[*БЕЗ КОДА*] 2023 год, 2 кв."},
      {"", 4, 1, 0, "[*БЕЗ КОДА*] 2023 год, 4 кв., № 1"},
      {"", 4, 1, -1, "Период: отсутствует"},
      {"", 4, 1, 1, "Период: отсутствует"},
  };
  for (const Case& c : cases) {
    EnterpriseData site;
    site.KO = c.code;
    PeriodData period;
    period.Y = 2023;
    period.K = c.quarter;
    period.N = c.number;
    site.OTP_v.push_back(period);
    EXPECT_EQ(FormatPeriodCaption(site, c.current), c.expected);
  }
  EnterpriseData site;
  site.N = "ООО \"Заря\"";
  site.A = "г. Бор, ул. Луговая, 3";
  EXPECT_EQ(FormatEnterpriseCaption(site), "ООО \"Заря\"\r\nг. Бор, ул. Луговая, 3");
  // Setting ___I adds the bracketed number after the name and leaves the address line as it was.
  site.___I = 7;
  EXPECT_EQ(FormatEnterpriseCaption(site), "ООО \"Заря\" [пп № 7]\r\nг. Бор, ул. Луговая, 3");
}

TEST(PeriodTotal, SumsEverySection) {
  // The amounts are different powers of two, so a section left out shows in the sum: without VD.SS
  // the total would be 55 and not 63.
  PeriodData period;
  period.ST.SL = 1;
  period.ST.SV = 2;
  period.ST.SS = 4;
  period.VD.SS = 8;
  period.LV.SV = 16;
  period.PRB.S = 32;
  EXPECT_DOUBLE_EQ(PeriodTotal(period), 63);
}

}  // namespace
