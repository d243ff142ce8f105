// The virtual grid on a test page of 5 columns (one fixed) answering from its own rows:
// what it asks, what it reports, and how the cursor and the editor behave.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/win/tab_ctrl.h"
#include "platform/win/edit.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "ui/grid_edit.h"
#include "kit_driver.h"
#include "ui/virtual_grid_ctrl.h"

namespace {

// A page that keeps the rows and answers the grid.
class Page : public CWnd {
 public:
  std::vector<std::vector<CString>> rows;
  std::vector<int> codes;
  std::vector<GridCell> textAsked;
  std::vector<int> refused;  // columns that refuse the cursor
  bool readOnly = false;
  bool refuseEdit = false;  // -151 throws, as a page that rejects the value
  bool refuseWithMessage = false;  // and says so in a message box first
  CString rewrite;  // what -151 writes back, when set
  GridNotifyRecord last;  // the record of the latest -163 or -172

  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    auto* r = reinterpret_cast<GridNotifyRecord*>(lParam);
    int code = static_cast<int>(r->hdr.code);
    if (code == GRID_GETCELLTEXT && (r->mask & GRID_MASK_TEXT)) {
      textAsked.push_back(GridCell{r->column, r->row});
      if (r->row < static_cast<int>(rows.size())) r->text = rows[static_cast<size_t>(r->row)][static_cast<size_t>(r->column)];
      return TRUE;
    }
    if (code == GRID_GETCELLTEXT) return TRUE;
    if (code == GRID_CELLACCEPTSCURSOR && std::count(refused.begin(), refused.end(), r->column)) r->accept = 0;
    if (code == GRID_ISCELLREADONLY && readOnly) r->readOnly = 1;
    if (code == GRID_EDITBUTTONCLICK || code == GRID_HEADERCLICK) last = *r;
    if (code == GRID_SETEDITTEXT) {
      if (refuseEdit) {
        codes.push_back(code);
        if (refuseWithMessage) AfxMessageBox("Недопустимое значение", MB_OK);
        throw std::runtime_error("rejected");
      }
      edited = r->text;
      if (!rewrite.IsEmpty()) r->text = rewrite;
    }
    if (code != GRID_CELLACCEPTSCURSOR && code != GRID_GETCELLTEXTINDENT && code != GRID_DRAWCELL &&
        code != GRID_ISCELLREADONLY && code != GRID_GETEDITSTYLE && code != GRID_GETEDITLIST)
      codes.push_back(code);
    return TRUE;
  }
  CString edited;
};

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page.Create("Page", "", WS_VISIBLE, CRect(0, 0, 420, 300), nullptr, 0);
    page.rows.resize(1000);
    for (int r = 0; r < 1000; ++r)
      for (int c = 0; c < 5; ++c) {
        CString s;
        s.Format("%d-%d", r, c);
        page.rows[static_cast<size_t>(r)].push_back(s);
      }
    grid.Create(CRect(0, 0, 400, 32 + 10 * 17 + 4), &page, 1047);
    for (int c = 0; c < 5; ++c) grid.AddColumn("", 70, 0);
    grid.GetHeader()->SetSectionHeight(32);
    grid.GetHeader()->SynchronizeSections();
    grid.SetAllowEdit(TRUE);
    grid.SetFixedCount(1);
    grid.SetRowCount(1000);
    page.SetActiveWindow();
    WinTestDriver::Pump();
    grid.SetFocus();
    page.codes.clear();
  }
  void Press(UINT key, bool shift = false) { WinTestDriver::PressKey(&page, key, shift); }

  WinTestDriver driver;
  Page page;
  CVirtualGridCtrl grid;
};

TEST_F(GridTest, SetUpClampsCountsAndTheFocusStartsOnTheFirstScrollableCell) {
  EXPECT_EQ(grid.GetFixedCount(), 1);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 0}));
  grid.SetFixedCount(9);
  EXPECT_EQ(grid.GetFixedCount(), 4);  // one column always scrolls
  grid.SetFixedCount(1);
  grid.SetRowCount(-1);
  EXPECT_EQ(grid.GetRowCount(), 0);
  grid.SetRowCount(2000000000);
  EXPECT_EQ(grid.GetRowCount(), 126322565);
}

TEST_F(GridTest, CursorKeysFollowTheFocusRules) {
  grid.SetFocusCell(GridCell{4, 0});
  Press(VK_RIGHT);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{4, 0}));  // the last column stays put
  grid.SetFocusCell(GridCell{4, 999});
  Press(VK_TAB);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{4, 999}));  // no wrap to the top
  page.refused = {2, 3};
  grid.SetFocusCell(GridCell{1, 5});
  Press(VK_RIGHT);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{4, 5}));
  Press(VK_HOME);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 5}));
  grid.SetFocusCell(GridCell{1, 0});
  ASSERT_EQ(grid.GetVisibleRowCount(), 10);
  Press(VK_NEXT);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 9}));
  grid.SetFocusCell(GridCell{1, 995});
  Press(VK_NEXT);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 999}));
}

TEST_F(GridTest, RowChangesAreReportedOnceAndColumnChangesNever) {
  Press(VK_RIGHT);
  Press(VK_RIGHT);
  EXPECT_TRUE(page.codes.empty());
  Press(VK_DOWN);
  EXPECT_EQ(page.codes, std::vector<int>{GRID_FOCUSCELLCHANGED});
  EXPECT_EQ(grid.GetCurRow(), 1);
}

// The digit that opens the editor reaches it before the keys typed after it.
// Enter applies the edit; Escape drops it, and the cell keeps its value.
TEST_F(GridTest, TypingADigitOpensTheEditorWithItEnterAppliesEscapeDrops) {
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    grid.SetFocusCell(GridCell{2, 3});
    page.codes.clear();
    page.edited = "";
    WinTestDriver::Type(&page, 1047, "57");
    ASSERT_TRUE(grid.IsEditing());
    CString text;
    grid.GetEdit()->GetWindowText(text);
    EXPECT_EQ(text, "57");
    Press(key);
    EXPECT_FALSE(grid.IsEditing());
    if (key == VK_RETURN) {
      EXPECT_EQ(page.edited, "57");
      EXPECT_EQ(page.codes, (std::vector<int>{GRID_SETEDITTEXT, GRID_EDITCLOSEUP}));
    } else {
      EXPECT_EQ(page.edited, "");
      EXPECT_EQ(page.codes, std::vector<int>{GRID_EDITCLOSEUP});
    }
  }
}

// The driver's cell edit: the text typed over the cell reaches the parent; a fixed
// column takes no focus and so no edit.
TEST_F(GridTest, TheDriverEditsACellAsTheUserDoes) {
  const struct {
    GridCell cell;
    bool edits;
  } cases[] = {{GridCell{2, 3}, true}, {GridCell{3, 7}, true}, {GridCell{0, 3}, false}};
  for (const auto& c : cases) {
    page.edited.Empty();
    EXPECT_EQ(kit_driver::EditGridCell(grid, c.cell, "12,5"), c.edits) << c.cell.column;
    EXPECT_EQ(page.edited, c.edits ? "12,5" : "") << c.cell.column;
    EXPECT_FALSE(grid.IsEditing());
  }
}

TEST_F(GridTest, TheParentsRewrittenTextShowsInTheEditorAndReadOnlyCellsTakeNoEdit) {
  page.rewrite = "1.5";
  Press(VK_F2);
  ASSERT_TRUE(grid.IsEditing());
  grid.ApplyEdit();
  CString text;
  grid.GetEdit()->GetWindowText(text);
  EXPECT_EQ(text, "1.5");
  grid.SetEditMode(FALSE);

  page.readOnly = true;
  page.codes.clear();
  page.edited.Empty();
  WinTestDriver::Type(&page, 1047, "7");
  WinTestDriver::Pump();
  ASSERT_TRUE(grid.IsEditing());
  grid.GetEdit()->GetWindowText(text);
  EXPECT_EQ(text, page.rows[0][1]);  // the typed character was dropped
  Press(VK_RETURN);
  EXPECT_EQ(page.codes, std::vector<int>{GRID_EDITCLOSEUP});
}

TEST_F(GridTest, TabInTheEditorAppliesHidesAndMovesOn) {
  Press(VK_F2);
  Press(VK_TAB);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{2, 0}));
  EXPECT_EQ(page.codes, (std::vector<int>{GRID_SETEDITTEXT, GRID_EDITCLOSEUP}));
}

// The grid lets the keyboard go: Tab at its last cell and Shift+Tab at its first pass the
// focus on to the controls beside it, and so does Ctrl+Tab (Ctrl+Shift+Tab) from any cell,
// also out of an open editor; the focus cell stays where it was.
TEST(GridFocus, TabPassesTheFocusOnAtTheGridsEnds) {
  WinTestDriver driver;
  Page host;
  host.Create("Page", "", WS_VISIBLE, CRect(0, 0, 420, 300), nullptr, 0);
  host.rows.assign(3, std::vector<CString>(3, "1"));
  CEdit before, after;
  before.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 0, 100, 20), &host, 1001);
  CVirtualGridCtrl grid;
  grid.Create(CRect(0, 30, 400, 200), &host, 1047);
  for (int c = 0; c < 3; ++c) grid.AddColumn("", 70, 0);
  grid.GetHeader()->SynchronizeSections();
  grid.SetAllowEdit(TRUE);
  grid.SetFixedCount(1);
  grid.SetRowCount(3);
  after.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 210, 100, 230), &host, 1002);
  // Ctrl+Tab in the grid is the grid's, not the tab control's.
  CTabCtrl tabs;
  tabs.Create(WS_VISIBLE, CRect(0, 240, 300, 290), &host, 1003);
  for (const char* title : {"1. Стационарные", "2. Передвижные"}) tabs.InsertItem(tabs.GetItemCount(), title);
  host.SetActiveWindow();
  WinTestDriver::Pump();
  const struct {
    GridCell from;
    bool shift, ctrl, editing;
    CWnd* focus;
    GridCell cell;
  } cases[] = {
      {{1, 2}, false, false, false, &grid, {2, 2}}, {{2, 2}, false, false, false, &after, {2, 2}},
      {{1, 0}, true, false, false, &before, {1, 0}}, {{2, 0}, true, false, false, &grid, {1, 0}},
      {{1, 1}, false, true, false, &after, {1, 1}}, {{2, 1}, true, true, false, &before, {2, 1}},
      {{2, 2}, false, false, true, &after, {2, 2}}, {{1, 1}, false, true, true, &after, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.column << "," << c.from.row << " shift " << c.shift << " ctrl " << c.ctrl
                                    << " editing " << c.editing);
    grid.SetFocus();
    grid.SetFocusCell(c.from);
    if (c.editing) WinTestDriver::PressKey(&host, VK_F2);
    ASSERT_EQ(grid.IsEditing(), c.editing);
    WinTestDriver::PressKey(&host, VK_TAB, c.shift, c.ctrl);
    EXPECT_EQ(CWnd::GetFocus(), c.focus);
    EXPECT_EQ(grid.GetFocusCell(), c.cell);
    EXPECT_FALSE(grid.IsEditing());
  }
  EXPECT_EQ(tabs.GetCurSel(), 0);
}

// An edit goes with its row: the rows cut below it close the editor without offering its
// text, and an editor made while its page was hidden does not come up with the page.
TEST_F(GridTest, AnEditorGoesWithItsRowAndItsPage) {
  grid.SetFocusCell(GridCell{2, 5});
  Press(VK_F2);
  ASSERT_TRUE(grid.IsEditing());
  page.codes.clear();
  grid.SetRowCount(3);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_FALSE(grid.GetEdit()->IsWindowVisible());
  EXPECT_EQ(std::count(page.codes.begin(), page.codes.end(), GRID_SETEDITTEXT), 0);

  CWnd hidden;
  hidden.Create("Page", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 250), &page, 2000);
  CVirtualGridCtrl other;
  other.Create(CRect(0, 0, 400, 200), &hidden, 1048);
  for (int c = 0; c < 3; ++c) other.AddColumn("", 70, 0);
  other.GetHeader()->SynchronizeSections();
  other.SetAllowEdit(TRUE);
  hidden.ShowWindow(SW_HIDE);
  other.SetRowCount(3);  // the window is active: the editor is made, hidden
  ASSERT_NE(other.GetEdit(), nullptr);
  hidden.ShowWindow(SW_SHOW);
  EXPECT_FALSE(other.GetEdit()->IsWindowVisible());
  EXPECT_FALSE(other.IsEditing());
}

TEST_F(GridTest, AClickBelowTheRowsClearsTheHighlightButKeepsTheCell) {
  grid.SetRowCount(3);
  grid.SetFocusCell(GridCell{2, 1});
  WinTestDriver::Mouse(&grid, WM_LBUTTONDOWN, 150, 32 + 17 * 2 + 5);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{2, 2}));
  EXPECT_TRUE(grid.IsFocusShown());
  WinTestDriver::Mouse(&grid, WM_LBUTTONDOWN, 150, 32 + 17 * 5);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{2, 2}));
  EXPECT_FALSE(grid.IsFocusShown());
}

// Rows that come to an empty grid (a row added, a period with rows shown) bring a focus
// cell that is not shown until the grid takes the keyboard; then it is, and stays where
// it was put.
TEST_F(GridTest, TakingTheKeyboardShowsTheFocusOfRowsThatCameToAnEmptyGrid) {
  CEdit other;
  other.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 260, 100, 280), &page, 1050);
  grid.SetRowCount(0);
  grid.SetFocusCell(GridCell{1, 0});
  other.SetFocus();
  grid.SetRowCount(3);
  grid.SetFocusCell(GridCell{2, 2});
  EXPECT_FALSE(grid.IsFocusShown());
  grid.TakeFocus();
  EXPECT_EQ(CWnd::GetFocus(), &grid);
  EXPECT_TRUE(grid.IsFocusShown());
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{2, 2}));
}

TEST_F(GridTest, DropDownIsAsHighAsItsEntriesUpToEight) {
  grid.GetColumn(3)->SetEditStyle(GRID_EDIT_LIST);
  grid.SetFocusCell(GridCell{3, 0});
  for (int entries : {3, 20}) {
    grid.GetColumn(3)->pickList.assign(static_cast<size_t>(entries), CString("Значение"));
    Press(VK_F2);
    ASSERT_TRUE(grid.IsEditing());
    grid.GetEdit()->DropDown();
    CGridListBox* list = grid.GetEdit()->GetDropList();
    CRect r;
    list->GetWindowRect(&r);
    int item = list->GetItemHeight(0);
    EXPECT_EQ(r.Height(), entries == 3 ? 3 * item + 6 : 8 * item);
    grid.SetEditMode(FALSE);
  }
}

TEST_F(GridTest, PaintingAMillionRowsAsksOnlyForTheCellsInView) {
  grid.SetRowCount(1000000);
  grid.SetFocusCell(GridCell{1, 500000});
  page.textAsked.clear();
  grid.Invalidate();
  grid.UpdateWindow();
  int inView = 5 * grid.GetVisibleRowCount();
  EXPECT_GT(static_cast<int>(page.textAsked.size()), 0);
  EXPECT_LE(static_cast<int>(page.textAsked.size()), inView);
  for (const GridCell& cell : page.textAsked) {
    EXPECT_GE(cell.row, grid.GetTopRow());
    EXPECT_LT(cell.row, grid.GetTopRow() + grid.GetVisibleRowCount());
  }
}

TEST_F(GridTest, ALongCellTextIsDrawnWholeRightAlignedUpToItsEnd) {
  // Far beyond any fixed text buffer: the right-aligned text shows its last characters.
  CBitmap bitmap;
  bitmap.CreateBitmap(100, 17);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  dc.SetTextColor(RGB(0, 0, 0));
  grid.DrawCellText(&dc, CRect(0, 0, 100, 17), 6, 2, 1, false, false, CString(' ', 5000) + "x");
  bool inkNearTheRight = false;
  for (int x = 80; x < 94; ++x)
    for (int y = 0; y < 17; ++y) inkNearTheRight |= dc.GetPixel(x, y) != RGB(255, 255, 255);
  EXPECT_TRUE(inkNearTheRight);
}

// A message box takes the focus while it is shown, as on a display: a window of its own
// that is active and focused until it is answered.
class FocusTakingBoxes : public MessageRecorder {
 public:
  int MessageBox(const char* text, const char* caption, unsigned type) override {
    CWnd box;
    box.Create("Page", "", WS_VISIBLE, CRect(500, 0, 600, 50), nullptr, 0);
    box.SetActiveWindow();
    box.SetFocus();
    WinTestDriver::Pump();
    const int answer = MessageRecorder::MessageBox(text, caption, type);
    box.DestroyWindow();
    return answer;
  }
};

// However the edit of a refused text ends (Enter, Tab, a click on another cell), the
// refusal is said once: the editor's focus loss to the message applies nothing again.
// Escape drops the edit without a word.
TEST_F(GridTest, ARefusedTextIsSaidOnceHoweverTheEditEnds) {
  page.refuseEdit = page.refuseWithMessage = true;
  const CRect other = grid.GetCellRect(GridCell{3, 4});
  const std::function<void()> ends[] = {
      [&] { Press(VK_RETURN); },
      [&] { Press(VK_TAB); },
      [&] { Press(VK_ESCAPE); },
      [&] {
        WinTestDriver::Mouse(&grid, WM_LBUTTONDOWN, other.left + 3, other.top + 3);
        WinTestDriver::Mouse(&grid, WM_LBUTTONUP, other.left + 3, other.top + 3);
      },
  };
  for (size_t i = 0; i < std::size(ends); ++i) {
    FocusTakingBoxes boxes;
    page.SetActiveWindow();
    WinTestDriver::Pump();
    grid.SetFocus();
    grid.SetFocusCell(GridCell{1, 1});
    Press(VK_F2);
    ASSERT_TRUE(grid.IsEditing()) << i;
    WinTestDriver::TypeHere(&page, "abc");
    ends[i]();
    WinTestDriver::Pump();
    EXPECT_EQ(boxes.texts.size(), i == 2 ? 0u : 1u) << i;
    EXPECT_FALSE(grid.IsEditing()) << i;
  }
}

}  // namespace

namespace {

TEST_F(GridTest, TitleTipShowsOnlyAClippedTextAndHidesWhenTheMouseLeavesTheCell) {
  page.rows[0][2] = "Бенз/а/пирен и другие полициклические углеводороды";
  CRect cell = grid.GetCellRect(GridCell{2, 0});
  CRect shortCell = grid.GetCellRect(GridCell{3, 0});
  WinTestDriver::Mouse(&grid, WM_MOUSEMOVE, shortCell.left + 5, shortCell.top + 5);
  EXPECT_FALSE(grid.GetTitleTip().IsShown());  // "0-3" fits
  WinTestDriver::Mouse(&grid, WM_MOUSEMOVE, cell.left + 5, cell.top + 5);
  ASSERT_TRUE(grid.GetTitleTip().IsShown());
  CString shown;
  grid.GetTitleTip().GetWindowText(shown);
  EXPECT_EQ(shown, " Бенз/а/пирен и другие полициклические углеводороды ");
  WinTestDriver::Mouse(&grid, WM_MOUSEMOVE, cell.left + 10, cell.top + 6);
  EXPECT_TRUE(grid.GetTitleTip().IsShown());
  // The tip holds the mouse: the move off the cell reaches it and hides it.
  WinTestDriver::Mouse(&grid, WM_MOUSEMOVE, cell.left + 5, cell.bottom + 5);
  EXPECT_FALSE(grid.GetTitleTip().IsShown());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(GridTest, DraggingAHeaderBorderResizesItsColumnWithinItsLimitsUnlessItsSizeIsFixed) {
  CRect cell = grid.GetCellRect(GridCell{2, 0});
  int border = cell.right - 2, y = 10;
  grid.GetColumn(2)->maxWidth = 90;
  WinTestDriver::Mouse(&grid, WM_LBUTTONDOWN, border, y);
  EXPECT_TRUE(grid.IsColumnResizing());
  WinTestDriver::Mouse(&grid, WM_MOUSEMOVE, border + 15, y);
  WinTestDriver::Mouse(&grid, WM_LBUTTONUP, border + 15, y);
  EXPECT_FALSE(grid.IsColumnResizing());
  EXPECT_EQ(grid.GetColumn(2)->width, 85);
  // Beyond the column's max width the edge stops there.
  border = grid.GetCellRect(GridCell{2, 0}).right - 1;
  WinTestDriver::Mouse(&grid, WM_LBUTTONDOWN, border, y);
  WinTestDriver::Mouse(&grid, WM_MOUSEMOVE, border + 40, y);
  WinTestDriver::Mouse(&grid, WM_LBUTTONUP, border + 40, y);
  EXPECT_EQ(grid.GetColumn(2)->width, 90);
  grid.GetColumn(3)->SetFixedSize(TRUE);
  border = grid.GetCellRect(GridCell{3, 0}).right - 2;
  WinTestDriver::Mouse(&grid, WM_LBUTTONDOWN, border, y);
  EXPECT_FALSE(grid.IsColumnResizing());
  WinTestDriver::Mouse(&grid, WM_LBUTTONUP, border, y);
  EXPECT_EQ(grid.GetColumn(3)->width, 70);
}

}  // namespace

namespace {

TEST_F(GridTest, ADoubleClickOpensTheEditorOnlyOnTheCellThatHadTheFocus) {
  CRect cell = grid.GetCellRect(GridCell{3, 2});
  WinTestDriver::Mouse(&grid, WM_LBUTTONDBLCLK, cell.left + 5, cell.top + 5);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{3, 2}));
  EXPECT_FALSE(grid.IsEditing());
  WinTestDriver::Mouse(&grid, WM_LBUTTONDBLCLK, cell.left + 5, cell.top + 5);
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.GetEditCell(), (GridCell{3, 2}));
}

TEST_F(GridTest, AHeaderClickReportsItsSectionAndLeavesAnOpenEditorAlone) {
  Press(VK_F2);
  ASSERT_TRUE(grid.IsEditing());
  CRect cell = grid.GetCellRect(GridCell{3, 0});
  WinTestDriver::Mouse(&grid, WM_LBUTTONDOWN, cell.left + 20, 10);
  WinTestDriver::Pump();
  EXPECT_EQ(page.codes, std::vector<int>{GRID_HEADERCLICK});
  EXPECT_EQ(page.last.section, grid.FindHeaderSection(3, -1));
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(CWnd::GetFocus(), grid.GetEdit());
}

TEST_F(GridTest, TheEllipsisButtonReportsItsReleaseEvenOutsideIt) {
  grid.GetColumn(2)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  grid.SetFocusCell(GridCell{2, 4});
  page.last.text = "stale";
  page.codes.clear();
  Press(VK_F2);
  CGridButton& button = grid.GetEdit()->Button();
  ASSERT_TRUE(IsWindow(&button));
  WinTestDriver::Mouse(&button, WM_LBUTTONDOWN, 3, 3);
  EXPECT_TRUE(page.codes.empty());
  WinTestDriver::Mouse(&button, WM_LBUTTONUP, -40, 30);
  EXPECT_EQ(page.codes, std::vector<int>{GRID_EDITBUTTONCLICK});
  EXPECT_EQ(page.last.column, 2);
  EXPECT_EQ(page.last.row, 4);
  EXPECT_EQ(page.last.hdr.idFrom, 1047u);
  EXPECT_TRUE(page.last.text.IsEmpty());
  EXPECT_TRUE(grid.IsEditing());
}

TEST_F(GridTest, TheEditorIsAppliedWhenTheFocusGoesToAnotherControlAndOnlyClosedOtherwise) {
  CEdit other;
  other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 250, 100, 270), &page, 1048);
  WinTestDriver::Type(&page, 1047, "8");
  WinTestDriver::Pump();
  ASSERT_TRUE(grid.IsEditing());
  page.codes.clear();
  other.SetFocus();
  WinTestDriver::Pump();
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(page.edited, "8");
  EXPECT_EQ(page.codes, (std::vector<int>{GRID_SETEDITTEXT, GRID_EDITCLOSEUP}));

  // Switching editing off closes the editor without applying it.
  grid.SetFocus();
  Press(VK_F2);
  page.codes.clear();
  grid.SetAllowEdit(FALSE);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(page.codes, std::vector<int>{GRID_EDITCLOSEUP});
}

TEST_F(GridTest, AParentThatRejectsTheEditedTextDoesNotBreakTheGrid) {
  page.refuseEdit = true;
  Press(VK_F2);
  Press(VK_RETURN);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(page.codes, (std::vector<int>{GRID_SETEDITTEXT, GRID_EDITCLOSEUP}));
  Press(VK_DOWN);
  EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 1}));
}

}  // namespace

namespace {

TEST_F(GridTest, PickingADropDownEntryPutsItIntoTheEditorWhichKeepsTheFocus) {
  grid.GetColumn(3)->SetEditStyle(GRID_EDIT_LIST);
  grid.GetColumn(3)->pickList = {"first", "second"};
  grid.SetFocusCell(GridCell{3, 0});
  Press(VK_F2);
  grid.GetEdit()->DropDown();
  CGridListBox* list = grid.GetEdit()->GetDropList();
  int y = list->GetItemHeight(0) + 2;
  // The press on the second entry selects it and takes the focus; the release closes the list.
  list->SetFocus();
  list->SetCurSel(1);
  WinTestDriver::Mouse(list, WM_LBUTTONUP, 5, y);
  WinTestDriver::Pump();
  EXPECT_FALSE(grid.GetEdit()->IsDropped());
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(CWnd::GetFocus(), grid.GetEdit());
  Press(VK_RETURN);
  EXPECT_EQ(page.edited, "second");
}

}  // namespace
