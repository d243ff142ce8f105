// The waste page driven as a user would beside the periods page: refresh and lock, typed
// values, the waste choice, the row commands, the placements, the permit panel and Кст.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/number_format.h"
#include "office/sheet_table.h"
#include "platform/win/test_driver.h"
#include "ui/grid_edit.h"
#include "ui/list_window.h"
#include "waste_fixture.h"
#include "waste_page_fixture.h"
#include "workspace/kst_coef_dlg.h"
#include "workspace/othod_dlg.h"
#include "workspace/period_cells.h"
#include "workspace/waste_page_rules.h"

namespace {

using D = WinTestDriver;

// Tests prepare the stored period first, then act inside OnPage, where the page already shows that
// period unlocked. Replies to message boxes go into boxes.answers before the action that raises
// them, and the shown texts are read back from boxes.texts. Menus, file dialogs and modal windows
// are prepared the same way through driver.
class WastePageTest : public WastePagesTest {
 protected:
  // The inventory hook is set through a free function and would outlive the test that installed
  // it, so it is taken out here for every test, whether or not one set it.
  void TearDown() override {
    SetWasteInventoryWindow(nullptr);
    WastePagesTest::TearDown();
  }
  // The page is a local of the callback and dies when the callback returns, so nothing taken from
  // it may be kept for later. Data that must be present at the first refresh has to be stored
  // before this call.
  void OnPage(int period, const std::function<void(COthodDlg&, CDlg_ReportPeriods&)>& actions) {
    OnFrame([&](CWnd& frame, CDlg_ReportPeriods& periods) {
      COthodDlg page(&frame);
      page.Create(IDD_PAGE_WASTE, &frame);
      page.ShowWindow(SW_SHOW);
      // The focus rests on the grid, as after a click into it.
      FocusGrid(page);
      // UpdatePage takes its period from this global, so the index must be set first. Unlocking
      // comes last because it brings back controls according to the period just loaded.
      g_CurPeriodIndex = period;
      page.UpdatePage();
      page.SetPageLock(false);
      actions(page, periods);
    });
  }
  // Gives the live block of the loaded period, so writes by the page show up at once. It needs a
  // current period, as m_pPeriod is null after a refresh with index -1. A reference to a row holds
  // only until rows are added or removed.
  static WasteBlock& Block(COthodDlg& page) { return page.m_pPeriod->OT; }
  static void FocusGrid(COthodDlg& page) {
    page.m_Grid.SetFocus();
  }
  // The typed text applied to a cell with Enter.
  static void TypeInto(COthodDlg& page, int column, int row, const char* text) {
    // The focus goes back to the grid first because an earlier step may have left it in an editor
    // or on a button, and F2 is meant for the focused cell.
    FocusGrid(page);
    page.m_Grid.SetFocusCell(GridCell{column, row});
    D::PressKey(&page, VK_F2);
    // If F2 opens no editor the text is dropped and Enter is still sent, so the same helper also
    // serves a cell where typing must have no effect.
    if (page.m_Grid.IsEditing()) page.m_Grid.GetEdit()->SetWindowText(text);
    D::PressKey(&page, VK_RETURN);
  }
  static void PressCellButton(COthodDlg& page, int column, int row) {
    FocusGrid(page);
    page.m_Grid.SetFocusCell(GridCell{column, row});
    D::PressKey(&page, VK_F2);
    // A failed ASSERT leaves only this helper and the calling test runs on, so its later
    // expectations may fail as a consequence. The button belongs to the cell editor, which is why
    // the editor must be open before it is reached.
    ASSERT_TRUE(page.m_Grid.IsEditing());
    CGridButton& button = page.m_Grid.GetEdit()->Button();
    D::Mouse(&button, WM_LBUTTONDOWN, 3, 3);
    D::Mouse(&button, WM_LBUTTONUP, 3, 3);
  }
  // The choice is queued before the click because the menu opens and closes within the click's
  // handling. Pumping afterwards lets messages posted by the choice run before the test reads the
  // result. Command 0 opens the menu and chooses nothing.
  void ChooseCommand(COthodDlg& page, int button, UINT command) {
    driver.ChooseNextMenuCommand(command);
    D::Click(&page, button);
    D::Pump();
  }
  static CString Caption(COthodDlg& page, int column) { return page.m_Grid.FindHeaderSection(column, 0)->caption; }
  // IsWindowVisible also asks the parents, so this answers true only because OnPage has shown the
  // page itself.
  static bool Visible(COthodDlg& page, int id) { return page.GetDlgItem(id)->IsWindowVisible(); }
  static bool Enabled(COthodDlg& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
};

// Locking hides these buttons, while the controls in the next list stay on the page and are merely
// disabled. A control moved between the two behaviours must change lists too.
const int kSixButtons[] = {IDC_OT_SAVE, IDC_OT_ADD, IDC_OT_DELETE, IDC_OT_OPERATIONS, IDC_OT_ROW_MENU,
                           IDC_OT_INVENTORY};
const int kFourteenControls[] = {1054, 1045, 1069, 1044, 1043, 1097, 1611, 1070, 1055, 1048, 1046, 1079, 1076, 1549};

TEST_F(WastePageTest, RefreshFollowsTheYearRewritesTheListAndKeepsTheFlag) {
  OnPage(kPeriod2015Q4, [&](COthodDlg& page, CDlg_ReportPeriods& periods) {
    EXPECT_EQ(Caption(page, 7), "Поступило (10)");
    EXPECT_EQ(Caption(page, 8), "Хранение менее 11 мес. (18)");
    // The cells get a text no sum can produce. Without it a refresh that skipped the list could
    // pass, as the sums of an empty period are zero.
    for (int c : {kColWaste, kColTotal, kColCorrection, kColPayable}) periods.m_List.SetItemText(kPeriod2015Q4, c, "x");
    // Both starting values are tried because a refresh must neither set the flag nor clear it. One
    // value alone would miss a refresh that always writes the other.
    for (uint8_t flag : {uint8_t(1), uint8_t(0)}) {
      g_bDataChanged = flag;
      page.UpdatePage();
      EXPECT_EQ(g_bDataChanged, flag);
    }
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
    for (int c : {kColWaste, kColTotal, kColCorrection, kColPayable})
      EXPECT_EQ(periods.m_List.GetItemText(kPeriod2015Q4, c), FormatMoney(0.0)) << c;

    g_CurPeriodIndex = kPeriod2016Q2;
    page.UpdatePage();
    EXPECT_EQ(Caption(page, 7), "Хранение более 11 мес. (поступило)");
    EXPECT_EQ(Caption(page, 8), "Хранение менее 11 мес. (10)");
    // Index -1 means no period: the page drops its pointer, yet the headers keep the captions of
    // the period shown last, here those of 2016.
    g_CurPeriodIndex = -1;
    page.UpdatePage();
    EXPECT_EQ(page.m_pPeriod, nullptr);
    EXPECT_EQ(Caption(page, 7), "Хранение более 11 мес. (поступило)");
    // Unlocking must not bring the period's controls back while there is no period, so the hidden
    // ones are checked after this call.
    page.SetPageLock(false);
    for (int id : {1045, 1054, 1044, 1043, 1611, 1055, 1048, 1046, 1079, 1071, 1077}) EXPECT_FALSE(Visible(page, id)) << id;
    EXPECT_FALSE(Enabled(page, IDC_OT_UNEVEN));
    for (int id : {1069, 1549, 1097}) EXPECT_TRUE(Visible(page, id)) << id;
    // Without a period the check boxes change nothing.
    g_bDataChanged = 0;
    D::Click(&page, IDC_OT_PERMIT1);
    D::Click(&page, IDC_OT_MSP);
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

// Goes through the WorkspacePage interface alone, in the order a host would use: refresh,
// recalculate, lock, forget. A refresh leaves the data flag at 0 and a recalculation sets it to 1.
TEST_F(WastePageTest, ThePageProtocolReachesTheWastePage) {
  Period(kPeriod2021Q2).OT.rows = {Row("73310001724", 1.0)};
  OnFrame([&](CWnd& frame, CDlg_ReportPeriods&) {
    std::unique_ptr<WorkspacePage> page = MakeWastePage(&frame);
    ASSERT_TRUE(page->PageWindow());
    g_CurPeriodIndex = kPeriod2021Q2;
    page->RefreshPage();
    EXPECT_EQ(g_bDataChanged, 0);
    page->RecalcRows();
    EXPECT_EQ(g_bDataChanged, 1);
    page->LockPage(1);
    EXPECT_FALSE(page->PageWindow()->GetDlgItem(IDC_OT_ADD)->IsWindowVisible());
    // Once the period is forgotten, RecalcRows has nothing to work on and must return without
    // setting the flag, which is cleared first so that the earlier recalculation cannot hide a
    // mistake.
    page->ForgetPeriod();
    g_bDataChanged = 0;
    page->RecalcRows();
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(WastePageTest, AnIndexOutsideTheListsAnswersNothing) {
  Period(kPeriod2021Q2).OT.rows = {Row("73310001724", 1.0)};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods& periods) {
    // The record is built by hand so that the handler can be asked for a row the grid would not
    // request. The block has one row, so row 5 lies outside it and the text must stay empty.
    GridNotifyRecord record;
    record.hdr.code = static_cast<UINT>(GRID_GETCELLTEXT);
    record.mask = GRID_MASK_TEXT;
    record.row = 5;
    record.column = 1;
    LRESULT result = 0;
    page.OnGetCellText(&record.hdr, &result);
    EXPECT_TRUE(record.text.IsEmpty());
    // The same record with row 0 gets the waste's name, which proves that the empty answer came
    // from the row number and not from a badly filled record.
    record.row = 0;
    page.OnGetCellText(&record.hdr, &result);
    EXPECT_EQ(record.text, "мусор от офисных помещений");
    // A current period past the list's lines recalculates without writing a line.
    periods.m_List.DeleteItem(kPeriod2021Q2);
    g_bDataChanged = 0;
    page.RefreshRows(-1);
    EXPECT_EQ(g_bDataChanged, 1);
  });
}

TEST_F(WastePageTest, LockingWhileEditingClosesTheEditorAndUnlockingRestores) {
  Period(kPeriod2021Q2).OT.rows = {Row("73310001724", 1.0)};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    page.m_Grid.SetFocus();
    page.m_Grid.SetFocusCell(GridCell{6, 0});
    D::PressKey(&page, VK_F2);
    ASSERT_TRUE(page.m_Grid.IsEditing());
    // The 9 is typed but not confirmed. Locking must close the editor and discard it, so OS keeps
    // the 1.0 that Row put there.
    page.m_Grid.GetEdit()->SetWindowText("9");
    page.SetPageLock(true);
    EXPECT_FALSE(page.m_Grid.IsEditing());
    EXPECT_EQ(Block(page).rows[0].OS, 1.0);
    for (int id : kSixButtons) EXPECT_FALSE(Visible(page, id)) << id;
    for (int id : kFourteenControls) EXPECT_FALSE(Enabled(page, id)) << id;
    page.SetPageLock(false);
    for (int id : kSixButtons) EXPECT_TRUE(Visible(page, id)) << id;
    for (int id : kFourteenControls) EXPECT_TRUE(Enabled(page, id)) << id;
    EXPECT_TRUE(page.m_Grid.GetAllowEdit());
  });
}

TEST_F(WastePageTest, TypedValuesAreStoredAndRecalculatedWhenTheEditorCloses) {
  WasteRow row = Row("73310001724", 1.0);
  row.OP = 3.0;
  Period(kPeriod2021Q2).OT.rows = {row};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    // The table below keeps pointers into this row. They stay valid because the cases change
    // values but do not add or remove rows.
    const WasteRow& r = Block(page).rows[0];
    // The cases run in order on one row and depend on each other. "2,5" changes OS from 1.0 to 2.5
    // and recalculates; "2.5" then gives the same number, so nothing is recalculated. The refused
    // "2.5x" must leave that 2.5 in place.
    const struct {
      int column;
      const char* text;
      const double* field;
      double value;
      bool recalculated;
      bool refused;
    } cases[] = {
        {6, "2,5", &r.OS, 2.5, true, false},   {6, "2.5", &r.OS, 2.5, false, false},
        {17, "7", &r.S_I, 7.0, true, false},   {10, "7", nullptr, 0.0, false, false},
        // What is no amount is refused with a message and the old value stays.
        {6, "2.5x", &r.OS, 2.5, false, true},  {7, "abc", &r.OP, 3.0, false, true},
        {7, "-5", &r.OP, 3.0, false, true},    {7, "99999999999999999999", &r.OP, 3.0, false, true},
    };
    for (const auto& c : cases) {
      // Flag and messages are reset for each case, so a recalculation or a refusal counts for the
      // text just typed and not for an earlier one.
      g_bDataChanged = 0;
      boxes.texts.clear();
      TypeInto(page, c.column, 0, c.text);
      // A case without a field has no value to compare. It still checks that typing there neither
      // sets the flag nor raises a message.
      if (c.field) {
        EXPECT_EQ(*c.field, c.value) << c.text;
      }
      EXPECT_EQ(g_bDataChanged, c.recalculated ? 1 : 0) << c.column << " " << c.text;
      EXPECT_EQ(boxes.texts.size(), c.refused ? 1u : 0u) << c.text;
    }
  });
}

TEST_F(WastePageTest, ChoosingAnotherRowsWasteAsksWithItsPosition) {
  Period(kPeriod2021Q2).OT.rows = {Row("73310001724"), Row("9120040001004"), Row("40211001624")};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    // The picked code is the one already held by the third row. Since the choice is made for the
    // second row, the question must name position 3, counted from 1.
    const auto choose = [](WasteRow& row) {
      row.F4 = "40211001624";
      row.O = 4;
      row.SN.Empty();
    };
    // The catalogue cancelled: the code filled in for the picker is dropped.
    AnswerPicker(nullptr);
    PressCellButton(page, 2, 1);
    EXPECT_TRUE(Block(page).rows[1].F4.IsEmpty());
    EXPECT_TRUE(boxes.texts.empty());

    AnswerPicker(choose);
    boxes.answers = {IDNO};
    PressCellButton(page, 2, 1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Такой отход уже имеется в списке!\n- позиция 3\n\nПродолжить?");
    // After No the row is as before: F4 is emptied again and the former code in F remains. After
    // Yes, further down, F4 takes the picked code and F is cleared, so the row does not carry
    // both.
    EXPECT_TRUE(Block(page).rows[1].F4.IsEmpty());
    EXPECT_EQ(Block(page).rows[1].F, "9120040001004");

    AnswerPicker(choose);
    boxes.answers = {IDYES};
    g_bDataChanged = 0;
    PressCellButton(page, 2, 1);
    EXPECT_EQ(Block(page).rows[1].F4, "40211001624");
    EXPECT_TRUE(Block(page).rows[1].F.IsEmpty());
    EXPECT_EQ(g_bDataChanged, 1);
    // An empty answer means every prepared reply was used. A dialog that failed to open would
    // otherwise go unnoticed.
    EXPECT_EQ(driver.Leftovers(), "");
  });
}

TEST_F(WastePageTest, KstDialogTicksTheRowsValueAndStoresTheChoice) {
  WasteRow ticked = Row("73310001724");
  ticked.KST = 0.49;
  WasteRow other = Row("40211001624");
  other.KST = 0.7;
  Period(kPeriod2021Q2).OT.rows = {ticked, other};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    g_bDataChanged = 0;
    // The handler has to be registered before the button is pressed, because the modal dialog
    // holds the call until it is closed.
    driver.OnModal(IDD_KST_COEF, [](CDialog& dialog) {
      EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_KST_049));
      EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_KST_NONE));
      // Another coefficient is ticked before Cancel to show that the tick alone stores nothing:
      // KST stays 0.49 and the flag stays 0.
      D::Click(&dialog, IDC_KST_033);
      D::Click(&dialog, IDCANCEL);
    });
    PressCellButton(page, kWasteColKst, 0);
    EXPECT_EQ(Block(page).rows[0].KST, 0.49);
    EXPECT_EQ(g_bDataChanged, 0);

    driver.OnModal(IDD_KST_COEF, [](CDialog& dialog) {
      // A KST of 0.7 ticks the "none" choice, so confirming the dialog untouched replaces 0.7 with
      // 0.0 and counts as a change.
      EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_KST_NONE));
      D::Click(&dialog, IDOK);
    });
    PressCellButton(page, kWasteColKst, 1);
    EXPECT_EQ(Block(page).rows[1].KST, 0.0);
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_EQ(driver.Leftovers(), "");
  });
}

TEST_F(WastePageTest, AddingAndDeletingRows) {
  // The code 73310001724 stands at indexes 1 and 5. The question on adding it again names position
  // 2, so the first match is reported and not the last.
  const char* codes[] = {"40211001624", "73310001724", "40211001624", "40211001624", "40211001624",
                         "73310001724"};
  for (const char* code : codes) Period(kPeriod2021Q2).OT.rows.push_back(Row(code, 1.0));
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    AnswerPicker([](WasteRow& row) { row.F4 = "73310001724"; });
    boxes.answers = {IDYES};
    D::Click(&page, IDC_OT_ADD);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Такой отход уже имеется в списке!\n- позиция 2\n\nДобавить новую строку?");
    ASSERT_EQ(Block(page).rows.size(), 7u);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 7);
    // The new row goes to the end and takes the focus: six rows become seven and the current row
    // is index 6.
    EXPECT_EQ(page.m_Grid.GetCurRow(), 6);

    AnswerPicker(nullptr);
    D::Click(&page, IDC_OT_ADD);
    EXPECT_EQ(Block(page).rows.size(), 7u);

    // The second deletion works on the six rows left by the first. Deleting index 0 leaves the
    // focus at 0, on the row that moved up; deleting index 4 moves it to 3.
    const struct {
      int focused, after;
    } deletions[] = {{0, 0}, {4, 3}};
    for (const auto& d : deletions) {
      page.m_Grid.SetFocusCell(GridCell{1, d.focused});
      // Code and row count are taken before the click, because afterwards the row is gone and the
      // index points to its successor.
      const CString code = Block(page).rows[static_cast<size_t>(d.focused)].F4;
      const size_t before = Block(page).rows.size();
      boxes.answers = {IDYES};
      D::Click(&page, IDC_OT_DELETE);
      EXPECT_EQ(boxes.texts.back(), "Удалить?\n\n Строка: " + std::to_string(d.focused + 1) + "\n Отход: " + code.str());
      EXPECT_EQ(Block(page).rows.size(), before - 1);
      EXPECT_EQ(page.m_Grid.GetCurRow(), d.after);
    }
  });
}

TEST_F(WastePageTest, ClearValuesKeepsTheCoefficientsAndEmptiesTheDocument) {
  WasteRow row = Row("73310001724", 2.0);
  row.KST = 0.49;
  row.K03 = 0.3;
  row.L2R = 3.0;
  row.DN = "15";
  row.RP = 1.0;
  // Two equal rows are stored so that a command clearing just the focused row would fail the loop
  // below.
  Period(kPeriod2021Q2).OT.rows = {row, row};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    boxes.answers = {IDYES};
    ChooseCommand(page, IDC_OT_OPERATIONS, ID_OT_CLEAR_VALUES);
    EXPECT_EQ(boxes.texts.back(), "Удалить введенные значения?");
    for (const WasteRow& r : Block(page).rows) {
      EXPECT_EQ(r.OS, 0.0);
      EXPECT_EQ(r.RP, 0.0);
      EXPECT_TRUE(r.DN.IsEmpty());
      EXPECT_EQ(r.KST, 0.49);
      EXPECT_EQ(r.K03, 0.3);
      EXPECT_EQ(r.L2R, 3.0);
    }
    // The whole menu is compared in order, so adding, moving or renaming an entry of the
    // operations menu has to be followed here.
    EXPECT_EQ(driver.menusShown.back(),
              (std::vector<CString>{"Удалить все", "", "Очистить значения", "", "Восстановить сохраненные", "",
                                    "Перенос остатков", "", "Загрузить XLS КСВ"}));
  });
}

TEST_F(WastePageTest, CarryOverTakesTheLastCalculationBefore2016) {
  // For 2014 the remainder is 1.5 + 0.5 + 1.0 = 3.0 and replaces the old RP of 5.0; adding to it
  // would give 8.0. For 2016 the result is 0. H3Y is cleared in both.
  const struct {
    int period;
    double rp;
  } cases[] = {{kPeriod2014Q2, 3.0}, {kPeriod2016Q2, 0.0}};
  for (const auto& c : cases) {
    WasteRow row = Row("73310001724");
    row.H3Y = 2.0;
    row.RP = 5.0;
    Period(c.period).OT.rows = {row};
    OnPage(c.period, [&](COthodDlg& page, CDlg_ReportPeriods&) {
      WasteRow& r = Block(page).rows[0];
      // These are results of the calculation, so they are written after OnPage has refreshed the
      // page. Set earlier, they could be recomputed before the command reads them.
      r.prev_net = 1.5;
      r.mass_bury = 0.5;
      r.mass_store = 1.0;
      boxes.answers = {IDYES};
      ChooseCommand(page, IDC_OT_OPERATIONS, ID_OT_CARRY_OVER);
      EXPECT_EQ(r.RP, c.rp) << c.period;
      EXPECT_EQ(r.H3Y, 0.0);
    });
  }
}

TEST_F(WastePageTest, ANewPeriodBefore2016CarriesTheRemaindersOfItsSource) {
  WasteRow row = Row("73310001724", 1.0);
  row.H3Y = 2.0;
  Period(kPeriod2014Q2).OT.rows = {row};
  host.user.id = 7;
  host.user.rol = ROLE_PNVOS;
  OnFrame([&](CWnd&, CDlg_ReportPeriods& periods) {
    D::ClickListItem(&periods, IDC_RP_LIST, kPeriod2014Q2, 1);
    // Both lists are chosen by index from 0: 2014 - 2000 = 14 selects the year 2014, and index 2
    // selects quarter 3, as the question below confirms.
    D::Choose(&periods, IDC_RP_YEAR, 2014 - 2000);
    D::Choose(&periods, IDC_RP_QUARTER, 2);
    boxes.AnswerTo("Создать новый отчетный период? \n\nГод: 2014\nКвартал: 3\n"
                   "\n\n=========================\nБудут использованы данные отчета:\n\nГод: 2014\nКвартал: 2\n№ 0\n\n",
                   IDYES);
    D::Click(&periods, IDC_RP_ADD);
  });
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  // find_OTP gives an index into OTP_v and a negative number when there is no such period, so it
  // is checked before it is used as a subscript.
  const int made = site.find_OTP(2014, 3, 0);
  ASSERT_GE(made, 0);
  ASSERT_EQ(site.OTP_v[static_cast<size_t>(made)].OT.rows.size(), 1u);
  // The remainders as the source's rows were last computed.
  const WasteRow& source = site.OTP_v[static_cast<size_t>(site.find_OTP(2014, 2, 0))].OT.rows[0];
  const double rest = source.prev_net + source.mass_bury + source.mass_store;
  // Guards the comparison below: with a remainder of zero, a new period that carried nothing over
  // would pass as well.
  EXPECT_GT(rest, 0.0);
  EXPECT_EQ(site.OTP_v[static_cast<size_t>(made)].OT.rows[0].RP, rest);
  EXPECT_EQ(site.OTP_v[static_cast<size_t>(made)].OT.rows[0].H3Y, 0.0);
}

TEST_F(WastePageTest, RestoreSavedKeepsTheFlag) {
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    // The row is put straight into the block after the period was loaded, so the saved data does
    // not have it and restoring must make it disappear.
    Block(page).rows.push_back(Row("73310001724", 1.0));
    g_bDataChanged = 1;
    boxes.answers = {IDYES};
    ChooseCommand(page, IDC_OT_OPERATIONS, ID_OT_RESTORE_SAVED);
    EXPECT_EQ(boxes.texts.back(), "Восстановить сохраненные данные ?");
    EXPECT_TRUE(Block(page).rows.empty());
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
    EXPECT_EQ(g_bDataChanged, 1);
  });
}

// The inventory window stands in through the page's hook: it records what it was given
// and answers as the test says.
struct InventoryAnswer {
  // With 3000 the page fills its rows from the inventory it gets back. With 1, used in the seeding
  // test, it takes no rows but still keeps a changed inventory.
  int result = 3000;
  bool noSum = false;
  bool change = false;
  WasteInventoryCall given;
};
// The hook is a plain function without a context argument, so answer and record have to be global.
// Each test resets them before a click to keep out what an earlier call left.
InventoryAnswer inventoryAnswer;

int AnswerInventory(WasteInventoryCall& call) {
  // The copy is made before the call is altered, so given shows exactly what the page passed in
  // and not the renamed source.
  inventoryAnswer.given = call;
  if (inventoryAnswer.change) {
    call.years[0].IST_v[0].N = "Цех";
    call.changed = true;
  }
  call.selected = 0;
  call.noSum = inventoryAnswer.noSum;
  return inventoryAnswer.result;
}

TEST_F(WastePageTest, InventoryFillSumsEqualWastesUnlessAsked) {
  WasteInventoryYear year;
  year.Y = 2021;
  // Each of the two sources holds one 73310001724 row with the same PI and PS, with M2 of 1.0 and
  // 2.0. The 40211001624 rows have just M1 and reach the page in neither mode.
  for (double mass : {1.0, 2.0}) {
    WasteSourceRec source;
    WasteRow row = Row("73310001724");
    row.PI = 23;
    row.PS = 52;
    row.M2 = mass;
    source.E_v.push_back(row);
    WasteRow empty = Row("40211001624");
    empty.M1 = 4.0;
    source.E_v.push_back(empty);
    year.IST_v.push_back(source);
  }
  g_CurEnterpriseFile.OBJ.INV_OTH = {year};
  Period(kPeriod2021Q2).OT.rows = {Row("40211001624", 1.0)};
  SetWasteInventoryWindow(&AnswerInventory);
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    inventoryAnswer = InventoryAnswer();
    boxes.answers = {IDYES};
    D::Click(&page, IDC_OT_INVENTORY);
    EXPECT_EQ(inventoryAnswer.given.year, 2021);
    EXPECT_TRUE(inventoryAnswer.given.fromWastePage);
    EXPECT_EQ(boxes.texts.back(), "В разделе имеются данные.\nЗаменить их данными инвентаризации?");
    ASSERT_EQ(Block(page).rows.size(), 1u);
    // Equal wastes at the same place are added over the sources: 1.0 + 2.0 = 3.0, in OS as well as
    // in S_Z. The former 40211001624 row is gone after Yes.
    EXPECT_EQ(Block(page).rows[0].OS, 3.0);
    EXPECT_EQ(Block(page).rows[0].S_Z, 3.0);

    inventoryAnswer = InventoryAnswer();
    inventoryAnswer.noSum = true;
    // Yes is needed again, as the first fill has left a row in the section. With noSum the two
    // masses stay in rows of their own.
    boxes.answers = {IDYES};
    D::Click(&page, IDC_OT_INVENTORY);
    ASSERT_EQ(Block(page).rows.size(), 2u);
    EXPECT_EQ(Block(page).rows[0].OS, 1.0);
    EXPECT_EQ(Block(page).rows[1].OS, 2.0);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
  });
}

// A site without an inventory: the 2021 period's window gets one item, of 2021, kept on
// OK and found again the next time; a period of the current year adds its own beside it.
TEST_F(WastePageTest, InventoryOfASiteWithoutOneIsSeededWithThePeriodsYear) {
  const int16_t thisYear = static_cast<int16_t>(CTime::GetCurrentTime().GetYear());
  // A copy of the 2021 period is appended and given the present year, so the test needs no fixed
  // period for the year in which it runs.
  g_CurEnterpriseFile.OBJ.OTP_v.push_back(Period(kPeriod2021Q2));
  g_CurEnterpriseFile.OBJ.OTP_v.back().Y = thisYear;
  const int currentPeriod = static_cast<int>(g_CurEnterpriseFile.OBJ.OTP_v.size()) - 1;
  SetWasteInventoryWindow(&AnswerInventory);
  // The order of the runs matters. The first seeds 2021 and renames its source, the second must
  // find that name again, and the third must add its own year behind the kept one.
  const struct {
    int period;
    std::vector<int16_t> years;
    const char* lastSource;
  } runs[] = {{kPeriod2021Q2, {2021}, "Источник образования отходов"},
              {kPeriod2021Q2, {2021}, "Цех"},
              {currentPeriod, {2021, thisYear}, "Источник образования отходов"}};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    for (const auto& run : runs) {
      g_CurPeriodIndex = run.period;
      page.UpdatePage();
      inventoryAnswer = InventoryAnswer();
      inventoryAnswer.result = 1;
      // The window reports a change for the 2021 runs alone. The item seeded for the present year
      // is then offered in the window but not stored.
      inventoryAnswer.change = run.period == kPeriod2021Q2;
      D::Click(&page, IDC_OT_INVENTORY);
      EXPECT_TRUE(Block(page).rows.empty());
      std::vector<int16_t> years;
      for (const WasteInventoryYear& year : inventoryAnswer.given.years) years.push_back(year.Y);
      EXPECT_EQ(years, run.years);
      ASSERT_EQ(inventoryAnswer.given.years.back().IST_v.size(), 1u);
      EXPECT_EQ(inventoryAnswer.given.years.back().IST_v[0].I, 1);
      EXPECT_EQ(inventoryAnswer.given.years.back().IST_v[0].N, run.lastSource);
    }
    // The window of the current year changed nothing: only the 2021 item is kept.
    ASSERT_EQ(g_CurEnterpriseFile.OBJ.INV_OTH.size(), 1u);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.INV_OTH[0].Y, 2021);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.INV_OTH[0].IST_v[0].N, "Цех");
    EXPECT_EQ(g_bDataChanged, 1);
  });
}

TEST_F(WastePageTest, RowMenuOffersTheRegionalLandfillsToSubject52Only) {
  Period(kPeriod2021Q2).OT.rows = {Row("73310001724", 1.0)};
  for (int16_t subject : {52, 40}) {
    // The row menu depends on the site's S, so it is set before the page is built. Subject 52 gets
    // 11 entries against 7, the extra ones coming after the row commands.
    g_CurEnterpriseFile.OBJ.S = subject;
    OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
      ChooseCommand(page, IDC_OT_ROW_MENU, 0);
      const std::vector<CString>& items = driver.menusShown.back();
      EXPECT_EQ(items.size(), subject == 52 ? 11u : 7u);
      EXPECT_EQ(std::count(items.begin(), items.end(), CString("Размещение - РОВНОДОЛЬСК")), subject == 52 ? 1 : 0);
      EXPECT_EQ(items.back(), subject == 52 ? "Размещение - НИЗОВЕЦК" : "Очистить строку");
    });
  }
}

TEST_F(WastePageTest, PlacementChoiceAndClearing) {
  WasteRow row = Row("73310001724", 1.0);
  row.PI = 339;
  row.PS = 52;
  row.K03 = 0.3;
  row.RS = 1;
  Period(kPeriod2021Q2).OT.rows = {row};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    g_bDataChanged = 0;
    // The picker is accepted here without altering the row, which must not count as a change; the
    // flag stays 0.
    AnswerPicker([](WasteRow&) {});
    ChooseCommand(page, IDC_OT_ROW_MENU, ID_OT_CHOOSE_PLACE);
    EXPECT_EQ(g_bDataChanged, 0);

    boxes.answers = {IDYES};
    ChooseCommand(page, IDC_OT_ROW_MENU, ID_OT_CLEAR_PLACE);
    // Refers to the live row, so the checks after the second picker read the new place through it.
    // Clearing resets PI alone and leaves PS, K03 and RS as they were.
    const WasteRow& r = Block(page).rows[0];
    EXPECT_EQ(r.PI, 0);
    EXPECT_EQ(r.PS, 52);
    EXPECT_EQ(r.K03, 0.3);
    EXPECT_EQ(r.RS, 1);
    EXPECT_EQ(g_bDataChanged, 1);

    g_bDataChanged = 0;
    AnswerPicker([](WasteRow& chosen) {
      chosen.PI = 23;
      chosen.PS = 52;
      chosen.K03 = 1.0;
    });
    PressCellButton(page, kWasteColPlace, 0);
    EXPECT_EQ(r.PI, 23);
    EXPECT_EQ(r.K03, 1.0);
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_EQ(driver.Leftovers(), "");
  });
}

TEST_F(WastePageTest, RegionalLandfills) {
  Period(kPeriod2021Q2).OT.rows = {Row("73310001724", 1.0)};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    const WasteRow& r = Block(page).rows[0];
    boxes.answers = {IDYES};
    ChooseCommand(page, IDC_OT_ROW_MENU, ID_OT_SITE_B);
    // Finding the text at position 0 is a test for its beginning. The waste's name, which follows,
    // is left out of the comparison.
    EXPECT_EQ(boxes.texts.back().rfind("Установить место захоронения отхода - ВЕРХОЗЁРСК?\n\n Строка: 1\n Отход: ", 0), 0u);
    EXPECT_EQ(r.PI, 23);
    EXPECT_EQ(r.K03, 1.0);
    boxes.answers = {IDYES};
    ChooseCommand(page, IDC_OT_ROW_MENU, ID_OT_SITE_A);
    EXPECT_EQ(r.PI, 339);
    EXPECT_EQ(r.K03, 0.3);
    EXPECT_EQ(r.place_oktmo, "22701000001");

    // With the fixture's landfills set up differently, the choice of site C finds no place.
    // Although the question is answered Yes, the message follows and the row keeps PI 339 from
    // site A.
    SetUpSubject52(false);
    boxes.answers = {IDYES};
    ChooseCommand(page, IDC_OT_ROW_MENU, ID_OT_SITE_C);
    EXPECT_EQ(boxes.texts.back(), "Полигон не определен!");
    EXPECT_EQ(r.PI, 339);
  });
}

TEST_F(WastePageTest, MspModeOnAndOff) {
  Period(kPeriod2021Q2).OT.rows = {Row("73310001724", 1.0)};
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    WasteBlock& b = Block(page);
    // Switching the mode on fills permit #1 for the whole quarter: for the second quarter of 2021
    // it runs from 1 April to 30 June, with a share of 1.0. Its fields are disabled, and the limit
    // column appears with width 70.
    D::Click(&page, IDC_OT_MSP);
    EXPECT_EQ(b.MSP, 1);
    EXPECT_EQ(b.R, 1);
    EXPECT_EQ(b.R2, 0);
    // The waste calculation that follows names the permit of this mode itself.
    const CString number = b.RN;
    EXPECT_FALSE(number.IsEmpty());
    EXPECT_EQ(b.RS, CTime(2021, 4, 1, 0, 0, 0));
    EXPECT_EQ(b.RD, CTime(2021, 4, 1, 0, 0, 0));
    EXPECT_EQ(b.RE, CTime(2021, 6, 30, 0, 0, 0));
    EXPECT_EQ(b.share_r, 1.0);
    for (int id : {IDC_OT_PERMIT1, IDC_OT_RN, IDC_OT_RS, IDC_OT_PERMIT2}) EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_EQ(page.m_Grid.GetColumn(kWasteColLimit1)->width, 70);

    // NER is set by hand so that switching off has something to clear. Number and end date survive
    // the switch, though the number's field is hidden and the limit column goes back to width 0.
    b.NER = 1;
    D::Click(&page, IDC_OT_MSP);
    EXPECT_EQ(b.MSP, 0);
    EXPECT_EQ(b.R, 0);
    EXPECT_EQ(b.R2, 0);
    EXPECT_EQ(b.NER, 0);
    EXPECT_EQ(b.RN, number);
    EXPECT_EQ(b.RE, CTime(2021, 6, 30, 0, 0, 0));
    EXPECT_FALSE(Visible(page, IDC_OT_RN));
    EXPECT_EQ(page.m_Grid.GetColumn(kWasteColLimit1)->width, 0);
  });
}

TEST_F(WastePageTest, MovingPermit2To1TakesTheLimitsOnly) {
  WasteBlock& stored = Period(kPeriod2021Q2).OT;
  stored.R = stored.R2 = stored.NER = 1;
  stored.R2N = "77";
  stored.R2S = CTime(2021, 5, 1, 0, 0, 0);
  // The limits lie above and below the row's amount of 1.0, and both arrive in LR unchanged, so
  // the amount does not cap them. L2R and the _MH2 share keep their values.
  for (double limit : {3.0, 0.5}) {
    WasteRow row = Row("73310001724", 1.0);
    row.L2R = limit;
    row._MH2 = 0.25;
    row._MZ2 = 0.75;
    stored.rows.push_back(row);
  }
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    WasteBlock& b = Block(page);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_OT_MOVE_PERMIT);
    EXPECT_EQ(boxes.texts.back(), "Перенести данные ПНООЛР #2 в #1?");
    EXPECT_EQ(b.RN, "77");
    EXPECT_EQ(b.RS, CTime(2021, 5, 1, 0, 0, 0));
    // The move switches permit #2 off but leaves its number stored, so R2 is what tells whether
    // that permit counts.
    EXPECT_EQ(b.R2, 0);
    EXPECT_EQ(b.R2N, "77");
    EXPECT_EQ(b.rows[0].LR, 3.0);
    EXPECT_EQ(b.rows[1].LR, 0.5);
    EXPECT_EQ(b.rows[1].L2R, 0.5);
    EXPECT_EQ(b.rows[0]._MH2, 0.25);
    EXPECT_EQ(page.m_Permit2.GetCheck(), BST_UNCHECKED);
  });
}

TEST_F(WastePageTest, PermitNumberDateAndSummary) {
  WasteRow row = Row("73310001724", 1.0);
  row.F = "9120040001004";
  Period(kPeriod2021Q2).OT.rows = {row};
  Period(kPeriod2021Q2).OT.R = 1;
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    // A permit over half of the quarter, as its shares were last computed.
    Block(page).share_r = 0.5;
    Block(page).share_none = 0.5;
    page.UpdatePage();
    CString summary;
    page.m_Summary.GetWindowText(summary);
    // The first 47 characters are the four figures: 0.5 under permit #1, 0 under #2, 0.5 without
    // one, and their sum 1.0. What follows them is not checked.
    EXPECT_EQ(summary.Left(47), "p =0.500000 p2=0.000000 p3=0.500000 s=1.000000 ");
    EXPECT_EQ(D::Text(&page, IDC_OT_OLD_CODE), "9120040001004");
    EXPECT_EQ(D::Text(&page, IDC_OT_OLD_NAME), "Мусор от бытовых помещений");

    g_bDataChanged = 0;
    // The stored number is trimmed while the edit box keeps the spaces as typed, so the two may
    // differ until the page is refreshed.
    D::Retype(&page, IDC_OT_RN, "  12-а  ");
    EXPECT_EQ(Block(page).RN, "12-а");
    EXPECT_EQ(D::Text(&page, IDC_OT_RN), "  12-а  ");
    EXPECT_EQ(g_bDataChanged, 1);
    g_bDataChanged = 0;
    D::PickDate(&page, IDC_OT_RD, 2021, 2, 3);
    EXPECT_EQ(Block(page).RD, CTime(2021, 2, 3, 0, 0, 0));
    EXPECT_EQ(g_bDataChanged, 1);
  });
}

}  // namespace

namespace {

// What the sheet reader gives the waste page's import.
SheetTable g_othodSheet;

// Path and limits are ignored, so the file name given in the test need not exist on disk.
SheetReadResult ReadOthodSheet(const CString&, SheetTable& table, const SheetLimits&) {
  table = g_othodSheet;
  return SheetReadResult::kRead;
}

// Two lines of one object, under permit #1, and one line of another object.
SheetTable WasteWorkbook() {
  SheetTable table;
  // The import recognises its workbook by this cell and accepts the text in lower case too. The
  // test later overwrites the cell to get the file refused.
  table.SetText("H", 3, "не осуществляется вывоз на ОРО");
  const struct {
    long row;
    const char* code;
    const char* waste;
  } lines[] = {{5, "52-0152-000001-П", "73310001724"}, {6, "52-0152-000001-П", "40211001624"},
               {7, "52-0152-000002-П", "73310001724"}};
  // After the import D is found in KT, F in the site's name, P in the permit number, T in F4 and X
  // in OS. The first line without data, row 8, ends the table.
  for (const auto& l : lines) {
    table.SetText("B", l.row, "отход");
    table.SetText("C", l.row, l.code);
    table.SetText("D", l.row, "3");
    table.SetText("F", l.row, "Котельная");
    table.SetText("P", l.row, "Л-1");
    table.SetText("S", l.row, "31.12.2025");
    table.SetText("T", l.row, l.waste);
    table.SetNumber("X", l.row, 4, "4");
  }
  // Row 6 alone names a disposal site, by a number that cannot be resolved. That gives exactly one
  // entry in the error list, while the row itself is still imported.
  table.SetText("H", 6, "нет");
  table.SetText("J", 6, "52-00001-З-00479");
  return table;
}

}  // namespace

TEST_F(WastePageTest, WorkbookLinesReplaceOrFollowTheRowsAfterEveryQuestion) {
  g_othodSheet = WasteWorkbook();
  // The reader is global, so the former one is kept and put back at the end. A failed ASSERT
  // inside the page lambda leaves just that lambda, so the restoring line is still reached.
  const SheetReader previous = SetSheetReader(&ReadOthodSheet);
  Period(kPeriod2021Q2).OT.rows = {Row("40211001624", 7)};
  // The site's own code and OKTMO are blank here, hence the spaces. The imported code appears in
  // lower case in the question but is stored in KO as the sheet has it.
  const std::string question =
      "Код и ОКТМО в площадке:\n\n   \n\nотличается от импортируемых:\n\n52-0152-000001-п  \n\n"
      "Продолжить (будут применены импортируемые)?";
  const std::string rowsQuestion =
      "В разделе имеются данные!\n\nВыберите действие:\n\nДа - заменить\nНет - добавить\nОтмена - отменить операцию";
  OnPage(kPeriod2021Q2, [&](COthodDlg& page, CDlg_ReportPeriods&) {
    std::vector<_ID_NAME_ITEM> errors;
    // The first list window offers the objects, and entry 0 is taken, so row 7 of the other object
    // stays out. The second shows the errors and is prepared only when the import is to go
    // through, as a refused one does not open it.
    auto run = [&](std::initializer_list<int> answers, bool imports) {
      driver.OnModal(IDD_LIST_WINDOW, [](CDialog& shown) {
        auto& list = static_cast<ListWindow&>(shown);
        EXPECT_EQ(list.m_vItems.size(), 2u);  // the line that ends the table is no object
        list.m_nChosen = 0;
        shown.EndDialog(IDOK);
      });
      if (imports)
        driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
          errors = static_cast<ListWindow&>(shown).m_vItems;
          shown.EndDialog(IDOK);
        });
      boxes.answers = answers;
      driver.AnswerNextFileDialog(CString("waste.xls"));
      ChooseCommand(page, IDC_OT_OPERATIONS, ID_OT_IMPORT_XLS);
    };
    // Refused at the object's code, then at the rows: nothing changes.
    run({IDNO}, false);
    EXPECT_EQ(boxes.texts.back(), question);
    run({IDYES, IDCANCEL}, false);
    EXPECT_EQ(boxes.texts.back(), rowsQuestion);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.KO, "");
    ASSERT_EQ(Block(page).rows.size(), 1u);
    EXPECT_EQ(Period(kPeriod2021Q2).KT, 2);
    EXPECT_FALSE(g_bDataChanged);

    // Replacing drops the former row with its 7 and leaves the object's two lines. The permit of
    // these lines also switches R on and ticks the first check box.
    run({IDYES, IDYES}, true);  // replace
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.KO, "52-0152-000001-П");
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.N, "Котельная");
    ASSERT_EQ(Block(page).rows.size(), 2u);
    EXPECT_EQ(Block(page).rows[0].F4, "73310001724");
    EXPECT_EQ(Block(page).rows[1].OS, 4);
    EXPECT_EQ(Block(page).R, 1);
    EXPECT_EQ(Block(page).RN, "Л-1");
    EXPECT_EQ(page.m_Permit1.GetCheck(), BST_CHECKED);
    EXPECT_EQ(Period(kPeriod2021Q2).KT, 3);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
    EXPECT_TRUE(g_bDataChanged);
    ASSERT_EQ(errors.size(), 1u);
    // The entry's number is the row in the sheet, 6, and not the index of the imported line.
    EXPECT_EQ(errors[0].i, 6);
    EXPECT_EQ(errors[0].nr, "ФККО 40211001624 ГРОРО не определено: 52-00001-З-00479");

    // The same code asks nothing more; No appends.
    const size_t shown = boxes.texts.size();
    run({IDNO}, true);
    EXPECT_EQ(boxes.texts.size(), shown + 1);
    EXPECT_EQ(Block(page).rows.size(), 4u);

    // Without the negation at its start the cell no longer marks the right workbook. The import
    // stops before the object list, which is why no list window is prepared, and the four rows
    // stay.
    g_othodSheet.SetText("H", 3, "Вывоз на ОРО");
    driver.AnswerNextFileDialog(CString("waste.xls"));
    ChooseCommand(page, IDC_OT_OPERATIONS, ID_OT_IMPORT_XLS);
    EXPECT_EQ(boxes.texts.back(), "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nНеобходим файл\n\nФайл должен содержать Ячейку H3: Не "
                                  "осуществляется вывоз на ОРО");
    EXPECT_EQ(Block(page).rows.size(), 4u);
  });
  SetSheetReader(previous);
}
