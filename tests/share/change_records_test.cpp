// The records of a change of several files where the share refuses or the holder pauses:
// a record that cannot be removed leaves the change said as not taken back, and the next
// program keeps the file another workstation made meanwhile; a change the taker of its
// lock completed is its maker's save; a record that does not read is said once, and so is
// a left change whatever number of its records its completion took.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/shared_change.h"
#include "common/shared_file.h"
#include "platform/sys/file_system.h"
#include "share_refusals.h"
#include "share_workstations.h"
#include "test_support.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The data folder of a program tree made in the folder, as the program names it.
CString DataFolderIn(const TempDir& dir) {
  SetDefaultFolders(CString(dir.path().c_str()));
  CreateProgramFolders();
  return _base_patch;
}

// The names of the tree's change records and copies.
std::vector<std::string> ChangeNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const FindEntry& entry : FindNames((folder + ".~vorun-change~*").c_str())) names.push_back(entry.name.str());
  return names;
}

// A data folder holding a list whose lock covers a letter that the change makes.
class RefusedPlacement : public ::testing::Test {
 protected:
  RefusedPlacement() { WriteBytes(list, "прежний список"); }
  ~RefusedPlacement() override {
    g_refusals.madeFirst = nullptr;
    g_refusals.afterCall = nullptr;
    g_refusals.deleteOpen = false;
    if (held >= 0) close(held);
  }

  // Makes the letter and the list as one change, while another workstation makes its
  // own letter under the name just before this one takes it; the record beside the list
  // is held open by a reader for the first `refusals` attempts to remove it.
  SharedTogether CommitMeetingAnotherLetter(int refusals) {
    g_refusals.madeFirst = [this](const char* target) {
      if (letter == target && !FileExists(target)) WriteBytes(letter, "письмо другого места");
    };
    g_refusals.deleteOpen = true;
    const std::string record = data + ".~vorun-change~list.xml.rec";
    int opens = 0;
    g_refusals.afterCall = [this, record, refusals, &opens](const char* call, const char* path) {
      if (std::string(call) != "open" || record != path || opening) return;
      opening = true;
      if (++opens <= refusals && held < 0) held = open(record.c_str(), O_RDONLY | O_CLOEXEC);
      else if (opens > refusals && held >= 0) {
        close(held);
        held = -1;
      }
      opening = false;
    };
    SharedChange change;
    const CString listPath = folder + "list.xml", letterPath = folder + "letter.doc";
    EXPECT_TRUE(change.Lock(listPath));
    change.Cover(letterPath, listPath);
    change.Write(letterPath, "наше письмо", FileStamp());
    change.Write(listPath, "новый список", StampNow(listPath));
    const SharedTogether made = change.Commit();
    g_refusals.madeFirst = nullptr;
    g_refusals.afterCall = nullptr;
    g_refusals.deleteOpen = false;
    if (held >= 0) close(held);
    held = -1;
    return made;
  }

  TempDir dir;
  const CString folder = DataFolderIn(dir);
  const std::string data = NativePath(folder);
  const std::string list = data + "list.xml";
  const std::string letter = data + "letter.doc";
  int held = -1;
  bool opening = false;
};

}  // namespace

// The record removed at its second try: the change is refused with every file as it was,
// and nothing of it is left.
TEST_F(RefusedPlacement, ARecordThatCannotBeRemovedAtOnceIsRemovedOnTheNextTry) {
  MessageRecorder boxes;
  const SharedTogether made = CommitMeetingAnotherLetter(1);
  EXPECT_EQ(made.result, SharedSave::kChanged);
  EXPECT_TRUE(made.restored);
  EXPECT_EQ(ChangeNamesIn(data), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(letter), "письмо другого места");
  EXPECT_EQ(ReadBytes(list), "прежний список");
}

// A record that stays is no change taken back: the files are not said to be as they were,
// and the next program, which finds the letter another workstation made where the change
// was to make its own, keeps that letter, takes the change back and says which file it
// kept.
TEST_F(RefusedPlacement, ARecordThatStaysIsNotSaidAsItWasAndTheOtherLetterIsKept) {
  MessageRecorder boxes;
  const SharedTogether made = CommitMeetingAnotherLetter(1000);
  EXPECT_EQ(made.result, SharedSave::kChanged);
  EXPECT_FALSE(made.restored) << "the records stay, yet every file is said to be as it was";
  CompleteLeftChanges();
  EXPECT_EQ(ReadBytes(letter), "письмо другого места");
  EXPECT_EQ(ReadBytes(list), "прежний список");
  EXPECT_EQ(ChangeNamesIn(data), std::vector<std::string>{});
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_TRUE(StartsWith(boxes.texts[0], "Прерванное изменение файлов отменено:")) << boxes.texts[0];
  EXPECT_TRUE(EndsWith(boxes.texts[0], "Файл сохранен после начала изменения и оставлен как есть:\n" +
                                           ShownPath(folder + "letter.doc").str()))
      << boxes.texts[0];
}

// A record beside a file that does not read keeps the file's saves refused, as the change
// it records can be neither completed nor taken back; it is said once, with its path and
// what to do.
TEST_F(RefusedPlacement, ARecordThatDoesNotReadIsSaidOnceWithWhatToDo) {
  MessageRecorder boxes;
  const std::string record = data + ".~vorun-change~list.xml.rec";
  WriteBytes(record, "<CHANGE/>");
  g_refusals.unreadable = record;
  for (int save = 0; save < 2; ++save) {
    FileLock lock;
    EXPECT_FALSE(LockSharedFile(lock, folder + "list.xml"));
  }
  g_refusals.unreadable.clear();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_TRUE(StartsWith(boxes.texts[0], "Запись прерванного изменения файлов не прочитана:\n" +
                                             ShownPath(folder + ".~vorun-change~list.xml.rec").str() + "\n\n"))
      << boxes.texts[0];
  EXPECT_NE(boxes.texts[0].find("Дайте этой программе право читать файл записи"), std::string::npos);
}

namespace {

const char kSite1[] = "007707083893_0001.xml";
const char kSite2[] = "007707083893_0002.xml";

// The data folder on a share whose locks each client keeps to itself.
class ChangeOnAShare : public LocalRangeLocks {
 protected:
  ChangeOnAShare() {
    for (const std::string& site : {site1, site2}) WriteBytes(site, "прежняя площадка");
  }
  ~ChangeOnAShare() override { g_refusals.afterCall = nullptr; }

  const CString folder = DataFolderIn(dir);
  const std::string data = NativePath(folder);
  const std::string site1 = data + kSite1, site2 = data + kSite2;
};

}  // namespace

// A workstation that saves two site files together stops once their records are written,
// past its lease; another takes the lock of one of them, which completes the change it
// finds. The first goes on: its save is made, though its own rename is refused.
TEST_F(ChangeOnAShare, AChangeTheTakerCompletedIsItsMakersSave) {
  PausingWorkstation maker("ws-maker", [&] {
    MessageRecorder boxes;
    bool stopped = false;
    g_refusals.afterCall = [&](const char* call, const char* path) {
      if (!stopped && std::string(call) == "create" && EndsWith(path, std::string("~") + kSite1 + ".tmp")) {
        stopped = true;
        StopHere();
      }
    };
    const CString path1 = folder + kSite1, path2 = folder + kSite2;
    FileStamp read1 = StampNow(path1), read2 = StampNow(path2);
    const SharedTogether made = SaveSharedFilesTogether({{path1, "площадка 1", &read1}, {path2, "площадка 2", &read2}});
    return made.result == SharedSave::kSaved ? 0 : made.restored ? 1 : 2;
  });
  ASSERT_TRUE(maker.Stopped());
  MessageRecorder boxes;
  FileLock lock;
  ASSERT_TRUE(LockSharedFile(lock, folder + kSite2));
  lock.Unlock();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_TRUE(StartsWith(boxes.texts[0], "Прерванное изменение файлов завершено:")) << boxes.texts[0];
  maker.GoOn();
  EXPECT_EQ(maker.Ended(), 0) << "1: said not written, every file as it was; 2: said left unfinished";
  EXPECT_EQ(ReadBytes(site1), "площадка 1");
  EXPECT_EQ(ReadBytes(site2), "площадка 2");
  EXPECT_EQ(ChangeNamesIn(data), std::vector<std::string>{});
}

// A change left with a record beside each of its two files: the completion from the first
// record cannot remove the second (the server refuses its delete for every try), the one
// from the second record then can. What became of the change is said once.
TEST_F(ChangeOnAShare, ALeftChangeIsSaidOnceThoughItTookTwoOfItsRecords) {
  const pid_t child = fork();
  if (child == 0) {
    g_refusals.afterCall = [](const char* call, const char* path) {
      if (std::string(call) == "create" && EndsWith(path, std::string("~") + kSite1 + ".tmp")) raise(SIGKILL);
    };
    const CString path1 = folder + kSite1, path2 = folder + kSite2;
    FileStamp read1 = StampNow(path1), read2 = StampNow(path2);
    SaveSharedFilesTogether({{path1, "площадка 1", &read1}, {path2, "площадка 2", &read2}});
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string record2 = data + ".~vorun-change~" + kSite2 + ".rec";
  ASSERT_TRUE(FileExists(record2.c_str()));
  ASSERT_TRUE(FileExists((data + ".~vorun-change~" + kSite1 + ".rec").c_str()));
  g_refusals.refusedDelete = record2;
  g_refusals.refusedDeletes = 5;  // every try of one removal of the records
  MessageRecorder boxes;
  CompleteLeftChanges();
  g_refusals.refusedDeletes = 0;
  g_refusals.refusedDelete.clear();
  ASSERT_EQ(boxes.texts.size(), 1u) << ::testing::PrintToString(boxes.texts);
  EXPECT_TRUE(StartsWith(boxes.texts[0], "Прерванное изменение файлов завершено:")) << boxes.texts[0];
  EXPECT_EQ(ChangeNamesIn(data), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(site1), ReadBytes(site2) == "площадка 2" ? "площадка 1" : "прежняя площадка");
}
