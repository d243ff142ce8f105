#include "common/file_lock.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/lock_record.h"
#include "common/lock_refresher.h"
#include "common/shared_file.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace fs = std::filesystem;

TEST(FileLock, SecondHolderInSameProgramIsRefused) {
  TempDir dir;
  const std::string shared = dir.file("enterprise.xml");
  MessageRecorder messages;
  FileLock first, second, third;
  ASSERT_TRUE(first.Lock(shared.c_str(), "Сведения о предприятии"));
  EXPECT_FALSE(second.Lock(shared.c_str(), "Другой"));
  EXPECT_FALSE(third.Lock(shared.c_str(), "Третий"));
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0], "Занят: Сведения о предприятии");
  EXPECT_EQ(messages.texts[1], "Занят: Сведения о предприятии");
  EXPECT_EQ(HolderInLockFile(shared + "_lock"), "Сведения о предприятии");
  // The quiet attempt is refused alike, without the message.
  EXPECT_FALSE(third.TryLock(shared.c_str(), "Третий"));
  EXPECT_EQ(messages.texts.size(), 2u);

  first.Unlock();
  EXPECT_FALSE(fs::exists(shared + "_lock"));
  EXPECT_TRUE(second.Lock(shared.c_str(), "Другой"));
  EXPECT_EQ(HolderInLockFile(shared + "_lock"), "Другой");
  second.Unlock();
}

TEST(FileLock, HolderTextShownCutTo100Characters) {
  TempDir dir;
  const std::string shared = dir.file("f");
  MessageRecorder messages;
  FileLock first, second;
  ASSERT_TRUE(first.Lock(shared.c_str(), std::string(150, 'x').c_str()));
  EXPECT_FALSE(second.Lock(shared.c_str(), "y"));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Занят: " + std::string(100, 'x'));
}

TEST(FileLock, LockingAnotherFileReleasesTheFirstWithoutDeletingIt) {
  TempDir dir;
  const std::string a = dir.file("a"), b = dir.file("b");
  MessageRecorder messages;
  FileLock holder, other;
  ASSERT_TRUE(holder.Lock(a.c_str(), "1"));
  ASSERT_TRUE(holder.Lock(b.c_str(), "2"));
  EXPECT_TRUE(fs::exists(a + "_lock"));
  EXPECT_TRUE(other.Lock(a.c_str(), "3"));
  EXPECT_TRUE(messages.texts.empty());
}

TEST(FileLock, LockFileOfKilledProgramIsTakenOver) {
  TempDir dir;
  const std::string shared = dir.file("payers.xml");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileLock lock;
    const char ok = lock.Lock(shared.c_str(), "Другая программа") ? '1' : '0';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    for (;;) pause();
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');

  MessageRecorder messages;
  FileLock lock;
  EXPECT_FALSE(lock.Lock(shared.c_str(), "Эта программа"));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Занят: Другая программа");

  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  ASSERT_TRUE(fs::exists(shared + "_lock"));
  EXPECT_TRUE(lock.Lock(shared.c_str(), "Эта программа"));
  EXPECT_EQ(HolderInLockFile(shared + "_lock"), "Эта программа");
  lock.Unlock();
}

// A symbolic link, a pipe or a folder planted under the lock file's name is refused:
// nothing is written through it, nothing blocks, and no other file's text is shown.
TEST(FileLock, PlantedLinksPipesAndFoldersAreRefused) {
  TempDir dir;
  const std::string shared = dir.file("enterprise.xml");
  const std::string lock = shared + "_lock";
  const std::string victim = dir.file("victim.txt");
  std::ofstream(victim) << "secret";
  const std::function<void()> plants[] = {
      [&] { fs::create_symlink(victim, lock); },
      [&] { fs::create_symlink(dir.file("absent.txt"), lock); },
      [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
      [&] { fs::create_directory(lock); },
  };
  for (const auto& plant : plants) {
    plant();
    MessageRecorder messages;
    FileLock holder;
    EXPECT_FALSE(holder.Lock(shared.c_str(), "Сведения о предприятии"));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(ReadBytes(victim), "secret");
    EXPECT_FALSE(fs::exists(dir.file("absent.txt")));
    fs::remove(lock);
  }
  FileLock holder;
  EXPECT_TRUE(holder.Lock(shared.c_str(), "Сведения о предприятии"));
  EXPECT_EQ(HolderInLockFile(lock), "Сведения о предприятии");
}

// A lock file that cannot be made (a folder at its name, no right to create files in
// the folder) ends the wait at once and is said; a held one is waited for with the
// painting pumped, the user's input left for after the wait.
TEST(FileLock, ALockFileThatCannotBeMadeIsSaidAndAHeldOneWaitedForPainting) {
  TempDir dir;
  const std::string shared = dir.file("list.xml");
  fs::create_directory(shared + "_lock");
  {
    MessageRecorder messages;
    FileLock lock;
    EXPECT_FALSE(lock.LockAfterWait(shared.c_str(), "Документы"));
    EXPECT_TRUE(lock.CannotCreate());
    EXPECT_FALSE(lock.HeldByOther());
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл недоступен для записи: " + shared});
    EXPECT_EQ(messages.pumps, 0) << "no wait for what cannot come";
  }
  fs::remove(shared + "_lock");
  if (geteuid() != 0) {
    const std::string closed = dir.file("closed/");
    fs::create_directory(closed);
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
    MessageRecorder messages;
    FileLock lock;
    EXPECT_FALSE(lock.LockAfterWait((closed + "list.xml").c_str(), "Документы"));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл недоступен для записи: " + closed + "list.xml"});
    fs::permissions(closed, fs::perms::owner_all);
  }
  MessageRecorder messages;
  FileLock held, waiting;
  ASSERT_TRUE(held.TryLock(shared.c_str(), "Иванова (vm)"));
  EXPECT_FALSE(waiting.WaitLockNamed((shared + "_lock").c_str(), "Петрова", 100, true));
  EXPECT_FALSE(waiting.CannotCreate());
  EXPECT_GT(messages.lockPumps, 0);
  EXPECT_EQ(messages.lockPumps, messages.pumps) << "the input was handled during the wait";
  EXPECT_EQ(messages.lockWaits, 0) << "the wait cursor stays";
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Занят: Иванова (vm)"});
}

// The lock of a file named in another case than an existing lock file is that lock,
// also when the folder's listing was kept from just before the first lock was taken.
TEST(FileLock, LockUnderAnotherCaseIsTheSameLock) {
  TempDir dir;
  WriteBytes(dir.file("Enterprise.xml"), "x");
  ASSERT_TRUE(FileExists(dir.file("ENTERPRISE.XML").c_str()));  // the folder listed and kept
  MessageRecorder messages;
  FileLock first, second;
  ASSERT_TRUE(first.Lock(dir.file("Enterprise.xml").c_str(), "Первый"));
  EXPECT_FALSE(second.Lock(dir.file("ENTERPRISE.XML").c_str(), "Второй"));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Занят: Первый"});
  first.Unlock();
  EXPECT_FALSE(fs::exists(dir.file("Enterprise.xml_lock")));
  EXPECT_TRUE(second.Lock(dir.file("ENTERPRISE.XML").c_str(), "Второй"));
  second.Unlock();
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Programs that take one lock at once and let it go again, over and over: each one that
// finds the lock held finds the lock file with its holder's record in it, never empty or
// half written, and each holder finds its own record there for as long as it holds it.
TEST(FileLock, TakersAtOnceFindTheLockFileWholeAndHeldByOneAlone) {
  TempDir dir;
  const std::string shared = dir.file("005200000001_dog.xml");
  const std::string lockFile = shared + "_lock";
  constexpr int kTakers = 6;
  std::vector<pid_t> takers;
  for (int k = 0; k < kTakers; ++k) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid != 0) {
      takers.push_back(pid);
      continue;
    }
    const std::string holder = "taker " + std::to_string(k);
    int taken = 0, faults = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    while (std::chrono::steady_clock::now() < until) {
      FileLock lock;
      if (lock.TryLock(shared.c_str(), holder.c_str())) {
        ++taken;
        faults += HolderInLockFile(lockFile) != holder;
        std::this_thread::yield();
        faults += HolderInLockFile(lockFile) != holder;
        lock.Unlock();
        continue;
      }
      std::string bytes;
      if (ReadWholeFile(lockFile.c_str(), bytes) && !LockRecord::Parse(bytes).complete) ++faults;
    }
    _exit(faults > 0 ? 2 : taken > 0 ? 0 : 3);
  }
  for (const pid_t pid : takers) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "a lock file found without its record, or held by two";
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0)
      << "a lock file or its gate is left";
}

// A lock file is refreshed while it is held, with its record kept, and let go as before.
TEST(FileLock, AHeldLockFileIsRefreshedWithItsRecord) {
  TempDir dir;
  const std::string shared = dir.file("005200000001_dog.xml");
  const std::string lockFile = shared + "_lock";
  setenv("VORUN_LOCK_LEASE_MS", "60", 1);
  FileLock lock;
  ASSERT_TRUE(lock.TryLock(shared.c_str(), "Иванова"));
  const std::string record = ReadBytes(lockFile);
  EXPECT_TRUE(LockRecord::Parse(record).complete);
  struct stat taken, later;
  ASSERT_EQ(stat(lockFile.c_str(), &taken), 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool refreshed = false;
  while (!refreshed && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(stat(lockFile.c_str(), &later), 0);
    refreshed = later.st_mtim.tv_sec != taken.st_mtim.tv_sec || later.st_mtim.tv_nsec != taken.st_mtim.tv_nsec;
  }
  unsetenv("VORUN_LOCK_LEASE_MS");
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(later.st_ino, taken.st_ino);
  EXPECT_EQ(ReadBytes(lockFile), record);
  lock.Unlock();
  EXPECT_FALSE(fs::exists(lockFile));
}

// The process and its start are read whole: a field with anything after its digits (NUL
// bytes a crash left on a share) makes the record none of this program's, in a lock file
// and in a claim's name alike.
TEST(LockRecordTest, ANumberFieldWithAnythingAfterItsDigitsIsNoRecord) {
  const std::string head = "Иванова\nVORUN-LOCK;held;0a1b;host;boot;";
  const std::string tail = ";0;20261231120000;ivanova\n";
  struct Case {
    const char* name;
    std::string pid, start;
    bool complete;
  };
  const Case cases[] = {
      {"whole", "4321", "987654", true},
      {"no start known", "4321", "-1", true},
      {"NUL bytes after the process", std::string("43\0\0\0", 5), "987654", false},
      {"NUL bytes after the start", "4321", std::string("98\0\0", 4), false},
      {"letters after the process", "43x", "987654", false},
      {"an empty process", "", "987654", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LockRecord record = LockRecord::Parse(head + c.pid + ";" + c.start + tail);
    EXPECT_EQ(record.complete, c.complete);
    if (c.complete) {
      EXPECT_EQ(record.pid, 4321);
    }
    const LockRecord claim = LockRecord::ParseClaimName("holder,0a1b,host,boot," + c.pid + "," + c.start);
    EXPECT_EQ(claim.complete, c.complete);
  }
}

// A group job's saves wait for their commit, which takes the lock of each, no longer than
// the locks a commit keeps within its refreshes (LocksPerCommit): lock files written
// slowly of late make the commits smaller.
TEST(SharedBulkSavesTest, ACommitWaitsForNoMoreFilesThanItKeepsLocksOf) {
  TempDir dir;
  setenv("VORUN_LOCK_LEASE_MS", "3000", 1);
  for (int i = 0; i < 64; ++i) NoteLockFileMs(100);
  const size_t most = LocksPerCommit();
  ASSERT_LT(most, 256u);
  size_t added = 0;
  {
    SharedBulkSaves saves;
    for (; !saves.Full() && added < 1000; ++added) saves.Add(dir.file(std::to_string(added) + ".xml").c_str(), "x", FileStamp());
  }
  EXPECT_EQ(added, most);
  for (int i = 0; i < 64; ++i) NoteLockFileMs(0);
  unsetenv("VORUN_LOCK_LEASE_MS");
}
