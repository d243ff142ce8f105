// Opening an enterprise and its sites: the INN field, "Промплощадки" / "Закрыть", the
// sites window, loading a site, creating a new site and the search.

#include <algorithm>

#include "app/dlg_enterprise_search.h"
#include "app/vorun_dlg.h"
#include "payments/windows/dlg_registry.h"
#include "common/codes.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/shared_file.h"
#include "documents/archive/dlg_doc_archive.h"
#include "exchange/bulk/exchange_file_import.h"
#include "exchange/windows/dlg_exchange_xml.h"
#include "exchange/windows/dlg_imp_dogovor.h"
#include "exchange/windows/dlg_imp_site.h"
#include "model/enterprise_register.h"
#include "norms/windows/norm_objlist_dlg.h"
#include "payments/c_org.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/gdi_objects.h"
#include "platform/win/screen_registry.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "sites/windows/dlg_doc_list.h"
#include "ui/dlg_number.h"
#include "workspace/payer_windows.h"
#include "workspace/workspace_page.h"

EnterpriseFile g_NewSiteFile;

namespace vorun_dlg_sites {

constexpr int kInnLength = 12;
// The site-number prompts; the longer is drawn in the number dialog's screen.
const char kNewEnterprisePrompt[] = "Предприятие не найдено!\nДля создания нового, укажите номер промплощадки.\n";
const char kNewSitePrompt[] = "Укажите номер новой промплощадки.\n";
constexpr int kSiteNumberLimit = 1000;

// "<key>_<site>.xml", empty when the key or number cannot name a file.
CString SiteFileName(const CString& inn, int32_t site) {
  if (!IsSafePathKey(inn, kInnLength) || !IsSafeSiteNumber(site)) return CString();
  return MakeNumberedXmlName(inn, site);
}

// The legal requisites live in the first site and show the same in every site.
void TakeFirstSiteRequisites(EnterpriseData& site, const EnterpriseData& first) {
  site.YN = first.YN;
  site.YA = first.YA;
  site.YR = first.YR;
  site.YRD = first.YRD;
  site.YB = first.YB;
  site.ISR = first.ISR;
  if (site.T.IsEmpty()) site.T = first.T;
}

// A new enterprise's names and addresses from its payer payment file, where still empty.
void TakePayerRequisites(EnterpriseData& site) {
  C_org payer;
  if (!payer.Load(site.INN)) return;
  const auto fill = [](CString& field, const CString& value) {
    if (field.IsEmpty()) field = value;
  };
  fill(site.YN, payer.N);
  fill(site.N, payer.N);
  fill(site.YA, payer.A);
  fill(site.A, payer._A);
  fill(site.T, payer._T.IsEmpty() ? payer.T : payer._T);
}

// The objects window of an enterprise, from the search and the enterprise details.
void RunObjectsWindow(const CString& inn) {
  CDlg_Doc_list objects(nullptr);
  objects._INN = inn;
  objects.DoModal();
}

// The name of the logged-in user, the holder of the files an import writes.
CString UserName() { return p_MainDlg && p_MainDlg->p_USER ? p_MainDlg->p_USER->name : CString(); }

// The site import on a site; its periods come back with their notes and file paths.
bool MergeSite(EnterpriseData& site) {
  EnterpriseFile file;
  file.OBJ = site;
  CDlg_ImpSite merge(p_MainDlg);
  merge.p_OBJ = &file;
  const bool done = merge.DoModal() == IDOK;
  site = file.OBJ;
  return done;
}

// The contract import window on one contract, the contract file's lock held by the user.
int RunContractImport(const _DOG_REC& contract, bool syncInfo) {
  CDlg_ImpDogovor merge(p_MainDlg);
  merge._dog = contract;
  merge._sinhrInfo = syncInfo ? 1 : 0;
  merge._holder = UserName();
  return merge.DoModal();
}

// The contract import on one contract, into the new client's list the caller holds.
bool MergeContract(_DOG_LIST& target, _DOG_REC& contract) {
  CDlg_ImpDogovor merge(p_MainDlg);
  merge._dog = contract;
  merge._target = &target;
  merge._holder = UserName();
  return merge.DoModal() == IDOK;
}

// The sites windows rebuild the register and set site files aside through the main window.
bool InstallSitesServices() {
  SitesServices& services = GetSitesServices();
  services.rebuildRegister = [] {
    if (p_MainDlg) p_MainDlg->_predprBase_REINDEX();
  };
  services.removeSiteFile = [](const CString& inn, int32_t site, const SiteAsideCheck& may) {
    return p_MainDlg ? p_MainDlg->_DeleteSiteFile(inn, site, may) : SiteAside::moveFailed;
  };
  services.mergeSite = MergeSite;
  services.mergeContract = MergeContract;
  // The data-exchange window's contract merge opens the same window per contract.
  GetExchangeMergeHooks().importContract = [](const _DOG_REC& contract, bool syncInfo) {
    RunContractImport(contract, syncInfo);
  };
  // The objects window's "Нормирование": the objects of negative impact in registration mode.
  services.registerObject = [](const EnterpriseData& object, int32_t& number) {
    return RunNormObjectList(object.INN, object, true, number, p_MainDlg);
  };
  services.openNormObjects = [](const EnterpriseData& site) {
    EnterpriseData owner;
    owner.INN = site.INN;
    owner.YN = site.YN;
    owner.YA = site.YA;
    owner.OTP_v = site.OTP_v;  // the dates of a new permit
    int32_t unused = 0;
    RunNormObjectList(site.INN, owner, false, unused, nullptr);
  };
  services.openArchive = [](const EnterpriseData& site) {
    RunDocArchive(site.INN, p_MainDlg ? p_MainDlg->p_USER : nullptr, site.YN, site.YA);
  };
  services.openExchange = [](const CString& inn) {
    CDlg_ExchangeXml exchange(nullptr);
    exchange._inn = inn;
    exchange.DoModal();
  };
  services.openRegistry = [](const EnterpriseData& site) {
    C_org payer;
    if (!payer.Load(site.INN) && p_MainDlg) {
      payer.clear();
      payer.INN = site.INN;
      payer.N = site.YN;
      payer.A = site.YA;
      p_MainDlg->ImportPayerRecords({payer}, 0, 1, 0, 0);
    }
    RunPaymentRegistry(nullptr, site.INN);
  };
  SetEnterpriseWindow(IDC_SEARCH_CHARGES, RunObjectsWindow);
  g_PayerWindows.charges = [](CWnd*, const CString& inn) { RunObjectsWindow(inn); };
  return true;
}

const bool servicesInstalled = InstallSitesServices();

}  // namespace vorun_dlg_sites

void CVorunDlg::OnBtnSites() {
  if (!p_USER) {
    AfxMessageBox("No user!!");
    return;
  }
  if (!p_USER->open_site.IsEmpty()) {
    if (g_bDataChanged) {
      const int answer = AfxMessageBox("Данные изменены.\n\nСохранить изменения?", MB_YESNOCANCEL);
      if (answer == IDCANCEL) return;
      // The enterprise closes only once its changes are on disk.
      if (answer == IDYES && !_SaveData()) return;
      if (answer == IDNO) g_bDataChanged = 0;
    }
    _CloseEnterprise();
    return;
  }
  // The INN typed is checked here, where it is used, not at every key typed.
  CString inn;
  m_Inn.GetWindowText(inn);
  if (!IsAllDigits(inn)) {
    AfxMessageBox("Введенный номер ИНН содержин недопустимые символы!");
    return;
  }
  if (inn.GetLength() > vorun_dlg_sites::kInnLength) {
    AfxMessageBox("ИНН больше 12 знаков!\nСокращаем до 12.");
    inn = inn.Left(vorun_dlg_sites::kInnLength);
  }
  inn = PadInnLeft(inn);
  m_Inn.SetWindowText(InnOfKey(inn));
  g_NewSiteFile.OBJ.INN = inn;
  if (LoadEnterpriseFile(inn, g_SiteList) > 0) {
    _OpenSites();
    return;
  }
  if (!CheckInn(inn) && AfxMessageBox("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", MB_YESNO) == IDYES) return;
  _NewSite(inn, -1);
}

// The sites window ends with -1 (cancelled), a proposed new number below 1000, or
// SITES_CHOSEN and more with the chosen site copied into the current record.
int CVorunDlg::RunSitesDialog() {
  CDlg_Sites sites(nullptr);
  return static_cast<int>(sites.DoModal());
}

void CVorunDlg::_OpenSites() {
  if (g_SiteList.empty()) return;
  const int result = RunSitesDialog();
  if (result < 0) {
    g_SiteList.clear();
    return;
  }
  if (result < SITES_CHOSEN) {
    _NewSite(g_SiteList.front().INN, result);
    return;
  }
  if (p_USER) _LoadSite();
}

bool CVorunDlg::_LoadSite() {
  EnterpriseData& current = g_CurEnterpriseFile.OBJ;
  if (!CheckInn(current.INN)) AfxMessageBox("ИНН предприятия не КОРРЕКТЕН!");
  if (!p_USER) return false;
  const CString name = vorun_dlg_sites::SiteFileName(current.INN, current.___I);
  EnterpriseFile loaded;
  // The site counts as open only once its file has loaded.
  if (name.IsEmpty() || !loaded.ReadEnterpriseXml(_base_patch + name, false)) {
    AfxMessageBox("Ошибка загрузки файла");
    g_CurEnterpriseFile.Clear();
    g_SiteList.clear();
    return false;
  }
  loaded.OBJ.bMainSite = current.bMainSite;
  g_CurEnterpriseFile = std::move(loaded);
  p_USER->open_site = name;
  g_CurInn = current.INN;
  if (!current.bMainSite && !g_SiteList.empty()) vorun_dlg_sites::TakeFirstSiteRequisites(current, g_SiteList.front());
  g_CurEnterpriseFile.load_log();
  m_SavedLegalName = current.YN;
  m_SavedName = current.N;
  ExpandWindow();
  if (WorkspacePage* general = FindPage(IDD_PAGE_GENERAL)) general->RefreshPage();
  if (WorkspacePage* periods = FindPage(IDD_PAGE_PERIODS)) periods->RefreshPage();
  if (current.OTP_v.empty()) _SetPagesLock();
  ShowOpenEnterprise(true);
  _UpdateCaption();
  m_Pages.SelectPage(1);
  Invalidate();
  return true;
}

void CVorunDlg::ExpandWindow() {
  CRect window;
  GetWindowRect(&window);
  const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - g_FullHeight) / 2);
  SetWindowPos(nullptr, window.left, top, window.Width(), g_FullHeight, SWP_NOZORDER);
}

// The header's controls for an open enterprise (or none).
void CVorunDlg::ShowOpenEnterprise(bool open) {
  m_Sites.SetWindowText(open ? "Закрыть" : "Промплощадки");
  m_Sites.SetBitmap(open ? 279 : 205, RGB(255, 255, 255));
  m_Inn.SetReadOnly(open || !p_USER ? TRUE : FALSE);
  m_Search.EnableWindow(!open && p_USER ? TRUE : FALSE);
  m_Pages.ShowWindow(open ? SW_SHOW : SW_HIDE);
}

bool CVorunDlg::_NewSite(const CString& inn, int number) {
  g_NewSiteFile.Clear();
  EnterpriseData& site = g_NewSiteFile.OBJ;
  site.INN = inn;
  if (!p_USER) {
    AfxMessageBox("No user #2");
    return false;
  }
  CDlg_Number ask(this);
  if (number < 0) {
    ask.SetPrompt(vorun_dlg_sites::kNewEnterprisePrompt, 0, vorun_dlg_sites::kSiteNumberLimit);
  } else {
    ask.SetPrompt(vorun_dlg_sites::kNewSitePrompt, 0, vorun_dlg_sites::kSiteNumberLimit);
    ask.SetInitialValue(number);
  }
  const int chosen = static_cast<int>(ask.DoModal());
  if (chosen < 0) return false;
  site.___I = chosen;
  if (number < 0) {
    site.RN = _KOEF_DEFAULT.d_ter_rtn;
    site.M = _KOEF_DEFAULT.d_oktmo;
    site.S = _KOEF_DEFAULT.d_okato_reg;
    site.O = OKTMO_SPR.FindMunicipality(_KOEF_DEFAULT.d_oktmo, false).O;
    site.bMainSite = 1;
    vorun_dlg_sites::TakePayerRequisites(site);
  } else {
    const bool taken = std::any_of(g_SiteList.begin(), g_SiteList.end(),
                                   [chosen](const EnterpriseData& s) { return s.___I == chosen; });
    if (taken) {
      AfxMessageBox("Промплощадка с заданным номером уже существует.");
      return false;
    }
    if (!g_SiteList.empty()) {
      const EnterpriseData& first = g_SiteList.front();
      site.RN = first.RN;
      site.O = first.O;
      site.M = first.M;
      site.S = first.S;
      site.YN = first.YN;
      site.YA = first.YA;
      site.YR = first.YR;
      site.YRD = first.YRD;
      site.YB = first.YB;
      site.K = first.K;
      site.T = first.T;
    }
    site.bMainSite = 0;
  }
  const CString name = vorun_dlg_sites::SiteFileName(inn, chosen);
  if (name.IsEmpty()) {
    AfxMessageBox("Введенный номер ИНН содержин недопустимые символы!");
    return false;
  }
  g_NewSiteFile.path = _base_patch + name;
  g_NewSiteFile.V = kProgramVersion;
  // Made only as a new file: another workstation may make the same site meanwhile.
  const bool saved = g_NewSiteFile.SaveEnterpriseFile();
  if (!saved && (g_NewSiteFile.ChangedElsewhere() || FileExists(g_NewSiteFile.path))) {
    AfxMessageBox(
        "Промплощадка с заданным номером уже существует!\nБаза автоматически переиндексирована.\n\nПовторите создание "
        "площадки.");
    g_NewSiteFile.Clear();
    ScanRegister();
    return false;
  }
  if (!saved) {
    AfxMessageBox(NamedFailureText("Ошибка записи файла!", g_NewSiteFile.path));
    g_NewSiteFile.Clear();
    return false;
  }
  // The register takes the site only once its file exists.
  AddSiteToRegister(0);
  p_USER->open_site = name;
  g_CurEnterpriseFile = g_NewSiteFile;
  g_NewSiteFile.Clear();
  AfxMessageBox(
      "Выполнено создание новой промплощадки предприятия.\n\n- проверьте правильность используемых коэффициентов на "
      "закладке \"Общие сведения\"\n\n- перед началом ввода данных необходимо добавить отчетный период на закладке "
      "\"Отчеты\"",
      MB_ICONINFORMATION);
  return _LoadSite();
}

void CVorunDlg::_CloseEnterprise() {
  for (const PageSlot& slot : m_WorkspacePages) slot.page->ForgetPeriod();
  m_PeriodCaption.SetWindowText("Период: отсутствует");
  if (p_USER && !p_USER->open_site.IsEmpty()) {
    p_USER->open_site.Empty();
    g_CurEnterpriseFile.Clear();
  }
  ShowOpenEnterprise(false);
  CRect window;
  GetWindowRect(&window);
  SetWindowPos(nullptr, 0, 0, window.Width(), g_CollapsedHeight, SWP_NOMOVE | SWP_NOZORDER);
  m_Inn.SetSel(0, -1);
  Invalidate();
  g_SiteList.clear();
}

void CVorunDlg::OnBtnSearch() {
  CDlg_EnterpriseSearch search(nullptr);
  m_pSearchDlg = &search;
  const INT_PTR result = search.DoModal();
  m_pSearchDlg = nullptr;
  const int position = search.m_nChosenPosition;
  if (result != SEARCH_CHOSEN || position < 0 || position >= static_cast<int>(g_SiteList.size())) {
    g_SiteList.clear();
    return;
  }
  g_ChosenInn = g_SiteList[position].INN;
  g_ChosenSiteNo = g_SiteList[position].___I;
  if (g_ChosenInn.IsEmpty()) return;
  m_Inn.SetWindowText(InnOfKey(g_ChosenInn));
  OnBtnSites();
}

void CVorunDlg::_FindByInn(const char* text) {
  g_SiteList = FindRegisterByInn(text);
  if (m_pSearchDlg) m_pSearchDlg->FillList();
}

void CVorunDlg::_FindByName(const char* upperText) {
  g_SiteList = FindRegisterByName(upperText);
  if (m_pSearchDlg) m_pSearchDlg->FillList();
}

namespace vorun_dlg_sites {

// The number dialog with the longest prompt of the site numbers.
void TakeSiteNumberPrompt(ScreenShot& shot) {
  CDlg_Number dialog;
  dialog.SetPrompt(kNewEnterprisePrompt, 0, kSiteNumberLimit);
  shot.TakeModal(dialog);
}

}  // namespace vorun_dlg_sites

REGISTER_SCREEN("dlg_number_new_enterprise", vorun_dlg_sites::TakeSiteNumberPrompt);
