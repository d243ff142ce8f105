#pragma once
// CDlg_BoilerExtra: "Дополнительные характеристики" of a boiler: excess air, combustion
// air temperature, measured O2 (or furnace draught), measured heat losses, and the heat
// release rate of the furnace or its volume. It edits its own copy of the process data.

#include "model/air_inventory.h"
#include "platform/win/dialog.h"

enum : UINT { IDD_BOILER_EXTRA = 269 };
enum : int {
  IDC_BX_ALPHA = 1340, IDC_BX_AIR_TEMP = 1341, IDC_BX_O2_BOX = 1342, IDC_BX_O2_LABEL = 1343, IDC_BX_O2 = 1344,
  IDC_BX_LOSS_BOX = 1345, IDC_BX_Q3_LABEL = 1346, IDC_BX_Q3 = 1347, IDC_BX_Q4_LABEL = 1348, IDC_BX_Q4 = 1349,
  IDC_BX_QV_LABEL = 1350, IDC_BX_QV = 1351, IDC_BX_VOLUME_LABEL = 1352, IDC_BX_VOLUME = 1353,
};

class CDlg_BoilerExtra : public CDialog {
 public:
  explicit CDlg_BoilerExtra(CWnd* parent = nullptr);

  AirInvVid m_vid;           // I1, I5 to I9 and D3 to D9 of the process
  uint8_t m_bChanged = 0;

  BOOL OnInitDialog() override;
  void OnNumberChange(UINT id);
  void OnO2Box();
  void OnLossBox();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void Show(int id, bool shown);
  void ShowNumber(int id, double value);
};
