#pragma once
// CLivnAreaDlg: "Добавить площадь водосбора", the classification of a catchment: its
// functional use (a territory of voda_livn.xml) and the characteristic of its territory
// (an industry of that territory). The caller sets both codes and reads them after IDOK.

#include <cstdint>

#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "ui/themed_button.h"

enum : UINT { IDD_LIVN_AREA = 208 };
enum : int { IDC_LA_PURPOSE = 1114, IDC_LA_CHARACTERISTIC = 1115 };

class CLivnAreaDlg : public CDialog {
 public:
  explicit CLivnAreaDlg(CWnd* parent = nullptr);

  int32_t m_purpose = 0;         // territory code, 0 = none
  int32_t m_characteristic = 0;  // industry code within it, 0 = none
  CComboBox m_Purposes, m_Characteristics;
  CThemeButton m_Ok, m_Cancel;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnPurposeChange();
  void OnCharacteristicChange();

 protected:
  DECLARE_MESSAGE_MAP()
};
