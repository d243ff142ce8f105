#pragma once
// CDlg_SubstanceEmission: the page of method 0, "Ввод данных": the user enters the
// emitted substances of a process by hand. The tree's grid lists them; the page shows
// the row selected there and adds, changes and deletes rows.

#include <memory>

#include "inventory/air/calc_module_page.h"
#include "ui/themed_button.h"

enum : UINT { IDD_SUBSTANCE_EMISSION = 221 };
enum : int {
  IDC_EMIS_NAME = 1189, IDC_EMIS_ADD = 1085, IDC_EMIS_EDIT = 1088, IDC_EMIS_DELETE = 1087,
  IDC_EMIS_ANNUAL = 1188, IDC_EMIS_M1 = 1190, IDC_EMIS_MAX = 1194, IDC_EMIS_G1 = 1195, IDC_EMIS_NOTE = 1167,
};

class CDlg_SubstanceEmission : public CalcModulePage {
 public:
  CDlg_SubstanceEmission();

  int m_nRow = -1;  // the row of the process's substances shown
  CThemeButton m_btnAdd, m_btnEdit, m_btnDelete;

  BOOL OnInitDialog() override;
  void ShowRow();
  void ClearFields();
  void OnBtnAdd();
  void OnBtnEdit();
  void OnBtnDelete();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};

std::unique_ptr<CalcModulePage> MakeSubstanceEmissionPage();
