// The storm-water section page driven as a user would over the example site: the permit,
// the grid's edits and the picker, the commands, the inventory's import and the page's
// place in the workspace.

#include <gtest/gtest.h>

#include <regex>

#include <filesystem>

#include "calc/permit_shares.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "inventory/stormwater/windows/dlg_livn_inventory.h"
#include "inventory/stormwater/windows/livn_dlg.h"
#include "inventory/stormwater/windows/storm_windows.h"
#include "kit_driver.h"
#include "storm_fixture.h"
#include "workspace/page_rules.h"
#include "workspace/page_test_frame.h"

namespace {

using D = WinTestDriver;

DischargeRow SectionRow(int32_t code, double p, double m) {
  DischargeRow row;
  row.C = code;
  row.P = p;
  row.M = m;
  return row;
}

// Starts each test with codes 5 and 7 in period 1 and runs a real page inside the test frame. The
// page works on the global site data, so the tests read its effects through Block().
class LivnPageTest : public page_test_frame::SectionPageTest {
 protected:
  void SetUp() override {
    SectionPageTest::SetUp();
    // The folder must exist before the book is saved into it.
    std::filesystem::create_directories(program.file("base/sprav"));
    SaveVodaLivn();  // the book the inventory window reads, in the site's reference folder
    Block().rows = {SectionRow(5, 8, 1), SectionRow(7, 2, 3)};
  }
  // Returns a reference into the live site data, so edits made by the page are seen at once and
  // rows can be set up directly.
  DischargeBlock& Block(int period = 1) { return Period(period).LV; }
  void OnLivn(const std::function<void(CLivnDlg&, CListCtrl&)>& actions) {
    OnFrame([&](CDialog& frame, CListCtrl& list) {
      CLivnDlg page(&frame);
      page.Create(IDD_PAGE_STORM, &frame);
      page.ShowWindow(SW_SHOW);
      CRect client;
      frame.GetClientRect(&client);
      page.Layout(0, 0, client.right, client.bottom);
      page.Refresh();
      // Unlocks the page for editing; the last test checks the locked state.
      page.SetLock(false);
      actions(page, list);
    });
  }
  // Scripts the next reference book window. The callback fills the row the page lent to the
  // picker, and the number it returns becomes the dialog's result.
  void AnswerPicker(std::function<int(DischargeRow&)> answer) {
    driver.OnModal(IDD_REF_BOOK_HOST, [answer](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      // The cast below holds only in this mode, where transferStruct points to a DischargeRow.
      EXPECT_EQ(host.m_nMode, REFBOOK_WATER);
      shown.EndDialog(answer(*reinterpret_cast<DischargeRow*>(host.transferStruct)));
    });
  }
  static bool Edit(CLivnDlg& page, int column, int row, const char* text) {
    // The grid is only as large as the frame's client area, so the cell may have to be scrolled
    // into view first.
    page.m_Grid.MakeCellVisible(GridCell{column, row});
    return kit_driver::EditGridCell(page.m_Grid, GridCell{column, row}, text);
  }
  // Opens the picker as a user would: a click just inside the cell moves the focus there, F2 opens
  // its editor, and the editor's button is pressed. A failed ASSERT_TRUE leaves this helper only,
  // not the calling test.
  static void PressNameButton(CLivnDlg& page, int row) {
    const CRect r = page.m_Grid.GetCellRect(GridCell{kLvColName, row});
    D::Mouse(&page.m_Grid, WM_LBUTTONDOWN, r.left + 3, r.top + 3);
    D::Mouse(&page.m_Grid, WM_LBUTTONUP, r.left + 3, r.top + 3);
    D::PressKey(&page.m_Grid, VK_F2);
    ASSERT_TRUE(page.m_Grid.GetEdit());
    page.m_Grid.GetEdit()->ButtonClicked();
  }
  // Plants a text in the storm column that no calculation yields. Once the list is recalculated
  // the text is overwritten, which is what Recalculated looks for.
  static void MarkList(CListCtrl& list) { list.SetItemText(1, kColStorm, "x"); }
  static bool Recalculated(CListCtrl& list) { return list.GetItemText(1, kColStorm) != "x"; }
  // Looks at the control's own style bit, not at IsWindowVisible, so the answer does not depend on
  // whether the page around it is shown.
  static bool Visible(CLivnDlg& page, int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

  // As a member it is constructed before SetUp runs.
  storm_fixture::StormBooks books;
};

}  // namespace

// Typed numbers: the decimal comma, no recalculation for the same value; a calculated
// total asks before it becomes manual.
TEST_F(LivnPageTest, GridEditsOfNormsAndTotals) {
  Block().rows[1].UC = 1;
  Block().rows[1].UV = 2000;
  Block().rows[1].UK = 3;
  OnLivn([&](CLivnDlg& page, CListCtrl& list) {
    EXPECT_EQ(list.GetItemText(1, kColStorm), FormatMoney(Block().amount(1)));
    // Both sums with their kopecks.
    EXPECT_TRUE(std::regex_match(std::string(D::Text(&page, IDC_LV_SUM).GetString()), std::regex("Сумма: [0-9]+,[0-9]{2} / [0-9]+,[0-9]{2} ")))
        << D::Text(&page, IDC_LV_SUM);
    MarkList(list);
    ASSERT_TRUE(Edit(page, kLvColPds, 0, "7,25"));
    EXPECT_DOUBLE_EQ(Block().rows[0].P, 7.25);
    EXPECT_TRUE(Recalculated(list));
    MarkList(list);
    // Comma and point both read as 7.25, so this edit changes nothing and the planted mark must
    // survive.
    ASSERT_TRUE(Edit(page, kLvColPds, 0, "7.25"));
    EXPECT_FALSE(Recalculated(list));
    // Read once the page has been refreshed, so it is the value the answer No has to leave
    // untouched.
    const double calculated = Block().rows[1].M;
    const char question[] = "Используются расчетные значения.\nПерейти в режим ручного ввода данных?";
    boxes.AnswerTo(question, IDNO);
    ASSERT_TRUE(Edit(page, kLvColMass, 1, "9"));
    EXPECT_DOUBLE_EQ(Block().rows[1].M, calculated);
    EXPECT_EQ(Block().rows[1].UC, 1);
    EXPECT_EQ(LivnCellText(Block().rows[1], 1, kLvColConc), "3");
    // The same edit again with the other answer: now the typed 9 is stored and UC goes from 1 to
    // 0.
    boxes.AnswerTo(question, IDYES);
    ASSERT_TRUE(Edit(page, kLvColMass, 1, "9"));
    EXPECT_DOUBLE_EQ(Block().rows[1].M, 9);
    EXPECT_EQ(Block().rows[1].UC, 0);
    EXPECT_EQ(LivnCellText(Block().rows[1], 1, kLvColConc), "");
  });
}

// The picker: a duplicate on "Добавить" focuses the row held; reselecting to a code of
// another row gives the row back whole.
TEST_F(LivnPageTest, PickerRefusesDuplicatesAndRestoresTheWholeRow) {
  Block().rows[1].NAMEV = "первый";
  OnLivn([&](CLivnDlg& page, CListCtrl&) {
    // Code 7 is already in row 1, so the add must leave two rows and move the focus to row 1.
    AnswerPicker([](DischargeRow& row) {
      row.C = 7;
      return 7;
    });
    D::Click(&page, IDC_LV_ADD);
    EXPECT_EQ(Block().rows.size(), 2u);
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{kLvColName, 1}));
    // A copy, since the picker is about to write into the row itself.
    const DischargeRow before = Block().rows[1];
    // Code 5 belongs to row 0. The callback overwrites the other fields too, so a restore of the
    // code alone would be noticed.
    AnswerPicker([](DischargeRow& row) {
      row.C = 5;
      row.NV = 3;
      row.NAMEV = "другой";
      row.UC = 1;
      row.UV = 100;
      row.UK = 2;
      row.UF = 1;
      row.UO = 50;
      return 5;
    });
    PressNameButton(page, 1);
    const DischargeRow& after = Block().rows[1];
    EXPECT_EQ(after.C, 7);
    EXPECT_EQ(after.NV, before.NV);
    EXPECT_EQ(after.NAMEV, "первый");
    // The row was made by SectionRow, which leaves these five fields at their defaults; all must
    // be back at 0.
    EXPECT_EQ(std::vector<double>({after.UV, after.UK, after.UF, after.UO, double(after.UC)}),
              std::vector<double>(5, 0));
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{kLvColName, 0}));
    EXPECT_EQ(boxes.texts, std::vector<std::string>(2, "Вещество уже имеется в списке!"));
  });
  EXPECT_EQ(driver.Leftovers(), "");
}

// The permit: a picked date is stored at midnight; turning it off keeps the dates and the
// number; a restore keeps the mark of unsaved changes.
TEST_F(LivnPageTest, PermitDatesAndRestore) {
  // Puts the two rows on disk, which is what the restore at the end reads back.
  SaveFile();
  OnLivn([&](CLivnDlg& page, CListCtrl&) {
    EXPECT_FALSE(Visible(page, IDC_LV_FROM));
    D::Click(&page, IDC_LV_PERMIT);
    EXPECT_EQ(Block().R, 1);
    EXPECT_TRUE(Visible(page, IDC_LV_FROM));
    // The time is set before the date so that the control holds 9:15 when the date is picked; the
    // stored value must still be midnight.
    D::PickTime(&page, IDC_LV_FROM, 9, 15, 0);
    D::PickDate(&page, IDC_LV_FROM, 2020, 2, 15);
    EXPECT_EQ(Block().RS, CTime(2020, 2, 15, 0, 0, 0));
    // The blanks around the number are typed on purpose: they must be trimmed before it is stored.
    D::Retype(&page, IDC_LV_NUMBER, " 12-Л ");
    EXPECT_EQ(Block().RN, "12-Л");
    D::Click(&page, IDC_LV_PERMIT);
    EXPECT_EQ(Block().R, 0);
    EXPECT_FALSE(Visible(page, IDC_LV_NUMBER));
    EXPECT_EQ(Block().RN, "12-Л");
    EXPECT_EQ(Block().RS, CTime(2020, 2, 15, 0, 0, 0));

    // Cleared once, before both passes. The first shows that the rows come back, the second that
    // they are replaced: appending would give four.
    Block().rows.clear();
    for (BYTE mark : {0, 1}) {
      g_bDataChanged = mark;
      boxes.AnswerTo("Восстановить сохраненные данные ?", IDYES);
      page.OnRestoreSaved();
      EXPECT_EQ(Block().rows.size(), 2u);
      EXPECT_EQ(g_bDataChanged, mark);
    }
  });
}

// Deleting names a code missing from the water book; the menu's commands.
TEST_F(LivnPageTest, DeleteAndOperations) {
  // Code 9 is not in the water book, so the question has to name the row without a substance name.
  // It is at index 2, shown to the user as row 3.
  Block().rows.push_back(SectionRow(9, 4, 4));
  const auto choose = [&](CLivnDlg& page, UINT command) {
    // The command is scripted before the click because the menu opens inside it. Pump then lets
    // queued messages be handled before anything is checked.
    driver.ChooseNextMenuCommand(command);
    D::Click(&page, IDC_LV_OPERATIONS);
    D::Pump();
  };
  OnLivn([&](CLivnDlg& page, CListCtrl&) {
    page.m_Grid.SetFocusCell(GridCell{kLvColName, 2});
    boxes.answers = {IDNO};
    D::Click(&page, IDC_LV_DELETE);
    EXPECT_EQ(boxes.texts.back(), "Удалить вещество?\n\n Строка: 3\n Вещество: !отсутствует в справочнике!");
    EXPECT_EQ(Block().rows.size(), 3u);
    boxes.answers = {IDYES};
    choose(page, ID_LV_FILL_FROM_PDS);
    // Row 0 has P = 8 and gets M = 2, a quarter of it, as period 1 is one quarter of the year.
    EXPECT_DOUBLE_EQ(Block().rows[0].M, 2);
    EXPECT_EQ(driver.menusShown[0],
              (std::vector<CString>{"Удалить все", "", "Очистить значения", "", "Восстановить сохраненные", "",
                                    "Заполнить: из ПДС -> Всего", "", "Данные инвентаризации", "", "Справка"}));
    boxes.answers = {IDYES};
    choose(page, ID_LV_CLEAR_VALUES);
    EXPECT_EQ(Block().rows[0].P, 0);
    boxes.answers = {IDYES};
    choose(page, ID_LV_DELETE_ALL);
    EXPECT_TRUE(Block().rows.empty());
    EXPECT_EQ(D::Text(&page, IDC_LV_SUM), "");
    // Drops the earlier questions: with no rows the command must show the notice alone and ask
    // nothing.
    boxes.texts.clear();
    choose(page, ID_LV_FILL_FROM_PDS);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные отсутствуют."}));
  });
}

// "Инвентаризация": the catchments are taken whatever the answer; "Да" replaces the rows
// by the quarter of the annual result under a permit over the whole period.
TEST_F(LivnPageTest, InventoryImport) {
  g_CurEnterpriseFile.OBJ.LIVN = {storm_fixture::ExampleCatchment()};
  const char question[] = "В разделе имеются данные.\nЗаменить их данными инвентаризации?";
  OnLivn([&](CLivnDlg& page, CListCtrl&) {
    // No comes first, so the rows checked after the loop are those the answer Yes brought in.
    for (int answer : {IDNO, IDYES}) {
      driver.OnModal(IDD_LIVN_INVENTORY, [](CDialog& shown) { D::Click(&shown, IDC_LI_PAY); });
      boxes.AnswerTo(question, answer);
      // Reset in each pass, so the 1 expected below is that pass's own: taking the catchments
      // counts as a change even when the rows are refused.
      g_bDataChanged = 0;
      D::Click(&page, IDC_LV_INVENTORY);
      EXPECT_NEAR(g_CurEnterpriseFile.OBJ.LIVN[0].V, 5130, 1e-9);
      EXPECT_EQ(g_bDataChanged, 1);
    }
    ASSERT_EQ(Block().rows.size(), 2u);
    EXPECT_EQ(Block().rows[0].C, 5);
    // The annual 0.01539 becomes 0.0038475 and the annual 5130 becomes 1282.5, as the period runs
    // from 1 April to 30 June.
    EXPECT_NEAR(Block().rows[0].M, 0.01539 / 4, 1e-12);
    EXPECT_NEAR(Block().rows[0].UV, 5130 / 4.0, 1e-9);
    EXPECT_EQ(Block().R, 1);
    EXPECT_EQ(Block().RS, CTime(2020, 4, 1, 0, 0, 0));
    EXPECT_EQ(Block().RE, CTime(2020, 6, 30, 0, 0, 0));
    // "Закрыть" with a change takes the list only.
    driver.OnModal(IDD_LIVN_INVENTORY, [](CDialog& shown) {
      auto& window = static_cast<CDlg_LivnInventory&>(shown);
      // Emptying the list and raising the flag by hand takes the place of a user deleting the
      // catchments. Afterwards the site's list is empty while the two rows stay.
      window.m_pList->clear();
      window.m_bChanged = 1;
      D::Click(&shown, IDOK);
    });
    D::Click(&page, IDC_LV_INVENTORY);
    EXPECT_TRUE(g_CurEnterpriseFile.OBJ.LIVN.empty());
    EXPECT_EQ(Block().rows.size(), 2u);
  });
  EXPECT_EQ(driver.Leftovers(), "");
}

// The page is built only through its maker, which the switch decides on; a new period
// gets a permit over the whole period; a read-only page hides its commands.
TEST_F(LivnPageTest, WorkspacePageNewPeriodAndLock) {
  // The maker has to be registered before it can be looked up by the template's id.
  InstallStormWindows();
  ASSERT_EQ(FindWorkspacePageMaker(IDD_PAGE_STORM), &MakeLivnPage);
  int count = 0;
  const WorkspacePageEntry* pages = WorkspacePageTable(&count);
  for (int i = 0; i < count; ++i) {
    if (pages[i].templateId == IDD_PAGE_STORM) {
      // The entry holds the address of the switch, not its value, so a later load of the switches
      // is seen without registering again.
      EXPECT_EQ(pages[i].enabled, &g_bStormPage);
    }
  }
  LoadPageSwitches(program.path().c_str());
  EXPECT_FALSE(g_bStormPage);
  // The new period must be the current one before PeriodCreated is called.
  g_CurPeriodIndex = 2;
  OnFrame([&](CDialog& frame, CListCtrl&) {
    std::unique_ptr<WorkspacePage> page = MakeLivnPage(&frame);
    page->PeriodCreated();
    EXPECT_EQ(Block(2).R, 1);
    // Period 2 is the whole of 2020, so the permit runs from 1 January to 31 December and its
    // share is exactly 1.
    EXPECT_EQ(Block(2).RS, CTime(2020, 1, 1, 0, 0, 0));
    EXPECT_EQ(Block(2).RE, CTime(2020, 12, 31, 0, 0, 0));
    EXPECT_EQ(Period(2).LV.share_r, 1.0);
    page->LockPage(1);
    auto* dialog = static_cast<CLivnDlg*>(page->PageWindow());
    for (int id : {IDC_LV_ADD, IDC_LV_DELETE, IDC_LV_OPERATIONS, IDC_LV_INVENTORY, IDC_LV_SAVE})
      EXPECT_FALSE(Visible(*dialog, id)) << id;
    // The permit box is checked for being disabled, whereas the command buttons above must be
    // hidden.
    EXPECT_FALSE(dialog->GetDlgItem(IDC_LV_PERMIT)->IsWindowEnabled());
  });
}
