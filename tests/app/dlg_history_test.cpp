// The history window: rights, the filters' start, deleting entries.

#include <gtest/gtest.h>

#include "app/dlg_history.h"
#include "app_test_support.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"

namespace {

using D = WinTestDriver;

// User 11 is the role 1 user of WriteUsers, which is why the list later shows "11. Роль 1". Time,
// user and sums are the same in all entries, so tests tell them apart by period, number, code and
// text.
HistoryRecord Entry(int16_t y, int16_t k, int16_t n, int32_t code, const char* text = "") {
  HistoryRecord e;
  e.T = CTime(2021, 3, 4, 10, 20, 0);
  e.U = 11;
  e.Y = y;
  e.K = k;
  e.N = n;
  e.C = code;
  e.P = 100;
  e.S = 150.5;
  e.PR = text;
  return e;
}

// An open site with a history of four entries, two of them for the whole year 2020,
// and the whole year as the current period.
class HistoryWindow : public ::testing::Test {
 protected:
  // The order matters: the user file is written before the users are loaded, and the log folder is
  // made and the site's keys are set before load_log, which has to leave bLog set for the rest to
  // work.
  void SetUp() override {
    tree.WriteUsers();
    g_Users.Load(g_ProgramFolder);
    CreateFolderTree(_base_patch + "log");
    CreateFolderTree(_sprav_patch);
    WriteBytes(NativePath(_sprav_patch + "history.xml"), ReadBytes(FixturePath("") + "../../data/base/sprav/history.xml"));
    g_CurEnterpriseFile.OBJ.INN = "005200000001";
    g_CurEnterpriseFile.OBJ.___I = 1;
    g_CurEnterpriseFile.load_log();
    ASSERT_TRUE(g_CurEnterpriseFile.bLog);
    // Positions matter to the tests: 0 and 2 are the whole-year entries, 1 is the first quarter of
    // 2020, and 3 is the only one of 2021 and the only one with number 1.
    g_CurEnterpriseFile.history = {Entry(2020, 5, 0, 2, "первая"), Entry(2020, 1, 0, 5), Entry(2020, 5, 0, 3, "третья"),
                                   Entry(2021, 2, 1, 2)};
    // Saved to disk as well, because some tests read the log again or open it through a second
    // EnterpriseFile.
    ASSERT_TRUE(g_CurEnterpriseFile.save_log());
    PeriodData year;
    year.Y = 2020;
    year.K = 5;
    g_CurEnterpriseFile.OBJ.OTP_v = {year};
    g_CurPeriodIndex = 0;
  }
  // AppTree's destructor clears the open site but leaves this index alone, so it is reset here;
  // otherwise it would name a period that is gone.
  void TearDown() override { g_CurPeriodIndex = -1; }

  AppTree tree;
  WinTestDriver driver;
  MessageRecorder boxes;
};

// For each role exactly one thing happens: roles 1 and 3 open the window without a message, the
// others get the refusal and no window. WriteUsers stores the roles in order, so role N is at
// index N - 1.
TEST_F(HistoryWindow, OnlyRolesOneAndThreeView) {
  for (int role = 1; role <= 5; ++role) {
    boxes.texts.clear();
    const size_t shown = driver.modalTemplates.size();
    const bool views = role == 1 || role == 3;
    if (views) driver.OnModal(IDD_HISTORY, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    ShowHistoryWindow(&g_Users.users[role - 1], nullptr);
    EXPECT_EQ(driver.modalTemplates.size() > shown, views) << role;
    EXPECT_EQ(boxes.texts, views ? std::vector<std::string>{} : std::vector<std::string>{kRights}) << role;
  }
  ShowHistoryWindow(nullptr, nullptr);
  EXPECT_EQ(boxes.texts.back(), kRights);
  // The window itself refuses a role that may not view.
  CDlgHistory direct(nullptr, 2);
  // The handler does nothing: the refusal has to come from the window itself, built here directly
  // with role 2.
  driver.OnModal(IDD_HISTORY, [](CDialog&) {});
  boxes.texts.clear();
  direct.DoModal();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kRights});
}

TEST_F(HistoryWindow, WholeYearSelectsAllQuartersButFiltersItsQuarter) {
  CDlgHistory dialog(nullptr, 3);
  driver.OnModal(IDD_HISTORY, [](CDialog& shown) {
    auto& h = static_cast<CDlgHistory&>(shown);
    // The quarter list stands on its "all" item while the filter behind it still holds quarter 5,
    // so only entries 0 and 2 are listed. Choosing the same item by hand at the next step really
    // opens the filter.
    EXPECT_EQ(h.m_Quarter.GetCurSel(), 4);  // "- все -"
    EXPECT_EQ(h.m_Year.GetCurSel(), 20);
    EXPECT_EQ(h.m_Number.GetCurSel(), 0);
    EXPECT_EQ(h.m_User.GetCurSel(), h.m_User.GetCount() - 1);
    ASSERT_EQ(h.m_List.GetItemCount(), 2);
    // The first column is the entry's position in the history, not its row: the second row shows
    // 2.
    EXPECT_EQ(h.m_List.GetItemText(0, 0), "0");
    EXPECT_EQ(h.m_List.GetItemText(1, 0), "2");
    EXPECT_EQ(h.m_List.GetItemText(1, 1), "04.03.21/10:20");
    EXPECT_EQ(h.m_List.GetItemText(1, 2), "11. Роль 1");
    EXPECT_EQ(h.m_List.GetItemText(1, 8), "3. Добавление периода");
    EXPECT_EQ(D::Text(&h, IDC_HISTORY_TEXT), "третья");  // the last row is selected
    // The user opens the quarter filter: every 2020 entry.
    D::Choose(&h, IDC_HISTORY_QUARTER, 4);
    // Entry 1, of the first quarter, joins the two whole-year ones; the entry of 2021 is still
    // held back by the year.
    EXPECT_EQ(h.m_List.GetItemCount(), 3);
    D::Choose(&h, IDC_HISTORY_ACTION, h.m_Action.GetCount() - 1);
    // Year and action are now open, but the entry of 2021 has number 1 and stays out until that
    // number is chosen, after which it is the only one left.
    D::Choose(&h, IDC_HISTORY_YEAR, 50);
    EXPECT_EQ(h.m_List.GetItemCount(), 3);  // the number filter still holds 0
    D::Choose(&h, IDC_HISTORY_NUMBER, 1);
    EXPECT_EQ(h.m_List.GetItemCount(), 1);
    shown.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
}

// The open value is -1 for four of the filters but 10000 for the action.
TEST_F(HistoryWindow, WithoutACurrentPeriodEveryFilterStartsOpen) {
  g_CurPeriodIndex = -1;
  CDlgHistory dialog(nullptr, 1);
  driver.OnModal(IDD_HISTORY, [](CDialog& shown) {
    auto& h = static_cast<CDlgHistory&>(shown);
    EXPECT_EQ(h.m_FilterUser, -1);
    EXPECT_EQ(h.m_FilterYear, -1);
    EXPECT_EQ(h.m_FilterQuarter, -1);
    EXPECT_EQ(h.m_FilterNumber, -1);
    EXPECT_EQ(h.m_FilterAction, 10000);
    EXPECT_EQ(h.m_List.GetItemCount(), 4);
    shown.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
}

TEST_F(HistoryWindow, DeletingNeedsRoleOneAndStaysDeleted) {
  g_CurPeriodIndex = -1;
  struct Case {
    int16_t role;
    int answer;
    size_t left;
  };
  // The cases run in turn on the same log, so each count builds on the one before: role 3 is
  // refused and 4 stay, Cancel keeps 4, Yes removes the selected entry and leaves 3, and No
  // empties the whole history.
  for (const Case& c : {Case{3, IDYES, 4}, Case{1, IDCANCEL, 4}, Case{1, IDYES, 3}, Case{1, IDNO, 0}}) {
    boxes.texts.clear();
    CDlgHistory dialog(nullptr, c.role);
    driver.OnModal(IDD_HISTORY, [&](CDialog& shown) {
      // An answer is queued only where the question will be asked. Role 3 is refused first, so its
      // answer would stay in the queue and be taken by the next case.
      if (c.role == 1) boxes.answers.push_back(c.answer);
      static_cast<CDlgHistory&>(shown).OnBtnDelete();
      shown.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    if (c.role != 1) {
      EXPECT_EQ(boxes.texts, std::vector<std::string>{"Недостаточно прав для выполнения действия"});
    }
    // Reading from disk proves that the deletion was stored, not just made in memory.
    g_CurEnterpriseFile.read_log();  // as the site is opened again
    EXPECT_EQ(g_CurEnterpriseFile.history.size(), c.left) << c.role << " " << c.answer;
  }
}

// Another workstation appends to the site's log before the window opens and, while it
// is open, deletes the first entry and appends another: the window shows the log as it
// was when it opened, and deleting the third entry there leaves the other's changes.
TEST_F(HistoryWindow, DeletingFindsTheEntryInTheLogAsItIsNow) {
  g_CurPeriodIndex = -1;
  // Each call loads the log anew into an object of its own, so it sees what is stored at that
  // moment and shares no history with the open site.
  const auto other = [] {
    EnterpriseFile site;
    site.OBJ = g_CurEnterpriseFile.OBJ;
    site.load_log();
    return site;
  };
  other().log_action(20, 12, nullptr, "до открытия");
  CDlgHistory dialog(nullptr, 1);
  driver.OnModal(IDD_HISTORY, [&](CDialog& shown) {
    auto& h = static_cast<CDlgHistory&>(shown);
    EXPECT_EQ(h.m_List.GetItemCount(), 5);
    EnterpriseFile elsewhere = other();
    // The first entry goes and one is appended, so the stored log has five entries again, but
    // "третья" is now at position 1 while the window still shows it in row 2. Deleting by position
    // would remove the wrong entry.
    elsewhere.history.erase(elsewhere.history.begin());
    ASSERT_TRUE(elsewhere.save_log());
    other().log_action(20, 12, nullptr, "после открытия");
    D::ClickListItem(&h, IDC_HISTORY_LIST, 2, 1);
    EXPECT_EQ(D::Text(&h, IDC_HISTORY_TEXT), "третья");
    boxes.answers.push_back(IDYES);
    h.OnBtnDelete();
    // Five stored entries less "третья" leave four, and the list has been filled again from the
    // stored log.
    EXPECT_EQ(h.m_List.GetItemCount(), 4) << "the log as it is now";
    EXPECT_EQ(boxes.texts.size(), 1u) << "only the question";
    // An entry the other deletes meanwhile is said to be gone.
    EnterpriseFile deleting = other();
    // Starts at 9 so that the 0 checked below can only have been written by the call.
    size_t missing = 9;
    // Position 2 is "до открытия", which the window still shows in row 2, so the deletion tried
    // next finds nothing to remove.
    ASSERT_TRUE(deleting.delete_log_entries({deleting.history[2]}, &missing));
    EXPECT_EQ(missing, 0u);
    D::ClickListItem(&h, IDC_HISTORY_LIST, 2, 1);
    boxes.answers.push_back(IDYES);
    h.OnBtnDelete();
    EXPECT_EQ(boxes.texts.back(), "Запись истории удалена или изменена на другом рабочем месте.");
    EXPECT_EQ(h.m_List.GetItemCount(), 3);
    shown.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  std::vector<std::string> texts;
  for (const HistoryRecord& entry : other().history) texts.push_back(entry.PR.str());
  // What is left is the entry of the first quarter of 2020, the one of 2021, both without text,
  // and the one appended while the window was open.
  EXPECT_EQ(texts, (std::vector<std::string>{"", "", "после открытия"}));
}

}  // namespace
