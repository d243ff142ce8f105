// Driver tests of the organisation archive window on the fixture archive: the lists,
// Escape, the delete of a group by role, the name edit, and a group added through the
// group window.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_test_support.h"
#include "documents/archive/dlg_archive_group.h"
#include "documents/archive/dlg_doc_archive.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "refbooks/classifiers.h"

namespace {

// Opens the archive window modally over a fixture archive on disk and lets a test act as the user
// inside it. Run registers the test's lambda with the driver, then calls DoModal; the driver
// passes the shown dialog to the lambda, which clicks, checks and ends the window, and the test
// body afterwards checks the messages and the stored files. The global type list is swapped for a
// short one around a test, and gtest builds a new fixture object per test, so the recorded
// messages start afresh.
class DocArchiveWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    SetArchiveUsers();
    savedTypes = arh_gdoc_v;
    arh_gdoc_v.clear();
    // The numbers have gaps, so a type's number differs from its row: row 1 of the list is type 3,
    // which the test of the added group relies on.
    for (int32_t number : {1, 3, 5, 1000}) {
      _SPR_ITEM item;
      item.I = number;
      item.N = "Тип";
      arh_gdoc_v.push_back(item);
    }
  }
  // gtest runs TearDown even after a failed ASSERT in the test body, so the short list does not
  // leak into later tests.
  void TearDown() override { arh_gdoc_v = savedTypes; }

  // Runs the window for the fixture organisation as the user, acting on it, and
  // returns how it ended.
  INT_PTR Run(_USER_REC* user, std::function<void(CDlg_DocArchive&)> act) {
    CDlg_DocArchive dialog;
    dialog.org_INN = "7707083893";
    dialog.p_USER = user;
    // The handler must be in place before DoModal, which returns once the window has ended.
    // Nothing here ends it, so the act has to, by OK, Cancel or OnOK.
    driver.OnModal(IDD_DOC_ARCHIVE, [&](CDialog& shown) { act(static_cast<CDlg_DocArchive&>(shown)); });
    return dialog.DoModal();
  }

  WinTestDriver driver;
  ArchiveFolder folder{true};
  MessageRecorder messages;
  std::vector<_SPR_ITEM> savedTypes;
};

}  // namespace

TEST_F(DocArchiveWindow, ListsFillAndEscapeDoesNothing) {
  const INT_PTR result = Run(&g_Users.users[2], [](CDlg_DocArchive& d) {
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_ARCH_INN), "7707083893") << "the INN, not its padded key";
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_ARCH_NAME), "ПАО \"Зарница\"");
    ASSERT_EQ(d.m_Groups.GetItemCount(), 3);
    EXPECT_EQ(d.m_Groups.GetSelected(), 2) << "the last group is selected";
    EXPECT_EQ(d.m_Docs.GetItemCount(), 0);
    WinTestDriver::ClickListItem(&d, IDC_ARCH_GROUPS, 0, 3);
    ASSERT_EQ(d.m_Docs.GetItemCount(), 3);
    // A document without its dates shows the day its stored file's name records; one
    // added without a treasury file's date the day it was added.
    EXPECT_EQ(d.m_Docs.GetItemText(0, 1), "01.01.2021");
    EXPECT_EQ(d.m_Docs.GetItemText(1, 1), "02.03.2021");
    EXPECT_EQ(d.m_Docs.GetItemText(2, 1), "04.03.2021");
    EXPECT_EQ(d.m_Groups.GetItemText(0, 4), "3");
    // A double click opens the document: the fixture holds no stored files.
    WinTestDriver::ClickListItem(&d, IDC_ARCH_DOCS, 1, 2, true);
    WinTestDriver::PressKey(&d, VK_ESCAPE);
    WinTestDriver::Click(&d, IDOK);
  });
  // An MFC dialog by default answers Escape with IDCANCEL; getting IDOK shows that the later click
  // on OK ended it.
  EXPECT_EQ(result, IDOK) << "Escape left the window open";
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Ошибка количества файлов в архиве: 0"}));
}

// F12 shows the delete button to users[2] as well, so the role counts at the click: users[2] gets
// no question and the group stays, users[0] is asked first.
TEST_F(DocArchiveWindow, OnlyAnAdministratorDeletesAGroup) {
  // The folder carries the INN padded with zeros to twelve digits: 7707083893 becomes
  // 007707083893.
  const std::string group = folder.archive() + "007707083893/1_1609459200";
  Run(&g_Users.users[2], [](CDlg_DocArchive& d) {
    WinTestDriver::ClickListItem(&d, IDC_ARCH_GROUPS, 0, 3);
    WinTestDriver::PressKey(&d, VK_F12);
    EXPECT_TRUE(d.m_Delete.IsWindowVisible());
    WinTestDriver::Click(&d, IDC_ARCH_DELETE);
    d.OnOK();
  });
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_TRUE(DirectoryExists(group.c_str()));

  // Answers to the same question are taken in order: the first click on delete gets No, the second
  // Yes.
  messages.AnswerTo("Удалить Папку документов?", IDNO);
  messages.AnswerTo("Удалить Папку документов?", IDYES);
  Run(&g_Users.users[0], [&](CDlg_DocArchive& d) {
    WinTestDriver::PressKey(&d, VK_F12);
    WinTestDriver::ClickListItem(&d, IDC_ARCH_GROUPS, 0, 3);
    WinTestDriver::Click(&d, IDC_ARCH_DELETE);
    EXPECT_TRUE(DirectoryExists(group.c_str())) << "No keeps it";
    WinTestDriver::Click(&d, IDC_ARCH_DELETE);
    EXPECT_EQ(d.m_Groups.GetItemCount(), 2);
    d.OnOK();
  });
  EXPECT_FALSE(DirectoryExists(group.c_str()));
}

// A document another workstation added to the group after the window listed it: the
// delete names it and asks again; No keeps the group, and the window lists the document.
TEST_F(DocArchiveWindow, ADocumentAddedElsewhereIsAskedAboutBeforeTheGroupGoes) {
  const std::string group = folder.archive() + "007707083893/1_1609459200";
  messages.AnswerTo("Удалить Папку документов?", IDYES);
  Run(&g_Users.users[0], [&](CDlg_DocArchive& d) {
    // A second C_ARCH plays the other workstation. It changes the disk after the window has read
    // its list, so the window still counts 3 documents in the group.
    C_ARCH other;
    ASSERT_TRUE(other._load("7707083893", 1));
    WriteBytes(folder.dir.file("Отчет.pdf"), "отчет");
    C_ARCH_DOC doc;
    doc._D_SRC_PATH = folder.dir.file("Отчет.pdf").c_str();
    ASSERT_TRUE(other._GROUP_v[0].add_DOC(doc, false, false));
    WinTestDriver::PressKey(&d, VK_F12);
    WinTestDriver::ClickListItem(&d, IDC_ARCH_GROUPS, 0, 3);
    WinTestDriver::Click(&d, IDC_ARCH_DELETE);
    EXPECT_EQ(d.m_Groups.GetItemText(0, 4), "4");
    d.OnOK();
  });
  EXPECT_TRUE(DirectoryExists(group.c_str()));
  // The queued Yes covers the plain question; the longer second one has no answer queued, and the
  // group survives it.
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[1], "В папке документов есть документы, добавленные на другом рабочем месте:\nОтчет.pdf"
                               "\n\nУдалить Папку документов?");
}

TEST_F(DocArchiveWindow, NameEditsAskBeforeLeavingAndSaveOnOk) {
  const std::string index = folder.archive() + "007707083893/index_arh.xml";
  const std::string before = ReadBytes(index);
  messages.AnswerTo("Данные изменены!\n\nВыйти без сохранения?", IDNO);
  messages.AnswerTo("Данные изменены!\n\nВыйти без сохранения?", IDYES);
  const INT_PTR left = Run(&g_Users.users[2], [](CDlg_DocArchive& d) {
    // The spaces around the name are dropped before it reaches ARCH, although this edit is never
    // saved.
    WinTestDriver::Retype(&d, IDC_ARCH_NAME, "  ПАО \"Зарница-2\"  ");
    WinTestDriver::Click(&d, IDCANCEL);
    EXPECT_TRUE(d.GetSafeHwnd()) << "No keeps the window open";
    EXPECT_EQ(d.ARCH._NAME, "ПАО \"Зарница-2\"");
    WinTestDriver::Click(&d, IDCANCEL);
  });
  EXPECT_EQ(left, IDCANCEL);
  EXPECT_EQ(ReadBytes(index), before);

  Run(&g_Users.users[2], [](CDlg_DocArchive& d) {
    WinTestDriver::Retype(&d, IDC_ARCH_ADDR, "г. Москва, ул. Вавилова, 21");
    WinTestDriver::Click(&d, IDOK);
  });
  EXPECT_NE(ReadBytes(index).find("A=\"г. Москва, ул. Вавилова, 21\""), std::string::npos);
}

// A save that fails is said and keeps the window open with what was typed.
TEST_F(DocArchiveWindow, AFailedSaveIsSaidAndTheWindowStays) {
  const std::string index = folder.archive() + "007707083893/index_arh.xml";
  const std::string real = index + ".real";
  // The index turned into a link can still be read, so the window opens, but the save refuses it.
  std::filesystem::rename(index, real);
  std::filesystem::create_symlink(real, index);
  const INT_PTR left = Run(&g_Users.users[2], [&](CDlg_DocArchive& d) {
    WinTestDriver::Retype(&d, IDC_ARCH_NAME, "ПАО \"Зарница-3\"");
    WinTestDriver::Click(&d, IDOK);
    EXPECT_FALSE(d.IsEnded()) << "the window stays";
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_ARCH_NAME), "ПАО \"Зарница-3\"");
    // remove takes away the link, not the file it points to; with the real index back, the same OK
    // succeeds without retyping.
    std::filesystem::remove(index);
    std::filesystem::rename(real, index);
    WinTestDriver::Click(&d, IDOK);
  });
  EXPECT_EQ(left, IDOK);
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"Ошибка сохранения данных о документах предприятия ИНН:\n7707083893"}));
  // The value stands in double quotes in the XML, so its own quotes are stored as entities.
  EXPECT_NE(ReadBytes(index).find("N=\"ПАО &quot;Зарница-3&quot;\""), std::string::npos);
}

TEST_F(DocArchiveWindow, AddedGroupIsTheLastRowSelected) {
  driver.OnModal(IDD_ARCHIVE_GROUP, [](CDialog& shown) {
    WinTestDriver::Choose(&shown, IDC_AG_TYPE, 1);
    WinTestDriver::Retype(&shown, IDC_AG_NAME, "Новые договоры");
    WinTestDriver::Click(&shown, IDOK);
  });
  Run(&g_Users.users[2], [](CDlg_DocArchive& d) {
    WinTestDriver::Click(&d, IDC_ARCH_ADD);
    ASSERT_EQ(d.m_Groups.GetItemCount(), 4);
    EXPECT_EQ(d.m_Groups.GetSelected(), 3);
    EXPECT_EQ(d.m_Groups.GetItemText(3, 3), "Новые договоры");
    EXPECT_EQ(d.ARCH._GROUP_v[3]._G_TYPE, 3);
    d.OnOK();
  });
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Не определен тип Архива документов!"}));
  C_ARCH again;
  // Reading the archive afresh shows that the group reached the disk. The padded key is accepted
  // here, as the bare INN is in the test where another workstation adds a document.
  again._load("007707083893", 1);
  EXPECT_EQ(again._GROUP_v.size(), 4u);
}
