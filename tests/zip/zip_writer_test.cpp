// The writing half of the ZIP layer and the extraction to files: methods by name, names
// with forward slashes, the times of the source, result codes, damaged data, and
// archives that minizip reads back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <unzip.h>

#include "common/zip/zip_archive.h"
#include "platform/text/cp1251.h"
#include "test_support.h"

namespace {

// An archive of one source file added under the name; the code of the addition.
uint32_t MakeArchive(const std::string& zip, const std::string& name, const std::string& source) {
  // The code of ZipAddFile is kept over the close and returned, so a caller can assert a refusal
  // while the close itself is still expected to succeed. The checks here are EXPECT because an
  // ASSERT can't stand in a function that returns a value.
  ZipHandle w = ZipCreateArchive(zip.c_str());
  EXPECT_NE(w, nullptr);
  const uint32_t added = ZipAddFile(w, name.c_str(), source.c_str());
  EXPECT_EQ(ZipCloseArchive(w), kZipOk);
  return added;
}

// The first element is the access time and the second the modification time. Both get whole
// seconds, so a later comparison with st_mtime is exact.
void SetModified(const std::string& path, time_t when) {
  timeval times[2] = {{when, 0}, {when, 0}};
  utimes(path.c_str(), times);
}

// Counts 100-nanosecond steps from the year 1601, which lies 11644473600 seconds before the Unix
// epoch. Second 0 gives 116444736000000000.
int64_t FileTimeOf(time_t seconds) { return (static_cast<int64_t>(seconds) + 11644473600LL) * 10000000LL; }

// Every line has its own number, so pieces joined in the wrong order don't compare equal. The text
// must also stay over 1000 bytes once packed, since the last test relies on it not fitting that
// limit.
std::string Content() {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "строка " + std::to_string(i) + "\r\n";
  return text;
}

}  // namespace

TEST(ZipWriter, DosTimeStamp) {
  // The low word is hour * 2048 + minute * 32 + second / 2, here 28672 + 64 + 4 = 28740. The odd
  // second 9 is halved down to 4.
  EXPECT_EQ(DosTimeStamp(2024, 3, 5, 14, 2, 9) & 0xFFFF, 28740u);
  EXPECT_EQ(DosTimeStamp(2024, 3, 5, 10, 15, 37) & 0xFFFF, 10u * 2048 + 15 * 32 + 18);
  // The high word is the date, with years counted from 1980: 44 * 512 + 96 + 5 = 22629.
  EXPECT_EQ(DosTimeStamp(2024, 3, 5, 0, 0, 0) >> 16, (2024u - 1980) * 512 + 3 * 32 + 5);
}

TEST(ZipWriter, MinizipReadsWhatWeWrite) {
  TempDir dir;
  const std::string content = Content();
  // The extension decides the method: 0 stores the bytes of files that are packed already, in
  // either letter case, and 8 deflates the others. The last row also checks that a backslash in
  // the given name is stored as a slash.
  const struct {
    const char* name;
    const char* stored_as;
    int method;
  } cases[] = {
      {"a.arj", "a.arj", 0}, {"b.TGZ", "b.TGZ", 0}, {"x.tar.gz", "x.tar.gz", 0},
      {"c.txt", "c.txt", 8}, {"dir\\d.doc", "dir/d.doc", 8},
  };
  WriteBytes(dir.file("src.txt"), content);
  // The same hour, minute and second as in the DosTimeStamp test, so the entry's low time word
  // must again be 28740.
  const time_t modified = CTime(2023, 6, 1, 14, 2, 9).GetTime();
  SetModified(dir.file("src.txt"), modified);
  for (const auto& c : cases) {
    const std::string zip = dir.file("out.zip");
    ASSERT_EQ(MakeArchive(zip, c.name, dir.file("src.txt")), kZipOk) << c.name;
    unzFile uf = unzOpen64(zip.c_str());
    ASSERT_NE(uf, nullptr) << c.name;
    unz_global_info64 global{};
    unzGetGlobalInfo64(uf, &global);
    EXPECT_EQ(global.number_entry, 1u);
    ASSERT_EQ(unzGoToFirstFile(uf), UNZ_OK);
    unz_file_info64 fi{};
    char name[260];
    unzGetCurrentFileInfo64(uf, &fi, name, sizeof name, nullptr, 0, nullptr, 0);
    EXPECT_STREQ(name, c.stored_as);
    EXPECT_EQ(static_cast<int>(fi.compression_method), c.method) << c.name;
    EXPECT_EQ(fi.uncompressed_size, content.size());
    EXPECT_EQ(fi.dosDate & 0xFFFF, 28740u);
    // The upper half of the external attributes holds the Unix mode, so this mask is the owner's
    // execute bit, octal 0100, shifted left by 16.
    EXPECT_EQ(fi.external_fa & 0x00400000u, 0u) << "no execute bit";
    ASSERT_EQ(unzOpenCurrentFile(uf), UNZ_OK);
    std::string back(content.size(), 0);
    // The whole entry has to be read here, because minizip compares the CRC on closing only when
    // nothing of the entry is left unread.
    EXPECT_EQ(unzReadCurrentFile(uf, back.data(), static_cast<unsigned>(back.size())), static_cast<int>(back.size()));
    EXPECT_EQ(unzCloseCurrentFile(uf), UNZ_OK) << "CRC";
    EXPECT_EQ(back, content);
    unzClose(uf);
  }
}

TEST(ZipWriter, OurReaderTakesNamesTimesAndPieces) {
  TempDir dir;
  const std::string content = Content();
  WriteBytes(dir.file("src.txt"), content);
  // The odd second matters: a DOS stamp has steps of two seconds and could only give back 9:30:00,
  // so the exact comparison below needs the finer time.
  const time_t modified = CTime(2022, 11, 20, 9, 30, 1).GetTime();
  SetModified(dir.file("src.txt"), modified);
  ASSERT_EQ(MakeArchive(dir.file("a.zip"), "Выписка.txt", dir.file("src.txt")), kZipOk);

  ZipHandle r = ZipOpenArchive(dir.file("a.zip").c_str());
  ZipEntryInfo info;
  // Index -1 asks about the archive itself, and info.index then holds the number of entries. Real
  // entries count from 0.
  ASSERT_EQ(ZipGetEntryInfo(r, -1, &info), kZipOk);
  EXPECT_EQ(info.index, 1);
  ASSERT_EQ(ZipGetEntryInfo(r, 0, &info), kZipOk);
  EXPECT_STREQ(info.name, "Выписка.txt");
  EXPECT_EQ(info.write_time, FileTimeOf(modified)) << "the UT time, to the second";
  EXPECT_EQ(info.uncompressed_size, static_cast<int32_t>(content.size()));
  const uint32_t half = static_cast<uint32_t>(content.size() / 2);
  std::string first(half, 0), rest(content.size() - half, 0);
  // A buffer smaller than the entry is filled and answered with kZipMoreData. The next call on the
  // same handle goes on where this one stopped, so the order of the two calls matters.
  EXPECT_EQ(ZipExtractToMemory(r, 0, first.data(), half), kZipMoreData);
  EXPECT_EQ(ZipExtractToMemory(r, 0, rest.data(), static_cast<uint32_t>(rest.size())), kZipOk);
  EXPECT_EQ(first + rest, content);

  // To files: missing folders made from the top, an existing file replaced, the times set.
  const std::string target = dir.file("x/y/z.txt");
  WriteBytes(dir.file("x/y/z.txt"), "old");
  // The entry was just read to its end through this handle, yet the extraction to a file must
  // deliver it from its first byte.
  EXPECT_EQ(ZipExtractToFile(r, 0, target.c_str()), kZipOk);
  EXPECT_EQ(ReadBytes(target), content);
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, modified);
  EXPECT_EQ(st.st_mode & 0111, 0u);
  // The only entry has index 0, so 1 is the first index out of range.
  EXPECT_EQ(ZipExtractToFile(r, 1, target.c_str()), kZipErrArgs);
  ZipCloseArchive(r);
}

// Names beyond ASCII are written in UTF-8 with its flag (bit 11): minizip and our reader
// take them back as they were, "Ё" included, and whole when the UTF-8 is longer than the
// name kept in cp1251.
TEST(ZipWriter, NamesAreWrittenInUtf8WithItsFlag) {
  TempDir dir;
  WriteBytes(dir.file("src.txt"), "x");
  const std::string longName = std::string(150, '\xFF') + ".doc";  // "яя...я.doc", 304 bytes in UTF-8
  for (const std::string name : {"Ёж.doc", "Приказ №5.doc", "ёлка\\сверка.pdf", "plain.txt", longName.c_str()}) {
    const std::string zip = dir.file("names.zip");
    ASSERT_EQ(MakeArchive(zip, name, dir.file("src.txt")), kZipOk) << name;
    unzFile uf = unzOpen64(zip.c_str());
    ASSERT_NE(uf, nullptr);
    ASSERT_EQ(unzGoToFirstFile(uf), UNZ_OK);
    unz_file_info64 fi{};
    // Roomy enough for the 304 bytes of the longest name with its closing zero, which minizip adds
    // only when the name is shorter than the buffer.
    char stored[1024];
    unzGetCurrentFileInfo64(uf, &fi, stored, sizeof stored, nullptr, 0, nullptr, 0);
    std::string slashed = name;
    for (char& c : slashed)
      if (c == '\\') c = '/';
    // The program's strings are in cp1251 and the stored name is in UTF-8, so the expected name is
    // converted before comparing.
    EXPECT_EQ(stored, cp1251::ToUtf8(slashed)) << name;
    EXPECT_EQ((fi.flag & 0x800) != 0, name != "plain.txt") << name;
    unzClose(uf);
    ZipHandle r = ZipOpenArchive(zip.c_str());
    ZipEntryInfo info;
    ASSERT_EQ(ZipGetEntryInfo(r, 0, &info), kZipOk);
    EXPECT_EQ(std::string(info.name), slashed) << name;
    ZipCloseArchive(r);
  }
}

TEST(ZipWriter, ResultCodes) {
  TempDir dir;
  WriteBytes(dir.file("src.txt"), "abc");
  ZipEntryInfo info;
  char buffer[8];
  EXPECT_EQ(ZipAddFile(nullptr, "a", dir.file("src.txt").c_str()), kZipErrArgs);
  EXPECT_EQ(ZipExtractToFile(nullptr, 0, dir.file("t").c_str()), kZipErrArgs);
  EXPECT_EQ(ZipCloseArchive(nullptr), kZipErrArgs);

  ZipHandle w = ZipCreateArchive(dir.file("a.zip").c_str());
  EXPECT_EQ(ZipGetEntryInfo(w, -1, &info), kZipErrKind);
  EXPECT_EQ(ZipExtractToMemory(w, 0, buffer, sizeof buffer), kZipErrKind);
  EXPECT_EQ(ZipExtractToFile(w, 0, dir.file("t").c_str()), kZipErrKind);
  EXPECT_FALSE(ZipIsReadHandle(w));
  EXPECT_EQ(ZipAddFile(w, "", dir.file("src.txt").c_str()), kZipErrArgs);
  // Neither this refusal nor the one before it spoils the writer: the next addition and the close
  // succeed, and the count read back below is 1.
  EXPECT_EQ(ZipAddFile(w, "m.txt", dir.file("missing.txt").c_str()), kZipErrOpen);
  EXPECT_EQ(ZipAddFile(w, "a.txt", dir.file("src.txt").c_str()), kZipOk);
  EXPECT_EQ(ZipCloseArchive(w), kZipOk);

  ZipHandle r = ZipOpenArchive(dir.file("a.zip").c_str());
  ASSERT_TRUE(ZipIsReadHandle(r));
  EXPECT_EQ(ZipAddFile(r, "b.txt", dir.file("src.txt").c_str()), kZipErrKind);
  ASSERT_EQ(ZipGetEntryInfo(r, -1, &info), kZipOk);
  EXPECT_EQ(info.index, 1) << "the failed addition is not listed";
  ZipCloseArchive(r);
}

TEST(ZipWriter, DamagedDataDoesNotPass) {
  TempDir dir;
  WriteBytes(dir.file("src.txt"), Content());
  for (const char* name : {"stored.zip", "packed.txt"}) {
    ASSERT_EQ(MakeArchive(dir.file("a.zip"), name, dir.file("src.txt")), kZipOk);
    std::string bytes = ReadBytes(dir.file("a.zip"));
    // Both names have ten characters, so the byte changed is at offset 30 + 10 + 17 + 100 = 157.
    // One flipped bit keeps the length and leaves only the content wrong.
    bytes[30 + strlen(name) + 17 + 100] ^= 0x01;  // a byte of the entry's data
    WriteBytes(dir.file("a.zip"), bytes);
    ZipHandle r = ZipOpenArchive(dir.file("a.zip").c_str());
    std::string out(Content().size(), 0);
    EXPECT_EQ(ZipExtractToMemory(r, 0, out.data(), static_cast<uint32_t>(out.size())), kZipErrInflate) << name;
    EXPECT_EQ(ZipExtractToFile(r, 0, dir.file("out.txt").c_str()), kZipErrInflate) << name;
    ZipCloseArchive(r);
  }
}

TEST(ZipWriter, SourceOfTwoGibibytesIsRefusedBeforeWriting) {
  TempDir dir;
  const std::string big = dir.file("big.bin");
  WriteBytes(big, "");
  // Extends the empty file to 2147483648 bytes, one more than a signed 32-bit size can hold,
  // without writing that much data.
  ASSERT_EQ(truncate(big.c_str(), 0x80000000LL), 0);
  ZipHandle w = ZipCreateArchive(dir.file("a.zip").c_str());
  EXPECT_EQ(ZipAddFile(w, "big.bin", big.c_str()), kZipErrOpen);
  ZipCloseArchive(w);
  // Only the directory's end record: no header of the refused entry.
  EXPECT_EQ(ReadBytes(dir.file("a.zip")).size(), 22u);
}

// A writer that has not closed yet, or whose writing failed, leaves the target as it
// was: a program killed in the middle of an archive never leaves half of one there.
TEST(ZipWriter, TargetIsReplacedOnlyByAWholeArchive) {
  TempDir dir;
  WriteBytes(dir.file("src.txt"), Content());
  WriteBytes(dir.file("a.zip"), "old");
  ZipHandle w = ZipCreateArchive(dir.file("a.zip").c_str());
  ASSERT_EQ(ZipAddFile(w, "src.txt", dir.file("src.txt").c_str()), kZipOk);
  // The added entry must not be visible in the target yet; only the close below puts the new
  // archive in place.
  EXPECT_EQ(ReadBytes(dir.file("a.zip")), "old");
  ASSERT_EQ(ZipCloseArchive(w), kZipOk);
  ZipHandle r = ZipOpenArchive(dir.file("a.zip").c_str());
  ZipEntryInfo info;
  ASSERT_EQ(ZipGetEntryInfo(r, -1, &info), kZipOk);
  EXPECT_EQ(info.index, 1);
  ZipCloseArchive(r);

  WriteBytes(dir.file("a.zip"), "old");
  {
    // The limit is confined to this block, so it is gone before the target and the folder are
    // examined.
    FileSizeLimit full(1000);
    w = ZipCreateArchive(dir.file("a.zip").c_str());
    EXPECT_EQ(ZipAddFile(w, "src.txt", dir.file("src.txt").c_str()), kZipErrWrite);
    // After a failed write the close has to report failure too and must not replace the target
    // with the part written.
    EXPECT_NE(ZipCloseArchive(w), kZipOk);
  }
  EXPECT_EQ(ReadBytes(dir.file("a.zip")), "old");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
  // The two are src.txt and a.zip. The iterator doesn't descend into folders, and each regular
  // file adds 1.
  EXPECT_EQ(files, 2) << "no temporary file stays";
}
