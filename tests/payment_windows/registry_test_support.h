/*
 * Runs a registry dialog modally over a small set of payers and keeps what it asks of its host for
 * the test to check. RunRegistry opens the dialog and hands it to the test's function; clicks made
 * there reach RecordingHost through g_WorkspaceHost, and a search or payer operation then works on
 * g_Payers and returns its result to the dialog. Much of the state is global: the fixture fills it
 * before a test and clears or restores it afterwards. Users, hooks and answers therefore have to
 * be set before the click that needs them.
 */
#pragma once
// The registry windows' tests: a data tree of their own with fixture payers in the
// payer list, a host that records what the windows ask of the main window (searches
// and payer operations go through the payer protocol, reports are only recorded), and
// the registry run through the test driver.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "model/user_spr.h"
#include "payments/payer_list.h"
#include "payments/selection/payer_protocol.h"
#include "payments/settlement/payment_attribution.h"
#include "payments/stuff_reference.h"
#include "payments/windows/dlg_registry.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/test_driver.h"
#include "refbooks/oktmo_spr.h"
#include "test_support.h"
#include "workspace/workspace_host.h"

inline constexpr char kRightsText[] = "Отсутствуют необходимые права.";
inline constexpr char kAirKbk[] = "04811201010010000120";

// Takes the place of the current host for as long as it lives and puts the previous one back, so
// hosts have to be destroyed in the reverse order of their creation.
class RecordingHost : public IdleWorkspaceHost {
 public:
  RecordingHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~RecordingHost() override { g_WorkspaceHost = previous_; }
  // Role 0 means that no user is logged in. The callers get a pointer to the member itself, so a
  // test that changes user.rol while a window is open changes the rights for the next click.
  _USER_REC* CurrentUser() const override { return user.rol ? &user : nullptr; }
  void _findFP_ByINN(const _REP_FILTER& request) override {
    // Recorded before the search runs, so a test can check the request whatever the search finds.
    searches.push_back(request);
    FindRegistryPayers(request);
  }
  void _REP_req(const _REP_FILTER& request) override { reports.push_back(request); }
  void _getFP_plVector(int16_t distance, int32_t payer, int32_t payment, int32_t action) override {
    actions.push_back(action);
    RunPayerOperation(distance, payer, payment, action);
  }
  void _UnLockFP_pl(int16_t distance, int32_t payer, int16_t save) override { ReleasePayer(distance, payer, save); }
  // The main window's assignment: the payer list changed, the registry refreshed, the
  // failure named.
  void AssignPayment(int16_t distance, int32_t payer, int32_t payment, int32_t recipient, int32_t) override {
    // A negative recipient passes 0 as the last argument, any other 1: recipient -1 gives 0,
    // recipient 2 gives 1.
    const int code = AttributePayment(1, payer, payment, recipient, recipient < 0 ? 0 : 1);
    // The refresh runs on failure too, and before the message, so the list is already up to date
    // while the box is open.
    _getFP_plVector(distance, payer, payment, 0);
    if (code != 0) AfxMessageBox(AttributionMessage(code));
  }
  void ImportPayerRecords(std::vector<C_org> payers, int32_t option1, int32_t option2, int32_t option3,
                          int32_t option4) override {
    // The payers are only kept, never added to g_Payers.
    imported = payers;
    importOptions = {option1, option2, option3, option4};
  }

  mutable _USER_REC user;
  std::vector<_REP_FILTER> searches;
  std::vector<_REP_FILTER> reports;
  std::vector<int32_t> actions;
  std::vector<C_org> imported;
  std::vector<int32_t> importOptions;

 private:
  WorkspaceHost* previous_;
};

// Payers: 0 "Альфа" with a payment of each kind and a hand-entered advance, 1 "Бета"
// (an individual) held by another window, 2 "Гамма" without payments.
class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() {
    // The loader is stopped, and what it had ready is taken and dropped, before g_Payers gets its
    // fixture payers below.
    StopPayerLoader();
    TakeLoadedPayers();
    SetDefaultFolders(CString(dir.path().c_str()));
    CreateFolderTree(_pl_fact_patch);
    CreateFolderTree(_sprav_patch);
    // The destructor puts this copy back. OKTMO_SPR is not saved, only emptied on both sides.
    savedStuff_ = g_StuffReference;
    g_StuffReference.kbk = {{kAirKbk, "", "Выбросы", 0}};
    g_StuffReference.per = {{"", "", "за _y", 1}};
    OKTMO_SPR.clear();
    // Keys have twelve characters: the ten digits of a company's INN get two leading zeros,
    // "7707083893" becoming "007707083893", while an individual's twelve digits fill the key.
    g_Payers = {Payer("007707083893", "ООО Альфа"), Payer("500100732259", "ИП Бета"),
                Payer("007700000070", "АО Гамма")};
    const int16_t kinds[] = {0, 1, 2, 3, 4, 6, 101, 0};
    // Each value follows from i, so a test can name a payment by any of them. For i = 2 the kind
    // is 2, the date 3 February 2023, the amount 300, the number 3 and the purpose "Назначение 2".
    // The purpose takes a single digit, which limits this loop to ten payments.
    for (int i = 0; i < 8; ++i) {
      PaymentRecord payment;
      payment.U = kinds[i];
      payment.T = CTime(2023, 2, 1 + i, 0, 0, 0);
      payment.DP = 100.0 * (i + 1);
      payment.PN = i + 1;
      payment.KB = kAirKbk;
      payment.M = "22701000";
      payment.OS = CString("Назначение ") + char('0' + i);
      payment.plat_inn = "007707083893";
      g_Payers[0].payments.push_back(payment);
    }
    // The last payment has kind 0 like the first; this flag is what makes it the advance.
    g_Payers[0].payments.back().UR = 1;
    PaymentRecord own;
    own.T = CTime(2023, 5, 1, 0, 0, 0);
    own.DP = 50;
    own.plat_inn = "500100732259";
    g_Payers[1].payments.push_back(own);
    g_Payers[1].holder = DistanceMark(1);
    // A selected payer is shown from its file, so the files have to hold the same data as
    // g_Payers. Tests that change a payment before opening the registry must save again for the
    // same reason.
    for (C_org& payer : g_Payers) EXPECT_TRUE(payer.Save());
    g_bPayersLoaded = 1;
    host.user.rol = 1;
    host.user.name = "Администратор";
  }
  // Runs before the members are destroyed, so the host and the data tree still exist while the
  // globals are emptied. Resetting the registry's windows also removes the hooks a test has set.
  ~RegistryTest() override {
    g_Payers.clear();
    g_bPayersLoaded = 0;
    for (C_org& work : g_FpWork) work.clear();
    for (auto& list : g_FpSelection) list.clear();
    g_StuffReference = savedStuff_;
    OKTMO_SPR.clear();
    GetRegistryWindows() = RegistryWindows();
  }
  static C_org Payer(const char* key, const char* name) {
    C_org payer;
    payer.INN = key;
    payer.N = name;
    return payer;
  }
  // Registry 0 (or another mode) run modally; act runs once it is open.
  int RunRegistry(const std::function<void(CDlg_Registry&)>& act, uint16_t mode = 0, const char* inn = "") {
    // The mode and the preset INN are read when the dialog opens, so they are set before DoModal.
    CDlg_Registry registry;
    registry.m_nMode = mode;
    registry.m_strPresetInn = inn;
    driver.OnModal(IDD_REGISTRY_WINDOW, [&](CDialog& shown) {
      act(static_cast<CDlg_Registry&>(shown));
      // A test may have closed the window itself; otherwise it is cancelled here, so that DoModal
      // returns.
      if (shown.GetSafeHwnd()) shown.EndDialog(IDCANCEL);
    });
    return static_cast<int>(registry.DoModal());
  }
  static int Rows(CDlg_Registry& registry, int list) {
    return static_cast<CListCtrl*>(registry.GetDlgItem(list))->GetItemCount();
  }
  // Rows and columns count from 0.
  static CString Cell(CDlg_Registry& registry, int list, int row, int column) {
    return static_cast<CListCtrl*>(registry.GetDlgItem(list))->GetItemText(row, column);
  }

  // The order of these members matters: they exist before the constructor's body uses them and go
  // in reverse, the host first and the directory last.
  TempDir dir;
  WinTestDriver driver;
  MessageRecorder boxes;
  RecordingHost host;

 private:
  StuffReference savedStuff_;
};
