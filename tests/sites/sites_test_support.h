#pragma once
// A data tree of its own for each test of the sites windows, with a fixture enterprise,
// and a workspace host that stands in for the main window.

#include <functional>
#include <string>
#include <vector>

#include "model/enterprise_file.h"
#include "model/rep_filter.h"
#include "test_support.h"
#include "workspace/workspace_host.h"

inline constexpr char kSitesInn[] = "007707083893";  // passes the INN check

// The main window's services the sites windows call: the user and the payer search.
class FakeSitesHost : public WorkspaceHost {
 public:
  FakeSitesHost();
  ~FakeSitesHost() override;
  _USER_REC* CurrentUser() const override { return user.rol ? const_cast<_USER_REC*>(&user) : nullptr; }
  CWnd* HostWindow() override { return nullptr; }
  void UpdatePages() override {}
  void SetPagesLock() override {}
  bool SaveData() override { return true; }
  void FormatPeriodText() override {}
  void ForgetPagePeriods() override {}
  void RecalcSectionPages(unsigned) override {}
  void ShowCategoryFace(COLORREF, COLORREF, bool) override {}
  void ShowHistory() override {}
  void _findFP_ByINN(const _REP_FILTER& request) override { searches.push_back(request); }
  void ImportPayerRecords(std::vector<C_org>, int32_t, int32_t, int32_t, int32_t) override {}
  void OpenPaymentRegistry(int, const CString&) override {}
  bool ImportCalculation(const CString&, std::vector<EnterpriseData>&) override { return false; }
  bool RunImport(std::vector<EnterpriseData>&, std::vector<EnterpriseFile>&) override { return false; }

  _USER_REC user;
  std::vector<_REP_FILTER> searches;

 private:
  WorkspaceHost* previous_;
};

// The program's folders in a temporary tree; the site list, the services and the last
// chosen site are reset when it goes.
class SitesTree {
 public:
  SitesTree();
  ~SitesTree();
  // A site data file of the INN with its KPP, OKTMO, name and address.
  void WriteSite(const char* inn, int number, const char* kpp, const char* oktmo, const char* name,
                 const char* address = "", const std::vector<PeriodData>& periods = {});
  // Another workstation's change of a site file: its own read, the change and its save
  // (which no change of several files of this program collects).
  void ChangeElsewhere(const char* inn, int number, const std::function<void(EnterpriseData&)>& change);
  // The data folder's file names, sorted.
  std::vector<std::string> DataFiles() const;
  // A site's history in the data folder's "log", its entries at the moments (T) given.
  void WriteHistory(const char* inn, int number, const std::vector<int>& moments);
  // The moments of a site's history entries as its file holds them; none without a file.
  static std::vector<int> History(const char* inn, int number);
  // The history folder's file names, sorted.
  std::vector<std::string> LogFiles() const;
  std::string DataPath(const char* name) const { return dir.path() + "base/Data/" + name; }
  TempDir dir;
};
