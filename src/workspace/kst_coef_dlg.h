#pragma once
// CKstCoefDlg: "Коэффициенты к плате за размещение отходов", the choice of the
// stimulating coefficient Кст of a waste row among five fixed values (0.0 stands for no
// coefficient, Кст = 1).

#include "platform/win/dialog.h"
#include "ui/themed_button.h"

enum : UINT { IDD_KST_COEF = 374 };
enum : int { IDC_KST_NONE = 1027, IDC_KST_05 = 1028, IDC_KST_067 = 1029, IDC_KST_049 = 1030, IDC_KST_033 = 1031 };

class CKstCoefDlg : public CDialog {
 public:
  explicit CKstCoefDlg(CWnd* parent = nullptr);

  double m_dKst = 0.0;
  CThemeButton m_Ok, m_Cancel;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The radio button of a value (exact comparison), 1027 for any other value.
  static int RadioForValue(double kst);
};
