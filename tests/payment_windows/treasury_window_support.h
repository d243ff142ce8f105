#pragma once
// The treasury documents window's tests: a data tree of their own, the fixture folders
// of treasury files copied into it, a host that records the payer imports and the
// report requests (report 14 is answered through the payment documents window, as the
// main window does), and the window run through the test driver.

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "registry_test_support.h"

#include "common/action_log.h"
#include "payments/report_builder.h"
#include "payments/windows/dlg_pay_doc_info.h"
#include "payments/windows/dlg_sufd_docs.h"
#include "refbooks/podr_info.h"

struct RecordedImport {
  std::vector<C_org> payers;
  std::vector<int32_t> options;
};

class TreasuryHost : public RecordingHost {
 public:
  void ImportPayerRecords(std::vector<C_org> payers, int32_t a, int32_t b, int32_t c, int32_t d) override {
    imports.push_back({std::move(payers), {a, b, c, d}});
  }
  void _REP_req(const _REP_FILTER& request) override {
    RecordingHost::_REP_req(request);
    if (request.req_no != 14 || !g_pPayDocsWnd) return;
    CReportBuilder builder;
    builder.Fill_Rep_Data(request);
    g_pPayDocsWnd->ReceiveReport(builder);
  }
  std::vector<RecordedImport> imports;
};

class TreasuryWindowTest : public ::testing::Test {
 protected:
  TreasuryWindowTest() : savedPodr_(_PODRINFO), savedStuff_(g_StuffReference) {
    StopPayerLoader();
    TakeLoadedPayers();
    SetDefaultFolders(CString(dir.path().c_str()));
    CreateFolderTree(_pl_fact_patch);
    CreateFolderTree(_base_patch + "log\\");
    // The window loads the budget classification reference unless it is loaded.
    g_StuffReference.kbk = {{kAirKbk, "", "Выбросы", 0}};
    g_StuffReference.per = {{"", "", "за _y", 1}};
    g_bPayersLoaded = 1;
    host.user.rol = 1;
    host.user.id = 7;
    host.user.name = "Администратор";
    _PODRINFO.inn_ubp = "7701234567";
    setenv("XDG_DATA_HOME", dir.file("share").c_str(), 1);
  }
  ~TreasuryWindowTest() override {
    g_bPayersLoaded = 0;
    _PODRINFO = savedPodr_;
    g_StuffReference = savedStuff_;
    unsetenv("XDG_DATA_HOME");
  }
  // The window run modally; act runs once it is open.
  void RunWindow(const std::function<void(CDlg_SufdDocs&)>& act) {
    CDlg_SufdDocs window;
    driver.OnModal(IDD_SUFD_DOCS, [&](CDialog& shown) {
      act(static_cast<CDlg_SufdDocs&>(shown));
      if (shown.GetSafeHwnd()) shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  // A fixture folder of treasury files copied into the tree; its path without a closing
  // separator, as the folder picker gives it.
  std::string CopyFixture(const std::string& name) {
    const std::string to = dir.file("in/" + name);
    CopyTree(FixturePath("treasury/" + name).c_str(), to.c_str());
    return to;
  }
  // The action log lines of the user: "<number>;<text>".
  std::vector<std::string> LoggedActions() const {
    std::vector<std::string> lines;
    const CTime now = CTime::GetCurrentTime();
    CString path;
    path.Format("%slog\\rvk_7_%d%02d.dat", _base_patch.GetString(), now.GetYear(), now.GetMonth());
    const std::string text = ReadBytes(NativePath(path));
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      size_t cut = line.find(';');
      for (int field = 0; field < 2 && cut != std::string::npos; ++field) cut = line.find(';', cut + 1);
      if (cut != std::string::npos) lines.push_back(line.substr(cut + 1));
    }
    return lines;
  }

  TempDir dir;
  WinTestDriver driver;
  MessageRecorder boxes;
  TreasuryHost host;

 private:
  PodrInfo savedPodr_;
  StuffReference savedStuff_;
};
