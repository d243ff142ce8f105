// The selection list: what the parent hears of clicks, keys and in-place edits.

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/test_driver.h"
#include "ui/sel_list_ctrl.h"

namespace {

using D = WinTestDriver;

struct Note {
  int code, a, b;
  bool operator==(const Note&) const = default;
};

// Records the list's notifications: SLN_SELECT with (old, new), the cell codes with (row, column).
class ListParent : public CWnd {
 public:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (CWnd::OnNotify(wParam, lParam, result)) return TRUE;
    auto* n = reinterpret_cast<SelListNotify*>(lParam);
    int code = static_cast<int>(n->hdr.code);
    if (code == SLN_SELECT) notes.push_back({code, n->oldRow, n->newRow});
    if (code == SLN_SELECT && keepOld) n->newRow = n->oldRow;
    else if (code == SLN_CELLEDITED || code == SLN_CELLACTION) notes.push_back({code, n->row, n->column});
    return TRUE;
  }
  std::vector<Note> notes;
  bool keepOld = false;  // answers every selection with the old row
};

int EditSecondColumnActOnFirst(int column) { return column == 1 ? 0 : column == 0 ? 1 : 2; }

class SelListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.Create("ListParent", "", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                CRect(0, 0, 300, 200), &parent, kId);
    list.InsertColumn(0, "№", LVCFMT_LEFT, 40);
    list.InsertColumn(1, "Наименование", LVCFMT_LEFT, 150);
    list.InsertColumn(2, "Код", LVCFMT_LEFT, 60);
    const char* names[] = {"Азота диоксид", "Серы диоксид", "Углерода оксид", "Сажа", "Бензол"};
    for (int i = 0; i < 5; ++i) {
      CString n;
      n.Format("%d", i + 1);
      list.InsertItem(i, n);
      list.SetItemText(i, 1, names[i]);
    }
    list.SelectItem(0);
    parent.SetActiveWindow();
    D::Pump();
    parent.notes.clear();
  }
  static constexpr int kId = 1214;
  WinTestDriver driver;
  ListParent parent;
  CSelListCtrl list;
};

TEST_F(SelListTest, ClicksReportOnlyAChangeOfRow) {
  D::ClickListItem(&parent, kId, 2, 1);
  D::ClickListItem(&parent, kId, 2, 0);
  D::ClickListItem(&parent, kId, 4, 2);
  // Below the last row the list clears its selection; the stored row is marked again.
  D::ClickListItem(&parent, kId, 99);
  EXPECT_EQ(parent.notes, (std::vector<Note>{{SLN_SELECT, 0, 2}, {SLN_SELECT, 2, 4}}));
  EXPECT_EQ(list.GetSelected(), 4);
  EXPECT_TRUE(list.GetItemState(4, LVIS_FOCUSED));
  // The arrow keys report the row reached once the key is released.
  D::PressKey(&parent, VK_UP);
  EXPECT_EQ(parent.notes.back(), (Note{SLN_SELECT, 4, 3}));
  EXPECT_EQ(parent.notes.size(), 3u);
}

// A page key in a window without a tab control does nothing, its release too: the list
// with no chosen row chooses none and tells nothing, whichever key goes up first.
TEST_F(SelListTest, APageKeyWithoutATabControlChoosesNoRow) {
  list.SetItemState(-1, 0, LVIS_SELECTED);
  list.SetFocus();
  for (UINT vk : {VK_NEXT, VK_PRIOR}) {
    D::PressKeyFromScreen(&parent, vk, false, true);
    D::PressKey(&parent, vk, false, true);
  }
  EXPECT_EQ(list.GetSelected(), -1);
  EXPECT_TRUE(parent.notes.empty());
}

TEST_F(SelListTest, SelectingNoRowWithoutAStoredRowMarksNothing) {
  list.SetItemState(-1, 0, LVIS_SELECTED);
  list.SelectItem(7);  // past the rows: told, but nothing is selected, so nothing is stored
  EXPECT_EQ(parent.notes, (std::vector<Note>{{SLN_SELECT, 0, 7}}));
  EXPECT_EQ(list.GetSelected(), -1);
  list.SelectItem(-1);
  EXPECT_EQ(list.GetSelectedCount(), 0u);
  EXPECT_EQ(parent.notes.size(), 1u);
  list.SelectItem(1);
  list.SetItemState(1, 0, LVIS_SELECTED);
  list.SelectItem(-1);  // the stored row again, silently
  EXPECT_EQ(list.GetSelected(), 1);
  EXPECT_EQ(parent.notes.size(), 2u);
}

TEST_F(SelListTest, TheParentKeepsTheOldRowByWritingItIntoTheNewOne) {
  list.SelectItem(1);
  parent.keepOld = true;
  D::ClickListItem(&parent, kId, 3, 1);
  list.SelectItem(4);
  EXPECT_EQ(parent.notes, (std::vector<Note>{{SLN_SELECT, 0, 1}, {SLN_SELECT, 1, 3}, {SLN_SELECT, 1, 4}}));
  EXPECT_EQ(list.GetSelected(), 1);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
}

TEST_F(SelListTest, AnEditEndsByItsKeyAndReportsOnlyAChangedText) {
  list.m_bCellActions = 1;
  list.m_pfnColumnAction = &EditSecondColumnActOnFirst;
  struct Case {
    UINT key;
    bool edited;
  };
  for (Case c : {Case{VK_ESCAPE, false}, Case{VK_TAB, false}, Case{VK_RETURN, true}}) {
    SCOPED_TRACE(c.key);
    parent.notes.clear();
    list.SetItemText(1, 1, "Серы диоксид");
    D::ClickListItem(&parent, kId, 1, 1, true);
    ASSERT_TRUE(list.IsEditing());
    D::Retype(&list, 0, "Сера");
    D::PressKey(&parent, c.key);
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.GetItemText(1, 1), c.edited ? "Сера" : "Серы диоксид");
    std::vector<Note> edits;
    for (const Note& n : parent.notes)
      if (n.code != SLN_SELECT) edits.push_back(n);
    const std::vector<Note> expected = c.edited ? std::vector<Note>{{SLN_CELLEDITED, 1, 1}} : std::vector<Note>{};
    EXPECT_EQ(edits, expected);
  }
  // Enter without a change reports nothing; column 0 is a cell action, column 2 nothing.
  parent.notes.clear();
  D::ClickListItem(&parent, kId, 1, 1, true);
  D::PressKey(&parent, VK_RETURN);
  D::ClickListItem(&parent, kId, 3, 0, true);
  D::ClickListItem(&parent, kId, 3, 2, true);
  std::vector<Note> cells;
  for (const Note& n : parent.notes)
    if (n.code != SLN_SELECT) cells.push_back(n);
  EXPECT_EQ(cells, (std::vector<Note>{{SLN_CELLACTION, 3, 0}}));
  EXPECT_FALSE(list.IsEditing());
}

int ActOnEveryColumn(int) { return 1; }
int ActOnNone(int) { return 2; }

// Enter on the chosen row does what a double click on its first cell does, and is then the
// list's; where a double click does nothing, Enter is left to the dialog.
TEST_F(SelListTest, EnterOnTheChosenRowActsAsADoubleClick) {
  struct Case {
    BYTE cellActions;
    int (*action)(int);
    bool taken;
  };
  for (Case c : {Case{1, &ActOnEveryColumn, true}, Case{1, &EditSecondColumnActOnFirst, true},
                 Case{1, &ActOnNone, false}, Case{0, &ActOnEveryColumn, false}}) {
    SCOPED_TRACE(c.taken);
    list.m_bCellActions = c.cellActions;
    list.m_pfnColumnAction = c.action;
    D::ClickListItem(&parent, kId, 2, 1);
    parent.notes.clear();
    MSG enter{&list, WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_EQ(list.PreTranslateMessage(&enter), c.taken ? TRUE : FALSE);
    const std::vector<Note> expected = c.taken ? std::vector<Note>{{SLN_CELLACTION, 2, 0}} : std::vector<Note>{};
    EXPECT_EQ(parent.notes, expected);
    EXPECT_FALSE(list.IsEditing());
  }
}

TEST_F(SelListTest, WithoutCellActionsADoubleClickOnlyEndsAnEdit) {
  list.m_pfnColumnAction = &EditSecondColumnActOnFirst;
  D::ClickListItem(&parent, kId, 2, 1, true);
  D::ClickListItem(&parent, kId, 2, 0, true);
  EXPECT_FALSE(list.IsEditing());
  for (const Note& n : parent.notes) EXPECT_EQ(n.code, SLN_SELECT);
}

}  // namespace
