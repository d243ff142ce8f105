/*
 * Registers the dialog layout at program start and runs the window over a contract base held in
 * memory. OnInitDialog reads that base and builds the filter lists from it; a report button then
 * checks the user, logs the press and hands the base with the chosen filter or days to a report
 * function. A second path reads a bank statement into _vip_v, from which its payments go into the
 * contract files. The two writing handlers read the base again after a change, because the reports
 * are given the copy in memory. Positions in the person and type combo boxes double as indexes
 * into _isp_v and _dtype_v.
 */
#include "contract_reports/windows/dlg_contract_reports.h"

#include <cstdlib>

#include "common/action_log.h"
#include "common/global_state.h"
#include "contract_reports/annual_report.h"
#include "contract_reports/bank_statement.h"
#include "contract_reports/closed_reports.h"
#include "contract_reports/contract_base.h"
#include "contract_reports/contract_list_reports.h"
#include "contract_reports/invoice_reports.h"
#include "contract_reports/payments_export.h"
#include "contract_reports/statement_distribution.h"
#include "contract_reports/statement_reports.h"
#include "contract_reports/statement_transfer.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "model/enterprise_titles.h"
#include "refbooks/podr_info.h"
#include "ui/wait_progress.h"

namespace dlg_contract_reports {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// DTS_UPDOWN gives the date pickers spin arrows instead of a drop-down calendar.
const DWORD kDate = DTS_SHORTDATEFORMAT | DTS_UPDOWN | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kLabel = SS_LEFT | SS_CENTERIMAGE;

// Takes the item by value, so the entry can be marked inside the template's initializer list. A
// hidden control is still created, which lets DoDataExchange bind it and ToggleStatementPart show
// it later.
DialogItem Hidden(DialogItem item) {
  item.hidden = true;
  return item;
}

// The initializer of this constant does the registration, during static initialization and so
// before the window can be opened. Positions here are dialog units, while SetHeight works in
// pixels. The layout is the full height; OnInitDialog cuts the window off above the
// IDC_CR_STMT_TXT row, so moving that row also moves the cut. The type and person lists have no
// CBS_SORT: sorting would break the match between list positions and vector indexes.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_CONTRACT_REPORTS, "Отчеты. Договоры", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    298, 306, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Период, с", kLabel, 3, 3, 38, 12},
        {IDC_CR_DATE_FROM, "SysDateTimePick32", "", kDate, 41, 3, 62, 12},
        {-1, "STATIC", "по", kLabel, 109, 3, 11, 12},
        {IDC_CR_DATE_TO, "SysDateTimePick32", "", kDate, 125, 3, 62, 12},
        {-1, "STATIC", "Подразделение", kLabel, 195, 3, 63, 12},
        {IDC_CR_SUBDIVISION, "EDIT", "", kEdit, 260, 3, 35, 12},
        {-1, "STATIC", "Исп.", kLabel, 3, 21, 36, 12},
        {IDC_CR_PERSON, "COMBOBOX", "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 41, 21, 146, 162},
        {-1, "STATIC", "Договор", kLabel, 3, 36, 36, 12},
        {IDC_CR_TYPE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 41, 36, 254, 162},
        {IDC_CR_CLOSED, "BUTTON", "Отчет ЗАКРЫТО", kButton, 3, 55, 89, 14},
        {IDC_CR_NO_CONTRACT, "BUTTON", "ИНН без договора", kButton, 99, 55, 87, 14},
        {IDC_CR_NO_ACTS, "BUTTON", "Без актов", kButton, 195, 55, 100, 14},
        {IDC_CR_PAYMENTS, "BUTTON", "Отчет ОПЛАТЫ", kButton, 3, 74, 89, 14},
        {IDC_CR_UNPAID, "BUTTON", "Безнал без оплаты", kButton, 99, 74, 87, 14},
        {IDC_CR_ANNUAL, "BUTTON", "Годовой отчет", kButton, 190, 74, 68, 14},
        {IDC_CR_YEAR, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 260, 74, 35, 126},
        {IDC_CR_CONTRACTS, "BUTTON", "Отчет ДОГОВОРЫ", kButton, 3, 93, 89, 14},
        Hidden({IDC_CR_STMT_OLD, "BUTTON", "Выписка TXT стар.", kButton, 138, 103, 64, 14}),
        Hidden({IDC_CR_STMT_XLS, "BUTTON", "Выписка XLS ...", kButton, 235, 103, 36, 14}),
        {IDC_CR_CASH, "BUTTON", "нал", kCheck, 3, 123, 43, 12},
        {IDC_CR_CASHLESS, "BUTTON", "безнал", kCheck, 49, 123, 43, 12},
        {IDC_CR_EXPORT_1C, "BUTTON", "Выгрузка в Excel", kButton, 99, 122, 196, 14},
        {IDC_CR_STMT_TXT, "BUTTON", "Загрузить выписку 1С (TXT) ...", kButton, 3, 140, 292, 14},
        {IDC_CR_STMT_PATH, "STATIC", "", kLabel | SS_ENDELLIPSIS, 3, 155, 255, 14},
        {IDC_CR_STMT_COUNT, "STATIC", "", SS_CENTER | SS_CENTERIMAGE, 260, 155, 35, 14},
        {IDC_CR_TO_CONTRACTS, "BUTTON", "Загрузить сведения выписки в договоры", kButton, 3, 174, 292, 14},
        {IDC_CR_DISTRIBUTE, "BUTTON", "Разнести", kButton, 3, 193, 292, 14},
        {-1, "STATIC", "Максимальный промежуток между выставлением и оплатой счета, дней:", kLabel, 3, 211, 269, 12},
        {IDC_CR_MAX_DAYS, "EDIT", "", kEdit | ES_NUMBER, 275, 211, 20, 12},
        {-1, "STATIC", "Обрабатывать платежи с:", kLabel, 3, 227, 94, 12},
        {IDC_CR_STMT_DAY, "SysDateTimePick32", "", kDate, 99, 227, 53, 12},
        {IDC_CR_DAY_TOTAL, "BUTTON", "Итог дня", kButton, 156, 227, 40, 12},
        Hidden({IDC_CR_BY_DATE, "BUTTON", "По дату", kButton, 199, 227, 40, 12}),
        Hidden({IDC_CR_STMT_LAST_DAY, "SysDateTimePick32", "", kDate, 242, 227, 53, 12}),
        {IDC_CR_NOT_DISTRIBUTED, "BUTTON", "НЕ разнесены", kButton, 3, 243, 67, 12},
        Hidden({IDC_CR_DELETE_STMT, "BUTTON", "Удалить всю выписку", kButton | WS_DISABLED, 199, 250, 96, 12}),
        {IDC_CR_BY_CONTRACTS, "BUTTON", "По договорам", kButton, 75, 257, 67, 12},
        {IDC_CR_DISTRIBUTED, "BUTTON", "Разнесенны", kButton, 3, 258, 67, 12},
        Hidden({IDC_CR_FIND_TYPE, "BUTTON", "Поиск типа", kButton | WS_DISABLED, 199, 265, 59, 14}),
        Hidden({IDC_CR_UNUSED, "EDIT", "", kEdit, 260, 266, 35, 12}),
        {IDC_CR_STATEMENT, "BUTTON", "Выписка", kButton, 3, 273, 67, 12},
        Hidden({IDC_CR_DELETE, "BUTTON", "Удалить", kButton | WS_DISABLED, 75, 273, 67, 12}),
        {IDCANCEL, "BUTTON", "Выход", kButton, 3, 289, 292, 14},
    }});

const char kStatementFilter[] = "Выписка 1С TXT (*.txt)|*.txt||";

}  // namespace dlg_contract_reports

// The exit button has no entry here: it carries IDCANCEL and arrives at the virtual OnCancel. The
// last three entries share one handler, and their buttons are hidden and disabled in the template.
BEGIN_MESSAGE_MAP(CDlg_ContractReports, CDialog)
  ON_BN_CLICKED(IDC_CR_CONTRACTS, &CDlg_ContractReports::OnBtnContracts)
  ON_BN_CLICKED(IDC_CR_NO_CONTRACT, &CDlg_ContractReports::OnBtnNoContract)
  ON_BN_CLICKED(IDC_CR_UNPAID, &CDlg_ContractReports::OnBtnUnpaid)
  ON_BN_CLICKED(IDC_CR_NO_ACTS, &CDlg_ContractReports::OnBtnNoActs)
  ON_BN_CLICKED(IDC_CR_ANNUAL, &CDlg_ContractReports::OnBtnAnnual)
  ON_BN_CLICKED(IDC_CR_EXPORT_1C, &CDlg_ContractReports::OnBtnExport1C)
  ON_BN_CLICKED(IDC_CR_CLOSED, &CDlg_ContractReports::OnBtnClosed)
  ON_BN_CLICKED(IDC_CR_PAYMENTS, &CDlg_ContractReports::OnBtnPayments)
  ON_BN_CLICKED(IDC_CR_STMT_TXT, &CDlg_ContractReports::OnBtnStatementTxt)
  ON_BN_CLICKED(IDC_CR_STMT_OLD, &CDlg_ContractReports::OnBtnStatementOld)
  ON_BN_CLICKED(IDC_CR_STMT_XLS, &CDlg_ContractReports::OnBtnStatementXls)
  ON_BN_CLICKED(IDC_CR_TO_CONTRACTS, &CDlg_ContractReports::OnBtnLoadStatementToContracts)
  ON_BN_CLICKED(IDC_CR_DISTRIBUTE, &CDlg_ContractReports::OnBtnDistribute)
  ON_BN_CLICKED(IDC_CR_NOT_DISTRIBUTED, &CDlg_ContractReports::OnBtnNotDistributed)
  ON_BN_CLICKED(IDC_CR_DISTRIBUTED, &CDlg_ContractReports::OnBtnDistributed)
  ON_BN_CLICKED(IDC_CR_STATEMENT, &CDlg_ContractReports::OnBtnStatement)
  ON_BN_CLICKED(IDC_CR_BY_CONTRACTS, &CDlg_ContractReports::OnBtnByContracts)
  ON_BN_CLICKED(IDC_CR_DAY_TOTAL, &CDlg_ContractReports::OnBtnDayTotal)
  ON_BN_CLICKED(IDC_CR_BY_DATE, &CDlg_ContractReports::OnBtnByDate)
  ON_BN_CLICKED(IDC_CR_DELETE, &CDlg_ContractReports::OnBtnSwitchedOff)
  ON_BN_CLICKED(IDC_CR_DELETE_STMT, &CDlg_ContractReports::OnBtnSwitchedOff)
  ON_BN_CLICKED(IDC_CR_FIND_TYPE, &CDlg_ContractReports::OnBtnSwitchedOff)
END_MESSAGE_MAP()

CDlg_ContractReports::CDlg_ContractReports(CWnd* parent, const _USER_REC* user)
    : CDialog(IDD_CONTRACT_REPORTS, parent), m_user(user) {}

// Ties the member objects to the template's controls. An id bound here must exist in the template,
// hidden or not, so a control can't be dropped from one place alone.
void CDlg_ContractReports::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_CR_PERSON, m_Person);
  DDX_Control(dx, IDC_CR_YEAR, m_Year);
  DDX_Control(dx, IDC_CR_DATE_TO, m_DateTo);
  DDX_Control(dx, IDC_CR_DATE_FROM, m_DateFrom);
  DDX_Control(dx, IDC_CR_STMT_DAY, m_StatementDay);
  DDX_Control(dx, IDC_CR_STMT_LAST_DAY, m_StatementLastDay);
  DDX_Control(dx, IDC_CR_SUBDIVISION, m_Subdivision);
  DDX_Control(dx, IDC_CR_MAX_DAYS, m_MaxDays);
  DDX_Control(dx, IDC_CR_UNUSED, m_Unused);
  DDX_Control(dx, IDC_CR_NOT_DISTRIBUTED, m_btnNotDistributed);
  DDX_Control(dx, IDC_CR_DISTRIBUTED, m_btnDistributed);
  DDX_Control(dx, IDC_CR_STATEMENT, m_btnStatement);
  DDX_Control(dx, IDC_CR_DAY_TOTAL, m_btnDayTotal);
  DDX_Control(dx, IDC_CR_BY_DATE, m_btnByDate);
  DDX_Control(dx, IDC_CR_STMT_PATH, m_StatementPath);
  DDX_Control(dx, IDC_CR_TYPE, m_Type);
  DDX_Control(dx, IDC_CR_STMT_COUNT, m_StatementCount);
  DDX_Control(dx, IDC_CR_CONTRACTS, m_btnContracts);
  DDX_Control(dx, IDC_CR_NO_CONTRACT, m_btnNoContract);
  DDX_Control(dx, IDC_CR_UNPAID, m_btnUnpaid);
  DDX_Control(dx, IDC_CR_NO_ACTS, m_btnNoActs);
  DDX_Control(dx, IDC_CR_ANNUAL, m_btnAnnual);
  DDX_Control(dx, IDC_CR_CLOSED, m_btnClosed);
  DDX_Control(dx, IDC_CR_PAYMENTS, m_btnPayments);
  DDX_Control(dx, IDC_CR_CASH, m_Cash);
  DDX_Control(dx, IDC_CR_CASHLESS, m_Cashless);
}

// Key messages pass through here before the focused control gets them, so F12 works from within an
// edit or a list. The message still goes on to the base class after the toggle.
BOOL CDlg_ContractReports::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) ToggleStatementPart();
  return CDialog::PreTranslateMessage(msg);
}

BOOL CDlg_ContractReports::OnInitDialog() {
  // Must come first: it leads to DoDataExchange, and the member controls used below have no window
  // behind them until then.
  CDialog::OnInitDialog();
  m_Cashless.SetCheck(BST_CHECKED);
  m_Cash.SetCheck(BST_CHECKED);
  for (CThemeButton* button :
       {&m_btnContracts, &m_btnClosed, &m_btnNoActs, &m_btnUnpaid, &m_btnNoContract, &m_btnAnnual, &m_btnPayments}) {
    button->SetBitmap(194, RGB(255, 0, 0));
    button->SetStyle(CThemeButton::stylePush);
    button->m_bGradient = 1;
  }
  // One reading of the clock serves the four pickers and the year list, so they agree even when
  // the window opens around midnight.
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0), now = CTime::GetCurrentTime();
  for (CDateTimeCtrl* picker : {&m_DateTo, &m_DateFrom, &m_StatementDay, &m_StatementLastDay}) {
    picker->SetRange(&low, &high);
    picker->SetTime(now);
  }
  CString code;
  code.Format("%ld", static_cast<long>(_PODRINFO.cod));
  m_Subdivision.SetWindowText(code);
  m_MaxDays.SetWindowText("30");

  // A stopped reading closes the window through OnCancel, and the lists are not filled from an
  // empty base.
  if (!ReadBase()) {
    OnCancel();
    return TRUE;
  }
  ListPersonsAndTypes(_dog_base_v, _isp_v, _dtype_v);

  // The entry for all types goes into _dtype_v itself, not just into the combo box, so
  // ReadReportFilter finds it by position like a real type. It must be added before the loop that
  // fills the box.
  ContractType all;
  all.i = kAllEntries;
  all.n = "Все типы договоров";
  _dtype_v.push_back(all);
  for (const ContractType& type : _dtype_v) {
    CString text;
    text.Format("%d. %s", type.i, type.n.GetString());
    m_Type.AddString(text);
  }
  // Selects the entry for all types, which was pushed last: with three types found in the base it
  // stands at position 3 of four entries.
  m_Type.SetCurSel(static_cast<int>(_dtype_v.size()) - 1);

  const int year = now.GetYear();
  for (int y = 2000; y <= 2050; ++y) {
    CString text;
    text.Format("%d", y);
    m_Year.AddString(text);
  }
  // The list starts at 2000, so the position is the year less 2000: 2024 is position 24. A clock
  // outside 2000 to 2050 leaves nothing selected, and the annual report then asks for the year.
  m_Year.SetCurSel(year >= 2000 && year <= 2050 ? year - 2000 : -1);

  // Added before the combo box is filled, so the box and _isp_v keep the same order.
  AddExecutorToList(_isp_v, kAllEntries, "Все пользователи");
  for (size_t i = 0; i < _isp_v.size(); ++i) {
    m_Person.AddString(_isp_v[i].name);
    // Preselects the logged-in user. Without a user, or with one who is not in the list, no person
    // is selected here and the filter gets -1 until one is chosen.
    if (m_user && _isp_v[i].id == m_user->id) m_Person.SetCurSel(static_cast<int>(i));
  }
  // Comes after the base class has created the controls, since the height is measured from where
  // they stand on the screen.
  SetHeight(ReportPartHeight());
  return TRUE;
}

// Reached from the exit button and from OnInitDialog when the reading was stopped. The base is
// emptied before the dialog closes.
void CDlg_ContractReports::OnCancel() {
  _dog_base_v.Clear();
  CDialog::OnCancel();
}

// Keeps the left, top and width, so the window grows and shrinks at its lower edge only.
void CDlg_ContractReports::SetHeight(int height) {
  CRect rect;
  GetWindowRect(&rect);
  MoveWindow(rect.left, rect.top, rect.Width(), height);
}

// Works in screen coordinates, which is why the client rectangle is converted first. The result
// does not depend on the current height, as the lower edge enters only through the frame's
// thickness.
int CDlg_ContractReports::ReportPartHeight() const {
  CRect window, client, next;
  GetWindowRect(&window);
  GetClientRect(&client);
  ClientToScreen(&client);
  // The client area ends where the statement part's first row begins.
  GetDlgItem(IDC_CR_STMT_TXT)->GetWindowRect(&next);
  // With the window's top at 100, the statement row at 400 and a lower frame of 3 pixels, the
  // height is 300 + 3 = 303. The window then ends at 403 and its client area at 400.
  return next.top - window.top + (window.bottom - client.bottom);
}

// Flips the state and shows or hides the two controls that belong to it. _stmt_shown is also
// handed to the statement reports and the day totals report, so the toggle affects more than the
// view.
void CDlg_ContractReports::ToggleStatementPart() {
  _stmt_shown = !_stmt_shown;
  m_btnByDate.ShowWindow(_stmt_shown ? SW_SHOW : SW_HIDE);
  m_StatementLastDay.ShowWindow(_stmt_shown ? SW_SHOW : SW_HIDE);
  // The height is set only when switching on. A second F12 hides the two controls again but leaves
  // the window at its full height.
  if (_stmt_shown) SetHeight(kContractReportsStatementHeight);
  m_btnByDate.RedrawWindow();
  m_StatementLastDay.RedrawWindow();
}

// Handlers that use the filter call this first, as the members otherwise hold the values of an
// earlier press or their initial ones.
void CDlg_ContractReports::ReadReportFilter() {
  const int type = m_Type.GetCurSel();
  // GetCurSel gives -1 with nothing selected; the range check turns that into a type of -1 instead
  // of reading outside the vector. The person below is handled the same way.
  _type_id = type >= 0 && type < static_cast<int>(_dtype_v.size()) ? _dtype_v[type].i : -1;
  const int person = m_Person.GetCurSel();
  _isp_id = person >= 0 && person < static_cast<int>(_isp_v.size()) ? static_cast<int16_t>(_isp_v[person].id) : -1;
  m_DateFrom.GetTime(_date_from);
  m_DateTo.GetTime(_date_to);
  CString code;
  m_Subdivision.GetWindowText(code);
  // The leading digits count: "12" and "12a" both give 12, while an empty field or one that starts
  // with a letter gives 0.
  _podr_id = static_cast<int32_t>(std::strtol(code, nullptr, 10));
}

// The gate at the start of the button handlers, apart from the switched-off ones: the handler must
// return on false. Past it m_user is not null.
bool CDlg_ContractReports::LogButton(const char* name) {
  if (!m_user) {
    AfxMessageBox("Необходима авторизация!");
    return false;
  }
  CString text = "Кнопка: ";
  text += name;
  WriteActionLog(m_user->id, g_HostName, 36, text);
  return true;
}

bool CDlg_ContractReports::LogWritingButton(const char* name) {
  // Runs before the role is looked at, because it rules out a null m_user. It also means that a
  // press refused for lack of rights is already in the action log.
  if (!LogButton(name)) return false;
  if (m_user->rol != ROLE_ADMIN && m_user->rol != ROLE_ACCOUNTANT) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return false;
  }
  return true;
}

// Takes the values last stored by ReadReportFilter and does not look at the controls. The values
// are matched by position, and three of them are plain integers, so their order must follow the
// fields of ContractReportFilter.
ContractReportFilter CDlg_ContractReports::ReportFilter() const {
  return {_date_from, _date_to, _isp_id, _type_id, _podr_id};
}

void CDlg_ContractReports::OnBtnContracts() {
  if (!LogButton("Отчет ДОГОВОРЫ")) return;
  ReadReportFilter();
  WaitProgress progress;
  ContractsReport(_dog_base_v, ReportFilter(), progress);
}

// Uses no filter, so the period, person, type and subdivision have no effect. The enterprise
// titles are listed anew at each press, while the contracts are those of the last ReadBase.
void CDlg_ContractReports::OnBtnNoContract() {
  if (!LogButton("ИНН без договора")) return;
  _ent_files_v = ListEnterpriseTitles({});
  _ent_keys_v = KeysOfTitles(_ent_files_v);
  WaitProgress progress;
  NoContractReport(KeysWithoutContract(_dog_base_v, _ent_keys_v), progress);
}

void CDlg_ContractReports::OnBtnUnpaid() {
  if (!LogButton("Безнал без оплаты")) return;
  ReadReportFilter();
  WaitProgress progress;
  CashlessUnpaidReport(_dog_base_v, ReportFilter(), progress);
}

void CDlg_ContractReports::OnBtnNoActs() {
  if (!LogButton("Без актов")) return;
  ReadReportFilter();
  WaitProgress progress;
  WithoutActsReport(_dog_base_v, ReportFilter(), progress);
}

void CDlg_ContractReports::OnBtnClosed() {
  if (!LogButton("Отчет ЗАКРЫТО")) return;
  ReadReportFilter();
  WaitProgress progress;
  ClosedSumsReport(_dog_base_v, ReportFilter(), progress);
}

void CDlg_ContractReports::OnBtnPayments() {
  if (!LogButton("Отчет ОПЛАТЫ")) return;
  ReadReportFilter();
  WaitProgress progress;
  PaymentsReport(_dog_base_v, ReportFilter(), progress);
}

// Needs the filter for the person, type and subdivision; the period from the pickers is not passed
// on, as the year from the list takes its place.
void CDlg_ContractReports::OnBtnAnnual() {
  if (!LogButton("Годовой отчет")) return;
  ReadReportFilter();
  if (m_Year.GetCurSel() < 0 || m_Year.GetCount() <= 1) {
    AfxMessageBox("Какой год?");
    return;
  }
  CString year;
  m_Year.GetLBText(m_Year.GetCurSel(), year);
  MakeAnnualReport(_dog_base_v, static_cast<int16_t>(std::strtol(year, nullptr, 10)), _isp_id, _type_id, _podr_id);
}

void CDlg_ContractReports::OnBtnExport1C() {
  // The log text differs from the button's caption "Выгрузка в Excel", which matters when looking
  // for this action in the log.
  if (!LogButton("Выгрузка в 1С")) return;
  ReadReportFilter();
  CString question;
  question.Format("Выгрузка документов за период:\n\nс %s по %s\n\nПродолжить?",
                  _date_from.Format("%d.%m.%Y").GetString(), _date_to.Format("%d.%m.%Y").GetString());
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  const bool cash = m_Cash.GetCheck() == BST_CHECKED;
  const bool cashless = m_Cashless.GetCheck() == BST_CHECKED;
  if (!cash && !cashless) {
    AfxMessageBox("Что выгружать?!");
    return;
  }
  // Created only after the questions are settled, so a refused export never starts the progress
  // display.
  WaitProgress progress;
  ExportPaymentsTo1C(_dog_base_v, ReportFilter(), cash, cashless, progress);
}

// Common course of the three statement buttons; a template because each passes a lambda of its own
// type. The reader takes the path, fills _vip_v and returns whether it read the statement to its
// end.
template <class Reader>
void CDlg_ContractReports::LoadStatement(const char* logText, const char* extension, const char* filter, Reader read) {
  if (!LogButton(logText)) return;
  m_statementFile.Empty();
  // The pattern, such as "*.txt", serves both as the default extension and as the initial file
  // name.
  CFileDialog dialog(TRUE, extension, extension, OFN_FILEMUSTEXIST, filter, this);
  if (dialog.DoModal() != IDOK) return;
  m_statementFile = dialog.GetPathName();
  m_StatementPath.SetWindowText(m_statementFile);
  // Blanked before reading, so the count of an earlier statement does not stand beside the new
  // path. A failed read that leaves no documents keeps it blank, while a successful read of none
  // shows 0.
  m_StatementCount.SetWindowText("");
  // A read that stops at a broken document keeps the documents before it: their count.
  if (!read(m_statementFile) && _vip_v.empty()) return;
  CString count;
  count.Format("%d", static_cast<int>(_vip_v.size()));
  m_StatementCount.SetWindowText(count);
}

void CDlg_ContractReports::OnBtnStatementTxt() {
  LoadStatement("Выписка TXT ...", "*.txt", dlg_contract_reports::kStatementFilter, [this](const CString& path) {
    return ReadBankStatement1C(path, OwnInns(), m_formatVersion, _vip_v);
  });
}

void CDlg_ContractReports::OnBtnStatementOld() {
  LoadStatement("Выписка TXT стар.", "*.txt", dlg_contract_reports::kStatementFilter, [this](const CString& path) {
    return ReadBankStatement1COld(path, m_formatVersion, _vip_v);
  });
}

// The third reader fills the same _vip_v as the two text readers, so the transfer into contracts
// does not depend on the source format. It takes no format version.
void CDlg_ContractReports::OnBtnStatementXls() {
  LoadStatement("Выписка XLS ...", "*.xls", "Перечень (*.xls)|*.xls||",
                [this](const CString& path) { return ReadStatementXls(path, _vip_v); });
}

void CDlg_ContractReports::OnBtnLoadStatementToContracts() {
  if (!LogWritingButton("Загрузить сведения выписки в договоры")) return;
  int added = 0;
  {
    // The inner block ends this progress display before ReadBase opens its own.
    WaitProgress progress;
    added = LoadStatementToContracts(_vip_v, progress);
  }
  // The base in memory lacks the payments just written, so it is read again. With none added, the
  // long reading is skipped.
  if (added > 0) ReadBase();
}

// Passes on just the day limit, as the text typed, and the first day. The loaded statement in
// _vip_v and the base are not handed over.
void CDlg_ContractReports::OnBtnDistribute() {
  if (!LogWritingButton("Разнести")) return;
  CString days;
  m_MaxDays.GetWindowText(days);
  CTime fromDay;
  m_StatementDay.GetTime(fromDay);
  int distributed = 0;
  {
    WaitProgress progress;
    distributed = DistributeStatementPayments(days, fromDay, progress);
  }
  if (distributed > 0) ReadBase();
}

// Clears first, so contracts from an earlier reading can't mix with the new ones. The person and
// type lists are not rebuilt here; they stay as OnInitDialog filled them.
bool CDlg_ContractReports::ReadBase() {
  _dog_base_v.Clear();
  WaitProgress progress;
  return ReadAllContracts(_dog_base_v, progress);
}

// Draws on the contract base, not on the statement in _vip_v. Both days are read even when the
// second picker is hidden; _stmt_shown goes along to tell the report which state the window is in.
void CDlg_ContractReports::StatementReport(const char* name, StatementList list) {
  if (!LogButton(name)) return;
  CTime first, second;
  m_StatementDay.GetTime(first);
  m_StatementLastDay.GetTime(second);
  WaitProgress progress;
  StatementPaymentsReport(_dog_base_v, list, first, second, _stmt_shown, progress);
}

void CDlg_ContractReports::OnBtnNotDistributed() { StatementReport("НЕ разнесены", StatementList::NotDistributed); }
void CDlg_ContractReports::OnBtnDistributed() { StatementReport("Разнесенны", StatementList::Distributed); }
void CDlg_ContractReports::OnBtnStatement() { StatementReport("Выписка", StatementList::Statement); }
void CDlg_ContractReports::OnBtnByContracts() { StatementReport("По договорам", StatementList::ByContracts); }
// Covers the single day of the first picker, unlike OnBtnByDate, which passes both days and the
// F12 state.
void CDlg_ContractReports::OnBtnDayTotal() {
  if (!LogButton("Итог дня")) return;
  CTime day;
  m_StatementDay.GetTime(day);
  ShowDayTotals(_dog_base_v, day);
}

void CDlg_ContractReports::OnBtnByDate() {
  if (!LogButton("По дату")) return;
  CTime first, second;
  m_StatementDay.GetTime(first);
  m_StatementLastDay.GetTime(second);
  WaitProgress progress;
  DayTotalsReport(_dog_base_v, first, second, _stmt_shown, progress);
}

void CDlg_ContractReports::OnBtnSwitchedOff() { AfxMessageBox("Отключено!"); }

// Without a user the window still opens and reads the base, but the logged buttons answer with the
// authorization message. The user pointer is kept, not copied, and must stay valid until DoModal
// returns.
void RunContractReports(CWnd* parent, const _USER_REC* user) {
  CDlg_ContractReports window(parent, user);
  window.DoModal();
}
