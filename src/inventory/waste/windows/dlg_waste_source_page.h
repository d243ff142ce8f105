#pragma once
// CDlg_WasteSourcePage: module 0 of the waste inventory, "Ввод данных": the source's
// name and its wastes by hand, by waste code, with the mass of each quarter typed or
// computed from volume and bulk density, and the landfill where the waste is buried.

#include "inventory/waste/windows/waste_module_page.h"
#include "ui/themed_button.h"

enum : UINT { IDD_WASTE_SOURCE_PAGE = 293 };
enum : int { IDC_WS_SOURCE_NAME = 1530, IDC_WS_ADD = 1531, IDC_WS_CHANGE = 1532, IDC_WS_DELETE = 1533 };

class CDlg_WasteSourcePage : public WasteModulePage {
 public:
  CDlg_WasteSourcePage();

  // Shows the source; with notify set the window is first told of the source and its
  // wastes, the last of them to be selected.
  void SetSource(bool notify);
  void ShowRow() override;
  void ClearRow();
  void UpdateQuarterFields();
  void RecalcQuarter(int q);

  BOOL OnInitDialog() override;
  void OnBtnAdd();
  void OnBtnChange();
  void OnBtnDelete();
  void OnCheckCalc(UINT id);
  void OnChangeMass(UINT id);
  void OnChangeDensity(UINT id);
  void OnChangeVolume(UINT id);
  void OnChangeSourceName();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  _WSO_REC FindDefaultSite() const override;
  DECLARE_MESSAGE_MAP()

 private:
  CThemeButton m_btnAdd, m_btnChange, m_btnDelete;
};
