/*
 * Gives the page's own handlers the first turn at each command, notification and control event,
 * then hands the same arguments up to the parent when the matching switch is exactly 1. Once
 * something is handed up, the parent's answer replaces the page's own as the return value.
 */
#include "ui/child_page_dlg.h"

#include <algorithm>

#include "platform/win/dialog_template.h"

namespace {

const bool emptyPageRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_EMPTY_PAGE, "", WS_CHILD | DS_SETFONT, 0, 0, 186, 94, "MS Sans Serif", 8,
    {
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 129, 7, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 129, 24, 50, 14},
    }});

}  // namespace

CChildPageDlg::CChildPageDlg() = default;

CChildPageDlg::CChildPageDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CChildPageDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  BOOL handled = CDialog::OnCommand(wParam, lParam);
  if (m_bForwardCommands != 1 || !GetParent()) return handled;
  return static_cast<BOOL>(GetParent()->SendMessage(WM_COMMAND, wParam, lParam));
}

BOOL CChildPageDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  BOOL handled = CDialog::OnNotify(wParam, lParam, result);
  if (m_bForwardNotifications != 1 || !GetParent()) return handled;
  return static_cast<BOOL>(GetParent()->SendMessage(WM_NOTIFY, wParam, lParam));
}

BOOL CChildPageDlg::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  BOOL handled = CDialog::OnCmdMsg(id, code, extra, handlerInfo);
  // Ordinary command codes stay with the page; CN_EVENT alone goes up.
  if (m_bForwardEvents != 1 || code != CN_EVENT || !GetParent()) return handled;
  return GetParent()->OnCmdMsg(id, code, extra, handlerInfo);
}

void CChildPageDlg::StretchToRightEdge(int id) {
  CWnd* control = GetDlgItem(id);
  if (!control) return;
  CRect client, rect;
  GetClientRect(&client);
  control->GetWindowRect(&rect);
  // GetWindowRect answers in screen coordinates, while MoveWindow places a child in its parent's
  // client coordinates.
  ScreenToClient(&rect);
  const int margin = 2;
  // In a page 300 wide a control at 100 becomes 300 - 2 - 100 = 198 wide; one that starts beyond
  // the margin gets 0, not a negative width.
  control->MoveWindow(rect.left, rect.top, std::max(client.right - margin - rect.left, 0), rect.Height());
}

BOOL CChildPageDlg::PreTranslateMessage(MSG* msg) {
  // FALSE leaves the key untranslated, so the base class gets no chance to turn it into a cancel
  // command.
  if (m_bPassEscape && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}
