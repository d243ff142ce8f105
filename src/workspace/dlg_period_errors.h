#pragma once
// CDlg_PeriodErrors: "Ошибки отчетного периода", the control data of a period on a copy
// of its PARAM block: where they came from (typed in or loaded from up to two source
// calculation files), the accruals per municipality and the inspector's errors; and the
// re-read of the source files through the calculation import.

#include "model/period_params.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_PERIOD_ERRORS = 301 };
enum : int {
  IDC_PE_SOURCE_KIND = 1070, IDC_PE_LOADED = 1346, IDC_PE_USER = 1049, IDC_PE_FILE1 = 1309, IDC_PE_FILE2 = 1310,
  IDC_PE_SUM1 = 1385, IDC_PE_SUM2 = 1386, IDC_PE_FORGET1 = 1062, IDC_PE_FORGET2 = 1063, IDC_PE_OPEN1 = 1059,
  IDC_PE_OPEN2 = 1060, IDC_PE_REREAD = 1061, IDC_PE_DATA_FOLDER = 1038, IDC_PE_ACCRUALS = 1409,
  IDC_PE_ADD_ACCRUAL = 1046, IDC_PE_DELETE_ACCRUAL = 1047, IDC_PE_FIRST_AMOUNT = 1387, IDC_PE_LAST_AMOUNT = 1395,
  IDC_PE_ERRORS = 1214, IDC_PE_ERROR_TEXT = 1167, IDC_PE_ADD_ERROR = 1043, IDC_PE_EDIT_ERROR = 1045,
  IDC_PE_LIFT_ERROR = 1044,
};

class CDlg_PeriodErrors : public CDialog {
 public:
  explicit CDlg_PeriodErrors(CWnd* parent = nullptr);

  PeriodParams m_Params;  // the copy of the current period's block
  CString m_strInn;
  BYTE m_bChanged = 0;
  BYTE m_bReread = 0;
  int m_nError = -1;
  int m_nAccrual = -1;

  CStatic m_SourceKind;
  CDateTimeCtrl m_Loaded;
  CEdit m_User, m_File1, m_File2, m_Sum1, m_Sum2, m_ErrorText;
  CEdit m_Amounts[9];
  CSelListCtrl m_Accruals, m_Errors;
  CThemeButton m_Lift;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void FillErrors();
  void FillAccruals();
  void ShowAccrual();

  void OnBtnAddError();
  void OnBtnEditError();
  void OnBtnLiftError();
  void OnErrorSelected(NMHDR* header, LRESULT* result);
  void OnBtnAddAccrual();
  void OnBtnDeleteAccrual();
  void OnAccrualSelected(NMHDR* header, LRESULT* result);
  void OnSumChanged(UINT id);
  void OnBtnOpenSource(UINT id);
  void OnBtnForgetSource(UINT id);
  void OnBtnDataFolder();
  void OnBtnReread();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // "<external folder><INN>\<name>" as the message names it, and the checked path
  // (empty when the name or the INN is refused).
  CString ShownSourcePath(const CString& stored) const;
  void SelectError(int row);
  void OnSum0() { OnSumChanged(IDC_PE_FIRST_AMOUNT); }
  void OnSum1() { OnSumChanged(IDC_PE_FIRST_AMOUNT + 1); }
  void OnSum2() { OnSumChanged(IDC_PE_FIRST_AMOUNT + 2); }
  void OnSum3() { OnSumChanged(IDC_PE_FIRST_AMOUNT + 3); }
  void OnSum4() { OnSumChanged(IDC_PE_FIRST_AMOUNT + 4); }
  void OnSum5() { OnSumChanged(IDC_PE_FIRST_AMOUNT + 5); }
  void OnSum6() { OnSumChanged(IDC_PE_FIRST_AMOUNT + 6); }
  void OnSum7() { OnSumChanged(IDC_PE_FIRST_AMOUNT + 7); }
  void OnSum8() { OnSumChanged(IDC_PE_FIRST_AMOUNT + 8); }
};
