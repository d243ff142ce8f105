/*
 * Prepares a saved enterprise with four reporting periods, the waste books and a host, then lets a
 * test act on the periods page inside a modal frame. Dialogs are answered by handlers queued on
 * the driver, which must be registered before the dialog opens because DoModal blocks until it
 * closes.
 */
#include "waste_page_fixture.h"

#include <filesystem>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "example_site.h"
#include "platform/win/dialog_template.h"
#include "refbooks/coef_ref.h"
#include "ui/ref_book_host_dlg.h"
#include "waste_fixture.h"

namespace {

enum : UINT { IDD_WASTE_TEST_FRAME = 9233 };

const bool wasteFrameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WASTE_TEST_FRAME, "Отходы", WS_POPUP | WS_CAPTION, 0, 0, 700, 300, "MS Sans Serif", 8, {}});

}  // namespace

// Writes nothing: it counts the call and clears the changed flag, so a test can tell whether a
// page asked for saving.
bool WastePagesHost::SaveData() {
  ++saves;
  g_bDataChanged = 0;
  return true;
}

void WastePagesTest::SetUp() {
  SetDefaultFolders(program.path().c_str());
  std::filesystem::create_directories(program.file("base/Data/log"));
  EnterpriseFile& file = example_site::StartSite();
  file.OBJ.S = 52;
  file.OBJ.M = "22701000001";
  const struct {
    int16_t y, k;
  } periods[] = {{2014, 2}, {2015, 4}, {2016, 2}, {2021, 2}};
  for (const auto& p : periods) {
    PeriodData period;
    period.Y = p.y;
    period.K = p.k;
    period.KT = 2;
    period.VK = 1.0;
    file.OBJ.OTP_v.push_back(period);
  }
  ASSERT_TRUE(file.SaveEnterpriseFile());
  SetUpWasteCatalogue();
  SetUpSubject52(true);
  _KOEF_DEFAULT.c_oth_mesto = 0.3;
  example_site::InstallHost(host, -1);
}

void WastePagesTest::TearDown() {
  example_site::ResetWorkspace();
  ClearWasteBooks();
  _KOEF_DEFAULT.Reset();
}

// The length of the code picks its field: 13 characters, as in 9120040001004, go to F, and others,
// such as the 11 of 73310001724, go to F4.
WasteRow WastePagesTest::Row(const char* code, double formed) {
  WasteRow row;
  (CString(code).GetLength() == 13 ? row.F : row.F4) = code;
  row.O = 4;
  row.K03 = 1.0;
  row.OS = formed;
  return row;
}

void WastePagesTest::OnFrame(const std::function<void(CWnd& frame, CDlg_ReportPeriods& periods)>& actions) {
  CDialog frame(IDD_WASTE_TEST_FRAME, nullptr);
  driver.OnModal(IDD_WASTE_TEST_FRAME, [&](CDialog& shown) {
    CDlg_ReportPeriods periods(&shown);
    periods.Create(IDD_PAGE_PERIODS, &shown);
    periods.Refresh();
    // Cleared after the page is built and refreshed, so that a raised flag can only come from the
    // test's actions.
    g_bDataChanged = 0;
    actions(shown, periods);
    shown.EndDialog(IDCANCEL);
  });
  frame.DoModal();
}

void WastePagesTest::AnswerPicker(std::function<void(WasteRow&)> fill) {
  // The handler runs after this function has returned, so fill is captured by value. An empty fill
  // closes the picker with -1 and leaves the row untouched; otherwise the row is filled before
  // closing with 1.
  driver.OnModal(IDD_REF_BOOK_HOST, [fill](CDialog& dialog) {
    auto& host = static_cast<CRefBookHostDlg&>(dialog);
    if (!fill) {
      host.EndDialog(-1);
      return;
    }
    fill(*reinterpret_cast<WasteRow*>(host.transferStruct));
    host.EndDialog(1);
  });
}
