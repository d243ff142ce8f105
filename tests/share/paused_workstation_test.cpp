// Workstations that pause (a suspended laptop, a stopped process, a session the server
// dropped) and go on, and links slow enough to outlast a lease: a lock is written under
// only while it is still its holder's, a new name never replaces another's file, and a
// holder that has stopped is waited for to the end of its lease.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/counter_file.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/lock_record.h"
#include "common/lock_refresher.h"
#include "contracts/contract_rules.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "share_refusals.h"
#include "share_workstations.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const char kClient[] = "007701234567";

_DOG_REC Contract(int32_t number) {
  _DOG_REC dog;
  dog.nom = number;
  dog.type = 1;
  dog.pc = 1;
  dog.data = CTime(2024, 5, 1, 0, 0, 0);
  return dog;
}

// The program tree of a workstation on the share's folder.
class PausedHolder : public LocalRangeLocks {
 protected:
  PausedHolder() {
    SetDefaultFolders(dir.path().c_str());
    CreateFolderTree(_dog_patch);
  }
};

}  // namespace

// A workstation that takes the contract list, stops past the lease and goes on after the
// other took the lock and saved: its save is refused and said, and the other's contract
// stays.
TEST_F(PausedHolder, ItsContractListIsNotWrittenOverTheTakers) {
  const CString path = ContractFilePath(kClient);
  PausingWorkstation paused("ws-paused", [&] {
    MessageRecorder messages;
    _DOG_LIST list;
    FileLock lock;
    if (OpenContractFile(kClient, "Петрова", list, lock) != ContractFileOpen::Opened) return 3;
    StopHere();
    list.dog_v.push_back(Contract(2));
    const bool saved = list.SaveContracts();
    lock.Unlock();
    return saved ? 1 : LostSaid(messages, path.str()) ? 0 : 2;
  });
  ASSERT_TRUE(paused.Stopped());
  MessageRecorder messages;
  _DOG_LIST mine;
  FileLock lock;
  ASSERT_TRUE(TakeWithin([&] { return OpenContractFile(kClient, "Иванова", mine, lock) == ContractFileOpen::Opened; }));
  mine.dog_v.push_back(Contract(1));
  ASSERT_TRUE(mine.SaveContracts());
  lock.Unlock();
  paused.GoOn();
  EXPECT_EQ(paused.Ended(), 0) << "1: saved over the taker's; 2: refused without a word";
  _DOG_LIST stored;
  ASSERT_TRUE(stored.LoadContracts(path));
  ASSERT_EQ(stored.dog_v.size(), 1u);
  EXPECT_EQ(stored.dog_v[0].nom, 1);
  EXPECT_TRUE(LockNamesIn(dir.path() + "base/Dogovor").empty());
}

// The same of a counter: the number the paused holder would issue is the taker's already.
TEST_F(PausedHolder, ItsCounterIsNotWrittenOverTheTakers) {
  const std::string counter = dir.file("numbers.txt");
  WriteBytes(counter, "5\n");
  const auto anyLine = [](const std::string&) { return true; };
  PausingWorkstation paused("ws-paused", [&] {
    MessageRecorder messages;
    CounterFileLock numbers;
    if (!numbers.Lock(counter.c_str(), "Петрова", anyLine)) return 3;
    StopHere();
    const bool written = numbers.Write("6 Петрова\n");
    numbers.Unlock();
    return written ? 1 : !LostSaid(messages, counter) ? 2 : messages.texts.size() != 1 ? 4 : 0;
  });
  ASSERT_TRUE(paused.Stopped());
  MessageRecorder messages;
  CounterFileLock numbers;
  ASSERT_TRUE(TakeWithin([&] { return numbers.Lock(counter.c_str(), "Иванова", anyLine); }));
  ASSERT_TRUE(numbers.Write("6 Иванова\n"));
  numbers.Unlock();
  paused.GoOn();
  EXPECT_EQ(paused.Ended(), 0) << "1: written over the taker's; 2: refused without a word; 4: said in two boxes";
  EXPECT_EQ(ReadBytes(counter), "6 Иванова\n");
  EXPECT_TRUE(LockNamesIn(dir.path()).empty());
}

// Forty locks held over a link on which each open of a lock file takes a tenth of a
// second: refreshed together, every one stays its holder's past several leases, and a
// batch takes no more locks than one round of refreshes keeps within a third of the lease.
TEST_F(LocalRangeLocks, FortyLocksOverASlowLinkKeepTheirLease) {
  constexpr int kLocks = 40, kOpenMs = 100;
  // Twice the fixture's lease, so that a loaded machine's late refreshes keep within it;
  // one file after the other, a round takes twice that lease.
  setenv("VORUN_LOCK_LEASE_MS", std::to_string(2 * kTestLeaseMs).c_str(), 1);
  std::vector<std::string> files;
  for (int i = 0; i < kLocks; ++i) files.push_back(dir.file("0052000000" + std::to_string(10 + i) + "_fpl.xml"));
  std::deque<FileLock> held(kLocks);
  for (int i = 0; i < kLocks; ++i) ASSERT_TRUE(held[i].TryLock(files[i].c_str(), "Иванова"));
  g_refusals.lockOpenMilliseconds = kOpenMs;
  PausingWorkstation other("ws-2", [&] {
    g_refusals.lockOpenMilliseconds = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * LockLeaseMs());
    int taken = 0;
    while (std::chrono::steady_clock::now() < until)
      for (const std::string& file : files) {
        FileLock lock;
        if (lock.TryLock(file.c_str(), "Петрова")) ++taken;
      }
    return taken == 0 ? 0 : 1;
  });
  EXPECT_EQ(other.Ended(), 0) << "a live holder's lock taken over";
  EXPECT_LE(LocksPerCommit(), kRefreshThreads * static_cast<size_t>(LockLeaseMs() / 3 / kOpenMs));
  g_refusals.lockOpenMilliseconds = 0;
  for (FileLock& lock : held) lock.Unlock();
}

// A new file whose writer found the name free in the folder's lock of new names, stopped
// past that lock's lease and went on, after another workstation took the lock away and
// made a file of that name: the other's file stays.
TEST(PausedInTheLockOfNewNames, ANewFileReplacesNoOther) {
  TempDir dir;
  Refusing noLinks(g_refusals.hardLinks);
  const std::string target = dir.file("T_20240101.vt1");
  const std::string lock = dir.file(".~vorun-new.lock");
  PausingWorkstation paused("ws-paused", [&] {
    bool stopped = false;
    g_refusals.afterCall = [&](const char* call, const char* path) {
      if (!stopped && std::string(call) == "lstat" && target == path && fs::exists(lock)) {
        stopped = true;
        StopHere();
      }
    };
    return WriteNewFile(target.c_str(), "paused") ? 1 : 0;
  });
  ASSERT_TRUE(paused.Stopped());
  // Half a minute and more by the server's clock: the holder's entry is as old.
  for (const auto& entry : fs::directory_iterator(lock)) {
    const struct timespec old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, entry.path().c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
  }
  ASSERT_TRUE(WriteNewFile(target.c_str(), "other"));
  paused.GoOn();
  EXPECT_EQ(paused.Ended(), 0) << "placed over the other's new file";
  EXPECT_EQ(ReadBytes(target), "other");
}

// A taker on a client that creates files without asking the server for exclusivity,
// stopped inside the lock's gate just after its create and on after another workstation
// took the gate and the lock over: it writes nothing into the other's lock and holds none.
TEST_F(LocalRangeLocks, ATakerStalledInTheGateTakesNoLockAnotherHolds) {
  PausingWorkstation stalled("ws-stalled", [&] {
    bool stopped = false;
    g_refusals.afterCall = [&](const char* call, const char* path) {
      if (!stopped && std::string(call) == "create" && lockFile == path) {
        stopped = true;
        StopHere();
      }
    };
    FileLock lock;
    return lock.TryLock(shared.c_str(), "Петрова") ? 1 : 0;
  });
  ASSERT_TRUE(stalled.Stopped());
  FileLock mine;
  ASSERT_TRUE(TakeWithin([&] { return mine.TryLock(shared.c_str(), "Иванова"); }));
  stalled.GoOn();
  EXPECT_EQ(stalled.Ended(), 0) << "took a lock another holds";
  EXPECT_EQ(HolderInLockFile(lockFile), "Иванова");
  mine.Unlock();
  EXPECT_TRUE(LockNamesIn(dir.path()).empty());
}

namespace {

// A lock file left a minute ago by a holder of another machine, and the markers of
// takeovers of it left by takers that ended, each marker named for what it took over.
const char kLeftToken[] = "0123456789abcdef";

void LayOld(const std::string& path) {
  const struct timespec old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
}

// A marker folder with its maker's record; its token is the record's.
void LayMarker(const std::string& marker, const std::string& record, bool old) {
  ASSERT_EQ(mkdir(marker.c_str(), 0777), 0);
  WriteBytes(marker + "/" + record, "");
  if (!old) return;
  LayOld(marker + "/" + record);
  LayOld(marker);
}

}  // namespace

// A lock behind two markers left by takers that ended, one a marker of the other: taken
// once its lease is over, and no marker stays.
TEST_F(LocalRangeLocks, ALockBehindTwoLeftMarkersIsTakenAndTheyAreCleared) {
  WriteBytes(lockFile, std::string("Сидорова (ws-9)\nVORUN-LOCK;held;") + kLeftToken +
                           ";ws-9;boot;4242;1;0;20240101000000;sidorova\n");
  LayOld(lockFile);
  const std::string marker = lockFile + "~" + kLeftToken;
  LayMarker(marker, "holder,1111111111111111,ws-8,boot,4343,1", true);
  LayMarker(marker + "~1111111111111111", "holder,2222222222222222,ws-7,boot,4444,1", true);
  FileLock mine;
  EXPECT_TRUE(mine.WaitLockNamed(lockFile.c_str(), "Петрова", 3 * kTestLeaseMs, false));
  EXPECT_EQ(LockNamesIn(dir.path()), std::vector<std::string>{"005200000001_fpl.xml_lock"});
  mine.Unlock();
  EXPECT_TRUE(LockNamesIn(dir.path()).empty());
}

// A marker its own maker could not remove (a client that failed the delete): the maker
// takes the lock behind it at once, clearing it, and does not take it for a live taker's.
TEST_F(LocalRangeLocks, ALockBehindItsMakersOwnMarkerIsTaken) {
  WriteBytes(lockFile, std::string("Сидорова (ws-9)\nVORUN-LOCK;free;") + kLeftToken +
                           ";ws-9;boot;4242;1;0;20240101000000;sidorova\n");
  LayMarker(lockFile + "~" + kLeftToken, NewClaimName(), false);
  FileLock mine;
  EXPECT_TRUE(mine.TryLock(shared.c_str(), "Петрова"));
  EXPECT_EQ(LockNamesIn(dir.path()), std::vector<std::string>{"005200000001_fpl.xml_lock"});
  mine.Unlock();
}

// A save that meets the lock of a workstation killed while it held it waits past its own
// time to the end of the lease, in the wait window that names the holder and the seconds
// left, and takes the lock then; "Отмена" there ends the wait with "Занят".
TEST_F(LocalRangeLocks, AWaitForAKilledHoldersLockGoesOnToTheEndOfItsLease) {
  for (const bool cancel : {false, true}) {
    Workstation other("ws-2", shared, "Иванова (ws-2)");
    other.Take();
    ASSERT_TRUE(other.Took());
    other.Kill();
    RecordedLeaseWait window;
    window.cancel = cancel;
    MessageRecorder messages;
    FileLock mine;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mine.WaitLockNamed(lockFile.c_str(), "Петрова", 100, true), !cancel) << cancel;
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(window.shown.empty()) << cancel;
    EXPECT_EQ(window.shown.front().first, "Иванова (ws-2)");
    EXPECT_GE(window.shown.front().second, 1);
    EXPECT_LE(window.shown.front().second, (kTestLeaseMs + 999) / 1000);
    EXPECT_EQ(window.done, 1);
    if (cancel) {
      EXPECT_EQ(messages.texts, std::vector<std::string>{"Занят: Иванова (ws-2)"});
      EXPECT_EQ(window.shown.size(), 1u);
      continue;
    }
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_GE(waited, std::chrono::milliseconds(kTestLeaseMs / 2)) << "not waited for the lease";
    EXPECT_EQ(HolderInLockFile(lockFile), "Петрова");
    mine.Unlock();
  }
}

// A holder alive on the other workstation, refreshing its lock, is not waited for past
// the save's own time (beyond its next refresh): "Занят" as before.
TEST_F(LocalRangeLocks, AWaitForALiveHolderEndsWithItsOwnTime) {
  Workstation other("ws-2", shared, "Иванова (ws-2)");
  other.Take();
  ASSERT_TRUE(other.Took());
  RecordedLeaseWait window;
  MessageRecorder messages;
  FileLock mine;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(mine.WaitLockNamed(lockFile.c_str(), "Петрова", 100, true));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kTestLeaseMs));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Занят: Иванова (ws-2)"});
  other.Release();
}
