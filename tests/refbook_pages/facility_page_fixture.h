#pragma once
// The set-up of the facility page tests: a reference folder of their own with the
// hand-made regional files and the waste catalogue, the home region 52, a logged-in
// user, the pages registered with the single-page host, the test driver and a recorder
// of message boxes.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"
#include "ui/child_page_dlg.h"
#include "ui/page_tab_ctrl.h"
#include "ui/ref_book_host_dlg.h"
#include "test_support.h"

class FacilityPageTest : public testing::Test {
 protected:
  FacilityPageTest();
  ~FacilityPageTest() override;

  // Logs in a user of that id and role (the only user of the list).
  void LogIn(int32_t id, int16_t rol);
  // What a restart gives: the regional files read anew at the next lookup.
  static void ClearRegions();
  std::string ReadFile(const std::string& name) const { return ReadBytes(dir_.file(name)); }
  // The next single-page host of that mode gets the handler (checked by mode).
  void OnHost(int mode, std::function<void(CRefBookHostDlg&)> handler);
  // The next OKTMO picker hands back the municipality of that code in subject 52.
  void ChooseMunicipality(const char* oktmo, const char* okato, const char* name);

  WinTestDriver driver_;
  MessageRecorder messages_;
  TempDir dir_;

 private:
  CString savedSprav_;
  KoefDefault savedDefaults_;
};

// The count of a text's occurrences in another.
int CountOf(const std::string& text, const std::string& what);

// A window with a tab control holding one page, as the reference-book window holds its
// pages: the page's parent is the tab control, which is no dialog.
class FacilityTabHost : public CDialog {
 public:
  explicit FacilityTabHost(CChildPageDlg& page);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  CPageTabCtrl tabs;

 private:
  CChildPageDlg& page_;
};
enum : UINT { IDD_FACILITY_TAB_HOST = 9731 };
