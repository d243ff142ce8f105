#pragma once
// CSpravToplDlg: the fuel kinds and the vehicle kinds of topl.xml with a calculator of
// fuel consumption from the number of vehicles; the tab "Топливо" of the reference-book
// window, and the picker of host kind 3, which fills the caller's FuelChoice.

#include <cstdint>
#include <memory>

#include "platform/win/edit.h"
#include "platform/win/image_list.h"
#include "ui/child_page_dlg.h"
#include "ui/number_fields.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CRefBookHostDlg;

enum : UINT { IDD_SPRAV_TOPL = 153 };
enum : int {
  IDC_TOPL_FUELS = 1099, IDC_TOPL_VEHICLES = 1100, IDC_TOPL_TONNES = 1062, IDC_TOPL_UNIT = 1366,
  IDC_TOPL_LITRES = 1055, IDC_TOPL_CALC = 1072, IDC_TOPL_COUNT = 1070, IDC_TOPL_PER_YEAR = 1071,
  IDC_TOPL_PER_QUARTER = 1073, IDC_TOPL_LITRES_UNIT = 1367,
};

// The fuel a caller chooses and its amount over the caller's period.
struct FuelChoice {
  int16_t fuel = 0;       // ind of the fuel
  double amount = 0.0;    // tonnes over the period
  int16_t count = 0;      // vehicles of the chosen kind
  uint16_t calculated = 0;  // 1: the amount comes from the vehicles
  int16_t vehicle = 0;    // ind of the vehicle kind
  int16_t quarter = 1;    // the period: quarter 1 to 4, 5 the whole year
};

class CSpravToplDlg : public CChildPageDlg {
 public:
  CSpravToplDlg();

  FuelChoice* p_choice = nullptr;
  bool _picker = false;
  int m_fuelRow = -1, m_vehicleRow = -1;  // the rows that carry the mark
  bool _calc = false;

  CEdit m_tonnes, m_litres, m_count;
  RefusedTexts m_refused;  // a count of none, said when the choice is taken
  CButton m_calcBox;
  CThemeButton m_ok;
  CSelListCtrl m_fuels, m_vehicles;
  CImageList m_images;

  void FillLists();
  void Recalculate();
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnCalcCheck();
  void OnLitresChange();
  void OnTonnesChange();
  void OnSelectFuel(NMHDR* header, LRESULT* result);
  void OnSelectVehicle(NMHDR* header, LRESULT* result);
  LRESULT OnRefChosen(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  int SelectedInd(const CSelListCtrl& list) const;
  static void MoveMark(CSelListCtrl& list, int& marked, int newRow);
  // The density of the selected fuel; false when no known fuel is selected.
  bool SelectedDensity(double& density) const;
  void ShowLitres(double tonnes, double density);
  bool YearPeriod() const { return p_choice && p_choice->quarter > 4; }
};

std::unique_ptr<CChildPageDlg> MakeSpravToplPage(const CRefBookHostDlg* host);
