#pragma once
// CDlg_MetalMachining: the page of method 5, "Механическая обработка металлов": the
// process path of the method tables, the machined metal, the coolant, the power and the
// quarterly hours, units and continuous times.

#include <memory>

#include "inventory/air/calc_module_page.h"

enum : UINT { IDD_METAL_MACHINING = 274 };
enum : int {
  IDC_MM_NAMES = 1550,  // four texts: process, operation, equipment, characteristic
  IDC_MM_PICK = 1554, IDC_MM_METAL_LABEL = 1555, IDC_MM_METAL = 1556, IDC_MM_COOLANT = 1557, IDC_MM_COOLANT_TYPE = 1558,
  IDC_MM_VALUE_LABEL = 1559, IDC_MM_VALUE = 1560, IDC_MM_TEA = 1561, IDC_MM_DT_LABEL = 1562, IDC_MM_DT = 1564,
  IDC_MM_N_LABEL = 1569, IDC_MM_N = 1571, IDC_MM_T_LABEL = 1576, IDC_MM_T = 1578, IDC_MM_EDITOR = 1583,
  IDC_MM_CALC = 1584,
};

class CDlg_MetalMachining : public CalcModulePage {
 public:
  CDlg_MetalMachining();

  void InitLists() override;
  void ShowProcess(bool justChosen) override;
  void LayoutByProcess();
  void ShowCoolantFields();
  // Run again at each change it is silent; asked for (the button, a new choice) it says its warnings.
  void Calculate(bool asked = false);
  bool LoadObrMetTables();
  bool SaveObrMetTables();

  void OnRowChange(UINT id);
  void OnValueChange();
  void OnSelMetal();
  void OnSelCoolantType();
  void OnCoolant();
  void OnTea();
  void OnBtnPick();
  void OnBtnEditor();
  void OnBtnCalc() { Calculate(true); }

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  bool Focused(int id);
  void Show(int id, bool shown);
  // The four names of the path, emptied from the first missing level down; false then.
  bool ShowNames();
};

std::unique_ptr<CalcModulePage> MakeMetalMachiningPage();
