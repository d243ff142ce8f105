/*
 * Builds report requests from a date range, sends them to the workspace host and shows the counts
 * that come back. On opening, the window publishes itself in g_pPayDocsWnd, fills the date pickers
 * and at once asks for the counts. A button handler first calls PrepareRequest, which resets
 * m_Request and reads the pickers, then sets its own title and selection and calls Submit. That
 * order matters, because PrepareRequest wipes whatever an earlier button left in m_Request.
 */
#include "payments/windows/dlg_pay_doc_info.h"

#include "payments/registry/selection_operations.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "workspace/workspace_host.h"

namespace dlg_pay_doc_info {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// No WS_TABSTOP here, so the Tab key passes over the read-only counts.
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | ES_RIGHT | WS_BORDER;
const DWORD kDate = DTS_SHORTDATEFORMAT | WS_TABSTOP;
// The rows of the states: label, count, list button.
constexpr int kCountX = 170, kCountW = 50, kListX = 224, kListW = 22;

// The initializer runs during static initialization, so the template is registered without a call
// from the dialog. State rows are 16 units apart (104, 120, 136, 152), and each list button sits
// one unit above its count.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAY_DOC_INFO, "Сведения о платежных документах", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
    0, 0, 254, 196, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Диапазон запросов: c", SS_LEFT, 7, 9, 78, 8},
        {IDC_PDI_FIRST_DAY, "SysDateTimePick32", "", kDate, 87, 7, 66, 12},
        {-1, "STATIC", "по", SS_LEFT, 158, 9, 12, 8},
        {IDC_PDI_LAST_DAY, "SysDateTimePick32", "", kDate, 172, 7, 66, 12},
        {IDC_PDI_BY_SUBJECT, "BUTTON", "По субъекту", BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED, 7, 26, 70, 10},
        {IDC_PDI_SUBJECT, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 80, 25, 140, 12},
        {IDC_PDI_SUBJECT_PICK, "BUTTON", "...", kButton, 224, 24, 22, 14},
        {IDC_PDI_BY_DISTRICT, "BUTTON", "район уточнения", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 42, 70, 10},
        {IDC_PDI_DISTRICT, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 80, 41, 140, 12},
        {IDC_PDI_DISTRICT_PICK, "BUTTON", "...", kButton, 224, 40, 22, 14},
        {IDC_PDI_REQUEST, "BUTTON", "Запросить данные", kButton, 7, 60, 90, 16},
        {-1, "STATIC", "ЗАПРОСЫ ", SS_LEFT, 7, 88, 160, 8},
        {IDC_PDI_TOTAL, "EDIT", "", kShown, kCountX, 86, kCountW, 12},
        {-1, "STATIC", "без уведомления, без уточнения", SS_LEFT, 17, 106, 150, 8},
        {IDC_PDI_OPEN_PLAIN, "EDIT", "", kShown, kCountX, 104, kCountW, 12},
        {IDC_PDI_LIST_OPEN_PLAIN, "BUTTON", "!", kButton, kListX, 103, kListW, 14},
        {-1, "STATIC", "без уведомления, с уточнением", SS_LEFT, 17, 122, 150, 8},
        {IDC_PDI_OPEN_REFINED, "EDIT", "", kShown, kCountX, 120, kCountW, 12},
        {IDC_PDI_LIST_OPEN_REFINED, "BUTTON", "!", kButton, kListX, 119, kListW, 14},
        {-1, "STATIC", "уведомление не подтверждено", SS_LEFT, 17, 138, 150, 8},
        {IDC_PDI_UNCONFIRMED, "EDIT", "", kShown, kCountX, 136, kCountW, 12},
        {IDC_PDI_LIST_UNCONFIRMED, "BUTTON", "!", kButton, kListX, 135, kListW, 14},
        {-1, "STATIC", "уведомление подтверждено", SS_LEFT, 17, 154, 150, 8},
        {IDC_PDI_CONFIRMED, "EDIT", "", kShown, kCountX, 152, kCountW, 12},
        {IDC_PDI_LIST_CONFIRMED, "BUTTON", "!", kButton, kListX, 151, kListW, 14},
        {IDC_PDI_PREV_YEAR, "BUTTON", "Уточнения поступлений предыдущего года", kButton, 7, 174, 160, 16},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 186, 174, 60, 16},
    }});

CString DayText(const CTime& day) { return day.Format("%d.%m.%Y"); }

}  // namespace dlg_pay_doc_info

BEGIN_MESSAGE_MAP(CDlgPayDocInfo, CDialog)
  ON_BN_CLICKED(IDC_PDI_REQUEST, &CDlgPayDocInfo::OnBtnRequestData)
  ON_BN_CLICKED(IDC_PDI_LIST_OPEN_REFINED, &CDlgPayDocInfo::OnBtnListOpenRefined)
  ON_BN_CLICKED(IDC_PDI_LIST_OPEN_PLAIN, &CDlgPayDocInfo::OnBtnListOpenPlain)
  ON_BN_CLICKED(IDC_PDI_LIST_UNCONFIRMED, &CDlgPayDocInfo::OnBtnListUnconfirmed)
  ON_BN_CLICKED(IDC_PDI_LIST_CONFIRMED, &CDlgPayDocInfo::OnBtnListConfirmed)
  ON_BN_CLICKED(IDC_PDI_PREV_YEAR, &CDlgPayDocInfo::OnBtnPrevYearClarifications)
END_MESSAGE_MAP()

CDlgPayDocInfo::CDlgPayDocInfo(CWnd* parent) : CDialog(IDD_PAY_DOC_INFO, parent) {}

CDlgPayDocInfo::~CDlgPayDocInfo() {
  // The pointer is cleared only if it still names this window; a newer window that has put itself
  // there keeps its place.
  if (g_pPayDocsWnd == this) g_pPayDocsWnd = nullptr;
}

void CDlgPayDocInfo::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PDI_FIRST_DAY, m_First);
  DDX_Control(dx, IDC_PDI_LAST_DAY, m_Last);
  DDX_Control(dx, IDC_PDI_LIST_OPEN_PLAIN, m_btnOpenPlain);
  DDX_Control(dx, IDC_PDI_LIST_OPEN_REFINED, m_btnOpenRefined);
  DDX_Control(dx, IDC_PDI_LIST_UNCONFIRMED, m_btnUnconfirmed);
  DDX_Control(dx, IDC_PDI_LIST_CONFIRMED, m_btnConfirmed);
}

BOOL CDlgPayDocInfo::OnInitDialog() {
  // The base call comes first: the pickers and buttons used below are attached through
  // DoDataExchange.
  CDialog::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_First.SetRange(&low, &high);
  m_Last.SetRange(&low, &high);
  for (CThemeButton* button : {&m_btnOpenPlain, &m_btnOpenRefined, &m_btnUnconfirmed, &m_btnConfirmed}) {
    button->SetBitmap(194, RGB(255, 0, 0));
    button->SetLook(CThemeButton::lookBitmap);
  }
  // PrepareRequest reads the pickers, not m_FirstDay and m_LastDay, so the caller's range has to
  // be put into them before the first request below.
  m_First.SetTime(m_FirstDay);
  m_Last.SetTime(m_LastDay);
  // UpdateSubjectArea does its work only for subject 0, so the reset has to precede the call.
  m_nSubject = 0;
  m_strDistrict.Empty();
  UpdateSubjectArea();
  // Set before the first request, since the counts find the window through this pointer.
  g_pPayDocsWnd = this;
  OnBtnRequestData();
  return TRUE;
}

void CDlgPayDocInfo::UpdateSubjectArea() {
  // Nothing here shows the controls again: a nonzero subject simply leaves them as they are.
  if (m_nSubject != 0) return;
  for (int id : {IDC_PDI_SUBJECT, IDC_PDI_SUBJECT_PICK, IDC_PDI_BY_DISTRICT, IDC_PDI_DISTRICT, IDC_PDI_DISTRICT_PICK})
    GetDlgItem(id)->ShowWindow(SW_HIDE);
  CheckDlgButton(IDC_PDI_BY_DISTRICT, BST_UNCHECKED);
  m_strDistrict.Empty();
}

void CDlgPayDocInfo::ReceiveReport(CReportBuilder builder) {
  const struct {
    int id;
    double count;
  } rows[] = {{IDC_PDI_OPEN_PLAIN, builder.amounts[0]},
              {IDC_PDI_OPEN_REFINED, builder.amounts[1]},
              {IDC_PDI_UNCONFIRMED, builder.amounts[2]},
              {IDC_PDI_CONFIRMED, builder.amounts[4]}};
  double total = 0;
  CString text;
  // The total is summed from the rows shown, not read from the builder: counts of 3, 1, 2 and 4
  // give 10. The counts are doubles, and "%.0f" prints them without decimals.
  for (const auto& row : rows) {
    text.Format("%.0f", row.count);
    SetDlgItemText(row.id, text);
    total += row.count;
  }
  text.Format("%.0f", total);
  SetDlgItemText(IDC_PDI_TOTAL, text);
}

bool CDlgPayDocInfo::PrepareRequest(int16_t number) {
  // Clearing drops the only_sel of an earlier list, which would otherwise narrow the next count
  // request. Callers must set only_sel and their title after this method returns.
  m_Request.clear();
  m_Request.req_no = number;
  m_Request.title = "Примечание";
  m_Request.subj = m_nSubject;
  m_Request.raion = m_strDistrict;
  CTime day;
  m_First.GetTime(day);
  m_Request.per_from = DayStart(day);
  m_Last.GetTime(day);
  m_Request.per_to = DayStart(day);
  // Equal days pass, so 05.03 to 05.03 is a valid one-day range, while 06.03 to 05.03 is refused.
  // On refusal m_Request stays filled, but the callers return without submitting it.
  if (m_Request.per_from > m_Request.per_to) {
    AfxMessageBox("Не верный диапазон документов");
    return false;
  }
  return true;
}

void CDlgPayDocInfo::Submit() const {
  // With no workspace host the request is dropped without a message.
  if (g_WorkspaceHost) g_WorkspaceHost->_REP_req(m_Request);
}

void CDlgPayDocInfo::OnBtnRequestData() {
  using dlg_pay_doc_info::DayText;
  if (!PrepareRequest(14)) return;
  // The DayText temporaries live until the end of the whole statement, so the pointers from
  // GetString hold while Format runs.
  m_Request.title.Format("Диапазон запросов: с %s по %s", DayText(m_Request.per_from).GetString(),
                         DayText(m_Request.per_to).GetString());
  Submit();
}

void CDlgPayDocInfo::ListState(uint16_t state, const char* label) {
  using dlg_pay_doc_info::DayText;
  if (!PrepareRequest(15)) return;
  // The state code is what selects the requests, for example 11 from OnBtnListOpenRefined; the
  // label goes into the title alone.
  m_Request.only_sel = state;
  m_Request.title.Format("Запросы с %s по %s: %s", DayText(m_Request.per_from).GetString(),
                         DayText(m_Request.per_to).GetString(), label);
  Submit();
}

void CDlgPayDocInfo::OnBtnPrevYearClarifications() {
  using dlg_pay_doc_info::DayText;
  if (!PrepareRequest(15)) return;
  // The year comes from the first day alone: a range from 10.01.2024 to 31.03.2024 gives 2023. It
  // appears in the title text only; the request itself carries the range and the selection 4.
  const int year = m_Request.per_from.GetYear() - 1;
  CString note;
  note.Format("Уточнения с %s по %s поступлений %d года", DayText(m_Request.per_from).GetString(),
              DayText(m_Request.per_to).GetString(), year);
  // Any answer but Yes ends here with nothing sent. The prepared request stays in m_Request until
  // the next button clears it.
  if (AfxMessageBox("Сформировать отчет?\n\n" + note, MB_YESNO) != IDYES) return;
  m_Request.only_sel = 4;
  m_Request.title = note;
  Submit();
}
