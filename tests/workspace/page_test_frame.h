#pragma once
// The frame in which the section pages are driven: a site of three periods (a quarter of
// 2015, a quarter and the whole year of 2020) saved in its data file, the periods list
// that the pages write their totals into, and the main window's part through the host.

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_template.h"
#include "platform/win/list_ctrl.h"
#include "platform/win/test_driver.h"
#include "example_site.h"
#include "test_support.h"
#include "workspace/period_cells.h"
#include "workspace/workspace_host.h"

namespace page_test_frame {

enum : UINT { IDD_SECTION_TEST_FRAME = 9237, IDC_SECTION_TEST_LIST = 9238 };

inline const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SECTION_TEST_FRAME, "Страница", WS_POPUP | WS_CAPTION, 0, 0, 700, 330, "MS Sans Serif", 8, {}});

class SectionHost : public IdleWorkspaceHost {
 public:
  bool SaveData() override {
    ++saves;
    return true;
  }
  CListCtrl* PeriodList() override { return list; }

  CListCtrl* list = nullptr;
  int saves = 0;
};

class SectionPageTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    std::filesystem::create_directories(program.file("base/Data/log"));
    EnterpriseFile& file = example_site::StartSite();
    for (const auto& [y, k] : {std::pair{2015, 1}, std::pair{2020, 2}, std::pair{2020, 5}}) {
      PeriodData period;
      period.Y = static_cast<int16_t>(y);
      period.K = static_cast<int16_t>(k);
      period.KT = 2;
      period.VK = 1.0;
      file.OBJ.OTP_v.push_back(period);
    }
    example_site::InstallHost(host, 1);
  }
  void TearDown() override { example_site::ResetWorkspace(); }
  PeriodData& Period(int index = 1) { return g_CurEnterpriseFile.OBJ.OTP_v[static_cast<size_t>(index)]; }
  void SaveFile() { ASSERT_TRUE(g_CurEnterpriseFile.SaveEnterpriseFile()); }

  // Opens the frame with the periods list (one row per period unless told otherwise),
  // runs the actions on it and closes it.
  void OnFrame(const std::function<void(CDialog&, CListCtrl&)>& actions, bool listRows = true) {
    CDialog frame(IDD_SECTION_TEST_FRAME, nullptr);
    driver.OnModal(IDD_SECTION_TEST_FRAME, [&](CDialog& shown) {
      CListCtrl list;
      list.Create(LVS_REPORT | WS_CHILD, CRect(0, 0, 400, 60), &shown, IDC_SECTION_TEST_LIST);
      for (int c = 0; c < kPeriodColumnCount; ++c) list.InsertColumn(c, "", LVCFMT_LEFT, 20);
      if (listRows)
        for (size_t i = 0; i < g_CurEnterpriseFile.OBJ.OTP_v.size(); ++i) list.InsertItem(static_cast<int>(i), "");
      host.list = &list;
      shown.SetActiveWindow();
      actions(shown, list);
      host.list = nullptr;
      shown.EndDialog(IDCANCEL);
    });
    frame.DoModal();
  }

  TempDir program;
  WinTestDriver driver;
  MessageRecorder boxes;
  SectionHost host;
};

}  // namespace page_test_frame
