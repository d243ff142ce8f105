#include "ui/sel_list_ctrl.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"

BEGIN_MESSAGE_MAP(CSelListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(NM_CLICK, &CSelListCtrl::OnClick)
  ON_NOTIFY_REFLECT(NM_RCLICK, &CSelListCtrl::OnRightClick)
  ON_NOTIFY_REFLECT(NM_DBLCLK, &CSelListCtrl::OnDoubleClick)
END_MESSAGE_MAP()

CSelListCtrl::CSelListCtrl() = default;

int CSelListCtrl::GetSelected() const { return GetNextItem(-1, LVNI_SELECTED); }

void CSelListCtrl::SelectItem(int row) {
  m_notify.newRow = row;
  m_notify.oldRow = m_nSelected;
  if (row != -1) {
    NotifyParent(&m_notify.hdr, SLN_SELECT);
    if (!m_hWnd) return;
    // The parent may have kept the old selection by writing it into the new row.
    row = m_notify.newRow;
    if (row == -1) return;
    EnsureVisible(row, FALSE);
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_nSelected = GetSelected();
    return;
  }
  // Marking row -1 would mark every row of the list: with no stored selection there is
  // nothing to mark again.
  if (m_nSelected != -1) SetItemState(m_nSelected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CSelListCtrl::SelectHit(const NMHDR* header) {
  LVHITTESTINFO hit;
  hit.pt = reinterpret_cast<const NMITEMACTIVATE*>(header)->ptAction;
  SubItemHitTest(&hit);
  if (hit.iItem >= 0) {
    if (hit.iItem != m_nSelected) SelectItem(hit.iItem);
    return;
  }
  int r = GetSelected();
  if (r != m_nSelected) SelectItem(r);
}

void CSelListCtrl::OnClick(NMHDR* header, LRESULT* result) {
  EndEdit();
  SelectHit(header);
  *result = 0;
}

void CSelListCtrl::OnRightClick(NMHDR* header, LRESULT* result) {
  SelectHit(header);
  *result = 0;
}

void CSelListCtrl::OnDoubleClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  EndEdit();
  LVHITTESTINFO hit;
  hit.pt = reinterpret_cast<const NMITEMACTIVATE*>(header)->ptAction;
  SubItemHitTest(&hit);
  if (hit.iItem >= 0) ActOnCell(hit.iItem, hit.iSubItem);
}

bool CSelListCtrl::ActOnCell(int row, int column) {
  if (!m_bCellActions) return false;
  // The row acted on is the row the list shows chosen, and its parent's: a click whose
  // notification was lost must not leave the double click on the row chosen before.
  if (row != m_nSelected || GetSelected() != row) {
    SelectItem(row);
    if (!m_hWnd || m_nSelected != row) return true;
  }
  if (GetFocus() != this) SetFocus();
  const int action = m_pfnColumnAction ? m_pfnColumnAction(column) : 2;
  if (action == 0) {
    BeginEdit(row, column);
  } else if (action == 1) {
    m_notify.row = row;
    m_notify.column = column;
    NotifyParent(&m_notify.hdr, SLN_CELLACTION);
  }
  return action == 0 || action == 1;
}

void CSelListCtrl::BeginEdit(int row, int column) {
  if (row == -1) return;
  m_strBefore = GetItemText(row, column);
  CRect cell;
  GetSubItemRect(row, column, LVIR_BOUNDS, cell);
  m_nEditRow = row;
  m_nEditColumn = column;
  if (m_edit.m_hWnd) m_edit.DestroyWindow();
  if (!m_edit.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_NOHIDESEL, cell, this, 0)) return;
  m_bEditing = true;
  if (CWnd* parent = GetParent()) m_edit.SetFont(parent->GetFont());
  m_edit.MoveWindow(cell);
  m_edit.SetWindowText(m_strBefore);
  m_edit.ShowWindow(SW_SHOW);
  m_edit.SendMessage(EM_SETSEL, 0, -1);
  m_edit.SendMessage(EM_SCROLLCARET);
  m_edit.SetFocus();
}

void CSelListCtrl::EndEdit() {
  if (!m_bEditing) return;
  CString text;
  m_edit.GetWindowText(text);
  SetItemText(m_nEditRow, m_nEditColumn, text);
  m_edit.ShowWindow(SW_HIDE);
  m_strAfter = GetItemText(m_nEditRow, m_nEditColumn);
  // Cleared before the parent hears of it, so that a parent acting on the list meets no open edit.
  int row = m_nEditRow, column = m_nEditColumn;
  m_nEditRow = m_nEditColumn = -1;
  m_bEditing = false;
  if (m_strAfter != m_strBefore) {
    m_notify.row = row;
    m_notify.column = column;
    NotifyParent(&m_notify.hdr, SLN_CELLEDITED);
  }
}

BOOL CSelListCtrl::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && m_bEditing && msg->hwnd == &m_edit) {
    switch (msg->wParam) {
      case VK_TAB:
        m_edit.SetWindowText(m_strBefore);
        EndEdit();
        break;
      // The key that ends the edit is the edit's: the dialog neither closes nor confirms.
      case VK_ESCAPE:
        m_edit.SetWindowText(m_strBefore);
        EndEdit();
        return TRUE;
      case VK_RETURN:
        EndEdit();
        return TRUE;
      case VK_F2:
      case VK_F4:
        EndEdit();
        break;
      default:
        break;
    }
  } else if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && msg->hwnd == this) {
    // Enter on the chosen row does what a double click on its first cell does; where that
    // is nothing, the key goes on to the dialog.
    const int row = GetSelected();
    if (row >= 0 && ActOnCell(row, 0)) return TRUE;
  } else if (msg->message == WM_KEYUP && msg->hwnd == this) {
    // The list's own key-up handling: the layer hands key messages of its controls to
    // PreTranslateMessage, after the list has moved its selection on the key press.
    switch (msg->wParam) {
      case VK_PRIOR:
      case VK_NEXT:
      case VK_END:
      case VK_HOME:
      case VK_UP:
      case VK_DOWN:
        SelectItem(GetSelected());
        EndEdit();
        break;
      default:
        break;
    }
  }
  return CListCtrl::PreTranslateMessage(msg);
}

namespace sel_list_screen {

int EditNames(int column) { return column == 1 ? 0 : 2; }

}  // namespace sel_list_screen

// A list with its second row selected and a name being edited in place.
namespace sel_list_ctrl_screen {

void TakeSelListCtrl(ScreenShot& shot) {
  CWnd page;
  page.Create("SelListPage", "", WS_VISIBLE, CRect(0, 0, 360, 150), nullptr, 0);
  CSelListCtrl list;
  list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
              CRect(6, 6, 354, 144), &page, 1214);
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  list.InsertColumn(0, "№", LVCFMT_LEFT, 40);
  list.InsertColumn(1, "Наименование", LVCFMT_LEFT, 200);
  list.InsertColumn(2, "Код", LVCFMT_LEFT, 90);
  const char* names[] = {"Азота диоксид", "Серы диоксид", "Углерода оксид", "Сажа"};
  for (int i = 0; i < 4; ++i) {
    CString n;
    n.Format("%d", i + 1);
    list.InsertItem(i, n);
    list.SetItemText(i, 1, names[i]);
    list.SetItemText(i, 2, i == 2 ? "0337" : "0301");
  }
  list.SelectItem(1);
  list.m_bCellActions = 1;
  list.m_pfnColumnAction = &sel_list_screen::EditNames;
  page.SetActiveWindow();
  WinTestDriver::ClickListItem(&page, 1214, 2, 1, true);
  shot.Take(&page);
}

}  // namespace sel_list_ctrl_screen

REGISTER_SCREEN("sel_list_ctrl", sel_list_ctrl_screen::TakeSelListCtrl);
