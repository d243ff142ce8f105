#pragma once
// WorkspaceHost: the services of the main window that the workspace pages and their
// dialogs call: the page protocol (refresh, read-only rule, save, captions), the user,
// the history window, the payer requests and the calculation re-import. The main
// window installs its own; until then (and in tests) another may stand in.

#include <cstdint>
#include <vector>

#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "model/rep_filter.h"
#include "model/user_spr.h"
#include "payments/c_org.h"
#include "platform/base_types.h"
#include "platform/text/cstring.h"

class CListCtrl;
class CWnd;

// The declaration pages whose rows a period flag recalculates.
enum : unsigned {
  kRecalcStationary = 1, kRecalcDischarge = 2, kRecalcWaste = 4, kRecalcWaste2 = 8,
};

class WorkspaceHost {
 public:
  virtual ~WorkspaceHost() = default;

  // The logged-in user, null while nobody is.
  virtual _USER_REC* CurrentUser() const = 0;
  virtual CWnd* HostWindow() = 0;
  virtual void UpdatePages() = 0;
  virtual void SetPagesLock() = 0;
  // False when the file could not be written (the save has said so).
  [[nodiscard]] virtual bool SaveData() = 0;
  virtual void FormatPeriodText() = 0;
  // The periods list of the periods page (one row per period), null while there is none.
  virtual CListCtrl* PeriodList() { return nullptr; }
  // Every declaration page drops its reference to the current period.
  virtual void ForgetPagePeriods() = 0;
  // The pages named recalculate all their rows when they have a period bound.
  virtual void RecalcSectionPages(unsigned pages) = 0;
  // The enterprise caption takes the category's face.
  virtual void ShowCategoryFace(COLORREF face, COLORREF end, bool gradient) = 0;
  virtual void ShowHistory() = 0;
  // The payer search of the main window.
  virtual void _findFP_ByINN(const _REP_FILTER& request) = 0;
  // The main window's report request: the report of the request's number, run or refused.
  virtual void _REP_req(const _REP_FILTER& request) { (void)request; }
  // The payer protocol of the registry windows: an operation on one payer of the payer
  // list for the window of a mode, the release of the payer taken, and the assignment of
  // a payment to another payer (recipient -1 removes it).
  virtual void _getFP_plVector(int16_t distance, int32_t payer, int32_t payment, int32_t action) {
    (void)distance, (void)payer, (void)payment, (void)action;
  }
  virtual void _UnLockFP_pl(int16_t distance, int32_t payer, int16_t save) { (void)distance, (void)payer, (void)save; }
  virtual void AssignPayment(int16_t distance, int32_t payer, int32_t payment, int32_t recipient, int32_t flag) {
    (void)distance, (void)payer, (void)payment, (void)recipient, (void)flag;
  }
  // The main window's rebuilds of the enterprise register and of the contract index,
  // each ending in its message.
  virtual void _predprBase_REINDEX() {}
  virtual void _dogovorBase_REINDEX() {}
  // The main window's payer import, with the import's four options passed unchanged.
  virtual void ImportPayerRecords(std::vector<C_org> payers, int32_t option1, int32_t option2, int32_t option3,
                                  int32_t option4) = 0;
  // The payer registry window with the INN as its start.
  virtual void OpenPaymentRegistry(int registry, const CString& inn) = 0;

  // The re-import of source calculation files. Import reads a file into the exchange set
  // (false when it read nothing); RunImport hands the set to the import window, which
  // links it and lets the user apply it, and gives the base files of the set's INNs as
  // the import left them (false when the user imported no report).
  virtual bool ImportCalculation(const CString& path, std::vector<EnterpriseData>& set) = 0;
  virtual bool RunImport(std::vector<EnterpriseData>& set, std::vector<EnterpriseFile>& applied) = 0;

  // The number of sites in the open enterprise's site list.
  virtual int SiteCount() const { return 1; }

  // The stationary-source inventory window over the site's inventory (opened from the
  // stationary page, or from the card with `from_card`): it edits a copy and writes it
  // back into `site.INV` only when the user kept changes. It opens on `year` (the
  // period's) when the inventory holds it, and an empty inventory starts with that
  // year. Gives the window's result (3000: "Расчет платы"); 0 where no window is
  // installed.
  virtual int OpenAirInventory(EnterpriseData& site, bool from_card, int16_t year) {
    (void)site;
    (void)from_card;
    (void)year;
    return 0;
  }
  // The periods page's recalculation of the current period (it saves the site).
  virtual void RecalculatePeriod() {}
  // Tells the pages that the periods page has made a new period, now the current one,
  // before it is recalculated.
  virtual void PeriodCreated() {}
  // The first site of the open enterprise's site list, null while the list is empty.
  virtual const EnterpriseData* FirstListedSite() const { return nullptr; }
  // The index in `site.INV` of the year whose tree the inventory window showed when it
  // closed last, -1 for none: on "Расчет платы" that year goes into the period.
  virtual int ShownAirInventoryYear() const { return -1; }
};

// A host whose services do nothing and where nobody is logged in: the stand-in for the
// main window where pages run on their own (screen pictures, tests), which overrides
// only what it needs.
class IdleWorkspaceHost : public WorkspaceHost {
 public:
  _USER_REC* CurrentUser() const override { return nullptr; }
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
};

// The host of the workspace; null until the main window installs one.
extern WorkspaceHost* g_WorkspaceHost;

// The logged-in user of the installed host; null without a host or a user.
_USER_REC* HostUser();
// Its id, 0 for nobody.
int32_t HostUserId();
