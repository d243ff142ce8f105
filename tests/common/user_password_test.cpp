/*
 * Checks both stored forms of a user password: a reversible one, made by XOR with an installation
 * key of 44 characters, and a salted PBKDF2 one that needs no key. The key is state of the whole
 * process, so the tests that use it set it first and leave none behind. The rest covers the hex
 * helpers under both forms, the refusal of malformed forms and the absence of passwords from the
 * logs.
 */
#include "common/user_password.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "common/global_state.h"
#include "test_support.h"

namespace {

const char kTestKey[] = "Test-key-of-forty-four-printable-characters!";

// A salted stored form of the password with the given count, made here by OpenSSL.
CString Pbkdf2Form(const CString& password, int iterations) {
  // The fixed salt, three bytes and thirteen zeros, makes the form the same in every run.
  const uint8_t salt[16] = {1, 2, 3};
  uint8_t hash[32];
  // EXPECT is used because ASSERT can only stand in a function that returns void.
  EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.GetString(), password.GetLength(), salt, sizeof salt,
                              iterations, EVP_sha256(), sizeof hash, hash),
            1);
  CString form;
  form.Format("pbkdf2-sha256$%d$%s$%s", iterations, BytesToHex(salt, sizeof salt).GetString(),
              BytesToHex(hash, sizeof hash).GetString());
  return form;
}

class UserPassword : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SetPasswordKey(kTestKey)); }
  // Clearing the key keeps it from reaching the next test in the same process.
  void TearDown() override { SetPasswordKey(nullptr); }
};

}  // namespace

TEST(UserPasswordHex, DigitsAndBytes) {
  char pair[3];
  ByteToHex2(0xA7, pair);
  EXPECT_STREQ(pair, "A7");
  EXPECT_EQ(Hex2ToByte("A7"), 0xA7);
  EXPECT_EQ(Hex2ToByte("7"), 7);
  // Reading stops at the first character that is no upper-case hex digit, so "7x" gives 7 and "a7"
  // gives 0.
  EXPECT_EQ(Hex2ToByte("7x"), 7);
  EXPECT_EQ(Hex2ToByte("a7"), 0);
  const uint8_t bytes[] = {0x00, 0x1F, 0xFF};
  EXPECT_EQ(BytesToHex(bytes, 3), "001FFF");
  // The length is passed because the first byte is zero and would end the string. Of five digits,
  // the odd last one is dropped.
  EXPECT_EQ(HexToBytes("001FFF", 3), std::string("\x00\x1F\xFF", 3));
  EXPECT_EQ(HexToBytes("001FF", 3), std::string("\x00\x1F", 2));
}

TEST_F(UserPassword, ReversibleFormWithTheInstallationKey) {
  EXPECT_EQ(EncodeUserPassword(""), "");
  // The built-in user's empty stored form lets no password in, the empty one neither.
  for (const char* typed : {"", "x"}) EXPECT_FALSE(VerifyUserPassword(typed, "")) << typed;
  // 'T' ^ 'a' = 0x35, 'e' ^ 'b' = 0x07: the hex text "3507" reversed.
  EXPECT_EQ(EncodeUserPassword("ab"), "7053");
  CString stored = EncodeUserPassword("Секрет1");
  // Seven characters give 14 hex digits only while a Cyrillic letter takes one byte; in UTF-8 the
  // text would have 13 bytes and 26 digits.
  EXPECT_EQ(stored.GetLength(), 14);
  EXPECT_TRUE(VerifyUserPassword("Секрет1", stored));
  for (const char* wrong : {"Секрет2", "секрет1", "Секрет", "Секрет11", ""})
    EXPECT_FALSE(VerifyUserPassword(wrong, stored)) << wrong;
  // The 45th key byte is zero: position 44 keeps its byte.
  CString longText(CString('x', 46));
  ScrambleUserPassword(longText);
  EXPECT_EQ(longText[44], 'x');
  EXPECT_NE(longText[43], 'x');
  // The same call restores the text, since a second XOR with the same key cancels the first.
  ScrambleUserPassword(longText);
  EXPECT_EQ(longText, CString('x', 46));
}

TEST(UserPasswordKey, NoKeyVerifiesNoReversibleForm) {
  ASSERT_TRUE(SetPasswordKey(kTestKey));
  CString stored = EncodeUserPassword("Секрет1");
  SetPasswordKey(nullptr);
  // Without a key the encoded form is empty, and an empty form lets nobody in.
  EXPECT_EQ(EncodeUserPassword("Секрет1"), "");
  EXPECT_FALSE(VerifyUserPassword("Секрет1", stored));
  EXPECT_FALSE(VerifyUserPassword("", ""));

  // The last two are one character too long, and of the right length but ending in a byte that is
  // not printable ASCII.
  for (const char* bad : {"", "short", "Test-key-of-forty-four-printable-characters!!",
                          "Test-key-of-forty-four-printable-characters\xC0"})
    EXPECT_FALSE(SetPasswordKey(bad)) << bad;

  TempDir dir;
  EXPECT_FALSE(LoadPasswordKey(dir.path().c_str()));
  // The temporary stream closes the file at the end of the statement, before the load reads it.
  // The line end is not counted as part of the key.
  std::ofstream(dir.file("vorun.key")) << kTestKey << "\r\n";
  EXPECT_TRUE(LoadPasswordKey(dir.path().c_str()));
  EXPECT_TRUE(VerifyUserPassword("Секрет1", stored));
  std::ofstream(dir.file("vorun.key")) << "too short\n";
  // A failed load also drops the key in force, so a form that verified a moment ago no longer
  // does.
  EXPECT_FALSE(LoadPasswordKey(dir.path().c_str()));
  EXPECT_FALSE(VerifyUserPassword("Секрет1", stored));
}

TEST(UserPasswordPbkdf2, SaltedFormVerifiesWithoutKey) {
  CString stored = MakePbkdf2Password("Секрет1");
  ASSERT_EQ(stored.Left(21), "pbkdf2-sha256$200000$");
  EXPECT_NE(MakePbkdf2Password("Секрет1"), stored);  // a salt of its own
  EXPECT_TRUE(VerifyUserPassword("Секрет1", stored));
  EXPECT_FALSE(VerifyUserPassword("Секрет2", stored));

  // The prefix takes 21 characters, then come 32 hex digits for 16 bytes of salt, a dollar sign
  // and 64 digits for 32 bytes of hash.
  CString salt = stored.Mid(21, 32);
  CString hash = stored.Right(64);
  // MakeLower changes salt itself. A braced list is evaluated in order, so the entries before it
  // still get the upper-case salt; a new entry that needs it must stand above that one.
  for (CString bad : {CString("pbkdf2-sha256$99999$") + salt + "$" + hash,
                      CString("pbkdf2-sha256$$") + salt + "$" + hash,
                      CString("pbkdf2-sha256$200000$") + salt + "$" + hash.Left(62),
                      CString("pbkdf2-sha256$200000$") + salt.MakeLower() + "$" + hash,
                      CString("pbkdf2-sha256$200000$") + hash})
    EXPECT_FALSE(VerifyUserPassword("Секрет1", bad)) << bad.GetString();
}

// Counts beyond the accepted range are invalid forms: a check may not take seconds.
TEST(UserPasswordPbkdf2, IterationCountsOutsideTheRangeAreRefused) {
  const struct {
    int iterations;
    bool accepted;
  } cases[] = {{99999, false}, {100000, true}, {400000, true}, {400001, false}};
  // Each form carries a correct hash for its count, so a refusal can only come from the count.
  for (const auto& c : cases)
    EXPECT_EQ(VerifyUserPassword("Секрет1", Pbkdf2Form("Секрет1", c.iterations)), c.accepted)
        << c.iterations;
}

TEST_F(UserPassword, NothingReachesTheLogs) {
  TempDir dir;
  CString savedLogFolder = g_LogFolder;
  g_LogFolder = dir.path().c_str();
  CString reversible = EncodeUserPassword("Секрет1");
  CString salted = MakePbkdf2Password("Секрет1");
  VerifyUserPassword("Секрет2", reversible);
  VerifyUserPassword("Секрет2", salted);
  VerifyUserPassword("Секрет1", "pbkdf2-sha256$1$00$00");
  // With no key file there, this load fails and drops the key, so it has to follow the calls that
  // need one.
  LoadPasswordKey(dir.path().c_str());
  g_LogFolder = savedLogFolder;

  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The first text begins both the right and the wrong password. The offset 21 skips the fixed
    // prefix, so that only salt and hash are searched for.
    for (const char* secret : {"Секрет", reversible.GetString(), salted.GetString() + 21})
      EXPECT_EQ(text.str().find(secret), std::string::npos) << entry.path();
  }
}
