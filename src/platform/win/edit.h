#pragma once
// CEdit: the text field (EDIT), single or multi-line ("\r\n" between lines), read-only,
// digits-only or masked, reporting EN_CHANGE, EN_SETFOCUS and EN_KILLFOCUS.

#include "platform/win/wnd.h"

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  // Selects from start to end; end -1 selects to the end of the text.
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  void ReplaceSel(const char* text, BOOL canUndo = FALSE);
  void SetLimitText(UINT max);
  void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
  int GetLineCount() const;
  // The room kept free at the left and right of a single-line text, in pixels.
  void SetMargins(UINT left, UINT right);
};

// Enter pressed in an edit, which a dialog takes for its default button (a multi-line edit
// of ES_WANTRETURN keeps it for a new line, as CDialog decides).
bool IsEnterInEdit(const MSG* msg);
