#pragma once
// CDlg_PaintCoating: the page of method 3, "Нанесение лакокрасочных материалов": the
// painting method, the paint material, which stages count and the quarterly figures.

#include <memory>

#include "inventory/air/calc_module_page.h"

enum : UINT { IDD_PAINT_COATING = 267 };
enum : int {
  IDC_PC_CALC = 1460, IDC_PC_PICK = 1461, IDC_PC_MATERIAL = 1462, IDC_PC_METHOD = 1463, IDC_PC_APPLY = 1464,
  IDC_PC_DRY = 1465, IDC_PC_K_LABEL = 1466, IDC_PC_K = 1468, IDC_PC_M_LABEL = 1473, IDC_PC_M = 1475,
  IDC_PC_T_LABEL = 1480, IDC_PC_T = 1482, IDC_PC_WASTE = 1487,
};

class CDlg_PaintCoating : public CalcModulePage {
 public:
  CDlg_PaintCoating();

  int m_nTag = -1;  // wParam of the notification

  void InitMethodList();
  void InitLists() override { InitMethodList(); }
  void ShowProcess(bool justChosen) override;
  // Run again at each change it is silent; asked for (the button, a new choice) it says its warnings.
  void Calculate(bool asked = false);
  static int FindMethod(int32_t method);
  static int FindMaterial(int32_t material);

  void OnRowChange(UINT id);
  void OnSelMethod();
  void OnBox(UINT id);
  void OnBtnPick();
  void OnBtnCalc() { Calculate(true); }

 protected:
  DECLARE_MESSAGE_MAP()
};

std::unique_ptr<CalcModulePage> MakePaintCoatingPage();
