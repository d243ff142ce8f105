#pragma once
// A small dialog made of every common control, for the tests of the window layer and
// for its picture: an edit, a check box, a combo box, a list view and the buttons.

#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/list_ctrl.h"

enum : int {
  IDD_SAMPLE = 9001,
  IDD_SAMPLE_DETAILS = 9002,
  IDC_NAME = 1001,
  IDC_FLAG = 1002,
  IDC_KIND = 1003,
  IDC_ROWS = 1004,
  IDC_DETAILS = 1005,
  IDC_NOTE = 1006,
};

class CSampleDlg : public CDialog {
 public:
  explicit CSampleDlg(CWnd* parent = nullptr) : CDialog(IDD_SAMPLE, parent) {}

  CString m_strName = "Иванов";
  int m_bFlag = 1;
  int m_nKind = 1;
  CListCtrl m_list;
  CComboBox m_kind;

  // What the handlers saw.
  int changes = 0;
  int clicks = 0;
  std::vector<int> rowsSelected;
  int detailsResult = 0;
  int boxAnswer = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnChangeName() { ++changes; }
  void OnClickedFlag() { ++clicks; }
  void OnDetails();
  void OnRowChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};

// The nested dialog that "Подробнее..." opens.
class CSampleDetailsDlg : public CDialog {
 public:
  explicit CSampleDetailsDlg(CWnd* parent) : CDialog(IDD_SAMPLE_DETAILS, parent) {}
};
