#include "contracts/windows/dlg_task_props.h"

#include <cstdlib>

#include "contracts/windows/contract_window_kit.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/classifiers.h"
#include "ui/report_folder.h"
#include "workspace/workspace_host.h"

namespace dlg_task_props {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kDate = DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_TASK_PROPS, "Свойства задачи", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 300,
    174, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "№", SS_LEFT, 7, 10, 12, 8},
        {IDC_TP_NUMBER, "EDIT", "", kEdit | ES_NUMBER, 22, 8, 50, 12},
        {-1, "STATIC", "Дата создания", SS_LEFT, 150, 10, 60, 8},
        {IDC_TP_CREATED, "SysDateTimePick32", "", kDate, 213, 8, 80, 12},
        {IDC_TP_CREATED_TEXT, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 213, 8, 80, 12, 0, true},
        {-1, "STATIC", "Название", SS_LEFT, 7, 26, 60, 8},
        {IDC_TP_NAME, "EDIT", "", kEdit, 7, 36, 286, 12},
        {-1, "BUTTON", "Документ - требование", BS_GROUPBOX, 7, 56, 286, 88},
        {-1, "STATIC", "Дата", SS_LEFT, 14, 70, 40, 8},
        {IDC_TP_DEMAND_DATE, "SysDateTimePick32", "", kDate, 60, 68, 80, 12},
        {-1, "STATIC", "Нумерация с №", SS_LEFT, 150, 70, 58, 8},
        {IDC_TP_FIRST_NO, "EDIT", "", kEdit | ES_NUMBER, 213, 68, 73, 12},
        {-1, "STATIC", "Конечный период", SS_LEFT, 14, 88, 64, 8},
        {-1, "STATIC", "год", SS_LEFT, 80, 88, 14, 8},
        {IDC_TP_YEAR, "COMBOBOX", "", kList, 96, 86, 50, 150},
        {-1, "STATIC", "кв", SS_LEFT, 154, 88, 12, 8},
        {IDC_TP_QUARTER, "COMBOBOX", "", kList, 168, 86, 30, 80},
        {-1, "STATIC", "Этап", SS_LEFT, 14, 106, 40, 8},
        {IDC_TP_STAGE, "COMBOBOX", "", kList, 60, 104, 226, 150},
        {IDC_TP_ENTERPRISES, "BUTTON", "Перечень предприятий", kButton, 14, 122, 88, 15},
        {IDC_TP_ENTER_DOCS, "BUTTON", "Ввод документов", kButton, 106, 122, 88, 15},
        {IDC_TP_BUILD, "BUTTON", "Сформировать", kButton, 198, 122, 88, 15},
        {IDC_TP_FOLDER, "BUTTON", "Папка документов", kButton, 7, 151, 88, 17},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 165, 151, 62, 17},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 231, 151, 62, 17},
    }});

// The selected entry's number, or the reset value while the list has no selection or
// fewer than two entries.
uint16_t ListNumber(const CComboBox& list, uint16_t reset) {
  const int at = list.GetCurSel();
  if (at < 0 || list.GetCount() < 2) return reset;
  CString text;
  list.GetLBText(at, text);
  return static_cast<uint16_t>(std::atoi(text));
}

}  // namespace dlg_task_props

BEGIN_MESSAGE_MAP(CDlg_TaskProps, CDialog)
  ON_EN_CHANGE(IDC_TP_NUMBER, &CDlg_TaskProps::OnChangeNumber)
  ON_EN_CHANGE(IDC_TP_NAME, &CDlg_TaskProps::OnChangeName)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_TP_CREATED, &CDlg_TaskProps::OnChangeCreated)
  ON_BN_CLICKED(IDC_TP_ENTERPRISES, &CDlg_TaskProps::OnBtnEnterprises)
  ON_BN_CLICKED(IDC_TP_ENTER_DOCS, &CDlg_TaskProps::OnBtnEnterDocs)
  ON_BN_CLICKED(IDC_TP_BUILD, &CDlg_TaskProps::OnBtnBuild)
  ON_BN_CLICKED(IDC_TP_FOLDER, &CDlg_TaskProps::OnBtnFolder)
END_MESSAGE_MAP()

CDlg_TaskProps::CDlg_TaskProps(CWnd* parent) : CDialog(IDD_TASK_PROPS, parent) {}

void CDlg_TaskProps::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TP_NUMBER, m_Number);
  DDX_Control(dx, IDC_TP_NAME, m_Name);
  DDX_Control(dx, IDC_TP_FIRST_NO, m_FirstNo);
  DDX_Control(dx, IDC_TP_CREATED, m_Created);
  DDX_Control(dx, IDC_TP_CREATED_TEXT, m_CreatedText);
  DDX_Control(dx, IDC_TP_DEMAND_DATE, m_DemandDate);
  DDX_Control(dx, IDC_TP_YEAR, m_Year);
  DDX_Control(dx, IDC_TP_QUARTER, m_Quarter);
  DDX_Control(dx, IDC_TP_STAGE, m_Stage);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlg_TaskProps::OnInitDialog() {
  using namespace dlg_task_props;
  CDialog::OnInitDialog();
  LookOkCancel(m_btnOK, m_btnCancel);
  if (!p_type_v) {
    AfxMessageBox("Не передан список задач!");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  PrepareDatePickers({&m_Created, &m_DemandDate});
  const CTime now = CTime::GetCurrentTime();
  demand_date = now;
  m_DemandDate.SetTime(demand_date);
  CString text;
  for (int year = 2000; year <= 2050; ++year) {
    text.Format("%d", year);
    m_Year.AddString(text);
  }
  m_Year.SetCurSel(now.GetYear() - 2000);
  for (const char* quarter : {"1", "2", "3", "4"}) m_Quarter.AddString(quarter);
  m_Quarter.SetCurSel(0);
  LoadDogEtap();
  for (const _SPR_ITEM& stage : doc_etap_v) {
    text.Format("%ld. %s", static_cast<long>(stage.I), stage.N.GetString());
    m_Stage.AddString(text);
  }
  m_Stage.SetCurSel(0);
  if (b_new) {
    type.I = NextTaskNumber(*p_type_v, now.GetYear());
    type.DS = now;
  } else if (!TakeListedType()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  text.Format("%ld", static_cast<long>(type.I));
  m_Number.SetWindowText(text);
  m_Name.SetWindowText(type.N);
  m_Created.SetTime(type.DS);
  // A stored date that the picker would show as another day, or not at all, is shown as
  // it stands; a listed type's date is not changed here.
  const CString stored = type.DateText();
  CTime shown;
  m_Created.GetTime(shown);
  const bool asText = shown.Format("%d.%m.%Y") != stored;
  m_CreatedText.SetWindowText(stored);
  m_CreatedText.ShowWindow(asText ? SW_SHOW : SW_HIDE);
  m_Created.ShowWindow(asText ? SW_HIDE : SW_SHOW);
  return TRUE;
}

bool CDlg_TaskProps::TakeListedType() {
  const char* problem = nullptr;
  if (p_type_v->empty()) problem = "Список задач пуст!";
  else if (cur_type < 0) problem = "Позиция задачи не определена";
  else if (cur_type >= static_cast<int>(p_type_v->size())) problem = "Ошибки позиции задачи!";
  if (problem) {
    AfxMessageBox(problem);
    return false;
  }
  m_Number.SetReadOnly(TRUE);
  m_Created.EnableWindow(FALSE);
  type = (*p_type_v)[static_cast<size_t>(cur_type)];
  return true;
}

void CDlg_TaskProps::OnChangeNumber() {
  if (CWnd::GetFocus() != &m_Number) return;
  CString text;
  m_Number.GetWindowText(text);
  type.I = static_cast<int32_t>(std::atol(text));
  b_changed = true;
}

void CDlg_TaskProps::OnChangeName() {
  if (CWnd::GetFocus() != &m_Name) return;
  m_Name.GetWindowText(type.N);
  b_changed = true;
}

void CDlg_TaskProps::OnChangeCreated(NMHDR*, LRESULT* result) {
  *result = 0;
  if (CWnd::GetFocus() != &m_Created) return;
  m_Created.GetTime(type.DS);
  b_changed = true;
}

void CDlg_TaskProps::OnOK() {
  if (!b_changed) {
    EndDialog(IDCANCEL);
    return;
  }
  if (type.I == 0) {
    AfxMessageBox("Укажите номер задачи!");
    return;
  }
  if (type.N.IsEmpty()) {
    AfxMessageBox("Укажите название задачи!");
    return;
  }
  if (b_new) {
    for (const TaskType& listed : *p_type_v)
      if (listed.I == type.I && listed.Year() == type.Year()) {
        AfxMessageBox("Задача с таким номером уже существует!");
        return;
      }
    if (!WriteNewTaskFile(type)) return;
    p_type_v->push_back(type);
  } else {
    if (!SaveTaskName(type)) return;
    (*p_type_v)[static_cast<size_t>(cur_type)] = type;
  }
  EndDialog(IDOK);
}

bool CDlg_TaskProps::StartRequest(int16_t report, _REP_FILTER& request) const {
  const _USER_REC* user = HostUser();
  if (!user || user->rol < 1 || user->rol > 3) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return false;
  }
  request.clear();
  request.list_no = -1;
  request.req_no = report;
  request.t_id = type.I;
  request.t_year = static_cast<uint16_t>(type.Year());
  m_Name.GetWindowText(request.title);
  request.SetDefaultFlags();
  return true;
}

void CDlg_TaskProps::Send(_REP_FILTER request) const { g_WorkspaceHost->_REP_req(request); }

void CDlg_TaskProps::OnBtnEnterprises() {
  _REP_FILTER request;
  if (StartRequest(220, request)) Send(request);
}

void CDlg_TaskProps::OnBtnEnterDocs() {
  _REP_FILTER request;
  if (!StartRequest(230, request)) return;
  const _USER_REC* user = HostUser();
  request.sel_id = user->id;
  request.name = user->name;
  m_DemandDate.GetTime(demand_date);
  request.post_from = demand_date;  // report 230 dates its documents from it
  CString text;
  m_FirstNo.GetWindowText(text);
  first_no = static_cast<int32_t>(std::atol(text));
  request.subst_code = first_no;
  request.year2 = dlg_task_props::ListNumber(m_Year, request.year2);
  request.kv2 = dlg_task_props::ListNumber(m_Quarter, request.kv2);
  Send(request);
}

void CDlg_TaskProps::OnBtnBuild() {
  _REP_FILTER request;
  if (!StartRequest(231, request)) return;
  const int at = m_Stage.GetCurSel();
  if (at < 0 || at >= static_cast<int>(doc_etap_v.size())) {
    AfxMessageBox("Ошибка позиционирования в векторе!");
    return;
  }
  request.subst_code = doc_etap_v[static_cast<size_t>(at)].I;
  Send(request);
}

void CDlg_TaskProps::OnBtnFolder() { OpenReportFolder(); }
