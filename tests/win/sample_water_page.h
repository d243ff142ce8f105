#pragma once
// The layer's demonstration of a real page: the water substances page (laid out as template 155,
// a child page of 493 x 315 dialog units with its controls where the page's table puts
// them) in a reference host with the program's icon. It shows the state images of its
// list from bitmap 151, a context menu from a menu resource, and a message by string id.

#include "platform/win/dialog.h"
#include "platform/win/image_list.h"
#include "platform/win/list_ctrl.h"

enum : UINT {
  IDD_SAMPLE_HOST = 9003,
  IDD_WATER_PAGE = 9004,
  IDR_SAMPLE_ICON = 128,
  IDR_WATER_MENU = 9020,
  IDS_NO_SUBSTANCE = 9021,
  ID_WATER_CARD = 32801,
  ID_WATER_REFRESH = 32802,
};

class CSampleWaterPage : public CDialog {
 public:
  CListCtrl m_list;
  CImageList m_images;
  std::vector<int> cardsOpened;  // the codes of the substances whose card was asked for

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnContextMenu(CWnd* wnd, CPoint point);
  void OnCard();
  void OnRefresh() { Fill(); }
  void Fill();
  DECLARE_MESSAGE_MAP()
};

class CSampleHostDlg : public CDialog {
 public:
  explicit CSampleHostDlg(CWnd* parent = nullptr) : CDialog(IDD_SAMPLE_HOST, parent) {}
  CSampleWaterPage page;

 protected:
  BOOL OnInitDialog() override;
};
