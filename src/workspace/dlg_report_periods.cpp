/*
 * Drives the page of reporting periods of the open enterprise file, from adding, locking and
 * deleting them to printing and export. g_CurPeriodIndex is both the row in the list and the
 * position in OTP_v, and Current() turns it into a pointer. A selection goes through
 * OnPeriodSelected to ShowCurrentPeriod, which fills the controls and has the section pages
 * recalculated by g_WorkspaceHost. Edits go straight into the period in memory; g_bDataChanged
 * makes the next selection ask about saving. Printing runs CalcPrintedPeriod first and RunPrint
 * after it, and the exports save the data before they collect it.
 */
#include "workspace/dlg_report_periods.h"

#include <algorithm>
#include <cstdlib>

#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "common/action_log.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/path_keys.h"
#include "exchange/engine/exchange_file_name.h"
#include "exchange/engine/vorun_xml_export.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "model/enterprise_file.h"
#include "office/forms/form_common.h"
#include "office/forms/print_drivers.h"
#include "office/forms/print_job.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/coef_ref.h"
#include "ui/dlg_text.h"
#include "workspace/dlg_period_errors.h"
#include "workspace/dlg_period_params.h"
#include "workspace/discard_changes.h"
#include "workspace/new_period.h"
#include "workspace/period_cells.h"
#include "workspace/page_rules.h"
#include "workspace/period_lock.h"
#include "workspace/wait_form_progress.h"
#include "workspace/waste_page_rules.h"
#include "workspace/workspace_host.h"
#include "workspace/workspace_page.h"
#include "ui/report_folder.h"

namespace dlg_report_periods {

// The year, and the quarter of a quarterly period, as the page's questions name them.
CString PeriodLines(int year, int quarter) {
  CString lines;
  // Quarter 5 stands for a yearly period: 2018 with 5 gives only "Год: 2018", while 2015 with 3
  // gives the year and "Квартал: 3".
  if (quarter == 5) lines.Format("Год: %d\n", year);
  else lines.Format("Год: %d\nКвартал: %d\n", year, quarter);
  return lines;
}

const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kDrop = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const UINT WM_RESELECT_PERIOD = WM_APP + 0x136;
const char kNoRights[] = "Отсутствуют необходимые права.";
const char kNoData[] = "Данные отсутствуют.";
const char kSaveFailed[] = "Ошибка сохранения файла!";

const bool pageRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAGE_PERIODS, "", WS_CHILD, 0, 0, 484, 292, "MS Sans Serif", 8,
    {
        {IDC_RP_CAPTION, "STATIC", "Отчетный период", SS_LEFT, 4, 3, 236, 9},
        {IDC_RP_LOCKER, "STATIC", "", SS_RIGHT, 244, 3, 236, 9},
        {IDC_RP_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 2, 14, 480, 128},
        // The periods.
        {-1, "STATIC", "Год", SS_LEFT, 4, 150, 16, 8},
        {IDC_RP_YEAR, "COMBOBOX", "", kDrop, 22, 148, 40, 160},
        {IDC_RP_QUARTER, "COMBOBOX", "", kDrop, 64, 148, 24, 80},
        {IDC_RP_ADD, "BUTTON", "Добавить", kPush, 112, 147, 56, 14},
        {IDC_RP_COPY, "BUTTON", "копировать", kBox, 4, 165, 56, 10},
        {IDC_RP_CARRY, "BUTTON", "учет размещения", kBox, 64, 165, 76, 10},
        {IDC_RP_DELETE, "BUTTON", "Удалить", kPush, 112, 179, 56, 14},
        {IDC_RP_LOCK, "BUTTON", "Заблокировать", kBox, 4, 181, 70, 10},
        {IDC_RP_HISTORY, "BUTTON", "История", kPush, 4, 197, 50, 14},
        {IDC_RP_SAVE, "BUTTON", "Сохранить", kPush, 58, 197, 50, 14},
        {IDC_RP_RECALC, "BUTTON", "Пересчитать", kPush, 112, 197, 56, 14, 0, true},
        {-1, "STATIC", "Коэф. для взвешенных (сбросы):", SS_LEFT, 4, 217, 118, 8},
        {IDC_RP_FACTOR, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 122, 215, 24, 12},
        {IDC_RP_ALL_DISCHARGES, "BUTTON", "все", kBox, 148, 216, 25, 10},
        {-1, "STATIC", "Приказ №", SS_LEFT, 4, 231, 34, 8},
        {IDC_RP_ORDER, "STATIC", "", SS_LEFT, 40, 231, 40, 8},
        {IDC_RP_NOTE, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER, 4, 241, 166,
         22, 0, true},
        // The period's flags.
        {IDC_RP_CATEGORY_LABEL, "STATIC", "Категория объекта", SS_LEFT | SS_CENTERIMAGE, 176, 147, 76, 12},
        {IDC_RP_CATEGORY, "COMBOBOX", "", kDrop, 256, 147, 34, 90},
        {IDC_RP_NO_MUNICIPAL, "BUTTON", "Без начисления за коммунальные отходы", kBox, 176, 164, 170, 10},
        {IDC_RP_NO_FACTOR5, "BUTTON", "Не применять коэф.5 для отходов объекта без категории", kBox, 4, 278,
         236, 10},
        {IDC_RP_BEST_TECHNIQUES, "BUTTON", "Внедрены НДТ", kBox, 176, 176, 80, 10},
        {IDC_RP_PEK, "BUTTON", "Отчет ПЭК", kBox, 262, 176, 60, 10},
        {IDC_RP_PROGRAM_PERIOD, "BUTTON", "Период реализации программ, мероприятий (сбросы, коэф. 1)", kBox, 4, 266,
         236, 10},
        {IDC_RP_DO_NOT_EXPORT, "BUTTON", "Не выгружать", kBox, 176, 188, 80, 10},
        {IDC_RP_SPLIT_KBK, "BUTTON", "Деление по КБК", kBox, 262, 188, 80, 10, 0, true},
        {1074, "STATIC", "Отчет", SS_LEFT, 176, 201, 40, 8},
        {IDC_RP_NOTES, "BUTTON", "Примечания", kPush, 176, 210, 84, 14},
        {IDC_RP_ADVANCE_DATA, "BUTTON", "Данные авансирования", kPush, 262, 210, 87, 14},
        {IDC_RP_ENTERPRISE_INFO, "BUTTON", "Сведения о предприятии", kPush, 176, 227, 110, 14},
        // Printing, exports and the check.
        {1072, "STATIC", "Печать", SS_LEFT, 352, 147, 40, 8},
        {1022, "BUTTON", "Титульный лист", kPush, 352, 156, 64, 14},
        {1039, "BUTTON", "1. Стационарные", kPush, 418, 156, 64, 14},
        {1040, "BUTTON", "2. Передвижные", kPush, 352, 171, 64, 14},
        {1041, "BUTTON", "3. Сбросы", kPush, 418, 171, 64, 14},
        {1042, "BUTTON", "4. Отходы", kPush, 352, 186, 64, 14},
        {1043, "BUTTON", "Полный отчет", kPush, 418, 186, 64, 14},
        {1044, "BUTTON", "Сумма платежа", kPush, 352, 201, 64, 14},
        {IDC_RP_DATE_ON, "BUTTON", "Дата", kBox, 352, 219, 32, 10},
        {IDC_RP_PRINT_DATE, "SysDateTimePick32", "", WS_TABSTOP, 386, 217, 60, 13},
        {IDC_RP_NOTES_OPTION, "BUTTON", "Примечания", kBox, 418, 203, 60, 10, 0, true},
        {IDC_RP_PAGE_NUMBERS, "BUTTON", "Номер страницы", kBox, 418, 203, 64, 10, 0, true},
        {IDC_RP_SPLIT_SOURCES, "BUTTON", "Делить по источникам", kBox, 352, 233, 130, 10},
        {1071, "STATIC", "Экспорт", SS_LEFT, 352, 246, 40, 8},
        {IDC_RP_XML, "BUTTON", "XML", kPush, 352, 255, 28, 14},
        {IDC_RP_XML_LK, "BUTTON", "XML \"ЛК\"", kPush, 382, 255, 37, 14},
        {IDC_RP_REPORT_FOLDER, "BUTTON", "Папка отчетов", kPush, 352, 271, 64, 14},
        {1073, "STATIC", "Контроль", SS_LEFT, 421, 246, 40, 8},
        {IDC_RP_CONTROL, "BUTTON", "Контроль", kPush, 421, 255, 44, 14},
        {IDC_RP_ERROR_COUNT, "STATIC", "", SS_LEFT, 467, 258, 15, 8},
        {IDC_RP_SUBDIVISION, "BUTTON", "Код подр.", kPush, 418, 271, 46, 14, 0, true},
        {1084, "BUTTON", "XML", kPush, 0, 0, 10, 10, 0, true},
        {1089, "BUTTON", "XML", kPush, 0, 0, 10, 10, 0, true},
        {1048, "BUTTON", "!", kPush, 0, 0, 10, 10, 0, true},
        {1050, "BUTTON", "!", kPush, 0, 0, 10, 10, 0, true},
        {1051, "BUTTON", "!", kPush, 0, 0, 10, 10, 0, true},
        {1052, "BUTTON", "!", kPush, 0, 0, 10, 10, 0, true},
        {1053, "BUTTON", "!", kPush, 0, 0, 10, 10, 0, true},
        {1054, "BUTTON", "!", kPush, 0, 0, 10, 10, 0, true},
    }});

// Without a host nothing is saved and the answer is false, so the callers that test it, such as
// adding a period or the XML export, stop there.
bool SavePageData() { return g_WorkspaceHost ? g_WorkspaceHost->SaveData() : false; }

void RecalcPages(unsigned pages) {
  if (g_WorkspaceHost) g_WorkspaceHost->RecalcSectionPages(pages);
}


// These four tests tell PrintSection whether a section has anything to print. They read counts of
// the declaration, so they make sense only after CalcDeclaration has run on it.
bool HasStationary(const _DECL_CALC& d) { return d.n_stationary != 0; }
bool HasMobile(const _DECL_CALC& d) { return d.n_mobile != 0; }
// Either kind is enough: a period with storm water alone still has a discharge section to print.
bool HasWater(const _DECL_CALC& d) { return d.n_discharge != 0 || d.n_storm != 0; }
bool HasWaste(const _DECL_CALC& d) { return d.n_waste_groups != 0 || d.n_waste_groups_89 != 0; }
// The identifiers the export gave the saved open site, which its next save must keep,
// and the file the export saved with them, which that save replaces.
void TakeExportedIds(const _VORUN_XML_EXPORT& set) {
  // Only the loaded site with the same ___I as the open one is used; the other sites of the set
  // are passed over. The stamp is taken only if it belongs to the path of the open file, while the
  // three identifiers are taken in any case.
  EnterpriseData& open = g_CurEnterpriseFile.OBJ;
  for (const _ZERA_ITEM& item : set.zERA_v) {
    if (item.OBJ.___I != open.___I) continue;
    open.ID_EO = item.OBJ.ID_EO;
    open.ID_WO = item.OBJ.ID_WO;
    open.ID_WSO = item.OBJ.ID_WSO;
    if (item.OBJ.stamp.IsOf(g_CurEnterpriseFile.path)) open.stamp = item.OBJ.stamp;
  }
}

class ReportPeriodsPage : public WorkspacePage {
 public:
  // The window is created together with the page object. If that failed, PageWindow returns null
  // instead of a dialog without a handle.
  explicit ReportPeriodsPage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_PERIODS, parent); }
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.Refresh(); }
  void LockPage(int lock) override { dialog_.SetLock(lock != 0); }
  // The first argument is not used here. Only the lock box and the "Не выгружать" box depend on
  // the role; SetLock handles the other controls, and it leaves these two alone.
  void EnableRoleControls(bool, bool lockBoxes) override {
    dialog_.m_Lock.EnableWindow(lockBoxes);
    dialog_.m_DoNotExport.EnableWindow(lockBoxes);
  }

 private:
  CDlg_ReportPeriods dialog_;
};

}  // namespace dlg_report_periods

std::unique_ptr<WorkspacePage> MakeReportPeriodsPage(CWnd* parent) {
  return std::make_unique<dlg_report_periods::ReportPeriodsPage>(parent);
}

BEGIN_MESSAGE_MAP(CDlg_ReportPeriods, CChildPageDlg)
  ON_NOTIFY(SLN_SELECT, IDC_RP_LIST, &CDlg_ReportPeriods::OnPeriodSelected)
  ON_MESSAGE(dlg_report_periods::WM_RESELECT_PERIOD, &CDlg_ReportPeriods::OnReselect)
  ON_BN_CLICKED(IDC_RP_ADD, &CDlg_ReportPeriods::OnBtnAddPeriod)
  ON_BN_CLICKED(IDC_RP_DELETE, &CDlg_ReportPeriods::OnBtnDeletePeriod)
  ON_BN_CLICKED(IDC_RP_LOCK, &CDlg_ReportPeriods::OnChkLock)
  ON_BN_CLICKED(IDC_RP_RECALC, &CDlg_ReportPeriods::Recalculate)
  ON_BN_CLICKED(IDC_RP_HISTORY, &CDlg_ReportPeriods::OnBtnHistory)
  ON_BN_CLICKED(IDC_RP_SAVE, &CDlg_ReportPeriods::OnBtnSave)
  ON_BN_CLICKED(IDC_RP_REPORT_FOLDER, &CDlg_ReportPeriods::OnBtnReportFolder)
  ON_BN_CLICKED(IDC_RP_SUBDIVISION, &CDlg_ReportPeriods::OnBtnSubdivision)
  ON_EN_CHANGE(IDC_RP_FACTOR, &CDlg_ReportPeriods::OnChangeFactor)
  ON_BN_CLICKED(IDC_RP_NOTES, &CDlg_ReportPeriods::OnBtnNotes)
  ON_BN_CLICKED(IDC_RP_ENTERPRISE_INFO, &CDlg_ReportPeriods::OnBtnEnterpriseInfo)
  ON_BN_CLICKED(IDC_RP_ALL_DISCHARGES, &CDlg_ReportPeriods::OnChkAllDischarges)
  ON_BN_CLICKED(IDC_RP_NO_MUNICIPAL, &CDlg_ReportPeriods::OnChkNoMunicipalWaste)
  ON_BN_CLICKED(IDC_RP_NO_FACTOR5, &CDlg_ReportPeriods::OnChkNoFactor5)
  ON_BN_CLICKED(IDC_RP_BEST_TECHNIQUES, &CDlg_ReportPeriods::OnChkBestTechniques)
  ON_BN_CLICKED(IDC_RP_PROGRAM_PERIOD, &CDlg_ReportPeriods::OnChkProgramPeriod)
  ON_BN_CLICKED(IDC_RP_DO_NOT_EXPORT, &CDlg_ReportPeriods::OnChkDoNotExport)
  ON_BN_CLICKED(IDC_RP_SPLIT_SOURCES, &CDlg_ReportPeriods::OnChkSplitBySources)
  ON_BN_CLICKED(IDC_RP_DATE_ON, &CDlg_ReportPeriods::OnChkDate)
  ON_CBN_SELCHANGE(IDC_RP_YEAR, &CDlg_ReportPeriods::OnYearSelChange)
  ON_CBN_SELCHANGE(IDC_RP_CATEGORY, &CDlg_ReportPeriods::OnCategorySelChange)
  ON_BN_CLICKED(IDC_RP_ADVANCE_DATA, &CDlg_ReportPeriods::OnBtnAdvanceData)
  ON_BN_CLICKED(IDC_RP_CONTROL, &CDlg_ReportPeriods::OnBtnControl)
  ON_BN_CLICKED(IDC_RP_PRINT_TITLE, &CDlg_ReportPeriods::OnBtnPrintTitle)
  ON_BN_CLICKED(IDC_RP_PRINT_PAYMENT, &CDlg_ReportPeriods::OnBtnPrintPayment)
  ON_BN_CLICKED(IDC_RP_PRINT_FULL, &CDlg_ReportPeriods::OnBtnPrintFull)
  ON_BN_CLICKED(IDC_RP_PRINT_STATIONARY, &CDlg_ReportPeriods::OnBtnPrintStationary)
  ON_BN_CLICKED(IDC_RP_PRINT_MOBILE, &CDlg_ReportPeriods::OnBtnPrintMobile)
  ON_BN_CLICKED(IDC_RP_PRINT_DISCHARGES, &CDlg_ReportPeriods::OnBtnPrintDischarges)
  ON_BN_CLICKED(IDC_RP_PRINT_WASTE, &CDlg_ReportPeriods::OnBtnPrintWaste)
  ON_BN_CLICKED(IDC_RP_XML, &CDlg_ReportPeriods::OnBtnXmlExchange)
  ON_BN_CLICKED(IDC_RP_XML_LK, &CDlg_ReportPeriods::OnBtnXmlLk)
END_MESSAGE_MAP()

namespace dlg_report_periods {
// Set by the constructor and cleared by the destructor, so it is null whenever no page exists.
CDlg_ReportPeriods* openPage = nullptr;
}  // namespace dlg_report_periods

CDlg_ReportPeriods* OpenReportPeriodsPage() { return dlg_report_periods::openPage; }

CDlg_ReportPeriods::CDlg_ReportPeriods(CWnd* parent) : CChildPageDlg(IDD_PAGE_PERIODS, parent) {
  dlg_report_periods::openPage = this;
}

CDlg_ReportPeriods::~CDlg_ReportPeriods() {
  // If another page has been constructed since, the pointer already leads to that one and must
  // survive the end of this one.
  if (dlg_report_periods::openPage == this) dlg_report_periods::openPage = nullptr;
}

void CDlg_ReportPeriods::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_RP_LIST, m_List);
  DDX_Control(dx, IDC_RP_CAPTION, m_Caption);
  DDX_Control(dx, IDC_RP_LOCKER, m_Locker);
  DDX_Control(dx, IDC_RP_ORDER, m_Order);
  DDX_Control(dx, IDC_RP_ERROR_COUNT, m_ErrorCount);
  DDX_Control(dx, IDC_RP_YEAR, m_Year);
  DDX_Control(dx, IDC_RP_QUARTER, m_Quarter);
  DDX_Control(dx, IDC_RP_CATEGORY, m_Category);
  DDX_Control(dx, IDC_RP_COPY, m_Copy);
  DDX_Control(dx, IDC_RP_CARRY, m_Carry);
  DDX_Control(dx, IDC_RP_LOCK, m_Lock);
  DDX_Control(dx, IDC_RP_ALL_DISCHARGES, m_AllDischarges);
  DDX_Control(dx, IDC_RP_NO_MUNICIPAL, m_NoMunicipal);
  DDX_Control(dx, IDC_RP_NO_FACTOR5, m_NoFactor5);
  DDX_Control(dx, IDC_RP_PEK, m_Pek);
  DDX_Control(dx, IDC_RP_BEST_TECHNIQUES, m_BestTechniques);
  DDX_Control(dx, IDC_RP_PROGRAM_PERIOD, m_ProgramPeriod);
  DDX_Control(dx, IDC_RP_DO_NOT_EXPORT, m_DoNotExport);
  DDX_Control(dx, IDC_RP_DATE_ON, m_DateOn);
  DDX_Control(dx, IDC_RP_NOTES_OPTION, m_NotesOption);
  DDX_Control(dx, IDC_RP_PAGE_NUMBERS, m_PageNumbers);
  DDX_Control(dx, IDC_RP_SPLIT_SOURCES, m_SplitSources);
  DDX_Control(dx, IDC_RP_FACTOR, m_Factor);
  DDX_Control(dx, IDC_RP_NOTE, m_Note);
  DDX_Control(dx, IDC_RP_PRINT_DATE, m_PrintDate);
  DDX_Control(dx, IDC_RP_CATEGORY_LABEL, m_CategoryLabel);
}

BOOL CDlg_ReportPeriods::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB);
  CRect client;
  // For a client area 1000 wide the column gets 1000 - 772 = 228; for 800 the difference is 28,
  // and the minimum of 75 applies.
  m_List.GetClientRect(&client);
  // "К.Сумма" takes what the other columns leave of a wide list; never less than a
  // money column, so that the list stays readable in a narrower window.
  const int declaredWidth = std::max(client.Width() - 772, 75);
  // The mobile and storm-water amounts are shown when their pages are; otherwise their
  // columns stay 2 pixels wide, present but out of sight.
  const int mobileWidth = g_bMobilePage ? 75 : 2, stormWidth = g_bStormPage ? 75 : 2;
  // The order has to match the cells of PeriodRowCells, because FillPeriodList writes cell c into
  // column c. That is why hidden columns are kept narrow instead of being left out: dropping one
  // would shift the kCol indexes after it. The first column has width 0 and carries the row's
  // index cell.
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 0},         {"Год", 37},      {"Кв", 25},     {"№", 25},         {"Введен", 56},
                 {"Блок.", 56},    {"Стац.", 75},    {"Передв.", mobileWidth}, {"Сбросы", 75},    {"Отходы", 75},
                 {"TKO", 75},      {"Ливневка", stormWidth},  {"Сумма", 75},  {"П", 25},         {"К.Сумма", declaredWidth},
                 {"Коррекция", 75}, {"К оплате", 75}};
  int column = 0;
  for (const auto& c : columns) m_List.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);

  CString text;
  // The years go in without gaps from kFirstPeriodYear on, and YearListIndex relies on this order
  // to find the entry of a year.
  for (int year = kFirstPeriodYear; year <= kLastPeriodYear; ++year) {
    text.Format("%d", year);
    m_Year.AddString(text);
  }
  for (const char* quarter : {"1", "2", "3", "4"}) m_Quarter.AddString(quarter);
  for (const char* category : {"1", "2", "3", "4", "нет"}) m_Category.AddString(category);
  const YearQuarter start = DefaultYearQuarter(CTime::GetCurrentTime());
  // Quarters are numbered from 1 and list entries from 0, so quarter 3 selects entry 2.
  m_Quarter.SetCurSel(start.quarter - 1);
  m_Year.SetCurSel(YearListIndex(start.year));
  // SetCurSel sends no CBN_SELCHANGE, so the handler is called by hand to show or hide the quarter
  // and the carry-over box for the preset year.
  OnYearSelChange();

  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_PrintDate.SetRange(&low, &high);
  m_PrintDate.SetTime(CTime::GetCurrentTime());
  m_DateOn.SetCheck(BST_CHECKED);
  // Called by hand for the same reason: SetCheck raises no click, and m_strPrintDate would
  // otherwise stay unset until the user touches the box.
  OnChkDate();
  m_NotesOption.SetCheck(BST_CHECKED);
  m_PageNumbers.SetCheck(BST_CHECKED);
  m_SplitSources.SetCheck(BST_UNCHECKED);
  m_CategoryLabel.SetEmbossed(TRUE, 0);
  return TRUE;
}

// Returns null when no period is chosen or the index lies past the end. The pointer leads into the
// OTP_v vector, so adding, erasing or sorting periods makes it stale; ask again after such a step
// and after anything that may run one, such as a modal dialog.
PeriodData* CDlg_ReportPeriods::Current() {
  auto& periods = g_CurEnterpriseFile.OBJ.OTP_v;
  if (g_CurPeriodIndex < 0 || g_CurPeriodIndex >= static_cast<int32_t>(periods.size())) return nullptr;
  return &periods[g_CurPeriodIndex];
}

bool CDlg_ReportPeriods::Refresh() {
  FillPeriodList();
  return false;
}

// Recalculates the periods in memory while building their rows, then selects the last one, which
// becomes current through OnPeriodSelected. Returns false for a site without periods: no row is
// selected then, so a caller that needs the pages updated must do it itself, as OnBtnDeletePeriod
// does.
bool CDlg_ReportPeriods::FillPeriodList() {
  m_List.DeleteAllItems();
  if (CWnd* split = GetDlgItem(IDC_RP_SPLIT_KBK)) static_cast<CButton*>(split)->SetCheck(BST_CHECKED);
  EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  if (site.OTP_v.empty()) {
    // With no rows there will be no selection to reset the index, so it is cleared here and the
    // labels that describe a period are hidden.
    g_CurPeriodIndex = -1;
    m_Note.ShowWindow(SW_HIDE);
    m_Order.ShowWindow(SW_HIDE);
    m_ErrorCount.ShowWindow(SW_HIDE);
    return false;
  }
  {
    // The sums of the list; the period the user works on is told about when chosen.
    QuietCoefficientChecks quiet;
    // Rows are inserted in the order of OTP_v, so row i is period i. OnPeriodSelected uses the row
    // number as the index without any translation; sorting the list on its own would break that.
    for (size_t i = 0; i < site.OTP_v.size(); ++i) {
      PeriodData& period = site.OTP_v[i];
      RecalcPeriod(period, site.M, site.S);
      const std::vector<CString> cells = PeriodRowCells(period, static_cast<int>(i));
      const int row = m_List.InsertItem(static_cast<int>(i), cells[kColIndex]);
      for (int c = 1; c < kPeriodColumnCount; ++c) m_List.SetItemText(row, c, cells[c]);
    }
  }
  m_List.SelectItem(m_List.GetItemCount() - 1);
  return true;
}

// Makes the chosen row the current period, after settling unsaved edits of the previous one. On
// Yes they are saved, on No they are discarded; if either fails, the previous period stays
// current. While m_bPlacingNew is set nothing is asked. A row of -1 leaves no current period.
void CDlg_ReportPeriods::OnPeriodSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The question box and the reselection can bring further selection notices while this one is
  // still being handled; m_bSelecting makes them drop out here.
  if (m_bSelecting) return;
  m_bSelecting = true;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  bool keep = false;
  if (g_bDataChanged && !m_bPlacingNew) {
    if (AfxMessageBox("Сохранить изменения?", MB_YESNO) == IDYES) {
      // A failed save keeps the old period current, because moving on would clear g_bDataChanged
      // although the edits never reached the file.
      keep = !dlg_report_periods::SavePageData();
    } else {
      // The unsaved edits of the period and of the site record go; a file that cannot be
      // read back keeps them, still marked as changed.
      keep = !DiscardSiteChanges(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
      if (!keep && Current()) ShowCurrentPeriod();
    }
  }
  if (keep) {
    // The previous row stays current; the list shows it again once the click is done.
    PostMessage(dlg_report_periods::WM_RESELECT_PERIOD);
    return;
  }
  // From here the previous period's edits are either saved or dropped, so the marks can go. The
  // index is cleared first and set only for a row that exists in OTP_v.
  g_bHeaderChanged = 0;
  g_bDataChanged = 0;
  g_CurPeriodIndex = -1;
  if (row >= 0 && row < static_cast<int>(g_CurEnterpriseFile.OBJ.OTP_v.size())) {
    g_CurPeriodIndex = row;
    for (CButton* box : {&m_Copy, &m_Carry}) {
      box->SetCheck(BST_CHECKED);
      box->EnableWindow(TRUE);
    }
    GetDlgItem(IDC_RP_DELETE)->EnableWindow(TRUE);
    // Choosing a period asks for its recalculation: a year without factors is told again.
    ResetCoefficientWarnings();
    ShowCurrentPeriod();
  }
  m_bSelecting = false;
}

// The row is selected while m_bSelecting is still true, so OnPeriodSelected ignores the notice
// this causes. Clearing the flag before SelectItem would bring the save question up again, since
// the edits are still marked as changed.
LRESULT CDlg_ReportPeriods::OnReselect(WPARAM, LPARAM) {
  if (g_CurPeriodIndex >= 0 && g_CurPeriodIndex < m_List.GetItemCount()) m_List.SelectItem(g_CurPeriodIndex);
  m_bSelecting = false;
  return 0;
}

// Brings the controls and the section pages in line with the current period. The order matters:
// the category goes into its list before RefreshAfterImport, which reads it back from there and
// recalculates. Without a current period only the host's pages are updated.
void CDlg_ReportPeriods::ShowCurrentPeriod() {
  if (g_WorkspaceHost) g_WorkspaceHost->ForgetPagePeriods();
  PeriodData* period = Current();
  if (period) {
    CheckPeriodCoefficients(*period);
    m_Factor.SetWindowText(FormatNumber(period->VK));
    if (g_WorkspaceHost) g_WorkspaceHost->FormatPeriodText();
    // The list shows entry KT - 1, so 0 would select nothing and RefreshAfterImport would read the
    // selection back as 0. An unset category therefore becomes 1, the first entry.
    if (period->KT == 0) period->KT = 1;
    m_Category.SetCurSel(period->KT - 1);
    RefreshAfterImport();
    const struct {
      CButton& box;
      int flag;
    } boxes[] = {{m_AllDischarges, period->VKA}, {m_NoMunicipal, period->NKK},   {m_NoFactor5, period->N5O},
                 {m_Pek, period->PEK},           {m_BestTechniques, period->NDT}, {m_ProgramPeriod, period->SRP},
                 {m_DoNotExport, period->PARAM.NV}};
    for (const auto& b : boxes) b.box.SetCheck(b.flag != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  if (g_WorkspaceHost) g_WorkspaceHost->UpdatePages();
  // ShowNote reports missing data in a message box when there is no period; the test keeps that
  // box away when the page is merely empty.
  if (Current()) ShowNote();
}

void CDlg_ReportPeriods::OnChangeFactor() {
  PeriodData* period = Current();
  // Filling the field with SetWindowText in ShowCurrentPeriod raises EN_CHANGE as well. The focus
  // test lets only the user's typing through, so showing a period does not rewrite its factor from
  // the formatted text.
  if (GetFocus() != &m_Factor || !period) return;
  CString text;
  m_Factor.GetWindowText(text);
  period->VK = ParseFactor(text);
  dlg_report_periods::RecalcPages(kRecalcDischarge);
}

// Only shows the lock state; the period itself is changed by SetPeriodLock. The lock box is not in
// the list of disabled controls, so a locked period can still be unlocked from here.
void CDlg_ReportPeriods::SetLock(bool readOnly) {
  m_Locker.SetWindowText("");
  const int locked[] = {IDC_RP_BEST_TECHNIQUES, IDC_RP_PEK,    IDC_RP_NO_FACTOR5, IDC_RP_CATEGORY,
                        IDC_RP_NO_MUNICIPAL,    IDC_RP_ALL_DISCHARGES, IDC_RP_SAVE, IDC_RP_DELETE,
                        IDC_RP_RECALC,          IDC_RP_PROGRAM_PERIOD};
  for (int id : locked) GetDlgItem(id)->EnableWindow(!readOnly);
  m_Factor.SetReadOnly(readOnly);
  m_Lock.SetCheck(readOnly ? BST_CHECKED : BST_UNCHECKED);
  const PeriodData* period = Current();
  // The name appears only for a locked period whose _UID is above 1. An id that is no longer among
  // the users gives a negative index, and the label stays blank as cleared at the start.
  if (readOnly && period && period->_UID > 1) {
    const int user = g_Users.FindUserById(period->_UID);
    if (user >= 0) m_Locker.SetWindowText(g_Users.users[user].name);
  }
  m_Caption.SetWindowText(ReportPeriodCaption(period));
  if (!period) {
    m_Order.SetWindowText("");
    m_ErrorCount.SetWindowText("");
    m_Note.SetWindowText("");
  } else {
    ShowOrderNumber(true);
    ShowErrorCount(true);
  }
  Invalidate();
}

// Changes the lock of the current period and saves it through Recalculate. Returns false only when
// the user lacks the rights; with no current period it does nothing and still returns true.
// SetPagesLock runs in both outcomes, so after a refusal the box, already switched by the click,
// shows the real state again.
bool CDlg_ReportPeriods::SetPeriodLock(bool lock) {
  if (PeriodData* period = Current()) {
    const _USER_REC* user = HostUser();
    if (!MaySetPeriodLock(user, *period, lock)) {
      AfxMessageBox(dlg_report_periods::kNoRights);
      if (g_WorkspaceHost) g_WorkspaceHost->SetPagesLock();
      return false;
    }
    ApplyPeriodLock(*period, lock, user->id, CTime::GetCurrentTime());
    m_Lock.SetCheck(lock ? BST_CHECKED : BST_UNCHECKED);
    m_List.SetItemText(g_CurPeriodIndex, kColLocked, LockDateCell(*period));
    // Runs after ApplyPeriodLock, so it already sees the new state: a period with _B set is only
    // saved, while an unlocked one is worked out again first.
    Recalculate();
  }
  if (g_WorkspaceHost) g_WorkspaceHost->SetPagesLock();
  return true;
}

void CDlg_ReportPeriods::Recalculate() {
  PeriodData* period = Current();
  if (!period) return;
  // A locked period keeps its stored figures and skips this step. For an unlocked one
  // ShowCurrentPeriod does the calculation, by way of RefreshAfterImport and the pages.
  if (period->_B == 0) ShowCurrentPeriod();
  // Marked as changed even if no figure moved, so that the save that follows counts as pending.
  g_bDataChanged = 1;
  dlg_report_periods::SavePageData();
}

void CDlg_ReportPeriods::OnChkLock() {
  PeriodData* period = Current();
  if (GetFocus() != &m_Lock || !period) return;
  // Copied before the question is shown, so the text does not depend on the pointer later on.
  const int y = period->Y, k = period->K, n = period->N;
  CString question;
  if (m_Lock.GetCheck() == BST_CHECKED) {
    question.Format(
        "Блокирование отчетного периода!\n\nНеобходимо для экспорта данных.\n\nПоследствия:\n- сохранние данных\n"
        "- запрет изменения данных\n- запрет удаления периода\n- сохранение нормативов платы \nи коэффициентов из "
        "текущего справочника\n  в блокируемом периоде\n\nВы согласны заблокировать отчетный период за %d год, %d "
        "квартал, № %d ?",
        y, k, n);
    if (AfxMessageBox(question, MB_YESNO) == IDYES) {
      // The history entry is written only if the lock was really set; SetPeriodLock has reported a
      // refusal by then. Current() is asked again because the save lies in between.
      if (SetPeriodLock(true)) g_CurEnterpriseFile.log_action(5, HostUserId(), Current(), "");
    } else {
      SetPeriodLock(false);
    }
    return;
  }
  question.Format(
      "Разблокирование отчетного периода!\n\nПоследствия:\n- возможность удалить период\n- возможность изменить "
      "данные\n- изменение нормативов платы \n   и коэффициентов из текущего справочника\n\nВы согласны "
      "разблокировать отчетный период за %d год, %d квартал, № %d ?",
      y, k, n);
  if (AfxMessageBox(question, MB_YESNO) == IDYES) {
    if (SetPeriodLock(false)) g_CurEnterpriseFile.log_action(6, HostUserId(), Current(), "");
  } else {
    // The period stays locked as it was, by its locker: only the box is ticked again.
    m_Lock.SetCheck(BST_CHECKED);
  }
}

// Builds the new period aside, asks, and only after Yes puts it into the file, so leaving earlier
// changes no period list. Then it selects the new row, carries the waste remainders over where
// that applies, and lets Recalculate work the period out and save it.
void CDlg_ReportPeriods::OnBtnAddPeriod() {
  using namespace dlg_report_periods;
  const _USER_REC* user = HostUser();
  if (!MayEditPeriods(user)) {
    AfxMessageBox(kNoRights);
    return;
  }
  if (!SavePageData()) return;
  const bool copy = m_Copy.GetCheck() == BST_CHECKED;
  const bool carry = m_Carry.GetCheck() == BST_CHECKED;
  CString text;
  if (m_Year.GetCurSel() >= 0) m_Year.GetLBText(m_Year.GetCurSel(), text);
  // Without a selection the text is empty and atoi gives 0, a year the list does not hold; the
  // test below then stops with the message.
  const int year = std::atoi(text);
  text.Empty();
  if (m_Quarter.GetCurSel() >= 0) m_Quarter.GetLBText(m_Quarter.GetCurSel(), text);
  const int quarter = NewPeriodQuarter(year, std::atoi(text));
  if (YearListIndex(year) < 0 || quarter < 1) {
    AfxMessageBox("Выберите год и квартал отчетного периода.");
    return;
  }
  // Points into OTP_v and is valid only until push_back, which may move the periods in memory. Its
  // last use is in the text of the question; made is an object of its own and can be used
  // afterwards.
  const PeriodData* source = copy ? Current() : nullptr;
  EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  const PeriodData made = BuildNewPeriod(site, year, quarter, source, user->id, CTime::GetCurrentTime());
  CString from;
  if (source)
    from.Format("\n\n=========================\nБудут использованы данные отчета:\n\n%s№ %d\n\n",
                PeriodLines(source->Y, source->K).GetString(), source->N);
  CString question = "Создать новый отчетный период? \n\n" + PeriodLines(year, quarter);
  // A period of that year and quarter is there already: the new one gets the next number.
  if (made.N > 0) {
    CString exists;
    exists.Format("Такой отчетный период уже существует.\nБудет создан отчет № %d.\n\n", made.N);
    question = exists + question;
  }
  if (AfxMessageBox(question + from, MB_YESNO) != IDYES) return;

  if (g_WorkspaceHost) g_WorkspaceHost->ForgetPagePeriods();
  site.OTP_v.push_back(made);
  site.sort_OTP();
  // The list's own selections on the way to the new period ask nothing: what is in memory,
  // the new period with it, is saved by the recalculation below.
  m_bPlacingNew = true;
  {
    // The selections on the way tell nothing: the recalculation below is the one the
    // user asked for, and it tells of a year without factors once.
    QuietCoefficientChecks quiet;
    FillPeriodList();
    // sort_OTP may have put the new period anywhere, and FillPeriodList has just selected the last
    // row. The year, quarter and number together find the right one.
    for (size_t i = 0; i < site.OTP_v.size(); ++i) {
      const PeriodData& p = site.OTP_v[i];
      if (p.Y == made.Y && p.K == made.K && p.N == made.N) {
        m_List.SelectItem(static_cast<int>(i));
        break;
      }
    }
  }
  m_bPlacingNew = false;
  ResetCoefficientWarnings();
  // The waste remainders of the copied rows carry over into the new period.
  if (carry && year < 2016)
    if (PeriodData* current = Current()) CarryOverWasteRemainders(*current);
  if (g_WorkspaceHost) g_WorkspaceHost->PeriodCreated();
  Recalculate();
}

void CDlg_ReportPeriods::OnBtnDeletePeriod() {
  using namespace dlg_report_periods;
  if (!MayEditPeriods(HostUser())) {
    AfxMessageBox(kNoRights);
    return;
  }
  PeriodData* period = Current();
  if (!period) return;
  // Tested before the save and the question, so a locked period is refused with nothing written.
  if (period->_B != 0) {
    AfxMessageBox("Период заблокирован.\nУдаление запрещено!");
    return;
  }
  if (!SavePageData()) return;
  // Fetched again, as the save lies in between and the pointer is needed for both the question and
  // the copy below.
  period = Current();
  CString question;
  question.Format("Удалить отчетный период? \n\n%s№ %d", PeriodLines(period->Y, period->K).GetString(), period->N);
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  if (g_WorkspaceHost) g_WorkspaceHost->ForgetPagePeriods();
  auto& periods = g_CurEnterpriseFile.OBJ.OTP_v;
  // The history entry needs the period after it has left the vector, so a copy is made before
  // erase.
  const PeriodData removed = *period;
  periods.erase(periods.begin() + g_CurPeriodIndex);
  // After erase the old index would name the next period, or none at all. It is cleared before the
  // save so that no code run by it takes a neighbour for the current period.
  g_CurPeriodIndex = -1;
  g_bDataChanged = 1;
  // The history tells of a deletion only once the file no longer holds the period.
  if (SavePageData()) g_CurEnterpriseFile.log_action(3, HostUserId(), &removed, "");
  // When periods remain, selecting the last row updates the pages; after the last deletion nothing
  // is selected, so the pages have to be told here.
  if (!FillPeriodList() && g_WorkspaceHost) g_WorkspaceHost->UpdatePages();
}

void CDlg_ReportPeriods::OnBtnHistory() {
  if (g_WorkspaceHost) g_WorkspaceHost->ShowHistory();
}

void CDlg_ReportPeriods::OnBtnSave() { dlg_report_periods::SavePageData(); }

void CDlg_ReportPeriods::OnBtnReportFolder() { OpenReportFolder(); }

void CDlg_ReportPeriods::OnBtnSubdivision() { AfxMessageBox("Отключено"); }

// The further commands: the note, the order and error labels, the payer search, the
// period's flags, the year and the category, the advance-payment modes, the check.

void CDlg_ReportPeriods::OnBtnNotes() {
  if (!MayEditPeriods(HostUser())) {
    AfxMessageBox(dlg_report_periods::kNoRights);
    return;
  }
  PeriodData* period = Current();
  if (!period) {
    AfxMessageBox(dlg_report_periods::kNoData);
    return;
  }
  CDlg_Text dialog(this);
  dialog.m_strText = period->PARAM.N;
  if (dialog.DoModal() != IDOK || !dialog.m_bChanged) return;
  // The text dialog ran its own message loop, so the period is looked up again before the note is
  // written; if none is current any more, the text is dropped.
  period = Current();
  if (!period) return;
  period->PARAM.N = dialog.m_strText;
  g_bDataChanged = 1;
  ShowNote();
}

void CDlg_ReportPeriods::ShowNote() {
  const PeriodData* period = Current();
  if (!period) {
    AfxMessageBox(dlg_report_periods::kNoData);
    return;
  }
  if (!period->PARAM.N.IsEmpty()) {
    m_Note.ShowWindow(SW_SHOW);
    m_Note.SetWindowText(period->PARAM.N);
  } else {
    m_Note.ShowWindow(SW_HIDE);
  }
  m_Note.Invalidate();
}

void CDlg_ReportPeriods::ShowOrderNumber(bool show) {
  const PeriodData* period = Current();
  if (!period) return;
  m_Order.ShowWindow(SW_HIDE);
  if (show) {
    CString text;
    text.Format("%d", period->PR);
    m_Order.SetWindowText(text);
    m_Order.ShowWindow(SW_SHOW);
  }
  m_Order.Invalidate();
}

void CDlg_ReportPeriods::ShowErrorCount(bool show) {
  const PeriodData* period = Current();
  if (!period) return;
  m_ErrorCount.ShowWindow(SW_HIDE);
  if (show) {
    CString text;
    // With no errors the label is shown blank and not as 0; three errors give "3".
    if (!period->PARAM.ERR.empty()) text.Format("%d", static_cast<int>(period->PARAM.ERR.size()));
    m_ErrorCount.SetWindowText(text);
    m_ErrorCount.ShowWindow(SW_SHOW);
  }
  m_ErrorCount.Invalidate();
}

void CDlg_ReportPeriods::OnBtnEnterpriseInfo() {
  const CString& inn = g_CurEnterpriseFile.OBJ.INN;
  WriteActionLog(HostUserId(), g_HostName, 22, inn);
  if (g_WorkspaceHost) g_WorkspaceHost->_findFP_ByINN(PayerSearchRequest(inn));
}

// Takes the state of a box into the period's flag as 1 or 0. The click has already changed the
// box, so without the rights it is set back from the flag. Callers must stop on false, or they
// would recalculate for nothing.
bool CDlg_ReportPeriods::TakeFlag(CButton& box, int16_t& flag) {
  if (!MayEditPeriods(HostUser())) {
    // The box shows the period's flag again; nothing changes.
    box.SetCheck(flag != 0 ? BST_CHECKED : BST_UNCHECKED);
    AfxMessageBox(dlg_report_periods::kNoRights);
    return false;
  }
  flag = box.GetCheck() == BST_CHECKED ? 1 : 0;
  return true;
}

void CDlg_ReportPeriods::OnChkAllDischarges() {
  PeriodData* period = Current();
  if (GetFocus() != &m_AllDischarges || !period) return;
  if (!TakeFlag(m_AllDischarges, period->VKA)) return;
  // The handlers of these flags name only the pages their flag affects: discharges here, both
  // waste pages for N5O, and all four sections for NDT. A flag that gains influence on another
  // section needs its bit added.
  dlg_report_periods::RecalcPages(kRecalcDischarge);
}

void CDlg_ReportPeriods::OnChkNoMunicipalWaste() {
  PeriodData* period = Current();
  if (GetFocus() != &m_NoMunicipal || !period) return;
  if (!TakeFlag(m_NoMunicipal, period->NKK)) return;
  g_bDataChanged = 1;
  dlg_report_periods::RecalcPages(kRecalcWaste);
}

void CDlg_ReportPeriods::OnChkNoFactor5() {
  PeriodData* period = Current();
  if (GetFocus() != &m_NoFactor5 || !period) return;
  if (!TakeFlag(m_NoFactor5, period->N5O)) return;
  dlg_report_periods::RecalcPages(kRecalcWaste | kRecalcWaste2);
}

void CDlg_ReportPeriods::OnChkBestTechniques() {
  PeriodData* period = Current();
  if (GetFocus() != &m_BestTechniques || !period) return;
  if (!TakeFlag(m_BestTechniques, period->NDT)) return;
  g_bDataChanged = 1;
  dlg_report_periods::RecalcPages(kRecalcWaste | kRecalcStationary | kRecalcDischarge | kRecalcWaste2);
}

void CDlg_ReportPeriods::OnChkProgramPeriod() {
  PeriodData* period = Current();
  if (GetFocus() != &m_ProgramPeriod || !period) return;
  if (!TakeFlag(m_ProgramPeriod, period->SRP)) return;
  dlg_report_periods::RecalcPages(kRecalcDischarge);
}

void CDlg_ReportPeriods::OnChkDoNotExport() {
  PeriodData* period = Current();
  if (GetFocus() != &m_DoNotExport || !period) return;
  if (!MayEditPeriods(HostUser())) {
    m_DoNotExport.SetCheck(period->PARAM.NV != 0 ? BST_CHECKED : BST_UNCHECKED);
    AfxMessageBox(dlg_report_periods::kNoRights);
    return;
  }
  period->PARAM.NV = m_DoNotExport.GetCheck() == BST_CHECKED ? 1 : 0;
  g_bDataChanged = 1;
  // The mark belongs to the quarter cell of the list, so that cell is rewritten at once; no
  // section page is recalculated.
  m_List.SetItemText(g_CurPeriodIndex, kColQuarter, QuarterCell(*period));
}

void CDlg_ReportPeriods::OnChkSplitBySources() {
  m_bSplitBySources = m_SplitSources.GetCheck() == BST_CHECKED ? 1 : 0;
}

void CDlg_ReportPeriods::OnChkDate() {
  if (m_DateOn.GetCheck() != BST_CHECKED) {
    // Ten blanks, as long as a printed date such as "05 03 2024", so the text on the forms keeps
    // its length when the date is switched off.
    m_strPrintDate = "          ";
    return;
  }
  CTime picked;
  m_PrintDate.GetTime(picked);
  m_strPrintDate = picked.Format("%d %m %Y");
}

void CDlg_ReportPeriods::OnYearSelChange() {
  CString text;
  if (m_Year.GetCurSel() >= 0) m_Year.GetLBText(m_Year.GetCurSel(), text);
  // Quarters exist only up to 2015: for 2015 the quarter and the carry-over box are shown, for
  // 2016 they are hidden. With no year selected atoi gives 0, which shows them.
  const int show = std::atoi(text) < 2016 ? SW_SHOW : SW_HIDE;
  m_Quarter.ShowWindow(show);
  m_Carry.ShowWindow(show);
  m_Quarter.Invalidate();
  m_Carry.Invalidate();
}

void CDlg_ReportPeriods::OnCategorySelChange() {
  PeriodData* period = Current();
  if (period && !MayEditPeriods(HostUser())) {
    // The list already shows the new choice, so it is put back to the stored category: KT 3
    // selects entry 2.
    m_Category.SetCurSel(period->KT - 1);
    AfxMessageBox(dlg_report_periods::kNoRights);
    return;
  }
  RefreshAfterImport();
}

// Takes the category from the list into the period and recalculates the four sections. The list is
// the source here, so anyone who changes KT must set the list first, as ShowCurrentPeriod does, or
// the old entry overwrites it.
void CDlg_ReportPeriods::RefreshAfterImport() {
  PeriodData* period = Current();
  if (!period) return;
  // Entry 0 becomes category 1, and "нет", entry 4, becomes 5. This has to come before
  // RecalcPages, which would otherwise work with the previous category.
  period->KT = static_cast<int16_t>(m_Category.GetCurSel() + 1);
  dlg_report_periods::RecalcPages(kRecalcWaste | kRecalcStationary | kRecalcDischarge | kRecalcWaste2);
  // Both boxes are hidden first; only m_NoFactor5 can come back, when the face of the category
  // asks for it.
  m_Pek.ShowWindow(SW_HIDE);
  m_NoFactor5.ShowWindow(SW_HIDE);
  const CategoryFace face = CategoryFaceOf(period->KT);
  m_CategoryLabel.SetBackground(face.face, face.end, face.gradient);
  if (g_WorkspaceHost) g_WorkspaceHost->ShowCategoryFace(face.face, face.end, face.gradient);
  if (face.showsNoFactor5) m_NoFactor5.ShowWindow(SW_SHOW);
  m_Pek.Invalidate();
  m_NoFactor5.Invalidate();
}

void CDlg_ReportPeriods::OnBtnAdvanceData() {
  PeriodData* period = Current();
  if (!period) return;
  CDlg_PeriodParams dialog(this);
  // The dialog works on a copy, so Cancel leaves the period as it was. The block is written back
  // whole, and only if OK was pressed and something was changed.
  dialog.m_Params = period->PARAM;
  dialog.m_bReadOnly = MayEditPeriods(HostUser()) ? 0 : 1;
  if (dialog.DoModal() != IDOK || !dialog.m_bModified) return;
  if ((period = Current()) == nullptr) return;
  period->PARAM = dialog.m_Params;
  g_bDataChanged = 1;
}

void CDlg_ReportPeriods::OnBtnControl() {
  using namespace dlg_report_periods;
  const CString inn = g_CurEnterpriseFile.OBJ.INN;
  WriteActionLog(HostUserId(), g_HostName, 32, inn);
  if (!MayEditPeriods(HostUser())) {
    AfxMessageBox(kNoRights);
    return;
  }
  PeriodData* period = Current();
  if (!period) {
    AfxMessageBox(kNoData);
    return;
  }
  CDlg_PeriodErrors dialog(this);
  dialog.m_Params = period->PARAM;
  dialog.m_strInn = inn;
  const INT_PTR result = dialog.DoModal();
  if (result == IDOK && dialog.m_bChanged) {
    if ((period = Current()) != nullptr) {
      // The block is stored and saved at once, not left for the next save, and the error count and
      // the declared amount in the list follow it.
      period->PARAM = dialog.m_Params;
      g_bDataChanged = 1;
      ShowErrorCount(true);
      SavePageData();
      m_List.SetItemText(g_CurPeriodIndex, kColDeclared, DeclaredAmountCell(*period));
    }
  }
  // The re-read counts even if the dialog was not closed with OK. A locked period is not
  // recalculated, so the lock is lifted for the recalculation and set afterwards; with the rights
  // to do so, the period ends up locked.
  if (dialog.m_bReread) {
    SetPeriodLock(false);
    Recalculate();
    SetPeriodLock(true);
  }
}

// Saves the data and works out the declaration every print starts from. It raises g_bKeepRunning;
// RunPrint lowers it again, so a caller that gives up after a true result must do that itself, as
// PrintSection does. On false no flag was touched. A null title leaves the wait window to the
// caller.
bool CDlg_ReportPeriods::CalcPrintedPeriod(_DECL_CALC& decl, const char* waitTitle) {
  if (!Current()) {
    AfxMessageBox(dlg_report_periods::kNoData, MB_ICONINFORMATION);
    return false;
  }
  dlg_report_periods::SavePageData();
  g_bKeepRunning = 1;
  g_bBatchMode = 0;
  if (waitTitle) ShowWait(waitTitle);
  const PeriodData& period = *Current();
  decl.clear();
  // The year, quarter and number together pick the period, because one quarter can have several
  // reports.
  decl.CalcDeclaration(g_CurEnterpriseFile.OBJ, period.Y, period.K, period.N, 0, false);
  return true;
}

// The dialog object is kept for the life of the page, but its window is destroyed after each
// print. A second call during a print only changes the title; the next print creates the window
// anew.
void CDlg_ReportPeriods::ShowWait(const char* title) {
  if (!m_pWait) m_pWait = std::make_unique<CWaitDlg>(this);
  if (!m_pWait->GetSafeHwnd()) m_pWait->Create(IDD_WAIT, this);
  m_pWait->m_Title.SetWindowText(title);
  m_pWait->ShowWindow(SW_SHOW);
  m_pWait->UpdateWindow();
}

// Runs one print job with the page's options and then clears up: the wait window is destroyed and
// both global flags are lowered. The wait window should be up before the call, since the progress
// object is built from m_pWait.
void CDlg_ReportPeriods::RunPrint(_DECL_CALC& decl, const char* formName, const std::function<void()>& forms) {
  WaitFormProgress progress(m_pWait.get());
  RunPrintJob(decl, [&] {
    decl.form_flag_1 = m_bSplitBySources;
    decl.form_flag_2 = m_bNotes;
    decl.form_text_1 = m_strPrintDate;
    decl.form_flag_3 = m_bPageNumbers;
    decl.wait_window = &progress;
    forms();
  }, formName);
  // progress lives on this stack frame while decl belongs to the caller, so the pointer is cleared
  // before it can outlive its object.
  decl.wait_window = nullptr;
  if (m_pWait && m_pWait->GetSafeHwnd()) m_pWait->DestroyWindow();
  g_bKeepRunning = 0;
  g_bBatchMode = 0;
}

void CDlg_ReportPeriods::OnBtnPrintTitle() {
  _DECL_CALC decl;
  if (!CalcPrintedPeriod(decl, "Титульный лист.")) return;
  RunPrint(decl, "Титульный лист", [&] { PrintTitleForms(decl); });
}

void CDlg_ReportPeriods::OnBtnPrintPayment() {
  _DECL_CALC decl;
  if (!CalcPrintedPeriod(decl, "Расчет суммы платежа.")) return;
  // The charges are worked out first; a yearly period then switches with_payments on before
  // CalcDeclarationAnnual, so that the advance payments enter the yearly calculation.
  decl.calc_charges(false);
  if (Current()->K == 5) {
    decl.with_payments = 1;
    decl.CalcDeclarationAnnual();
    if (g_WorkspaceHost && g_WorkspaceHost->SiteCount() > 1)
      AfxMessageBox("У предприятия несколько объектов.\n\nАвансовые платежи в данной форме будут учтены в полном "
                    "объеме.\n\nДля корректного учета данных авансовых платежей отчет необходимо формировать из "
                    "перечня промплощадок!",
                    MB_ICONINFORMATION);
  }
  RunPrint(decl, "Расчет суммы платежа", [&] { PrintPaymentCalcForms(decl); });
}

void CDlg_ReportPeriods::OnBtnPrintFull() {
  using namespace dlg_report_periods;
  EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  WriteActionLog(HostUserId(), g_HostName, 15, site.INN);
  if (!Current()) {
    AfxMessageBox(kNoData, MB_ICONINFORMATION);
    return;
  }
  SavePageData();
  // Each matching catchment brings its own message; it is advice only, and the report goes on.
  for (const StormCatchment& catchment : site.LIVN)
    if (catchment.IF == 1 && catchment.IH == 15)
      AfxMessageBox("Расчет ливневки выполнен для социальной сферы!\n\nРекомендуется: Прочие отрасли!",
                    MB_ICONINFORMATION);
  m_bPageNumbers = m_PageNumbers.GetCheck() == BST_CHECKED ? 1 : 0;
  const bool yearly = Current()->K == 5;
  // Without a host the open site counts as the only one, and the question about a consolidated
  // report is skipped.
  const int sites = g_WorkspaceHost ? g_WorkspaceHost->SiteCount() : 1;
  if (sites > 1) {
    CString question;
    question.Format("Организация имеет %d промплощадки.\nРекомендуется выполнить сводный отчет включающий все "
                    "промплощадки.\nCводный отчет по всем промплощадкам выполняется из \"Перечня промплощадок "
                    "организации\"\n\nПродолжить создание отчета для отдельной промплощадки?",
                    sites);
    if (yearly) question += "\n\nАвансовые платежи, если они есть, будут вычтены из платы за год.";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  _DECL_CALC decl;
  // No title is passed, so the calculation runs without a wait window; it comes up after
  // calc_charges, just before the yearly part and the printing.
  if (!CalcPrintedPeriod(decl, nullptr)) return;
  decl.calc_charges(false);
  ShowWait("Расчет суммы платежа.");
  if (yearly) {
    decl.with_payments = 1;
    decl.CalcDeclarationAnnual();
  }
  RunPrint(decl, "Расчет платы", [&] { PrintFullReport(decl, false); });
}

// Common path of the section prints: calculate, stop if the section has no rows, then print under
// the section's name. waitTitle takes the declaration because a title may depend on what was
// found, as with discharges, so it can be called only after the calculation.
void CDlg_ReportPeriods::PrintSection(const std::function<const char*(const _DECL_CALC&)>& waitTitle,
                                      bool (*hasRows)(const _DECL_CALC&),
                                      const std::function<void(_DECL_CALC&)>& forms) {
  _DECL_CALC decl;
  if (!CalcPrintedPeriod(decl, nullptr)) return;
  if (!hasRows(decl)) {
    AfxMessageBox(dlg_report_periods::kNoData, MB_ICONINFORMATION);
    // RunPrint is not reached on this path, so the flags raised by CalcPrintedPeriod are lowered
    // here.
    g_bKeepRunning = 0;
    g_bBatchMode = 0;
    return;
  }
  // The section's name without the closing point names its document.
  CString name = waitTitle(decl);
  name.TrimRight('.');
  ShowWait(waitTitle(decl));
  RunPrint(decl, name, [&] {
    DeclWord(decl)->SetOrientationAtEnd(1);
    forms(decl);
  });
}

void CDlg_ReportPeriods::OnBtnPrintStationary() {
  PrintSection([](const _DECL_CALC&) { return "Стационарные источники."; }, dlg_report_periods::HasStationary,
               [](_DECL_CALC& d) { PrintStationaryForms(d); });
}

void CDlg_ReportPeriods::OnBtnPrintMobile() {
  PrintSection([](const _DECL_CALC&) { return "Передвижные источники."; }, dlg_report_periods::HasMobile,
               [](_DECL_CALC& d) { PrintMobileForms(d); });
}

void CDlg_ReportPeriods::OnBtnPrintDischarges() {
  auto title = [](const _DECL_CALC& d) {
    return d.n_discharge != 0 ? "Организованные сбросы." : "Не организованные сбросы.";
  };
  PrintSection(title, dlg_report_periods::HasWater, [this](_DECL_CALC& d) {
    // Organized discharges come first. With both kinds present the cursor moves to the end of the
    // document, so the storm-water forms follow the first ones, and the wait title changes. With
    // storm water alone the title was right from the start.
    if (d.n_discharge != 0) {
      PrintDischargeForms(d);
      if (d.n_storm != 0) DeclWord(d)->GoToEnd();
    }
    if (d.n_storm != 0) {
      if (d.n_discharge != 0) ShowWait("Не организованные сбросы.");
      PrintStormWaterForms(d);
    }
  });
}

void CDlg_ReportPeriods::OnBtnPrintWaste() {
  PrintSection([](const _DECL_CALC&) { return "Отходы."; }, dlg_report_periods::HasWaste,
               [](_DECL_CALC& d) { PrintWasteForms(d); });
}

void CDlg_ReportPeriods::OnBtnXmlExchange() {
  using namespace dlg_report_periods;
  WriteActionLog(HostUserId(), g_HostName, 26, g_CurEnterpriseFile.OBJ.INN);
  const PeriodData* period = Current();
  if (!period) {
    AfxMessageBox(kNoData);
    return;
  }
  // Copied by value, because the save below may touch the periods, while the year and quarter are
  // still needed for the set and the file name.
  const PeriodData current = *period;
  const EnterpriseData* first = g_WorkspaceHost ? g_WorkspaceHost->FirstListedSite() : nullptr;
  const CString inn = first ? first->INN : g_CurEnterpriseFile.OBJ.INN;
  // The INN becomes part of file names, so it is checked before anything is loaded or written
  // under it.
  if (!IsSafePathKey(inn)) {
    AfxMessageBox(kSaveFailed);
    return;
  }
  // The export reads the sites from disk and may give the open one identifiers: it is
  // saved first, and takes those identifiers afterwards.
  if (!SavePageData()) return;
  _VORUN_XML_EXPORT set;
  // The export takes a range; equal ends narrow it to the one chosen period.
  set.Y1 = set.Y2 = static_cast<uint16_t>(current.Y);
  set.K1 = set.K2 = static_cast<uint16_t>(current.K);
  set.expOBJ_sel = 1;
  set.expOBJ_need = 1;
  LoadEnterpriseFiles(inn, set.zERA_v);
  CreateFolder(_base_patch + "Xml_rep\\");
  const bool written = set._export(ExchangeFileName(inn, current.Y, current.K, CTime::GetCurrentTime()), false);
  // Done even when the export failed, because the files may already carry the new identifiers by
  // then. The message about a failure comes after it.
  TakeExportedIds(set);
  if (!written) AfxMessageBox(kSaveFailed);
}

void CDlg_ReportPeriods::OnBtnXmlLk() {
  using namespace dlg_report_periods;
  const PeriodData* period = Current();
  if (!period) return;
  const uint16_t year = static_cast<uint16_t>(period->Y);
  SavePageData();
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  LkDeclData data;
  data.clear();
  data.inn_sel = site.INN;
  data.report_year = year;
  // The first two characters of the code are kept and filled up with zeros to eight: "45382000"
  // gives "45" and then "45000000".
  data.region_oktmo = site.M.Left(2);
  while (data.region_oktmo.GetLength() < 8) data.region_oktmo += "0";
  CTime picked;
  // The chosen date is stamped only if the box is ticked and the picker holds a valid one;
  // otherwise data stays as prepared above.
  if (m_DateOn.GetCheck() == BST_CHECKED && m_PrintDate.GetTime(picked) == GDT_VALID) data.StampAt(picked, CTime::GetCurrentTime());
  // The key is checked first, so for a refused INN nothing is collected and the save error is
  // shown. An empty outcome brings no message.
  const CString text = IsSafePathKey(data.inn_sel)
                           ? LkExportOutcome(data, CollectLkDeclaration(data, "", site.___I))
                           : CString(kSaveFailed);
  if (!text.IsEmpty()) AfxMessageBox(text, MB_OK);
}
