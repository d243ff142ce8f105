#include "platform/sys/file_system.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/sys/bulk_commit.h"
#include "platform/sys/folder_flushes.h"
#include "platform/text/cp1251.h"
#include "test_support.h"

namespace {

void Put(const std::string& path, const std::string& text) {
  ASSERT_TRUE(WriteWholeFile(path.c_str(), text)) << path;
}

std::string Get(const std::string& path) {
  std::string text;
  EXPECT_TRUE(ReadWholeFile(path.c_str(), text)) << path;
  return text;
}

std::vector<std::string> Names(const std::string& pattern) {
  std::vector<std::string> names;
  for (const FindEntry& e : FindFiles(pattern.c_str())) names.push_back(e.name.str());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st;
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// The text of a symbolic link; empty when the path is no link.
std::string LinkText(const std::string& path) {
  char text[4096];
  const ssize_t n = readlink(path.c_str(), text, sizeof text);
  return n < 0 ? std::string() : std::string(text, static_cast<size_t>(n));
}

// What fsync was last asked to flush: this program's fsync records it and passes on to the
// C library's, so a test sees whether a save flushed its folder; folders and files are
// counted. With g_failFileFlushes the flush of a file fails as on a disk error.
std::mutex g_flushMutex;
struct stat g_lastFlushed;
int g_foldersFlushed = 0;
int g_filesFlushed = 0;
bool g_failFileFlushes = false;

}  // namespace

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  {
    std::lock_guard<std::mutex> lock(g_flushMutex);  // bulk runs flush from several threads
    if (fstat(fd, &g_lastFlushed) != 0) g_lastFlushed = {};
    if (S_ISDIR(g_lastFlushed.st_mode)) ++g_foldersFlushed;
    if (S_ISREG(g_lastFlushed.st_mode)) ++g_filesFlushed;
    if (S_ISREG(g_lastFlushed.st_mode) && g_failFileFlushes) {
      errno = EIO;
      return -1;
    }
  }
  return real(fd);
}

TEST(FileSystem, NativePathFindsNamesWithoutCase) {
  TempDir dir;
  ASSERT_TRUE(CreateFolderTree((dir.path() + "base\\Data\\Данные").c_str()));
  Put(dir.file("base/Data/x.xml"), "<x/>");
  Put(dir.file("base/Data/Данные/Отчёт.xml"), "r");

  const struct {
    const char* written;
    const char* native;
  } cases[] = {
      {"base\\DATA\\X.xml", "base/Data/x.xml"},
      {"BASE\\data\\", "base/Data/"},
      {"base\\DATA\\ДАННЫЕ\\ОТЧЁТ.XML", "base/Data/Данные/Отчёт.xml"},
      {"Base\\DATA\\New.XML", "base/Data/New.XML"},  // a new file keeps its spelling
      {"base\\Missing\\DATA\\x.xml", "base/Missing/DATA/x.xml"},
      {"base\\.\\DATA\\..\\Data\\x.xml", "base/./Data/../Data/x.xml"},
      // The folder there as written: only the last name is looked up.
      {"base\\Data\\X.XML", "base/Data/x.xml"},
      {"base\\Data\\Данные\\ОТЧЁТ.XML", "base/Data/Данные/Отчёт.xml"},
      {"base\\Data\\..\\Data\\X.XML", "base/Data/../Data/x.xml"},
      {"base\\Data\\New.XML", "base/Data/New.XML"},
      {"base\\Data\\Данные\\..", "base/Data/Данные/.."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NativePath((dir.path() + c.written).c_str()), dir.path() + cp1251::ToUtf8(c.native)) << c.written;
    // A message names the same path, in the program's code page.
    EXPECT_EQ(ShownPath((dir.path() + c.written).c_str()), CString(cp1251::FromUtf8(dir.path()) + c.native)) << c.written;
  }
  EXPECT_EQ(Get(dir.path() + "base\\DATA\\X.xml"), "<x/>");
  EXPECT_TRUE(FileExists((dir.path() + "BASE\\data\\x.XML").c_str()));
  EXPECT_FALSE(FileExists((dir.path() + "base\\Data").c_str()));
  EXPECT_TRUE(DirectoryExists((dir.path() + "BASE\\DATA").c_str()));
  // A file or a folder in any spelling; a pipe, a missing name and a link to nothing are
  // neither.
  ASSERT_EQ(mkfifo(dir.file("base/Data/pipe").c_str(), 0600), 0);
  ASSERT_EQ(symlink("nothing", dir.file("base/Data/dangling").c_str()), 0);
  for (const char* name : {"BASE\\data\\x.XML", "base\\DATA", "base\\data\\данные"})
    EXPECT_TRUE(FileOrFolderExists((dir.path() + name).c_str())) << name;
  for (const char* name : {"base\\Data\\pipe", "base\\Data\\y.xml", "base\\Data\\dangling"})
    EXPECT_FALSE(FileOrFolderExists((dir.path() + name).c_str())) << name;
  EXPECT_EQ(NativePath(nullptr), "");
  // A name on disk in bytes that are no UTF-8 text is shown as the program spells it.
  WriteBytes(dir.path() + "base/Data/\xEA\xED\xE8\xE3\xE0.xls", "x");
  EXPECT_EQ(ShownPath((dir.path() + "base\\Data\\\xEA\xED\xE8\xE3\xE0.xls").c_str()),
            CString(cp1251::FromUtf8(dir.path()) + "base/Data/\xEA\xED\xE8\xE3\xE0.xls"));
}

TEST(FileSystem, WholeFileRoundTrip) {
  TempDir dir;
  const std::string path = dir.file("a.bin");
  const std::string data("ab\0\r\n\xFF", 6);
  Put(path, data);
  EXPECT_EQ(Get(path), data);
  Put(path, "");
  EXPECT_EQ(Get(path), "");
  EXPECT_EQ(Names(dir.path() + "*"), std::vector<std::string>{"a.bin"});  // no temporary left

  std::string out = "stale";
  EXPECT_FALSE(ReadWholeFile(dir.file("missing").c_str(), out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(ReadWholeFile(dir.path().c_str(), out));  // a folder

  const std::string big(200000, 'x');
  Put(path, big + "end");
  EXPECT_EQ(Get(dir.file("A.BIN")), big + "end");
  const struct {
    size_t size;
    size_t got;
  } starts[] = {{0, 0}, {5, 5}, {4096, 4096}, {200003, 200003}, {300000, 200003}};
  for (const auto& c : starts) {
    EXPECT_TRUE(ReadFileStart(dir.file("A.bin").c_str(), c.size, out)) << c.size;
    EXPECT_EQ(out, (big + "end").substr(0, c.got)) << c.size;
  }
  EXPECT_FALSE(ReadFileStart(dir.file("missing").c_str(), 10, out));
  EXPECT_EQ(out, "");
  // Read over a longer text, the file comes back alone, whole or its start.
  Put(path, "short");
  out = big;
  EXPECT_TRUE(ReadWholeFile(path.c_str(), out));
  EXPECT_EQ(out, "short");
  out = big;
  EXPECT_TRUE(ReadFileStart(path.c_str(), 2048, out));
  EXPECT_EQ(out, "short");
}

TEST(FileSystem, WriteKeepsPermissions) {
  TempDir dir;
  const mode_t previous = umask(022);
  Put(dir.file("new.xml"), "1");
  EXPECT_EQ(ModeOf(dir.file("new.xml")), 0644u);
  ASSERT_EQ(chmod(dir.file("new.xml").c_str(), 0640), 0);
  Put(dir.file("new.xml"), "2");
  EXPECT_EQ(ModeOf(dir.file("new.xml")), 0640u);
  umask(previous);
}

TEST(FileSystem, FailedWriteLeavesPreviousFile) {
  TempDir dir;
  Put(dir.file("keep.xml"), "old");

  // Folders that cannot take the file: a missing one, and one that is a regular file.
  EXPECT_FALSE(WriteWholeFile(dir.file("missing/keep.xml").c_str(), "new"));
  EXPECT_FALSE(WriteWholeFile(dir.file("keep.xml/x.xml").c_str(), "new"));
  EXPECT_FALSE(DirectoryExists(dir.file("missing").c_str()));

  // A disk that fills up in the middle of the write, through the file-size limit.
  bool written;
  {
    FileSizeLimit limit(4096);
    written = WriteWholeFile(dir.file("keep.xml").c_str(), std::string(100000, 'x'));
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(Get(dir.file("keep.xml")), "old");
  EXPECT_EQ(Names(dir.path() + "*"), std::vector<std::string>{"keep.xml"});
}

TEST(FileSystem, WriteFlushesTheFolderAfterTheRename) {
  TempDir dir;
  ASSERT_TRUE(CreateFolder(dir.file("sub").c_str()));
  struct stat folder;
  ASSERT_EQ(stat(dir.file("sub").c_str(), &folder), 0);
  for (int copy = 0; copy < 2; ++copy) {
    g_lastFlushed = {};
    if (copy)
      ASSERT_TRUE(CopyFileTo(dir.file("sub/a.xml").c_str(), dir.file("sub/b.xml").c_str(), false));
    else
      Put(dir.file("sub/a.xml"), "a");
    EXPECT_TRUE(S_ISDIR(g_lastFlushed.st_mode)) << copy;
    EXPECT_EQ(g_lastFlushed.st_ino, folder.st_ino) << copy;
  }
}

TEST(FileSystem, ABulkRunFlushesEachFolderOnceAtItsEnd) {
  TempDir dir;
  for (const char* folder : {"a", "b"}) ASSERT_TRUE(CreateFolder(dir.file(folder).c_str()));
  {
    FolderFlushes flushes;
    g_foldersFlushed = 0;
    for (const char* name : {"a/1.xml", "b/1.xml", "a/2.xml", "a/1.xml"}) {
      Put(dir.file(name), name);
      EXPECT_TRUE(S_ISREG(g_lastFlushed.st_mode)) << name;  // the file itself, before its rename
    }
    EXPECT_EQ(g_foldersFlushed, 0);
    EXPECT_EQ(Names(dir.file("a/*")), (std::vector<std::string>{"1.xml", "2.xml"}));
    EXPECT_EQ(Get(dir.file("a/1.xml")), "a/1.xml");
  }
  EXPECT_EQ(g_foldersFlushed, 2);
  Put(dir.file("a/3.xml"), "after the run");
  EXPECT_EQ(g_foldersFlushed, 3);
}

TEST(FileSystem, ABulkCommitPutsItsFilesInPlaceTogether) {
  TempDir dir;
  for (const char* folder : {"a", "b"}) ASSERT_TRUE(CreateFolder(dir.file(folder).c_str()));
  Put(dir.file("a/1.xml"), "old");
  BulkCommit bulk;
  g_foldersFlushed = g_filesFlushed = 0;
  for (const char* name : {"a/1.xml", "b/1.xml", "a/2.xml", "a/1.xml"}) Put(dir.file(name), name);
  // Nothing is in place yet, and nothing was flushed.
  EXPECT_EQ(Get(dir.file("a/1.xml")), "old");
  EXPECT_EQ(Names(dir.file("a/*.xml")), std::vector<std::string>{"1.xml"});
  EXPECT_EQ(Names(dir.file("a/*.tmp")).size(), 3u);
  EXPECT_EQ(g_filesFlushed + g_foldersFlushed, 0);

  EXPECT_TRUE(bulk.Commit());
  EXPECT_TRUE(bulk.Failed().empty());
  EXPECT_EQ(Get(dir.file("a/1.xml")), "a/1.xml");  // the last of its two writes
  EXPECT_EQ(Get(dir.file("a/2.xml")), "a/2.xml");
  EXPECT_EQ(Get(dir.file("b/1.xml")), "b/1.xml");
  EXPECT_EQ(Names(dir.file("a/*")), (std::vector<std::string>{"1.xml", "2.xml"}));
  EXPECT_EQ(Names(dir.file("b/*")), std::vector<std::string>{"1.xml"});
  EXPECT_EQ(g_filesFlushed, 3);
  EXPECT_EQ(g_foldersFlushed, 2);
}

TEST(FileSystem, ABulkRunEndedWithoutCommitPutsItsFilesInPlace) {
  // As a cancelled run does: what it wrote so far is kept.
  TempDir dir;
  {
    BulkCommit bulk;
    Put(dir.file("1.xml"), "new");
    EXPECT_FALSE(FileExists(dir.file("1.xml").c_str()));
  }
  EXPECT_EQ(Get(dir.file("1.xml")), "new");
  EXPECT_EQ(Names(dir.path() + "*"), std::vector<std::string>{"1.xml"});
  Put(dir.file("2.xml"), "after the run");  // put in place at once again
  EXPECT_EQ(Get(dir.file("2.xml")), "after the run");
}

TEST(FileSystem, ABulkRunThatFailsBeforeItsCommitLeavesEveryFileOld) {
  TempDir dir;
  Put(dir.file("1.xml"), "old 1");
  Put(dir.file("2.xml"), "old 2");
  // Left by an exception: nothing is put in place.
  try {
    BulkCommit bulk;
    Put(dir.file("1.xml"), "new");
    Put(dir.file("3.xml"), "new");
    throw std::runtime_error("stopped");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Get(dir.file("1.xml")), "old 1");
  EXPECT_EQ(Names(dir.path() + "*"), (std::vector<std::string>{"1.xml", "2.xml"}));
  // The temporary files cannot be flushed: each target stays old and is named.
  BulkCommit bulk;
  Put(dir.file("1.xml"), "new");
  Put(dir.file("2.xml"), "new");
  g_failFileFlushes = true;
  const bool committed = bulk.Commit();
  g_failFileFlushes = false;
  EXPECT_FALSE(committed);
  EXPECT_EQ(bulk.Failed(), (std::vector<std::string>{dir.file("1.xml"), dir.file("2.xml")}));
  EXPECT_EQ(Get(dir.file("1.xml")), "old 1");
  EXPECT_EQ(Get(dir.file("2.xml")), "old 2");
  EXPECT_EQ(Names(dir.path() + "*"), (std::vector<std::string>{"1.xml", "2.xml"}));
}

TEST(FileSystem, AStreamedFileOfABulkRunWaitsForTheCommit) {
  TempDir dir;
  Put(dir.file("1.zip"), "old");
  auto stream = [&](const char* name) {
    FileReplacement file;
    FILE* out = file.Open(dir.file(name).c_str());
    return out && std::fputs("new", out) >= 0 && file.Commit();
  };
  BulkCommit bulk;
  g_filesFlushed = 0;
  ASSERT_TRUE(stream("1.zip"));
  EXPECT_EQ(Get(dir.file("1.zip")), "old");
  EXPECT_EQ(g_filesFlushed, 0);
  EXPECT_TRUE(bulk.Commit());
  EXPECT_EQ(Get(dir.file("1.zip")), "new");
  EXPECT_EQ(g_filesFlushed, 1);
  // One that cannot be flushed is named as it was opened, and no file takes its name.
  ASSERT_TRUE(stream("2.zip"));
  g_failFileFlushes = true;
  EXPECT_FALSE(bulk.Commit());
  g_failFileFlushes = false;
  EXPECT_EQ(bulk.Failed(), std::vector<std::string>{dir.file("2.zip")});
  EXPECT_EQ(Names(dir.path() + "*"), std::vector<std::string>{"1.zip"});
}

TEST(FileSystem, WriteRefusesATargetThatIsALink) {
  TempDir dir;
  Put(dir.file("private.txt"), "private");
  Put(dir.file("src.xml"), "source");
  ASSERT_EQ(symlink(dir.file("private.txt").c_str(), dir.file("link.xml").c_str()), 0);
  ASSERT_EQ(symlink(dir.file("none.txt").c_str(), dir.file("dangling.xml").c_str()), 0);
  for (const char* link : {"link.xml", "dangling.xml"}) {
    const std::string before = LinkText(dir.file(link));
    EXPECT_FALSE(WriteWholeFile(dir.file(link).c_str(), "new")) << link;
    EXPECT_FALSE(CopyFileTo(dir.file("src.xml").c_str(), dir.file(link).c_str(), false)) << link;
    EXPECT_EQ(LinkText(dir.file(link)), before) << link;
  }
  EXPECT_EQ(Get(dir.file("private.txt")), "private");
  EXPECT_FALSE(FileExists(dir.file("none.txt").c_str()));
  EXPECT_EQ(Names(dir.path() + "*.tmp"), std::vector<std::string>{});
}

TEST(FileSystem, WildcardMatch) {
  const struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.xml", "a.XML", true},
      {"*.xml", "a.b.xml", true},
      {"*.xml", "a.xml.bak", false},
      {"*.xml", "xml", false},
      {"??_*.xml", "01_Отчёт.xml", true},
      {"??_*.xml", "1_a.xml", false},
      {"*_????.xml", "7701234567_0001.xml", true},
      {"*_????.xml", "7701234567_00012.xml", false},
      // A "?" at a dot or at the end of the name may match nothing, as on the platform.
      {"*_????.xml", "7701234567_001.xml", true},
      {"*.zf?", "p.zf1", true},
      {"*.zf?", "p.zf", true},
      {"*.zf?", "p.zf12", false},
      {"a?c", "a.c", false},
      {"*.*", "readme", true},
      {"*", ".hidden", true},
      {"ОТЧЁТ*", "отчёт_1.txt", true},
      {"abc", "ABC", true},
      {"abc", "abcd", false},
      {"", "a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
  }
}

TEST(FileSystem, FindFilesInNameOrder) {
  TempDir dir;
  ASSERT_TRUE(CreateFolderTree(dir.file("Data/d.xml").c_str()));
  Put(dir.file("Data/b.xml"), "12345");
  Put(dir.file("Data/A.xml"), "");
  Put(dir.file("Data/c.txt"), "");

  const std::vector<FindEntry> found = FindFiles((dir.path() + "DATA\\*.XML").c_str());
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "A.xml");
  EXPECT_EQ(found[1].name, "b.xml");
  EXPECT_EQ(found[1].size, 5);
  EXPECT_FALSE(found[1].isDirectory);
  EXPECT_GT(found[1].modified, 0);
  EXPECT_EQ(found[2].name, "d.xml");
  EXPECT_TRUE(found[2].isDirectory);

  EXPECT_TRUE(FindFiles((dir.path() + "none\\*.xml").c_str()).empty());
  EXPECT_TRUE(FindFiles((dir.path() + "Data\\").c_str()).empty());
}

// The names and kinds of FindFiles from the listing alone: links followed, a dangling
// one left out as FindFiles leaves it.
TEST(FileSystem, FindNamesAsFindFilesListsThem) {
  TempDir dir;
  ASSERT_TRUE(CreateFolderTree(dir.file("Data/d.xml").c_str()));
  ASSERT_TRUE(CreateFolderTree(dir.file("Data/sub/x").c_str()));
  Put(dir.file("Data/b.xml"), "12345");
  Put(dir.file("Data/A.xml"), "");
  Put(dir.file("Data/c.txt"), "");
  ASSERT_EQ(symlink("b.xml", dir.file("Data/link.xml").c_str()), 0);
  ASSERT_EQ(symlink("sub", dir.file("Data/folder.xml").c_str()), 0);
  ASSERT_EQ(symlink("none.xml", dir.file("Data/gone.xml").c_str()), 0);

  const std::string pattern = dir.path() + "DATA\\*.XML";
  const std::vector<FindEntry> full = FindFiles(pattern.c_str());
  const std::vector<FindEntry> names = FindNames(pattern.c_str());
  ASSERT_EQ(names.size(), 5u);
  ASSERT_EQ(names.size(), full.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i].name, full[i].name);
    EXPECT_EQ(names[i].isDirectory, full[i].isDirectory) << full[i].name.str();
    EXPECT_EQ(names[i].isLink, full[i].isLink) << full[i].name.str();
  }
  EXPECT_TRUE(FindNames((dir.path() + "none\\*.xml").c_str()).empty());
}

TEST(FileSystem, FolderFilesListAndReadAsFindFilesAndReadWholeFile) {
  TempDir dir;
  ASSERT_TRUE(CreateFolderTree(dir.file("Data/d.xml").c_str()));  // a folder the pattern takes
  Put(dir.file("Data/b.xml"), "12345");
  Put(dir.file("Data/A.XML"), "");
  Put(dir.file("Data/c.txt"), "other");
  Put(dir.file("Data/Отчёт.xml"), "UTF-8 on disk");
  Put(dir.file("Data/e.xml"), std::string(100000, 'e'));  // longer than one read's room
  {
    // A name in the bytes of a tree copied from Windows.
    const int fd = open(dir.file("Data/Счёт.xml").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "cp1251 on disk", 14), 14);
    close(fd);
  }
  ASSERT_EQ(symlink("b.xml", dir.file("Data/link.xml").c_str()), 0);
  ASSERT_EQ(symlink("none.xml", dir.file("Data/gone.xml").c_str()), 0);

  const std::string folder = dir.path() + "DATA\\";
  const FolderFiles files((folder + "*.xml").c_str());
  std::vector<std::string> names, readable;
  for (size_t i = 0; i < files.Count(); ++i) {
    const std::string name = files.Name(i).str();
    names.push_back(name);
    std::string bytes, expected;
    const bool read = files.Read(i, bytes);
    EXPECT_EQ(read, ReadWholeFile((folder + name).c_str(), expected)) << name;
    EXPECT_EQ(bytes, expected) << name;
    if (read) readable.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A.XML", "b.xml", "d.xml", "e.xml", "gone.xml", "link.xml", "Отчёт.xml",
                                             "Счёт.xml"}));
  // FindFiles' names in the same order, which leave the dangling link out.
  std::erase(names, "gone.xml");
  EXPECT_EQ(Names(folder + "*.xml"), names);
  EXPECT_EQ(readable, (std::vector<std::string>{"A.XML", "b.xml", "e.xml", "link.xml", "Отчёт.xml", "Счёт.xml"}));

  // Read through one text that keeps its room from file to file: a file longer than the
  // room, and shorter ones after it, read whole all the same.
  std::string kept(300, 'x');
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < files.Count(); ++i) {
      std::string expected;
      EXPECT_EQ(files.Read(i, kept), ReadWholeFile((folder + files.Name(i).str()).c_str(), expected));
      EXPECT_EQ(kept, expected) << files.Name(i).str() << " in pass " << pass;
    }
  }

  EXPECT_EQ(FolderFiles((dir.path() + "none\\*.xml").c_str()).Count(), 0u);
}

namespace {

// Sets a folder's modification time an hour back, as a folder untouched for a while.
void AgeFolder(const std::string& folder) {
  struct stat st;
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  const timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

// A file made past the program's own calls, as another workstation makes it.
void PutOutside(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  ASSERT_GE(fd, 0) << path;
  close(fd);
}

}  // namespace

// The names of a folder are kept between lookups; what the program writes there and what
// others add or remove is still found.
// Listing order is by name without case, then by bytes, whatever the names: cases
// mixed, names that differ only in case, signs that sort between the two cases of the
// Latin letters, Cyrillic (with Ё) in UTF-8 and in a tree copied from Windows, and
// entries that are no regular files. FindFiles, FindNames and FolderFiles list alike, and
// none lists a name with a backslash.
TEST(FileSystem, TheThreeListingsKeepNameOrderWithoutCase) {
  TempDir dir;
  const std::string data = dir.file("Data/");
  ASSERT_TRUE(CreateFolder(data.c_str()));
  const std::vector<std::string> files = {"b.xml", "B.xml", "a_b.xml", "A[.xml", "a^.xml", "Ab.xml", "aB.xml",
                                          "AB.xml", "ab.xml", "Z.xml", "_.xml", "ёж.xml", "Ёж.xml", "еж.xml",
                                          "Яма.xml", "яма.xml", "Жук.XML", "10.xml", "9.xml", "са.xml"};
  // Made by their names on disk, which the program would take for one name in any case.
  const auto make = [&](const std::string& disk) {
    const int fd = open((data + disk).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << disk;
    close(fd);
  };
  for (const std::string& name : files) make(cp1251::ToUtf8(name));
  // Names in the bytes of a tree copied from Windows: "Да.xml", and "Са.xml", which lies
  // after "са.xml" in UTF-8 on disk.
  make("\xC4\xE0.xml");
  make("\xD1\xE0.xml");
  // A name no file of a Windows folder can have, which a path would read as leading out:
  // no listing gives it.
  make("..\\..\\x.xml");
  ASSERT_TRUE(CreateFolder((data + "Папка.xml").c_str()));
  ASSERT_EQ(mkfifo((data + "fifo.xml").c_str(), 0644), 0);
  ASSERT_EQ(symlink("b.xml", (data + "Link.xml").c_str()), 0);
  AgeFolder(data);

  std::vector<std::string> expected = files;
  for (const char* name : {"Да.xml", "Са.xml", "Папка.xml", "fifo.xml", "Link.xml"}) expected.push_back(name);
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    const int c = cp1251::CompareNoCase(a, b);
    return c != 0 ? c < 0 : a < b;
  });
  const std::string pattern = data + "*.xml";
  for (int round = 0; round < 2; ++round) {  // listed anew, then from the kept listing
    EXPECT_EQ(Names(pattern), expected);
    std::vector<std::string> names;
    for (const FindEntry& entry : FindNames(pattern.c_str())) names.push_back(entry.name.str());
    EXPECT_EQ(names, expected);
    const FolderFiles folder(pattern.c_str());
    names.clear();
    for (size_t i = 0; i < folder.Count(); ++i) names.push_back(folder.Name(i).str());
    EXPECT_EQ(names, expected);
  }
}

TEST(FileSystem, KeptFolderNamesFollowChanges) {
  TempDir dir;
  const std::string data = dir.file("Data/");
  ASSERT_TRUE(CreateFolder(data.c_str()));
  Put(data + "000000000001_0001.xml", "1");
  Put(data + "000000000002_0001.xml", "2");
  AgeFolder(data);
  EXPECT_EQ(Names(data + "000000000001_????.XML"), std::vector<std::string>{"000000000001_0001.xml"});

  // Written by the program: found at once, under the name asked for.
  Put(data + "000000000001_0002.XML", "new");
  EXPECT_EQ(NativePath((data + "000000000001_0002.xml").c_str()), data + "000000000001_0002.XML");
  EXPECT_EQ(Names(data + "000000000001_????.xml"),
            (std::vector<std::string>{"000000000001_0001.xml", "000000000001_0002.XML"}));
  EXPECT_TRUE(DeleteFileAt((data + "000000000001_0002.xml").c_str()));
  EXPECT_EQ(NativePath((data + "000000000001_0002.xml").c_str()), data + "000000000001_0002.xml");

  // Added and removed by another program.
  AgeFolder(data);
  EXPECT_EQ(Names(data + "*.xml").size(), 2u);
  PutOutside(data + "000000000003_0001.xml");
  EXPECT_EQ(Names(data + "000000000003_????.xml"), std::vector<std::string>{"000000000003_0001.xml"});
  EXPECT_EQ(NativePath((data + "000000000003_0001.XML").c_str()), data + "000000000003_0001.xml");
  ASSERT_EQ(unlink((data + "000000000003_0001.xml").c_str()), 0);
  EXPECT_EQ(NativePath((data + "000000000003_0001.XML").c_str()), data + "000000000003_0001.XML");
  EXPECT_TRUE(Names(data + "000000000003_????.xml").empty());

  // A folder made by the program under a name with its closing separator.
  AgeFolder(data);
  EXPECT_EQ(Names(data + "*").size(), 2u);
  ASSERT_TRUE(CreateFolder((data + "1_100\\").c_str()));
  EXPECT_EQ(Names(data + "1_*"), std::vector<std::string>{"1_100"});
}

// A kept listing takes the folder's state after the program's own change, and with it
// what another program changed there just before; listed anew, the folder shows it.
TEST(FileSystem, AFolderListedAnewShowsWhatAnotherProgramChangedBeforeTheProgramsOwnChange) {
  TempDir dir;
  const std::string data = dir.file("Data/");
  ASSERT_TRUE(CreateFolder(data.c_str()));
  Put(data + "a.xml", "a");
  AgeFolder(data);
  EXPECT_EQ(Names(data + "*"), std::vector<std::string>{"a.xml"});
  PutOutside(data + "b.xml");
  ASSERT_EQ(mkdir((data + "c").c_str(), 0755), 0);
  Put(data + "a.xml", "own");
  ListFolderAnew(dir.file("Data\\").c_str());
  EXPECT_EQ(Names(data + "*"), (std::vector<std::string>{"a.xml", "b.xml", "c"}));
}

TEST(FileSystem, FoldersAndFiles) {
  TempDir dir;
  EXPECT_TRUE(CreateFolder(dir.file("one").c_str()));
  EXPECT_TRUE(CreateFolder(dir.file("ONE").c_str()));  // already there
  EXPECT_FALSE(CreateFolder(dir.file("x/y").c_str()));
  EXPECT_TRUE(CreateFolderTree((dir.path() + "One\\a\\b\\").c_str()));
  EXPECT_TRUE(DirectoryExists(dir.file("one/a/b").c_str()));
  EXPECT_FALSE(RemoveFolder(dir.file("one/a").c_str()));  // not empty
  EXPECT_TRUE(RemoveFolder(dir.file("one/a/b").c_str()));

  Put(dir.file("one/f.txt"), "f");
  EXPECT_FALSE(DeleteFileAt(dir.file("one/a").c_str()));  // a folder
  EXPECT_TRUE(DeleteFileAt(dir.file("ONE/F.TXT").c_str()));
  EXPECT_FALSE(FileExists(dir.file("one/f.txt").c_str()));
}

TEST(FileSystem, CopyAndMoveFiles) {
  TempDir dir;
  Put(dir.file("src.xml"), "source");
  Put(dir.file("dst.xml"), "target");
  ASSERT_EQ(chmod(dir.file("src.xml").c_str(), 0600), 0);

  EXPECT_FALSE(CopyFileTo(dir.file("src.xml").c_str(), dir.file("DST.XML").c_str(), true));
  EXPECT_EQ(Get(dir.file("dst.xml")), "target");
  EXPECT_TRUE(CopyFileTo(dir.file("src.xml").c_str(), dir.file("DST.XML").c_str(), false));
  EXPECT_EQ(Get(dir.file("dst.xml")), "source");
  EXPECT_EQ(ModeOf(dir.file("dst.xml")), 0600u);
  EXPECT_TRUE(CopyFileTo(dir.file("src.xml").c_str(), dir.file("src.xml").c_str(), false));
  EXPECT_EQ(Get(dir.file("src.xml")), "source");
  EXPECT_FALSE(CopyFileTo(dir.file("none").c_str(), dir.file("x").c_str(), false));
  EXPECT_FALSE(FileExists(dir.file("x").c_str()));

  Put(dir.file("dst.xml"), "replaced");
  EXPECT_TRUE(MoveFileTo(dir.file("dst.xml").c_str(), dir.file("src.xml").c_str()));
  EXPECT_EQ(Get(dir.file("src.xml")), "replaced");
  EXPECT_FALSE(FileExists(dir.file("dst.xml").c_str()));
  EXPECT_FALSE(MoveFileTo(dir.file("dst.xml").c_str(), dir.file("src.xml").c_str()));
}

TEST(FileSystem, MoveWithoutReplacing) {
  TempDir dir;
  Put(dir.file("a.xml"), "a");
  Put(dir.file("kept.xml"), "kept");
  EXPECT_FALSE(MoveFileNoReplace(dir.file("a.xml").c_str(), dir.file("KEPT.XML").c_str()));
  EXPECT_FALSE(MoveFileNoReplace(dir.file("a.xml").c_str(), dir.file("kept.xml").c_str()));
  EXPECT_EQ(Get(dir.file("kept.xml")), "kept");
  EXPECT_EQ(Get(dir.file("a.xml")), "a");
  EXPECT_TRUE(MoveFileNoReplace(dir.file("a.xml").c_str(), dir.file("b.xml").c_str()));
  EXPECT_EQ(Get(dir.file("b.xml")), "a");
  EXPECT_FALSE(FileExists(dir.file("a.xml").c_str()));
  EXPECT_FALSE(MoveFileNoReplace(dir.file("a.xml").c_str(), dir.file("c.xml").c_str())) << "no source";
  EXPECT_FALSE(FileExists(dir.file("c.xml").c_str()));
}

TEST(FileSystem, CopyAndDeleteTrees) {
  TempDir dir;
  ASSERT_TRUE(CreateFolderTree(dir.file("tree/sub/empty").c_str()));
  Put(dir.file("tree/a.xml"), "a");
  Put(dir.file("tree/sub/b.xml"), "b");

  ASSERT_TRUE(CopyTree((dir.path() + "TREE").c_str(), dir.file("copy/of").c_str()));
  EXPECT_EQ(Get(dir.file("copy/of/a.xml")), "a");
  EXPECT_EQ(Get(dir.file("copy/of/sub/b.xml")), "b");
  EXPECT_TRUE(DirectoryExists(dir.file("copy/of/sub/empty").c_str()));

  // A copy into a folder of its own source leaves the copy itself out.
  ASSERT_TRUE(CopyTree(dir.file("tree").c_str(), dir.file("tree/sub/inner").c_str()));
  EXPECT_EQ(Get(dir.file("tree/sub/inner/sub/b.xml")), "b");
  EXPECT_FALSE(DirectoryExists(dir.file("tree/sub/inner/sub/inner").c_str()));

  EXPECT_FALSE(CopyTree(dir.file("none").c_str(), dir.file("x").c_str()));
  EXPECT_FALSE(DeleteFolderTree(dir.file("tree/a.xml").c_str()));
  EXPECT_TRUE(FileExists(dir.file("tree/a.xml").c_str()));
  EXPECT_TRUE(DeleteFolderTree((dir.path() + "Copy").c_str()));
  EXPECT_FALSE(DirectoryExists(dir.file("copy").c_str()));
}

// Links in a tree are copied as links and deleted as links: a link planted in a shared
// tree never carries what it points to into the copy, nor is it followed by a deletion.
TEST(FileSystem, TreesCopyAndDeleteLinksAsLinks) {
  TempDir dir;
  ASSERT_TRUE(CreateFolderTree(dir.file("private/inner").c_str()));
  Put(dir.file("private/secret.txt"), "secret");
  Put(dir.file("private/inner/deep.txt"), "deep");
  ASSERT_TRUE(CreateFolderTree(dir.file("tree/sub").c_str()));
  Put(dir.file("tree/sub/b.xml"), "b");
  const struct {
    const char* link;
    std::string text;
  } links[] = {
      {"tree/secret.txt", dir.file("private/secret.txt")},
      {"tree/folder", dir.file("private")},
      {"tree/sub/near.xml", "b.xml"},
      {"tree/dangling", dir.file("none")},
  };
  for (const auto& l : links) ASSERT_EQ(symlink(l.text.c_str(), dir.file(l.link).c_str()), 0) << l.link;

  ASSERT_TRUE(CopyTree(dir.file("tree").c_str(), dir.file("copy").c_str()));
  EXPECT_EQ(Get(dir.file("copy/sub/b.xml")), "b");
  for (const auto& l : links) {
    const std::string copy = "copy" + std::string(l.link).substr(4);
    EXPECT_EQ(LinkText(dir.file(copy)), l.text) << copy;
  }

  ASSERT_EQ(symlink(dir.file("private").c_str(), dir.file("named").c_str()), 0);
  EXPECT_FALSE(DeleteFolderTree(dir.file("named/").c_str()));
  EXPECT_EQ(LinkText(dir.file("named")), dir.file("private"));
  EXPECT_TRUE(DeleteFolderTree(dir.file("copy").c_str()));
  EXPECT_TRUE(DeleteFolderTree(dir.file("tree/").c_str()));
  EXPECT_FALSE(DirectoryExists(dir.file("tree").c_str()));
  EXPECT_EQ(Get(dir.file("private/secret.txt")), "secret");
  EXPECT_EQ(Get(dir.file("private/inner/deep.txt")), "deep");
}

TEST(FileSystem, MoveAcrossFileSystems) {
  TempDir dir;
  std::string other = "/dev/shm/vorun_test_XXXXXX";
  struct stat here, there;
  if (stat(dir.path().c_str(), &here) != 0 || !mkdtemp(other.data())) GTEST_SKIP() << "no /dev/shm";
  other += "/";
  if (stat(other.c_str(), &there) != 0 || here.st_dev == there.st_dev) {
    DeleteFolderTree(other.c_str());
    GTEST_SKIP() << "/dev/shm is on the same file system";
  }

  Put(dir.file("f.xml"), "file");
  ASSERT_TRUE(CreateFolderTree(dir.file("tree/sub").c_str()));
  Put(dir.file("tree/sub/b.xml"), "b");
  ASSERT_EQ(symlink("b.xml", dir.file("tree/sub/link.xml").c_str()), 0);
  ASSERT_EQ(symlink("f.xml", dir.file("link.xml").c_str()), 0);

  EXPECT_TRUE(MoveFileTo(dir.file("f.xml").c_str(), (other + "f.xml").c_str()));
  EXPECT_EQ(Get(other + "f.xml"), "file");
  EXPECT_FALSE(FileExists(dir.file("f.xml").c_str()));
  EXPECT_TRUE(MoveFileTo(dir.file("link.xml").c_str(), (other + "link.xml").c_str()));
  EXPECT_EQ(LinkText(other + "link.xml"), "f.xml");
  EXPECT_EQ(LinkText(dir.file("link.xml")), "");

  EXPECT_TRUE(MoveFileTo(dir.file("tree").c_str(), (other + "tree").c_str()));
  EXPECT_EQ(Get(other + "tree/sub/b.xml"), "b");
  EXPECT_EQ(LinkText(other + "tree/sub/link.xml"), "b.xml");
  EXPECT_FALSE(DirectoryExists(dir.file("tree").c_str()));
  DeleteFolderTree(other.c_str());
}

// Names on disk are UTF-8; the program's names are cp1251. A tree copied byte for byte
// from Windows (names in raw cp1251) is still found.
TEST(FileSystem, CyrillicNamesAreUtf8OnDisk) {
  TempDir dir;
  ASSERT_TRUE(WriteWholeFile((dir.path() + "Отчёт.xml").c_str(), "x"));
  EXPECT_TRUE(FileExists((dir.path() + "ОТЧЁТ.XML").c_str()));
  const std::string utf8Name = "\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82.xml";  // Отчёт.xml in UTF-8
  struct stat st;
  EXPECT_EQ(stat((dir.path() + utf8Name).c_str(), &st), 0);
  const auto found = FindFiles((dir.path() + "*.xml").c_str());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "Отчёт.xml");

  const std::string raw = "\xC4\xE0\xED\xED\xFB\xE5.xml";  // Данные.xml as cp1251 bytes
  std::FILE* f = std::fopen((dir.path() + raw).c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(FileExists((dir.path() + "ДАННЫЕ.XML").c_str()));
  EXPECT_EQ(FindFiles((dir.path() + "Д*.xml").c_str()).at(0).name, "Данные.xml");
}

// The name of a temporary file that the program `pid` of this machine made.
std::string LocalTempName(const std::string& pid, const std::string& counter) {
  const std::string own = TempFilePath("");  // ".~vorun<host>_<pid>_<n>.tmp"
  return own.substr(0, own.rfind("_" + std::to_string(getpid()) + "_")) + "_" + pid + "_" + counter + ".tmp";
}

// The file a temporary name of this program or another workstation is to replace: a plain
// file name or none.
TEST(FileSystemTempNames, AReplacedNameIsAPlainFileNameOrNone) {
  const struct {
    const char* temp;
    const char* replaced;
  } cases[] = {
      {".~vorunws-9_10_1~index_arh.xml.tmp", "index_arh.xml"},
      {".~vorunws-9_10_1~a~b.xml.tmp", "a~b.xml"},
      {".~vorunws-9_10_1.tmp", ""},
      {".~vorunws-9_10_1~..tmp", ""},
      {".~vorunws-9_10_1~...tmp", ""},
      {".~vorunws-9_10_1~.tmp", ""},
      {".~vorunws-9_10_1~..\\..\\x.xml.tmp", ""},
      {".~vorunws-9_10_1~index.xml", ""},
      {"index.xml", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplacedFileName(c.temp), c.replaced) << c.temp;
}

// A write into a folder removes the temporary files that ended programs of this machine
// left there, whatever their age, and only those: never one of a running program, nor
// one of another workstation, which this machine cannot ask and whose clock may be
// behind.
TEST(FileSystemLeftTemps, RemovedOnlyWhenTheirProgramOnThisMachineEnded) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);
  const std::string ended = std::to_string(child), running = std::to_string(getpid());
  EXPECT_EQ(LocalTempFileProgram(LocalTempName(ended, "3").c_str()), child);
  const std::vector<std::string> left = {LocalTempName(ended, "3"), LocalTempName(ended, "4"),
                                         LocalTempName(ended, "11~list_2.xml")};
  const std::vector<std::string> kept = {LocalTempName(running, "5"), LocalTempName("1", "6"),
                                         ".~vorunanother-workstation_" + ended + "_7.tmp",
                                         ".~vorun" + ended + "_8.tmp", LocalTempName(ended, "x"),
                                         LocalTempName(ended, "x~list.xml")};
  TempDir dir;
  const timeval old[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  for (const std::vector<std::string>* names : {&left, &kept}) {
    for (const std::string& name : *names) {
      WriteBytes(dir.file(name), "part");
      if (name == left[1]) continue;  // a fresh one
      ASSERT_EQ(utimes(dir.file(name).c_str(), old), 0);
    }
  }
  // The folder of a lock of new names goes with its holder's entry; a running one's stays.
  const std::string leftFolder = LocalTempName(ended, "9"), keptFolder = LocalTempName(running, "10");
  WriteBytes(dir.file(leftFolder + "/" + leftFolder), "");
  WriteBytes(dir.file(keptFolder + "/" + keptFolder), "");
  ASSERT_TRUE(WriteWholeFile(dir.file("data.xml").c_str(), "x"));
  for (const std::string& name : left) EXPECT_FALSE(FileExists(dir.file(name).c_str())) << name;
  for (const std::string& name : kept) EXPECT_TRUE(FileExists(dir.file(name).c_str())) << name;
  EXPECT_FALSE(DirectoryExists(dir.file(leftFolder).c_str()));
  EXPECT_TRUE(DirectoryExists(dir.file(keptFolder).c_str()));
}

// Writes a line into a file of the process's own in /proc.
bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  const bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0) close(fd);
  return written;
}

// Starts `work` in a child process on a machine of the given host name, as an unprivileged
// user's namespaces make it: a host name of its own and, with ownProcesses, process ids of
// its own, among which none of this machine's programs is seen. The child ends with what
// `work` gives, or 77 where the system makes no such namespaces.
pid_t StartOnHost(const char* host, bool ownProcesses, const std::function<int()>& work) {
  const pid_t child = fork();
  if (child != 0) return child;
  const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWUTS | (ownProcesses ? CLONE_NEWPID : 0)) != 0 ||
      !WriteProcFile("/proc/self/setgroups", "deny") || !WriteProcFile("/proc/self/uid_map", uid + " " + uid + " 1") ||
      !WriteProcFile("/proc/self/gid_map", gid + " " + gid + " 1") || sethostname(host, std::strlen(host)) != 0)
    _exit(77);
  if (!ownProcesses) _exit(work());
  const pid_t inner = fork();  // the first process of the new process ids
  if (inner == 0) _exit(work());
  int status = 0;
  _exit(inner > 0 && waitpid(inner, &status, 0) == inner && WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

int ExitCode(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two workstations of names that differ only in what a file name cannot keep, or of one
// name, on a shared folder: while the first saves through its temporary file, the other
// writes into the folder. The other cannot ask the first's program whether it runs, so it
// leaves the file, and the first's save is made.
TEST(FileSystemLeftTemps, AnotherWorkstationsFileIsLeftWhateverItsName) {
  const std::pair<const char*, const char*> hosts[] = {{"ws_1", "ws.1"}, {"buhgalter", "buhgalter"}};
  for (const auto& [saving, writing] : hosts) {
    TempDir dir;
    const std::string target = dir.file("data.xml");
    int opened[2], go[2];
    ASSERT_EQ(pipe(opened), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t saver = StartOnHost(saving, false, [&] {
      FileReplacement replacement;
      FILE* file = replacement.Open(target.c_str());
      char step = 1;
      if (!file || write(opened[1], &step, 1) != 1 || read(go[0], &step, 1) != 1) return 2;
      return std::fputs("saved", file) >= 0 && replacement.Commit() ? 0 : 1;
    });
    char step = 0;
    close(opened[1]);
    if (read(opened[0], &step, 1) != 1) {
      close(go[1]);
      ASSERT_EQ(ExitCode(saver), 77);
      GTEST_SKIP() << "no namespaces of an unprivileged user here";
    }
    const pid_t other = StartOnHost(writing, true, [&] { return WriteWholeFile(dir.file("other.xml").c_str(), "x") ? 0 : 1; });
    EXPECT_EQ(ExitCode(other), 0) << writing;
    EXPECT_EQ(write(go[1], &step, 1), 1);
    EXPECT_EQ(ExitCode(saver), 0) << saving << " beside " << writing;
    EXPECT_EQ(ReadBytes(target), "saved") << saving << " beside " << writing;
    for (const int fd : {opened[0], go[0], go[1]}) close(fd);
  }
}
