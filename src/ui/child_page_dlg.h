#pragma once
// CChildPageDlg: the dialog from which every page of the system derives: a modeless
// child dialog that neither closes on Enter or Escape nor, unless asked, passes anything
// on to its parent.

#include "platform/win/dialog.h"

// The empty page that hosts add as their first tab and remove once their pages are in.
enum : UINT { IDD_EMPTY_PAGE = 137 };

class CChildPageDlg : public CDialog {
 public:
  CChildPageDlg();
  CChildPageDlg(UINT templateId, CWnd* parent);

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
  void OnOK() override {}
  void OnCancel() override {}
  BOOL PreTranslateMessage(MSG* msg) override;

  // Each set to 1: commands, control events or notifications also go to the parent.
  BYTE m_bForwardCommands = 0;
  BYTE m_bForwardEvents = 0;
  BYTE m_bForwardNotifications = 0;
  // Set to 1: Escape goes on to the window that holds the page, which closes on it.
  BYTE m_bPassEscape = 0;

  // Stretches the child control from its left edge to the page's right edge, so that a
  // field at the right of a page never lies past it, whatever the page's width.
  void StretchToRightEdge(int id);
};
