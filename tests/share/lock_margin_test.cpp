// A lock with a margin: no write once half the lease has passed since the last refresh,
// the lock looked at again after the write's call and the file it replaced given back
// where it was lost meanwhile, each lock refreshed on its own schedule, a byte-range lock
// that was refused never said to pass, a client's fault of the moment in the lock's own
// look asked again, no clock trusted ahead of time, and a claim or a lock file left by a
// taker on this machine taken over at once.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/counter_file.h"
#include "common/file_lock.h"
#include "common/lock_record.h"
#include "platform/sys/file_system.h"
#include "share_refusals.h"
#include "share_workstations.h"
#include "test_support.h"

namespace lock_margin_test {

// Waits a little for the file to go; whether it went.
bool GoneWithin(const std::string& path, std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (FileExists(path.c_str())) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void SetTimes(const std::string& path, time_t when) {
  const struct timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// A lock file of a workstation of another machine, held.
std::string OthersLockFile(const char* holder) {
  return std::string(holder) + "\nVORUN-LOCK;held;0123456789abcdef;ws-9;boot;4242;1;0;20240101000000;sidorova\n";
}

const auto kAnyLine = [](const std::string&) { return true; };

}  // namespace lock_margin_test

using namespace lock_margin_test;

// A holder whose refreshes cannot end (its lock file's opens held up past the lease) has
// its write refused once half the lease has passed since its last refresh, before the
// other workstation, which waits the whole lease, may take the lock.
TEST_F(LocalRangeLocks, AWriteIsRefusedOnceHalfTheLeaseHasPassedSinceTheLastRefresh) {
  FileLock mine;
  ASSERT_TRUE(mine.TryLock(shared.c_str(), "Петрова"));
  g_refusals.lockOpenMilliseconds = kTestLeaseMs;
  std::this_thread::sleep_for(std::chrono::milliseconds(kTestLeaseMs * 6 / 10));
  MessageRecorder messages;
  EXPECT_FALSE(WriteWholeFile(shared.c_str(), "late"));
  EXPECT_TRUE(LostSaid(messages, shared));
  EXPECT_FALSE(FileExists(shared.c_str()));
  g_refusals.lockOpenMilliseconds = 0;
  mine.Unlock();
}

// A holder of several locks, the refreshes of one of them slowed past the lease, all of
// them due at once (the holder stopped a moment) with one refresh thread idle: the others
// are refreshed on their own schedules and stay its own, and only the slow one is lost.
TEST_F(LocalRangeLocks, ALockWhoseRefreshesAreSlowedPastTheLeaseHoldsBackNoOther) {
  constexpr int kKept = 3;
  const std::string slowed = dir.file("005200000009_fpl.xml");
  std::vector<std::string> kept;
  for (int i = 0; i < kKept; ++i) kept.push_back(dir.file("00520000000" + std::to_string(i + 2) + "_fpl.xml"));
  g_refusals.slowLockFile = slowed + "_lock";
  PausingWorkstation holder("ws-1", [&] {
    {
      // A refresh thread at work before, idle now.
      FileLock before;
      if (!before.TryLock(shared.c_str(), "Иванова")) return 3;
      std::this_thread::sleep_for(std::chrono::milliseconds(kTestLeaseMs / 3));
      before.Unlock();
    }
    FileLock slow;
    std::deque<FileLock> locks(kKept);
    if (!slow.TryLock(slowed.c_str(), "Иванова")) return 3;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (int i = 0; i < kKept; ++i)
      if (!locks[i].TryLock(kept[i].c_str(), "Иванова")) return 3;
    g_refusals.lockOpenMilliseconds = 2 * kTestLeaseMs;
    StopHere();
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kTestLeaseMs));
    bool held = true;
    for (const FileLock& lock : locks) held = held && lock.StillHeld();
    const int result = !held ? 1 : slow.StillHeld() ? 2 : 0;
    g_refusals.lockOpenMilliseconds = 0;
    for (FileLock& lock : locks) lock.Unlock();
    slow.Unlock();
    return result;
  });
  ASSERT_TRUE(holder.Stopped());
  std::this_thread::sleep_for(std::chrono::milliseconds(kTestLeaseMs / 3));
  holder.GoOn();
  int taken = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * kTestLeaseMs);
  while (std::chrono::steady_clock::now() < until) {
    for (const std::string& file : kept) {
      FileLock lock;
      if (lock.TryLock(file.c_str(), "Петрова")) ++taken;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(taken, 0) << "a lock refreshed on time was taken from its live holder";
  EXPECT_EQ(holder.Ended(), 0) << "1: a lock refreshed on time lost; 2: the slow one held";
  g_refusals.slowLockFile.clear();
}

// A workstation stopped inside the call that puts its counter in place, past the lease,
// while the other takes the lock: when it goes on, the look after the call finds the lock
// lost, the file the call replaced goes back and the write is said refused. On a local
// disk the exchange of the two names keeps exactly that file, which the other saved
// meanwhile; on a share's client the file as it was at the check goes back.
TEST(PausedInItsRename, TheFileItReplacedGoesBackAndTheLossIsSaid) {
  const struct {
    const char* name;
    const char* type;
    bool links;
    bool otherSaves;
    const char* left;
  } cases[] = {
      {"a local disk, the other saving", "ext4", true, true, "6 Иванова\n"},
      {"a share's client with links", "fuse.smbnetfs", true, false, "5\n"},
      {"a share's client without links", "fuse.smbnetfs", false, false, "5\n"},
  };
  setenv("VORUN_LOCK_LEASE_MS", std::to_string(kTestLeaseMs).c_str(), 1);
  Refusing localLocks(g_refusals.localLocks), sharedCreates(g_refusals.sharedCreates);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ShareMountedAt mount(dir.path(), c.type);
    g_refusals.hardLinks = !c.links;
    const std::string counter = dir.file("numbers.txt");
    WriteBytes(counter, "5\n");
    PausingWorkstation paused("ws-paused", [&] {
      MessageRecorder messages;
      CounterFileLock numbers;
      if (!numbers.Lock(counter.c_str(), "Петрова", kAnyLine)) return 3;
      bool stopped = false;
      g_refusals.madeFirst = [&](const char* target) {
        if (!stopped && counter == target) {
          stopped = true;
          StopHere();
        }
      };
      const bool written = numbers.Write("6 Петрова\n");
      numbers.Unlock();
      return written ? 1 : !LostSaid(messages, counter) ? 2 : messages.texts.size() != 1 ? 4 : 0;
    });
    ASSERT_TRUE(paused.Stopped());
    MessageRecorder messages;
    CounterFileLock numbers;
    ASSERT_TRUE(TakeWithin([&] { return numbers.Lock(counter.c_str(), "Иванова", kAnyLine); }));
    if (c.otherSaves) {
      ASSERT_TRUE(numbers.Write("6 Иванова\n"));
    }
    paused.GoOn();
    EXPECT_EQ(paused.Ended(), 0) << "1: written over the taker's; 2: not said; 4: said in two boxes";
    EXPECT_EQ(ReadBytes(counter), c.left);
    numbers.Unlock();
    EXPECT_TRUE(LockNamesIn(dir.path()).empty());
  }
  g_refusals.hardLinks = false;
  unsetenv("VORUN_LOCK_LEASE_MS");
}

// Where the file system's rename takes no flags (a kernel's NFS client), the gate becomes
// the lock file by a hard link, which a name made in the moment before refuses: the other
// workstation's lock file stays, and is not taken.
TEST(ExclusiveNewName, ALockFileMadeInTheSameMomentIsNeverReplaced) {
  TempDir dir;
  const std::string shared = dir.file("005200000001_fpl.xml"), lockFile = shared + "_lock";
  Refusing noFlags(g_refusals.renameFlags);
  int calls = 0;
  g_refusals.madeFirst = [&](const char* target) {
    if (lockFile == target && ++calls == 2) WriteBytes(lockFile, OthersLockFile("Иванова (ws-2)"));
  };
  FileLock mine;
  EXPECT_FALSE(mine.TryLock(shared.c_str(), "Петрова"));
  g_refusals.madeFirst = nullptr;
  EXPECT_EQ(HolderInLockFile(lockFile), "Иванова (ws-2)");
  EXPECT_FALSE(FileExists((lockFile + "~").c_str()));
}

// A workstation whose byte-range lock its client refused: its record does not say that
// locks pass, and the other, on a disk that passes them, judges its live lock by the lease
// instead of taking it at once.
TEST(RangeLockRefused, TheLockIsJudgedByItsLease) {
  TempDir dir;
  const std::string shared = dir.file("005200000001_fpl.xml"), lockFile = shared + "_lock";
  g_refusals.rangeLocks = true;
  Workstation other("ws-2", shared, "Иванова (ws-2)");
  g_refusals.rangeLocks = false;
  other.Take();
  ASSERT_TRUE(other.Took());
  EXPECT_FALSE(LockRecord::Parse(ReadBytes(lockFile)).locksPassed);
  MessageRecorder messages;
  FileLock mine;
  EXPECT_FALSE(mine.TryLock(shared.c_str(), "Петрова"));
  EXPECT_EQ(HolderInLockFile(lockFile), "Иванова (ws-2)");
  other.Release();
}

// A share's client that fails the look at the lock file once (EIO, or the failures of a
// client that lost its server for a moment): the look is made again and the write made;
// an unlock that meets one leaves the file to be released later, never left held. A lock
// file of this program's own that none of its locks holds is taken at once.
TEST_F(LocalRangeLocks, AClientsFaultInTheLocksOwnLookIsAskedAgain) {
  g_refusals.failingFolder = lockFile;
  for (const int error : {EIO, ETIMEDOUT, ENOTCONN}) {
    SCOPED_TRACE(error);
    g_refusals.failingFolderError = error;
    MessageRecorder messages;
    FileLock mine;
    ASSERT_TRUE(mine.TryLock(shared.c_str(), "Петрова"));
    g_refusals.failingFolderStats = 1;
    EXPECT_TRUE(WriteWholeFile(shared.c_str(), "saved"));
    EXPECT_TRUE(mine.StillHeld()) << "lost for good";
    g_refusals.failingFolderStats = 1;
    mine.Unlock();
    EXPECT_TRUE(GoneWithin(lockFile, std::chrono::milliseconds(2 * kTestLeaseMs))) << "left held";
    EXPECT_TRUE(messages.texts.empty());
  }
  g_refusals.failingFolderStats = 0;
  g_refusals.failingFolderError = EIO;
  g_refusals.failingFolder.clear();
  WriteBytes(lockFile, NewLockRecord("Петрова", false));
  MessageRecorder messages;
  FileLock mine;
  EXPECT_TRUE(mine.TryLock(shared.c_str(), "Петрова")) << "refused by a lock file of its own";
  mine.Unlock();
  EXPECT_TRUE(LockNamesIn(dir.path()).empty());
}

// A lock file of a workstation killed while its time was ahead of the server's clock:
// taken over once this program has seen it unchanged for a lease of its own clock, with
// the wait window shown meanwhile; an hour ahead, "Отмена" there ends the wait.
TEST_F(LocalRangeLocks, ALockFileStampedAheadOfTheServersClockIsTakenOnceSeenUnchangedForALease) {
  for (const int ahead : {10, 3600}) {
    SCOPED_TRACE(ahead);
    WriteBytes(lockFile, OthersLockFile("Сидорова (ws-9)"));
    SetTimes(lockFile, std::time(nullptr) + ahead);
    const bool cancel = ahead > 60;
    RecordedLeaseWait window;
    window.cancel = cancel;
    MessageRecorder messages;
    FileLock mine;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mine.WaitLockNamed(lockFile.c_str(), "Петрова", 100, true), !cancel);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3 * kTestLeaseMs));
    ASSERT_FALSE(window.shown.empty());
    EXPECT_EQ(window.shown.front().first, "Сидорова (ws-9)");
    EXPECT_LE(window.shown.front().second, (kTestLeaseMs + 999) / 1000);
    EXPECT_EQ(messages.texts, cancel ? std::vector<std::string>{"Занят: Сидорова (ws-9)"} : std::vector<std::string>{});
    if (!cancel) {
      EXPECT_EQ(HolderInLockFile(lockFile), "Петрова");
    }
    mine.Unlock();
  }
}

// A taker of this machine killed after it made its claim folder and before the record in
// it: the empty claim, a few seconds old on a local disk, is taken over at once, as an
// empty gate file is, and nothing of it stays.
TEST(EmptyClaim, LeftByAKilledTakerOnThisMachineIsTakenOverAtOnce) {
  TempDir dir;
  const std::string shared = dir.file("005200000001_fpl.xml"), lockFile = shared + "_lock";
  const pid_t holder = fork();
  if (holder == 0) {
    FileLock lock;
    if (lock.TryLock(shared.c_str(), "Сидорова")) raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string marker = lockFile + "~" + LockRecord::Parse(ReadBytes(lockFile)).token;
  ASSERT_EQ(mkdir(marker.c_str(), 0777), 0);
  SetTimes(marker, std::time(nullptr) - 5);
  FileLock mine;
  EXPECT_TRUE(mine.TryLock(shared.c_str(), "Петрова"));
  mine.Unlock();
  EXPECT_TRUE(LockNamesIn(dir.path()).empty());
}
