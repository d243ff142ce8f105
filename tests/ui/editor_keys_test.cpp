// The in-place editors of the grid and of the selection list inside a dialog: the Enter
// or Escape that ends an edit stays with the editor and neither confirms nor closes
// the dialog, so that the typed value is not lost with it.

#include <gtest/gtest.h>

#include "kit_driver.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "ui/sel_list_ctrl.h"

namespace {

using D = WinTestDriver;

enum : int { IDD_EDITOR_HOST = 9311, IDC_EDITOR_LIST = 1311, IDC_EDITOR_GRID = 1312 };

const bool editorHostRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_EDITOR_HOST, "Редакторы", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 260, 190,
    "MS Sans Serif", 8,
    {
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 136, 170, 55, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 198, 170, 55, 14},
    }});

int EditSecondColumn(int column) { return column == 1 ? 0 : 2; }

// A dialog with a list whose second column is edited in place and a grid of two rows
// whose cells it keeps; it counts how often it was confirmed or cancelled.
class EditorHostDlg : public CDialog {
 public:
  EditorHostDlg() : CDialog(IDD_EDITOR_HOST, nullptr) {}
  CSelListCtrl list;
  CVirtualGridCtrl grid;
  CString cells[2] = {"первая", "вторая"};
  int oks = 0, cancels = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                CRect(5, 5, 380, 110), this, IDC_EDITOR_LIST);
    list.InsertColumn(0, "№", LVCFMT_LEFT, 40);
    list.InsertColumn(1, "Наименование", LVCFMT_LEFT, 200);
    list.InsertItem(0, "1");
    list.SetItemText(0, 1, "Сажа");
    list.m_bCellActions = 1;
    list.m_pfnColumnAction = &EditSecondColumn;
    grid.Create(CRect(5, 115, 380, 260), this, IDC_EDITOR_GRID);
    grid.AddColumn("", 150, 0);
    grid.AddColumn("", 150, 0);
    grid.SetAllowEdit(TRUE);
    grid.SetFixedCount(1);
    grid.SetRowCount(2);
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* record = reinterpret_cast<GridNotifyRecord*>(lParam);
    if (record->hdr.idFrom != IDC_EDITOR_GRID) return CDialog::OnNotify(wParam, lParam, result);
    const int code = static_cast<int>(record->hdr.code);
    if (code == GRID_GETCELLTEXT && record->column == 1) record->text = cells[record->row];
    if (code == GRID_SETEDITTEXT) cells[record->row] = record->text;
    return TRUE;
  }
  void OnOK() override { ++oks; }
  void OnCancel() override { ++cancels; }
};

TEST(EditorKeys, EnterAndEscapeEndTheEditOnlyAndLeaveTheDialogOpen) {
  WinTestDriver driver;
  EditorHostDlg dlg;
  driver.OnNextModal([&](CDialog& shown) {
    // The grid: Enter applies the typed text; Escape drops it.
    ASSERT_TRUE(kit_driver::EditGridCell(dlg.grid, GridCell{1, 0}, "Новое"));
    EXPECT_FALSE(dlg.grid.IsEditing());
    D::PressKey(&dlg.grid, VK_F2);
    ASSERT_TRUE(dlg.grid.IsEditing());
    dlg.grid.GetEdit()->SetWindowText("Другое");
    D::PressKey(&dlg.grid, VK_ESCAPE);
    EXPECT_FALSE(dlg.grid.IsEditing());
    EXPECT_EQ(dlg.oks + dlg.cancels, 0);
    // The list: Enter applies, Escape restores the text before the edit.
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
      D::ClickListItem(&shown, IDC_EDITOR_LIST, 0, 1, true);
      ASSERT_TRUE(dlg.list.IsEditing()) << key;
      D::Retype(&dlg.list, 0, key == VK_RETURN ? "Бензол" : "Фенол");
      D::PressKey(&shown, key);
      EXPECT_FALSE(dlg.list.IsEditing()) << key;
    }
    EXPECT_EQ(dlg.list.GetItemText(0, 1), "Бензол");
    EXPECT_EQ(dlg.oks + dlg.cancels, 0);
    // With no editor open the keys are the dialog's again.
    D::PressKey(&shown, VK_ESCAPE);
    EXPECT_EQ(dlg.cancels, 1);
    shown.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_EQ(dlg.cells[0], "Новое");
  EXPECT_EQ(dlg.oks, 0);
}

}  // namespace
