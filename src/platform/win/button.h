#pragma once
// CButton: push buttons, check boxes, radio buttons and group boxes (BUTTON), which
// report clicks as BN_CLICKED.

#include "platform/win/wnd.h"

class CButton : public CWnd {
 public:
  BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
};
