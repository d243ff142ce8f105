// The users of param.xml, the built-in user and the history's user column.

#include <gtest/gtest.h>

#include "model/history_record.h"
#include "model/user_spr.h"
#include "test_support.h"

namespace {

// Two users share id 7 and the third has neither id nor role, to test duplicates and defaults.
const char kParam[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><USER>"
    "<TAB id=\"7\" rol=\"3\" name=\"Петров\" acros=\"A1\" />"
    "<TAB id=\"7\" rol=\"2\" name=\"Сидоров\" hide=\"1\" />"
    "<TAB name=\"Без номера\" />"
    "</USER></SPRAV>";

TEST(Users, ParamFileInOrderWithClearedDefaults) {
  TempDir dir;
  WriteBytes(dir.file("param.xml"), kParam);
  USER_SPR users;
  // Load takes the directory and finds param.xml in it.
  users.Load(dir.path().c_str());
  ASSERT_EQ(users.users.size(), 3u);
  EXPECT_EQ(users.users[0].name, "Петров");
  EXPECT_EQ(users.users[0].rol, 3);
  EXPECT_EQ(users.users[0].acros, "A1");
  EXPECT_EQ(users.users[1].hide, 1);
  EXPECT_EQ(users.users[2].id, 0);
  // Absent attributes do not share one default: id becomes 0, reserved becomes -1.
  EXPECT_EQ(users.users[2].reserved, -1);
  EXPECT_EQ(users.FindUserById(7), 0);  // two users share 7: the first
  EXPECT_EQ(users.FindUserById(99), -1);
  // A missing file empties the list; the three users loaded before must not remain.
  users.Load((dir.path() + "missing/").c_str());
  EXPECT_TRUE(users.users.empty());
}

// Name and id are accepted or replaced as a pair: a valid id 5 with an empty name still gives
// Administrator with id 1. The role is ROLE_ADMIN either way.
TEST(Users, BuiltInUserTakesTheSubdivisionUserOnlyWithNameAndPositiveId) {
  struct Case {
    const char* name;
    int32_t id;
    const char* wantName;
    int32_t wantId;
  };
  const Case cases[] = {
      {"Кузнецов", 5, "Кузнецов", 5}, {"", 5, "Administrator", 1}, {"Кузнецов", 0, "Administrator", 1},
      {"Кузнецов", -3, "Administrator", 1}};
  for (const Case& c : cases) {
    USER_SPR users;
    users.AppendBuiltInUser(c.name, c.id);
    ASSERT_EQ(users.users.size(), 1u);
    EXPECT_EQ(users.users[0].name, c.wantName) << c.name << " " << c.id;
    EXPECT_EQ(users.users[0].id, c.wantId);
    EXPECT_EQ(users.users[0].rol, ROLE_ADMIN);
    EXPECT_TRUE(users.users[0].acros.IsEmpty());
  }
}

TEST(Users, HistoryUserTextNamesKnownUsersAndMarksUnknownOnes) {
  // The list is global, so users left by another test are removed first.
  g_Users.users.clear();
  g_Users.AppendBuiltInUser("Кузнецов", 5);
  HistoryRecord known;
  known.U = 5;
  EXPECT_EQ(known.user_text(), "5. Кузнецов");
  HistoryRecord unknown;
  unknown.U = 42;
  EXPECT_EQ(unknown.user_text(), "42. ===");
  // The text for the known user was built above, before this clear. That order matters, because a
  // first call made now would find no user 5.
  g_Users.users.clear();
  EXPECT_EQ(known.user_text(), "5. Кузнецов");  // cached
}

}  // namespace
