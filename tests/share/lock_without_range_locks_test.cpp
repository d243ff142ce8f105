// Lock files on a share whose clients keep byte-range locks to themselves and create files
// without asking the server for exclusivity (a FUSE client such as smbnetfs), as two
// workstations mounting it see them: each process's range locks are granted and seen by
// no other, and an exclusive create of a file that is there opens it.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/action_log.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "platform/sys/mount_locks.h"
#include "share_refusals.h"
#include "share_workstations.h"
#include "test_support.h"

namespace {

// Rounds of four workstations that take one lock at the same moment, each round's lock
// file laid first by `lay` (or none): exactly one has it, and once they let it go no lock
// file, gate or marker is left.
void ExpectOneWinnerEachRound(const std::string& shared, const std::function<void(int round)>& lay) {
  const std::string lockFile = shared + "_lock";
  for (int round = 0; round < 12; ++round) {
    lay(round);
    std::vector<std::unique_ptr<Workstation>> takers;
    for (int k = 0; k < 4; ++k)
      takers.push_back(std::make_unique<Workstation>("ws-" + std::to_string(k), shared, "taker " + std::to_string(k)));
    for (auto& taker : takers) taker->Take();
    int winners = 0;
    for (auto& taker : takers) winners += taker->Took() ? 1 : 0;
    EXPECT_EQ(winners, 1) << "round " << round;
    for (auto& taker : takers) taker->Release();
    EXPECT_FALSE(FileExists(lockFile.c_str())) << "round " << round;
    EXPECT_TRUE(FindFiles((lockFile + "~*").c_str()).empty()) << "round " << round;
  }
}

// A lock file left behind a minute ago, by this program (of a machine that byte-range
// locks did not reach) or, on odd rounds, by an older one that wrote only the holder's text.
void LayStaleLock(const std::string& lockFile, int round) {
  WriteBytes(lockFile, round % 2 ? "Сидорова (ws-9)"
                                 : "Сидорова (ws-9)\nVORUN-LOCK;held;0123456789abcdef;ws-9;boot;4242;1;0;"
                                   "20240101000000;sidorova\n");
  const struct timespec old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, lockFile.c_str(), old, 0), 0);
}

// A local disk, where the lock's gate is a file made exclusively that becomes the lock file.
class LocalDiskLocks : public ::testing::Test {
 protected:
  TempDir dir;
  const std::string shared = dir.file("005200000001_fpl.xml");
};

}  // namespace

// A lock held on one workstation is refused on the other, and a second holder in one
// program is refused too.
TEST_F(LocalRangeLocks, TwoHoldersAtOnceAreRefused) {
  Workstation other("ws-2", shared, "Иванова (ws-2)");
  other.Take();
  ASSERT_TRUE(other.Took());
  MessageRecorder messages;
  FileLock mine;
  EXPECT_FALSE(mine.Lock(shared.c_str(), "Петрова"));
  EXPECT_TRUE(mine.HeldByOther());
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Занят: Иванова (ws-2)"});
  other.Release();
  EXPECT_FALSE(FileExists(lockFile.c_str()));

  FileLock first, second;
  ASSERT_TRUE(first.TryLock(shared.c_str(), "first"));
  EXPECT_FALSE(second.TryLock(shared.c_str(), "second"));
  first.Unlock();
  EXPECT_TRUE(second.TryLock(shared.c_str(), "second"));
}

// Several workstations take a free lock at the same moment, or one left behind: exactly
// one has it, on the share and on a local disk.
TEST_F(LocalRangeLocks, TakersOfAFreeLockAtOnceOneWins) {
  ExpectOneWinnerEachRound(shared, [](int) {});
}

TEST_F(LocalDiskLocks, TakersOfAFreeLockAtOnceOneWins) {
  ExpectOneWinnerEachRound(shared, [](int) {});
}

TEST_F(LocalDiskLocks, TakersOfOneStaleLockOneWins) {
  ExpectOneWinnerEachRound(shared, [&](int round) { LayStaleLock(shared + "_lock", round); });
}

// A gate file left empty a few seconds ago by a taker killed just after it made it, on a
// local disk: the lock its maker takes at once is gone with it, and the gate is taken over
// at once.
TEST_F(LocalDiskLocks, AGateLeftByAKilledTakerIsTakenOverAtOnce) {
  WriteBytes(shared + "_lock~", "");
  const struct timespec old[2] = {{std::time(nullptr) - 5, 0}, {std::time(nullptr) - 5, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (shared + "_lock~").c_str(), old, 0), 0);
  FileLock mine;
  EXPECT_TRUE(mine.TryLock(shared.c_str(), "Петрова"));
  mine.Unlock();
  EXPECT_FALSE(FileExists((shared + "_lock~").c_str()));
}

// A workstation killed while it holds the lock: its lock file, no longer refreshed, is
// taken over once the share's clock shows it a lease old, and not before.
TEST_F(LocalRangeLocks, AKilledHoldersLockIsTakenOverAfterTheLeaseAndNotBefore) {
  Workstation other("ws-2", shared, "Иванова (ws-2)");
  other.Take();
  ASSERT_TRUE(other.Took());
  other.Kill();
  struct stat st;
  ASSERT_EQ(stat(lockFile.c_str(), &st), 0);
  const int64_t refreshed = RealMs(st.st_mtim);
  FileLock mine;
  int refused = 0;
  while (!mine.TryLock(shared.c_str(), "Петрова")) {
    ++refused;
    ASSERT_LT(RealNowMs() - refreshed, kTestLeaseMs + 5000) << "never taken over";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The file's times are the coarse clock's, a tick behind.
  EXPECT_GE(RealNowMs() - refreshed, kTestLeaseMs - 10);
  EXPECT_GT(refused, 0);
  EXPECT_EQ(HolderInLockFile(lockFile), "Петрова");
  EXPECT_TRUE(FindFiles((lockFile + "~*").c_str()).empty()) << "the takeover's marker is left";
}

// A workstation that holds the lock for several leases keeps it: its lock file is
// refreshed meanwhile.
TEST_F(LocalRangeLocks, ALiveHolderKeepsItsLockPastTheLease) {
  Workstation other("ws-2", shared, "Иванова (ws-2)");
  other.Take();
  ASSERT_TRUE(other.Took());
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3 * kTestLeaseMs);
  FileLock mine;
  while (std::chrono::steady_clock::now() < until) {
    ASSERT_FALSE(mine.TryLock(shared.c_str(), "Петрова")) << "taken from a live holder";
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  other.Release();
  EXPECT_TRUE(mine.TryLock(shared.c_str(), "Петрова"));
}

TEST_F(LocalRangeLocks, TwoTakersOfOneStaleLockOneWins) {
  ExpectOneWinnerEachRound(shared, [&](int round) { LayStaleLock(lockFile, round); });
}

// A share of a type not known to pass byte-range locks between machines (9p, AFS, a type
// not known at all) is judged as a FUSE client is: a live holder elsewhere keeps its lock,
// which no lock of the other workstation's client shows.
TEST(UnknownNetworkFileSystem, ALiveHoldersLockIsNotTakenAtOnce) {
  g_refusals.localLocks = true;
  for (const char* type : {"9p", "afs", "coda", "ncpfs", "davfs", "lustre", "ceph", "glusterfs", "zfs-over-wan"}) {
    TempDir dir;
    ShareMountedAt share(dir.path(), type);
    const std::string shared = dir.file("005200000001_fpl.xml");
    Workstation other("ws-2", shared, "Иванова (ws-2)");
    other.Take();
    ASSERT_TRUE(other.Took()) << type;
    FileLock mine;
    EXPECT_FALSE(mine.TryLock(shared.c_str(), "Петрова")) << type;
    EXPECT_TRUE(FolderOnShare(dir.path())) << type;
    other.Release();
  }
  g_refusals.localLocks = false;
}

// A share mounted over a folder of the tree after the folder was judged is seen, and so is
// its unmounting.
TEST(MountTableChange, AFoldersFileSystemIsJudgedAgain) {
  TempDir dir;
  const auto judged = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the table is looked at once in a while
    return FolderOnShare(dir.path());
  };
  EXPECT_FALSE(judged());
  {
    ShareMountedAt share(dir.path());
    EXPECT_TRUE(judged());
  }
  EXPECT_FALSE(judged());
}

// Another workstation's temporary files whose replaced names read as "." or "..", or as
// nothing: on a share the folder lists no such file as there.
TEST(FileBeingPlaced, AReplacedNameIsAPlainFileName) {
  TempDir dir;
  ShareMountedAt share(dir.path());
  for (const char* name : {".~vorunws-9_10_1~..tmp", ".~vorunws-9_10_2~...tmp", ".~vorunws-9_10_3~.tmp"})
    WriteBytes(dir.file(name), "x");
  std::vector<std::string> listed;
  for (const FindEntry& entry : FindNames(dir.file("*").c_str())) listed.push_back(entry.name.GetString());
  EXPECT_EQ(listed, (std::vector<std::string>{".~vorunws-9_10_1~..tmp", ".~vorunws-9_10_2~...tmp",
                                              ".~vorunws-9_10_3~.tmp"}));
}

// A lock file that its holder on another workstation deletes just as this program opens
// it to see who holds it: the lock is tried again within the wait and taken.
TEST(LockFileGoneWhileOpened, IsTriedAgainWithinTheWait) {
  TempDir dir;
  const std::string shared = dir.file("list.xml");
  FileLock other;
  ASSERT_TRUE(other.TryLock(shared.c_str(), "Иванова"));
  g_refusals.vanishingLocks = 1;
  MessageRecorder messages;
  FileLock waiting;
  EXPECT_TRUE(waiting.LockAfterWait(shared.c_str(), "Петрова"));
  g_refusals.vanishingLocks = 0;
  EXPECT_TRUE(messages.texts.empty());
  // The holder's own release leaves the lock that took the name since.
  other.Unlock();
  EXPECT_EQ(HolderInLockFile(shared + "_lock"), "Петрова");
  waiting.Unlock();
  EXPECT_FALSE(FileExists((shared + "_lock").c_str()));
}

// A file that another workstation is putting in place, missing for a moment to a share's
// client, is read once it is there; on a local disk a missing file is missing at once.
TEST(FileGoneForAMoment, IsReadOnAShare) {
  std::string bytes;
  TempDir shared;
  const std::string file = shared.file("index_arh.xml");
  WriteBytes(file, "<ARCHD/>");
  {
    ShareMountedAt share(shared.path());
    g_refusals.vanishingReads = 4;  // each look opens the name twice
    EXPECT_TRUE(ReadWholeFile(file.c_str(), bytes));
    EXPECT_EQ(bytes, "<ARCHD/>");
    EXPECT_FALSE(ReadWholeFile(shared.file("missing.xml").c_str(), bytes));
  }
  TempDir local;
  WriteBytes(local.file("index_arh.xml"), "<ARCHD/>");
  g_refusals.vanishingReads = 2;
  EXPECT_FALSE(ReadWholeFile(local.file("index_arh.xml").c_str(), bytes)) << "a local disk";
  g_refusals.vanishingReads = 0;
}

// A client that fails every call for a moment (EIO): on a share the read is made again
// until it succeeds; on a local disk the error stands.
TEST(ClientFailingForAMoment, ReadIsMadeAgainOnAShare) {
  std::string bytes;
  TempDir shared;
  WriteBytes(shared.file("list_dog.xml"), "<DOG/>");
  {
    ShareMountedAt share(shared.path());
    g_refusals.failingReads = 6;
    EXPECT_TRUE(ReadWholeFile(shared.file("list_dog.xml").c_str(), bytes));
    EXPECT_EQ(bytes, "<DOG/>");
  }
  TempDir local;
  WriteBytes(local.file("list_dog.xml"), "<DOG/>");
  g_refusals.failingReads = 2;  // the name as written, then as looked up
  EXPECT_FALSE(ReadWholeFile(local.file("list_dog.xml").c_str(), bytes)) << "a local disk";
  EXPECT_EQ(errno, EIO);
  g_refusals.failingReads = 0;
}

// A contract folder that its client fails to list: on a local disk no number is issued
// from an index that holds none of the folder's contracts, and that is said; on a share
// the listing is made again and the next number issued.
TEST(ContractFolderNotListed, IssuesNoNumberFromIt) {
  for (const bool onShare : {false, true}) {
    TempDir program;
    SetDefaultFolders(program.path().c_str());
    WriteBytes(program.file("base/sprav/dogtype.xml"), ReadBytes(FixturePath("contracts/dogtype.xml")));
    ASSERT_TRUE(CreateFolderTree(_dog_patch));
    std::unique_ptr<ShareMountedAt> share;
    if (onShare) share = std::make_unique<ShareMountedAt>(program.path());
    _DOG_LIST list;
    list.INN = "007701234567";
    list.file = ContractFilePath(list.INN);
    _DOG_REC dog;
    dog.nom = 1;
    dog.type = 1;
    dog.pc = 1;
    dog.data = CTime(2024, 5, 1, 0, 0, 0);
    list.dog_v = {dog};
    ASSERT_TRUE(list.SaveContracts());
    dog_index.ReindexContracts(true);  // as at start-up
    MessageRecorder messages;
    g_refusals.failingFolder = program.file("base/Dogovor");
    g_refusals.failingFolderStats = onShare ? 3 : 1000;
    {
      ContractNumberLock numbers;
      ContractKey request{0, 1, 1, 1, 2024, "007709876543"};
      EXPECT_EQ(RequestContractNumber(request, numbers, "Иванов"), onShare ? 2 : -1) << onShare;
    }
    g_refusals.failingFolderStats = 0;
    if (!onShare) {
      ASSERT_FALSE(messages.texts.empty());
      EXPECT_EQ(messages.texts.back(), "Номер не выдан: не прочитана папка договоров " + ShownPath(_dog_patch));
    }
    dog_index = _DOG_INDEX();
    dogovor_type_v.clear();
  }
}

// An SMB client that renames only to free names replaces a file by removing it and then
// renaming the new copy in: while the copy, named for the file it replaces, lies beside
// it, the file is listed and its read waits for it; a file with no copy under way is
// missing at once, and on a local disk the same state is what it is.
TEST(FileBeingPlaced, IsListedAndReadOnAShare) {
  for (const bool onShare : {true, false}) {
    TempDir dir;
    std::unique_ptr<ShareMountedAt> share;
    if (onShare) share = std::make_unique<ShareMountedAt>(dir.path());
    const std::string file = dir.file("index_arh.xml");
    const std::string copy = TempFilePath(dir.path() + "/", "index_arh.xml");
    WriteBytes(copy, "<ARCHD N=\"2\"/>");
    WriteBytes(dir.file("other.xml"), "<X/>");
    std::vector<std::string> listed;
    for (const FindEntry& entry : FindNames(dir.file("*.xml").c_str())) listed.push_back(entry.name.GetString());
    const std::vector<std::string> expected = onShare ? std::vector<std::string>{"index_arh.xml", "other.xml"}
                                                      : std::vector<std::string>{"other.xml"};
    EXPECT_EQ(listed, expected);
    std::thread placer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      rename(copy.c_str(), file.c_str());
    });
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(file.c_str(), bytes), onShare) << onShare;
    placer.join();
    if (onShare) {
      EXPECT_EQ(bytes, "<ARCHD N=\"2\"/>");
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ReadWholeFile(dir.file("missing.xml").c_str(), bytes));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300)) << "no copy under way";
  }
}

// A client that cannot append: the action log is written at the file's end under its
// lock, never asking to append, on a share and on a local disk alike.
TEST(ActionLogWithoutAppends, EveryLineIsWritten) {
  Refusing refusing(g_refusals.appends);
  const CString data = _base_patch;
  for (const bool onShare : {true, false}) {
    TempDir dir;
    std::unique_ptr<ShareMountedAt> share;
    if (onShare) share = std::make_unique<ShareMountedAt>(dir.path());
    _base_patch = dir.path().c_str();
    ASSERT_TRUE(CreateFolderTree(_base_patch + "log\\"));
    g_refusals.appendOpens = 0;
    WriteActionLogAt(CTime(2024, 1, 9, 10, 5, 0), 3, "host", 23, "first");
    WriteActionLogAt(CTime(2024, 1, 9, 10, 6, 0), 3, "host", 23, "second");
    EXPECT_EQ(ReadBytes(dir.file("log/rvk_3_202401.dat")), "202401091005;3;host;23;first\n202401091006;3;host;23;second\n")
        << onShare;
    EXPECT_EQ(g_refusals.appendOpens, 0);
    EXPECT_FALSE(FileExists(dir.file("log/rvk_3_202401.dat_lock").c_str()));
  }
  _base_patch = data;
}

// One rule for every writer of a log: a program on the server's own disk waits for the
// log's lock that a share's client holds while it writes at the end, and writes after it.
TEST(ActionLogOnTheServersDisk, WaitsForTheLockOfAShareClientsLine) {
  const CString data = _base_patch;
  TempDir dir;
  _base_patch = dir.path().c_str();
  ASSERT_TRUE(CreateFolderTree(_base_patch + "log\\"));
  const std::string log = dir.file("log/rvk_3_202401.dat");
  FileLock client;
  ASSERT_TRUE(client.TryLock(log.c_str(), "ws-2"));
  std::thread writer([] { WriteActionLogAt(CTime(2024, 1, 9, 10, 5, 0), 3, "host", 23, "local"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(ReadBytes(log), "") << "written while another writer had the log's end";
  client.Unlock();
  writer.join();
  EXPECT_EQ(ReadBytes(log), "202401091005;3;host;23;local\n");
  _base_patch = data;
}
