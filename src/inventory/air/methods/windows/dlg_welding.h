#pragma once
// CDlg_Welding: the page of method 2, "Сварочные работы": the welding process and
// material, the processed metal and the quarterly figures of a process; every change
// recalculates its emissions.

#include <memory>

#include "inventory/air/calc_module_page.h"

enum : UINT { IDD_WELDING = 270 };
enum : int {
  IDC_WD_CALC = 1400, IDC_WD_PICK = 1401, IDC_WD_DESC = 1402, IDC_WD_COUNT = 1403,
  // Each quarterly row: label, unit, first edit, four quarter edits.
  IDC_WD_K_LABEL = 1404, IDC_WD_K = 1406, IDC_WD_M_LABEL = 1411, IDC_WD_M = 1413, IDC_WD_T_LABEL = 1418,
  IDC_WD_T = 1420, IDC_WD_DT_LABEL = 1425, IDC_WD_DT = 1427, IDC_WD_N_LABEL = 1432, IDC_WD_N = 1434,
  IDC_WD_POWER = 1439, IDC_WD_AREA = 1440, IDC_WD_METAL = 1441, IDC_WD_WASTE = 1442, IDC_WD_SAVE_TABLES = 1443,
};

class CDlg_Welding : public CalcModulePage {
 public:
  CDlg_Welding();

  void InitMetalList();
  void InitLists() override { InitMetalList(); }
  void ShowProcess(bool justChosen) override;
  void LayoutFields();
  // Run again at each change it is silent; asked for (the button, a new choice) it says its warnings.
  void Calculate(bool asked = false);

  void OnRowChange(UINT id);
  void OnNumberChange(UINT id);
  void OnCountChange();
  void OnSelMetal();
  void OnWaste();
  void OnBtnPick();
  void OnBtnCalc() { Calculate(true); }

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void ShowRow(int labelId, bool shown);
  void EmptyValues();
};

std::unique_ptr<CalcModulePage> MakeWeldingPage();
