#pragma once
// The pages beside the inventory tree for its upper nodes: the workshop and site pages
// (a label each) and the emission-source page, which edits the source's physical
// characteristics in place and keeps the gas-air mixture's speed and volume consistent.

#include "inventory/air/air_inventory_edits.h"
#include "platform/win/combo_box.h"
#include "ui/child_page_dlg.h"

enum : UINT { IDD_INV_WORKSHOP_PAGE = 218, IDD_INV_SITE_PAGE = 222, IDD_INV_SOURCE_PAGE = 223 };
// The fields of the source page; each label has its field's id + 20.
enum : int {
  IDC_SRC_TYPE = 1201, IDC_SRC_K = 1202, IDC_SRC_H = 1203, IDC_SRC_R = 1204, IDC_SRC_D = 1205, IDC_SRC_L = 1206,
  IDC_SRC_S = 1207, IDC_SRC_X1 = 1208, IDC_SRC_Y1 = 1209, IDC_SRC_X2 = 1210, IDC_SRC_Y2 = 1211,
  IDC_SRC_PS = 1212, IDC_SRC_TC = 1213, IDC_SRC_V = 1214, IDC_SRC_W = 1215,
  IDC_SRC_COORDS = 1240, IDC_SRC_AVERAGED = 1241, kSrcLabelOffset = 20,
};

class CDlg_InvWorkshopPage : public CChildPageDlg {
 public:
  CDlg_InvWorkshopPage() : CChildPageDlg(IDD_INV_WORKSHOP_PAGE, nullptr) {}
};

class CDlg_InvSitePage : public CChildPageDlg {
 public:
  CDlg_InvSitePage() : CChildPageDlg(IDD_INV_SITE_PAGE, nullptr) {}
};

class CDlg_InvSourcePage : public CChildPageDlg {
 public:
  CDlg_InvSourcePage();

  AirInvVbr* m_pSource = nullptr;  // edited in place
  HWND m_hTree = nullptr;          // told of every change
  CComboBox m_type;

  BOOL OnInitDialog() override;
  // Shows the source's values and lays the page out for its type.
  void SetSource();
  double CalcSpeed() const { return m_pSource ? SourceSpeed(*m_pSource) : 0.0; }
  double CalcVolume() const { return m_pSource ? SourceVolume(*m_pSource) : 0.0; }
  // Shows the fields of the source's type and hides the others.
  void Layout();
  void NotifyChanged();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnTypeChange();
  void OnFieldChange(UINT id);
  DECLARE_MESSAGE_MAP()
};
