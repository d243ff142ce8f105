#pragma once
// ListWindow: the generic list window ("Перечень"). The caller appends entries, may set
// a title and a preselected row, runs it modally and after IDOK reads the chosen entry;
// "Печать" copies the list into a new spreadsheet.

#include <vector>

#include "common/id_name_item.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_LIST_WINDOW = 252 };
enum : int { IDC_LIST_DETAIL = 1167, IDC_LIST_ROWS = 1214, IDC_LIST_PRINT = 1429 };

class ListWindow : public CDialog {
 public:
  explicit ListWindow(CWnd* parent = nullptr);

  CThemeButton m_btnPrint;
  CThemeButton m_btnExit;
  CThemeButton m_btnOK;
  CSelListCtrl m_list;
  CEdit m_detail;
  // The row selected when the window opens; -1 selects row 0.
  int m_nPreselected = -1;
  // The index of the chosen entry, -1 when none: the result.
  int m_nChosen = -1;
  std::vector<_ID_NAME_ITEM> m_vItems;
  // Written into cell A1 by "Печать".
  CString m_strTitle;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // A double click on the list chooses its row.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnSelectRow(NMHDR* header, LRESULT* result);
  void OnPrint();
  DECLARE_MESSAGE_MAP()

 private:
  void FillList();
};

// The texts, one entry each and the window untitled, in the list window; nothing when
// there are none.
void ShowTextList(CWnd* parent, const std::vector<CString>& texts);
