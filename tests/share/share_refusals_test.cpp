// Saves, new names and lock files on a file system that refuses what a file server's
// share refuses: hard links, a rename over a file that another client has open, the
// delete of an open file and, on the way, a folder's flush.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"
#include "share_refusals.h"
#include "test_support.h"

namespace {

// The temporary files of the program's writes left in the folder.
std::vector<std::string> TempFilesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const FindEntry& entry : FindFiles((dir.path() + ".~vorun*").c_str())) names.push_back(entry.name.GetString());
  return names;
}

// The ways a file is written whole over its former version.
const std::vector<std::pair<const char*, std::function<bool(const std::string&, const std::string&)>>> kWriters = {
    {"WriteWholeFile", [](const std::string& path, const std::string& data) { return WriteWholeFile(path.c_str(), data); }},
    {"FileReplacement",
     [](const std::string& path, const std::string& data) {
       FileReplacement replacement;
       FILE* file = replacement.Open(path.c_str());
       return file && std::fwrite(data.data(), 1, data.size(), file) == data.size() && replacement.Commit();
     }},
    {"BulkCommit",
     [](const std::string& path, const std::string& data) {
       BulkCommit bulk;
       return WriteWholeFile(path.c_str(), data) && bulk.Commit();
     }},
};

// A reader of the file that closes it after the given time.
class Reader {
 public:
  Reader(const std::string& path, int milliseconds) : fd_(open(path.c_str(), O_RDONLY)) {
    thread_ = std::thread([this, milliseconds] {
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
      close(fd_);
    });
  }
  ~Reader() { thread_.join(); }
  bool Opened() const { return fd_ >= 0; }

 private:
  int fd_;
  std::thread thread_;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Without hard links a new name is still taken only where none is: the file is created
// exclusively and written in place, and a taken name keeps its file.
TEST(ShareWithoutHardLinks, NewFilesTakeOnlyFreeNames) {
  TempDir dir;
  WriteBytes(dir.file("taken.txt"), "kept");
  WriteBytes(dir.file("moved.txt"), "moved");
  WriteBytes(dir.file("stays.txt"), "stays");
  Refusing refusing(g_refusals.hardLinks);

  EXPECT_TRUE(WriteNewFile(dir.file("1.txt").c_str(), "first"));
  EXPECT_EQ(ReadBytes(dir.file("1.txt")), "first");
  EXPECT_FALSE(WriteNewFile(dir.file("taken.txt").c_str(), "other"));
  EXPECT_EQ(ReadBytes(dir.file("taken.txt")), "kept");

  EXPECT_TRUE(MoveFileNoReplace(dir.file("moved.txt").c_str(), dir.file("free.txt").c_str()));
  EXPECT_EQ(ReadBytes(dir.file("free.txt")), "moved");
  EXPECT_FALSE(FileExists(dir.file("moved.txt").c_str()));
  EXPECT_FALSE(MoveFileNoReplace(dir.file("stays.txt").c_str(), dir.file("taken.txt").c_str()));
  EXPECT_EQ(ReadBytes(dir.file("stays.txt")), "stays");
  EXPECT_EQ(ReadBytes(dir.file("taken.txt")), "kept");

  EXPECT_FALSE(CopyFileTo(dir.file("stays.txt").c_str(), dir.file("taken.txt").c_str(), true));
  EXPECT_EQ(ReadBytes(dir.file("taken.txt")), "kept");
  EXPECT_TRUE(TempFilesIn(dir).empty());
}

// A rename over a file that another client holds open for a read is tried again until
// the reader lets it go; every whole-file writer waits so.
TEST(ShareRenameOverOpenFile, WaitsForTheReaderThenReplaces) {
  Refusing refusing(g_refusals.renameOverOpen);
  for (const auto& [name, write] : kWriters) {
    TempDir dir;
    const std::string path = dir.file("data.xml");
    WriteBytes(path, "old");
    const auto start = std::chrono::steady_clock::now();
    {
      Reader reader(path, 300);
      ASSERT_TRUE(reader.Opened());
      EXPECT_TRUE(write(path, "new")) << name;
    }
    EXPECT_GE(SecondsSince(start), 0.25) << name;
    EXPECT_EQ(ReadBytes(path), "new") << name;
    EXPECT_TRUE(TempFilesIn(dir).empty()) << name;
  }
}

// A file held open for longer is not waited for without end: after about a second the
// save fails and the file keeps its former contents.
TEST(ShareRenameOverOpenFile, HeldLongerFailsAndKeepsTheFile) {
  Refusing refusing(g_refusals.renameOverOpen);
  TempDir dir;
  const std::string path = dir.file("data.xml");
  WriteBytes(path, "old");
  Reader reader(path, 2500);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(WriteWholeFile(path.c_str(), "new"));
  const double waited = SecondsSince(start);
  EXPECT_GE(waited, 0.9);
  EXPECT_LT(waited, 2.0);
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_TRUE(TempFilesIn(dir).empty());
}

// Where an open file cannot be deleted, the lock file is closed first and deleted then;
// one that another program has opened meanwhile stays with it.
TEST(ShareDeleteOfOpenFile, UnlockDeletesTheClosedLockFile) {
  Refusing refusing(g_refusals.deleteOpen);
  TempDir dir;
  const std::string shared = dir.file("payer.xml");
  const std::string lockFile = shared + "_lock";

  FileLock first;
  ASSERT_TRUE(first.TryLock(shared.c_str(), "first"));
  first.Unlock();
  EXPECT_FALSE(FileExists(lockFile.c_str()));

  ASSERT_TRUE(first.TryLock(shared.c_str(), "first"));
  const int other = open(lockFile.c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  first.Unlock();
  EXPECT_TRUE(FileExists(lockFile.c_str())) << "deleted under the program that opened it";
  close(other);

  FileLock second;
  ASSERT_TRUE(second.TryLock(shared.c_str(), "second"));
  second.Unlock();
  EXPECT_FALSE(FileExists(lockFile.c_str()));
}

// Once the rename is made the file is the new one: a folder that cannot be flushed then
// does not make the save count as failed, for any writer.
TEST(FolderFlushRefused, RenamedFileCountsAsWritten) {
  Refusing refusing(g_refusals.folderFlush);
  for (const auto& [name, write] : kWriters) {
    TempDir dir;
    const std::string path = dir.file("data.xml");
    WriteBytes(path, "old");
    EXPECT_TRUE(write(path, "new")) << name;
    EXPECT_EQ(ReadBytes(path), "new") << name;
  }
  TempDir dir;
  EXPECT_TRUE(WriteNewFile(dir.file("new.txt").c_str(), "one"));
  EXPECT_EQ(ReadBytes(dir.file("new.txt")), "one");
}
