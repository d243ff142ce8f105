#pragma once
// CStatic: a text label (STATIC), left, centred or right-aligned; with SS_NOTIFY a
// click is reported as STN_CLICKED.

#include "platform/win/wnd.h"

class CStatic : public CWnd {
 public:
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};
