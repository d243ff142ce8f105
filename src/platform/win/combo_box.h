#pragma once
// CComboBox: the drop-down (editable) and drop-down list (COMBOBOX), with item data and
// CBN_SELCHANGE when the user chooses an entry.

#include "platform/win/wnd.h"

enum : int { CB_ERR = -1 };

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // With CBS_SORT the entry goes to its place in the order of the texts.
  int AddString(const char* text);
  int InsertString(int index, const char* text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // -1 clears the selection; an index out of range gives CB_ERR and clears it too.
  int SetCurSel(int index);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  // The first entry from after start that begins with the text (FindString) or equals it
  // (FindStringExact), ignoring case; CB_ERR when there is none.
  int FindString(int start, const char* text) const;
  int FindStringExact(int start, const char* text) const;
  int SelectString(int start, const char* text);
  void ShowDropDown(BOOL show = TRUE);
};
