#pragma once
// CDlg_BoilerHouse: the page of method 1, "Котельные. Газ.": the boiler data of a process
// and its quarterly fuel consumption; every change recalculates the emissions.

#include <memory>

#include "inventory/air/calc_module_page.h"

class CComboBox;

enum : UINT { IDD_BOILER_HOUSE = 268 };
enum : int {
  IDC_BH_FUEL_TYPE = 1300, IDC_BH_BOILER_TYPE = 1301, IDC_BH_FURNACE = 1302, IDC_BH_FUEL_LABEL = 1303,
  IDC_BH_FUEL = 1304, IDC_BH_BURNER_LABEL = 1305, IDC_BH_BURNER = 1306, IDC_BH_BOILER_LABEL = 1307,
  IDC_BH_LOAD_LABEL = 1308, IDC_BH_AVG_LABEL = 1309, IDC_BH_AVG = 1310, IDC_BH_MAX_LABEL = 1311,
  IDC_BH_MAX = 1312, IDC_BH_DESIGN_FUEL = 1313, IDC_BH_REGIME = 1314, IDC_BH_YEAR = 1315, IDC_BH_K1 = 1316,
  IDC_BH_SECOND = 1320, IDC_BH_M1 = 1321, IDC_BH_WASTE = 1325, IDC_BH_COUNT = 1326, IDC_BH_EXTRA = 1327,
  IDC_BH_CALC = 1328, IDC_BH_SAVE_TABLES = 1329,
};

class CDlg_BoilerHouse : public CalcModulePage {
 public:
  CDlg_BoilerHouse();

  void InitLists() override;
  void ShowProcess(bool justChosen) override;
  // Run again at each change it is silent; asked for (the button, a new choice) it says its warnings.
  void Calculate(bool asked = false);
  void FillFuelLists();
  // Selects the first item whose text begins with the number; none when no item does.
  static void SelectById(CComboBox* list, int32_t number);

  void OnSelFuelType();
  void OnSelBoilerType();
  void OnSelList(UINT id);
  void OnDesignFuel();
  void OnRegime();
  void OnLoadChange(UINT id);
  void OnConsumptionChange(UINT id);
  void OnMaximumChange(UINT id);
  void OnCountChange();
  void OnBtnExtra();
  void OnBtnCalc() { Calculate(true); }
  void OnBtnSaveTables();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox* Combo(int id);
  // The number at the head of the list's selected text, or false without a selection.
  bool SelectedNumber(int id, int32_t& number);
  bool HasFocus(int id);
};

std::unique_ptr<CalcModulePage> MakeBoilerHousePage();
