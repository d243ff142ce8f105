// Documents of a group: storing a file once, its stored name and entry, the treasury
// groups' dates, the source deleted only after the index was saved, opening documents
// only inside the user's temporary folder, and the access list.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <zip.h>

#include "archive_test_support.h"
#include "documents/archive/archive_hooks.h"
#include "documents/archive/c_arch.h"
#include "common/zip/zip_archive.h"
#include "model/user_spr.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"

namespace {

// A stored group of the type in a fresh archive of the organisation.
C_ARCH_GROUP& NewGroup(C_ARCH& a, int32_t type, int16_t year = 0) {
  a._load("007707083893", 5);
  C_ARCH_GROUP g;
  g._G_TYPE = type;
  g._G_YEAR = year;
  const int at = a.add_GROUP(g);
  EXPECT_GE(at, 0);
  return a._GROUP_v[static_cast<size_t>(at)];
}

bool AddFile(C_ARCH_GROUP& g, const std::string& path, bool deleteSource = false) {
  C_ARCH_DOC d;
  d._D_SRC_PATH = path.c_str();
  return g.add_DOC(d, deleteSource, true);
}

// The named files written into the folder, each holding its name, and the first `added`
// of them added to a new group of the archive.
C_ARCH_GROUP& GroupOfFiles(C_ARCH& a, const ArchiveFolder& folder, std::initializer_list<const char*> names,
                           size_t added) {
  C_ARCH_GROUP& g = NewGroup(a, 5);
  size_t n = 0;
  for (const char* name : names) {
    WriteBytes(folder.dir.file(name), name);
    if (n++ < added) {
      EXPECT_TRUE(AddFile(g, folder.dir.file(name))) << name;
    }
  }
  return g;
}

// A stored document whose only entry has the raw name, as another program may write it.
void StoreRawEntry(C_ARCH_GROUP& g, const char* entryName, bool directory = false) {
  C_ARCH_DOC d;
  d._D_ID = static_cast<int32_t>(g._G_DOC_v.size()) + 1;
  d._D_FILE.Format("%d777", d._D_ID);
  d._D_NAME = entryName;
  const std::string path = NativePath(g._G_FOLDER + d._D_FILE);
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  zip_fileinfo info{};
  if (directory) info.external_fa = 0x10;
  zipOpenNewFileInZip64(zf, entryName, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0);
  zipWriteInFileInZip(zf, "x", 1);
  zipCloseFileInZip(zf);
  zipClose(zf, nullptr);
  g._G_DOC_v.push_back(d);
}

// The file moved aside and a link to it put in its place: it reads, and no save writes it.
void LinkInPlace(const std::string& path) {
  std::filesystem::rename(path, path + ".real");
  std::filesystem::create_symlink(path + ".real", path);
}

}  // namespace

TEST(ArchDocs, SameContentIsStoredOnceUnderIdAndTime) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  WriteBytes(folder.dir.file("in/Отчёт за год.docx"), "содержимое");
  WriteBytes(folder.dir.file("in/copy.docx"), "содержимое");
  const int32_t before = CTime::GetCurrentTime().GetTime();
  ASSERT_TRUE(AddFile(g, folder.dir.file("in/Отчёт за год.docx")));
  const int32_t after = CTime::GetCurrentTime().GetTime();
  EXPECT_FALSE(AddFile(g, folder.dir.file("in/copy.docx")));
  EXPECT_TRUE(messages.texts.empty());
  ASSERT_EQ(g._G_DOC_v.size(), 1u);
  const C_ARCH_DOC& d = g._G_DOC_v[0];
  EXPECT_EQ(d._D_ID, 1);
  EXPECT_EQ(d._D_NAME, "Отчёт за год.docx");
  EXPECT_EQ(d._D_SRC_NAME, "Отчёт за год.docx");
  EXPECT_EQ(d._D_HASH.GetLength(), 64);
  const long secs = std::atol(std::string(d._D_FILE).substr(1).c_str());
  EXPECT_EQ(std::string(d._D_FILE).substr(0, 1), "1");
  EXPECT_GE(secs, before);
  EXPECT_LE(secs, after);
  ZipHandle zip = ZipOpenArchive(g._G_FOLDER + d._D_FILE);
  ZipEntryInfo info;
  ASSERT_EQ(ZipGetEntryInfo(zip, 0, &info), kZipOk);
  EXPECT_STREQ(info.name, "Отчёт за год.docx");
  ZipCloseArchive(zip);
  // The same file in another group of the organisation is stored there too.
  C_ARCH_GROUP other;
  ASSERT_GE(a.add_GROUP(other), 0);
  EXPECT_TRUE(AddFile(a._GROUP_v.back(), folder.dir.file("in/copy.docx")));
  // The index names it after a reload.
  C_ARCH back;
  back._load("007707083893", 5);
  ASSERT_EQ(back._GROUP_v.size(), 2u);
  EXPECT_EQ(back._GROUP_v[0]._G_DOC_v.size() + back._GROUP_v[1]._G_DOC_v.size(), 2u);
}

TEST(ArchDocs, RefusalsAndTheirMessages) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH_GROUP loose;
  EXPECT_FALSE(AddFile(loose, "x"));
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  C_ARCH_DOC none;
  EXPECT_FALSE(g.add_DOC(none, false, true));
  EXPECT_FALSE(AddFile(g, folder.dir.file("missing.txt")));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"_G_FOLDER.IsEmpty()", "Не определено имя исходного файла!",
                                                      "Исходный файл не найден!\n" + folder.dir.file("missing.txt")}));
}

// A group whose stored document holds the largest id, as a damaged or hand-made index
// may: no document is added under a number below it.
TEST(ArchDocs, NoDocumentIdPastTheLargest) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  StoreRawEntry(g, "a.txt");
  g._G_DOC_v.back()._D_ID = INT32_MAX;
  ASSERT_TRUE(g._save());
  WriteBytes(folder.dir.file("b.txt"), "b");
  EXPECT_FALSE(AddFile(g, folder.dir.file("b.txt")));
  EXPECT_EQ(g._G_DOC_v.size(), 1u);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Нет свободного номера для нового документа группы:\n" +
                                                      ShownPath(g.IndexPath()).str()});
}

// An index whose lock file cannot be made (a folder at its name) is said at once and
// the group stays as stored.
TEST(ArchDocs, AnIndexWhoseLockCannotBeMadeIsSaid) {
  ArchiveFolder folder;
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  WriteBytes(folder.dir.file("a.txt"), "a");
  ASSERT_TRUE(AddFile(g, folder.dir.file("a.txt")));
  const std::string index = NativePath(g.IndexPath());
  const std::string before = ReadBytes(index);
  std::filesystem::create_directory(index + "_lock");
  MessageRecorder messages;
  WriteBytes(folder.dir.file("b.txt"), "b");
  EXPECT_FALSE(AddFile(g, folder.dir.file("b.txt")));
  EXPECT_FALSE(g.del_DOC(g._G_DOC_v[0]));
  EXPECT_EQ(messages.texts, std::vector<std::string>(2, "Файл недоступен для записи: " + index));
  EXPECT_EQ(messages.pumps, 0);
  EXPECT_EQ(ReadBytes(index), before);
  EXPECT_EQ(g._G_DOC_v.size(), 1u);
}

TEST(ArchDocs, TreasuryFilesTakeTheirDateAndYear) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, ARCH_TYPE_STATEMENTS, 2021);
  WriteBytes(folder.dir.file("s2021.vt1"), StatementText("14.05.2021", {"G1"}));
  WriteBytes(folder.dir.file("s2022.vt1"), StatementText("11.01.2022", {"G2"}));
  WriteBytes(folder.dir.file("nodate.vt1"), StatementText("", {"G3"}));
  ASSERT_TRUE(AddFile(g, folder.dir.file("s2021.vt1")));
  EXPECT_EQ(g._G_DOC_v[0]._D_DATE, Midnight(2021, 5, 14));
  EXPECT_FALSE(AddFile(g, folder.dir.file("s2022.vt1")));
  EXPECT_FALSE(AddFile(g, folder.dir.file("nodate.vt1")));
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "Год документа 2022 не соответствует году группы 2021\n\nПоместите документ в соответствующую группу!"}));
  EXPECT_EQ(g._G_DOC_v.size(), 1u);
}

TEST(ArchDocs, SourceIsDeletedOnlyAfterTheIndexWasSaved) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  WriteBytes(folder.dir.file("a.txt"), "a");
  ASSERT_TRUE(AddFile(g, folder.dir.file("a.txt"), true));
  EXPECT_FALSE(FileExists(folder.dir.file("a.txt").c_str()));
  EXPECT_TRUE(FileExists(folder.dir.file("share/Trash/files/a.txt").c_str())) << "to the trash, not for good";

  // An index that cannot be written (a link): the source stays.
  LinkInPlace(NativePath(g._G_FOLDER + "index_group.xml"));
  WriteBytes(folder.dir.file("b.txt"), "b");
  EXPECT_FALSE(AddFile(g, folder.dir.file("b.txt"), true));
  EXPECT_EQ(ReadBytes(folder.dir.file("b.txt")), "b");
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Ошибка сохранения данных группы документов!"}));
}

// Several sources go into one change of the index: each is checked as a single one is,
// duplicates within the run too; a stop keeps what was added; sources go only once the
// index names their copies.
TEST(ArchDocs, SeveralSourcesAreAddedInOneChangeOfTheIndex) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, ARCH_TYPE_STATEMENTS, 2021);
  const std::vector<std::pair<std::string, std::string>> sources = {
      {"s1.vt1", StatementText("14.05.2021", {"G1"})}, {"s2.vt1", StatementText("15.05.2021", {"G2"})},
      {"same.vt1", StatementText("14.05.2021", {"G1"})}, {"s2022.vt1", StatementText("11.01.2022", {"G4"})},
      {"late.vt1", StatementText("16.05.2021", {"G5"})}};
  std::vector<C_ARCH_DOC> docs(sources.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    WriteBytes(folder.dir.file(sources[i].first), sources[i].second);
    docs[i]._D_SRC_PATH = folder.dir.file(sources[i].first).c_str();
  }
  const std::vector<char> added = g.add_DOCS(docs, true, true, [](size_t i) { return i < 4; });
  EXPECT_EQ(added, (std::vector<char>{1, 1, 0, 0, 0}));
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "Год документа 2022 не соответствует году группы 2021\n\nПоместите документ в соответствующую группу!"}));
  for (const char* gone : {"s1.vt1", "s2.vt1"}) EXPECT_FALSE(FileExists(folder.dir.file(gone).c_str())) << gone;
  for (const char* kept : {"same.vt1", "s2022.vt1", "late.vt1"})
    EXPECT_TRUE(FileExists(folder.dir.file(kept).c_str())) << kept;
  C_ARCH back;
  back._load("007707083893", 5);
  ASSERT_EQ(back._GROUP_v.size(), 1u);
  const C_ARCH_GROUP& stored = back._GROUP_v[0];
  ASSERT_EQ(stored._G_DOC_v.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(stored._G_DOC_v[i]._D_ID, static_cast<int32_t>(i + 1));
    EXPECT_EQ(stored._G_DOC_v[i]._D_SRC_NAME, sources[i].first);
    ZipHandle zip = ZipOpenArchive(stored._G_FOLDER + stored._G_DOC_v[i]._D_FILE);
    ZipEntryInfo info;
    EXPECT_EQ(ZipGetEntryInfo(zip, 0, &info), kZipOk);
    ZipCloseArchive(zip);
  }
  EXPECT_EQ(stored._G_DOC_v[1]._D_DATE, Midnight(2021, 5, 15));
}

// A stored file that cannot be put in place is said and left out while the others are
// added; an index that cannot be saved takes none, and their stored files go again.
TEST(ArchDocs, FailuresOfARunOfAdditionsAreSaidPerFile) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  std::vector<C_ARCH_DOC> docs(2);
  for (size_t i = 0; i < docs.size(); ++i) {
    const std::string path = folder.dir.file("doc" + std::to_string(i) + ".txt");
    WriteBytes(path, "document " + std::to_string(i));
    docs[i]._D_SRC_PATH = path.c_str();
  }
  CString blocked;
  // A folder takes the first file's place before the run puts it there.
  const std::vector<char> added = g.add_DOCS(docs, true, true, [&](size_t i) {
    if (i == 1) {
      blocked = g._G_FOLDER + docs[0]._D_FILE;
      CreateFolder(blocked);
    }
    return true;
  });
  EXPECT_EQ(added, (std::vector<char>{0, 1}));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Ошибка добавления файла в папку архива!\n" +
                                                      folder.dir.file("doc0.txt") + "\n" + std::string(blocked)}));
  EXPECT_TRUE(FileExists(docs[0]._D_SRC_PATH));
  C_ARCH back;
  back._load("007707083893", 5);
  ASSERT_EQ(back._GROUP_v[0]._G_DOC_v.size(), 1u);
  EXPECT_EQ(back._GROUP_v[0]._G_DOC_v[0]._D_SRC_NAME, "doc1.txt");

  messages.texts.clear();
  LinkInPlace(NativePath(g._G_FOLDER + "index_group.xml"));
  std::vector<C_ARCH_DOC> more(2);
  more[0]._D_SRC_PATH = docs[0]._D_SRC_PATH;
  WriteBytes(folder.dir.file("doc2.txt"), "document 2");
  more[1]._D_SRC_PATH = folder.dir.file("doc2.txt").c_str();
  EXPECT_EQ(g.add_DOCS(more, true, true), (std::vector<char>{0, 0}));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Ошибка сохранения данных группы документов!"}));
  EXPECT_TRUE(FileExists(more[0]._D_SRC_PATH));
  EXPECT_TRUE(FileExists(more[1]._D_SRC_PATH));
  for (const C_ARCH_DOC& doc : more) EXPECT_FALSE(FileExists(g._G_FOLDER + doc._D_FILE)) << doc._D_FILE.GetString();
}

// Two programs that loaded one group add to it in turn: each addition goes to the index
// as it is then, so neither document is dropped; an index that fails to save leaves
// neither the entry nor its stored file.
TEST(ArchDocs, AdditionsOfTwoLoadedCopiesAreBothKept) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH first;
  NewGroup(first, 5);
  C_ARCH second;
  second._load("007707083893", 5);
  ASSERT_EQ(second._GROUP_v.size(), 1u);
  WriteBytes(folder.dir.file("a.txt"), "a");
  WriteBytes(folder.dir.file("b.txt"), "b");
  ASSERT_TRUE(AddFile(first._GROUP_v[0], folder.dir.file("a.txt")));
  ASSERT_TRUE(AddFile(second._GROUP_v[0], folder.dir.file("b.txt")));
  EXPECT_EQ(second._GROUP_v[0]._G_DOC_v.size(), 2u);
  C_ARCH stored;
  stored._load("007707083893", 5);
  ASSERT_EQ(stored._GROUP_v[0]._G_DOC_v.size(), 2u);
  EXPECT_EQ(stored._GROUP_v[0]._G_DOC_v[0]._D_ID, 1);
  EXPECT_EQ(stored._GROUP_v[0]._G_DOC_v[1]._D_ID, 2);

  C_ARCH_GROUP& g = first._GROUP_v[0];
  ASSERT_TRUE(g.del_DOC(stored._GROUP_v[0]._G_DOC_v[0]));
  EXPECT_EQ(g._G_DOC_v.size(), 1u) << "the other program's document stays";
  EXPECT_FALSE(FileExists(g._G_FOLDER + stored._GROUP_v[0]._G_DOC_v[0]._D_FILE));

  const std::string index = NativePath(g.IndexPath());
  const std::string real = index + ".real";
  LinkInPlace(index);
  const std::string before = ReadBytes(real);
  WriteBytes(folder.dir.file("c.txt"), "c");
  EXPECT_FALSE(AddFile(g, folder.dir.file("c.txt")));
  EXPECT_EQ(ReadBytes(real), before);
  size_t storedFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(NativePath(g._G_FOLDER)))
    storedFiles += entry.path().filename().string().find("index_group") == std::string::npos;
  EXPECT_EQ(storedFiles, 1u) << "no stored file that no index names";
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Ошибка сохранения данных группы документов!"}));
}

// Two workstations hold one group: each save applies only what its program changed
// since it read the group, so the other's notes, marks, group fields and deletions stay;
// a group deleted elsewhere is refused with a message, not made again.
TEST(ArchDocs, EachWorkstationSavesOnlyWhatItChanged) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& ga = GroupOfFiles(a, folder, {"1.txt", "2.txt", "3.txt", "4.txt"}, 2);
  C_ARCH b;
  b._load("007707083893", 5);
  C_ARCH_GROUP& gb = b._GROUP_v[0];
  gb._G_DOC_v[0]._D_NOTE = "Подписан";
  gb._G_DOC_v[0]._D_ST1 = 1;
  gb._G_NOTE = "Заметка второго";
  ASSERT_TRUE(gb.ChangeDocs([&] { return gb._save(); }));
  ASSERT_TRUE(gb.del_DOC(gb._G_DOC_v[1]));

  // The first, from its copy read before: the second mark, the group's name, a new document.
  ga._G_DOC_v[0]._D_ST2 = 1;
  ga._G_NAME = "Имя первого";
  ASSERT_TRUE(ga.ChangeDocs([&] { return ga._save(); }));
  ASSERT_TRUE(AddFile(ga, folder.dir.file("3.txt")));
  C_ARCH stored;
  stored._load("007707083893", 5);
  const C_ARCH_GROUP& g = stored._GROUP_v[0];
  ASSERT_EQ(g._G_DOC_v.size(), 2u) << "the deleted document stays deleted";
  EXPECT_EQ(g._G_DOC_v[0]._D_NOTE, "Подписан");
  EXPECT_EQ(g._G_DOC_v[0]._D_ST1, 1);
  EXPECT_EQ(g._G_DOC_v[0]._D_ST2, 1);
  EXPECT_EQ(g._G_DOC_v[1]._D_SRC_NAME, "3.txt");
  EXPECT_EQ(g._G_NOTE, "Заметка второго");
  EXPECT_EQ(g._G_NAME, "Имя первого");
  EXPECT_EQ(ga._G_DOC_v[0]._D_NOTE, "Подписан") << "the first program now holds what is stored";
  EXPECT_TRUE(messages.texts.empty());

  messages.answers = {IDYES};  // the group holds 3.txt, which b never showed
  ASSERT_TRUE(b.del_GROUP(0)) << ::testing::PrintToString(messages.texts);
  EXPECT_FALSE(AddFile(ga, folder.dir.file("4.txt"), true));
  EXPECT_FALSE(DirectoryExists(ga._G_FOLDER)) << "a deleted group is not made again";
  EXPECT_TRUE(FileExists(folder.dir.file("4.txt").c_str()));
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "В папке документов есть документы, добавленные на другом рабочем месте:\n3.txt\n\n"
                "В папке документов есть документы, измененные на другом рабочем месте:\n1.txt\n\n"
                "Удалить Папку документов?",
                "Группа документов удалена на другом рабочем месте:\n" + ShownPath(ga._G_FOLDER).str()}));
}

// A group is deleted as the window showed it: documents another workstation added or
// changed since are named and asked about, No keeps the group (the window then shows
// them), Yes deletes it; a note on a document deleted elsewhere is said, not dropped
// unsaid.
TEST(ArchDocs, WhatAnotherWorkstationChangedIsAskedOrSaid) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& ga = GroupOfFiles(a, folder, {"1.txt", "2.txt", "3.txt"}, 2);
  C_ARCH b;
  b._load("007707083893", 5);
  C_ARCH_GROUP& gb = b._GROUP_v[0];
  ASSERT_TRUE(gb.del_DOC(gb._G_DOC_v[1]));
  ga._G_DOC_v[1]._D_NOTE = "Подписан";
  ga._G_DOC_v[0]._D_ST1 = 1;
  ASSERT_TRUE(ga.ChangeDocs([&] { return ga._save(); }));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Документ удален на другом рабочем месте, его изменения не "
                                                     "сохранены:\n2.txt"});
  ASSERT_EQ(ga._G_DOC_v.size(), 1u);
  EXPECT_EQ(ga._G_DOC_v[0]._D_ST1, 1);

  messages.texts.clear();
  ASSERT_TRUE(AddFile(ga, folder.dir.file("3.txt")));
  const std::string question =
      "В папке документов есть документы, добавленные на другом рабочем месте:\n3.txt\n\n"
      "В папке документов есть документы, измененные на другом рабочем месте:\n1.txt\n\nУдалить Папку документов?";
  messages.answers = {IDNO};
  EXPECT_FALSE(b.del_GROUP(0));
  EXPECT_TRUE(DirectoryExists(ga._G_FOLDER));
  ASSERT_EQ(b._GROUP_v.size(), 1u);
  EXPECT_EQ(b._GROUP_v[0]._G_DOC_v.size(), 2u) << "the window now shows what the group holds";
  messages.answers = {IDYES};
  ASSERT_TRUE(AddFile(ga, folder.dir.file("2.txt")));
  EXPECT_TRUE(b.del_GROUP(0));
  EXPECT_FALSE(DirectoryExists(ga._G_FOLDER));
  EXPECT_TRUE(b._GROUP_v.empty());
  EXPECT_EQ(messages.texts, (std::vector<std::string>{question, "В папке документов есть документы, добавленные на "
                                                                "другом рабочем месте:\n2.txt\n\nУдалить Папку документов?"}));
}

// A delete from a copy read before another workstation changed the document (its name,
// note, date or marks) is refused and said, and the copy then holds the document as
// stored; so is a delete that a failed save left in the copy and a later save would
// apply. A group holding documents changed elsewhere is asked about again.
TEST(ArchDocs, ADocumentChangedElsewhereIsNotDeleted) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& ga = GroupOfFiles(a, folder, {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"}, 5);
  C_ARCH b;
  b._load("007707083893", 5);
  C_ARCH_GROUP& gb = b._GROUP_v[0];
  const std::vector<C_ARCH_DOC> shown = gb._G_DOC_v;
  ga._G_DOC_v[0]._D_NOTE = "Подписан";
  ga._G_DOC_v[1]._D_NAME = "Договор.txt";
  ga._G_DOC_v[2]._D_DATE = Midnight(2024, 1, 2);
  ga._G_DOC_v[3]._D_ST2 = 1;
  ASSERT_TRUE(ga.ChangeDocs([&] { return ga._save(); }));
  for (size_t i = 0; i < 4; ++i) {
    messages.texts.clear();
    EXPECT_FALSE(gb.del_DOC(shown[i])) << i;
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Документ изменен на другом рабочем месте и не удален:\n" +
                                                       std::string(ga._G_DOC_v[i]._D_NAME)})
        << i;
    EXPECT_TRUE(FileExists(ga._G_FOLDER + shown[i]._D_FILE)) << i;
  }
  ASSERT_EQ(gb._G_DOC_v.size(), 5u);
  EXPECT_EQ(gb._G_DOC_v[0]._D_NOTE, "Подписан") << "the copy holds the document as stored";
  messages.texts.clear();
  ASSERT_TRUE(gb.del_DOC(shown[4])) << "a document nobody changed goes";
  ASSERT_TRUE(gb.del_DOC(gb._G_DOC_v[0])) << "and so does one shown as stored";
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_FALSE(FileExists(ga._G_FOLDER + shown[0]._D_FILE));

  // A delete whose save failed stays in b's copy; a later save of b does not apply it
  // over a's change.
  const std::string index = NativePath(gb.IndexPath());
  LinkInPlace(index);
  EXPECT_FALSE(gb.del_DOC(gb._G_DOC_v[0]));
  std::filesystem::remove(index);
  std::filesystem::rename(index + ".real", index);
  ASSERT_EQ(gb._G_DOC_v.size(), 2u);
  ASSERT_TRUE(ga.ChangeDocs([&] {
    ga._G_DOC_v[0]._D_NOTE = "Согласован";
    return ga._save();
  }));
  messages.texts.clear();
  ASSERT_TRUE(gb.ChangeDocs([&] { return gb._save(); }));
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{"Документ изменен на другом рабочем месте и не удален:\nДоговор.txt"});
  C_ARCH stored;
  stored._load("007707083893", 5);
  ASSERT_EQ(stored._GROUP_v[0]._G_DOC_v.size(), 3u);
  EXPECT_EQ(stored._GROUP_v[0]._G_DOC_v[0]._D_NOTE, "Согласован");

  // The group: a's note on a document b read before is asked about.
  ASSERT_TRUE(ga.ChangeDocs([&] {
    ga._G_DOC_v[1]._D_NOTE = "Проверен";
    return ga._save();
  }));
  messages.texts.clear();
  messages.answers = {IDNO};
  EXPECT_FALSE(b.del_GROUP(0));
  EXPECT_TRUE(DirectoryExists(ga._G_FOLDER));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"В папке документов есть документы, измененные на другом "
                                                     "рабочем месте:\n3.txt\n\nУдалить Папку документов?"});
  EXPECT_EQ(b._GROUP_v[0]._G_DOC_v[1]._D_NOTE, "Проверен") << "the window shows the group as stored";
}

// Numbers given out in a group are never issued again, whatever is deleted: the index
// keeps the highest ever issued (LD), merged with what each copy knows.
TEST(ArchDocs, DocumentNumbersAreNeverIssuedTwice) {
  ArchiveFolder folder;
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& ga = GroupOfFiles(a, folder, {"1.txt", "2.txt", "3.txt", "4.txt"}, 2);
  C_ARCH b;
  b._load("007707083893", 5);
  ASSERT_TRUE(ga.del_DOC(ga._G_DOC_v[1]));
  EXPECT_NE(ReadBytes(NativePath(ga.IndexPath())).find("LD=\"2\""), std::string::npos);
  // b read the group while the second document was there; a deleted it since.
  ASSERT_TRUE(AddFile(b._GROUP_v[0], folder.dir.file("3.txt")));
  EXPECT_EQ(b._GROUP_v[0]._G_DOC_v.back()._D_ID, 3);
  // Every document deleted: the next one still takes a new number.
  ASSERT_TRUE(b._GROUP_v[0].del_DOC(b._GROUP_v[0]._G_DOC_v[1]));
  ASSERT_TRUE(b._GROUP_v[0].del_DOC(b._GROUP_v[0]._G_DOC_v[0]));
  ASSERT_TRUE(AddFile(ga, folder.dir.file("4.txt")));
  ASSERT_EQ(ga._G_DOC_v.size(), 1u);
  EXPECT_EQ(ga._G_DOC_v[0]._D_ID, 4);
  EXPECT_EQ(std::string(ga._G_DOC_v[0]._D_FILE).substr(0, 1), "4");
  C_ARCH stored;
  stored._load("007707083893", 5);
  EXPECT_EQ(stored._GROUP_v[0]._G_LAST_D_ID, 4);
  EXPECT_TRUE(messages.texts.empty()) << ::testing::PrintToString(messages.texts);
}

TEST(ArchDocs, OpenedDocumentsStayInTheTemporaryFolder) {
  WinTestDriver driver;
  ArchiveFolder folder;
  SetArchiveUsers();
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  const struct {
    const char* entry;
    const char* opened;  // nullptr: refused
    bool directory;
  } cases[] = {
      {"a/../../x.txt", "x.txt", false}, {"..\\run.sh", "run.sh", false}, {"/etc/x", "x", false},
      {"C:\\x\\..\\y.doc", "y.doc", false}, {"Акт сверки.docx", "Акт сверки.docx", false},
      {"dir/", nullptr, true}, {"", nullptr, false},
      {"..", nullptr, false}, {"a\x01.txt", nullptr, false},
  };
  for (const auto& c : cases) StoreRawEntry(g, c.entry, c.directory);
  for (size_t i = 0; i < std::size(cases); ++i) {
    MessageRecorder messages;
    driver.shellOpened.clear();
    const bool opened = g.view_DOC(static_cast<int>(i));
    EXPECT_EQ(opened, cases[i].opened != nullptr) << cases[i].entry;
    if (cases[i].opened) {
      ASSERT_EQ(driver.shellOpened.size(), 1u) << cases[i].entry;
      EXPECT_EQ(std::string(driver.shellOpened[0]), folder.temp() + cases[i].opened);
      struct stat st {};
      ASSERT_EQ(stat(NativePath((folder.temp() + cases[i].opened).c_str()).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0111, 0u);
    } else {
      EXPECT_TRUE(driver.shellOpened.empty());
      ASSERT_EQ(messages.texts.size(), 1u) << cases[i].entry;
      EXPECT_EQ(messages.texts[0].rfind("Недопустимое имя файла в архиве:", 0), 0u);
    }
  }
  // Nothing appeared outside the temporary folder.
  EXPECT_FALSE(FileExists(folder.dir.file("x.txt").c_str()));
  EXPECT_FALSE(FileExists(folder.dir.file("DTEMP/run.sh").c_str()));
  EXPECT_FALSE(FileExists(folder.dir.file("DTEMP/x.txt").c_str()));

  MessageRecorder messages;
  EXPECT_FALSE(g.view_DOC(99));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"C_ARCH_GROUP::view_DOC: err 1"}));
}

TEST(ArchDocs, AnEntryLargerThanTheFreeSpaceIsNotUnpacked) {
  WinTestDriver driver;
  ArchiveFolder folder;
  MessageRecorder messages;
  SetArchiveUsers();
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  StoreRawEntry(g, "a.txt");  // one byte
  for (const uint64_t free : {uint64_t{0}, uint64_t{1}}) {
    SetArchiveFreeSpace([free](int) { return free; });
    messages.texts.clear();
    driver.shellOpened.clear();
    EXPECT_EQ(g.view_DOC(0), free > 0) << free;
    EXPECT_EQ(driver.shellOpened.size(), free > 0 ? 1u : 0u);
    if (free == 0) {
      EXPECT_EQ(messages.texts, (std::vector<std::string>{"Недостаточно места на диске для распаковки файла:\na.txt"}));
      EXPECT_FALSE(FileExists((folder.temp() + "a.txt").c_str()));
    }
  }
  SetArchiveFreeSpace(nullptr);
}

// The user's temporary folder reached through a link, to a folder outside the temporary
// folder or to another user's folder inside it, is refused: nothing is unpacked through
// it, nothing of the other folder is deleted, nothing is opened.
TEST(ArchDocs, LinkedTemporaryFolderIsRefused) {
  WinTestDriver driver;
  ArchiveFolder folder;
  SetArchiveUsers();
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  StoreRawEntry(g, "note.txt");
  for (const char* target : {"elsewhere", "DTEMP/7"}) {
    SCOPED_TRACE(target);
    const std::string other = folder.dir.file(target);
    CreateFolder(other.c_str());
    WriteBytes(other + "/kept.txt", "k");
    std::filesystem::remove_all(NativePath(folder.temp().c_str()));
    std::filesystem::create_directory_symlink(other, NativePath(folder.dir.file("DTEMP/5").c_str()));
    MessageRecorder messages;
    driver.shellOpened.clear();
    EXPECT_FALSE(g.view_DOC(0));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0].rfind("Путь к папке временных файлов не корректен!", 0), 0u);
    EXPECT_TRUE(driver.shellOpened.empty());
    EXPECT_FALSE(FileExists((other + "/note.txt").c_str()));
    EXPECT_EQ(ReadBytes(other + "/kept.txt"), "k");
    std::filesystem::remove(NativePath(folder.dir.file("DTEMP/5").c_str()));
  }
}

// An entry of 2 GiB or more is refused before anything is written.
TEST(ArchDocs, EntryOfTwoGibibytesIsRefusedBeforeWriting) {
  WinTestDriver driver;
  ArchiveFolder folder;
  SetArchiveUsers();
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  StoreRawEntry(g, "big.txt");
  const std::string path = NativePath(g._G_FOLDER + g._G_DOC_v[0]._D_FILE);
  std::string bytes = ReadBytes(path);
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  bytes[22 + 3] = bytes[central + 24 + 3] = '\x80';  // the announced size, local and central
  WriteBytes(path, bytes);
  MessageRecorder messages;
  EXPECT_FALSE(g.view_DOC(0));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Файл в архиве больше 2 ГБ, он не будет распакован:\nbig.txt"}));
  EXPECT_TRUE(driver.shellOpened.empty());
  EXPECT_FALSE(FileExists((folder.temp() + "big.txt").c_str()));
}

TEST(ArchDocs, OpeningByTypeAndCopiesUnderTakenNames) {
  WinTestDriver driver;
  ArchiveFolder folder;
  SetArchiveUsers();
  MessageRecorder messages;
  std::vector<CReportBuilder> written;
  SetArchiveReportWriter([&](CReportBuilder& b) { written.push_back(b); });
  C_ARCH a;
  C_ARCH_GROUP& statements = NewGroup(a, ARCH_TYPE_STATEMENTS, 2021);
  WriteBytes(folder.dir.file("s.vt1"), StatementText("14.05.2021", {"G1", "G2"}));
  ASSERT_TRUE(AddFile(statements, folder.dir.file("s.vt1")));
  EXPECT_TRUE(statements.view_DOC(0));
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].number, 20);
  EXPECT_EQ(written[0].count_text, "14.05.2021");
  ASSERT_EQ(written[0].groups.size(), 1u);
  EXPECT_EQ(written[0].groups[0].payments.size(), 2u);
  EXPECT_TRUE(driver.shellOpened.empty());

  C_ARCH_GROUP notices;
  notices._G_TYPE = ARCH_TYPE_NOTICES;
  notices._G_DOC_v.resize(1);
  EXPECT_FALSE(notices.view_DOC(0));

  C_ARCH_GROUP& plain = a._GROUP_v[static_cast<size_t>(a.add_GROUP(notices = C_ARCH_GROUP()))];
  WriteBytes(folder.dir.file("note.txt"), "n");
  ASSERT_TRUE(AddFile(plain, folder.dir.file("note.txt")));
  // A name still taken in the folder (what the clean-up cannot delete): the copy takes (1).
  ASSERT_TRUE(plain.view_DOC(0));
  std::filesystem::remove(folder.temp() + "note.txt");
  CreateFolder((folder.temp() + "note.txt").c_str());
  driver.shellOpened.clear();
  ASSERT_TRUE(plain.view_DOC(0));
  ASSERT_EQ(driver.shellOpened.size(), 1u);
  EXPECT_EQ(std::string(driver.shellOpened[0]), folder.temp() + "(1)note.txt");

  // A stored file that is missing or no archive.
  plain._G_DOC_v[0]._D_FILE = "nothing";
  messages.texts.clear();
  EXPECT_FALSE(plain.view_DOC(0));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Ошибка количества файлов в архиве: 0"}));
  // A stored name that is no bare name is never joined to the folder.
  plain._G_DOC_v[0]._D_FILE = "..\\..\\index_arh.xml";
  EXPECT_EQ(plain.DocPath(plain._G_DOC_v[0]), CString());
  SetArchiveReportWriter(nullptr);
}

TEST(ArchDocs, AccessList) {
  ArchiveFolder folder;
  SetArchiveUsers();
  MessageRecorder messages;
  C_ARCH_GROUP g;
  EXPECT_FALSE(g.add_USER(1));
  EXPECT_TRUE(g.add_USER(3));
  EXPECT_TRUE(g.add_USER(12));
  EXPECT_FALSE(g.add_USER(3));
  EXPECT_FALSE(g.add_USER(77));  // not a user of the installation: silently
  EXPECT_EQ(g._G_USERS, "3;12;");
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Пользователь Администратор не требует добавления в перечень!",
                                                      "Пользователь уже имеется в списке!"}));
  EXPECT_TRUE(g.del_USER(99));
  EXPECT_EQ(g._G_USERS, "3;12;");
  std::vector<_USER_REC> listed;
  TextToUserList(" 3 ; 12;", listed);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].name, "Иванов И.И.");
  EXPECT_EQ(listed[0].reserved, -1);
  TextToUserList("7", listed);
  EXPECT_EQ(listed.size(), 1u) << "a last piece counts while nothing else was read";
  EXPECT_TRUE(g.MayUse(1));
  EXPECT_TRUE(g.MayUse(12));
  EXPECT_FALSE(g.MayUse(5));
  EXPECT_TRUE(g.del_USER(3));
  EXPECT_TRUE(g.del_USER(12));
  EXPECT_EQ(g._G_USERS, "");
  EXPECT_TRUE(g.MayUse(5)) << "an empty list lets everyone in";

  // An unlisted user cannot open a document.
  g._G_USERS = "3;";
  g._G_USER_ID = 5;
  g._G_DOC_v.resize(1);
  messages.texts.clear();
  EXPECT_FALSE(g.view_DOC(0));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Отсутствуют необходимые права."}));
}

// A file whose name the disk spells in UTF-8 is stored, indexed and listed under its
// Russian name in cp1251, and opened under it; stored entries named in UTF-8 or in the
// DOS code page open under the same name. Viewing deletes only what the views unpacked:
// the user's printed documents stay.
TEST(ArchDocs, RussianNamesAreStoredAndOpenedAndPrintsStay) {
  WinTestDriver driver;
  ArchiveFolder folder;
  SetArchiveUsers();
  MessageRecorder messages;
  C_ARCH a;
  C_ARCH_GROUP& g = NewGroup(a, 5);
  const std::string source = folder.dir.file("in/Акт сверки 15-А 2026.doc");
  WriteBytes(NativePath(source.c_str()), "акт");
  ASSERT_TRUE(AddFile(g, source));
  EXPECT_EQ(g._G_DOC_v[0]._D_NAME, "Акт сверки 15-А 2026.doc");
  EXPECT_EQ(g._G_DOC_v[0]._D_SRC_NAME, "Акт сверки 15-А 2026.doc");
  EXPECT_NE(ReadBytes(NativePath(g._G_FOLDER + "index_group.xml")).find("Акт сверки 15-А 2026.doc"), std::string::npos);
  StoreRawEntry(g, "\xD0\x90\xD0\xBA\xD1\x82.txt");  // "Акт.txt" in UTF-8
  StoreRawEntry(g, "\x80\xAA\xE2 2.txt");             // "Акт 2.txt" in the DOS code page
  const std::string printed = NativePath((folder.temp() + "rpn_t21_007707083893_1.doc").c_str());
  WriteBytes(printed, "печать");
  const char* const opened[] = {"Акт сверки 15-А 2026.doc", "Акт.txt", "Акт 2.txt"};
  for (int i = 0; i < 3; ++i) {
    driver.shellOpened.clear();
    ASSERT_TRUE(g.view_DOC(i)) << opened[i];
    ASSERT_EQ(driver.shellOpened.size(), 1u);
    EXPECT_EQ(std::string(driver.shellOpened[0]), folder.temp() + opened[i]);
    EXPECT_TRUE(FileExists(driver.shellOpened[0])) << opened[i];
  }
  // The view before the last one unpacked "Акт.txt": gone; the print is still there.
  EXPECT_FALSE(FileExists((folder.temp() + "Акт.txt").c_str()));
  EXPECT_EQ(ReadBytes(printed), "печать");
  EXPECT_TRUE(messages.texts.empty());
}

// The date a document list shows: the treasury file's, the day it was added, or the
// moment its stored file's name records after the document's number.
TEST(ArchDocDateText, FromTheFirstDateTheDocumentHolds) {
  const struct {
    CTime date, added;
    int32_t id;
    const char* file;
    const char* text;
  } cases[] = {
      {CTime(2021, 3, 4, 0, 0, 0), CTime(2021, 3, 5, 0, 0, 0), 3, "31614900000", "04.03.2021"},
      {CTime(), CTime(2021, 3, 2, 0, 0, 0), 2, "21614632000", "02.03.2021"},
      {CTime(), CTime(), 1, "11609459300", "01.01.2021"},
      {CTime(), CTime(), 12, "121609459300", "01.01.2021"},
      {CTime(), CTime(), 2, "11609459300", ""},  // the name of another number
      {CTime(), CTime(), 1, "1dogovor.pdf", ""},
      {CTime(), CTime(), 1, "1", ""},
  };
  for (const auto& c : cases) {
    C_ARCH_DOC doc;
    doc._D_DATE = c.date;
    doc._D_ADDED = c.added;
    doc._D_ID = c.id;
    doc._D_FILE = c.file;
    EXPECT_EQ(doc.DateText(), c.text) << c.file;
  }
}
