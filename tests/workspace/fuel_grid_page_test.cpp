// The mobile-sources page driven as a user would over the example site: the typed
// consumption, the fuel reference, the row commands, the lock and Escape.

#include <gtest/gtest.h>

#include <regex>

#include "common/number_format.h"
#include "kit_driver.h"
#include "page_test_frame.h"
#include "refbooks/fuels.h"
#include "workspace/fuel_grid_dlg.h"
#include "workspace/fuel_grid_rules.h"

namespace {

using D = WinTestDriver;

// Drives the mobile-sources page over the example site and checks the period's PRB rows, the sum
// line, the periods list and the changed mark. The fixture swaps the global fuel and vehicle
// references for two fuels and one truck, fills the block with two rows and puts the references
// back afterwards. OnFuels creates the page in the shared frame, lays it out, updates and unlocks
// it, then hands the page and the list to the test. Answers of the fuel reference are queued with
// AnswerFuels before the button is pressed. MarkList and Recalculated work as a pair: a mark that
// has been overwritten shows that a recalculation reached the list.
class FuelGridPageTest : public page_test_frame::SectionPageTest {
 protected:
  void SetUp() override {
    SectionPageTest::SetUp();
    // The references are global and other tests may use them, so they are kept here and given back
    // in TearDown.
    savedFuels = topl_v;
    savedKinds = topl_ts_v;
    topl_v.clear();
    for (const auto& [code, name] : {std::pair{1, "Бензин"}, std::pair{2, "Дизельное топливо"}}) {
      FuelRef fuel;
      fuel.ind = static_cast<int16_t>(code);
      fuel.name = name;
      fuel.ed_izm = "т";
      fuel.norm_pl = 10;
      fuel.year = 2020;
      topl_v.push_back(fuel);
    }
    VehicleKindRef truck;
    truck.ind = 4;
    truck.name = "Грузовой";
    truck.n_1 = 1.6;
    topl_ts_v = {truck};
    Period().PRB.rows = {FuelRow(1, 2, 0), FuelRow(2, 4, 0)};
  }
  void TearDown() override {
    topl_v = savedFuels;
    topl_ts_v = savedKinds;
    SectionPageTest::TearDown();
  }
  static MobileSourceRow FuelRow(int16_t fuel, double amount, int16_t calculated) {
    MobileSourceRow row;
    row.C = fuel;
    row.M = amount;
    row.UN = 1;
    row.UC = calculated;
    return row;
  }
  MobileBlock& Block() { return Period().PRB; }
  void OnFuels(const std::function<void(CFuelGridDlg&, CListCtrl&)>& actions, bool listRows = true) {
    OnFrame(
        [&](CDialog& frame, CListCtrl& list) {
          CFuelGridDlg page(&frame);
          page.Create(IDD_PAGE_MOBILE, &frame);
          page.ShowWindow(SW_SHOW);
          CRect client;
          frame.GetClientRect(&client);
          // The page is laid out over the whole frame before the actions run, since
          // PressFuelButton clicks at cell rectangles.
          page.LayoutControls(0, 0, client.right, client.bottom);
          page.UpdatePage();
          // A locked page hides its buttons and refuses edits, so it is unlocked before the test
          // acts.
          page.SetPageLock(false);
          actions(page, list);
        },
        listRows);
  }
  // The fuel reference answers by changing the choice and ending with the result.
  void AnswerFuels(std::function<int(FuelChoice&)> answer) {
    // The answer is captured by value, because the handler runs later, after AnswerFuels has
    // returned.
    driver.OnModal(IDD_REF_BOOK_HOST, [answer](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, REFBOOK_FUEL);
      // The returned number ends the window: 0 means a choice was made and -1 that there was none.
      // The page goes by this and not by whether the choice was altered.
      shown.EndDialog(answer(*reinterpret_cast<FuelChoice*>(host.transferStruct)));
    });
  }
  // True means that the cell could be edited, not that the value was accepted; a locked page gives
  // false.
  static bool Edit(CFuelGridDlg& page, int row, const char* text) {
    return kit_driver::EditGridCell(page.m_Grid, GridCell{kFgColAmount, row}, text);
  }
  // The cell's button is reached through its editor, so the steps have an order: the click moves
  // the focus, F2 opens the editor, then the button is pressed. A failed ASSERT leaves just this
  // helper, and the calling test goes on.
  static void PressFuelButton(CFuelGridDlg& page, int row) {
    const CRect r = page.m_Grid.GetCellRect(GridCell{kFgColFuel, row});
    D::Mouse(&page.m_Grid, WM_LBUTTONDOWN, r.left + 3, r.top + 3);
    D::Mouse(&page.m_Grid, WM_LBUTTONUP, r.left + 3, r.top + 3);
    ASSERT_EQ(page.m_Grid.GetFocusCell(), (GridCell{kFgColFuel, row}));
    D::PressKey(&page.m_Grid, VK_F2);
    ASSERT_TRUE(page.m_Grid.GetEdit());
    page.m_Grid.GetEdit()->ButtonClicked();
  }
  // No amount is written as "x", so finding it still there means that the list was not written to.
  static void MarkList(CListCtrl& list) { list.SetItemText(1, kColMobile, "x"); }
  static bool Recalculated(CListCtrl& list) { return list.GetItemText(1, kColMobile) != "x"; }
  // Reads the control's own style bit; IsWindowVisible would also depend on its parent windows.
  static bool Visible(CFuelGridDlg& page, int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

  std::vector<FuelRef> savedFuels;
  std::vector<VehicleKindRef> savedKinds;
};

TEST_F(FuelGridPageTest, RefreshShowsTheRowsAndKeepsTheMark) {
  // Set before the page opens, because a refresh must not clear a mark left by earlier edits.
  g_bDataChanged = 1;
  OnFuels([&](CFuelGridDlg& page, CListCtrl& list) {
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
    // FuelRow gives a code but no name, so the name was looked up in the reference when the page
    // was filled.
    EXPECT_EQ(Block().rows[0].fuel_name, "Бензин");
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{kFgColFuel, 0}));
    EXPECT_EQ(D::Text(&page, IDC_FG_SUM), MobileSumLine(Block(), 2, 0));
    // The comparison above would miss an error in the line function itself, so the shape is
    // checked apart: two amounts, each with a decimal comma and two digits, and a blank at the
    // end.
    EXPECT_TRUE(std::regex_match(std::string(D::Text(&page, IDC_FG_SUM).GetString()), std::regex("Сумма: [0-9]+,[0-9]{2} / [0-9]+,[0-9]{2} ")))
        << D::Text(&page, IDC_FG_SUM);
    EXPECT_EQ(list.GetItemText(1, kColMobile), FormatMoney(Block().S));
  });
}

TEST_F(FuelGridPageTest, TypedConsumptionClearsTheCalculationOnlyWhenItDiffers) {
  // The row starts as one calculated from vehicle 4, so that losing the calculation can be seen.
  Block().rows[0].UC = 1;
  Block().rows[0].UTS = 4;
  OnFuels([&](CFuelGridDlg& page, CListCtrl& list) {
    MarkList(list);
    g_bDataChanged = 0;
    // The row already holds 2, so typing it again is no change: the calculation, the list and the
    // mark stay.
    ASSERT_TRUE(Edit(page, 0, "2"));
    EXPECT_EQ(Block().rows[0].UC, 1);
    EXPECT_FALSE(Recalculated(list));
    EXPECT_EQ(g_bDataChanged, 0);
    ASSERT_TRUE(Edit(page, 0, "3,5"));
    EXPECT_DOUBLE_EQ(Block().rows[0].M, 3.5);
    // A typed amount no longer follows from the vehicles, so the row stops counting as calculated.
    EXPECT_EQ(Block().rows[0].UC, 0);
    EXPECT_TRUE(Recalculated(list));
    EXPECT_EQ(g_bDataChanged, 1);
    // What is no amount is refused with a message and the consumption stays.
    const double before = Block().rows[1].M;
    ASSERT_TRUE(Edit(page, 1, "нет"));
    EXPECT_EQ(Block().rows[1].M, before);
    EXPECT_EQ(boxes.texts.back(), "Недопустимое значение: \"нет\".\nВведите число от 0 до 1 000 000 000 000.");
  });
}

TEST_F(FuelGridPageTest, FuelReferenceCalculatesFromTheVehicles) {
  OnFuels([&](CFuelGridDlg& page, CListCtrl& list) {
    // Closed without a choice: the row stays.
    AnswerFuels([](FuelChoice& choice) {
      // The choice is altered before the refusal, which would expose a page that copied it without
      // looking at the result.
      choice.fuel = 2;
      return -1;
    });
    PressFuelButton(page, 0);
    EXPECT_EQ(Block().rows[0].C, 1);
    // Five trucks of norm 1.6: 1.6 x 5 x 0.25.
    MarkList(list);
    AnswerFuels([](FuelChoice& choice) {
      // The window opens on the row's current fuel and amount.
      EXPECT_EQ(choice.fuel, 1);
      EXPECT_DOUBLE_EQ(choice.amount, 2);
      choice.calculated = 1;
      choice.vehicle = 4;
      choice.count = 5;
      return 0;
    });
    PressFuelButton(page, 0);
    const MobileSourceRow& row = Block().rows[0];
    // The result equals the amount the row had before, so this check alone would prove little. The
    // vehicle count, its name and the overwritten mark show that the calculation ran.
    EXPECT_DOUBLE_EQ(row.M, 2.0);
    EXPECT_EQ(row.UN, 5);
    EXPECT_EQ(row.UTS, 4);
    EXPECT_EQ(row.vehicle_name, "Грузовой");
    EXPECT_TRUE(Recalculated(list));
  });
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
}

TEST_F(FuelGridPageTest, AddStartsWithOneVehicleAndNeedsAChoice) {
  OnFuels([&](CFuelGridDlg& page, CListCtrl&) {
    AnswerFuels([](FuelChoice& choice) {
      EXPECT_EQ(choice.count, 1);
      return -1;
    });
    D::Click(&page, IDC_FG_ADD);
    // The row is added after the choice and not before it, so a closed window leaves no
    // half-filled row behind.
    EXPECT_EQ(Block().rows.size(), 2u);
    AnswerFuels([](FuelChoice& choice) {
      EXPECT_EQ(choice.count, 1);
      choice.fuel = 2;
      choice.amount = 7;
      return 0;
    });
    D::Click(&page, IDC_FG_ADD);
    ASSERT_EQ(Block().rows.size(), 3u);
    EXPECT_EQ(Block().rows[2].C, 2);
    EXPECT_EQ(Block().rows[2].UN, 1);
    EXPECT_DOUBLE_EQ(Block().rows[2].M, 7);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 3);
    // The focus moves to the new row, the third, at index 2.
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{kFgColFuel, 2}));
  });
}

TEST_F(FuelGridPageTest, DeleteTheFirstAndTheOnlyRow) {
  OnFuels([&](CFuelGridDlg& page, CListCtrl&) {
    page.m_Grid.SetFocusCell(GridCell{kFgColFuel, 0});
    boxes.answers = {IDYES};
    D::Click(&page, IDC_FG_DELETE);
    ASSERT_EQ(Block().rows.size(), 1u);
    EXPECT_EQ(Block().rows[0].C, 2);
    // The second row has moved up to index 0 and is now the current one, so the next click deletes
    // it without a new selection.
    EXPECT_EQ(page.m_Grid.GetCurRow(), 0);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_FG_DELETE);
    EXPECT_TRUE(Block().rows.empty());
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
    EXPECT_EQ(D::Text(&page, IDC_FG_SUM), "");
    D::Click(&page, IDC_FG_DELETE);  // nothing left to ask about
  });
  // Three clicks but two questions, as the last one found no row. Both name row 1, since numbering
  // starts at one and the second fuel had moved up.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Удалить топливо?\n\n Строка: 1\n Вид: Бензин",
                                                    "Удалить топливо?\n\n Строка: 1\n Вид: Дизельное топливо"}));
}

TEST_F(FuelGridPageTest, OperationsMenu) {
  Block().rows[0].UC = 1;
  Block().rows[0].UTS = 4;
  Block().rows[0].UN = 3;
  // Saved with a vehicle count of 3 before the page opens, so the restore command has something to
  // bring back.
  SaveFile();
  const auto choose = [&](CFuelGridDlg& page, UINT command) {
    // The command is chosen in advance because the menu runs inside the click. Pump then works off
    // messages still waiting.
    driver.ChooseNextMenuCommand(command);
    D::Click(&page, IDC_FG_OPERATIONS);
    D::Pump();
  };
  OnFuels([&](CFuelGridDlg& page, CListCtrl&) {
    boxes.AnswerTo("Удалить введенные значения?", IDYES);
    choose(page, ID_FG_CLEAR_VALUES);
    EXPECT_EQ(driver.menusShown[0],
              (std::vector<CString>{"Удалить все", "", "Очистить значения", "", "Восстановить сохраненные"}));
    for (const MobileSourceRow& row : Block().rows) {
      // One comparison covers the whole row: amount, calculation and vehicle go to 0, but the
      // vehicle count goes back to 1.
      EXPECT_EQ(std::vector<double>({row.M, static_cast<double>(row.UN), static_cast<double>(row.UC),
                                     static_cast<double>(row.UTS)}),
                std::vector<double>({0, 1, 0, 0}));
    }
    // Clearing the values keeps the fuel itself.
    EXPECT_EQ(Block().rows[1].C, 2);
    // The saved rows come back; the mark stays as it was.
    for (BYTE mark : {0, 1}) {
      g_bDataChanged = mark;
      boxes.AnswerTo("Восстановить сохраненные данные ?", IDYES);
      choose(page, ID_FG_RESTORE_SAVED);
      // Clearing had set the count to 1, so 3 can only come from the saved file.
      EXPECT_EQ(Block().rows[0].UN, 3);
      EXPECT_EQ(g_bDataChanged, mark);
    }
    // Answering no must leave both rows, which is checked before the same command is confirmed.
    boxes.AnswerTo("Удалить все данные?", IDNO);
    choose(page, ID_FG_DELETE_ALL);
    EXPECT_EQ(Block().rows.size(), 2u);
    boxes.AnswerTo("Удалить все данные?", IDYES);
    choose(page, ID_FG_DELETE_ALL);
    EXPECT_TRUE(Block().rows.empty());
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
  });
}

TEST_F(FuelGridPageTest, LockEscapeAndAnEmptyPeriodList) {
  OnFuels([&](CFuelGridDlg& page, CListCtrl&) {
    page.SetPageLock(true);
    for (int id : {IDC_FG_SAVE, IDC_FG_ADD, IDC_FG_DELETE, IDC_FG_OPERATIONS}) EXPECT_FALSE(Visible(page, id));
    EXPECT_FALSE(Edit(page, 0, "9"));
    // Called directly, as the hidden buttons cannot be clicked. The handlers test the lock
    // themselves, and do so before asking: no message is recorded.
    page.OnDeleteAll();
    page.OnClearValues();
    EXPECT_EQ(Block().rows.size(), 2u);
    EXPECT_TRUE(boxes.texts.empty());
    page.SetPageLock(false);
    for (int id : {IDC_FG_SAVE, IDC_FG_ADD, IDC_FG_DELETE, IDC_FG_OPERATIONS}) EXPECT_TRUE(Visible(page, id));
    page.m_Grid.SetFocus();
    // Escape reaches a dialog as IDCANCEL, whose default handling would hide a page embedded like
    // this one.
    D::PressKey(&page.m_Grid, VK_ESCAPE);
    D::Pump();
    EXPECT_TRUE(page.IsWindowVisible());
  });
  // Without rows in the periods list the period is recalculated; the sum line, the list
  // and the mark stay.
  OnFuels(
      [&](CFuelGridDlg& page, CListCtrl& list) {
        EXPECT_EQ(Block().rows[1].fuel_name, "Дизельное топливо");
        EXPECT_EQ(D::Text(&page, IDC_FG_SUM), "");
        EXPECT_EQ(list.GetItemCount(), 0);
        g_bDataChanged = 0;
        // Blanked so that its return shows the recalculation. The usual signs are missing here:
        // the list has no rows and the sum line stays empty.
        Block().rows[0].fuel_name = "";
        ASSERT_TRUE(Edit(page, 0, "5"));
        EXPECT_DOUBLE_EQ(Block().rows[0].M, 5);
        EXPECT_EQ(Block().rows[0].fuel_name, "Бензин");
        EXPECT_EQ(g_bDataChanged, 0);
        EXPECT_EQ(D::Text(&page, IDC_FG_SUM), "");
      },
      false);
}

}  // namespace
