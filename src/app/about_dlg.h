#pragma once
// The about box: the product label, the program icon and the version.

#include "platform/win/dialog.h"
#include "ui/label_ctrl.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  LinkLabel m_Product;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnPaint();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  HICON m_hIcon = nullptr;
};
