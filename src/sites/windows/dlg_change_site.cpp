/*
 * Lets the user retype a site's INN and number and applies the change to one file or to the whole
 * enterprise. m_site keeps the old values, while m_file.OBJ is the working copy that the edit
 * handlers fill with each change. OnOK compares the two, checks the INN and the user's rights,
 * then calls ChangeOneSiteFile or _changeInn. The window stays open when a change is refused, so
 * the input can be corrected. _bChanged is set by typing and cleared again when the window is
 * cancelled.
 */
#include "sites/windows/dlg_change_site.h"
#include "platform/sys/file_system.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/path_keys.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "sites/site_change.h"
#include "sites/site_list.h"
#include "workspace/workspace_host.h"

namespace dlg_change_site {

const DWORD kDigits = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The constant exists so that its initialiser registers the template during static initialisation,
// before a window asks for IDD_CHANGE_SITE.
const bool changeRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_CHANGE_SITE, "Изменить площадку", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 147,
    122, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ИНН предприятия", SS_LEFT, 8, 8, 131, 8},
        {IDC_CHANGE_INN, "EDIT", "", kDigits, 8, 18, 131, 13},
        {-1, "STATIC", "Промплощадка №", SS_LEFT, 8, 38, 70, 8},
        {IDC_CHANGE_NUMBER, "EDIT", "", kDigits, 82, 36, 57, 13},
        {IDC_CHANGE_COPY, "BUTTON", "Копировать", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 58, 131, 10},
        {IDC_CHANGE_WRONG_INN, "BUTTON", "Обработать ошибочный ИНН", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 74, 131, 10},
        {IDOK, "BUTTON", "Выполнить", BS_DEFPUSHBUTTON | WS_TABSTOP, 8, 98, 62, 16},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 77, 98, 62, 16},
    }});

const char kBadValue[] = "Не корректное значение.";

// Without a workspace host the user is null, which HasSiteRights answers with false.
bool UserMaySetAside() {
  return HasSiteRights(g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr);
}

// The enterprise key of a typed INN: 10 or 12 digits, padded to 12; empty otherwise.
CString EnterpriseKey(const CString& inn) {
  // An 11-character value fails the length test and gives the empty string, which _changeInn
  // treats as a bad value.
  if ((inn.GetLength() != 10 && inn.GetLength() != 12) || !IsSafePathKey(inn, 12)) return CString();
  return PadInnLeft(inn);
}

CString ReportText(const EnterpriseChangeReport& report) {
  CString text;
  text.Format(
      "Промплощадок перенесено: %d, не перенесено: %d, файлов отложено: %d.\nДоговоров перенесено: %d, не "
      "перенесено: %d.\nФайл договоров %s.",
      report.sitesMerged, report.sitesFailed, report.filesSetAside, report.contractsMerged, report.contractsFailed,
      report.contractFileSetAside ? "отложен" : "оставлен на месте");
  // The heading is added just when there are paths to list under it.
  if (!report.keptChanged.empty()) text += "\nИзменены на другом рабочем месте и оставлены на месте:";
  for (const CString& path : report.keptChanged) text += "\n" + ShownPath(path);
  return text;
}

}  // namespace dlg_change_site

BEGIN_MESSAGE_MAP(CDlg_ChangeSite, CDialog)
  ON_EN_CHANGE(IDC_CHANGE_INN, &CDlg_ChangeSite::OnChangeInn)
  ON_EN_CHANGE(IDC_CHANGE_NUMBER, &CDlg_ChangeSite::OnChangeNum)
  ON_BN_CLICKED(IDC_CHANGE_WRONG_INN, &CDlg_ChangeSite::OnChkWrongInn)
END_MESSAGE_MAP()

CDlg_ChangeSite::CDlg_ChangeSite(CWnd* parent) : CDialog(IDD_CHANGE_SITE, parent) {}

void CDlg_ChangeSite::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_CHANGE_WRONG_INN, m_WrongInn);
  DDX_Control(dx, IDC_CHANGE_COPY, m_Copy);
  DDX_Control(dx, IDC_CHANGE_NUMBER, m_Number);
  DDX_Control(dx, IDC_CHANGE_INN, m_Inn);
}

BOOL CDlg_ChangeSite::OnInitDialog() {
  // Comes first because the base call runs DoDataExchange, which binds the controls used below.
  CDialog::OnInitDialog();
  // Fills the working copy, so fields the user leaves alone keep the INN and number read from the
  // file.
  if (m_site.path.IsEmpty() || !m_file.ReadEnterpriseXml(m_site.path, false)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CString text;
  text.Format("%ld", static_cast<long>(m_site.___I));
  m_Number.SetWindowText(text);
  m_Inn.SetWindowText(m_site.INN);
  // The whole-enterprise change needs the exchange's merge windows.
  const SitesServices& services = GetSitesServices();
  if (!services.mergeSite || !services.mergeContract) m_WrongInn.EnableWindow(FALSE);
  return TRUE;
}

void CDlg_ChangeSite::OnChangeInn() {
  // EN_CHANGE also arrives when the program sets the text, as OnInitDialog does. The focus test
  // lets through the user's own edits, so filling the fields does not set _bChanged.
  if (CWnd::GetFocus() != &m_Inn) return;
  m_Inn.GetWindowText(m_file.OBJ.INN);
  _bChanged = 1;
}

void CDlg_ChangeSite::OnChangeNum() {
  if (CWnd::GetFocus() != &m_Number) return;
  CString text;
  m_Number.GetWindowText(text);
  // An emptied field gives 0, as atoi does for text without leading digits.
  m_file.OBJ.___I = std::atoi(text);
  _bChanged = 1;
}

void CDlg_ChangeSite::OnChkWrongInn() {
  if (CWnd::GetFocus() != &m_WrongInn) return;
  // The whole-enterprise change uses neither the copy flag nor the number, so both controls are
  // hidden while the box is checked.
  const int show = m_WrongInn.GetCheck() == BST_CHECKED ? SW_HIDE : SW_SHOW;
  for (CWnd* control : {static_cast<CWnd*>(&m_Copy), static_cast<CWnd*>(&m_Number)}) {
    control->ShowWindow(show);
    CRect area;
    control->GetWindowRect(&area);
    // GetWindowRect gives screen coordinates and InvalidateRect takes client ones. Without the
    // conversion the wrong area would be repainted after hiding a control.
    ScreenToClient(&area);
    InvalidateRect(&area);
  }
}

// The checks run from cheap to final: nothing to do, doubtful INN, missing rights, then the change
// itself. For a site 3 with the INN untouched, number 3 closes the window as cancelled, while
// number 4 goes on to ChangeOneSiteFile.
void CDlg_ChangeSite::OnOK() {
  const EnterpriseData& typed = m_file.OBJ;
  const bool wholeEnterprise = m_WrongInn.GetCheck() == BST_CHECKED;
  // With the INN unchanged the whole-enterprise change would only set every file aside.
  const bool sameInn = typed.INN == m_site.INN;
  if (sameInn && (typed.___I == m_site.___I || wholeEnterprise)) {
    _bChanged = 0;
    EndDialog(IDCANCEL);
    return;
  }
  // Yes means cancel, which returns to the open window. No goes on with the INN although CheckInn
  // rejected it.
  if (!CheckInn(typed.INN) && AfxMessageBox("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", MB_YESNO) == IDYES)
    return;
  if (!dlg_change_site::UserMaySetAside()) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return;
  }
  if (wholeEnterprise) {
    // A refused INN leaves the window open; a finished run closes it even if the report counts
    // failures.
    if (_changeInn()) EndDialog(IDOK);
    return;
  }
  ChangeOneSiteFile();
}

// In this switch `return` keeps the window open for another try and `break` leads to closing with
// IDOK. The clock hook supplies the time passed on for the names of files set aside.
void CDlg_ChangeSite::ChangeOneSiteFile() {
  switch (ChangeOneSite(m_site.path, m_file.OBJ.INN, m_file.OBJ.___I, m_Copy.GetCheck() == BST_CHECKED,
                        GetSitesServices().now())) {
    case SiteChange::badValue:
      AfxMessageBox(dlg_change_site::kBadValue);
      return;
    case SiteChange::exists:
      AfxMessageBox("Такая площадка уже существует!");
      return;
    case SiteChange::writeFailed:
      AfxMessageBox("Ошибка записи файла! Промплощадка не изменена.");
      return;
    case SiteChange::gone:
      AfxMessageBox("Файл предприятия удален на другом рабочем месте: " + ShownPath(m_site.path));
      return;
    case SiteChange::unreadable:
      AfxMessageBox("Файл не прочитан: " + ShownPath(m_site.path));
      return;
    // Ends without a message from this window and leaves it open.
    case SiteChange::busy:
      return;
    // Closes like success, because part of the change is already written and is completed when the
    // files are next used.
    case SiteChange::unfinished:
      AfxMessageBox(
          "Ошибка записи файла! Изменение промплощадки записано не полностью и будет завершено при следующем "
          "обращении к ее файлам.");
      break;
    case SiteChange::done:
      break;
  }
  EndDialog(IDOK);
}

bool CDlg_ChangeSite::_changeInn() {
  const CString newInn = dlg_change_site::EnterpriseKey(m_file.OBJ.INN);
  // The old INN is checked as well as the new one, since both are handed to ChangeEnterpriseInn as
  // keys.
  if (newInn.IsEmpty() || !IsSafePathKey(m_site.INN, 12)) {
    AfxMessageBox(dlg_change_site::kBadValue);
    return false;
  }
  const EnterpriseChangeReport report = ChangeEnterpriseInn(m_site.INN, newInn, GetSitesServices());
  AfxMessageBox(dlg_change_site::ReportText(report), MB_ICONINFORMATION);
  // True means that the change was run, not that every site and contract was moved; the counts in
  // the message tell that.
  return true;
}

void CDlg_ChangeSite::OnCancel() {
  // Typing has already set the flag to 1, so it is cleared here; otherwise the caller would take a
  // cancelled edit for changed files.
  _bChanged = 0;
  EndDialog(IDCANCEL);
}
