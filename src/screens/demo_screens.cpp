// The main window over the default data tree with its demonstration base: an example
// enterprise open on each of its pages, and the storm-water page of the example that
// has a catchment.

#include <cstdio>

#include "app/vorun_dlg.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"

namespace demo_screens {

using D = WinTestDriver;

// A message while the screens are drawn is printed and given the answer that changes
// nothing; the colours stay the window layer's.
class QuietBoxes : public UiServices {
 public:
  QuietBoxes() : previous_(SetUiServices(this)) {}
  ~QuietBoxes() override { SetUiServices(previous_); }
  int MessageBox(const char* text, const char*, unsigned type) override {
    std::fprintf(stderr, "main_window_demo: %s\n", cp1251::ToUtf8(text ? text : "").c_str());
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
  }
  void PumpMessages() override { previous_->PumpMessages(); }
  COLORREF SysColor(int index) override { return previous_->SysColor(index); }

 private:
  UiServices* previous_;
};

// The default tree and the demonstration base laid into a program folder of this run
// alone: screens drawn at the same time by another build must not share it.
class DemoTree {
 public:
  DemoTree() {
    const char* folder = folder_.Path().c_str();
    CopyTree(VORUN_DATA_TREE, folder);
    CopyTree(VORUN_DEMO_TREE, folder);
    SetDefaultFolders(folder);
    LoadFolderSettings();
    CreateProgramFolders();
  }
  ~DemoTree() {
    g_EnterpriseRegister.clear();
    g_SiteList.clear();
    g_CurEnterpriseFile.Clear();
    g_CurPeriodIndex = -1;
  }

 private:
  ScreenFolder folder_{"vorun_demo_screens"};
};

void OpenExample(CVorunDlg& main, const char* inn) {
  main.m_Inn.SetWindowText(inn);
  LoadEnterpriseFile(inn, g_SiteList);
  g_CurEnterpriseFile.OBJ = g_SiteList.front();
  main._LoadSite();
  main._UpdateCaption();
  D::Pump();
}

void TakeDemoPages(ScreenShot& shot) {
  QuietBoxes boxes;
  DemoTree tree;
  CVorunDlg main;
  main.Create(IDD_VORUN_DIALOG, nullptr);
  main.ShowWindow(SW_SHOW);
  D::Choose(&main, IDC_USER_LIST, main.m_UserList.FindStringExact(-1, "Демо Администратор"));
  D::Type(&main, IDC_PASSWORD, "demo");
  D::Click(&main, IDC_LOGIN);
  OpenExample(main, "005260000019");
  for (int i = 0; i < main.m_Pages.GetItemCount(); ++i) {
    D::ClickTab(&main, IDC_PAGES, i);
    D::Pump();
    shot.Take(&main);
  }
  main._CloseEnterprise();
  OpenExample(main, "005260000026");
  D::ClickTab(&main, IDC_PAGES, main.m_Pages.GetItemCount() - 1);
  D::Pump();
  shot.Take(&main);
  main._CloseEnterprise();
  main.p_USER = nullptr;
  main.DestroyWindow();
}

}  // namespace demo_screens

REGISTER_SCREEN("main_window_demo", demo_screens::TakeDemoPages);
