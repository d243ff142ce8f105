/*
 * Runs a kept, modeless window that loads calculation XML files into _org_v and shows them in
 * three linked lists: organisations, objects, reports. A selection notice in one list stores the
 * row and refills the list below it; the Selected... methods turn the stored rows back into
 * pointers into _org_v. Ticks set a mark on each organisation, and the import hands the whole set
 * over for the marked ones to be transferred. Loading comes first, then the transfer, then
 * RunPostImport, which may shrink the set, so pointers and row numbers from before it must be
 * looked up again.
 */
#include "exchange/windows/dlg_imp_zr_xml.h"

#include <algorithm>
#include <cstdlib>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/legal_forms.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "exchange/import_xml/imp_zr_xml_report.h"
#include "exchange/import_xml/imp_zr_xml_sets.h"
#include "exchange/import_xml/imp_zr_xml_transfer.h"
#include "model/enterprise_data.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "platform/win/shell.h"
#include "reports/group_processing/windows/dlg_reports.h"
#include "sites/site_list.h"
#include "sites/windows/dlg_doc_list.h"
#include "ui/folder_dialog.h"
#include "ui/list_window.h"
#include "ui/wait_dlg.h"
#include "ui/wait_progress.h"
#include "workspace/workspace_host.h"

namespace dlg_imp_zr_xml {

const char kNoRights[] = "Отсутствуют необходимые права.";  // string 32783
const char kNoData[] = "Данные отсутствуют.";                // string 32788
const char kCloseSites[] = "Для выполнения операции необходимо закрыть промплощадки предприятий!";  // string 32797

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// The path fields are read-only because OnBtnReload and OnBtnOpenFolder read them back as the
// source of the load; text typed there would become a path.
const DWORD kShown = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;
// Single selection matters: each list has one stored row, and the list below shows the contents of
// that one row.
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// The constant exists for its initialiser, which registers the template under IDD_IMP_ZR_XML at
// program start, before ShowImpZrXmlWindow asks Create for that number. The control numbers here
// must match those in the message map and DoDataExchange.
const bool impZrXmlRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_IMP_ZR_XML, "XML. Импорт данных.",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_CENTER, 0, 0, 600, 343, "MS Sans Serif", 8,
    {
        {IDC_IZX_CAPTION, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER, 6, 5, 588, 14},
        {IDC_IZX_FILE, "BUTTON", "XML - файл ...", kButton, 6, 23, 70, 14},
        {IDC_IZX_FILE_PATH, "EDIT", "", kShown, 80, 24, 484, 12},
        {IDC_IZX_FOLDER, "BUTTON", "Папка ...", kButton, 6, 40, 70, 14},
        {IDC_IZX_SUBFOLDERS, "BUTTON", "вложенные", kCheck, 80, 41, 58, 12},
        {IDC_IZX_FOLDER_PATH, "EDIT", "", kShown, 140, 41, 404, 12},
        {IDC_IZX_OPEN_FOLDER, "BUTTON", "...", kButton, 546, 40, 18, 14},
        {IDC_IZX_RELOAD, "BUTTON", "@", kButton, 568, 23, 26, 31},
        {-1, "STATIC", "Поиск", SS_LEFT, 6, 60, 24, 8},
        {IDC_IZX_SEARCH, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 32, 58, 180, 12},
        {-1, "STATIC", "Ошибки:", SS_RIGHT, 360, 60, 34, 8},
        {IDC_IZX_KBK, "BUTTON", "КБК", kCheck, 398, 58, 36, 12},
        {IDC_IZX_BODY, "BUTTON", "Тер. орган", kCheck, 438, 58, 58, 12},
        {IDC_IZX_EGRUL, "BUTTON", "ЕГРЮЛ(ИП)", kCheck, 500, 58, 60, 12},
        {IDC_IZX_ORGS, "SysListView32", "", kList, 6, 74, 588, 78},
        {IDC_IZX_OBJECTS, "SysListView32", "", kList, 6, 156, 588, 70},
        {IDC_IZX_REPORTS, "SysListView32", "", kList, 6, 230, 392, 86},
        {IDC_IZX_ERRORS, "BUTTON", "Ошибки", kButton, 404, 230, 60, 15},
        {IDC_IZX_OPEN, "BUTTON", "Открыть", kButton, 404, 249, 60, 15},
        {IDC_IZX_RELOAD_FILE, "BUTTON", "Перечитать", kButton, 404, 268, 60, 15},
        {IDC_IZX_PAYMENTS, "BUTTON", "Платежи предприятия", kButton | BS_MULTILINE, 504, 230, 90, 24},
        {IDC_IZX_IMPORT, "BUTTON", "ИМПОРТ", kButton, 6, 322, 70, 16},
        {IDC_IZX_REMOVE, "BUTTON", "Удалять загруженные", kCheck, 82, 324, 92, 12},
        {IDC_IZX_CRITICAL, "BUTTON", "критические", kCheck, 178, 324, 60, 12},
        {IDC_IZX_REPORT, "BUTTON", "Отчет", kButton, 242, 322, 56, 16},
        {IDOK, "BUTTON", "Выход", kButton | BS_DEFPUSHBUTTON, 534, 322, 60, 16},
    }});

constexpr DWORD kOrgStyles = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB;

// Also writes the record positions in column 0, which RowIndex parses back with atoi, so the text
// must stay plain digits without separators or padding signs.
CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

CString Amount(double value) {
  return FormatMoneyDot(value);
}

// The wait window of a load or a transfer: its title, the running item in its counter.
// While it is open inner steps show no message boxes; the flags it found come back after.
class WaitWindow : public WaitProgress {
 public:
  // The old flag is saved in the initialiser list, before the body sets it to 1. Callers keep this
  // object in an inner block, so that the flag is back and the window gone before they show a
  // message box.
  explicit WaitWindow(const CString& title) : batch_(g_bBatchMode) {
    Open(title);
    g_bBatchMode = 1;
  }
  // Puts back the saved value rather than 0, so a wait window opened inside another leaves the
  // outer one's quiet mode on.
  ~WaitWindow() override { g_bBatchMode = batch_; }
  // Folder loads name the file; the transfer counts organisations.
  void Step(const CString& text, int count) override {
    // The work runs on the window's own thread, so waiting messages are handled here at each step;
    // without this the counter would not repaint until the end.
    PumpPendingMessages();
    // The title changes only after ShowFileNames; a transfer keeps the title it was opened with
    // and moves just the counter.
    if (showText_) Title(text);
    Count(Number(count));
  }
  void ShowFileNames() { showText_ = true; }

 private:
  int32_t batch_;
  bool showText_ = false;
};

// Set by ShowImpZrXmlWindow and cleared by OnDestroy, so it is not left pointing at a destroyed
// window.
CDlg_ImpZrXML* g_window = nullptr;

}  // namespace dlg_imp_zr_xml

BEGIN_MESSAGE_MAP(CDlg_ImpZrXML, CDialog)
  ON_BN_CLICKED(IDC_IZX_FILE, &CDlg_ImpZrXML::OnBtnFile)
  ON_EN_CHANGE(IDC_IZX_SEARCH, &CDlg_ImpZrXML::OnChangeSearch)
  ON_BN_CLICKED(IDC_IZX_FOLDER, &CDlg_ImpZrXML::OnBtnFolder)
  ON_NOTIFY(SLN_SELECT, IDC_IZX_ORGS, &CDlg_ImpZrXML::OnSelOrg)
  ON_NOTIFY(SLN_SELECT, IDC_IZX_OBJECTS, &CDlg_ImpZrXML::OnSelObject)
  ON_NOTIFY(SLN_SELECT, IDC_IZX_REPORTS, &CDlg_ImpZrXML::OnSelReport)
  ON_BN_CLICKED(IDC_IZX_IMPORT, &CDlg_ImpZrXML::OnBtnImport)
  ON_BN_CLICKED(IDC_IZX_OPEN, &CDlg_ImpZrXML::OnBtnOpen)
  ON_BN_CLICKED(IDC_IZX_ERRORS, &CDlg_ImpZrXML::OnBtnErrors)
  ON_BN_CLICKED(IDC_IZX_RELOAD, &CDlg_ImpZrXML::OnBtnReload)
  ON_BN_CLICKED(IDC_IZX_OPEN_FOLDER, &CDlg_ImpZrXML::OnBtnOpenFolder)
  ON_BN_CLICKED(IDC_IZX_RELOAD_FILE, &CDlg_ImpZrXML::OnBtnReloadFile)
  ON_NOTIFY(SLN_CELLACTION, IDC_IZX_ORGS, &CDlg_ImpZrXML::OnToggleOrg)
  ON_BN_CLICKED(IDC_IZX_REPORT, &CDlg_ImpZrXML::OnBtnReport)
  ON_BN_CLICKED(IDC_IZX_PAYMENTS, &CDlg_ImpZrXML::OnBtnPayments)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlg_ImpZrXML::CDlg_ImpZrXML(CWnd* parent) : CDialog(IDD_IMP_ZR_XML, parent) {}

// Ties the members to their controls. Buttons that only send a click, such as IDC_IZX_OPEN, have
// no member and work through the message map alone.
void CDlg_ImpZrXML::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_IZX_IMPORT, m_btnImport);
  DDX_Control(dx, IDOK, m_btnExit);
  DDX_Control(dx, IDC_IZX_PAYMENTS, m_btnPayments);
  DDX_Control(dx, IDC_IZX_REMOVE, m_chkRemove);
  DDX_Control(dx, IDC_IZX_SUBFOLDERS, m_chkSubfolders);
  DDX_Control(dx, IDC_IZX_KBK, m_chkKbk);
  DDX_Control(dx, IDC_IZX_BODY, m_chkBody);
  DDX_Control(dx, IDC_IZX_EGRUL, m_chkEgrul);
  DDX_Control(dx, IDC_IZX_CRITICAL, m_chkCritical);
  DDX_Control(dx, IDC_IZX_FOLDER_PATH, m_FolderPath);
  DDX_Control(dx, IDC_IZX_FILE_PATH, m_FilePath);
  DDX_Control(dx, IDC_IZX_CAPTION, m_Caption);
  DDX_Control(dx, IDC_IZX_SEARCH, m_Search);
  DDX_Control(dx, IDC_IZX_ORGS, m_Orgs);
  DDX_Control(dx, IDC_IZX_OBJECTS, m_Objects);
  DDX_Control(dx, IDC_IZX_REPORTS, m_Reports);
}

// The base call comes first because it runs the data exchange; the lines after it use the attached
// controls.
BOOL CDlg_ImpZrXML::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Marks.Create(151, 16, 1, RGB(255, 0, 0));
  // The tick is a state image of the row: image 2 is ticked, image 1 is not. FillOrgList and
  // OnToggleOrg rely on these two numbers.
  m_Orgs.SetImageList(&m_Marks, LVSIL_STATE);
  SetupLists();
  // The list asks MarkCellKind about a column, and its cell actions come back as SLN_CELLACTION,
  // handled by OnToggleOrg.
  m_Orgs.m_pfnColumnAction = &CDlg_ImpZrXML::MarkCellKind;
  m_Orgs.m_bCellActions = 1;
  m_btnImport.SetBitmap(205, RGB(255, 255, 255));
  m_btnExit.SetBitmap(279, RGB(255, 255, 255));
  m_btnPayments.SetLook(CThemeButton::lookWrapped);
  m_Caption.SetWindowText("Импорт данных для выбранных объектов");
  m_chkRemove.SetCheck(BST_CHECKED);
  ShowMergeState();
  return TRUE;
}

// Widths come from the client areas, so the controls must already be attached. The order of the
// columns is fixed by the numbers the Fill methods use in SetItemText.
void CDlg_ImpZrXML::SetupLists() {
  CRect client;
  m_Orgs.GetClientRect(&client);
  const int orgWidth = client.Width();
  m_Objects.GetClientRect(&client);
  const int objectWidth = client.Width();
  m_Reports.GetClientRect(&client);
  const int reportWidth = client.Width();
  m_Orgs.InsertColumn(0, "#", LVCFMT_LEFT, 40);
  m_Orgs.InsertColumn(1, "ИНН", LVCFMT_LEFT, 90);
  // 148 is the 90 and 40 of the first two columns plus 18 spare, so the name takes the rest of the
  // width.
  m_Orgs.InsertColumn(2, "Предприятие", LVCFMT_LEFT, orgWidth - 148);
  // The four fixed columns take 40 + 80 + 70 + 60 = 250, with 18 spare. A client width of 868
  // gives (868 - 268) / 2 = 300 each for the name and the address.
  const int half = (objectWidth - 268) / 2;
  int column = 0;
  for (const auto& [title, width] : {std::pair{"#", 40}, std::pair{"OKTMO", 80}, std::pair{"КПП", 70},
                                     std::pair{"Рег. №", 60}, std::pair{"Объект", half}, std::pair{"Адрес", half}})
    m_Objects.InsertColumn(column++, title, LVCFMT_LEFT, width);
  // The fixed columns take 0 + 40 + 30 + 30 + 70 + 80 = 250, with 19 spare. A client width of 669
  // leaves 400, so each of the five amounts gets 80. The first column has width 0: it is hidden
  // but still carries the position for RowIndex.
  const int fifth = (reportWidth - 269) / 5;
  column = 0;
  for (const auto& [title, width] : {std::pair{"#", 0}, std::pair{"Год", 40}, std::pair{"Кв.", 30},
                                     std::pair{"№", 30}})
    m_Reports.InsertColumn(column++, title, LVCFMT_LEFT, width);
  for (const char* title : {"Сумма", "Стац.", "Пер.", "Сброс", "Отходы"})
    m_Reports.InsertColumn(column++, title, LVCFMT_RIGHT, fifth);
  m_Reports.InsertColumn(column++, "ОШИБКА", LVCFMT_RIGHT, 70);
  m_Reports.InsertColumn(column, "Статус", LVCFMT_LEFT, 80);
  m_Orgs.SetExtendedStyle(dlg_imp_zr_xml::kOrgStyles);
  for (CSelListCtrl* list : {&m_Objects, &m_Reports}) list->SetExtendedStyle(dlg_imp_zr_xml::kOrgStyles | LVS_EX_UNDERLINEHOT);
}

// Called at creation and again at each showing, since the merge may be installed after the window
// was made.
void CDlg_ImpZrXML::ShowMergeState() {
  // Nothing can be transferred until the program has installed the site merge.
  m_btnImport.EnableWindow(GetImpZrXmlServices().mergeSite ? TRUE : FALSE);
}

// Clearing the pointer lets the next ShowImpZrXmlWindow build a new window. The comparison keeps
// another instance of the class from clearing the kept one.
void CDlg_ImpZrXML::OnDestroy() {
  if (dlg_imp_zr_xml::g_window == this) dlg_imp_zr_xml::g_window = nullptr;
  Default();
}

// Neither method calls the base version, which would end the dialog; hiding leaves _org_v and the
// lists as they are for the next showing.
void CDlg_ImpZrXML::OnOK() { ShowWindow(SW_HIDE); }
void CDlg_ImpZrXML::OnCancel() { ShowWindow(SW_HIDE); }

int CDlg_ImpZrXML::MarkCellKind(int column) { return column == 0 ? 1 : 2; }

// A row is not the same as a position once the organisations are filtered: if records 2 and 5
// match, row 1 carries the text 5 and the result is 5. The check against size rejects a position
// beyond the current vector.
int CDlg_ImpZrXML::RowIndex(CSelListCtrl& list, int row, size_t size) {
  if (row < 0 || row >= list.GetItemCount()) return -1;
  const int index = std::atoi(list.GetItemText(row, 0));
  return index >= 0 && static_cast<size_t>(index) < size ? index : -1;
}

// The pointer leads into _org_v, so it must not be kept over a load or RunPostImport, which can
// move or remove the records.
_VORUN_XML_EXPORT* CDlg_ImpZrXML::SelectedOrg() {
  const int i = RowIndex(m_Orgs, _sel_Org_row, _org_v.size());
  return i < 0 ? nullptr : &_org_v[static_cast<size_t>(i)];
}

// Depends on the organisation row too: with no valid organisation there is no object, whatever
// _sel_Obj_row holds.
_ZERA_ITEM* CDlg_ImpZrXML::SelectedObject() {
  _VORUN_XML_EXPORT* org = SelectedOrg();
  if (!org) return nullptr;
  const int j = RowIndex(m_Objects, _sel_Obj_row, org->zERA_v.size());
  return j < 0 ? nullptr : &org->zERA_v[static_cast<size_t>(j)];
}

// Goes through both levels above, so a result that is not null proves that SelectedOrg and
// SelectedObject are not null either. OnBtnReloadFile and OnBtnPayments count on this when they
// dereference them.
PeriodData* CDlg_ImpZrXML::SelectedReport() {
  _ZERA_ITEM* object = SelectedObject();
  if (!object || m_Reports.GetItemCount() == 0) return nullptr;
  const int k = RowIndex(m_Reports, _sel_Otp_row, object->OBJ.OTP_v.size());
  return k < 0 ? nullptr : &object->OBJ.OTP_v[static_cast<size_t>(k)];
}

bool CDlg_ImpZrXML::Allowed() {
  if (MayImportCalcXml(HostUser())) return true;
  AfxMessageBox(dlg_imp_zr_xml::kNoRights);
  return false;
}

// True means stop: one open base or one entry in the site list is enough. Import and payments both
// ask before they change anything.
bool CDlg_ImpZrXML::SitesOpen() {
  if (g_OpenBases.empty() && g_SiteList.empty()) return false;
  AfxMessageBox(dlg_imp_zr_xml::kCloseSites);
  return true;
}

// Rebuilds the marks along with the rows, so ticks set by hand are lost. With ten organisations
// and a filter that matches three, those three are marked and the other seven are not, which
// leaves them out of the transfer. An empty filter is what the loads pass to show the whole set.
void CDlg_ImpZrXML::FillOrgList(const CString& filter) {
  m_Orgs.DeleteAllItems();
  // The stored rows are not reset here. While the lists are empty RowIndex rejects them by the
  // item count, so the Selected... methods return null.
  m_Objects.DeleteAllItems();
  m_Reports.DeleteAllItems();
  int row = 0;
  for (size_t i = 0; i < _org_v.size(); ++i) {
    _VORUN_XML_EXPORT& org = _org_v[i];
    // Cleared before the filter test, so that a hidden organisation does not keep a mark the user
    // cannot see.
    OrgMark(org) = 0;
    if (!OrgMatchesFilter(org, filter)) continue;
    // Writes the position i, not the row, as the two part at the first record the filter skips.
    m_Orgs.InsertItem(row, dlg_imp_zr_xml::Number(static_cast<long>(i)));
    m_Orgs.SetItemState(row, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
    OrgMark(org) = 1;
    m_Orgs.SetItemText(row, 1, org.INN);
    m_Orgs.SetItemText(row, 2, FormSob_ToShort(org.YN));
    ++row;
  }
  if (row > 0) m_Orgs.SelectItem(0);
}

void CDlg_ImpZrXML::FillObjectList() {
  m_Objects.DeleteAllItems();
  m_Reports.DeleteAllItems();
  _VORUN_XML_EXPORT* org = SelectedOrg();
  if (!org) return;
  for (size_t j = 0; j < org->zERA_v.size(); ++j) {
    const EnterpriseData& object = org->zERA_v[j].OBJ;
    const int row = static_cast<int>(j);
    m_Objects.InsertItem(row, dlg_imp_zr_xml::Number(row));
    m_Objects.SetItemText(row, 1, object.M);
    m_Objects.SetItemText(row, 2, object.K);
    CString number;
    // A negative value leaves the cell blank. Others are padded to four digits: 57 shows as 0057,
    // and 12345 stays whole.
    if (object.RG >= 0) number.Format("%.4ld", static_cast<long>(object.RG));
    m_Objects.SetItemText(row, 3, number);
    m_Objects.SetItemText(row, 4, FormSob_ToShort(object.N));
    m_Objects.SetItemText(row, 5, object.A);
  }
  if (!org->zERA_v.empty()) m_Objects.SelectItem(0);
}

// Also serves as the refresh after a reload, an import or a payment, because it finds the object
// anew from the stored rows.
void CDlg_ImpZrXML::FillReportList() {
  using dlg_imp_zr_xml::Amount;
  m_Reports.DeleteAllItems();
  _ZERA_ITEM* object = SelectedObject();
  if (!object) return;
  std::vector<PeriodData>& periods = object->OBJ.OTP_v;
  for (size_t k = 0; k < periods.size(); ++k) {
    PeriodData& period = periods[k];
    // Must precede the cells: the amounts below are read from this same period after the
    // recalculation.
    RecalcPeriod(period, object->OBJ.M, object->OBJ.S);
    const int row = static_cast<int>(k);
    m_Reports.InsertItem(row, dlg_imp_zr_xml::Number(row));
    m_Reports.SetItemText(row, 1, dlg_imp_zr_xml::Number(period.Y));
    m_Reports.SetItemText(row, 2, dlg_imp_zr_xml::Number(period.K));
    m_Reports.SetItemText(row, 3, dlg_imp_zr_xml::Number(period.N));
    m_Reports.SetItemText(row, 4, Amount(PeriodLineAmount(period, false, 0, 1)));
    m_Reports.SetItemText(row, 5, Amount(period.ST.SL + period.ST.SV + period.ST.SS));
    m_Reports.SetItemText(row, 6, Amount(period.PRB.S));
    m_Reports.SetItemText(row, 7, Amount(period.VD.amount(0) + period.LV.amount(0)));
    m_Reports.SetItemText(row, 8, Amount(period.OT.line_sum(0, 0)));
    CString messages;
    const size_t notes = period.PARAM._notes.size(), errors = period.PARAM.ERR.size();
    // Notes stand left of the bar and errors right: two notes and no errors show as 2 | 0. With
    // neither, the cell stays empty.
    if (notes || errors) messages.Format("%d  |  %d", static_cast<int>(notes), static_cast<int>(errors));
    m_Reports.SetItemText(row, 9, messages);
    m_Reports.SetItemText(row, 10, period.PARAM._baseFile.IsEmpty() ? CString() : CString("загружен"));
  }
  if (!periods.empty()) m_Reports.SelectItem(0);
}

void CDlg_ImpZrXML::OnChangeSearch() {
  // The change notice also comes when the program sets the text; without the focus test that would
  // refill the list and reset the ticks.
  if (CWnd::GetFocus() != &m_Search) return;
  CString filter;
  m_Search.GetWindowText(filter);
  FillOrgList(filter);
}

void CDlg_ImpZrXML::OnToggleOrg(NMHDR* header, LRESULT*) {
  const int row = reinterpret_cast<SelListNotify*>(header)->row;
  const int i = RowIndex(m_Orgs, row, _org_v.size());
  if (i < 0) return;
  // Masked to the state image bits, so selection or focus of the row does not disturb the
  // comparison.
  const UINT state = m_Orgs.GetItemState(row, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK;
  const bool ticked = state == INDEXTOSTATEIMAGEMASK(2);
  // A row with neither of the two images has no tick to turn, so it is left alone.
  if (!ticked && state != INDEXTOSTATEIMAGEMASK(1)) return;
  // Image and mark change together: the user sees the image, the transfer goes by the mark.
  // Unticking sets image 1 and mark 0.
  m_Orgs.SetItemState(row, INDEXTOSTATEIMAGEMASK(ticked ? 1 : 2), LVIS_STATEIMAGEMASK);
  OrgMark(_org_v[static_cast<size_t>(i)]) = ticked ? 0 : 1;
}

void CDlg_ImpZrXML::OnSelOrg(NMHDR* header, LRESULT*) {
  // Stored before the refill, because FillObjectList finds its organisation through this row. The
  // two handlers below follow the same order.
  _sel_Org_row = reinterpret_cast<SelListNotify*>(header)->newRow;
  FillObjectList();
}

void CDlg_ImpZrXML::OnSelObject(NMHDR* header, LRESULT*) {
  _sel_Obj_row = reinterpret_cast<SelListNotify*>(header)->newRow;
  FillReportList();
}

void CDlg_ImpZrXML::OnSelReport(NMHDR* header, LRESULT*) {
  _sel_Otp_row = reinterpret_cast<SelListNotify*>(header)->newRow;
}

void CDlg_ImpZrXML::OnBtnFile() {
  if (!Allowed()) return;
  CFileDialog dialog(TRUE, "*.xml", "*.xml", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Отчет (*.xml)|*.xml||", this);
  if (dialog.DoModal() != IDOK) return;
  m_FilePath.SetWindowText(dialog.GetPathName());
  // One of the two path fields is emptied whenever the other is chosen, which is how OnBtnReload
  // knows what to read again.
  m_FolderPath.SetWindowText("");
  LoadFile(dialog.GetPathName());
}

// A file that is gone clears the path field and ends here, before _org_v is touched.
void CDlg_ImpZrXML::LoadFile(const CString& path) {
  if (!FileExists(path)) {
    m_FilePath.SetWindowText("");
    return;
  }
  // The boxes are read once per load, so a change to them shows in the findings only after the
  // data are read again.
  const ImpZrXmlChecks checks{m_chkKbk.GetCheck() == BST_CHECKED, m_chkBody.GetCheck() == BST_CHECKED,
                              m_chkEgrul.GetCheck() == BST_CHECKED};
  {
    dlg_imp_zr_xml::WaitWindow wait(path);
    LoadCalcXmlFiles(_org_v, {path}, checks, nullptr);
    FillOrgList("");
  }
}

void CDlg_ImpZrXML::OnBtnFolder() {
  if (!Allowed()) return;
  CFolderDialog dialog("Выбор папки MS Excel шаблон консультант", nullptr, this, BIF_RETURNONLYFSDIRS);
  if (dialog.DoModal() != 1) return;
  m_FilePath.SetWindowText("");
  m_FolderPath.SetWindowText(dialog.GetFolderPath());
  LoadFolder(dialog.GetFolderPath(), m_chkSubfolders.GetCheck() == BST_CHECKED);
}

void CDlg_ImpZrXML::LoadFolder(const CString& folder, bool subfolders) {
  const ImpZrXmlChecks checks{m_chkKbk.GetCheck() == BST_CHECKED, m_chkBody.GetCheck() == BST_CHECKED,
                              m_chkEgrul.GetCheck() == BST_CHECKED};
  {
    dlg_imp_zr_xml::WaitWindow wait("Чтение данных...");
    // Must come before the load, as the file names arrive through Step while it runs.
    wait.ShowFileNames();
    LoadCalcXmlFiles(_org_v, CalcXmlFolderFiles(folder, subfolders), checks, &wait);
    FillOrgList("");
  }
}

// The folder wins when both fields hold text; with both empty the lists are just cleared. The
// state of the subfolder box is taken as it is now, not as it was at the first load.
void CDlg_ImpZrXML::OnBtnReload() {
  if (!Allowed()) return;
  m_Orgs.DeleteAllItems();
  m_Objects.DeleteAllItems();
  m_Reports.DeleteAllItems();
  CString folder, file;
  m_FolderPath.GetWindowText(folder);
  m_FilePath.GetWindowText(file);
  if (!folder.IsEmpty())
    LoadFolder(folder, m_chkSubfolders.GetCheck() == BST_CHECKED);
  else if (!file.IsEmpty())
    LoadFile(file);
}

void CDlg_ImpZrXML::OnBtnReloadFile() {
  if (!Allowed()) return;
  PeriodData* period = SelectedReport();
  if (!period || period->PARAM._srcFile.IsEmpty()) return;
  // A copy, since the reload works on the very object whose period holds this string. The period
  // pointer is not used after it either.
  const CString path = period->PARAM._srcFile;
  if (!FileExists(path)) return;
  bool read = false;
  {
    // Shows the bare file name whichever slash the path uses. In C:\in\a.xml the last backslash is
    // at 5 and the slash search gives -1, so Mid(6) yields a.xml; with no separator -1 + 1 = 0
    // keeps the whole text.
    dlg_imp_zr_xml::WaitWindow wait(path.Mid(std::max(path.ReverseFind('\\'), path.ReverseFind('/')) + 1));
    _ZERA_ITEM& object = *SelectedObject();
    read = ReloadObjectFromFile(*SelectedOrg(), object, RowIndex(m_Reports, _sel_Otp_row, object.OBJ.OTP_v.size()),
                                path);
  }
  // Stands after the block so that the wait window is closed and the message mode restored before
  // the box appears.
  if (!read) AfxMessageBox("CDlg_ImpZrXML::OnBtnReloadFile()\n\nНесколько объектов не обрабатывается!");
  FillReportList();
}

void CDlg_ImpZrXML::OnBtnErrors() {
  PeriodData* period = SelectedReport();
  if (!period) return;
  ListWindow list;
  list.m_vItems = PeriodMessageEntries(*period);
  list.DoModal();
}

// The checks run from rights to data to open sites, each with its own message, and nothing is
// changed until all three pass.
void CDlg_ImpZrXML::OnBtnImport() {
  if (!Allowed()) return;
  if (_org_v.empty()) {
    AfxMessageBox(dlg_imp_zr_xml::kNoData);
    return;
  }
  if (SitesOpen()) return;
  const bool remove = m_chkRemove.GetCheck() == BST_CHECKED;
  const int32_t user = HostUserId();
  bool done = false;
  {
    CString title;
    title.Format("Импорт промплощадок: %d", static_cast<int>(_org_v.size()));
    dlg_imp_zr_xml::WaitWindow wait(title);
    done = TransferMarkedOrgs(_org_v, user, &wait);
  }
  // The search for errors and the removal run only when the transfer reports success, so a
  // transfer that did not take place removes nothing.
  if (done) RunPostImport(remove);
  FillReportList();
  AfxMessageBox("Импорт завершен");
}

// Shared by the import and the payments. The remove choice is a parameter, so both callers read
// the box before their long work begins.
void CDlg_ImpZrXML::RunPostImport(bool remove) {
  const size_t before = _org_v.size();
  {
    CString title;
    title.Format("Поиск ошибок: %d", static_cast<int>(_org_v.size()));
    dlg_imp_zr_xml::WaitWindow wait(title);
    PostImport(_org_v, remove, HostUserId(), &wait);
  }
  // Column 0 holds positions, and a removal shifts them: once record 3 is gone, old record 5 is
  // number 4. A refill is therefore needed when the count changes, and also with remove set, where
  // reports may go while the count stays. Otherwise the rows and the user's ticks are kept.
  if (remove || _org_v.size() != before) FillOrgList("");
}

// Handles the one selected object, whatever the ticks say. A report must be selected, and it must
// come from a file.
void CDlg_ImpZrXML::OnBtnPayments() {
  if (!Allowed() || SitesOpen()) return;
  const bool remove = m_chkRemove.GetCheck() == BST_CHECKED;
  PeriodData* period = SelectedReport();
  _VORUN_XML_EXPORT* org = SelectedOrg();
  if (!period || period->PARAM._srcFile.IsEmpty()) return;
  _ZERA_ITEM& object = *SelectedObject();
  StampTransfer(object.OBJ, HostUserId(), GetImpZrXmlServices().now());
  CDlg_Doc_list payments;
  payments._INN = org->INN;
  // The dialog gets the object inside _org_v, not a copy, so the vector must not change while it
  // is open.
  payments.p_IMP_OBJ = &object;
  if (payments.DoModal() != IDOK) return;
  // Has to come before RunPostImport, which may remove the object; the reference must not be used
  // after that call.
  TakeLoadMarks(object.OBJ);
  RunPostImport(remove);
  FillReportList();
}

// Covers all loaded organisations, ticked or not, and changes no list, so it asks for no rights.
// The box for critical findings narrows the rows.
void CDlg_ImpZrXML::OnBtnReport() {
  std::vector<ReportPeriodEntry> rows = CollectErrorReportRows(_org_v, m_chkCritical.GetCheck() == BST_CHECKED);
  if (rows.empty()) {
    AfxMessageBox("Ошибки отсутствуют");
    return;
  }
  // The dialog is never shown; it is built to lend its workbook writer, which needs the entries,
  // the error list flag and the users set first.
  CDlg_Reports reports;
  reports.entries_v = std::move(rows);
  reports.err_list = true;
  reports.users_v = g_Users.users;
  reports.WriteCountWorkbook(reports.entries_v);
}

void CDlg_ImpZrXML::OnBtnOpen() {
  PeriodData* period = SelectedReport();
  // Only the file this window's own load read: the user's choice, wherever it lies.
  if (period && !period->PARAM._srcFile.IsEmpty()) ShellOpenChosen(period->PARAM._srcFile);
}

void CDlg_ImpZrXML::OnBtnOpenFolder() {
  CString folder;
  m_FolderPath.GetWindowText(folder);
  // The field is empty after a single file was chosen, and then the button does nothing.
  if (!folder.IsEmpty()) ShellOpenChosen(folder);
}

CDlg_ImpZrXML* ImpZrXmlWindow() { return dlg_imp_zr_xml::g_window; }

void ShowImpZrXmlWindow() {
  // A reference to the global pointer, so the assignments below set and clear g_window itself.
  CDlg_ImpZrXML*& window = dlg_imp_zr_xml::g_window;
  if (!window) {
    window = new CDlg_ImpZrXML();
    if (!window->Create(IDD_IMP_ZR_XML, nullptr)) {
      // Creation failed, so the object is deleted by hand and the pointer cleared; the next call
      // starts afresh.
      delete window;
      window = nullptr;
      return;
    }
    // Set only after Create has succeeded: until then this function owns the object and deletes it
    // itself, from here on it goes with its window.
    window->SetAutoDelete(true);
  }
  window->ShowMergeState();
  window->ShowWindow(SW_SHOW);
  // The window has a minimise box, and showing it does not by itself bring it back from the
  // taskbar.
  if (window->IsIconic()) window->ShowWindow(SW_RESTORE);
}
