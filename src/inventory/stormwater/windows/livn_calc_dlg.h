#pragma once
// The pages of the catchment window below its list, one per functional use:
// CLivnCalcDlg1 (use 1) and CLivnCalcDlg2 (use 2), where the areas, the climate, the
// snow removal, the washing and the options of a catchment are entered and its runoff
// and pollutants shown; CLivnLandsDlg ("Земли", use 3) and CLivnEmptyDlg (use 4), which
// compute nothing. A runoff page edits the catchment of the window's list in place.

#include <cstdint>
#include <vector>

#include "calc/storm_runoff.h"
#include "platform/win/combo_box.h"
#include "platform/win/list_ctrl.h"
#include "ui/child_page_dlg.h"
#include "ui/color_edit.h"
#include "ui/number_fields.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_LIVN_CALC1 = 211, IDD_LIVN_CALC2 = 212, IDD_LIVN_LANDS = 213, IDD_LIVN_EMPTY = 214 };
enum : int {
  IDC_LC_S = 1075, IDC_LC_SN = 1076, IDC_LC_CLIMATE = 1114, IDC_LC_OWN = 1080, IDC_LC_HD = 1143, IDC_LC_HT = 1144,
  IDC_LC_KQ = 1145, IDC_LC_KT = 1146, IDC_LC_UF = 1081, IDC_LC_US = 1078, IDC_LC_UL = 1077, IDC_LC_PL = 1087,
  IDC_LC_UP = 1079, IDC_LC_MIN = 1285, IDC_LC_MEAN = 1286, IDC_LC_MAX = 1287, IDC_LC_VS = 1083, IDC_LC_SU = 1086,
  IDC_LC_RM = 1084, IDC_LC_NM = 1085, IDC_LC_PVN = 1147, IDC_LC_KVN = 1148, IDC_LC_WD = 1149, IDC_LC_WT = 1150,
  IDC_LC_RAIN = 1152, IDC_LC_MELT = 1151, IDC_LC_WASH = 1153, IDC_LC_WARN_UF = 1288, IDC_LC_WARN_US = 1290,
  IDC_LC_WARN_UL = 1291, IDC_LC_WARN_UP = 1292, IDC_LC_WARN_UK = 1289, IDC_LC_LIST = 1154,
};

class CLivnCalcPage : public CChildPageDlg {
 public:
  CLivnCalcPage(UINT templateId, CWnd* parent);

  // Set by the window before the first binding.
  std::vector<StormCatchment>* m_pList = nullptr;
  uint8_t* m_pChanged = nullptr;     // the window's changed flag
  CSelListCtrl* m_pHostList = nullptr;  // the window's catchment list

  StormCatchment* m_pCatchment = nullptr;
  std::vector<DischargeRow> m_rows;  // of the last calculation, annual
  RunoffShown m_shown;

  CComboBox m_Climate;
  CListCtrl m_Substances;
  CColorStatic m_Warnings[5];

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // Binds the page to catchment i of the list, fills it and calculates.
  void LoadCatchment(int index);
  void Recalc();
  void OnClimateChange();
  void OnClimateOwnValues();
  // True when every number typed was taken; otherwise the first refusal is said, its edit
  // shows the value kept and takes the focus.
  bool SayRefused();

 protected:
  // The header of the list's concentration column, and the radio button of a stored UK
  // outside 0 and 1: the two differences between the pages.
  virtual const char* ConcentrationHeader() const = 0;
  virtual int OtherChoiceRadio(int16_t uk) const = 0;

  void OnClimateSelected();
  void OnNumberEdit(UINT id);
  void OnClimateValue(UINT id);
  void OnOption(UINT id);
  void OnChoice(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  bool Focused(int id) const;
  // The typed number into its field, or refused and kept for SayRefused.
  void TakeNumber(int control);
  void MarkChanged();
  void ShowNumber(int id, double value);
  void ShowClimateValues();
  void ShowWarnings();
  void FillSubstanceList();
  void ShowResults();
  RefusedTexts m_refused;
};

class CLivnCalcDlg1 : public CLivnCalcPage {
 public:
  explicit CLivnCalcDlg1(CWnd* parent = nullptr) : CLivnCalcPage(IDD_LIVN_CALC1, parent) {}

 protected:
  const char* ConcentrationHeader() const override { return "Cо, мг/л"; }
  int OtherChoiceRadio(int16_t) const override { return IDC_LC_MAX; }
};

class CLivnCalcDlg2 : public CLivnCalcPage {
 public:
  explicit CLivnCalcDlg2(CWnd* parent = nullptr) : CLivnCalcPage(IDD_LIVN_CALC2, parent) {}

 protected:
  const char* ConcentrationHeader() const override { return "мг/л"; }
  int OtherChoiceRadio(int16_t uk) const override { return uk == 2 ? IDC_LC_MAX : IDC_LC_MIN; }
};

// The page of lands: the text "Земли" with an OK and a Cancel button. As every page, it
// is not ended by them.
class CLivnLandsDlg : public CChildPageDlg {
 public:
  explicit CLivnLandsDlg(CWnd* parent = nullptr) : CChildPageDlg(IDD_LIVN_LANDS, parent) {}
};

// The empty page: an OK and a Cancel button only.
class CLivnEmptyDlg : public CChildPageDlg {
 public:
  explicit CLivnEmptyDlg(CWnd* parent = nullptr) : CChildPageDlg(IDD_LIVN_EMPTY, parent) {}
};
