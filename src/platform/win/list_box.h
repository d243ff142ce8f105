#pragma once
// CListBox: a list of texts (LISTBOX) with item data; with LBS_NOTIFY it reports
// LBN_SELCHANGE and LBN_DBLCLK.

#include "platform/win/wnd.h"

enum : int { LB_ERR = -1 };

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(const char* text);
  int InsertString(int index, const char* text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  void GetText(int index, CString& text) const;
  int GetItemHeight(int index) const;
  int FindString(int start, const char* text) const;
};
