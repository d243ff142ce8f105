// Saves, new names and lock files on a file system that refuses what a file server's
// share refuses: hard links, a rename over a file that another client has open, the
// delete of an open file and, on the way, a folder's flush; and new files of writers
// killed on the way, there and across file systems.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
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

// The files of the program's own left in the folder: temporary files, locks of new names.
std::vector<std::string> TempFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const FindEntry& entry : FindFiles((folder + ".~vorun*").c_str())) names.push_back(entry.name.GetString());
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

// Renames made slow while it lives.
class SlowRenames {
 public:
  explicit SlowRenames(int milliseconds) { g_refusals.renameMilliseconds = milliseconds; }
  ~SlowRenames() { g_refusals.renameMilliseconds = 0; }
};

// Whether the file holds the data whole; else how much of it.
testing::AssertionResult HoldsWhole(const std::string& path, const std::string& data) {
  const std::string held = ReadBytes(path);
  if (held == data) return testing::AssertionSuccess();
  return testing::AssertionFailure() << path << " holds " << held.size() << " bytes, not the " << data.size()
                                     << " written";
}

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
  EXPECT_TRUE(TempFilesIn(dir.path()).empty());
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
    EXPECT_TRUE(TempFilesIn(dir.path()).empty()) << name;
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
  EXPECT_TRUE(TempFilesIn(dir.path()).empty());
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

// A writer of a new file killed at each of its steps in turn, until one runs through, where
// links are refused and across file systems: the new name holds the whole file or nothing,
// the moved file is never lost, and later writes of that name and of another in the folder
// are made whole and leave nothing of the killed writer behind.
TEST(ShareKilledWriter, NewFileIsWholeOrAbsentAtEveryStep) {
  std::string data(256 * 1024, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 23);
  const struct {
    const char* name;
    bool move, linksRefused, across;
  } cases[] = {
      {"WriteNewFile, links refused", false, true, false},
      {"MoveFileNoReplace, links refused", true, true, false},
      {"MoveFileNoReplace across file systems", true, false, true},
      {"MoveFileNoReplace across file systems, links refused", true, true, true},
  };
  for (const auto& c : cases) {
    bool ranThrough = false;
    for (int step = 1; !ranThrough && step < 100; ++step) {
      SCOPED_TRACE(std::string(c.name) + ", killed at step " + std::to_string(step));
      TempDir dir;
      const std::string folder = dir.file("b/");
      const std::string source = dir.file(c.across ? "a/moved.xml" : "b/moved.xml"), target = folder + "new.xml";
      WriteBytes(source, data);
      ASSERT_TRUE(CreateFolderTree(folder.c_str()));
      const pid_t writer = fork();
      ASSERT_GE(writer, 0);
      if (writer == 0) {
        g_refusals.hardLinks = c.linksRefused;
        g_refusals.acrossFileSystems = c.across;
        g_refusals.killAtStep = step;
        _exit(c.move ? !MoveFileNoReplace(source.c_str(), target.c_str()) : !WriteNewFile(target.c_str(), data));
      }
      int status = 0;
      ASSERT_EQ(waitpid(writer, &status, 0), writer);
      ranThrough = !WIFSIGNALED(status);
      if (ranThrough) {
        EXPECT_EQ(WEXITSTATUS(status), 0);
      }
      const bool made = FileExists(target.c_str());
      if (made) {
        EXPECT_TRUE(HoldsWhole(target, data));
      } else if (c.move) {
        EXPECT_TRUE(HoldsWhole(source, data));
      }

      Refusing refusing(c.linksRefused ? g_refusals.hardLinks : g_refusals.acrossFileSystems);
      if (!made) {
        EXPECT_TRUE(WriteNewFile(target.c_str(), data));
      }
      EXPECT_FALSE(WriteNewFile(target.c_str(), "other"));
      EXPECT_TRUE(WriteNewFile((folder + "later.xml").c_str(), "later"));
      EXPECT_TRUE(HoldsWhole(target, data));
      EXPECT_EQ(TempFilesIn(folder), std::vector<std::string>{});
    }
    EXPECT_TRUE(ranThrough) << c.name;
  }
}

// Where links are refused, a new name is taken under the folder's lock of new names: a
// lock another workstation holds is waited for and then refused, with the name left free;
// one older than its lease by the server's clock (its holder killed on another machine),
// or left empty by a holder killed as it let go, is taken away.
TEST(ShareWithoutHardLinks, TheLockOfNewNamesIsWaitedForOrTakenAwayWhenLeft) {
  const struct {
    const char* name;
    bool holder;
    int age;
    bool taken;
  } cases[] = {
      {"held by another workstation", true, 0, false},
      {"left by another workstation", true, 120, true},
      {"left empty", false, 0, true},
  };
  Refusing refusing(g_refusals.hardLinks);
  for (const auto& c : cases) {
    TempDir dir;
    const std::string lock = dir.file(".~vorun-new.lock/");
    ASSERT_TRUE(CreateFolder(lock.c_str()));
    if (c.holder) {
      const std::string holder = lock + ".~vorunws-7@0123456789abcdef_4242_0.tmp";
      WriteBytes(holder, "");
      const timeval then[2] = {{time(nullptr) - c.age, 0}, {time(nullptr) - c.age, 0}};
      ASSERT_EQ(utimes(holder.c_str(), then), 0);
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteNewFile(dir.file("new.xml").c_str(), "new"), c.taken) << c.name;
    EXPECT_EQ(FileExists(dir.file("new.xml").c_str()), c.taken) << c.name;
    if (!c.taken) {
      EXPECT_GE(SecondsSince(start), 1.9) << c.name;
    }
    // The other's lock stays as it is; nothing of this writer's is left.
    EXPECT_EQ(TempFilesIn(dir.path()), c.taken ? std::vector<std::string>{} : std::vector<std::string>{".~vorun-new.lock"})
        << c.name;
  }
}

// Two programs that make the same new name at once where links are refused, over a link
// slow enough that both find the name free before either renames: one makes it, whole,
// the other is refused, in every round.
TEST(ShareWithoutHardLinks, OfTwoWritersOfOneNewNameOneMakesIt) {
  Refusing refusing(g_refusals.hardLinks);
  SlowRenames slow(20);
  for (int round = 0; round < 10; ++round) {
    TempDir dir;
    const std::string target = dir.file("new.xml");
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t writers[2];
    for (int i = 0; i < 2; ++i) {
      writers[i] = fork();
      ASSERT_GE(writers[i], 0);
      if (writers[i] == 0) {
        char go;
        close(start[1]);
        const bool read = ::read(start[0], &go, 1) == 0;  // the parent closes the pipe
        _exit(read && WriteNewFile(target.c_str(), std::string(100000, static_cast<char>('a' + i))) ? 0 : 1);
      }
    }
    close(start[0]);
    close(start[1]);
    int made = 0;
    for (const pid_t writer : writers) {
      int status = 0;
      ASSERT_EQ(waitpid(writer, &status, 0), writer);
      made += WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    EXPECT_EQ(made, 1) << "round " << round;
    const std::string held = ReadBytes(target);
    EXPECT_TRUE(held == std::string(100000, 'a') || held == std::string(100000, 'b')) << held.size();
  }
}

// A temporary file named for the file it replaces keeps within the 255 bytes a name holds,
// with the longest host name: a replaced name that would pass them is left out.
TEST(TemporaryFileName, KeepsWithinTheLongestName) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    g_refusals.hostName = std::string(64, 'h');
    const auto nameOf = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    const std::string replaced(160, 'n');
    const bool kept = nameOf(TempFilePath("/tmp/", replaced)).size() <= 255 &&
                      nameOf(TempFilePath("/tmp/", "index_arh.xml")).ends_with("~index_arh.xml.tmp");
    _exit(kept ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A whole file that changes under its read (a server's own disk while a share's client
// writes it) is read again: what the read gives is the file as it is at the read's end.
TEST(ChangedWhileRead, AWholeFileIsReadAgain) {
  TempDir dir;
  const std::string file = dir.file("index_arh.xml");
  WriteBytes(file, std::string(10000, 'o'));
  bool changed = false;
  g_refusals.afterCall = [&](const char* call, const char* path) {
    if (changed || std::string(call) != "read" || file != path) return;
    changed = true;
    const int fd = open(file.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_EQ(write(fd, "<ARCHD/>", 8), 8);
    close(fd);
  };
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(file.c_str(), bytes));
  g_refusals.afterCall = nullptr;
  EXPECT_TRUE(changed);
  EXPECT_EQ(bytes, "<ARCHD/>");
}
