#pragma once
// CDlg_FillingStation: the page of method 4, "АЗС": fuel, climate zone and tank type,
// which objects count, and the quarterly volumes and rates of a filling station.

#include <memory>

#include "inventory/air/calc_module_page.h"

enum : UINT { IDD_FILLING_STATION = 266 };
enum : int {
  IDC_AZ_FUEL = 1500, IDC_AZ_ZONE = 1501, IDC_AZ_TANK = 1502, IDC_AZ_K = 1503, IDC_AZ_RESERVOIR = 1508,
  IDC_AZ_DISPENSER = 1509, IDC_AZ_M_LABEL = 1510, IDC_AZ_M = 1512, IDC_AZ_D_LABEL = 1517, IDC_AZ_D = 1519,
  IDC_AZ_T_LABEL = 1524, IDC_AZ_T = 1526, IDC_AZ_CALC = 1531, IDC_AZ_SAVE_TABLES = 1532, IDC_AZ_BOOKS = 1533,
  IDC_AZ_WASTE = 1534,
};

class CDlg_FillingStation : public CalcModulePage {
 public:
  CDlg_FillingStation();

  int m_nTag = -1;  // wParam of the notification

  void InitFuelList();
  void InitLists() override { InitFuelList(); }
  void ShowProcess(bool justChosen) override;
  void LayoutRateFields();
  // Run again at each change it is silent; asked for (the button, a new choice) it says its warnings.
  void Calculate(bool asked = false);
  void WriteFormulaLog(WordDriver& range) override;

  void OnRowChange(UINT id);
  void OnBox(UINT id);
  void OnSelFuel();
  void OnSelZone();
  void OnSelTank();
  void OnBtnCalc() { Calculate(true); }
  void OnBtnSaveTables();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  bool Focused(int id);
  void Refused(int32_t& field);
};

std::unique_ptr<CalcModulePage> MakeFillingStationPage();
