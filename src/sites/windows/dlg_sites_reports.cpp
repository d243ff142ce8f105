// The sites window's reports and exports over the ticked sites: the payment report
// printed through the base template, the two hidden collections, the own exchange
// file of the period, the waste movement workbooks and the list of the sites.

#include <cstdlib>

#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "common/action_log.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/path_keys.h"
#include "exchange/declxml/decl_export_xml.h"
#include "exchange/engine/exchange_file_name.h"
#include "exchange/engine/vorun_xml_export.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "model/enterprise_file.h"
#include "office/forms/print_drivers.h"
#include "office/forms/print_job.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "sites/site_collection.h"
#include "sites/site_list.h"
#include "sites/site_waste_report.h"
#include "sites/windows/dlg_sites.h"
#include "ui/list_window.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/page_rules.h"
#include "workspace/period_lock.h"
#include "workspace/wait_form_progress.h"
#include "workspace/workspace_host.h"

namespace dlg_sites_reports {

const char kNoData[] = "Данные отсутствуют.";

_USER_REC* User() { return g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr; }

int32_t UserId() {
  const _USER_REC* user = User();
  return user ? user->id : 0;
}

// The title page, the payment calculation and the sections.
bool PrintWholeCalculation(_DECL_CALC& decl, bool separatorAfterPrintedOnly) {
  return RunPrintJob(decl, [&] { PrintFullReport(decl, separatorAfterPrintedOnly); });
}

SitesPrintJob printJob = PrintWholeCalculation;

// The periods page of the main window; without one (no main window) the period is
// recalculated and locked by the same rule in the current file, which is then saved.
class MainPeriodsPage : public SitePeriodPage {
 public:
  void SelectPeriod() override {
    CDlg_ReportPeriods* page = OpenReportPeriodsPage();
    const int32_t index = g_CurPeriodIndex;
    if (!page) {
      PeriodData& period = g_CurEnterpriseFile.OBJ.OTP_v[index];
      CheckPeriodCoefficients(period);
      RecalcPeriod(period, g_CurEnterpriseFile.OBJ.M, g_CurEnterpriseFile.OBJ.S);
      return;
    }
    // The list is filled for the site just loaded (its last row selected), then the
    // collection's period is made the selected one.
    page->FillPeriodList();
    page->m_List.SelectItem(index);
    g_CurPeriodIndex = index;
    page->ShowCurrentPeriod();
    if (g_WorkspaceHost) g_WorkspaceHost->SetPagesLock();
  }

  bool SetPeriodLock(bool lock) override {
    if (CDlg_ReportPeriods* page = OpenReportPeriodsPage()) return page->SetPeriodLock(lock);
    PeriodData& period = g_CurEnterpriseFile.OBJ.OTP_v[g_CurPeriodIndex];
    const _USER_REC* user = User();
    if (!MaySetPeriodLock(user, period, lock)) {
      AfxMessageBox("Отсутствуют необходимые права.");
      return false;
    }
    ApplyPeriodLock(period, lock, user->id, CTime::GetCurrentTime());
    const PeriodData locked = period;
    // The job's site is read for it: a change made meanwhile is read again under the lock.
    return SaveApplyingAgain(g_CurEnterpriseFile, [&](EnterpriseFile& fresh) {
      const int32_t index = fresh.OBJ.find_OTP(locked.Y, locked.K, static_cast<uint16_t>(locked.N));
      if (index < 0) return false;
      PeriodData& again = fresh.OBJ.OTP_v[static_cast<size_t>(index)];
      if (again._B == locked._B || !MaySetPeriodLock(user, again, lock)) return false;
      ApplyPeriodLock(again, lock, user->id, locked._D);
      return true;
    });
  }
};

MainPeriodsPage mainPage;
SitePeriodPage* periodPage = nullptr;

SitePeriodPage& PeriodPage() { return periodPage ? *periodPage : mainPage; }

}  // namespace dlg_sites_reports

SitesPrintJob SetSitesPrintJob(SitesPrintJob job) {
  const SitesPrintJob previous = dlg_sites_reports::printJob;
  dlg_sites_reports::printJob = job ? job : dlg_sites_reports::PrintWholeCalculation;
  return previous;
}

SitePeriodPage* SetSitePeriodPage(SitePeriodPage* page) {
  SitePeriodPage* previous = dlg_sites_reports::periodPage;
  dlg_sites_reports::periodPage = page;
  return previous;
}

void CDlg_Sites::ShowWait(const char* title, int count) {
  if (!m_pWait) m_pWait = std::make_unique<CWaitDlg>(this);
  if (!m_pWait->GetSafeHwnd()) m_pWait->Create(IDD_WAIT, this);
  m_pWait->m_Title.SetWindowText(title);
  if (count >= 0) {
    CString text;
    text.Format("%d", count);
    m_pWait->m_Count.SetWindowText(text);
    m_pWait->m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, count));
  }
  m_pWait->ShowWindow(SW_SHOW);
  m_pWait->UpdateWindow();
}

void CDlg_Sites::CloseWait() {
  if (m_pWait && m_pWait->GetSafeHwnd()) m_pWait->DestroyWindow();
}

SiteCollectResult CDlg_Sites::Collect(const SiteCollectRequest& request, _DECL_CALC& decl) {
  g_bBatchMode = 1;
  _bJobRunning = 1;
  g_bKeepRunning = 1;
  // "Отмена" of the wait window, or another run that ended meanwhile, stops the pass.
  const auto keepGoing = [this] { return _bJobRunning != 0 && g_bKeepRunning != 0; };
  const auto progress = [this](int position) {
    if (m_pWait && m_pWait->GetSafeHwnd())
      m_pWait->m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(position));
  };
  return CollectSiteDeclarations(g_SiteList, request, dlg_sites_reports::PeriodPage(), decl, keepGoing, progress);
}

void CDlg_Sites::OnBtnWord() {
  if (g_SiteList.empty()) return;
  WriteActionLog(dlg_sites_reports::UserId(), g_HostName, 15, g_SiteList.front().INN);
  _bPageCount = IsDlgButtonChecked(IDC_SITES_PAGE_COUNT) == BST_CHECKED ? 1 : 0;
  _bNotes = IsDlgButtonChecked(IDC_SITES_NOTES) == BST_CHECKED ? 1 : 0;
  SiteCollectRequest request;
  m_Subject.GetWindowText(request.filter);
  _getPeriod();
  request.year = _year;
  request.quarter = _kv;
  request.historyKind = 5;
  request.userId = dlg_sites_reports::UserId();
  ShowWait("ПЛАТЕЖИ: сбор данных", static_cast<int>(g_SiteList.size()));
  _DECL_CALC decl;
  const SiteCollectResult collected = Collect(request, decl);
  CloseWait();
  if (!collected.stopped) PrintCollected(decl);
  g_bBatchMode = 0;
  _bJobRunning = 0;
  g_bKeepRunning = 0;
  decl.clear();
  CloseWait();
  // The periods locked on the way stay locked whatever became of the printing: say which.
  const CString locked = LockedReportText(request, collected);
  if (!locked.IsEmpty()) AfxMessageBox(locked, MB_OK);
}

void CDlg_Sites::PrintCollected(_DECL_CALC& decl) {
  if (decl.items.empty()) {
    AfxMessageBox(dlg_sites_reports::kNoData, MB_OK);
    return;
  }
  decl.calc_charges(false);
  if (_kv > 4 || IsDlgButtonChecked(IDC_SITES_BY_OKTMO) == BST_CHECKED) {
    decl.with_payments = 1;
    decl.CalcDeclarationAnnual();
  }
  ShowWait("Расчет суммы платежа.", -1);
  WaitFormProgress progress(m_pWait.get());
  decl.form_flag_1 = _bBySources;
  decl.form_flag_2 = _bNotes;
  decl.form_text_1 = _dateText;
  decl.form_flag_3 = _bPageCount;
  decl.wait_window = &progress;
  dlg_sites_reports::printJob(decl, true);
  decl.wait_window = nullptr;
}

void CDlg_Sites::OnBtnExcelRpn() { RunExportCollection(19, false); }

void CDlg_Sites::OnBtnXmlRegion() { RunExportCollection(18, true); }

void CDlg_Sites::RunExportCollection(int32_t historyKind, bool writeXml) {
  const uint8_t splitByKbk = split_by_kbk;
  split_by_kbk = 0;
  _DECL_CALC decl;
  bool done = false;
  if (!g_SiteList.empty()) {
    _getPeriod();
    ShowWait("XML: сбор данных", static_cast<int>(g_SiteList.size()));
    decl.form_text_1 = _dateText;
    SiteCollectRequest request;
    request.year = _year;
    request.quarter = _kv;
    request.historyKind = historyKind;
    request.userId = dlg_sites_reports::UserId();
    const SiteCollectResult collected = Collect(request, decl);
    if (collected.stopped) {
      // Stopped by the user: nothing is written and nothing reported.
    } else if (decl.items.empty()) {
      AfxMessageBox(dlg_sites_reports::kNoData, MB_OK);
    } else {
      decl.split_landfill_items();
      decl.calc_charges(false);
      done = writeXml ? export_xml(decl) : collected.locked > 0;
    }
  }
  split_by_kbk = splitByKbk;
  g_bBatchMode = 0;
  _bJobRunning = 0;
  g_bKeepRunning = 0;
  decl.clear();
  CloseWait();
  if (!done) return;
  CString text;
  text.Format(writeXml ? "Выгрузка XML завершена.\n\n Отчет за %d квартал заблокирован."
                       : "Выгрузка MS Excel завершена.\n\n Отчет за %d квартал заблокирован.",
              _kv);
  AfxMessageBox(text, MB_OK);
}

void CDlg_Sites::OnBtnXml() {
  if (g_SiteList.empty()) return;
  const CString inn = g_SiteList.front().INN;
  WriteActionLog(dlg_sites_reports::UserId(), g_HostName, 26, inn);
  const CTime now = CTime::GetCurrentTime();
  _getPeriod();
  _VORUN_XML_EXPORT set;
  set._clear();
  set.Y1 = set.Y2 = _year;
  set.K1 = set.K2 = _kv;
  set.expOBJ_sel = 1;
  set.expOBJ_need = 1;
  set.dogID = -1;
  std::vector<EnterpriseFile> files;
  if (IsSafePathKey(inn)) LoadEnterpriseFiles(inn, files);
  for (EnterpriseFile& file : files) {
    // The site number is the one the file's name gives.
    const CString name = file.path.Right(8);
    file.OBJ.___I = std::atoi(name.Left(4));
    if (file.OBJ.find_OTP(static_cast<int16_t>(_year), static_cast<int16_t>(_kv), 0xFFFF) >= 0)
      set.zERA_v.push_back(std::move(file));
  }
  if (set.zERA_v.empty()) {
    AfxMessageBox("Данные отсутствуют!", MB_OK);
    return;
  }
  CreateFolder(_base_patch + "Xml_rep\\");
  set._export(ExchangeFileName(inn, static_cast<int16_t>(_year), static_cast<int16_t>(_kv), now), false);
}

// The personal-account declaration of the chosen year for the enterprise's sites that
// the subject code or KPP beginning selects, one file.
void CDlg_Sites::OnBtnXmlLk() {
  if (g_SiteList.empty()) return;
  CreateFolder(_base_patch + "Xml_rep\\");
  CString filter;
  m_Subject.GetWindowText(filter);
  _getPeriod();
  LkDeclData data;
  data.clear();
  data.inn_sel = g_SiteList.front().INN;
  data.report_year = static_cast<uint16_t>(_year);
  while (data.region_oktmo.GetLength() < 8) data.region_oktmo += "0";
  CTime picked;
  if (m_UseDate.GetCheck() == BST_CHECKED && m_Date.GetTime(picked) == GDT_VALID) data.StampAt(picked, CTime::GetCurrentTime());
  const int count = IsSafePathKey(data.inn_sel) ? CollectLkDeclaration(data, filter, -1) : 0;
  const CString text = LkExportOutcome(data, count);
  if (!text.IsEmpty()) AfxMessageBox(text, MB_OK);
}

// The workbook names the enterprise of the sites.
void CDlg_Sites::WriteWasteWorkbook(const CString& title, bool detailed, CReportBuilder& builder) {
  builder.title = title;
  builder.filter_text = g_SiteList.front().INN;
  builder.note_text = g_SiteList.front().YN;
  builder.Make_RepOthod(detailed);
  builder.clear();
}

void CDlg_Sites::OnBtnWasteOrg() {
  if (g_SiteList.empty()) return;
  WriteActionLog(dlg_sites_reports::UserId(), g_HostName, 29, g_SiteList.front().INN);
  const bool detailed = IsDlgButtonChecked(IDC_SITES_DETAILED) == BST_CHECKED;
  _getPeriod();
  const bool byQuarter = IsDlgButtonChecked(IDC_SITES_BY_QUARTER) == BST_CHECKED;
  const PeriodRange periods = WasteReportPeriods(static_cast<int16_t>(_year), static_cast<int16_t>(_kv), byQuarter);
  CReportBuilder builder;
  for (const EnterpriseData& site : g_SiteList)
    if (site._bMark) AddSiteWasteRows(site, periods, detailed, builder);
  WriteWasteWorkbook(WasteReportTitle(static_cast<int16_t>(_year), static_cast<int16_t>(_kv), byQuarter, 0),
                     detailed, builder);
}

void CDlg_Sites::OnBtnWasteSite() {
  if (g_SiteList.empty()) return;
  WriteActionLog(dlg_sites_reports::UserId(), g_HostName, 29, g_SiteList.front().INN);
  _getPeriod();
  if (m_List.GetItemCount() == 0) {
    AfxMessageBox("Нет объектов!", MB_OK);
    return;
  }
  const EnterpriseData* site = SelectedSite();
  if (!site) return;
  const bool byQuarter = IsDlgButtonChecked(IDC_SITES_BY_QUARTER) == BST_CHECKED;
  const PeriodRange periods = WasteReportPeriods(static_cast<int16_t>(_year), static_cast<int16_t>(_kv), byQuarter);
  CReportBuilder builder;
  AddSiteWasteRows(*site, periods, false, builder);
  WriteWasteWorkbook(
      WasteReportTitle(static_cast<int16_t>(_year), static_cast<int16_t>(_kv), byQuarter, site->___I), false,
      builder);
}

void CDlg_Sites::OnBtnList() {
  if (g_SiteList.empty()) return;
  const EnterpriseData& first = g_SiteList.front();
  WriteActionLog(dlg_sites_reports::UserId(), g_HostName, 27, first.INN);
  ListWindow list(nullptr);
  list.m_strTitle.Format("Объекты ПНВОС предприятия: ИНН %s %s", InnOfKey(first.INN).GetString(), first.YN.GetString());
  for (int row = 0; row < m_List.GetItemCount(); ++row) {
    _ID_NAME_ITEM entry;
    entry.i = std::atoi(m_List.GetItemText(row, 0));
    entry.ni = m_List.GetItemText(row, 1);
    entry.nr = m_List.GetItemText(row, 2);
    entry.n3 = m_List.GetItemText(row, 3);
    entry.n4 = m_List.GetItemText(row, 4);
    list.m_vItems.push_back(entry);
  }
  list.DoModal();
}
