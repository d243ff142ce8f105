#pragma once
// CDlg_PeriodParams: "Параметры отчетного периода", whether the period has advance
// payments and how each kind is worked out; the payer registry of the enterprise.

#include "model/period_params.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "ui/themed_button.h"

enum : UINT { IDD_PERIOD_PARAMS = 378, IDD_REGISTRY = 258 };
enum : int {
  IDC_PP_HAS_ADVANCES = 1628, IDC_PP_STATIONARY = 1629, IDC_PP_GAS = 1028, IDC_PP_DISCHARGE = 1029,
  IDC_PP_WASTE = 1030, IDC_PP_TKO = 1031, IDC_PP_REGISTRY = 1045, IDC_PP_IMPORT = 1234,
};

class CDlg_PeriodParams : public CDialog {
 public:
  explicit CDlg_PeriodParams(CWnd* parent = nullptr);

  PeriodParams m_Params;  // the caller's copy of the period's block
  BYTE m_bModified = 0;
  // Set by the caller for a user who may only look: the box and the lists are disabled.
  BYTE m_bReadOnly = 0;
  CButton m_HasAdvances;
  CComboBox m_Modes[5];
  CThemeButton m_Registry, m_Import;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnChkHasAdvances();
  void OnModeChange(UINT id);
  void OnBtnPaymentRegister();
  // "Импорт аванс.платежей": the advance payments of a workbook into the enterprise's
  // payer file, through the main window's payer import.
  void ImportAdvancePayments();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  int16_t* ModeField(int list);
  void ShowModes();
  void OnStationaryChange() { OnModeChange(IDC_PP_STATIONARY); }
  void OnGasChange() { OnModeChange(IDC_PP_GAS); }
  void OnDischargeChange() { OnModeChange(IDC_PP_DISCHARGE); }
  void OnWasteChange() { OnModeChange(IDC_PP_WASTE); }
  void OnTkoChange() { OnModeChange(IDC_PP_TKO); }
};
