#pragma once
// The waste pages driven beside the periods page, over a site of subject 52 with the
// periods 2014 Q2, 2015 Q4, 2016 Q2 and 2021 Q2, saved to its data file.

#include <functional>

#include <gtest/gtest.h>

#include "model/enterprise_file.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/workspace_host.h"

// The main window's part: a save that writes the data file.
class WastePagesHost : public IdleWorkspaceHost {
 public:
  _USER_REC* CurrentUser() const override { return user.id ? const_cast<_USER_REC*>(&user) : nullptr; }
  bool SaveData() override;
  int saves = 0;
  _USER_REC user;  // nobody while its id is 0
};

// The periods of the example site, by index.
enum : int { kPeriod2014Q2 = 0, kPeriod2015Q4 = 1, kPeriod2016Q2 = 2, kPeriod2021Q2 = 3 };

class WastePagesTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  PeriodData& Period(int index) { return g_CurEnterpriseFile.OBJ.OTP_v[static_cast<size_t>(index)]; }
  // A row of the catalogue's waste, or of an old code when the code has 13 characters.
  static WasteRow Row(const char* code, double formed = 0.0);
  // Opens a frame with the periods page and the page made by `open`, which makes the
  // page current on the period; runs the actions; closes the frame.
  void OnFrame(const std::function<void(CWnd& frame, CDlg_ReportPeriods& periods)>& actions);
  // The next waste catalogue (or landfill) picker fills its row with `fill` and ends with 1;
  // without `fill` it is cancelled.
  void AnswerPicker(std::function<void(WasteRow&)> fill);

  TempDir program;
  WinTestDriver driver;
  MessageRecorder boxes;
  WastePagesHost host;
};
