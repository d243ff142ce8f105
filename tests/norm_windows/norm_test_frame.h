#pragma once
// What the tests of the norms windows share: a user of a chosen role (or nobody) through
// a workspace host of their own, the norm folder in a fresh temporary folder, the driver
// and the message recorder, and an example store of one enterprise.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/global_state.h"
#include "norms/norm_store.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "workspace/workspace_host.h"

namespace norm_test_frame {

class UserHost : public WorkspaceHost {
 public:
  _USER_REC* CurrentUser() const override { return loggedIn ? const_cast<_USER_REC*>(&user) : nullptr; }
  CWnd* HostWindow() override { return nullptr; }
  void UpdatePages() override {}
  void SetPagesLock() override {}
  bool SaveData() override { return true; }
  void FormatPeriodText() override {}
  void ForgetPagePeriods() override {}
  void RecalcSectionPages(unsigned) override {}
  void ShowCategoryFace(COLORREF, COLORREF, bool) override {}
  void ShowHistory() override {}
  void _findFP_ByINN(const _REP_FILTER&) override {}
  void ImportPayerRecords(std::vector<C_org>, int32_t, int32_t, int32_t, int32_t) override {}
  void OpenPaymentRegistry(int, const CString&) override {}
  bool ImportCalculation(const CString&, std::vector<EnterpriseData>&) override { return false; }
  bool RunImport(std::vector<EnterpriseData>&, std::vector<EnterpriseFile>&) override { return false; }
  _USER_REC user;
  bool loggedIn = true;
};

inline const char kInn[] = "007707083893";
inline const char kPermitId[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
inline const char kReportId[] = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

// An enterprise with two objects (12 registered, 13 not), a permit of 2022-2026 that
// covers object 12, and a report of 2023 registered in 2024 in which object 12 has a part.
inline _NORM_STORE ExampleStore() {
  _NORM_STORE store;
  store.INN = kInn;
  store.N = "ООО \"Пример\"";
  store.A = "г. Тверь";
  _PNOOLR_REC permit;
  permit.ID = kPermitId;
  permit.N = 17;
  permit.N_SUF = "-Р";
  permit.S = Midnight(2022, 1, 1);
  permit.E = Midnight(2026, 12, 31);
  _TEHO_REC report;
  report.ID = kReportId;
  report.S = Midnight(2023, 1, 1);
  report.E = Midnight(2023, 12, 31);
  report.DR = Midnight(2024, 1, 15);
  permit.TEHO_v.push_back(report);
  store.PNOOLR_v.push_back(permit);
  for (int32_t R : {12, 13}) {
    _NORM_OBJ obj;
    obj.R = R;
    obj.N = R == 12 ? "Цех" : "Склад";
    obj.RI = "Иванова";
    obj.RD = Midnight(2021, 3, 10);
    if (R == 12) {
      obj.RC = obj._makeRegCode(store.INN);
      _PNOOLR_OBJ share;
      share.ID = kPermitId;
      _TO_OBJ part;
      part.ID = kReportId;
      part.OOT_v.emplace_back().F4 = "47110101521";
      share.TO_OBJ_v.push_back(part);
      obj.PNOOLR_OBJ_v.push_back(share);
    }
    store.OBJ_v.push_back(obj);
  }
  return store;
}

// Role 4 logged in unless a test says otherwise; the norm folder under a temporary folder.
class NormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHost_ = g_WorkspaceHost;
    g_WorkspaceHost = &host;
    host.user.id = 4;
    host.user.rol = ROLE_NORMS;
    host.user.name = "Петрова";
    savedFolder_ = _norm_patch;
    _norm_patch = (dir_.path() + "norm/").c_str();
  }
  void TearDown() override {
    g_WorkspaceHost = savedHost_;
    _norm_patch = savedFolder_;
  }
  std::string NormFile() const { return dir_.path() + "norm/" + kInn + "_nrm.xml"; }
  // The example store written to the norm file; its bytes.
  std::string WriteStore(_NORM_STORE store) {
    std::remove(NormFile().c_str());  // the set-up's own file, made anew
    EXPECT_TRUE(store.SaveNorms());
    return ReadBytes(NormFile());
  }
  _NORM_STORE StoredNorms() {
    _NORM_STORE store;
    EXPECT_TRUE(store.LoadNorms(kInn));
    return store;
  }
  // A file in place of the norm folder, so that no save can succeed.
  void BlockSaving() {
    WriteBytes(dir_.path() + "blocked", "x");
    _norm_patch = (dir_.path() + "blocked/").c_str();
  }
  void SetRole(int16_t role) { host.user.rol = role; }
  void LogOut() { host.loggedIn = false; }

  TempDir dir_;
  UserHost host;
  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  WorkspaceHost* savedHost_ = nullptr;
  CString savedFolder_;
};

}  // namespace norm_test_frame
