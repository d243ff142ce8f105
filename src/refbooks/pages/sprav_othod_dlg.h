#pragma once
// CSpravOthodDlg: the waste classification catalogue beside its payment rates; the tab
// "Отходы" of the reference-book window, and the picker of host kind 2, which writes the
// chosen waste and rate kind into the caller's waste row. An administrator's mode (F12)
// switches a waste's TKO flag, written to the catalogue at once.

#include <memory>

#include "model/waste_row.h"
#include "platform/win/edit.h"
#include "ui/child_page_dlg.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CRefBookHostDlg;

enum : UINT { IDD_SPRAV_OTHOD = 144 };
enum : int {
  IDC_OTHOD_LIST = 1103, IDC_OTHOD_RATES = 1111, IDC_OTHOD_TEXT = 1115, IDC_OTHOD_AGR = 1117,
  IDC_OTHOD_FIND = 1178, IDC_OTHOD_FIND_OLD = 1180, IDC_OTHOD_OLD_LABEL = 1074, IDC_OTHOD_USE_PROJECT = 1223,
  IDC_OTHOD_PROJECT_NAME = 1179, IDC_OTHOD_ADMIN = 1070, IDC_OTHOD_IMPORT = 1035,
};

class CSpravOthodDlg : public CChildPageDlg {
 public:
  CSpravOthodDlg();

  BYTE _picker = 0;
  WasteRow* p_row = nullptr;  // the caller's row; null on the window's tab
  BYTE _admin = 0;

  CSelListCtrl m_list, m_rates;
  CThemeButton m_ok;
  LinkLabel m_adminLabel;
  CButton m_useProject;
  CEdit m_projectName;

  void FillLists();
  void FillRateList();
  void FillFkkoList(const CString& filter, bool oldCode);
  void ToggleAdmin();
  void ImportExcel();
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSelectFkko(NMHDR* header, LRESULT* result);
  void OnSelectRate(NMHDR* header, LRESULT* result);
  void OnDblClkFkko(CPoint point);
  void OnChangeFind();
  void OnChangeFindOld();
  void OnUseProjectName();
  LRESULT OnRefChosen(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Confirms from a list's key or double click; false when the message is to be swallowed.
  bool ConfirmFromList();
};

std::unique_ptr<CChildPageDlg> MakeSpravOthodPage(const CRefBookHostDlg* host);
