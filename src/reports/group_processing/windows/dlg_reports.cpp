/*
 * Registers the template of the reports window, fills its lists and runs its two reports, the
 * count of entered reports and the list of documents. A button handler copies the controls into
 * members with ReadSettings, makes a filter of them, collects what matches and passes it to a
 * writer. The writer fills either a worksheet or the office suite's sheet, using the same
 * cell-writing function for both. The order of users_v and doc_type_v is that of the combo boxes,
 * so a selected index leads straight to its entry.
 */
#include "reports/group_processing/windows/dlg_reports.h"

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/unread_files.h"
#include "documents/settlement/doc_types.h"
#include "office/output_name.h"
#include "office/report_sheet.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/podr_info.h"
#include "reports/group_processing/entered_reports.h"
#include "reports/group_processing/report_cells.h"
#include "ui/wait_progress.h"
#include "workspace/workspace_host.h"

namespace dlg_reports {

// CBS_SORT affects strings added with AddString. The lists are filled with InsertString, which
// keeps the given position, and ReadSettings relies on that.
const DWORD kList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
const DWORD kPicker = DTS_SHORTDATEFORMAT | DTS_UPDOWN | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

const char kNoData[] = "Данные отсутствуют.";  // string table
const char kAllUsers[] = "Все пользователи";
const char kAllTypes[] = "Все типы документов";

// The variable exists for its initialiser, which registers the template while the program's
// statics are set up.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_REPORTS, "Отчеты", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 302, 137, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Период, с", SS_LEFT, 2, 2, 38, 12},
        {IDC_REP_DATE_FROM, "SysDateTimePick32", "", kPicker, 46, 2, 54, 12},
        {-1, "STATIC", "по", SS_LEFT, 103, 2, 11, 12},
        {IDC_REP_DATE_TO, "SysDateTimePick32", "", kPicker, 116, 2, 54, 12},
        {-1, "STATIC", "Инспектор", SS_LEFT, 2, 22, 42, 12},
        {IDC_REP_INSPECTOR, "COMBOBOX", "", kList, 46, 22, 124, 162},
        {IDC_REP_COUNT, "BUTTON", "Количество введенных отчетов  НВОС", kButton, 2, 41, 168, 14},
        {IDC_REP_ERR_LIST, "BUTTON", "перечень ошибок", kCheck, 174, 41, 126, 12},
        {IDC_REP_ACCRUAL_ONLY, "BUTTON", "только ошибки начисления", kCheck, 174, 55, 126, 12},
        {-1, "STATIC", "Документ", SS_LEFT, 2, 81, 42, 12},
        {IDC_REP_DOC_TYPE, "COMBOBOX", "", kList, 46, 81, 254, 240},
        {IDC_REP_DOCUMENTS, "BUTTON", "Документы", kButton, 2, 98, 298, 14},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 2, 121, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 250, 121, 50, 14},
    }});

// OnInitDialog gives the pickers the current time of day as well; cutting it to midnight makes any
// two choices of the same day equal.
CTime DayOf(const CDateTimeCtrl& picker) {
  CTime time;
  picker.GetTime(time);
  return CTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
}

}  // namespace dlg_reports

BEGIN_MESSAGE_MAP(CDlg_Reports, CDialog)
  ON_BN_CLICKED(IDC_REP_COUNT, &CDlg_Reports::OnBtnCountReports)
  ON_BN_CLICKED(IDC_REP_DOCUMENTS, &CDlg_Reports::OnBtnDocuments)
END_MESSAGE_MAP()

CDlg_Reports::CDlg_Reports(CWnd* parent) : CDialog(IDD_REPORTS, parent) {}

CDlg_Reports::~CDlg_Reports() = default;

// Binds the controls to their members and moves no values; those are read in ReadSettings. The
// binding happens inside CDialog::OnInitDialog, so the controls can be used only after that call.
void CDlg_Reports::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_REP_ACCRUAL_ONLY, m_AccrualOnly);
  DDX_Control(dx, IDC_REP_DOC_TYPE, m_DocType);
  DDX_Control(dx, IDC_REP_ERR_LIST, m_ErrList);
  DDX_Control(dx, IDC_REP_DATE_FROM, m_DateFrom);
  DDX_Control(dx, IDC_REP_DATE_TO, m_DateTo);
  DDX_Control(dx, IDC_REP_INSPECTOR, m_Inspector);
}

BOOL CDlg_Reports::OnInitDialog() {
  CDialog::OnInitDialog();
  const _USER_REC* user = HostUser();
  // Without a user the window still opens, but with empty lists; ReadSettings then yields -1 for
  // both inspector and doc_type.
  if (!user) return TRUE;
  const CTime now = CTime::GetCurrentTime();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_DateFrom, &m_DateTo}) {
    picker->SetRange(&low, &high);
    picker->SetTime(now);
  }
  // The entry for all users is added to the window's own list, not to g_Users. It must stay last,
  // because ReadSettings knows it by its position.
  users_v = g_Users.users;
  _USER_REC all;
  all.id = kAllUsersId;
  all.name = dlg_reports::kAllUsers;
  users_v.push_back(all);
  for (size_t i = 0; i < users_v.size(); ++i) m_Inspector.InsertString(static_cast<int>(i), users_v[i].name);
  // Stops before the last entry, so all users is never preselected. If no id matches, nothing is
  // selected.
  for (size_t i = 0; i + 1 < users_v.size(); ++i)
    if (users_v[i].id == user->id) {
      m_Inspector.SetCurSel(static_cast<int>(i));
      break;
    }
  LoadDocTypes();
  for (size_t i = 0; i < doc_type_v.size(); ++i) m_DocType.InsertString(static_cast<int>(i), doc_type_v[i].N);
  // InsertString returns the position it used, so the entry just added becomes the selected one.
  // It has no element in doc_type_v: with 7 types it stands at index 7, which ReadSettings turns
  // into doc_type = -1.
  m_DocType.SetCurSel(m_DocType.InsertString(static_cast<int>(doc_type_v.size()), dlg_reports::kAllTypes));
  return TRUE;
}

// Each selection is reset before it is read, so an empty combo box gives -1 and not the value of
// an earlier press.
void CDlg_Reports::ReadSettings() {
  date_from = dlg_reports::DayOf(m_DateFrom);
  date_to = dlg_reports::DayOf(m_DateTo);
  inspector = -1;
  all_users = false;
  executor_.Empty();
  const int user = m_Inspector.GetCurSel();
  if (user >= 0 && user < static_cast<int>(users_v.size())) {
    inspector = users_v[static_cast<size_t>(user)].id;
    executor_ = users_v[static_cast<size_t>(user)].name;
    // With 6 entries, index 5 gives 5 + 1 == 6 and means all users.
    all_users = user + 1 == static_cast<int>(users_v.size());
  }
  doc_type = -1;
  const int type = m_DocType.GetCurSel();
  if (type >= 0 && type < static_cast<int>(doc_type_v.size())) doc_type = doc_type_v[static_cast<size_t>(type)].T;
  err_list = m_ErrList.GetCheck() == BST_CHECKED;
  accrual_only = m_AccrualOnly.GetCheck() == BST_CHECKED;
  // From now on CountBookName and CountHeader include the period; until then they leave it out.
  settings_read_ = true;
}

// Reads the lists at the first call and keeps them for later presses. The flag is set before
// reading, so files that did not read are neither tried nor reported again. The global function is
// called with :: because this member has the same name.
void CDlg_Reports::LoadDocLists() {
  if (doclists_read_) return;
  doclists_read_ = true;
  std::vector<CString> unread;
  ::LoadDocLists(doclists_v, unread);
  SayReportWithoutUnreadFiles(unread);
}

// The count of entered reports.

void CDlg_Reports::OnBtnCountReports() {
  ReadSettings();
  WaitProgress wait;
  g_bKeepRunning = 1;
  wait.Open("Сбор данных");
  EnteredReportsFilter filter;
  filter.date_from = date_from;
  filter.date_to = date_to;
  filter.inspector = inspector;
  filter.all_users = all_users;
  filter.accrual_only = accrual_only;
  std::vector<CString> unread;
  const bool collected = CollectEnteredReports(filter, wait, entries_v, unread);
  wait.Close();
  // When the collection returns false no workbook is written, but the unread files are still
  // reported.
  if (collected) WriteCountWorkbook(entries_v);
  SayReportWithoutUnreadFiles(unread);
  // Matters when the writer was not run, since the writer empties the list itself.
  entries_v.clear();
  g_bKeepRunning = 0;
}

// Prefers the spreadsheet and falls back on the office suite when it does not start. The entries
// are empty on return whichever way is taken, so a caller cannot use them afterwards.
void CDlg_Reports::WriteCountWorkbook(std::vector<ReportPeriodEntry>& entries) {
  WaitProgress wait;
  wait.Open("Формирование отчета..");
  g_bKeepRunning = 1;
  // Checked first, so that no spreadsheet is started for an empty count.
  if (entries.empty()) {
    wait.Close();
    g_bKeepRunning = 0;
    AfxMessageBox(dlg_reports::kNoData);
    return;
  }
  if (!SpreadsheetStarts()) {
    // WriteCountCalc opens a wait window and sets the flag for itself, so this one is ended first.
    wait.Close();
    g_bKeepRunning = 0;
    calc = std::make_unique<CalcSession>();
    if (calc->Connect())
      WriteCountCalc(entries);
    else
      AfxMessageBox("Ошибка запуска: Excel.");
    entries.clear();
    return;
  }
  // Error rows are wanted only when the list of errors is ticked without the accrual restriction.
  // CountSheetRows and WriteCountCells must get the same value, since the first sizes the sheet
  // that the second fills.
  const bool errorRows = err_list && !accrual_only;
  ReportSheet sheet(CountSheetRows(entries, errorRows), 11);
  // Every cell holds a text: INNs and codes keep their leading zeros.
  sheet.TextFormat(1, 1, sheet.Rows(), 11);
  SheetCells cells(sheet);
  WriteCountCells(cells, CountLayout::Workbook, entries, CountHeader(), g_Users.users, errorRows, &wait);
  sheet.Show(CountBookName());
  wait.Close();
  g_bKeepRunning = 0;
  entries.clear();
}

// Needs a connected session in calc. The sheet is filled while hidden and shown only after the
// wait window has closed.
void CDlg_Reports::WriteCountCalc(const std::vector<ReportPeriodEntry>& entries) {
  if (entries.empty()) {
    AfxMessageBox(dlg_reports::kNoData);
    return;
  }
  WaitProgress wait;
  wait.Open("Формирование отчета..");
  g_bKeepRunning = 1;
  OpenCalcSheet(*calc);
  CalcCells cells(*calc);
  WriteCountCells(cells, CountLayout::Calc, entries, CountHeader(), g_Users.users, err_list && !accrual_only, nullptr);
  wait.Close();
  g_bKeepRunning = 0;
  calc->Show(CountBookName());
}

// The days of the count when the window's settings gave them; the imports' reports of
// their files have none.
CString CDlg_Reports::CountBookName() const {
  const CString count = "Количество отчетов";
  return OutputName(settings_read_ ? count + " " + DocPeriod() : count, "", "", CTime::GetCurrentTime());
}

// Without settings from the window the header stays as constructed, with no period or executor put
// in.
CountSheetHeader CDlg_Reports::CountHeader() const {
  CountSheetHeader header;
  if (!settings_read_) return header;
  header.period.Format("%s -- %s", date_from.Format("%d.%m.%Y").GetString(), date_to.Format("%d.%m.%Y").GetString());
  header.executor = executor_;
  return header;
}

// The documents report.

void CDlg_Reports::OnBtnDocuments() {
  LoadDocLists();
  // Two cases give the same message: no documents at all here, and none that pass the filter
  // below.
  if (doclists_v.empty()) {
    AfxMessageBox(dlg_reports::kNoData);
    return;
  }
  ReadSettings();
  DocumentsFilter filter;
  filter.date_from = date_from;
  filter.date_to = date_to;
  filter.inspector = inspector;
  filter.all_users = all_users;
  filter.doc_type = doc_type;
  const std::vector<ListedDocument> docs = SelectDocuments(doclists_v, filter);
  if (docs.empty()) {
    AfxMessageBox(dlg_reports::kNoData);
    return;
  }
  WriteDocWorkbook(docs, doc_type);
}

// Uses the dates stored by ReadSettings, which must have run before.
CString CDlg_Reports::DocPeriod() const {
  CString period;
  period.Format("с %s по %s", date_from.Format("%d.%m.%Y").GetString(), date_to.Format("%d.%m.%Y").GetString());
  return period;
}

// Takes the text from the combo box itself, not from doc_type_v, because the entry for all types
// exists only in the box.
CString CDlg_Reports::DocTypeText() const {
  CString text;
  const int selected = m_DocType.GetCurSel();
  if (selected >= 0) m_DocType.GetLBText(selected, text);
  return text;
}

void CDlg_Reports::WriteDocWorkbook(const std::vector<ListedDocument>& docs, int32_t type) {
  // Here the setting decides: the office suite comes first when it is chosen, and the spreadsheet
  // is used if the connection fails. The count report tries them in the opposite order.
  if (_PODRINFO.open_office != 0) {
    calc = std::make_unique<CalcSession>();
    if (calc->Connect()) {
      WriteDocCalc(docs, type);
      return;
    }
  }
  WaitProgress wait;
  wait.Open("");
  g_bKeepRunning = 1;
  // Nine rows more than there are documents: 20 documents make a sheet of 29 rows.
  const long rows = static_cast<long>(docs.size()) + 9;
  ReportSheet sheet(rows, 10);
  sheet.TextFormat(1, 1, rows + 1, 16);
  SheetCells cells(sheet);
  WriteDocCells(cells, DocLayout::Workbook, docs, type, DocPeriod(), DocTypeText(), g_Users.users);
  sheet.Show(OutputName("Документы " + DocPeriod(), "", "", CTime::GetCurrentTime()));
  wait.Close();
  g_bKeepRunning = 0;
}

// Called once WriteDocWorkbook has connected calc; it does not connect by itself.
void CDlg_Reports::WriteDocCalc(const std::vector<ListedDocument>& docs, int32_t type) {
  WaitProgress wait;
  wait.Open("");
  g_bKeepRunning = 1;
  OpenCalcSheet(*calc);
  CalcCells cells(*calc);
  WriteDocCells(cells, DocLayout::Calc, docs, type, DocPeriod(), DocTypeText(), g_Users.users);
  wait.Close();
  g_bKeepRunning = 0;
  calc->Show(OutputName("Документы " + DocPeriod(), "", "", CTime::GetCurrentTime()));
}

// DoModal returns when the window is closed, so the lists and the session held by the window last
// for this one call.
void RunReportsWindow(CWnd* parent) {
  CDlg_Reports window(parent);
  window.DoModal();
}
