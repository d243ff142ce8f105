#pragma once
// CDlg_InvYears: the page "Общие" of the inventory window: the list of inventory years,
// with creating and deleting a year; selecting a row makes its year current.

#include "platform/win/combo_box.h"
#include "ui/child_page_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CDlg_InventoryStat;

enum : UINT { IDD_INV_YEARS = 180 };
enum : int {
  IDC_YEARS_LIST = 1131, IDC_YEARS_YEAR = 1158, IDC_YEARS_ADD = 1085, IDC_YEARS_DELETE = 1087,
  IDC_YEARS_REPORT = 1089, IDC_YEARS_PAYMENT = 1090, IDC_YEARS_CLOSE = 1091, IDC_YEARS_COPY = 1092,
};

class CDlg_InvYears : public CChildPageDlg {
 public:
  CDlg_InvYears();

  CDlg_InventoryStat* m_pWindow = nullptr;
  CSelListCtrl m_list;
  int m_nSelected = -1;
  CComboBox m_year;
  CThemeButton m_btnAdd, m_btnDelete, m_btnReport, m_btnPayment, m_btnClose;

  BOOL OnInitDialog() override;
  void OnBtnAdd();
  void OnBtnDelete();
  void OnBtnReport();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSelectRow(NMHDR* header, LRESULT* result);
  void OnBtnPayment();
  void OnBtnClose();
  DECLARE_MESSAGE_MAP()
};
