#pragma once
// CDlg_ChangeSum: "Изменить сумму", the correction of a payment's amount that keeps the
// amount as first received on record. The caller sets both amounts and takes them back
// after IDOK.

#include "platform/win/dialog.h"
#include "ui/themed_button.h"

enum : UINT { IDD_CHANGE_SUM = 335 };
enum : int { IDC_CS_CURRENT = 1444, IDC_CS_PREVIOUS = 1445, IDC_CS_NEW = 1446 };

class CDlg_ChangeSum : public CDialog {
 public:
  explicit CDlg_ChangeSum(CWnd* parent = nullptr);

  double m_dCurrent = 0;   // the amount the payment counts for
  double m_dPrevious = 0;  // the amount before the first correction, 0 when none

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnNewText();

  CThemeButton m_btnOK, m_btnExit;
  double m_dNew = 0;
  bool _changed = false;
};
