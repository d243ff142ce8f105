/*
 * Lays an edit window over one grid cell and returns the outcome to the grid. FillContents takes
 * the cell's text and alignment, UpdateStyle records the edit style, and Show places the window
 * and adds the button the style needs. The button toggles the drop-down list or reports a click,
 * and the list hands its chosen text back through CloseUp. Keys that end the edit, and focus
 * leaving for an unrelated window, are passed on to the grid.
 */
#include "ui/grid_edit.h"

#include <algorithm>

#include "platform/win/custom_wnd.h"
#include "platform/win/dc.h"
#include "ui/virtual_grid_ctrl.h"

int CGridEdit::GetButtonWidth() { return GetSystemMetrics(SM_CXVSCROLL); }

CGridEdit::~CGridEdit() {
  // The list's window is a child of the grid, not of this edit, so it has to be released
  // separately. The pointer is null if no list was ever needed.
  delete dropList_;
  button_.DestroyWindow();
  DestroyWindow();
}

void CGridEdit::CreateOn(const CRect& rect) {
  Create(WS_CHILD | ES_AUTOHSCROLL | ES_NOHIDESEL, rect, grid_, 0);
  SetFont(&grid_->GridFont());
}

// Leaves everything as it was when there is no such column or the row is negative. The alignment
// stored here feeds the left margin in UpdateBounds, so fill before showing.
void CGridEdit::FillContents() {
  GridCell cell = grid_->GetEditCell();
  CGridColumn* column = grid_->GetColumn(cell.column);
  if (!column || cell.row < 0) return;
  alignment_ = column->alignment;
  SetWindowText(grid_->GetEditText(cell));
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET, 0, 0);
}

void CGridEdit::UpdateStyle(int style) { style_ = style; }

void CGridEdit::Show(bool takeFocus) {
  // Bounds come first: UpdateButton places the button from the client rectangle that this call
  // sets.
  UpdateBounds(false);
  if (takeFocus) SetFocus();
  UpdateButton();
}

void CGridEdit::UpdateButton() {
  if (style_ == GRID_EDIT_PLAIN || button_.m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  button_.Create("CGridButton", "", WS_CHILD | WS_VISIBLE,
                 CRect(client.right - buttonWidth_, 0, client.right, client.bottom), this, 0);
  SetMargins(0, static_cast<UINT>(buttonWidth_ + 2));
  grid_->GetEditList(grid_->GetEditCell());
}

void CGridEdit::Hide() {
  // The next Show creates a button only if the style then in force needs one.
  if (button_.m_hWnd) button_.DestroyWindow();
  SetMargins(0, 0);
  CloseUp(false);
  ShowWindow(SW_HIDE);
}

void CGridEdit::UpdateBounds(bool scroll) {
  GridCell cell = grid_->GetEditCell();
  if (cell.column < 0) cell = grid_->GetFocusCell();
  CRect r = grid_->GetEditRect(cell);
  // A partly scrolled cell must not cover the fixed columns or the header: with a cell at 20 and
  // fixed columns ending at 36, the editor starts at 36.
  r.left = std::max(r.left, grid_->GetFixedRect().right);
  r.top = std::max(r.top, grid_->GetHeaderRect().bottom);
  MoveWindow(r);
  ShowWindow(SW_SHOW);
  POINT indent = grid_->GetCellTextIndent(cell);
  UINT right = style_ != GRID_EDIT_PLAIN ? static_cast<UINT>(buttonWidth_ + 2) : 0;
  // The clamp keeps a zero indent, which gives -1 for left-aligned text, from turning into a huge
  // unsigned margin.
  SetMargins(static_cast<UINT>(std::max<LONG>(indent.x - 1 + (alignment_ == 1 ? 1 : 0), 0)), right);
  if (button_.m_hWnd) button_.MoveWindow(r.Width() - buttonWidth_, 0, buttonWidth_, r.Height());
  if (scroll) SendMessage(EM_SCROLLCARET, 0, 0);
}

bool CGridEdit::IsEditable() { return grid_->CanEditText(grid_->GetEditCell()); }

CGridListBox* CGridEdit::GetDropList() {
  if (!dropList_) {
    dropList_ = new CGridListBox(this);
    // The grid is the parent because a child of the editor would be clipped to the cell.
    dropList_->Create(WS_CHILD | WS_BORDER | LBS_NOTIFY, CRect(0, 0, 100, 100), grid_, 0);
  }
  return dropList_;
}

void CGridEdit::UpdateList() {
  CGridListBox* list = GetDropList();
  list->ResetContent();
  CString text;
  GetWindowText(text);
  int selected = -1;
  for (const CString& entry : grid_->GetEditList(grid_->GetEditCell())) {
    int at = list->AddString(entry);
    // The first entry that begins with the editor's text wins; an empty text therefore picks the
    // first entry.
    if (selected < 0 && entry.Left(text.GetLength()) == text) selected = at;
  }
  if (selected >= 0) list->SetCurSel(selected);
}

void CGridEdit::UpdateDropBounds() {
  CGridListBox* list = GetDropList();
  list->SetFont(&grid_->GridFont());
  CDC measure;
  measure.SelectObject(&grid_->GridFont());
  int count = list->GetCount();
  int width = count ? 0 : 100;
  for (int i = 0; i < count; ++i) {
    CString text;
    list->GetText(i, text);
    width = std::max<int>(width, measure.GetTextExtent(text).cx);
  }
  CRect cell = grid_->GetEditRect(grid_->GetEditCell());
  width = std::max<int>(width, cell.Width());
  int item = list->GetItemHeight(0);
  // With 16-pixel items, 3 entries give 3 * 16 + 6 = 54, while 8 or more stop at 8 * 16 = 128 and
  // the rest are reached by scrolling.
  int height = count == 0 ? item + 6 : count < dropDownRows_ ? count * item + 6 : dropDownRows_ * item;
  list->SetWindowPos(nullptr, cell.right - 1 - width, cell.bottom - 1, width, height, SWP_NOZORDER);
}

void CGridEdit::DropDown() {
  // The list is filled before it is measured, since its width and height depend on the entries.
  UpdateList();
  UpdateDropBounds();
  CGridListBox* list = GetDropList();
  list->ShowWindow(SW_SHOWNA);
  dropped_ = true;
  Invalidate();
  SetFocus();
  if (list->GetCurSel() < 0 && list->GetCount() > 0) list->SetCurSel(0);
}

void CGridEdit::CloseUp(bool accept) {
  if (dropped_) {
    ReleaseCapture();
    // A click in the list took the focus: it goes back to the editor, which keeps the edit.
    if (GetFocus() == dropList_) SetFocus();
    dropList_->ShowWindow(SW_HIDE);
    dropped_ = false;
    Invalidate();
  }
  // Tested apart from the dropped state, so the list is hidden before its text is copied. Without
  // a selection the editor's text stays.
  if (accept && dropList_ && dropList_->GetCurSel() >= 0) {
    CString text;
    dropList_->GetText(dropList_->GetCurSel(), text);
    SetWindowText(text);
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET, 0, 0);
  }
}

void CGridEdit::ButtonClicked() {
  GridCell cell = grid_->GetFocusCell();
  // CGridButton calls this on every release; for the list styles the press has already done the
  // work.
  if (style_ != GRID_EDIT_ELLIPSIS || cell.column < 0 || cell.row < 0) return;
  GridNotifyRecord record;
  record.column = cell.column;
  record.row = cell.row;
  grid_->NotifyParent(&record.hdr, GRID_EDITBUTTONCLICK);
}

LRESULT CGridEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Without this a dialog would take Tab, Enter and Escape for itself, and the key handling
    // below would not see them.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: {
      UINT key = static_cast<UINT>(wParam);
      if (key == VK_TAB) {
        // Shift is not looked at: the edit goes on to the next cell, or past the last one.
        grid_->SetEditMode(FALSE);
        grid_->TabFrom(false, GetKeyState(VK_CONTROL) < 0);
      } else if (key == VK_ESCAPE) {
        // Escape drops the edit: the cell keeps its value, and a text the grid's owner
        // would refuse is never offered to it.
        grid_->CancelEdit();
      } else if (key == VK_RETURN || key == VK_UP || key == VK_DOWN) {
        grid_->SetEditMode(FALSE);
      }
      return Default();
    }
    case WM_CHAR:
      // Swallowing the character leaves the text of a cell that may not be edited on view but
      // closed to typing.
      if (!IsEditable()) return 0;
      return Default();
    case WM_KILLFOCUS: {
      auto* other = reinterpret_cast<CWnd*>(wParam);
      // The button and the list belong to the edit, so focus moving to them does not end it. The
      // message's wParam is read as a window object here, not as a handle.
      if (other && (other == &button_ || other == dropList_)) return Default();
      CloseUp(false);
      // Posted rather than sent, so the grid handles it after this focus change has finished.
      grid_->PostMessage(WM_USER, 0, 0);
      return Default();
    }
    case WM_LBUTTONDOWN:
      CloseUp(false);
      return Default();
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return 0;
    default: return CEdit::WindowProc(message, wParam, lParam);
  }
}

LRESULT CGridButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_LBUTTONDOWN:
      pressed = true;
      Invalidate();
      // List styles act on the press, a second press closing the list; the ellipsis style waits
      // for the release.
      if (edit_->GetEditStyle() != GRID_EDIT_ELLIPSIS) {
        if (edit_->IsDropped()) edit_->CloseUp(false);
        else edit_->DropDown();
      }
      return 0;
    case WM_LBUTTONUP:
      pressed = false;
      Invalidate();
      edit_->ButtonClicked();
      return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CGridButton::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH | ((pressed ? UINT{DFCS_FLAT} : 0u)));
  int shift = pressed ? 1 : 0;
  int cx = r.Width() / 2 + shift, cy = r.Height() / 2 + shift;
  COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  if (edit_->GetEditStyle() == GRID_EDIT_ELLIPSIS) {
    // Three 2 x 2 dots with a one-pixel gap: in a 17-pixel button at rest cx is 8 and they start
    // at 4, 7 and 10.
    for (int dx : {-3, 0, 3}) dc.FillSolidRect(cx + dx - 1, cy - 1, 2, 2, ink);
    return;
  }
  // A downward triangle of lines 7, 5, 3 and 1 pixels wide.
  for (int i = 0; i < 4; ++i) dc.FillSolidRect(cx - 3 + i, cy - 2 + i, 7 - 2 * i, 1, ink);
}

LRESULT CGridListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONUP) {
    // The base class goes first so that the selection is settled before CloseUp reads it. A
    // release outside the list closes it without taking an entry.
    LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    CRect client;
    GetClientRect(&client);
    CPoint point(lParam);
    edit_->CloseUp(client.PtInRect(point));
    return result;
  }
  return CListBox::WindowProc(message, wParam, lParam);
}
