#pragma once
// CDlg_EgrulImport: "Импорт сведений ЕГРЮЛ,ЕГРИП", the import of payers' requisites from a
// folder of state-register extracts into the payer files.

#include "platform/win/dialog.h"

enum : UINT { IDD_EGRUL_IMPORT = 273 };
enum : int {
  IDC_EGR_FOLDER = 1307, IDC_EGR_SEL_FOLDER = 1202, IDC_EGR_INN = 1008, IDC_EGR_INDEX = 1009,
  IDC_EGR_ADDRESS = 1169, IDC_EGR_UL = 1094, IDC_EGR_IP = 1095, IDC_EGR_OPERATING = 1092,
  IDC_EGR_NO_NEW = 1093, IDC_EGR_STAMP = 1096, IDC_EGR_SUBJECT = 1170, IDC_EGR_LOAD = 1306,
};

class CDlg_EgrulImport : public CDialog {
 public:
  explicit CDlg_EgrulImport(CWnd* parent = nullptr);

  CString m_strFolder;  // the chosen folder; empty until one is chosen

  BOOL OnInitDialog() override;
  void OnBtnSelFolder();
  void OnBtnLoadBase();

 protected:
  DECLARE_MESSAGE_MAP()
};

// The window as the main window's command opens it.
void RunEgrulImport(CWnd* parent);
