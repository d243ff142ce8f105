/*
 * Checks string and integer lookups in an INI file against one text that each test writes to disk
 * afresh. The expected tables fix how sections, keys, quotes, numbers and defaults are treated, so
 * a changed entry in the text usually needs its row changed too.
 */
#include "platform/sys/ini_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

// Nearly all lines end in \r\n, so the expected values also show that no \r is left on a value.
const char kIni[] =
    "; _base_patch=commented\r\n"
    "[Other]\r\n"
    "_base_patch=other section\r\n"
    "  [ patch ]  \r\n"
    "  _Base_Patch  =   D:\\Base   \r\n"
    "_base_patch=second\r\n"
    "quoted=\" C:\\Sprav \"\r\n"
    "single='x'\r\n"
    "half=\"x\r\n"
    "empty=\r\n"
    "noequals\r\n"
    "Число = 42\r\n"
    "neg= -17xyz\r\n"
    "word=abc\r\n"
    "big=99999999999\r\n"
    "small=-99999999999\r\n"
    "[PATCH]\r\n"
    "late=1\n";

class IniFile : public ::testing::Test {
 protected:
  // A failed write is fatal here, so the test body does not run against a missing file.
  void SetUp() override { ASSERT_TRUE(WriteWholeFile(dir.file("vorun.ini").c_str(), kIni)); }
  // Written as the program writes it: Windows form, another case.
  std::string Path() const { return dir.path() + "VORUN.INI"; }

  TempDir dir;
};

}  // namespace

TEST_F(IniFile, Strings) {
  // Blanks go before quotes do, so blanks inside a quoted value survive; a lone opening quote
  // stays part of the value.
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"PATCH", "_base_patch", "D:\\Base"},  // first key of the first section of the name
      {"other", "_BASE_PATCH", "other section"},
      {"patch", " quoted ", " C:\\Sprav "},
      {"patch", "single", "x"},
      {"patch", "half", "\"x"},
      {"patch", "empty", ""},
      {"patch", "ЧИСЛО", "42"},
      {"patch", "noequals", "def"},
      {"patch", "late", "def"},  // in a later section of the same name
      {"patch", "missing", "def"},
      {"missing", "_base_patch", "def"},
      {"patch", "; _base_patch", "def"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "def", Path().c_str()), c.expected)
        << c.section << " / " << c.key;
  }
}

TEST_F(IniFile, Defaults) {
  // The default is trimmed at its end as well: "text  " comes back as "text".
  EXPECT_EQ(GetPrivateProfileString("patch", "missing", "text  ", Path().c_str()), "text");
  EXPECT_EQ(GetPrivateProfileString("patch", "missing", nullptr, Path().c_str()), "");
  EXPECT_EQ(GetPrivateProfileString("patch", "_base_patch", "def", dir.file("none.ini").c_str()), "def");
  EXPECT_EQ(GetPrivateProfileString("patch", "_base_patch", "def", nullptr), "def");
}

TEST_F(IniFile, Integers) {
  // Digits are read up to the first other character, so "-17xyz" gives -17, and 99999999999 is
  // held at INT_MAX. Text without digits gives 0, but an empty value gives the default 7.
  const struct {
    const char* key;
    int expected;
  } cases[] = {
      {"Число", 42}, {"neg", -17}, {"word", 0}, {"big", INT_MAX},
      {"small", INT_MIN}, {"empty", 7}, {"missing", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPrivateProfileInt("patch", c.key, 7, Path().c_str()), c.expected) << c.key;
  }
  EXPECT_EQ(GetPrivateProfileInt("patch", "neg", 7, dir.file("none.ini").c_str()), 7);
}
