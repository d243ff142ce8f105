#pragma once
// CTabCtrl: the tab control (SysTabControl32): a row of tabs with texts and item data
// over an area where the program places its pages; a click on another tab sends
// TCN_SELCHANGING, then TCN_SELCHANGE, while selecting from the program sends neither.

#include "platform/win/wnd.h"

enum : UINT { TCIF_TEXT = 0x1, TCIF_IMAGE = 0x2, TCIF_PARAM = 0x8 };

struct TCITEM {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  char* pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};

class TabWidget;

class CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int InsertItem(int item, const char* text);
  int InsertItem(int item, const TCITEM* tab);
  BOOL GetItem(int item, TCITEM* tab) const;
  BOOL SetItem(int item, const TCITEM* tab);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  int GetCurSel() const;
  // Returns the previous selection, or -1 for an index outside the tabs.
  int SetCurSel(int item);
  BOOL GetItemRect(int item, RECT* rect) const;
  int GetRowCount() const;
  // Keeps the tab row that many pixels short of the control's right edge, where the
  // program places a caption of its own; the tabs scroll within the shorter row.
  void SetRowReserve(int pixels);

 private:
  TabWidget* Tabs() const;
};
