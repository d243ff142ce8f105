// The reading half of the ZIP layer: entry counts, names kept inside their folder and
// extraction into memory.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <zip.h>

#include "common/zip/zip_archive.h"
#include "test_support.h"

namespace {

// An archive of one deflated entry, written by the outside ZIP library.
void WriteDeflatedZip(const std::string& path, const char* name, const std::string& data) {
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  zipOpenNewFileInZip64(zf, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0);
  zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size()));
  zipCloseFileInZip(zf);
  zipClose(zf, nullptr);
}

// An archive of empty entries under names of raw bytes, each flagged UTF-8 (bit 11) or not.
void WriteNamedZip(const std::string& path, const std::vector<std::pair<std::string, bool>>& names) {
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, utf8] : names) {
    zipOpenNewFileInZip4_64(zf, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0, -MAX_WBITS,
                            8, Z_DEFAULT_STRATEGY, nullptr, 0, 0, utf8 ? 0x800 : 0, 0);
    zipCloseFileInZip(zf);
  }
  zipClose(zf, nullptr);
}

}  // namespace

// Names of outside archives in the program's cp1251, whatever code page wrote them: DOS
// names with "№" and short ones, which may be well-formed UTF-8 of other characters by
// chance, UTF-8 with or without the flag and the program's own older cp1251, with its
// dashes and quotation marks and names that read as DOS names too; a DOS name of the
// letters р-я only reads as cp1251. A name is converted before it is cleaned: an overlong
// form of "../" never becomes one.
TEST(ZipArchive, EntryNamesOfEveryCodePageAndNoOverlongStepsUp) {
  const struct {
    std::string raw;
    bool flagged;
    std::string name;
  } cases[] = {
      {"\x8F\xE0\xA8\xAA\xA0\xA7 \xFC" "5.doc", false, "Приказ №5.doc"},
      {"\xE1\xA2\xA5\xE0\xAA\xA0.pdf", false, "сверка.pdf"},
      {"\xF0\xA6.doc", false, "Ёж.doc"},
      {"\xD0\x81\xD0\xB6.doc", true, "Ёж.doc"},
      {"\xD0\x81\xD0\xB6.doc", false, "Ёж.doc"},
      {"\xCE\xF2\xF7\xE5\xF2.doc", false, "Отчет.doc"},
      {"\xE0\xEA\xF2 \x96 \xF1\xE2\xE5\xF0\xEA\xE8.doc", false, "акт – сверки.doc"},
      {"\xEE\xF2\xF7\xE5\xF2 \x84\xF1\xEE\xE2\xEC\xE5\xF1\xF2\xED\xEE\x93.xls", false, "отчет „совместно“.xls"},
      {"\xA8\xE6.doc", false, "Ёж.doc"},
      {"\xE2\xE3\xE0.doc", false, "вга.doc"},
      {"\xE1\xEB\xE0.txt", false, "бла.txt"},
      {"\xC0\xAE\xC0\xAE\xC0\xAF" "a.txt", true, "??????" "a.txt"},
      {"x/\xC0\xAE\xC0\xAE\xC0\xAF" "a.txt", true, "x/??????" "a.txt"},
      {"x/\xC0\xAE\xC0\xAE/a.txt", true, "x/????" "/a.txt"},
  };
  TempDir dir;
  const std::string path = dir.file("names.zip");
  std::vector<std::pair<std::string, bool>> names;
  for (const auto& c : cases) names.emplace_back(c.raw, c.flagged);
  WriteNamedZip(path, names);
  ZipHandle zip = ZipOpenArchive(path.c_str());
  ASSERT_TRUE(ZipIsReadHandle(zip));
  for (size_t i = 0; i < std::size(cases); ++i) {
    ZipEntryInfo info;
    ASSERT_EQ(ZipGetEntryInfo(zip, static_cast<int>(i), &info), kZipOk);
    EXPECT_EQ(std::string(info.name), cases[i].name) << i;
    EXPECT_EQ(std::string(info.name).find(".."), std::string::npos) << i;
  }
  ZipCloseArchive(zip);
  // An overlong "../" unflagged is no UTF-8 at all: its bytes stay what they are.
  WriteNamedZip(path, {{"\xC0\xAE\xC0\xAE\xC0\xAF" "a.txt", false}});
  zip = ZipOpenArchive(path.c_str());
  ZipEntryInfo info;
  ASSERT_EQ(ZipGetEntryInfo(zip, 0, &info), kZipOk);
  EXPECT_EQ(std::string(info.name).find(".."), std::string::npos) << info.name;
  ZipCloseArchive(zip);
}

TEST(ZipArchive, EntryNamesLoseDriveRootAndInnerStepsUp) {
  struct Case {
    const char* name;
    const char* cleaned;
  } cases[] = {
      {"a.txt", "a.txt"},         {"c:\\x\\a.txt", "x\\a.txt"}, {"/etc/passwd", "etc/passwd"},
      {"x/../../a.txt", "../a.txt"}, {"..\\..\\a.txt", "a.txt"},        {"d/..\\e/a", "e/a"},
  };
  for (const Case& c : cases) {
    char name[260];
    snprintf(name, sizeof name, "%s", c.name);
    CleanZipEntryName(name);
    EXPECT_STREQ(name, c.cleaned) << c.name;
  }
}

TEST(ZipArchive, ReadsEntriesIntoMemory) {
  TempDir dir;
  const std::string path = dir.file("a.zip");
  const std::string data(100000, 'q');
  WriteDeflatedZip(path, "x/../b.txt", data);

  ZipHandle zip = ZipOpenArchive(path.c_str());
  ASSERT_TRUE(ZipIsReadHandle(zip));
  ZipEntryInfo info;
  ASSERT_EQ(ZipGetEntryInfo(zip, -1, &info), kZipOk);
  EXPECT_EQ(info.index, 1);
  ASSERT_EQ(ZipGetEntryInfo(zip, 0, &info), kZipOk);
  EXPECT_STREQ(info.name, "b.txt");
  EXPECT_EQ(info.uncompressed_size, 100000);
  EXPECT_EQ(ZipGetEntryInfo(zip, 1, &info), kZipErrArgs);
  std::string out(60000, 0);
  EXPECT_EQ(ZipExtractToMemory(zip, 0, out.data(), 60000), kZipMoreData);
  std::string rest(40000, 0);
  EXPECT_EQ(ZipExtractToMemory(zip, 0, rest.data(), 40000), kZipOk);
  EXPECT_EQ(out + rest, data);
  EXPECT_EQ(ZipCloseArchive(zip), kZipOk);

  // A failed open passes on: no handle, an entry count of 0.
  WriteBytes(dir.file("x.zip"), "not a zip");
  ZipHandle none = ZipOpenArchive(dir.file("x.zip").c_str());
  EXPECT_EQ(ZipGetEntryInfo(none, -1, &info), kZipErrArgs);
  EXPECT_EQ(info.index, 0);
  EXPECT_EQ(ZipCloseArchive(none), kZipErrArgs);
}

// An entry whose stream ends before the size its directory announces fails at once, not
// on the call after a "more data".
TEST(ZipArchive, StreamEndingBeforeItsAnnouncedSizeFailsAtOnce) {
  TempDir dir;
  const std::string path = dir.file("a.zip");
  WriteDeflatedZip(path, "a.txt", std::string(1000, 'q'));
  std::string bytes = ReadBytes(path);
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  // The announced size, in the local and the central header, becomes 4328 bytes.
  bytes[22 + 1] = 0x10;
  bytes[central + 24 + 1] = 0x10;
  WriteBytes(path, bytes);

  ZipHandle zip = ZipOpenArchive(path.c_str());
  ASSERT_TRUE(ZipIsReadHandle(zip));
  std::string out(8000, 0);
  EXPECT_EQ(ZipExtractToMemory(zip, 0, out.data(), 8000), kZipErrInflate);
  EXPECT_EQ(ZipCloseArchive(zip), kZipOk);
}
