#pragma once
// CSpravKoefDlg: the coefficients of coef.xml, the economic regions above and the water
// basins below, each list marking its chosen row. The tab "Коэф." of the reference-book
// window, and the picker of host kind 9, which writes the two chosen codes into the
// caller's coefficient defaults.

#include <memory>

#include "platform/win/image_list.h"
#include "refbooks/coef_ref.h"
#include "ui/child_page_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CRefBookHostDlg;

enum : UINT { IDD_SPRAV_KOEF = 150 };
enum : int { IDC_KOEF_BASINS = 1014, IDC_KOEF_REGIONS = 1079 };

class CSpravKoefDlg : public CChildPageDlg {
 public:
  CSpravKoefDlg();

  bool _picker = false;
  CImageList m_images;
  KoefDefault* p_koef = nullptr;  // the caller's record; null on the window's tab
  // The marked and the last selected row of each list.
  int m_basinMarked = 0, m_basinSelected = 0;
  int m_regionMarked = 0, m_regionSelected = 0;
  CThemeButton m_ok;
  CSelListCtrl m_listBasin;
  CSelListCtrl m_listEcReg;

  void FillLists();
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSelectBasin(NMHDR* header, LRESULT* result);
  void OnSelectRegion(NMHDR* header, LRESULT* result);
  LRESULT OnRefChosen(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  static void MoveMark(CSelListCtrl& list, int& marked, int newRow);
};

std::unique_ptr<CChildPageDlg> MakeSpravKoefPage(const CRefBookHostDlg* host);
