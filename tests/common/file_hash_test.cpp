// The archive's hash engine: the GOST R 34.11-94 step with the standard's test tables on
// its published examples, the archive's own values with zero tables, the helper's
// formats and sources, and the file hash.

#include <gtest/gtest.h>

#include <string>

#include "common/file_utils.h"
#include "common/gost_hash94.h"
#include "common/hash_helper.h"
#include "test_support.h"

namespace {

// The test parameter set of the standard (RFC 5831).
const uint8_t kTestNodes[8][16] = {
    {4, 10, 9, 2, 13, 8, 0, 14, 6, 11, 1, 12, 7, 15, 5, 3},
    {14, 11, 4, 12, 6, 13, 15, 10, 2, 3, 8, 1, 0, 7, 5, 9},
    {5, 8, 1, 13, 10, 3, 4, 2, 14, 15, 12, 7, 6, 0, 9, 11},
    {7, 13, 10, 1, 0, 8, 9, 15, 14, 4, 6, 12, 11, 2, 5, 3},
    {6, 12, 7, 1, 5, 15, 13, 8, 4, 10, 9, 14, 0, 3, 11, 2},
    {4, 11, 10, 0, 7, 2, 1, 13, 3, 6, 8, 5, 9, 12, 15, 14},
    {13, 11, 4, 1, 3, 15, 5, 9, 0, 10, 14, 7, 6, 8, 2, 12},
    {1, 15, 13, 0, 5, 7, 10, 4, 9, 2, 3, 14, 6, 11, 8, 12},
};

// Writes two lower-case digits for each byte in digest order; the third char of the buffer holds
// the terminating NUL.
std::string Hex(const uint8_t digest[32]) {
  std::string out;
  char pair[3];
  for (int i = 0; i < 32; ++i) {
    snprintf(pair, sizeof pair, "%02x", digest[i]);
    out += pair;
  }
  return out;
}

// Hashes the message in a single Update with the given tables. The context keeps only a pointer to
// them, so they must live until Final has run.
std::string GostHex(const std::string& message, const GostSubstitution& tables) {
  GostHash94 ctx;
  ctx.tables = &tables;
  ctx.Reset();
  ctx.Update(message.data(), message.size());
  uint8_t digest[32];
  ctx.Final(digest);
  return Hex(digest);
}

// Takes the way through HashHelper instead of the bare context. The algorithm has to be set, since
// a newly made helper computes an empty text.
std::string ArchiveHash(const std::string& text, int format) {
  HashHelper helper;
  helper.SetAlgorithm(HashHelper::kGost94);
  helper.SetFormat(format);
  helper.SetText(text);
  return helper.Compute();
}

}  // namespace

TEST(FileHash, StandardExamplesWithTheTestParameters) {
  const GostSubstitution tables = MakeGostSubstitution(kTestNodes);
  const struct {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "ce85b99cc46752fffee35cab9a7b0278abb4c2d2055cff685af4912c49490f8d"},
      {"a", "d42c539e367c66e9c88a801f6649349c21871b4344c6a573f849fdce62f314dd"},
      {"abc", "f3134348c44fb1b2a277729e2285ebb5cb5e0f29c975bc753b70497c06a4d51d"},
      {"message digest", "ad4434ecb18f2c99b60cbe59ec3d2469582b65273f48de72db2fde16a4889a4d"},
      {"This is message, length=32 bytes", "b1c466d37519b82e8319819ff32595e047a28cb6f83eff1c6916a815a637fffa"},
      {"Suppose the original message has length = 50 bytes",
       "471aba57a60a770d3a76130635c1fbea4ef14de51f78b4ae57dd893b62f55208"},
      {std::string(128, 'U'), "53a3a3ed25180cef0c1d85a074273e551c25660a87062a52d926a9e8fe5733a4"},
  };
  // The lengths cover the 32-byte block: nothing, less than a block, exactly one, one and 18 bytes
  // more, and four whole blocks.
  for (const auto& c : cases) EXPECT_EQ(GostHex(c.message, tables), c.digest) << c.message;
}

TEST(FileHash, ArchiveValuesWithZeroTables) {
  EXPECT_EQ(ArchiveHash("", 1), std::string(64, '0'));
  std::string pairs;
  // Formats 2 and 4 put a space after each byte, the last one included, which makes 96 characters.
  // A digest of zeros has no letters, so letter case does not show here.
  for (int i = 0; i < 32; ++i) pairs += "00 ";
  EXPECT_EQ(ArchiveHash("", 2), pairs);
  EXPECT_EQ(ArchiveHash("", 4), pairs);
  // Format 3 gives the digits in upper case, format 1 the same digits in lower case.
  EXPECT_EQ(ArchiveHash("abc", 3), "616218001A62026263007B00026200007962796263001A6263001A6218007962");
  EXPECT_EQ(ArchiveHash("abc", 1), "616218001a62026263007b00026200007962796263001a6263001a6218007962");
  EXPECT_EQ(ArchiveHash("message digest", 3), "0C0276020A7F692563251762084215587A001A2E06056D1A155F6F5F6558695A");
  EXPECT_EQ(ArchiveHash(std::string(32, 'a'), 1), "0000616000016161616100010000616161606160616100010000000100016160");
  // The shortcut of the zero tables gives what the full cipher gives with zero tables.
  const GostSubstitution zeros;
  // Format 1 is used because GostHex writes lower case too. The 100 bytes make three blocks and a
  // rest of 4.
  for (const std::string& m : {std::string("abc"), std::string(100, 'x')})
    EXPECT_EQ(GostHex(m, zeros), ArchiveHash(m, 1)) << m;
}

TEST(FileHash, AnySplitIntoUpdatesGivesOneResult) {
  std::string message;
  // As 37 is odd, the 200 bytes all differ, so a byte lost, repeated or moved at a split changes
  // the input.
  for (int i = 0; i < 200; ++i) message += static_cast<char>(i * 37 + 5);
  const std::string whole = GostHex(message, ZeroGostSubstitution());
  // First pieces end just before, at and just after the block edges 32 and 64; 0 makes an empty
  // Update, and 199 leaves one byte.
  for (size_t first : {0, 1, 31, 32, 33, 64, 65, 199}) {
    for (size_t step : {1, 7, 32, 50}) {
      GostHash94 ctx;
      // No tables are set here, so the context's own default has to match the zero tables used for
      // the whole message.
      ctx.Reset();
      ctx.Update(message.data(), first);
      // The last piece is cut to what remains: from 65 in steps of 50, the one at 165 takes 35
      // bytes.
      for (size_t at = first; at < message.size(); at += step)
        ctx.Update(message.data() + at, std::min(step, message.size() - at));
      uint8_t digest[32];
      ctx.Final(digest);
      EXPECT_EQ(Hex(digest), whole) << first << " " << step;
    }
  }
}

TEST(FileHash, HelperSettingsAndFileSource) {
  HashHelper helper;
  // Formats run from 1 to 4; a value on either side of that range leaves the format at 1.
  helper.SetFormat(5);
  EXPECT_EQ(helper.Format(), 1);
  helper.SetFormat(0);
  EXPECT_EQ(helper.Format(), 1);
  helper.SetSourceKind(3);
  EXPECT_EQ(helper.SourceKind(), 1);
  helper.SetText("abc");
  EXPECT_EQ(helper.Compute(), "");  // algorithm 6 after construction
  helper.SetAlgorithm(6);
  EXPECT_EQ(helper.Compute(), "");

  TempDir dir;
  std::string bytes;
  // The pattern repeats every 251 bytes, a prime, so it does not line up with blocks or with read
  // buffers of a power of two. It also holds NUL bytes, which must not end the data early.
  for (int i = 0; i < 16000; ++i) bytes += static_cast<char>(i % 251);
  WriteBytes(dir.file("f.bin"), bytes);
  const CString fromFile = FileHashText(dir.file("f.bin").c_str());
  // The file's hash is the upper-case form 3, equal to that of the same bytes given as text.
  EXPECT_EQ(std::string(fromFile), ArchiveHash(bytes, 3));
  EXPECT_EQ(fromFile.GetLength(), 64);
  // An empty path and a missing file both give an empty text, so callers can tell failure from a
  // digest by its length.
  EXPECT_EQ(FileHashText(""), CString());
  EXPECT_EQ(FileHashText(dir.file("missing").c_str()), CString());
}
