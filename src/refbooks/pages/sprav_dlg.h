#pragma once
// CSpravDlg: the reference-book window ("Vorun-СПРАВОЧНИК"), one tab per book. Every
// page is made when the window opens and lives with it; pages write their books
// themselves, so closing the window saves nothing.

#include <memory>
#include <vector>

#include "platform/win/dialog.h"
#include "refbooks/pages/sprav_okato_dlg.h"
#include "ui/page_tab_ctrl.h"

class CChildPageDlg;
class CRefBookHostDlg;

enum : UINT { IDD_SPRAV = 146, IDC_SPRAV_TABS = 1074, IDI_SPRAV = 232 };

// Makes a page object: for a tab of the window with a null host, for the single-page
// host with the host whose transferStruct it takes.
using SpravPageMaker = std::unique_ptr<CChildPageDlg> (*)(const CRefBookHostDlg* host);

struct SpravTab {
  const char* title;
  UINT templateId;
  SpravPageMaker make;  // null: the page is not there yet and the tab stays empty
};
// The tabs in their order.
const std::vector<SpravTab>& SpravTabs();
// The settings page, the first tab, comes from the settings window's own code.
void SetSettingsPageMaker(SpravPageMaker make);

class CSpravDlg : public CDialog {
 public:
  explicit CSpravDlg(CWnd* parent = nullptr);
  ~CSpravDlg() override;

  CPageTabCtrl m_tabs;
  // The page of each tab, in tab order.
  std::vector<std::unique_ptr<CChildPageDlg>> m_pages;
  // The settlement picker belongs to the window but has no tab.
  CSpravOkatoDlg m_okato;

  BOOL OnInitDialog() override;
  void OnOK() override {}

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  DECLARE_MESSAGE_MAP()

 private:
  HICON m_hIcon = nullptr;
  int m_nTabs = 0;
};

// Runs the window modally over the parent.
void RunSpravDlg(CWnd* parent);
