#pragma once
// CButton: push buttons, check boxes, radio buttons and group boxes (BUTTON), which
// report clicks as BN_CLICKED. An owner-drawn one (BS_OWNERDRAW) is painted by DrawItem.

#include "platform/win/wnd.h"

class CDC;

enum : UINT { ODT_BUTTON = 4 };
enum : UINT { ODS_SELECTED = 0x1, ODS_DISABLED = 0x4, ODS_FOCUS = 0x10 };
enum : UINT { ODA_DRAWENTIRE = 0x1 };

struct DRAWITEMSTRUCT {
  UINT CtlType = ODT_BUTTON;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = ODA_DRAWENTIRE;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  CDC* hDC = nullptr;
  RECT rcItem;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// The check state of any window's button widget, for a BUTTON made as a plain CWnd too.
int GetButtonCheck(const CWnd* wnd);
void SetButtonCheck(CWnd* wnd, int check);

class CButton : public CWnd {
 public:
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Virtual so that an owner-drawn button keeping its own check state answers for it.
  virtual int GetCheck() const;
  virtual void SetCheck(int check);
  UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
};
