#pragma once
// A data tree of its own for each test of the data-exchange window and its operations,
// with sites written into it, and a host that stands in for the main window.

#include <string>
#include <vector>

#include "common/global_state.h"
#include "exchange/bulk/bulk_run.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "test_support.h"
#include "workspace/workspace_host.h"

inline constexpr char kExInn[] = "007707083893";   // passes the INN check
inline constexpr char kExInn2[] = "500100732259";  // passes the INN check

// The main window's user and its payer import.
class ExchangeHost : public IdleWorkspaceHost {
 public:
  ExchangeHost() : previous_(g_WorkspaceHost) {
    user.id = 7;
    user.rol = 1;
    g_WorkspaceHost = this;
  }
  ~ExchangeHost() override { g_WorkspaceHost = previous_; }
  _USER_REC* CurrentUser() const override { return user.rol ? const_cast<_USER_REC*>(&user) : nullptr; }
  void ImportPayerRecords(std::vector<C_org> payers, int32_t a, int32_t b, int32_t c, int32_t d) override {
    imported.push_back(payers);
    options.push_back({a, b, c, d});
  }
  _USER_REC user;
  std::vector<std::vector<C_org>> imported;
  std::vector<std::vector<int32_t>> options;

 private:
  WorkspaceHost* previous_;
};

class ExchangeTree {
 public:
  ExchangeTree() {
    SetDefaultFolders(CString(dir.path().c_str()));
    for (const CString& folder : {_base_patch, _dog_patch, _norm_patch, _pl_fact_patch}) CreateFolderTree(folder);
  }
  ~ExchangeTree() { g_OpenBases.clear(); }

  static PeriodData Period(int year, int quarter, int number = 0) {
    PeriodData period;
    period.Y = static_cast<int16_t>(year);
    period.K = static_cast<int16_t>(quarter);
    period.N = static_cast<int16_t>(number);
    return period;
  }
  // A site file; with ids, its three identifiers are set.
  static void WriteSite(const char* inn, int number, const std::vector<PeriodData>& periods, bool ids = true,
                        const char* name = "Цех") {
    EnterpriseFile file;
    file.OBJ.INN = inn;
    file.OBJ.___I = number;
    file.OBJ.YN = "ООО \"Заря\"";
    file.OBJ.N = name;
    file.OBJ.A = "г. Бор";
    if (ids) {
      file.OBJ.ID_EO = "eo";
      file.OBJ.ID_WO = "wo";
      file.OBJ.ID_WSO = "wso";
    }
    file.OBJ.OTP_v = periods;
    file.path = _base_patch + file.EnterpriseFileName();
    DeleteFileAt(file.path);  // the set-up's own file, made anew
    EXPECT_TRUE(file.SaveEnterpriseFile());
  }
  static EnterpriseFile ReadSite(const char* inn, int number) {
    EnterpriseFile file;
    CString path;
    path.Format("%s%s_%.4d.xml", _base_patch.GetString(), inn, number);
    file.ReadEnterpriseXml(path, false);
    return file;
  }
  static std::string SitePath(const char* inn, int number) {
    CString path;
    path.Format("%s%s_%.4d.xml", _base_patch.GetString(), inn, number);
    return NativePath(path);
  }
  // The names of the files of a folder of the tree, sorted.
  std::vector<std::string> Files(const std::string& folder) const;

  TempDir dir;
};

// Stops the run once `allowed` steps have gone.
class StoppingProgress : public BulkProgress {
 public:
  explicit StoppingProgress(int allowed) : allowed_(allowed) {}
  bool Continue() override { return allowed_-- > 0; }
  void Count(const CString& text) override { counts.push_back(text.GetString()); }
  std::vector<std::string> counts;

 private:
  int allowed_;
};
