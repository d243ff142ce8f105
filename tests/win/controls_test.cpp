// The common controls: what the program sets, what the user does, and which
// notifications the parent receives for each.

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "platform/win/combo_box.h"
#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "platform/win/list_ctrl.h"
#include "platform/win/progress_ctrl.h"
#include "platform/win/tab_ctrl.h"
#include "platform/win/test_driver.h"
#include "platform/win/tree_ctrl.h"

namespace {

// A parent that logs every notification it receives.
class Host : public CWnd {
 public:
  // Entries read "cmd id/code" or "notify id/code" in order of arrival. Tests compare the whole
  // vector, so an extra, missing or reordered notification fails them.
  std::vector<CString> log;
  // Text requests are kept out of the log, because their number depends on painting and would
  // upset the exact comparisons.
  std::vector<int> rowsAsked;
  // Starts at -2 because -1 already means that no tab is current; -2 therefore shows that the
  // question was never asked.
  int tabDuringChanging = -2;
  LRESULT refuseTabs = 0;
  // A test that clicks tabs must set this first: OnNotify reads the current tab through it when a
  // selection is about to change.
  CTabCtrl* tabs = nullptr;

  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    CString s;
    // The low word is the control's id and the high word its notification code, so "cmd 10/1" is
    // CBN_SELCHANGE from control 10.
    s.Format("cmd %d/%d", LOWORD(wParam), HIWORD(wParam));
    log.push_back(s);
    return TRUE;
  }
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    int code = static_cast<int>(header->code);
    if (code == LVN_GETDISPINFO) {
      auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
      rowsAsked.push_back(info->item.iItem);
      // The list owns the text buffer and gives its size in cchTextMax; snprintf cuts a longer
      // text to fit and still terminates it.
      snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "Строка %d", info->item.iItem);
      return TRUE;
    }
    // A nonzero result refuses the change. The request is still logged below, so a refused click
    // leaves this entry without the one that follows a completed change.
    if (code == TCN_SELCHANGING) {
      tabDuringChanging = tabs->GetCurSel();
      *result = refuseTabs;
    }
    CString s;
    s.Format("notify %d/%d", static_cast<int>(header->idFrom), code);
    log.push_back(s);
    return TRUE;
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.Create("Host", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
  // Declared before the host, so it is constructed first and destroyed last. Controls local to a
  // test body go before both.
  WinTestDriver driver;
  Host host;
};

TEST_F(ControlsTest, AStyleChangeLeavesAHiddenControlHidden) {
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(4, 4, 100, 24), &host, 10));
  edit.ShowWindow(SW_HIDE);
  // Changing one style bit must not bring the control back; only the explicit WS_VISIBLE further
  // down does.
  edit.SetReadOnly(TRUE);
  EXPECT_FALSE(edit.IsWindowVisible());
  EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
  edit.ModifyStyle(0, WS_VISIBLE);
  EXPECT_TRUE(edit.IsWindowVisible());
}

TEST_F(ControlsTest, ComboSortsCyrillicKeepsDataAndReportsOnlyTheUsersChoice) {
  CComboBox combo;
  combo.Create(CBS_DROPDOWNLIST | CBS_SORT | WS_VISIBLE, CRect(0, 0, 100, 20), &host, 10);
  combo.AddString("Яблоко");
  combo.AddString("абрикос");
  combo.AddString("Ёж");
  combo.AddString("Банан");
  CString first, last;
  combo.GetLBText(0, first);
  // The order ignores case and puts Ё between Б and Я: абрикос, Банан, Ёж, Яблоко. Insertion order
  // would give Яблоко at index 0, and plain code order would put the lower-case абрикос last.
  combo.GetLBText(3, last);
  EXPECT_EQ(first, "абрикос");
  EXPECT_EQ(last, "Яблоко");
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  combo.SetItemData(2, 77);
  // Four entries give the indexes 0 to 3, so 5 is refused with CB_ERR, while a valid index is
  // returned as it was passed.
  EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
  EXPECT_EQ(combo.SetCurSel(2), 2);
  EXPECT_EQ(combo.FindStringExact(-1, "ёж"), combo.FindString(-1, "Ё"));
  EXPECT_TRUE(host.log.empty());  // the program's own choice is not reported
  // The same index that the program has just set, now chosen as the user would: the entry in the
  // log comes from who chose, not from a different value.
  WinTestDriver::Choose(&host, 10, 2);
  EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 77u);
  EXPECT_EQ(host.log, std::vector<CString>{"cmd 10/1"});
}

TEST_F(ControlsTest, OwnerDataListAsksOnlyForTheRowsInView) {
  CListCtrl list;
  list.Create(LVS_REPORT | LVS_OWNERDATA | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 11);
  list.InsertColumn(0, "Текст", LVCFMT_LEFT, 200);
  list.SetItemCount(100000);
  EXPECT_EQ(list.GetItemCount(), 100000);
  WinTestDriver::Pump();
  host.UpdateWindow();
  ASSERT_FALSE(host.rowsAsked.empty());
  // The bound is deliberately loose: 200 rows would need one row per pixel of the list's height,
  // yet it is far below the 100000 rows that a full read would ask for.
  EXPECT_LT(host.rowsAsked.size(), 200u);
  list.EnsureVisible(99999, FALSE);
  EXPECT_EQ(list.GetItemText(99999, 0), "Строка 99999");
  // Drops the requests of the first paint, which were for rows at the top; from here on only rows
  // near the end may be asked for.
  host.rowsAsked.clear();
  WinTestDriver::Pump();
  host.UpdateWindow();
  for (int row : host.rowsAsked) EXPECT_GT(row, 99000);
}

TEST_F(ControlsTest, ListStatesCheckBoxesAndItemData) {
  CListCtrl list;
  list.Create(LVS_REPORT | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 12);
  list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  list.InsertColumn(0, "A");
  list.InsertColumn(1, "B");
  for (int i = 0; i < 4; ++i) list.InsertItem(i, "x");
  list.SetItemText(1, 1, "вторая");
  list.SetItemData(3, 0xABCD);
  EXPECT_TRUE(host.log.empty());  // filling the list sends nothing
  list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(list.GetSelectedCount(), 2u);
  // The position moves on with each call and becomes 0 once the last selected row, here 3, has
  // been returned.
  POSITION pos = list.GetFirstSelectedItemPosition();
  EXPECT_EQ(list.GetNextSelectedItem(pos), 1);
  EXPECT_EQ(list.GetNextSelectedItem(pos), 3);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
  list.SetCheck(2, TRUE);
  EXPECT_TRUE(list.GetCheck(2));
  // Row 1 is selected and focused but not checked: the check box is a state of its own, apart from
  // the selection.
  EXPECT_FALSE(list.GetCheck(1));
  EXPECT_EQ(list.GetItemText(1, 1), "вторая");
  EXPECT_EQ(list.GetItemData(3), 0xABCDu);
  list.DeleteItem(0);
  // Item data travels with its row: deleting row 0 moves the old row 3 to index 2, and its value
  // is found there.
  EXPECT_EQ(list.GetItemData(2), 0xABCDu);
  EXPECT_EQ(list.GetItemCount(), 3);
}

TEST_F(ControlsTest, TabClickAsksBeforeAndTellsAfterWhileTheProgramsSelectionIsSilent) {
  CTabCtrl tabs;
  host.tabs = &tabs;
  tabs.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1007);
  tabs.InsertItem(0, "Отчеты");
  tabs.InsertItem(1, "Общие сведения");
  tabs.InsertItem(2, "1. Стационарные");
  EXPECT_EQ(tabs.GetCurSel(), 0);
  // SetCurSel returns the tab that was current before the call, here 0, and not the new one.
  EXPECT_EQ(tabs.SetCurSel(2), 0);
  EXPECT_TRUE(host.log.empty());
  WinTestDriver::ClickTab(&host, 1007, 1);
  // The question comes before the switch, so the parent still sees tab 2 as current and can read
  // or save what belongs to it.
  EXPECT_EQ(host.tabDuringChanging, 2);
  EXPECT_EQ(tabs.GetCurSel(), 1);
  // -552 is TCN_SELCHANGING and -551 is TCN_SELCHANGE; the order matters, since only the first can
  // be refused.
  EXPECT_EQ((std::vector<CString>{"notify 1007/-552", "notify 1007/-551"}), host.log);
  host.log.clear();
  host.refuseTabs = 1;
  WinTestDriver::ClickTab(&host, 1007, 0);
  EXPECT_EQ(tabs.GetCurSel(), 1);
  EXPECT_EQ(host.log, std::vector<CString>{"notify 1007/-552"});
  RECT r;
  ASSERT_TRUE(tabs.GetItemRect(0, &r));
  EXPECT_GT(r.bottom, r.top);
  EXPECT_EQ(tabs.GetRowCount(), 1);
  // Removing the current tab leaves none current.
  tabs.DeleteItem(1);
  EXPECT_EQ(tabs.GetCurSel(), -1);
  EXPECT_EQ(tabs.GetItemCount(), 2);
}

TEST_F(ControlsTest, DatePickerRangeAndEmptyState) {
  CDateTimeCtrl picker;
  picker.Create(DTS_SHOWNONE | WS_VISIBLE, CRect(0, 0, 120, 20), &host, 13);
  CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  picker.SetRange(&low, &high);
  CTime t(2024, 3, 15, 0, 0, 0);
  picker.SetTime(&t);
  CTime read;
  EXPECT_EQ(picker.GetTime(read), GDT_VALID);
  EXPECT_EQ(read, t);
  picker.SetTime(nullptr);
  EXPECT_EQ(picker.GetTime(read), GDT_NONE);
  CTime early(1980, 5, 5, 0, 0, 0);
  picker.SetTime(&early);
  EXPECT_EQ(picker.GetTime(read), GDT_VALID);
  // A date below the range is moved to its lower end, 1980 becoming 1 January 1990, and setting it
  // also ends the empty state left by the null time.
  EXPECT_EQ(read, low);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(ControlsTest, ControlMessagesByNumber) {
  CProgressCtrl progress;
  progress.Create(WS_VISIBLE, CRect(0, 0, 100, 10), &host, 14);
  // The range is packed into lParam with the minimum in the low word and the maximum in the high
  // word, here 0 to 8.
  progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 8));
  progress.SendMessage(PBM_SETPOS, 3);
  EXPECT_EQ(progress.GetPos(), 3);
  // SetPos returns the previous position, 3. The new one is held to the range, so 20 is stored as
  // 8.
  EXPECT_EQ(progress.SetPos(20), 3);
  EXPECT_EQ(progress.GetPos(), 8);

  CEdit memo;
  memo.Create(ES_MULTILINE | WS_VISIBLE, CRect(0, 0, 100, 50), &host, 15);
  memo.SetWindowText("первая\r\nвторая");
  CString text;
  memo.GetWindowText(text);
  EXPECT_EQ(text, "первая\r\nвторая");
  EXPECT_EQ(memo.GetLineCount(), 2);
  memo.SendMessage(EM_SETREADONLY, TRUE);
  EXPECT_TRUE(memo.GetStyle() & ES_READONLY);

  CWnd check;
  check.Create("BUTTON", "Флаг", BS_AUTOCHECKBOX | WS_VISIBLE, CRect(0, 0, 80, 16), &host, 16);
  host.CheckDlgButton(16, BST_CHECKED);
  EXPECT_EQ(host.IsDlgButtonChecked(16), BST_CHECKED);
  EXPECT_EQ(host.log, std::vector<CString>{"cmd 15/768"});  // EN_CHANGE of SetWindowText, as on the platform
}

TEST_F(ControlsTest, TreeSelectionIsReportedWithItemData) {
  CTreeCtrl tree;
  tree.Create(TVS_HASBUTTONS | WS_VISIBLE, CRect(0, 0, 200, 200), &host, 17);
  HTREEITEM root = tree.InsertItem("Источники");
  HTREEITEM leaf = tree.InsertItem("Котельная", root);
  // Inserted last but placed before its sibling by TVI_FIRST, so the root's first child is this
  // item and the leaf comes next.
  tree.InsertItem("Первый", root, TVI_FIRST);
  tree.SetItemData(leaf, 5);
  tree.Expand(root, TVE_EXPAND);
  EXPECT_EQ(tree.GetItemText(tree.GetChildItem(root)), "Первый");
  EXPECT_EQ(tree.GetNextSiblingItem(tree.GetChildItem(root)), leaf);
  EXPECT_EQ(tree.GetParentItem(leaf), root);
  tree.SelectItem(leaf);
  EXPECT_EQ(tree.GetSelectedItem(), leaf);
  EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), 5u);
  // -402 is TVN_SELCHANGED. Unlike the combo box and the tabs, a tree reports a selection made by
  // the program too, while inserting and expanding add nothing to this log.
  EXPECT_EQ(host.log, std::vector<CString>{"notify 17/-402"});
  EXPECT_EQ(tree.GetCount(), 3u);
}

// The user's picks in a date picker and a time picker are reported and read back; the
// time picker shows the time alone.
TEST_F(ControlsTest, DateAndTimePicksAreTheUsersChanges) {
  CDateTimeCtrl date, time;
  date.Create(WS_VISIBLE, CRect(0, 0, 120, 20), &host, 18);
  time.Create(DTS_TIMEFORMAT | WS_VISIBLE, CRect(0, 30, 120, 50), &host, 19);
  CTime start(2024, 3, 15, 10, 20, 30);
  date.SetTime(&start);
  time.SetTime(&start);
  WinTestDriver::PickDate(&host, 18, 2025, 1, 31);
  WinTestDriver::PickTime(&host, 19, 8, 5, 0);
  CTime read;
  date.GetTime(read);
  // Each pick replaces only its own half: the date picker keeps 10:20:30 from the time it was
  // given, and the time picker keeps 15 March 2024.
  EXPECT_EQ(read, CTime(2025, 1, 31, 10, 20, 30));
  time.GetTime(read);
  EXPECT_EQ(read, CTime(2024, 3, 15, 8, 5, 0));
  EXPECT_EQ(qobject_cast<QDateTimeEdit*>(time.GetWidget())->text(), QStringLiteral("8:05:00"));
  EXPECT_EQ(qobject_cast<QDateTimeEdit*>(date.GetWidget())->text(), QStringLiteral("31.01.2025"));
  // -759 is DTN_DATETIMECHANGE, once per pick; the two SetTime calls before them are not reported.
  EXPECT_EQ(host.log, (std::vector<CString>{"notify 18/-759", "notify 19/-759"}));
}

TEST_F(ControlsTest, TreeItemClicksSelectThenNotify) {
  CTreeCtrl tree;
  tree.Create(TVS_HASBUTTONS | WS_VISIBLE, CRect(0, 0, 200, 200), &host, 17);
  HTREEITEM root = tree.InsertItem("Источники");
  HTREEITEM leaf = tree.InsertItem("Котельная", root);
  tree.Expand(root, TVE_EXPAND);
  host.log.clear();
  WinTestDriver::ClickTreeItem(&host, 17, leaf);
  EXPECT_EQ(tree.GetSelectedItem(), leaf);
  // The selection change (-402) comes before NM_CLICK (-2), so a click handler that reads the
  // selected item gets the one just clicked.
  EXPECT_EQ(host.log, (std::vector<CString>{"notify 17/-402", "notify 17/-2"}));
  host.log.clear();
  WinTestDriver::ClickTreeItem(&host, 17, root, true);
  EXPECT_EQ(tree.GetSelectedItem(), root);
  // The release that ends a double click sends no second NM_CLICK.
  EXPECT_EQ(host.log, (std::vector<CString>{"notify 17/-402", "notify 17/-2", "notify 17/-3"}));
}

// A flat button has a one-pixel frame in the shadow colour where a plain one has its
// raised edge.
TEST_F(ControlsTest, FlatButtonDrawsAThinFrame) {
  CButton plain, flat;
  plain.Create("Обычная", BS_PUSHBUTTON | WS_VISIBLE, CRect(0, 0, 80, 24), &host, 20);
  flat.Create("Плоская", BS_PUSHBUTTON | BS_FLAT | WS_VISIBLE, CRect(0, 30, 80, 54), &host, 21);
  QImage flatImage = flat.GetWidget()->grab().toImage(), plainImage = plain.GetWidget()->grab().toImage();
  QColor shadow = flat.GetWidget()->palette().color(QPalette::Shadow), face = flat.GetWidget()->palette().color(QPalette::Button);
  // Row 12 is half the button's height of 24, clear of the corners. Column 0 must be frame and
  // column 1 already face, which makes the frame exactly one pixel wide.
  EXPECT_EQ(QColor(flatImage.pixel(0, 12)).rgb(), shadow.rgb());
  EXPECT_EQ(QColor(flatImage.pixel(1, 12)).rgb(), face.rgb());
  EXPECT_NE(plainImage.pixel(0, 12), flatImage.pixel(0, 12));
}

}  // namespace

// The text limit holds what the user types and pastes, never what the program sets.
TEST_F(ControlsTest, TextLimitHoldsTheUsersInputOnlyAndShowsAProgramsTextWhole) {
  // Single-line and multi-line edits both have to keep the limit, so every step runs on each kind.
  const struct {
    DWORD style;
    const char* name;
  } kinds[] = {{ES_AUTOHSCROLL, "line"}, {ES_MULTILINE | ES_AUTOVSCROLL, "memo"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    CEdit edit;
    edit.Create(kind.style | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 40), &host, 30);
    edit.SetLimitText(5);
    WinTestDriver::Type(&host, 30, "1234567");
    EXPECT_EQ(WinTestDriver::Text(&host, 30), "12345");
    edit.SetWindowText("");
    WinTestDriver::Type(&host, 30, "12");
    // Two characters are already there and the limit is 5, so only the first three of the pasted
    // six fit; a paste is cut, not refused as a whole.
    WinTestDriver::Paste(&host, 30, "abcdef");
    EXPECT_EQ(WinTestDriver::Text(&host, 30), "12abc");

    edit.SetWindowText("длинный текст");
    EXPECT_EQ(WinTestDriver::Text(&host, 30), "длинный текст");
    WinTestDriver::PressKey(&host, VK_END);
    WinTestDriver::Type(&host, 30, "!");
    // The program's text has 13 characters against a limit of 5. It stays whole, but leaves no
    // room, so the typed character is dropped.
    EXPECT_EQ(WinTestDriver::Text(&host, 30), "длинный текст");  // not lengthened
    WinTestDriver::PressKey(&host, VK_BACK);
    WinTestDriver::PressKey(&host, VK_BACK);
    WinTestDriver::Type(&host, 30, "xy");
    // Two deletions leave 11 characters, still over 5, so "xy" is dropped as well: deleting from
    // an overlong text makes no room until it is below the limit.
    EXPECT_EQ(WinTestDriver::Text(&host, 30), "длинный тек");  // shortened, then held to its length
    edit.DestroyWindow();
  }
}
