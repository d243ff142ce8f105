#pragma once
// InvOth_1_ist: module 1 of the waste inventory, "Нормативы образования": the source is
// tied to one generation norm by three numbers, takes its quantity in the norm's unit per
// quarter, and its waste's volume, density and mass follow from the norm.

#include "inventory/waste/oth_norms.h"
#include "inventory/waste/windows/waste_module_page.h"

enum : UINT { IDD_WASTE_NORM_PAGE = 294 };
enum : int {
  IDC_WN_DOC_NUMBER = 1540, IDC_WN_DOC_NAME = 1541, IDC_WN_TYPE_NUMBER = 1542, IDC_WN_TYPE_NAME = 1543,
  IDC_WN_REC_NUMBER = 1544, IDC_WN_REC_NAME = 1545, IDC_WN_SELECT = 1546, IDC_WN_UNIT = 1547,
  IDC_WN_QTY = 1550,  // quarters I to IV
};

class InvOth_1_ist : public WasteModulePage {
 public:
  InvOth_1_ist();

  uint16_t m_nYearOverride = 0;  // the window's year; replaces the page's on every calculation
  OthNormIndex m_norm;          // the source's norm in the table

  // Loads the norms table; a failure is shown and the page works without norms.
  void InitNorms();
  // Shows the source's norm and quantities; with reset the source takes the first norm
  // afresh (its module has just become this one).
  void FillSource(bool reset);
  void ShowRow() override;
  void Recalc();
  void UpdateDensityEdits();

  void OnBtnSelectNorm();
  void OnChangeQty(UINT id);
  void OnCheckCalc(UINT id);
  void OnChangeDensity(UINT id);

 protected:
  _WSO_REC FindDefaultSite() const override;
  DECLARE_MESSAGE_MAP()

 private:
  void ClearVvInfo();
  // The norm of the source's numbers, refreshing the indexes; null when a level is missing.
  OthNormRec* SourceNorm();
};
