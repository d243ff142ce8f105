#pragma once
// CSelListCtrl: the report list of most windows. It keeps its own record of the selected
// row and tells its parent with SLN_SELECT whenever the user moves the selection; on a
// double click it can edit a cell in place or report the cell, as a per-column callback
// decides.

#include "platform/win/edit.h"
#include "platform/win/list_ctrl.h"

enum : int { SLN_SELECT = 107, SLN_CELLEDITED = 109, SLN_CELLACTION = 112 };

// What the parent receives with every notification (lParam of WM_NOTIFY). Fields that a
// code does not fill keep their values from the previous notification.
struct SelListNotify {
  NMHDR hdr;
  int newRow = 0;  // SLN_SELECT: the row being selected
  int oldRow = 0;  // SLN_SELECT: the stored selection before
  int row = 0;     // SLN_CELLEDITED, SLN_CELLACTION
  int column = 0;
};

class CSelListCtrl : public CListCtrl {
 public:
  CSelListCtrl();

  // The first selected row, -1 when none.
  int GetSelected() const;
  // Tells the parent and selects the row; -1 marks the stored selection again, silently.
  void SelectItem(int row);
  BOOL PreTranslateMessage(MSG* msg) override;

  // What a double click on a cell of the column does: 0 edits it, 1 sends SLN_CELLACTION.
  // Enter on the chosen row does what a double click on its first cell does.
  int (*m_pfnColumnAction)(int column) = nullptr;
  BYTE m_bCellActions = 0;

  // The open in-place edit, for the window's own use and for tests.
  bool IsEditing() const { return m_bEditing; }
  CEdit& Editor() { return m_edit; }

 protected:
  void OnClick(NMHDR* header, LRESULT* result);
  void OnRightClick(NMHDR* header, LRESULT* result);
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void SelectHit(const NMHDR* header);
  // A double click's action on the cell (Enter's on the chosen row); false when the
  // column's answer is to do nothing.
  bool ActOnCell(int row, int column);
  void BeginEdit(int row, int column);
  void EndEdit();

  SelListNotify m_notify;
  int m_nSelected = 0;
  CEdit m_edit;
  int m_nEditColumn = -1;
  int m_nEditRow = -1;
  bool m_bEditing = false;
  CString m_strBefore = " __";
  CString m_strAfter = " __";
};
