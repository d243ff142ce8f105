// Driver tests of the document group window: a new group and its type, drops of files and
// folders with their confirmation and cancel, the access list and its rights, deleting
// documents, and the statement functions of a statement group.

#include <gtest/gtest.h>

#include <string>

#include "archive_test_support.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "documents/archive/archive_hooks.h"
#include "documents/archive/dlg_archive_group.h"
#include "model/rep_filter.h"
#include "model/user_spr.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/shell.h"
#include "platform/win/test_driver.h"
#include "refbooks/classifiers.h"
#include "ui/list_window.h"

namespace {

// Clears the keep-running flag at the given pump, as "Отмена" of the wait window does.
class CancelAtPump : public MessageRecorder {
 public:
  // The counter goes up before the comparison, so cancelAt is the number of the pump that clears
  // the flag: with 3, two pumps pass and the third cancels.
  void PumpMessages() override {
    if (++pumps == cancelAt) g_bKeepRunning = 0;
  }
  int cancelAt = 0;
};

// Fixture that runs the real window against an archive in a temporary folder. Run opens the window
// and hands it to the test body; a test then compares three things: the window's cur_GROUP, the
// archive object the window was given, and often a second C_ARCH loaded afresh, which shows what
// really reached the disk.
class GroupWindow : public ::testing::Test {
 protected:
  // Replaces the global type list with 1, 3 and 1000. Tests choose a type by its position in this
  // list, so the order matters: position 1 is type 3 and position 2 is type 1000. The archive is
  // loaded with the same two arguments that the tests use when they load it again.
  void SetUp() override {
    SetArchiveUsers();
    savedTypes = arh_gdoc_v;
    arh_gdoc_v.clear();
    for (int32_t number : {1, 3, 1000}) {
      _SPR_ITEM item;
      item.I = number;
      item.N = "Тип";
      arh_gdoc_v.push_back(item);
    }
    archive._load("007707083893", 5);
  }
  // Puts the global types back and drops both hooks. StatementFunctions installs lambdas that hold
  // references to its local vectors, so a hook left in place would point at dead objects in the
  // next test.
  void TearDown() override {
    arh_gdoc_v = savedTypes;
    SetArchiveReportWriter(nullptr);
    SetArchiveReportRequest(nullptr);
  }

  // Returns what add_GROUP gives, which callers use as the index into _GROUP_v. With the default
  // empty user list the ordinary user 5 can add documents; a list such as "3;" restricts access.
  int StoredGroup(int32_t type, int16_t year = 0, const char* users = "") {
    C_ARCH_GROUP g;
    g._G_TYPE = type;
    g._G_YEAR = year;
    g._G_USERS = users;
    return archive.add_GROUP(g);
  }

  // Runs the window on the group (-1 a new one) as the user; returns refresh_needed.
  bool Run(int group, _USER_REC* user, std::function<void(CDlgArchiveGroup&)> act) {
    CDlgArchiveGroup dialog;
    dialog.p_ARCH = &archive;
    dialog.group_index = group;
    dialog.p_USER = user;
    // The handler has to be registered before DoModal, because the test body runs inside that
    // call. The downcast holds since the dialog shown under this id is the one created above.
    driver.OnModal(IDD_ARCHIVE_GROUP, [&](CDialog& shown) {
      act(static_cast<CDlgArchiveGroup&>(shown));
      // A body that has not closed the window leaves here without pressing ОК. Whatever such a
      // test later finds in the archive was therefore stored by the action itself, a drop or a
      // deletion, and not by ОК.
      if (shown.GetSafeHwnd()) shown.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    return dialog.refresh_needed;
  }

  static void Drop(CDlgArchiveGroup& d, std::vector<std::string> paths) {
    DropFiles drop;
    for (const std::string& p : paths) drop.files.push_back(p.c_str());
    // SendMessage returns after the message has been handled, so a pointer to the local drop stays
    // valid for as long as the window reads it. A posted message would outlive it.
    d.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  }

  // n files of the size each in a fresh folder.
  std::string Files(const std::string& name, int n, size_t size) {
    const std::string dir = folder.dir.file(name + "/");
    // The number at the end keeps the contents distinct once the letters repeat: files 0 and 26
    // both consist of "a", but end in "0" and "26". It also makes each file one to three bytes
    // longer than size for the counts used here.
    for (int i = 0; i < n; ++i) WriteBytes(dir + "f" + std::to_string(i) + ".txt", std::string(size, 'a' + i % 26) + std::to_string(i));
    return dir;
  }

  // A group of type 1 holding a.txt, the document as added.
  int GroupHoldingAFile(C_ARCH_DOC& doc) {
    // doc is an output as well: add_DOC completes it, and a caller can pass it to DocPath to find
    // the stored copy.
    const int at = StoredGroup(1);
    WriteBytes(folder.dir.file("a.txt"), "a");
    doc._D_SRC_PATH = folder.dir.file("a.txt").c_str();
    EXPECT_TRUE(archive._GROUP_v[static_cast<size_t>(at)].add_DOC(doc, false, false));
    return at;
  }

  // Another workstation's change of the first group's first document, saved.
  static void ChangeElsewhere(const std::function<void(C_ARCH_DOC&)>& change) {
    // Works on a separate archive object loaded from disk, so the copy held by the open window
    // stays as it was, now out of date. The group and its document must already be stored, because
    // both are taken at index 0 without a check.
    C_ARCH other;
    other._load("007707083893", 5);
    C_ARCH_GROUP& theirs = other._GROUP_v[0];
    change(theirs._G_DOC_v[0]);
    EXPECT_TRUE(theirs.ChangeDocs([&] { return theirs._save(); }));
  }

  _USER_REC& Admin() { return g_Users.users[0]; }
  // The id must belong to a user set up by SetArchiveUsers, since the search result is used as an
  // index directly.
  _USER_REC& User(int id) { return g_Users.users[static_cast<size_t>(g_Users.FindUserById(id))]; }

  WinTestDriver driver;
  ArchiveFolder folder;
  CancelAtPump messages;
  C_ARCH archive;
  std::vector<_SPR_ITEM> savedTypes;
};

}  // namespace

TEST_F(GroupWindow, NewGroupTypeAndStore) {
  const bool refreshed = Run(-1, &User(5), [&](CDlgArchiveGroup& d) {
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_AG_NAME), "название группы документов");
    EXPECT_FALSE(d.m_DateFrom.IsWindowVisible());
    EXPECT_FALSE(d.m_CheckSource.IsWindowVisible());
    // A refused type is undone in both places: the selection goes back to -1 and the group's type
    // stays 0, so the refused 1000 can't be saved later.
    WinTestDriver::Choose(&d, IDC_AG_TYPE, 2);  // 1000 by hand
    EXPECT_EQ(d.m_Type.GetCurSel(), -1);
    EXPECT_EQ(d.cur_GROUP._G_TYPE, 0);
    WinTestDriver::Choose(&d, IDC_AG_TYPE, 1);
    EXPECT_EQ(d.cur_GROUP._G_TYPE, 3);
    WinTestDriver::Retype(&d, IDC_AG_NAME, "  Переписка  ");
    WinTestDriver::Click(&d, IDC_AG_FROM_BTN);
    EXPECT_TRUE(d.m_DateFrom.IsWindowVisible());
    WinTestDriver::Click(&d, IDOK);
  });
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Не определен тип Архива документов!",
                                                      "Ручной ввод документов данной группы запрещен!"}));
  ASSERT_EQ(archive._GROUP_v.size(), 1u);
  const C_ARCH_GROUP& g = archive._GROUP_v[0];
  // The name was typed with two spaces on either side and is stored trimmed.
  EXPECT_EQ(g._G_NAME, "Переписка");
  EXPECT_TRUE(FileExists(g._G_FOLDER + "index_group.xml"));
  // A second archive object reads the folder anew, which proves the type was written to disk and
  // not just kept in memory.
  C_ARCH again;
  again._load("007707083893", 5);
  ASSERT_EQ(again._GROUP_v.size(), 1u);
  EXPECT_EQ(again._GROUP_v[0]._G_TYPE, 3);

  // "Выход" without edits stores nothing.
  Run(-1, &User(5), [](CDlgArchiveGroup& d) { WinTestDriver::Click(&d, IDCANCEL); });
  EXPECT_EQ(archive._GROUP_v.size(), 1u);
}

TEST_F(GroupWindow, DroppedFoldersAndFiles) {
  const int at = StoredGroup(1);
  const std::string in = folder.dir.file("in/");
  WriteBytes(in + "a.txt", "a");
  WriteBytes(in + "sub/b.doc", "b");
  WriteBytes(in + "sub/~$b.doc", "lock");
  WriteBytes(in + "sub/Thumbs.db", "thumbs");
  WriteBytes(in + "sub/empty.txt", "");
  WriteBytes(folder.dir.file("c.pdf"), "c");
  Run(at, &User(5), [&](CDlgArchiveGroup& d) {
    // The first click turns sub-folders off. The dropped folder is then skipped as a whole, even
    // a.txt that lies directly in it, and the user is told there are no files. The second click
    // turns the option on again.
    WinTestDriver::Click(&d, IDC_AG_SUBFOLDERS);
    Drop(d, {in});
    EXPECT_EQ(d.cur_GROUP._G_DOC_v.size(), 0u) << "a folder without sub-folders adds nothing";
    WinTestDriver::Click(&d, IDC_AG_SUBFOLDERS);
    // Of the seven candidates three remain: a.txt, b.doc and c.pdf. The "~$" lock file, Thumbs.db
    // and the empty file are left out without a message, while the missing path is reported and
    // doesn't stop the others.
    Drop(d, {in, folder.dir.file("c.pdf"), folder.dir.file("missing.txt")});
    EXPECT_EQ(d.m_Docs.GetItemCount(), 3);
  });
  std::vector<std::string> names;
  for (const C_ARCH_DOC& doc : archive._GROUP_v[static_cast<size_t>(at)]._G_DOC_v) names.push_back(doc._D_NAME.str());
  // Sorted so that the test doesn't depend on the order in which the folder is listed.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.doc", "c.pdf"}));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Файлы отсутствуют!",
                                                      "Ошибка обработки файла: " + folder.dir.file("missing.txt")}));
  // The drop must leave both global flags at zero, or later code would behave as if a long
  // operation were still running.
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(g_bBatchMode, 0);
}

TEST_F(GroupWindow, LargeDropsAskFirst) {
  const int at = StoredGroup(1);
  // Each set tests one limit. The 120 small files exceed the count while their total of about 1.4
  // KB is shown as 0 Мб; the 3 large ones exceed the size with 12 Мб; the 100 files of 50,000
  // bytes exceed neither.
  const std::string many = Files("many", 120, 10);
  const std::string big = Files("big", 3, 4 * 1048576);  // 12 MB
  const std::string fine = Files("fine", 100, 50000);     // 5 MB
  const std::string kAsk = "Большое количество импортируемых данных:";
  Run(at, &User(5), [&](CDlgArchiveGroup& d) {
    // A handler is registered ahead of each drop that is expected to ask. The drop of "fine" gets
    // none, because no question may appear there.
    driver.OnModal(IDD_LIST_WINDOW, [](CDialog& list) { list.EndDialog(IDCANCEL); });
    Drop(d, {many});
    driver.OnModal(IDD_LIST_WINDOW, [](CDialog& list) { list.EndDialog(IDCANCEL); });
    Drop(d, {big});
    EXPECT_TRUE(d.cur_GROUP._G_DOC_v.empty());
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts[0], kAsk + "\n\n- Файлов: 120\n- Общий размер: 0 Мб\n\nПодтвердите операцию.");
    EXPECT_EQ(messages.texts[1], kAsk + "\n\n- Файлов: 3\n- Общий размер: 12 Мб\n\nПодтвердите операцию.");
    Drop(d, {fine});
    EXPECT_EQ(messages.texts.size(), 2u) << "100 files of 5 MB go without a question";
    EXPECT_EQ(d.cur_GROUP._G_DOC_v.size(), 100u);
    driver.OnModal(IDD_LIST_WINDOW, [](CDialog& list) { list.EndDialog(IDOK); });
    Drop(d, {big});
    // The 100 files of the earlier drop plus the 3 now confirmed; the two cancelled drops added
    // nothing.
    EXPECT_EQ(d.cur_GROUP._G_DOC_v.size(), 103u);
  });
  // An unused handler would be left over here, so this also proves that the last drop did ask
  // before adding its files.
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
}

TEST_F(GroupWindow, CancelStopsBeforeTheNextFile) {
  const int at = StoredGroup(1);
  const std::string dir = Files("five", 5, 10);
  // The flag is cleared at the third pump. Two files are in by then, and the remaining three are
  // not added.
  messages.cancelAt = 3;
  Run(at, &User(5), [&](CDlgArchiveGroup& d) { Drop(d, {dir}); });
  EXPECT_EQ(archive._GROUP_v[static_cast<size_t>(at)]._G_DOC_v.size(), 2u);
  C_ARCH again;
  again._load("007707083893", 5);
  EXPECT_EQ(again._GROUP_v[0]._G_DOC_v.size(), 2u) << "the files stored so far stay";
}

TEST_F(GroupWindow, AccessListAndItsRights) {
  // The list is stored as text, each user id followed by a semicolon.
  const int at = StoredGroup(1, 0, "3;");
  WriteBytes(folder.dir.file("a.txt"), "a");
  messages.AnswerTo("Удалить права пользователя на доступ к документам?\n\nПетрова А.А.", IDYES);
  Run(at, &Admin(), [&](CDlgArchiveGroup& d) {
    ASSERT_EQ(d.m_Users.GetItemCount(), 1);
    // Rows 0 and 1 are refused with a message, and row 3 appends its id, so "3;" becomes "3;12;".
    // Each pass needs its own handler, as each click opens the list again.
    for (int row : {0, 1, 3}) {  // the administrator, user 3 again, then user 12
      driver.OnModal(IDD_LIST_WINDOW, [row](CDialog& list) {
        WinTestDriver::ClickListItem(&list, IDC_LIST_ROWS, row, 1);
        WinTestDriver::Click(&list, IDOK);
      });
      WinTestDriver::Click(&d, IDC_AG_ACCESS);
    }
    EXPECT_EQ(d.cur_GROUP._G_USERS, "3;12;");
    // Row 0 is user 3, whose removal was answered with IDYES in advance; "12;" remains.
    WinTestDriver::ClickListItem(&d, IDC_AG_USERS, 0, 1);
    WinTestDriver::Click(&d, IDC_AG_DEL_USER);
    EXPECT_EQ(d.cur_GROUP._G_USERS, "12;");
    WinTestDriver::Click(&d, IDOK);
  });
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"Пользователь Администратор не требует добавления в перечень!",
                                      "Пользователь уже имеется в списке!",
                                      "Удалить права пользователя на доступ к документам?\n\nПетрова А.А."}));
  EXPECT_EQ(archive._GROUP_v[static_cast<size_t>(at)]._G_USERS, "12;");

  // An unlisted user may neither add nor open.
  archive._GROUP_v[static_cast<size_t>(at)]._G_DOC_v.resize(1);
  messages.texts.clear();
  // User 5 is not in "12;", so the drop and the attempt to open are each refused with the same
  // text.
  Run(at, &User(5), [&](CDlgArchiveGroup& d) {
    Drop(d, {folder.dir.file("a.txt")});
    WinTestDriver::Click(&d, IDC_AG_VIEW);
  });
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"Отсутствуют необходимые права.", "Отсутствуют необходимые права."}));
  // The one document is the blank entry made by resize above, so the drop added nothing.
  EXPECT_EQ(archive._GROUP_v[static_cast<size_t>(at)]._G_DOC_v.size(), 1u);
}

TEST_F(GroupWindow, DeletingADocumentKeepsTheUnsavedEdits) {
  const int at = StoredGroup(1);
  WriteBytes(folder.dir.file("a.txt"), "a");
  WriteBytes(folder.dir.file("b.txt"), "b");
  messages.AnswerTo("Удалить файл? \n\na.txt", IDYES);
  Run(at, &User(5), [&](CDlgArchiveGroup& d) {
    Drop(d, {folder.dir.file("a.txt"), folder.dir.file("b.txt")});
    WinTestDriver::PressKey(&d, VK_F12);
    EXPECT_FALSE(d.m_Delete.IsWindowVisible()) << "F12 does nothing for a non-administrator";
    // The user is switched while the window is open. The same key now shows the button, so the
    // right is judged when F12 is pressed and not when the window opens.
    d.p_USER = &Admin();
    WinTestDriver::PressKey(&d, VK_F12);
    EXPECT_TRUE(d.m_Delete.IsWindowVisible());
    // This edit is never confirmed with ОК. Finding "N-5" on disk afterwards means the deletion
    // saved the group together with the pending edits.
    WinTestDriver::Retype(&d, IDC_AG_NOM, "N-5");
    WinTestDriver::ClickListItem(&d, IDC_AG_DOCS, 0, 2);
    WinTestDriver::Click(&d, IDC_AG_DELETE);
    EXPECT_EQ(d.m_Docs.GetItemCount(), 1);
  });
  const C_ARCH_GROUP& g = archive._GROUP_v[static_cast<size_t>(at)];
  ASSERT_EQ(g._G_DOC_v.size(), 1u);
  EXPECT_EQ(g._G_DOC_v[0]._D_NAME, "b.txt");
  EXPECT_EQ(g._G_NOM, "N-5");
  C_ARCH again;
  again._load("007707083893", 5);
  EXPECT_EQ(again._GROUP_v[0]._G_NOM, "N-5");
  EXPECT_EQ(again._GROUP_v[0]._G_DOC_v.size(), 1u);
}

// A document another workstation changed after the window showed it is not deleted: the
// refusal is said and the list shows the document as stored.
TEST_F(GroupWindow, ADocumentChangedElsewhereStaysAndIsShownAsStored) {
  C_ARCH_DOC doc;
  const int at = GroupHoldingAFile(doc);
  messages.AnswerTo("Удалить файл? \n\na.txt", IDYES);
  Run(at, &Admin(), [&](CDlgArchiveGroup& d) {
    // The change comes after the window has loaded its copy and before the deletion, which is the
    // order that makes the window's copy stale.
    ChangeElsewhere([](C_ARCH_DOC& theirs) { theirs._D_NOTE = "Подписан"; });
    WinTestDriver::PressKey(&d, VK_F12);
    WinTestDriver::ClickListItem(&d, IDC_AG_DOCS, 0, 2);
    WinTestDriver::Click(&d, IDC_AG_DELETE);
    ASSERT_EQ(d.m_Docs.GetItemCount(), 1);
    EXPECT_EQ(d.m_Docs.GetItemText(0, 2), "Подписан");
  });
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Удалить файл? \n\na.txt",
                                                      "Документ изменен на другом рабочем месте и не удален:\na.txt"}));
  // The refusal must protect the file itself as well as its entry in the list.
  EXPECT_TRUE(FileExists(archive._GROUP_v[static_cast<size_t>(at)].DocPath(doc)));
}

// ОК saves only what the window's user changed: a mark another workstation set meanwhile
// stays. A group deleted elsewhere is said on ОК, and the window stays with its edits.
TEST_F(GroupWindow, OkKeepsWhatAnotherWorkstationChanged) {
  C_ARCH_DOC doc;
  const int at = GroupHoldingAFile(doc);
  Run(at, &User(5), [&](CDlgArchiveGroup& d) {
    // Both sides change the same document but different fields: the mark here, the note in the
    // window. Saving the window's whole copy would put the mark back to its old value.
    ChangeElsewhere([](C_ARCH_DOC& theirs) { theirs._D_ST1 = 1; });
    WinTestDriver::ClickListItem(&d, IDC_AG_DOCS, 0, 2);
    WinTestDriver::Retype(&d, IDC_AG_DOC_NOTE, "Подписан");
    WinTestDriver::Click(&d, IDOK);
    EXPECT_TRUE(d.IsEnded());
  });
  C_ARCH again;
  again._load("007707083893", 5);
  EXPECT_EQ(again._GROUP_v[0]._G_DOC_v[0]._D_NOTE, "Подписан");
  EXPECT_EQ(again._GROUP_v[0]._G_DOC_v[0]._D_ST1, 1);
  // A merge without conflict is silent.
  EXPECT_TRUE(messages.texts.empty());

  Run(at, &User(5), [&](CDlgArchiveGroup& d) {
    // The group disappears from disk while the window is open. The test's archive object still
    // holds it in memory, so its index and folder path can be used in the checks below.
    ASSERT_TRUE(again.del_GROUP(0));
    WinTestDriver::Retype(&d, IDC_AG_NOM, "N-7");
    WinTestDriver::Click(&d, IDOK);
    EXPECT_FALSE(d.IsEnded()) << "the window stays";
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_AG_NOM), "N-7");
  });
  // ОК must not bring the deleted group back by creating its folder again.
  EXPECT_FALSE(DirectoryExists(archive._GROUP_v[static_cast<size_t>(at)]._G_FOLDER));
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"Группа документов удалена на другом рабочем месте:\n" +
                                      ShownPath(archive._GROUP_v[static_cast<size_t>(at)]._G_FOLDER).str()}));
}

TEST_F(GroupWindow, StatementFunctions) {
  const int at = StoredGroup(ARCH_TYPE_STATEMENTS, 2021);
  // The reference is taken after the group has been added, because growing _GROUP_v could move its
  // elements. Adding documents changes just the vector inside the group.
  C_ARCH_GROUP& g = archive._GROUP_v[static_cast<size_t>(at)];
  const char* days[] = {"12.05.2021", "13.05.2021"};
  for (const char* day : days) {
    WriteBytes(folder.dir.file(std::string(day) + ".vt1"),
               StatementText(day, {"G1"}, "1,00|2,00|3,00|4,00|5,00|6,00|7,00|8,00|9,00|10,00"));
    C_ARCH_DOC d;
    d._D_SRC_PATH = folder.dir.file(std::string(day) + ".vt1").c_str();
    ASSERT_TRUE(g.add_DOC(d, false, false));
  }
  std::vector<_REP_FILTER> requests;
  // Both hooks copy what they receive, so the checks can run after the window has closed.
  SetArchiveReportRequest([&](const _REP_FILTER& r) { requests.push_back(r); });
  std::vector<CReportBuilder> reports;
  SetArchiveReportWriter([&](CReportBuilder& b) { reports.push_back(b); });
  Run(at, &User(5), [&](CDlgArchiveGroup& d) {
    EXPECT_TRUE(d.m_CheckSource.IsWindowVisible());
    EXPECT_FALSE(d.m_Type.IsWindowEnabled());
    // Selecting a row sets both ends of the date range to that statement's day and fills the ten
    // amount fields.
    WinTestDriver::ClickListItem(&d, IDC_AG_DOCS, 0, 2);
    CTime from, to;
    d.m_RangeFrom.GetTime(from);
    d.m_RangeTo.GetTime(to);
    EXPECT_EQ(from.Format("%d.%m.%Y"), "12.05.2021");
    EXPECT_EQ(to.Format("%d.%m.%Y"), "12.05.2021");
    // The odd ids come first and then the even ones, in the order of the amounts in the statement:
    // 1.00 to 5.00 belong in 1591 to 1599, and 6.00 to 10.00 in 1592 to 1600.
    const int edits[] = {1591, 1593, 1595, 1597, 1599, 1592, 1594, 1596, 1598, 1600};
    for (int t = 0; t < 10; ++t) EXPECT_EQ(WinTestDriver::Text(&d, edits[t]), FormatMoney(t + 1.0)) << edits[t];

    // The end of the range is still 12.05.2021, so a start of 14.05.2021 is later than the end:
    // the window gives a message and sends no request.
    WinTestDriver::PickDate(&d, IDC_AG_RANGE_FROM, 2021, 5, 14);
    WinTestDriver::Click(&d, IDC_AG_CHECK_BASE);
    EXPECT_TRUE(requests.empty());
    WinTestDriver::PickDate(&d, IDC_AG_RANGE_FROM, 2021, 5, 1);
    WinTestDriver::PickDate(&d, IDC_AG_RANGE_TO, 2021, 5, 31);
    WinTestDriver::Click(&d, IDC_AG_CHECK_BASE);

    // The check: no settlement documents or notices, so G1 stays unmatched.
    WinTestDriver::Click(&d, IDC_AG_CHECK_SOURCE);
    EXPECT_EQ(d.m_Docs.GetItemText(0, 3), "Ошибка!");
    WinTestDriver::Click(&d, IDC_AG_ERRORS);

    // The values differ so that a swapped counter would show in the text: 3 is the total, 2 the
    // number to process, 1 the number rejected and 0 the read errors.
    CReportBuilder result;
    result.counters[0] = 3;
    result.counters[1] = 2;
    result.counters[2] = 1;
    result.counters[3] = 0;
    ASSERT_EQ(p_ArchiveGroupDlg, &d);
    ASSERT_NE(g_pDocGroupWnd, nullptr) << "the open window takes report 18";
    g_pDocGroupWnd->ReceiveReport(result);
  });
  // Both globals are set just while the window is open. Left behind, they would lead an incoming
  // report to a destroyed window.
  EXPECT_EQ(p_ArchiveGroupDlg, nullptr);
  EXPECT_EQ(g_pDocGroupWnd, nullptr);
  // One request from two clicks, as the reversed range sent none. It carries the group's GUID and
  // year and the corrected dates.
  ASSERT_EQ(requests.size(), 1u);
  const _REP_FILTER& r = requests[0];
  EXPECT_EQ(r.req_no, 18);
  EXPECT_EQ(r.inn, "007707083893");
  EXPECT_EQ(r.zapros, g._G_GUID);
  EXPECT_EQ(r.np_year, 2021);
  EXPECT_EQ(r.post_from, Midnight(2021, 5, 1));
  EXPECT_EQ(r.post_to, Midnight(2021, 5, 31));
  EXPECT_EQ(r.subst_code, ARCH_TYPE_STATEMENTS);
  EXPECT_EQ(r.t_id, 5);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].number, 19);
  EXPECT_EQ(reports[0].count_text, "13.05.2021") << "the check selects the last row again";
  // The single payment is G1, which found no match.
  EXPECT_EQ(reports[0].groups[0].payments.size(), 1u);
  const std::vector<std::string> expected = {
      "Не верный диапазон дат документов!",
      "Расчетные документы. ГРУППА ДОКУМЕНТОВ 1001 не найдена!",
      "Уведомления. ГРУППА ДОКУМЕНТОВ 1002 не найдена!",
      "Расчетные документы. ГРУППА ДОКУМЕНТОВ 1001 не найдена!",
      "Уведомления. ГРУППА ДОКУМЕНТОВ 1002 не найдена!",
      "Синхронизация данных по выписке.\n\n- всего: 3\n- отклонено: 1\n- к обработке: 2\n- ошибка чтения данных: 0"};
  // The whole list is compared, so an extra message or a changed order fails the test too.
  EXPECT_EQ(messages.texts, expected);
  // A failed check shows an error in the list but leaves the document's stored mark at 0.
  EXPECT_EQ(g._G_DOC_v[0]._D_ST1, 0);
}
