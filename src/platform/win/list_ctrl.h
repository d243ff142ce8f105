#pragma once
// CListCtrl: the report list view (SysListView32): columns, rows with sub-item texts and
// item data, selection and focus states, check boxes, and the owner-data mode in which
// the list keeps only the number of rows and asks its parent for each text it shows.

#include "platform/win/wnd.h"

class CImageList;

enum : UINT { LVIF_TEXT = 0x1, LVIF_IMAGE = 0x2, LVIF_PARAM = 0x4, LVIF_STATE = 0x8 };
enum : UINT {
  LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2, LVIS_STATEIMAGEMASK = 0xF000,
};
inline constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }
enum : int { LVSIL_NORMAL = 0, LVSIL_SMALL = 1, LVSIL_STATE = 2 };
enum : UINT { LVNI_ALL = 0x0, LVNI_FOCUSED = 0x1, LVNI_SELECTED = 0x2 };
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
enum : int { LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2 };
enum : UINT { LVHT_NOWHERE = 0x1, LVHT_ONITEM = 0xE };

struct LVITEM {
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  UINT stateMask = 0;
  char* pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  LPARAM lParam = 0;
};

// LVN_ITEMCHANGED.
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
};

// NM_CLICK, NM_DBLCLK, NM_RCLICK.
struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
  UINT uKeyFlags = 0;
};

// LVN_GETDISPINFO: the parent writes the text into pszText (at most cchTextMax bytes
// with the closing zero) or points pszText at a text of its own.
struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};

struct LVHITTESTINFO {
  POINT pt;
  UINT flags = 0;
  int iItem = -1;
  int iSubItem = 0;
};

using POSITION = intptr_t;

class ListViewWidget;

class CListCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int column);
  int GetColumnWidth(int column) const;
  BOOL SetColumnWidth(int column, int width);
  int GetColumnCount() const;

  int InsertItem(int item, const char* text);
  // A row from the record: its text (LVIF_TEXT), item data (LVIF_PARAM) and state image
  // (LVIF_STATE with LVIS_STATEIMAGEMASK) at row iItem.
  int InsertItem(const LVITEM* item);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemText(int item, int subItem, const char* text);
  CString GetItemText(int item, int subItem) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  // Item -1 applies the states to every row, as the list view does.
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  int GetNextItem(int start, UINT flags) const;
  UINT GetSelectedCount() const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;
  BOOL EnsureVisible(int item, BOOL partialOK);
  int GetTopIndex() const;
  int GetCountPerPage() const;
  BOOL GetCheck(int item) const;
  BOOL SetCheck(int item, BOOL check = TRUE);
  // The images of the rows: with LVSIL_STATE the state images, where a row's state image
  // n (INDEXTOSTATEIMAGEMASK(n)) shows image n - 1. The list keeps the pointer; the
  // caller keeps the image list. Returns the previous one.
  CImageList* SetImageList(CImageList* images, int kind);
  CImageList* GetImageList(int kind) const;
  // The colour of the rows' texts.
  BOOL SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  DWORD SetExtendedStyle(DWORD style);
  DWORD GetExtendedStyle() const;
  // Owner-data lists: the number of rows; their texts come from LVN_GETDISPINFO.
  void SetItemCount(int count);
  BOOL RedrawItems(int first, int last);
  BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
  BOOL GetItemRect(int item, RECT* rect, UINT code) const;
  int SubItemHitTest(LVHITTESTINFO* info) const;
  int HitTest(POINT point, UINT* flags = nullptr) const;

 private:
  ListViewWidget* View() const;
};

// What opens a list's row, as the window's double click on the list does: the double
// click itself, or Enter pressed on the list while a row is chosen. A window that acts on
// Enter here takes the key, so that the dialog does not press its default button too.
bool IsRowOpening(const MSG* msg, const CListCtrl& list);
