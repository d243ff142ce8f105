// The revenue plan window driven as a user would: the year, the codes and plans typed
// into the grid, the municipality picker, the rows added and removed, the plan
// percentage, the facts of "Обновить" and the close prompt.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "kit_driver.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/stuff_reference.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "reports/register_reports.h"
#include "reports/windows/dlg_plan_by_district.h"
#include "test_support.h"
#include "ui/dlg_number.h"
#include "ui/list_window.h"
#include "workspace/workspace_host.h"

namespace plan_by_district_test {

using D = WinTestDriver;

const char kStationary[] = "04811201010016000120";
// The question texts serve both to choose the answer in boxes.byText and to check which boxes
// appeared, so they must match the window's wording exactly.
const char kDelete[] = "Удалить бюджетополучателя?";
const char kClose[] = "Данные изменены, сохранить?";

// The main window's report request for report 17: the collector, then the open plan
// window; the requests are kept.
class PlanHost : public IdleWorkspaceHost {
 public:
  // Takes the place of the global host for its own lifetime and puts the previous one back at the
  // end.
  PlanHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~PlanHost() override { g_WorkspaceHost = previous_; }
  // The report is collected and handed to the window before this returns, so a test can check the
  // facts right after clicking the refresh button.
  void _REP_req(const _REP_FILTER& request) override {
    requests.push_back(request);
    // With no plan window open the request is still recorded, but there is nobody to receive a
    // report.
    if (!g_pDistrictPlanWnd) return;
    CReportBuilder builder;
    builder.Fill_Rep_Data(request);
    g_pDistrictPlanWnd->ReceiveReport(builder);
  }
  std::vector<_REP_FILTER> requests;

 private:
  WorkspaceHost* previous_;
};

// A plan of two districts of 2024 in the reference folder of subject 52's fixture.
class PlanWindow : public ::testing::Test {
 protected:
  // The region is saved in the initializer, before the body sets it to 52, so that the destructor
  // can restore the real value.
  PlanWindow() : region_(_KOEF_DEFAULT.d_okato_reg) {
    RegisterReports();
    // The folders must point into the temporary directory before _sprav_patch is used. Otherwise
    // the fixture files and the plan would be written to wherever the paths pointed before.
    SetDefaultFolders(dir_.path().c_str());
    CreateFolderTree(_sprav_patch);
    CopyTree(FixturePath("regional").c_str(), _sprav_patch);
    OKTMO_SPR.clear();
    _KOEF_DEFAULT.d_okato_reg = 52;
    // The first district has one year, 2024: a plan of 400 split into four quarters of 100, and a
    // fact of 100 in the first quarter. The second has a code and no years, which lets the tests
    // see when a year record is created.
    EXPECT_TRUE(WriteWholeFile(PlanFile().c_str(),
                   "<REP143 PR_PLAN=\"100\"><OKTMO M=\"22603101\"><YEAR Y=\"2024\" YA=\"400\" K1=\"100\" K2=\"100\" "
               "K3=\"100\" K4=\"100\" FK1=\"100\"/></OKTMO><OKTMO M=\"77701\"/></REP143>"));
  }
  // Clears the shared lists as well as restoring the region, since the refresh test fills the
  // payers and the codes, and the municipalities belong to the region of the test.
  ~PlanWindow() override {
    _KOEF_DEFAULT.d_okato_reg = region_;
    OKTMO_SPR.clear();
    g_Payers.clear();
    g_StuffReference.kbk.clear();
  }
  static std::string PlanFile() { return RevenuePlan::FilePath().GetString(); }

  // Opens the window in the year; act ends it (else the driver does).
  void Run(const std::function<void(CDlg_PlanByDistrict&)>& act, int year = 2024) {
    // The year is set before DoModal because the window chooses its first year while opening. The
    // handler must be registered by then too, as act runs inside DoModal.
    CDlg_PlanByDistrict window;
    window.m_nCurrentYear = year;
    driver.OnModal(IDD_PLAN_BY_DISTRICT, [&](CDialog& shown) { act(static_cast<CDlg_PlanByDistrict&>(shown)); });
    window.DoModal();
  }
  static std::string Number(double x) { return FormatNumber(x).GetString(); }
  // Asks for the text through the grid's own notification, so the test sees what the window would
  // display and not what the plan holds.
  static std::string Cell(CDlg_PlanByDistrict& w, int column, int row) {
    GridNotifyRecord& record = w.m_Grid.Record();
    record.mask = GRID_MASK_TEXT;
    // Emptied first, so that a request nobody answers gives an empty string and not the text of
    // the cell read before.
    record.text.Empty();
    w.m_Grid.Notify(GRID_GETCELLTEXT, GridCell{column, row});
    return record.text.GetString();
  }
  static bool Edit(CDlg_PlanByDistrict& w, int column, int row, const char* text) {
    return kit_driver::EditGridCell(w.m_Grid, GridCell{column, row}, text);
  }
  // The municipality of the list window's row chosen with OK.
  void ChooseMunicipality(int row) {
    driver.OnModal(IDD_LIST_WINDOW, [row](CDialog& shown) { D::ClickListItem(&shown, IDC_LIST_ROWS, row, 2, true); });
  }

  WinTestDriver driver;
  MessageRecorder boxes;
  PlanHost host;

 private:
  TempDir dir_;
  int16_t region_;
};

TEST_F(PlanWindow, OpensOnTheCurrentYear) {
  // The list holds 51 years starting at 2000, so 2024 is entry 24. 2051 lies past the last entry,
  // 2050: nothing is selected, yet the window still works in that year and shows zeros.
  struct {
    int year;
    int selected;
  } cases[] = {{2024, 24}, {2051, -1}};
  for (const auto& c : cases) {
    Run([&](CDlg_PlanByDistrict& w) {
      EXPECT_EQ(g_pDistrictPlanWnd, &w);
      EXPECT_EQ(w.m_Year.GetCount(), 51);
      EXPECT_EQ(w.m_Year.GetCurSel(), c.selected) << c.year;
      EXPECT_EQ(w.m_nYear, c.year);
      EXPECT_EQ(D::Text(&w, IDC_PLAN_PERCENT), "100");
      CString caption;
      caption.Format("План поступления на %d год", c.year);
      EXPECT_EQ(w.m_Grid.GetHeader()->GetSections().GetAt(3)->caption, caption);
      ASSERT_EQ(w.m_Grid.GetRowCount(), 2);
      EXPECT_EQ(Cell(w, 0, 0), "г Арзамас");
      EXPECT_EQ(Cell(w, 0, 1), "-- не определено");
      EXPECT_EQ(Cell(w, 7, 0), c.year == 2024 ? "400" : "0");
      // The percentage is the fact over the plan: 100 of 400 gives 25. With no plan for the year
      // it is 0, not a division by zero.
      EXPECT_EQ(Cell(w, 12, 0), c.year == 2024 ? "25" : "0");
      EXPECT_EQ(Cell(w, 2, 0), c.year == 2024 ? "100" : "0");
      EXPECT_EQ(Cell(w, 4, 1), "0");
      w.EndDialog(IDCANCEL);
    }, c.year);
    // The global pointer must be cleared on closing, since the host uses it to decide whether a
    // report has a receiver.
    EXPECT_EQ(g_pDistrictPlanWnd, nullptr);
  }
  // Another year through the combo box shows its values and makes no record.
  Run([&](CDlg_PlanByDistrict& w) {
    D::Choose(&w, IDC_PLAN_YEAR, 23);
    EXPECT_EQ(w.m_nYear, 2023);
    EXPECT_EQ(Cell(w, 7, 0), "0");
    // Looking at a year must not add a record for it. Otherwise browsing would alter the plan and
    // bring up the save question.
    EXPECT_EQ(w.m_Plan.districts[0].years.size(), 1u);
    EXPECT_FALSE(w.m_Plan.changed);
    w.EndDialog(IDCANCEL);
  });
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(PlanWindow, TypedCodesArePaddedAndTheSameCodeChangesNothing) {
  Run([&](CDlg_PlanByDistrict& w) {
    // Retyping the code already there is accepted but does not count as an edit.
    ASSERT_TRUE(Edit(w, kPlanColCode, 0, "22603101"));
    EXPECT_FALSE(w.m_Plan.changed);
    // The spaces are trimmed and the code is filled with zeros on the left to five digits.
    ASSERT_TRUE(Edit(w, kPlanColCode, 1, " 77 "));
    EXPECT_EQ(w.m_Plan.districts[1].M, "00077");
    EXPECT_EQ(Cell(w, kPlanColCode, 1), "00077");
    EXPECT_TRUE(w.m_Plan.changed);
    w.m_Plan.changed = false;
    w.EndDialog(IDCANCEL);
  });
}

TEST_F(PlanWindow, PlanEditsSplitAndSum) {
  Run([&](CDlg_PlanByDistrict& w) {
    // A quarter changes the annual plan.
    ASSERT_TRUE(Edit(w, kPlanColPlan + 1, 0, "15,5"));
    EXPECT_DOUBLE_EQ(w.m_Plan.districts[0].years[0].K[0], 15.5);
    // The annual plan follows its quarters: 15.5 + 100 + 100 + 100 = 315.5.
    EXPECT_EQ(Cell(w, kPlanColPlan, 0), Number(315.5));
    // An amount under one hundredth is stored as 0 and not rounded up to 0.01.
    ASSERT_TRUE(Edit(w, kPlanColPlan + 2, 0, "0,009"));
    EXPECT_DOUBLE_EQ(w.m_Plan.districts[0].years[0].K[1], 0);
    EXPECT_TRUE(w.m_Plan.changed);
    // The annual plan rewrites the quarters; a district without the year gets one.
    ASSERT_TRUE(Edit(w, kPlanColPlan, 1, "1000"));
    // The annual plan is split evenly, 1000 / 4 = 250, replacing whatever the quarters held.
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(Cell(w, kPlanColPlan + q, 1), "250") << q;
    EXPECT_EQ(w.m_Plan.districts[1].years.size(), 1u);
    // The facts and percentages take no typing.
    Edit(w, kPlanColFact, 0, "5");
    Edit(w, kPlanColPercent + 1, 0, "5");
    EXPECT_DOUBLE_EQ(w.m_Plan.districts[0].years[0].FK[0], 100);
    // The first quarter's fact of 100 over its plan of 15.5 gives 645.16, so neither typed 5 was
    // taken.
    EXPECT_EQ(Cell(w, kPlanColPercent + 1, 0), Number(645.16));
    w.m_Plan.changed = false;
    w.EndDialog(IDCANCEL);
  });
}

TEST_F(PlanWindow, RowsAreRemovedAfterTheQuestion) {
  // Three answers for four clicks: the last click finds no rows and must not ask.
  boxes.byText = {{kDelete, IDNO}, {kDelete, IDYES}, {kDelete, IDYES}};
  Run([&](CDlg_PlanByDistrict& w) {
    // The button removes the focused row, so the focus is put on the first one explicitly.
    w.m_Grid.SetFocusCell(GridCell{kPlanColCode, 0});
    D::Click(&w, IDC_PLAN_DELETE);
    EXPECT_EQ(w.m_Plan.districts.size(), 2u) << "answered No";
    EXPECT_FALSE(w.m_Plan.changed);
    D::Click(&w, IDC_PLAN_DELETE);
    ASSERT_EQ(w.m_Plan.districts.size(), 1u);
    EXPECT_EQ(w.m_Plan.districts[0].M, "77701");
    // The focus lands on the row that moved up, so the next click removes it without another
    // selection.
    EXPECT_EQ(w.m_Grid.GetCurRow(), 0);
    EXPECT_TRUE(w.m_Plan.changed);
    D::Click(&w, IDC_PLAN_DELETE);
    EXPECT_TRUE(w.m_Plan.districts.empty());
    EXPECT_EQ(w.m_Grid.GetRowCount(), 0);
    D::Click(&w, IDC_PLAN_DELETE);  // nothing left to ask about
    w.m_Plan.changed = false;
    w.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(boxes.texts.size(), 3u);
}

TEST_F(PlanWindow, ThePickerListsTheGroupHeadsOfTheRegion) {
  std::vector<std::string> listed;
  // This handler answers the first opening of the list and takes the second entry. The one queued
  // after it answers the second opening, so their order decides which code each new row gets.
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    auto& list = static_cast<ListWindow&>(shown);
    for (const _ID_NAME_ITEM& item : list.m_vItems) listed.push_back(std::string(item.nr.GetString()));
    ASSERT_GE(list.m_vItems.size(), 3u);
    EXPECT_EQ(list.m_vItems[0].i, 22603);
    EXPECT_EQ(list.m_vItems[0].ni, "г Арзамас");
    D::ClickListItem(&shown, IDC_LIST_ROWS, 1, 2, true);
  });
  ChooseMunicipality(0);  // the code the first row has already: a second row
  Run([&](CDlg_PlanByDistrict& w) {
    D::Click(&w, IDC_PLAN_ADD);
    ASSERT_EQ(w.m_Plan.districts.size(), 3u);
    EXPECT_EQ(w.m_Plan.districts[2].M, "22607101");
    // A new row has a code but no years. A year record appears only when a plan or a fact is
    // entered for it.
    EXPECT_TRUE(w.m_Plan.districts[2].years.empty());
    EXPECT_EQ(w.m_Grid.GetFocusCell(), (GridCell{kPlanColCode, 2}));
    EXPECT_EQ(Cell(w, 0, 2), "г Богородск");
    D::Click(&w, IDC_PLAN_ADD);
    ASSERT_EQ(w.m_Plan.districts.size(), 4u);
    // A code that another row already has is accepted, so codes in the plan are not unique.
    EXPECT_EQ(w.m_Plan.districts[3].M, "22603101");
    w.m_Plan.changed = false;
    w.EndDialog(IDCANCEL);
  });
  // Only municipalities with B: the heads of the fixture's groups, each once.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "22607101"), 1);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "22607000"), 0);
  // An empty list of leftovers proves that both queued choices were used, so the picker really
  // opened twice.
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
}

TEST_F(PlanWindow, TheEllipsisChoosesTheCode) {
  ChooseMunicipality(1);
  Run([&](CDlg_PlanByDistrict& w) {
    // Pressing the button in the code cell replaces the code of that row, where the add button
    // would append a new one.
    w.m_Grid.Notify(GRID_EDITBUTTONCLICK, GridCell{kPlanColCode, 1});
    EXPECT_EQ(w.m_Plan.districts[1].M, "22607101");
    EXPECT_EQ(Cell(w, 0, 1), "г Богородск");
    EXPECT_TRUE(w.m_Plan.changed);
    w.m_Plan.changed = false;
    w.m_Grid.Notify(GRID_EDITBUTTONCLICK, GridCell{kPlanColPlan, 1});  // no picker for a plan
    w.EndDialog(IDCANCEL);
  });
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
}

TEST_F(PlanWindow, ARegionWithoutSubjectOffersNoMunicipality) {
  // Overrides the fixture's region 52 with one that has no municipalities. Neither the add button
  // nor the cell button may then open a list or touch the plan.
  _KOEF_DEFAULT.d_okato_reg = 99;
  Run([&](CDlg_PlanByDistrict& w) {
    D::Click(&w, IDC_PLAN_ADD);
    w.m_Grid.Notify(GRID_EDITBUTTONCLICK, GridCell{kPlanColCode, 0});
    EXPECT_EQ(w.m_Plan.districts.size(), 2u);
    EXPECT_EQ(w.m_Plan.districts[0].M, "22603101");
    EXPECT_FALSE(w.m_Plan.changed);
    w.EndDialog(IDCANCEL);
  });
  // The plan window is the only dialog opened, so the picker was skipped and not shown empty.
  EXPECT_EQ(driver.modalTemplates, std::vector<UINT>{IDD_PLAN_BY_DISTRICT});
}

TEST_F(PlanWindow, ThePercentageTakesZeroTo999) {
  // 1000 is above the limit: the message appears and the dialog stays open for another try. 50 is
  // then accepted.
  driver.OnModal(IDD_NUMBER, [](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_NUMBER_EDIT), "100");
    D::Retype(&shown, IDC_NUMBER_EDIT, "1000");
    D::Click(&shown, IDOK);
    EXPECT_FALSE(shown.IsEnded());
    D::Retype(&shown, IDC_NUMBER_EDIT, "50");
    D::Click(&shown, IDOK);
  });
  driver.OnModal(IDD_NUMBER, [](CDialog& shown) { D::Click(&shown, IDCANCEL); });
  Run([&](CDlg_PlanByDistrict& w) {
    D::Click(&w, IDC_PLAN_SET_PERCENT);
    EXPECT_DOUBLE_EQ(w.m_Plan.PR_PLAN, 50);
    EXPECT_EQ(D::Text(&w, IDC_PLAN_PERCENT), "50");
    // The percentage is scaled by PR_PLAN: 100 / 400 is 25, and half of that is 12.5.
    EXPECT_EQ(Cell(w, kPlanColPercent, 0), Number(12.5)) << "the plan counts double";
    EXPECT_TRUE(w.m_Plan.changed);
    w.m_Plan.changed = false;
    // The second opening is cancelled, which must keep 50 and not mark the plan as changed.
    D::Click(&w, IDC_PLAN_SET_PERCENT);
    EXPECT_DOUBLE_EQ(w.m_Plan.PR_PLAN, 50);
    EXPECT_FALSE(w.m_Plan.changed);
    w.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Недопустимы номер!"});
}

TEST_F(PlanWindow, RefreshTakesTheYearsFactsFromThePayments) {
  g_StuffReference.kbk = {CodeName{kStationary, "", "Выбросы", 0}};
  C_org payer;
  payer.INN = "005260000001";
  // The payments carry longer codes that begin with the district's code. February falls in the
  // first quarter and August in the third. The 999 belongs to a district that is not in the plan
  // and must not show up in any row.
  const struct {
    const char* oktmo;
    double amount;
    int month;
  } payments[] = {{"22603101001", 100, 2}, {"22603101001", 150, 8}, {"22701000001", 999, 3}};
  for (const auto& p : payments) {
    PaymentRecord& record = payer.payments.emplace_back();
    record.KB = kStationary;
    record.M = p.oktmo;
    record.DP = p.amount;
    record.T = CTime(2024, p.month, 10, 0, 0, 0);
  }
  g_Payers = {payer};
  Run([&](CDlg_PlanByDistrict& w) {
    D::Click(&w, IDC_PLAN_REFRESH);
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].req_no, 17);
    EXPECT_EQ(host.requests[0].year, 2024);
    // The request names the districts of the plan in row order, including the one that has no
    // payments.
    EXPECT_EQ(host.requests[0].list_v, (std::vector<CString>{"22603101", "77701"}));
    // The year first, then the quarters: 100 + 150 = 250.
    const char* facts[] = {"250", "100", "0", "150", "0"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Cell(w, kPlanColFact + k, 0), facts[k]) << k;
    EXPECT_EQ(Cell(w, kPlanColPercent, 0), Number(62.5));
    // 250 of 400 is behind for the year. The second quarter has no fact and counts as no data
    // although it has a plan, and the third meets its plan with 150 of 100.
    EXPECT_EQ(w.m_Plan.districts[0].ColourOf(2024, 0), kPlanBehind);
    EXPECT_EQ(w.m_Plan.districts[0].ColourOf(2024, 2), kPlanNoData);
    EXPECT_EQ(w.m_Plan.districts[0].ColourOf(2024, 3), kPlanMet);
    // A district without payments gets no empty year from the refresh.
    EXPECT_TRUE(w.m_Plan.districts[1].years.empty());
    EXPECT_TRUE(w.m_Plan.changed);
    w.m_Plan.changed = false;
    w.EndDialog(IDCANCEL);
  });
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(PlanWindow, TheClosePromptKeepsOrDiscardsTheEdits) {
  std::string stored;
  // The file is read before the edit so that its whole content can be compared after the window
  // closes.
  ReadWholeFile(PlanFile().c_str(), stored);
  boxes.byText = {{kClose, IDCANCEL}, {kClose, IDNO}};
  Run([&](CDlg_PlanByDistrict& w) {
    ASSERT_TRUE(Edit(w, kPlanColPlan, 0, "800"));
    D::Click(&w, IDCANCEL);
    EXPECT_FALSE(w.IsEnded()) << "Отмена";
    // Cancelling the question keeps both the window and the edit.
    EXPECT_DOUBLE_EQ(w.m_Plan.districts[0].years[0].YA, 800);
    // Escape takes the same path as the cancel button, question included. The answer No drops the
    // edit and lets the window close.
    D::PressKey(&w, VK_ESCAPE);
    EXPECT_TRUE(w.IsEnded()) << "Нет";
    EXPECT_FALSE(w.m_Plan.changed);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kClose, kClose}));
  std::string after;
  ReadWholeFile(PlanFile().c_str(), after);
  EXPECT_EQ(after, stored);
}

TEST_F(PlanWindow, AFailedSaveOnClosingKeepsTheWindowOpen) {
  boxes.byText = {{kClose, IDYES}, {kClose, IDYES}};
  Run([&](CDlg_PlanByDistrict& w) {
    ASSERT_TRUE(Edit(w, kPlanColPlan, 0, "800"));
    // A folder takes the name of the plan file, which makes the save fail.
    DeleteFileAt(PlanFile().c_str());
    ASSERT_TRUE(CreateFolderTree(PlanFile().c_str()));  // the file cannot be written
    D::Click(&w, IDCANCEL);
    EXPECT_FALSE(w.IsEnded());
    // The plan must stay marked as changed after the failed save, otherwise the next attempt to
    // close would lose the edit without asking.
    EXPECT_TRUE(w.m_Plan.changed);
    EXPECT_DOUBLE_EQ(w.m_Plan.districts[0].years[0].YA, 800);
    // With the folder gone the file can be created again, so the second Yes saves and closes.
    DeleteTree(PlanFile().c_str());
    D::Click(&w, IDCANCEL);
    EXPECT_TRUE(w.IsEnded());
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kClose, "Ошибка сохранения справочника!", kClose}));
  // A separate plan is loaded from the disk, so this checks the file and not the window's memory.
  RevenuePlan saved;
  ASSERT_TRUE(saved.Load());
  EXPECT_DOUBLE_EQ(saved.districts[0].years[0].YA, 800);
}

TEST_F(PlanWindow, SaveWritesOnlyAChangedPlan) {
  Run([&](CDlg_PlanByDistrict& w) {
    // The file is removed so that a needless save would show itself by creating it again.
    DeleteFileAt(PlanFile().c_str());
    D::Click(&w, IDC_PLAN_SAVE);
    EXPECT_FALSE(FileExists(PlanFile().c_str()));
    // The fourth quarter of the district without years: the typing has to create the 2024 record
    // that is read back below as K[3].
    ASSERT_TRUE(Edit(w, kPlanColPlan + 4, 1, "7"));
    D::Click(&w, IDC_PLAN_SAVE);
    // A successful save clears the mark, which is why the window then closes without a question.
    EXPECT_FALSE(w.m_Plan.changed);
    D::Click(&w, IDCANCEL);
    EXPECT_TRUE(w.IsEnded()) << "closes without asking";
  });
  RevenuePlan saved;
  ASSERT_TRUE(saved.Load());
  EXPECT_DOUBLE_EQ(saved.districts[1].years[0].K[3], 7);
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace plan_by_district_test
