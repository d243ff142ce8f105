// The archive's records and index files: the hand-made fixture archive read and written
// back byte for byte, keys and folders, group creation, deletion and lookup.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "archive_test_support.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "documents/archive/archive_hooks.h"
#include "documents/archive/c_arch.h"
#include "documents/archive/treasury_drop.h"
#include "platform/sys/file_system.h"

namespace {

const char kOrg[] = "007707083893";

std::string GroupIndex(const C_ARCH_GROUP& g) { return ReadBytes(NativePath(g._G_FOLDER + "index_group.xml")); }

}  // namespace

TEST(ArchIndex, FixtureArchiveRoundTripsByteForByte) {
  ArchiveFolder folder(true);
  const std::string org = folder.archive() + kOrg + "/";
  const std::string arch = ReadBytes(org + "index_arh.xml");
  const std::string group1 = ReadBytes(org + "1_1609459200/index_group.xml");
  const std::string group2 = ReadBytes(org + "2_1614632000/index_group.xml");

  C_ARCH a;
  ASSERT_TRUE(a._load(kOrg, 5));
  EXPECT_EQ(a._NAME, "ПАО \"Зарница\"");
  ASSERT_EQ(a._GROUP_v.size(), 3u);
  const C_ARCH_GROUP& g = a._GROUP_v[0];
  EXPECT_EQ(g._G_ID, 1);
  EXPECT_EQ(g._G_INN, kOrg);
  EXPECT_EQ(g._G_USER_ID, 5);
  EXPECT_EQ(g._G_DATE_FROM, Midnight(2021, 1, 15));
  EXPECT_EQ(g._G_DATE_TO.GetTime(), 0);
  ASSERT_EQ(g._G_DOC_v.size(), 3u);
  EXPECT_EQ(g._G_DOC_v[2]._D_DATE, Midnight(2021, 3, 4));
  EXPECT_EQ(g._G_DOC_v[2]._D_ST2, -1);
  EXPECT_EQ(a._GROUP_v[1]._G_USERS, "3;12;");
  EXPECT_EQ(a.find_GROUP(1000, 2021), 1);
  EXPECT_EQ(a.find_GROUP(1000, 2020), -1);

  ASSERT_TRUE(a._save());
  EXPECT_EQ(ReadBytes(org + "index_arh.xml"), arch);
  ASSERT_TRUE(a._GROUP_v[0]._save());
  ASSERT_TRUE(a._GROUP_v[1]._save());
  EXPECT_EQ(GroupIndex(a._GROUP_v[0]), group1);
  EXPECT_EQ(GroupIndex(a._GROUP_v[1]), group2);

  // Only INN: name and address are left out.
  C_ARCH bare;
  ASSERT_TRUE(bare._load("005260000001", 1));
  const std::string bareText = ReadBytes(folder.archive() + "005260000001/index_arh.xml");
  ASSERT_TRUE(bare._save());
  EXPECT_EQ(ReadBytes(folder.archive() + "005260000001/index_arh.xml"), bareText);
}

TEST(ArchIndex, ValidityAttributesAndGuidOfFirstSave) {
  ArchiveFolder folder(true);
  C_ARCH a;
  ASSERT_TRUE(a._load(kOrg, 1));
  C_ARCH_GROUP& g = a._GROUP_v[2];  // DE only, GY -2, no GUID
  ASSERT_TRUE(g._save());
  const std::string text = GroupIndex(g);
  EXPECT_NE(text.find("GY=\"-2\" NG=\"Переписка\" NOTEG=\"\" HS=\"0\" DE=\"31.12.2022\" NOM"), std::string::npos) << text;
  EXPECT_EQ(text.find("DS="), std::string::npos);
  EXPECT_EQ(g._G_GUID.GetLength(), 32);
  const CString guid = g._G_GUID;
  ASSERT_TRUE(g._save());
  EXPECT_EQ(g._G_GUID, guid);
  C_ARCH again;
  again._load(kOrg, 1);
  EXPECT_EQ(again._GROUP_v[2]._G_GUID, guid);

  // Both dates unset: none of the three; a date of 1980 counts as unset.
  g._G_DATE_TO = CTime();
  g._G_DATE_FROM = Midnight(1980, 6, 1);
  ASSERT_TRUE(g._save());
  const std::string none = GroupIndex(g);
  EXPECT_EQ(none.find("HS="), std::string::npos);
  EXPECT_EQ(none.find("DS="), std::string::npos);
}

TEST(ArchIndex, DatesReadOnlyInTheirStrictForm) {
  ArchiveFolder folder;
  const std::string group = folder.archive() + "007707083893/1_1/index_group.xml";
  WriteBytes(folder.archive() + "007707083893/index_arh.xml",
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<ARCHD INN=\"007707083893\" />\r\n");
  WriteBytes(group,
             "<GROUP I=\"1\" CT=\"1.2.2021\" GID=\"5\"><GDOC I=\"1\" CT=\"01.01.1970\" DT=\"5.03.2021\" />"
             "<GDOC I=\"2\" CT=\"05.03.2021\" /></GROUP>");
  C_ARCH a;
  ASSERT_TRUE(a._load(kOrg, 1));
  ASSERT_EQ(a._GROUP_v.size(), 1u);
  const C_ARCH_GROUP& g = a._GROUP_v[0];
  EXPECT_EQ(g._G_CREATED.GetTime(), 0);
  EXPECT_EQ(g._G_DOC_v[0]._D_ADDED.GetTime(), 0);
  EXPECT_EQ(g._G_DOC_v[0]._D_DATE.GetTime(), 0);
  EXPECT_EQ(g._G_DOC_v[1]._D_ADDED, Midnight(2021, 3, 5));
}

// Index files that are empty, cut short or of another root are not taken and stay as
// they are; an index naming no key keeps the opening key; a date past 2038 and a damaged
// one are written back as read.
TEST(ArchIndex, MalformedIndexes) {
  ArchiveFolder folder;
  const std::string org = folder.archive() + kOrg + "/";
  const std::string header = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n";
  const std::string arch = header + "<ARCHD INN=\"007707083893\" N=\"Зарница\" />\r\n";
  const std::string group = header + "<GROUP I=\"1\" CT=\"14.12.2040\" GID=\"5\" NG=\"\" NOTEG=\"\" HS=\"1\" DS=\"01.02.20..\" "
                            "DE=\"31.12.2040\" NOM=\"\" GUID=\"0f8e2a4c6b1d4e3fa5c7b9d1e2f30415\" PU=\"\">\r\n"
                            "<GDOC I=\"1\" N=\"a\" CT=\"10.01.20..\" DT=\"31.12.2099\" F=\"1\" SF=\"a\" GHASH=\"\" />\r\n"
                            "</GROUP>\r\n";
  // Empty, cut short, and each index holding the other's root.
  const std::pair<std::string, std::string> bad[] = {
      {"", ""}, {arch.substr(0, arch.size() / 2), group.substr(0, group.size() / 2)}, {group, arch}};
  for (const auto& [archText, groupText] : bad) {
    WriteBytes(org + "index_arh.xml", archText);
    WriteBytes(org + "1_1/index_group.xml", groupText);
    C_ARCH a;
    EXPECT_FALSE(a._load(kOrg, 1));
    C_ARCH_GROUP g;
    EXPECT_FALSE(g._load((org + "1_1/index_group.xml").c_str()));
    EXPECT_EQ(ReadBytes(org + "index_arh.xml"), archText);
    EXPECT_EQ(ReadBytes(org + "1_1/index_group.xml"), groupText);
  }
  WriteBytes(org + "index_arh.xml", header + "<ARCHD INN=\"0&amp;7707083893\" />\r\n");
  WriteBytes(org + "1_1/index_group.xml", group);
  C_ARCH a;
  ASSERT_TRUE(a._load(kOrg, 1));
  EXPECT_EQ(a._INN, kOrg);
  ASSERT_EQ(a._GROUP_v.size(), 1u);
  ASSERT_TRUE(a._GROUP_v[0]._save());
  EXPECT_EQ(ReadBytes(org + "1_1/index_group.xml"), group);
}

TEST(ArchIndex, KeysAndFolders) {
  ArchiveFolder folder;
  C_ARCH a;
  a._INN = "7707083893";
  EXPECT_EQ(std::string(a.GetFolder()), folder.archive() + "007707083893\\");
  EXPECT_EQ(a._INN, "007707083893");
  EXPECT_FALSE(a._load("7707083893", 1));  // no index yet
  EXPECT_EQ(a._INN, "007707083893");
  ASSERT_TRUE(a._save());
  EXPECT_NE(ReadBytes(folder.archive() + "007707083893/index_arh.xml").find("INN=\"007707083893\""), std::string::npos);

  for (const char* bad : {"1234567890123", "..\\..\\etc", "12/45", ""}) {
    C_ARCH b;
    EXPECT_FALSE(b._load(bad, 1)) << bad;
    EXPECT_EQ(b.GetFolder(), CString()) << bad;
    EXPECT_EQ(b.GetIndexPath(), CString()) << bad;
    EXPECT_FALSE(b._save()) << bad;
    C_ARCH_GROUP g;
    EXPECT_EQ(b.add_GROUP(g), -1) << bad;
  }
}

TEST(ArchIndex, IndexNamingAnotherOrganisationKeepsTheKey) {
  ArchiveFolder folder(true);
  WriteBytes(folder.archive() + "005260000001/index_arh.xml",
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<ARCHD INN=\"007707083893\" N=\"Чужой\" />\r\n");
  C_ARCH a;
  ASSERT_TRUE(a._load("005260000001", 1));
  EXPECT_EQ(a._INN, "005260000001");
  EXPECT_TRUE(a._GROUP_v.empty()) << "the other organisation's groups stay out";
  EXPECT_EQ(std::string(a.GetFolder()), folder.archive() + "005260000001\\");
  const std::vector<FindEntry> errors = FindFiles((folder.log() + "2501_0001_*.log").c_str());
  ASSERT_EQ(errors.size(), 1u) << "an error file names the mismatch";
  EXPECT_NE(ReadBytes(folder.log() + errors[0].name.str()).find("file names 007707083893"), std::string::npos);
}

TEST(ArchIndex, AddGroupNumbersFoldersAndIdentity) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  a._load(kOrg, 3);
  const int32_t before = CTime::GetCurrentTime().GetTime();
  C_ARCH_GROUP g;
  g._G_TYPE = 5;
  g._G_NAME = "Первая";
  ASSERT_EQ(a.add_GROUP(g), 0);
  const int32_t after = CTime::GetCurrentTime().GetTime();
  EXPECT_EQ(g._G_ID, 1);
  const std::string name = std::string(g._G_FOLDER);
  const std::string prefix = folder.archive() + kOrg + "\\1_";
  ASSERT_EQ(name.compare(0, prefix.size(), prefix), 0) << name;
  const long secs = std::atol(name.substr(prefix.size()).c_str());
  EXPECT_GE(secs, before);
  EXPECT_LE(secs, after);
  EXPECT_EQ(g._G_CREATED.GetTime(), secs);
  EXPECT_TRUE(FileExists((folder.archive() + kOrg + "/index_arh.xml").c_str()));
  // The listed copy carries the GUID written to its index.
  EXPECT_EQ(a._GROUP_v[0]._G_GUID.GetLength(), 32);
  EXPECT_EQ(a._GROUP_v[0]._G_GUID, g._G_GUID);
  EXPECT_NE(GroupIndex(g).find(std::string(g._G_GUID)), std::string::npos);

  C_ARCH_GROUP second, third;
  ASSERT_EQ(a.add_GROUP(second), 1);
  EXPECT_EQ(second._G_ID, 2);
  ASSERT_TRUE(a.del_GROUP(1));
  EXPECT_FALSE(DirectoryExists(second._G_FOLDER));
  ASSERT_EQ(a.add_GROUP(third), 1);
  EXPECT_EQ(third._G_ID, 3) << "a deleted group's number is not issued again";

  // Refusals: another organisation's group, a GUID already listed (any case).
  C_ARCH_GROUP foreign;
  foreign._G_INN = "005260000001";
  EXPECT_EQ(a.add_GROUP(foreign), -1);
  C_ARCH_GROUP twin;
  twin._G_GUID = CString(g._G_GUID).MakeUpper();
  EXPECT_EQ(a.add_GROUP(twin), -1);
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"ИНН документов группы различно!",
                                      "Такая группа существует! Описать процедуру синхронизации!"}));
  EXPECT_EQ(a._GROUP_v.size(), 2u);
}

TEST(ArchIndex, GroupFoldersOutsideTheOrganisationAreNeitherListedNorDeleted) {
  ArchiveFolder folder(true);
  MessageRecorder messages;
  const std::string outside = folder.dir.file("outside/");
  WriteBytes(outside + "index_group.xml", "<GROUP I=\"9\" GID=\"5\" />");
  WriteBytes(outside + "keep.txt", "keep");
  ASSERT_EQ(symlink(outside.c_str(), (folder.archive() + kOrg + "/9_1").c_str()), 0);
  C_ARCH a;
  ASSERT_TRUE(a._load(kOrg, 1));
  EXPECT_EQ(a._GROUP_v.size(), 3u) << "the linked folder is not a group";

  a._GROUP_v[0]._G_FOLDER = CString((outside).c_str());
  EXPECT_FALSE(a.del_GROUP(0));
  EXPECT_EQ(a._GROUP_v.size(), 3u) << "a failed delete keeps the group listed";
  EXPECT_EQ(ReadBytes(outside + "keep.txt"), "keep");
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0].rfind("Ошибка удаления папки документов группы:\n", 0), 0u);
  EXPECT_FALSE(a.del_GROUP(3));
  EXPECT_FALSE(a.del_GROUP(-1));
}

// Group numbers come from the index and the folders under the index's lock: two loaded
// copies never give one number twice, and deleting the last group frees none. A group
// that another workstation holds is not deleted, nor one whose number the index could
// not keep.
TEST(ArchIndex, GroupNumbersAreNeverIssuedTwice) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a, b;
  a._load(kOrg, 1);
  b._load(kOrg, 1);
  C_ARCH_GROUP first, second, third;
  ASSERT_EQ(a.add_GROUP(first), 0);
  ASSERT_EQ(b.add_GROUP(second), 0);
  EXPECT_EQ(second._G_ID, 2) << "the second copy never listed the first group";
  ASSERT_TRUE(b.del_GROUP(0));
  ASSERT_EQ(a.add_GROUP(third), 1);
  EXPECT_EQ(third._G_ID, 3);
  const std::string index = folder.archive() + kOrg + "/index_arh.xml";
  EXPECT_NE(ReadBytes(index).find("LG=\"3\""), std::string::npos);

  FileLock other;
  ASSERT_TRUE(other.TryLock(a._GROUP_v[1].IndexPath(), "другой"));
  EXPECT_FALSE(a.del_GROUP(1));
  EXPECT_TRUE(DirectoryExists(third._G_FOLDER));
  other.Unlock();
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0].rfind("Занят: ", 0), 0u) << messages.texts[0];

  const std::string real = index + ".real";
  std::filesystem::rename(index, real);
  std::filesystem::create_symlink(real, index);
  EXPECT_FALSE(a.del_GROUP(1));
  EXPECT_TRUE(DirectoryExists(third._G_FOLDER)) << "the folder goes only after the index is saved";
  EXPECT_EQ(messages.texts.back(), std::string("Ошибка сохранения данных о документах предприятия ИНН:\n") + kOrg);
  EXPECT_EQ(a._GROUP_v.size(), 2u);
}

// A group's removal killed after any of its steps (the number kept, the index set aside,
// each file of the folder deleted) leaves the group listed with all its documents, or
// gone: the next reading of the archive removes what the kill left of its folder. No
// later group takes its number.
TEST(ArchIndex, AGroupRemovalKilledAtAnyStepIsWholeOrGone) {
  for (int step = 1;; ++step) {
    SCOPED_TRACE(step);
    ArchiveFolder folder;
    MessageRecorder messages;
    C_ARCH a;
    a._load(kOrg, 1);
    C_ARCH_GROUP g;
    ASSERT_EQ(a.add_GROUP(g), 0);
    for (const char* name : {"1.txt", "2.txt", "3.txt"}) {
      WriteBytes(folder.dir.file(name), name);
      C_ARCH_DOC d;
      d._D_SRC_PATH = folder.dir.file(name).c_str();
      ASSERT_TRUE(a._GROUP_v[0].add_DOC(d, false, true));
    }
    const pid_t child = fork();
    if (child == 0) {
      int done = 0;
      SetArchiveDeleteStep([&] {
        if (++done == step) raise(SIGKILL);
      });
      _exit(a.del_GROUP(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status);
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    C_ARCH back;
    ASSERT_TRUE(back._load(kOrg, 1));
    if (step == 1) {
      ASSERT_EQ(back._GROUP_v.size(), 1u) << "killed before the index was set aside";
      ASSERT_EQ(back._GROUP_v[0]._G_DOC_v.size(), 3u);
      for (const C_ARCH_DOC& d : back._GROUP_v[0]._G_DOC_v) EXPECT_TRUE(FileExists(back._GROUP_v[0].DocPath(d)));
    } else {
      EXPECT_TRUE(back._GROUP_v.empty());
      EXPECT_FALSE(DirectoryExists(g._G_FOLDER)) << "what the kill left is removed by the next reading";
    }
    C_ARCH_GROUP next;
    ASSERT_GE(back.add_GROUP(next), 0);
    EXPECT_EQ(next._G_ID, 2);
    EXPECT_TRUE(messages.texts.empty()) << ::testing::PrintToString(messages.texts);
    if (!killed) break;
  }
}

// A group number at the top of the range, kept by a damaged or hand-made index or held
// by a folder's name beyond 32 bits: no group is made, none with a number below it.
TEST(ArchIndex, NoGroupNumberPastTheLargest) {
  for (const bool inFolderName : {false, true}) {
    ArchiveFolder folder;
    MessageRecorder messages;
    const std::string org = folder.archive() + kOrg + "/";
    if (inFolderName) std::filesystem::create_directories(org + "4294967297_1");
    else WriteBytes(org + "index_arh.xml", std::string("<ARCHD INN=\"") + kOrg + "\" LG=\"2147483647\" />");
    C_ARCH a;
    a._load(kOrg, 1);
    C_ARCH_GROUP g;
    EXPECT_EQ(a.add_GROUP(g), -1) << inFolderName;
    EXPECT_TRUE(a._GROUP_v.empty());
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Нет свободного номера для новой группы документов:\n" +
                                                        ShownPath(a.GetIndexPath()).str()});
  }
}

// The organisation's index takes from each save only the field its program changed.
TEST(ArchIndex, NameAndAddressOfTwoLoadedCopiesAreBothKept) {
  ArchiveFolder folder(true);
  MessageRecorder messages;
  C_ARCH a, b;
  ASSERT_TRUE(a._load(kOrg, 1));
  ASSERT_TRUE(b._load(kOrg, 1));
  a._NAME = "ПАО \"Новое имя\"";
  ASSERT_TRUE(a._save());
  b._ADDR = "г. Москва, ул. Новая, 1";
  ASSERT_TRUE(b._save());
  EXPECT_EQ(b._NAME, "ПАО \"Новое имя\"");
  C_ARCH stored;
  ASSERT_TRUE(stored._load(kOrg, 1));
  EXPECT_EQ(stored._NAME, "ПАО \"Новое имя\"");
  EXPECT_EQ(stored._ADDR, "г. Москва, ул. Новая, 1");

  WriteBytes(folder.archive() + kOrg + "/index_arh.xml", "<ARCHD INN=");
  a._NAME = "Другое";
  EXPECT_FALSE(a._save());
  EXPECT_EQ(ReadBytes(folder.archive() + kOrg + "/index_arh.xml"), "<ARCHD INN=") << "not written over unread";
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"Файл не прочитан:\n" + ShownPath((folder.archive() + kOrg + "/index_arh.xml").c_str()).str()}));
}

// Two workstations loaded the archive before either dropped treasury files of a new
// year: each kind still has one group of that year, which holds both drops.
TEST(ArchIndex, TwoDropsOfANewYearFillOneGroupPerKind) {
  ArchiveFolder folder;
  MessageRecorder messages;
  struct : TreasuryDropProgress {
    void Step(const CString&) override {}
  } progress;
  C_ARCH a, b;
  a._load(kOrg, 1);
  b._load(kOrg, 1);
  const auto drop = [&](C_ARCH& archive, const std::string& tag) {
    const std::string in = folder.dir.file("in" + tag + "/");
    WriteBytes(in + "s.vt1", StatementText("14.05.2025", {"S" + tag}));
    WriteBytes(in + "d.bd1", SettlementDocsText("14.05.2025", {{"D" + tag, "7701234567"}}));
    WriteBytes(in + "n.uf1", NoticesText("14.05.2025", {{"N" + tag, "7707083893"}}));
    TreasuryDropLists lists;
    lists.statements = {CString((in + "s.vt1").c_str())};
    lists.settlements = {CString((in + "d.bd1").c_str())};
    lists.notices = {CString((in + "n.uf1").c_str())};
    const TreasuryDropCounts counts = ArchiveTreasuryFiles(lists, archive, false, progress);
    EXPECT_EQ(std::vector<int>(counts.archived, counts.archived + 3), (std::vector<int>{1, 1, 1})) << tag;
  };
  drop(a, "A");
  drop(b, "B");
  C_ARCH stored;
  ASSERT_TRUE(stored._load(kOrg, 1));
  std::vector<std::string> groups;
  for (const C_ARCH_GROUP& g : stored._GROUP_v)
    groups.push_back(std::to_string(g._G_TYPE) + " " + g._G_NAME.GetString() + ": " +
                     std::to_string(g._G_DOC_v.size()));
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(groups, (std::vector<std::string>{"1000 Выписка ФК. 2025 год.: 2",
                                              "1001 Расчетные документы ФК. 2025 год.: 2",
                                              "1002 Уведомления (зачеты) ФК. 2025 год.: 2"}));
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

// A drop of many statements, read on the walk's threads: the readers' warnings are said in
// the files' order, a file its reader rejects and one without a date are left out, and
// every other file is archived into its year's group.
TEST(ArchIndex, ADropsWarningsAreSaidInFileOrder) {
  ArchiveFolder folder;
  MessageRecorder messages;
  struct : TreasuryDropProgress {
    void Step(const CString&) override {}
  } progress;
  C_ARCH archive;
  archive._load(kOrg, 1);
  TreasuryDropLists lists;
  std::vector<std::string> warned;
  for (int i = 0; i < 40; ++i) {
    const std::string path = folder.dir.file("in/s" + std::to_string(i) + ".vt1");
    std::string text = StatementText(i % 2 ? "14.05.2025" : "14.05.2024", {"S" + std::to_string(i)});
    if (i % 3 == 0) {
      // A short line of i / 3 + 4 fields, which the reader names.
      text += "VTOPER" + std::string(static_cast<size_t>(i / 3 + 3), '|') + "\r\n";
      warned.push_back("err VTOPER size: " + std::to_string(i / 3 + 4) + " != 19");
    }
    if (i == 7) text = "NOT A TREASURY FILE\r\n";
    if (i == 8) text = StatementText("", {"S8"});
    WriteBytes(path, text);
    lists.statements.push_back(path.c_str());
  }
  const TreasuryDropCounts counts = ArchiveTreasuryFiles(lists, archive, false, progress);
  EXPECT_EQ(counts.found[0], 40);
  EXPECT_EQ(counts.archived[0], 38);
  EXPECT_EQ(messages.texts, warned);
  C_ARCH stored;
  ASSERT_TRUE(stored._load(kOrg, 1));
  std::vector<std::string> groups;
  for (const C_ARCH_GROUP& g : stored._GROUP_v)
    groups.push_back(std::string(g._G_NAME.GetString()) + ": " + std::to_string(g._G_DOC_v.size()));
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(groups, (std::vector<std::string>{"Выписка ФК. 2024 год.: 19", "Выписка ФК. 2025 год.: 19"}));
}

// Another workstation makes the group of a kind and year while this one waits for the
// index's lock, after this one listed the archive: under the lock the group is found, not
// made a second time.
TEST(ArchIndex, AGroupMadeElsewhereWhileTheLockWaitedIsFoundUnderIt) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  a._load(kOrg, 1);
  ASSERT_TRUE(a._save());
  int held[2];
  ASSERT_EQ(pipe(held), 0);
  const pid_t other = fork();
  if (other == 0) {
    FileLock lock;
    const bool locked = lock.LockAfterWait(a.GetIndexPath(), "other");
    if (write(held[1], "x", 1) != 1 || !locked) _exit(1);
    usleep(200000);
    C_ARCH_GROUP g;
    g._G_INN = kOrg;
    g._G_TYPE = ARCH_TYPE_STATEMENTS;
    g._G_YEAR = 2025;
    g._G_ID = 7;
    g._G_FOLDER = a.GetFolder() + "7_1\\";
    const bool made = CreateFolder(g._G_FOLDER) && g._save();
    usleep(100000);
    lock.Unlock();
    _exit(made ? 0 : 1);
  }
  char byte;
  ASSERT_EQ(read(held[0], &byte, 1), 1);
  C_ARCH_GROUP g;
  g._G_TYPE = ARCH_TYPE_STATEMENTS;
  g._G_YEAR = 2025;
  const int index = a.GroupOfKind(g);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_GE(index, 0);
  EXPECT_EQ(a._GROUP_v[static_cast<size_t>(index)]._G_ID, 7);
  C_ARCH stored;
  ASSERT_TRUE(stored._load(kOrg, 1));
  EXPECT_EQ(stored._GROUP_v.size(), 1u);
  close(held[0]);
  close(held[1]);
}

// A group's removal, made now or completed by the next reading after a kill cut it short,
// removes only the bare file names of the group's folder, never through a link: a file and
// a folder whose names read as a way out of the tree stay, and so does a link's target.
// What stays is said (the reading says it once), and the folder goes once it is emptied.
TEST(ArchIndex, AGroupRemovalRemovesNothingOutsideItsFolder) {
  for (const bool cutShort : {false, true}) {
    SCOPED_TRACE(cutShort);
    ArchiveFolder folder;
    MessageRecorder messages;
    const std::string outside = folder.dir.file("outside/");
    WriteBytes(outside + "victim.txt", "victim");
    WriteBytes(outside + "folder/keep.txt", "keep");
    C_ARCH a;
    a._load(kOrg, 1);
    C_ARCH_GROUP g;
    ASSERT_EQ(a.add_GROUP(g), 0);
    WriteBytes(folder.dir.file("1.txt"), "1");
    C_ARCH_DOC d;
    d._D_SRC_PATH = folder.dir.file("1.txt").c_str();
    ASSERT_TRUE(a._GROUP_v[0].add_DOC(d, false, true));
    const std::string group = NativePath(g._G_FOLDER);
    const char* planted[] = {"..\\..\\..\\outside\\victim.txt", "..\\..\\..\\outside\\folder"};
    WriteBytes(group + planted[0], "planted");
    ASSERT_EQ(mkdir((group + planted[1]).c_str(), 0777), 0);
    ASSERT_EQ(symlink(outside.c_str(), (group + "link").c_str()), 0);
    if (cutShort) {
      ASSERT_EQ(rename((group + "index_group.xml").c_str(), (group + "index_group.deleted").c_str()), 0);
      C_ARCH back;
      ASSERT_TRUE(back._load(kOrg, 1));
      EXPECT_TRUE(back._GROUP_v.empty());
      ASSERT_TRUE(back._load(kOrg, 1));
    } else {
      EXPECT_TRUE(a.del_GROUP(0));
      EXPECT_TRUE(a._GROUP_v.empty());
    }
    EXPECT_EQ(ReadBytes(outside + "victim.txt"), "victim");
    EXPECT_EQ(ReadBytes(outside + "folder/keep.txt"), "keep");
    struct stat st;
    EXPECT_NE(lstat((group + d._D_FILE.str()).c_str(), &st), 0) << "the document goes";
    EXPECT_NE(lstat((group + "link").c_str(), &st), 0) << "the link itself goes";
    EXPECT_EQ(ReadBytes(group + planted[0]), "planted");
    ASSERT_EQ(messages.texts.size(), 1u) << ::testing::PrintToString(messages.texts);
    EXPECT_EQ(messages.texts[0], "Папка документов группы удалена не вся:\n" + ShownPath(CString(g._G_FOLDER).TrimRight('\\')).str() +
                                     "\n\nВ ней остались файлы с недопустимыми именами, их нужно удалить вручную:\n" +
                                     planted[1] + "\n" + planted[0]);

    ASSERT_EQ(unlink((group + planted[0]).c_str()), 0);
    ASSERT_EQ(rmdir((group + planted[1]).c_str()), 0);
    C_ARCH again;
    ASSERT_TRUE(again._load(kOrg, 1));
    EXPECT_FALSE(DirectoryExists(g._G_FOLDER)) << "the next reading removes the emptied folder";
    EXPECT_EQ(messages.texts.size(), 1u);
  }
}

// A set-aside group index is taken for a removal cut short only in a group folder: a
// direct subfolder of the organisation folder named as groups are. One in the
// organisation's own folder, deeper down or in a folder named otherwise removes nothing.
TEST(ArchIndex, AStraySetAsideIndexRemovesNoOtherFolder) {
  ArchiveFolder folder(true);
  MessageRecorder messages;
  C_ARCH a;
  ASSERT_TRUE(a._load(kOrg, 1));
  const size_t groups = a._GROUP_v.size();
  ASSERT_GT(groups, 0u);
  const std::string org = folder.archive() + kOrg + "/";
  const std::string sub = NativePath(a._GROUP_v[0]._G_FOLDER) + "sub/";
  for (const std::string& place : {org, sub, org + "notes/", org + "1_x/", org + "_1/"}) {
    WriteBytes(place + "index_group.deleted", "stray");
    WriteBytes(place + "keep.txt", "keep");
  }
  C_ARCH back;
  ASSERT_TRUE(back._load(kOrg, 1));
  EXPECT_EQ(back._GROUP_v.size(), groups);
  for (const std::string& place : {org, sub, org + "notes/", org + "1_x/", org + "_1/"})
    EXPECT_EQ(ReadBytes(place + "keep.txt"), "keep") << place;
  EXPECT_TRUE(FileExists((org + "index_arh.xml").c_str()));
  EXPECT_TRUE(messages.texts.empty()) << ::testing::PrintToString(messages.texts);
}

// A kept number below 0 in a damaged or hand-made index is no number: the first group and
// the first document are numbered 1.
TEST(ArchIndex, ANegativeKeptNumberIsNoNumber) {
  ArchiveFolder folder;
  MessageRecorder messages;
  const std::string org = folder.archive() + kOrg + "/";
  WriteBytes(org + "index_arh.xml", std::string("<ARCHD INN=\"") + kOrg + "\" LG=\"-1\" />");
  C_ARCH a;
  ASSERT_TRUE(a._load(kOrg, 1));
  C_ARCH_GROUP g;
  ASSERT_EQ(a.add_GROUP(g), 0);
  EXPECT_EQ(g._G_ID, 1);
  const std::string index = NativePath(g._G_FOLDER) + "index_group.xml";
  std::string text = ReadBytes(index);
  text.insert(text.find("<GROUP ") + 7, "LD=\"-1\" ");
  WriteBytes(index, text);
  ASSERT_TRUE(a._load(kOrg, 1));
  WriteBytes(folder.dir.file("1.txt"), "1");
  C_ARCH_DOC d;
  d._D_SRC_PATH = folder.dir.file("1.txt").c_str();
  ASSERT_TRUE(a._GROUP_v[0].add_DOC(d, false, true));
  EXPECT_EQ(d._D_ID, 1);
  EXPECT_TRUE(messages.texts.empty()) << ::testing::PrintToString(messages.texts);
}
