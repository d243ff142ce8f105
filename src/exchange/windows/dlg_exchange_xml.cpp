#include "exchange/windows/dlg_exchange_xml.h"

#include <cstdlib>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "exchange/bulk/exchange_file_import.h"
#include "exchange/bulk/packet_export.h"
#include "exchange/bulk/payer_workbooks.h"
#include "exchange/bulk/period_bulk_lock.h"
#include "model/enterprise_data.h"
#include "platform/string_resources.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "refbooks/podr_info.h"
#include "ui/folder_dialog.h"
#include "ui/wait_dlg.h"
#include "ui/wait_progress.h"
#include "workspace/workspace_host.h"
#include "ui/report_folder.h"

namespace dlg_exchange_xml {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const DWORD kCount = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kCaption = SS_LEFT | SS_CENTERIMAGE;

enum : unsigned { IDS_CLOSE_SITES = 32797 };

const char kNoData[] = "Даные отсутствуют!";
const char kImportDone[] = "Импорт завершен";

const bool stringsRegistered =
    RegisterStrings({{IDS_CLOSE_SITES, "Для выполнения операции необходимо закрыть промплощадки предприятий!"}});

const bool exchangeRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_EXCHANGE_XML, "Обмен данными XML", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 378,
    290, "MS Sans Serif", 8,
    {
        {IDC_EX_EXPORT_CAPTION, "STATIC", "Экспорт данных (выгрузка)", kCaption, 4, 4, 370, 13},
        {IDC_EX_INN_LIST, "BUTTON", "Список ИНН", kCheck, 8, 23, 56, 10},
        {IDC_EX_INN_PATH, "STATIC", "", SS_LEFT | SS_ENDELLIPSIS, 68, 24, 190, 8},
        {IDC_EX_INN_COUNT, "STATIC", "", SS_RIGHT, 262, 24, 40, 8},
        {IDC_EX_PTK, "BUTTON", "Экспорт XML (ПТК)", kButton, 290, 38, 84, 16},
        // The period range and the lock.
        {IDC_EX_RASCH, "BUTTON", "Расчеты платы", kCheck, 8, 40, 70, 10},
        {-1, "STATIC", "с:", SS_RIGHT, 4, 58, 12, 8},
        {IDC_EX_YEAR_FROM, "COMBOBOX", "", kCombo, 18, 56, 40, 200},
        {IDC_EX_KV_FROM, "COMBOBOX", "", kCombo, 62, 56, 40, 100},
        {-1, "STATIC", "по:", SS_RIGHT, 4, 76, 12, 8},
        {IDC_EX_YEAR_TO, "COMBOBOX", "", kCombo, 18, 74, 40, 200},
        {IDC_EX_KV_TO, "COMBOBOX", "", kCombo, 62, 74, 40, 100},
        {IDC_EX_LOCK, "BUTTON", "Заблокировать", kButton, 108, 55, 64, 15},
        {IDC_EX_ALL, "BUTTON", "все", kCheck, 108, 76, 30, 10},
        {IDC_EX_CHANGED, "BUTTON", "измененные с", kCheck, 8, 94, 62, 10},
        {IDC_EX_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 72, 92, 62, 13},
        {IDC_EX_HAS_RASCH, "BUTTON", "наличие расчетов", kCheck, 8, 110, 80, 10},
        {IDC_EX_SEPARATE, "BUTTON", "Экспорт Раздельно", kButton, 8, 126, 84, 16},
        // What the own exchange file carries.
        {IDC_EX_DOG, "BUTTON", "Договоры", kCheck, 200, 58, 60, 10},
        {IDC_EX_PODR, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 264, 57, 30, 12},
        {-1, "STATIC", "подразделения", SS_LEFT, 298, 59, 60, 8},
        {IDC_EX_NORM, "BUTTON", "Нормирование", kCheck, 200, 76, 80, 10},
        {IDC_EX_REESTR, "BUTTON", "Реестр", kCheck, 200, 94, 40, 10},
        {IDC_EX_REG_COUNT, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED, 242, 93, 30, 12},
        {IDC_EX_PLAT, "BUTTON", "Платежи", kCheck, 278, 94, 50, 10},
        {IDC_EX_EXPORT, "BUTTON", "Экспорт XML (Vorun)", kButton, 200, 122, 100, 20},
        {IDC_EX_REPORT_FOLDER, "BUTTON", "Папка отчетов", kButton, 304, 122, 70, 20},
        // The import half.
        {IDC_EX_IMPORT_CAPTION, "STATIC", "Импорт данных", kCaption, 4, 150, 370, 13},
        {IDC_EX_IMP_FOLDER, "BUTTON", "папка ...", kButton, 8, 168, 56, 16},
        {IDC_EX_SUBFOLDERS, "BUTTON", "вложенные", kCheck, 68, 171, 62, 10},
        {IDC_EX_FOLDER, "EDIT", "", kCount, 134, 170, 240, 12},
        {IDC_EX_IMP_FILE, "BUTTON", "файл ...", kButton, 8, 188, 56, 16},
        {IDC_EX_FILE, "EDIT", "", kCount, 134, 190, 240, 12},
        {-1, "STATIC", "ДОГОВОРЫ:", SS_RIGHT, 4, 214, 50, 8},
        {IDC_EX_DOG_COUNT, "EDIT", "", kCount, 58, 212, 50, 12},
        {IDC_EX_DOG_SYNC, "BUTTON", "Синхронизировать общие сведения", kCheck, 114, 213, 150, 10},
        {IDC_EX_IMP_DOG, "BUTTON", "Импорт", kButton, 306, 210, 68, 16},
        {-1, "STATIC", "ОБЪЕКТЫ:", SS_RIGHT, 4, 234, 50, 8},
        {IDC_EX_OBJ_COUNT, "EDIT", "", kCount, 58, 232, 50, 12},
        {IDC_EX_PERMITS, "BUTTON", "Разрешения", kCheck, 114, 233, 60, 10},
        {IDC_EX_IMP_OBJ, "BUTTON", "Импорт", kButton, 306, 230, 68, 16},
        {-1, "STATIC", "РЕЕСТР:", SS_RIGHT, 4, 254, 50, 8},
        {IDC_EX_FPL_COUNT, "EDIT", "", kCount, 58, 252, 50, 12},
        {IDC_EX_FPL_SYNC, "BUTTON", "Синхронизировать общие сведения ", kCheck, 114, 253, 150, 10},
        {IDC_EX_REESTR_XLS, "BUTTON", "...", kButton, 270, 251, 20, 14},
        {IDC_EX_IMP_REESTR, "BUTTON", "Импорт", kButton, 306, 250, 68, 16},
        {-1, "STATIC", "платежей:", SS_RIGHT, 4, 272, 50, 8},
        {IDC_EX_PAY_COUNT, "EDIT", "", kCount, 58, 270, 50, 12},
        {IDCANCEL, "BUTTON", "Выход", kButton, 306, 270, 68, 16},
    }});

CString Number(long n) {
  CString text;
  text.Format("%ld", n);
  return text;
}

// The files a run could not write, by the paths they have; a long list shows its first.
CString NotSavedText(const std::vector<CString>& paths) {
  constexpr size_t kShown = 20;
  CString text;
  text.Format("Не сохранены файлы: %d", static_cast<int>(paths.size()));
  for (size_t i = 0; i < paths.size() && i < kShown; ++i) text += "\n" + paths[i];
  if (paths.size() > kShown) text += "\n...";
  return text;
}

}  // namespace dlg_exchange_xml

BEGIN_MESSAGE_MAP(CDlg_ExchangeXml, CDialog)
  ON_BN_CLICKED(IDC_EX_EXPORT, &CDlg_ExchangeXml::OnBtnExportXml)
  ON_BN_CLICKED(IDC_EX_SEPARATE, &CDlg_ExchangeXml::OnBtnExportSeparate)
  ON_BN_CLICKED(IDC_EX_PTK, &CDlg_ExchangeXml::OnBtnExportPtk)
  ON_BN_CLICKED(IDC_EX_IMP_FILE, &CDlg_ExchangeXml::OnBtnImpFile)
  ON_BN_CLICKED(IDC_EX_IMP_FOLDER, &CDlg_ExchangeXml::OnBtnImpFolder)
  ON_BN_CLICKED(IDC_EX_IMP_DOG, &CDlg_ExchangeXml::OnBtnImpDogovor)
  ON_BN_CLICKED(IDC_EX_IMP_OBJ, &CDlg_ExchangeXml::OnBtnImpObj)
  ON_BN_CLICKED(IDC_EX_IMP_REESTR, &CDlg_ExchangeXml::OnBtnImpReestr)
  ON_BN_CLICKED(IDC_EX_REESTR_XLS, &CDlg_ExchangeXml::OnBtnReestrXls)
  ON_BN_CLICKED(IDC_EX_INN_LIST, &CDlg_ExchangeXml::OnChkInnList)
  ON_BN_CLICKED(IDC_EX_LOCK, &CDlg_ExchangeXml::OnBtnLockPeriods)
  ON_BN_CLICKED(IDC_EX_ALL, &CDlg_ExchangeXml::OnChkAll)
  ON_BN_CLICKED(IDC_EX_CHANGED, &CDlg_ExchangeXml::OnChkChanged)
  ON_BN_CLICKED(IDC_EX_HAS_RASCH, &CDlg_ExchangeXml::OnChkHasRasch)
  ON_BN_CLICKED(IDC_EX_DOG, &CDlg_ExchangeXml::OnChkDog)
  ON_BN_CLICKED(IDC_EX_NORM, &CDlg_ExchangeXml::OnChkNorm)
  ON_BN_CLICKED(IDC_EX_PLAT, &CDlg_ExchangeXml::OnChkPlat)
  ON_BN_CLICKED(IDC_EX_REESTR, &CDlg_ExchangeXml::OnChkReestr)
  ON_BN_CLICKED(IDC_EX_REPORT_FOLDER, &CDlg_ExchangeXml::OnBtnReportFolder)
END_MESSAGE_MAP()

CDlg_ExchangeXml::CDlg_ExchangeXml(CWnd* parent) : CDialog(IDD_EXCHANGE_XML, parent) {}

CDlg_ExchangeXml::~CDlg_ExchangeXml() {
  CloseWait();
  g_bKeepRunning = 0;
}

void CDlg_ExchangeXml::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_EX_YEAR_FROM, m_YearFrom);
  DDX_Control(dx, IDC_EX_KV_FROM, m_KvFrom);
  DDX_Control(dx, IDC_EX_YEAR_TO, m_YearTo);
  DDX_Control(dx, IDC_EX_KV_TO, m_KvTo);
  DDX_Control(dx, IDC_EX_DATE, m_Date);
  DDX_Control(dx, IDC_EX_INN_LIST, m_InnList);
  DDX_Control(dx, IDC_EX_RASCH, m_Rasch);
  DDX_Control(dx, IDC_EX_ALL, m_All);
  DDX_Control(dx, IDC_EX_CHANGED, m_Changed);
  DDX_Control(dx, IDC_EX_HAS_RASCH, m_HasRasch);
  DDX_Control(dx, IDC_EX_DOG, m_Dog);
  DDX_Control(dx, IDC_EX_NORM, m_Norm);
  DDX_Control(dx, IDC_EX_REESTR, m_Reestr);
  DDX_Control(dx, IDC_EX_PLAT, m_Plat);
  DDX_Control(dx, IDC_EX_SUBFOLDERS, m_Subfolders);
  DDX_Control(dx, IDC_EX_DOG_SYNC, m_DogSync);
  DDX_Control(dx, IDC_EX_PERMITS, m_Permits);
  DDX_Control(dx, IDC_EX_FPL_SYNC, m_FplSync);
  DDX_Control(dx, IDC_EX_PODR, m_Podr);
  DDX_Control(dx, IDC_EX_REG_COUNT, m_RegCount);
  DDX_Control(dx, IDC_EX_FOLDER, m_Folder);
  DDX_Control(dx, IDC_EX_FILE, m_File);
  DDX_Control(dx, IDC_EX_DOG_COUNT, m_DogCount);
  DDX_Control(dx, IDC_EX_OBJ_COUNT, m_ObjCount);
  DDX_Control(dx, IDC_EX_FPL_COUNT, m_FplCount);
  DDX_Control(dx, IDC_EX_PAY_COUNT, m_PayCount);
  DDX_Control(dx, IDC_EX_INN_PATH, m_InnPath);
  DDX_Control(dx, IDC_EX_INN_COUNT, m_InnCount);
  DDX_Control(dx, IDC_EX_EXPORT_CAPTION, m_ExportCaption);
  DDX_Control(dx, IDC_EX_IMPORT_CAPTION, m_ImportCaption);
  DDX_Control(dx, IDC_EX_EXPORT, m_Export);
  DDX_Control(dx, IDC_EX_REPORT_FOLDER, m_ReportFolder);
  DDX_Control(dx, IDC_EX_IMP_FOLDER, m_ImpFolder);
  DDX_Control(dx, IDC_EX_IMP_FILE, m_ImpFile);
  DDX_Control(dx, IDC_EX_IMP_DOG, m_ImpDog);
  DDX_Control(dx, IDC_EX_IMP_OBJ, m_ImpObj);
  DDX_Control(dx, IDC_EX_IMP_REESTR, m_ImpReestr);
  DDX_Control(dx, IDCANCEL, m_Exit);
}

BOOL CDlg_ExchangeXml::OnInitDialog() {
  using dlg_exchange_xml::Number;
  CDialog::OnInitDialog();
  const int year = CTime::GetCurrentTime().GetYear();
  for (CComboBox* combo : {&m_YearFrom, &m_YearTo}) {
    for (int y = 2000; y <= 2050; ++y) combo->AddString(Number(y));
    combo->SetCurSel(year - 2000);
  }
  for (CComboBox* combo : {&m_KvFrom, &m_KvTo})
    for (const char* quarter : {"1", "2", "3", "4", "5 год"}) combo->AddString(quarter);
  m_KvFrom.SetCurSel(0);
  m_KvTo.SetCurSel(3);
  m_Podr.SetWindowText(Number(_PODRINFO.cod));
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_Date.SetRange(&low, &high);
  m_Date.SetTime(CTime::GetCurrentTime());
  OnChkReestr();
  if (_innReg_v.empty()) {
    m_Reestr.ShowWindow(SW_HIDE);
    m_RegCount.ShowWindow(SW_HIDE);
  } else {
    m_RegCount.SetWindowText(Number(static_cast<long>(_innReg_v.size())));
  }
  SetLooks();
  UpdateInnListState();
  return TRUE;
}

void CDlg_ExchangeXml::SetLooks() {
  for (LinkLabel* caption : {&m_ExportCaption, &m_ImportCaption}) {
    caption->SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE).SetTextColour(RGB(255, 255, 255));
    caption->SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
  }
  const struct {
    CThemeButton* button;
    UINT bitmap;
  } looks[] = {{&m_Export, 194},  {&m_ReportFolder, 238}, {&m_ImpFolder, 238}, {&m_ImpFile, 341},
               {&m_ImpDog, 339},  {&m_ImpObj, 339},       {&m_ImpReestr, 339}, {&m_Exit, 279}};
  for (const auto& look : looks) {
    look.button->SetStyle(CThemeButton::stylePush);
    look.button->SetLook(CThemeButton::lookCentred);
    look.button->SetBitmap(look.bitmap, RGB(255, 255, 255));
  }
}

bool CDlg_ExchangeXml::MayExport() {
  if (HostUser()) return true;
  AfxMessageBox("Необходима авторизация!");
  return false;
}

bool CDlg_ExchangeXml::MayChangeBase() {
  if (!MayExport()) return false;
  const int16_t role = HostUser()->rol;
  if (role == 1 || role == 3) return true;
  AfxMessageBox("Отсутствуют необходимые права.");
  return false;
}

int CDlg_ExchangeXml::ComboNumber(CComboBox& combo) const {
  CString text;
  combo.GetWindowText(text);
  return std::atoi(text);
}

CWaitDlg& CDlg_ExchangeXml::ShowWait(const char* title) {
  if (!m_pWait) m_pWait = std::make_unique<CWaitDlg>(this);
  if (!m_pWait->GetSafeHwnd()) m_pWait->Create(IDD_WAIT, this);
  m_pWait->m_Title.SetWindowText(title);
  m_pWait->ShowWindow(SW_SHOW);
  m_pWait->UpdateWindow();
  return *m_pWait;
}

void CDlg_ExchangeXml::CloseWait() {
  if (m_pWait && m_pWait->GetSafeHwnd()) m_pWait->DestroyWindow();
}

// Option check boxes.

void CDlg_ExchangeXml::OnChkHasRasch() { _options.withCalculations = m_HasRasch.GetCheck() == BST_CHECKED; }
void CDlg_ExchangeXml::OnChkRasch() { _options.calculations = m_Rasch.GetCheck() == BST_CHECKED; }
void CDlg_ExchangeXml::OnChkDog() { _options.contracts = m_Dog.GetCheck() == BST_CHECKED; }
void CDlg_ExchangeXml::OnChkNorm() { _options.norms = m_Norm.GetCheck() == BST_CHECKED; }
void CDlg_ExchangeXml::OnChkPlat() { _options.payments = m_Plat.GetCheck() == BST_CHECKED; }

void CDlg_ExchangeXml::OnChkReestr() {
  if (m_Reestr.GetCheck() == BST_CHECKED) {
    _options.payers = true;
    m_Plat.ShowWindow(SW_SHOW);
    _options.payments = m_Plat.GetCheck() == BST_CHECKED;
  } else {
    m_Plat.ShowWindow(SW_HIDE);
    m_Plat.SetCheck(BST_UNCHECKED);
    _options.payers = _options.payments = false;
  }
  m_Plat.Invalidate();
}

void CDlg_ExchangeXml::ReadOptionChecks() {
  OnChkHasRasch();
  OnChkRasch();
  OnChkDog();
  OnChkNorm();
  OnChkReestr();
}

void CDlg_ExchangeXml::OnChkChanged() {
  const BOOL enable = m_Changed.GetCheck() != BST_CHECKED;
  for (CComboBox* combo : {&m_YearFrom, &m_KvFrom, &m_YearTo, &m_KvTo}) combo->EnableWindow(enable);
}

void CDlg_ExchangeXml::OnChkAll() {
  const bool all = m_All.GetCheck() == BST_CHECKED;
  for (CComboBox* combo : {&m_YearFrom, &m_KvFrom, &m_YearTo, &m_KvTo}) combo->EnableWindow(!all);
  m_Changed.EnableWindow(!all);
  m_Date.EnableWindow(!all);
  m_Rasch.EnableWindow(!all);
  if (!all) return;
  m_Changed.SetCheck(BST_UNCHECKED);
  m_Rasch.SetCheck(BST_CHECKED);
  _options.calculations = true;
}

void CDlg_ExchangeXml::UpdateInnListState() {
  _bInnList = m_InnList.GetCheck() == BST_CHECKED;
  if (!_bInnList) {
    m_InnPath.SetWindowText("");
    m_InnCount.SetWindowText("");
  }
  m_InnPath.ShowWindow(_bInnList ? SW_SHOW : SW_HIDE);
  m_InnCount.ShowWindow(_bInnList ? SW_SHOW : SW_HIDE);
  m_InnPath.Invalidate();
  m_InnCount.Invalidate();
}

void CDlg_ExchangeXml::OnChkInnList() {
  UpdateInnListState();
  if (GetFocus() != &m_InnList || m_InnList.GetCheck() != BST_CHECKED) return;
  LoadInnListXls();
  if (_bInnList) return;
  m_InnList.SetCheck(BST_UNCHECKED);
  UpdateInnListState();
}

void CDlg_ExchangeXml::LoadInnListXls() {
  m_InnCount.SetWindowText("");
  CFileDialog choice(TRUE, "xls", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "Список ИНН (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|", this);
  if (choice.DoModal() != IDOK) {
    _bInnList = false;
    return;
  }
  _innXls_v.clear();
  m_InnPath.SetWindowText(choice.GetPathName());
  WaitProgress progress(ShowWait("Считываются данные из Excel"));
  const WorkbookRead read = ReadInnListWorkbook(choice.GetPathName(), _innXls_v, progress);
  CloseWait();
  if (read != WorkbookRead::Read) {
    _bInnList = false;
    g_bKeepRunning = 0;
    return;
  }
  m_InnCount.SetWindowText(FormatNumber(static_cast<double>(_innXls_v.size())));
}

void CDlg_ExchangeXml::OnBtnReportFolder() { OpenReportFolder(); }

// Exports.

void CDlg_ExchangeXml::ReadPeriodOptions() {
  _options.yearFrom = static_cast<int16_t>(ComboNumber(m_YearFrom));
  _options.quarterFrom = static_cast<int16_t>(ComboNumber(m_KvFrom));
  _options.yearTo = static_cast<int16_t>(ComboNumber(m_YearTo));
  _options.quarterTo = static_cast<int16_t>(ComboNumber(m_KvTo));
  _options.changedSince = CTime();
  if (m_Changed.GetCheck() == BST_CHECKED) {
    CTime day;
    m_Date.GetTime(day);
    _options.changedSince = DayOf(day);
  }
  _options.all = m_All.GetCheck() == BST_CHECKED;
  CString podr;
  m_Podr.GetWindowText(podr);
  _options.subdivision = static_cast<int32_t>(std::atol(podr));
}

void CDlg_ExchangeXml::OnBtnExportXml() {
  if (!MayExport()) return;
  ReadOptionChecks();
  if (!HasExportChoice(_options)) {
    AfxMessageBox("Не выбраны объекты экспорта!");
    return;
  }
  ReadPeriodOptions();
  // The INN list stands in for the registry's keys during the run.
  ExchangeKeys keys{_inn, _bInnList ? _innXls_v : _innReg_v};
  WaitProgress progress(ShowWait(""));
  g_bKeepRunning = 1;
  ExportExchangeXml(_expCl, _options, keys, progress);
  if (!_bInnList) _innReg_v = keys.registry;
  g_bKeepRunning = 0;
  CloseWait();
}

void CDlg_ExchangeXml::OnBtnExportSeparate() {
  if (!MayExport()) return;
  ReadPeriodOptions();
  WaitProgress progress(ShowWait("Выгрузка данных.."));
  g_bBatchMode = 1;
  g_bKeepRunning = 1;
  ExportSeparately(_options, _inn, _innXls_v, progress);
  g_bBatchMode = 0;
  g_bKeepRunning = 0;
  CloseWait();
}

void CDlg_ExchangeXml::OnBtnExportPtk() {
  if (!MayExport()) return;
  const int year = ComboNumber(m_YearFrom), quarter = ComboNumber(m_KvFrom);
  CString question;
  question.Format("Выгрузка отчетного периода:\n\n- год %d\n- квартал %d\n\nПродолжить?", year, quarter);
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  WaitProgress progress(ShowWait("Сбор данных..."));
  g_bKeepRunning = 1;
  const PacketExportResult result =
      ExportPackets(_inn, static_cast<int16_t>(year), static_cast<int16_t>(quarter), progress);
  g_bKeepRunning = 0;
  CloseWait();
  CString text;
  text.Format("Экспорт данных завершен.\n\nВыгружено: %d из %d предприятий", result.exported, result.tried);
  AfxMessageBox(text);
  _expCl._clear();
}

// The bulk lock rewrites data files, so no site may be open in the main window meanwhile.
void CDlg_ExchangeXml::OnBtnLockPeriods() {
  if (!MayChangeBase()) return;
  if (!g_OpenBases.empty()) {
    AfxMessageBox(dlg_exchange_xml::IDS_CLOSE_SITES);
    return;
  }
  BulkLockRange range;
  range.yearFrom = static_cast<int16_t>(ComboNumber(m_YearFrom));
  range.quarterFrom = static_cast<int16_t>(ComboNumber(m_KvFrom));
  range.yearTo = static_cast<int16_t>(ComboNumber(m_YearTo));
  range.quarterTo = static_cast<int16_t>(ComboNumber(m_KvTo));
  CString question;
  question.Format(
      "Заблокировать отчетные периоды:\n\nс:   год %d - квартал %d\nпо: год %d - квартал %d\n\nПродолжить?",
      range.yearFrom, range.quarterFrom, range.yearTo, range.quarterTo);
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  WaitProgress progress(ShowWait("Блокировка периодов..."));
  if (_innReg_v.empty()) _innReg_v = CollectEnterpriseKeys();
  // The recalculations of a long run keep their messages to themselves.
  g_bBatchMode = 1;
  g_bKeepRunning = 1;
  const BulkLockCounts counts = LockPeriods(_innReg_v, range, HostUserId(), progress);
  CloseWait();
  g_bKeepRunning = 0;
  g_bBatchMode = 0;
  CString text;
  text.Format("Операция завершена.\n\nБлокировано: %d\n\nc ID: %d\nприсвоено ID: %d", counts.locked, counts.hadIds,
              counts.givenIds);
  AfxMessageBox(text);
  if (!counts.notSaved.empty()) AfxMessageBox(dlg_exchange_xml::NotSavedText(counts.notSaved));
}

// Imports.

void CDlg_ExchangeXml::ShowLoadedCounts() {
  const LoadedCounts counts = CountLoaded(_expCl);
  m_DogCount.SetWindowText(counts.contracts);
  m_ObjCount.SetWindowText(counts.objects);
  m_FplCount.SetWindowText(counts.payers);
  m_PayCount.SetWindowText(counts.payments);
}

void CDlg_ExchangeXml::OnBtnImpFile() {
  if (!MayExport()) return;
  CFileDialog choice(TRUE, "xml", "*.xml;*.xls;*.xlsx;*.ods", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "Расчет (*.xml, *.xls, *.xlsx, *.ods)|*.xml;*.xls;*.xlsx;*.ods|", this);
  if (choice.DoModal() != IDOK) return;
  _pathFile = choice.GetPathName();
  _pathFolder.Empty();
  m_File.SetWindowText(_pathFile);
  m_Folder.SetWindowText("");
  _expCl._clear();
  ReadOptionChecks();
  if (!_pathFile.IsEmpty()) _expCl._import(_pathFile, 1, 1, 1, 1, false);
  ShowLoadedCounts();
}

void CDlg_ExchangeXml::OnBtnImpFolder() {
  if (!MayExport()) return;
  CFolderDialog choice("Выбор папки", _pathFolder, this, BIF_RETURNONLYFSDIRS);
  if (choice.DoModal() != IDOK) return;
  _expCl._clear();
  _pathFolder = choice.GetFolderPath() + "\\";
  _pathFile.Empty();
  m_Folder.SetWindowText(_pathFolder);
  m_File.SetWindowText("");
  {
    WaitProgress progress(ShowWait("Импорт данных"));
    g_bKeepRunning = 1;
    ImportFolderFiles(_expCl, _pathFolder, m_Subfolders.GetCheck() == BST_CHECKED, progress);
    g_bKeepRunning = 0;
    CloseWait();
  }
  ReadOptionChecks();
  ShowLoadedCounts();
}

void CDlg_ExchangeXml::OnBtnImpDogovor() {
  if (!MayChangeBase()) return;
  if (_expCl.DOG_v.empty()) {
    AfxMessageBox(dlg_exchange_xml::kNoData);
    return;
  }
  WaitProgress progress(ShowWait("Импорт Договоров..."));
  g_bKeepRunning = 1;
  MergeContracts(_expCl, m_DogSync.GetCheck() == BST_CHECKED, progress);
  CloseWait();
  g_bKeepRunning = 0;
  AfxMessageBox(dlg_exchange_xml::kImportDone);
}

void CDlg_ExchangeXml::OnBtnImpObj() {
  if (!MayChangeBase()) return;
  if (_expCl.NORM_v.empty()) {
    AfxMessageBox(dlg_exchange_xml::kNoData);
    return;
  }
  WaitProgress progress(ShowWait("Импорт Объекты..."));
  g_bKeepRunning = 1;
  MergeNormStores(_expCl, m_Permits.GetCheck() == BST_CHECKED, progress);
  CloseWait();
  g_bKeepRunning = 0;
  AfxMessageBox(dlg_exchange_xml::kImportDone);
}

void CDlg_ExchangeXml::OnBtnImpReestr() {
  if (!MayChangeBase()) return;
  if (_expCl.FPL_v.empty()) {
    AfxMessageBox(dlg_exchange_xml::kNoData);
    return;
  }
  if (g_WorkspaceHost)
    g_WorkspaceHost->ImportPayerRecords(_expCl.FPL_v, 0, m_FplSync.GetCheck() == BST_CHECKED ? 1 : 0, 1, 0);
}

void CDlg_ExchangeXml::OnBtnReestrXls() {
  if (!MayChangeBase()) return;
  CFileDialog choice(TRUE, "xls", "*.xls;*.xlsx", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "Данные реестра (*.xls, *.xlsx)|*.xls;*.xlsx|", this);
  if (choice.DoModal() != IDOK) return;
  _pathFile = choice.GetPathName();
  _pathFolder.Empty();
  m_File.SetWindowText(_pathFile);
  m_Folder.SetWindowText("");
  std::vector<C_org> payers;
  WorkbookRead read;
  {
    WaitProgress progress(ShowWait("Подключение к MS Excel ..."));
    read = ReadPayerRegisterWorkbook(_pathFile, payers, progress);
    CloseWait();
  }
  if (read == WorkbookRead::Read && g_WorkspaceHost) g_WorkspaceHost->ImportPayerRecords(payers, 0, 1, 0, 0);
}
