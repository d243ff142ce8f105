// The import wizard window: its template, its lists and their selections, the filters
// and the counters. The commands behind its buttons are in dlg_imp_wizard_commands.cpp.

#include "exchange/windows/dlg_imp_wizard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/codes.h"
#include "common/legal_forms.h"
#include "exchange/wizard/wizard_lists.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/edit.h"
#include "refbooks/oktmo_spr.h"
#include "workspace/workspace_host.h"

namespace dlg_imp_wizard {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// These boxes only display text, and without WS_TABSTOP the Tab key passes over them.
const DWORD kShown = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;
// Single selection lets one row number stand for the selection of a list. LVS_SHOWSELALWAYS keeps
// that row visible while the focus is on the buttons that act on it.
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// Registered while static objects are initialised, so the template is there before a dialog is
// created by its id. Positions are dialog units: the imported side takes x 4 to 334, the buttons
// between the lists 337 to 357 and the base side 360 to 676 of the width of 680.
const bool wizardRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_IMP_WIZARD, "Импорт расчетов", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 680, 414,
    "MS Sans Serif", 8,
    {
        // The source and the synchronisation.
        {IDC_IW_FILE, "BUTTON", "файл ...", kButton, 4, 4, 50, 14},
        {IDC_IW_FOLDER, "BUTTON", "папка ...", kButton, 56, 4, 50, 14},
        {IDC_IW_NESTED, "BUTTON", "вложенные", kCheck, 110, 6, 56, 10},
        {IDC_IW_XLS, "BUTTON", "MS Excel", kCheck, 168, 6, 46, 10},
        {IDC_IW_OWN_XML, "BUTTON", "vorun XML", kCheck, 216, 6, 50, 10},
        {IDC_IW_ZR_XML, "BUTTON", "zr XML", kCheck, 268, 6, 36, 10},
        {IDC_IW_MODUL_XML, "BUTTON", "modul XML", kCheck, 306, 6, 50, 10},
        {IDC_IW_PATH, "EDIT", "", kShown, 4, 21, 330, 13},
        {IDC_IW_RELOAD, "BUTTON", "@", kButton, 337, 20, 20, 14},
        {IDC_IW_SINHR, "BUTTON", "Синхронизация", kButton, 360, 4, 110, 14},
        {IDC_IW_CLEAR_ALL, "BUTTON", "Удалить синхронизацию", kButton, 360, 20, 110, 14},
        {IDC_IW_GENERAL, "BUTTON", "Общие сведения", kCheck, 480, 4, 100, 10},
        {IDC_IW_ONLY_NEW, "BUTTON", "Только новые периоды", kCheck, 480, 15, 100, 10},
        {IDC_IW_BY_ID, "BUTTON", "Синхронизация по ID", kCheck, 480, 26, 100, 10},
        // The objects.
        {-1, "STATIC", "Импортируемые объекты", SS_LEFT, 4, 40, 100, 8},
        {-1, "STATIC", "Объекты в базе", SS_LEFT, 360, 40, 100, 8},
        {IDC_IW_NOT_SINHR, "BUTTON", "Не синхр.", kCheck, 4, 50, 50, 10},
        {IDC_IW_TO_IMPORT, "BUTTON", "Для импорта", kCheck, 56, 50, 62, 10},
        {IDC_IW_WITH_ERRORS, "BUTTON", "С ошибками", kCheck, 120, 50, 56, 10},
        {IDC_IW_NO_ERRORS, "BUTTON", "Без ошибок", kCheck, 178, 50, 56, 10},
        {-1, "STATIC", "ИНН:", SS_RIGHT, 4, 65, 18, 8},
        {IDC_IW_INN_FILTER, "EDIT", "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 24, 63, 62, 12},
        {-1, "STATIC", "Объект:", SS_RIGHT, 88, 65, 30, 8},
        {IDC_IW_NAME_FILTER, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 120, 63, 120, 12},
        {IDC_IW_FILTER, "BUTTON", "@", kButton, 244, 62, 20, 14},
        {IDC_IW_OBJ_LIST, "BUTTON", "#", kButton, 266, 62, 18, 14},
        {IDC_IW_REPORT, "BUTTON", "Отчет", kButton, 286, 62, 48, 14},
        {IDC_IW_OBJECTS, "SysListView32", "", kList, 4, 80, 330, 118},
        {IDC_IW_BASE, "SysListView32", "", kList, 360, 80, 316, 118},
        {IDC_IW_LINK, "BUTTON", "->", kButton, 337, 84, 20, 16},
        {IDC_IW_NEW, "BUTTON", "+", kButton, 337, 102, 20, 16},
        {IDC_IW_UNLINK, "BUTTON", "x", kButton, 337, 120, 20, 16},
        {IDC_IW_PROPS, "BUTTON", "P", kButton, 337, 146, 20, 16},
        {IDC_IW_IMP_OBJ, "BUTTON", ">>", kButton, 337, 164, 20, 16},
        {IDC_IW_ORG, "EDIT", "", kShown, 4, 201, 330, 12},
        {IDC_IW_NAME, "EDIT", "", kShown, 4, 214, 330, 12},
        {IDC_IW_ADDR, "EDIT", "", kShown, 4, 227, 330, 12},
        {IDC_IW_OKTMO, "EDIT", "", kShown, 4, 240, 60, 12},
        {IDC_IW_PLACE, "EDIT", "", kShown, 66, 240, 170, 12},
        {IDC_IW_DISTRICT, "EDIT", "", kShown, 238, 240, 96, 12},
        {IDC_IW_BASE_ORG, "EDIT", "", kShown, 360, 201, 316, 12},
        {IDC_IW_BASE_NAME, "EDIT", "", kShown, 360, 214, 316, 12},
        {IDC_IW_BASE_ADDR, "EDIT", "", kShown, 360, 227, 316, 12},
        {IDC_IW_BASE_OKTMO, "EDIT", "", kShown, 360, 240, 60, 12},
        {IDC_IW_BASE_PLACE, "EDIT", "", kShown, 422, 240, 160, 12},
        {IDC_IW_BASE_DISTRICT, "EDIT", "", kShown, 584, 240, 92, 12},
        // The reports.
        {-1, "STATIC", "Импортируемые отчеты", SS_LEFT, 4, 257, 100, 8},
        {-1, "STATIC", "Отчеты в базе", SS_LEFT, 360, 257, 100, 8},
        {IDC_IW_PERIODS, "SysListView32", "", kList, 4, 267, 330, 100},
        {IDC_IW_BASE_PERIODS, "SysListView32", "", kList, 360, 267, 316, 100},
        {IDC_IW_MARK, "BUTTON", "->", kButton, 337, 282, 20, 16},
        {IDC_IW_UNMARK, "BUTTON", "x", kButton, 337, 300, 20, 16},
        {IDC_IW_ERRORS, "BUTTON", "Ошибки", kButton, 4, 370, 48, 14},
        {IDC_IW_DETAILS, "BUTTON", "Детали", kButton, 54, 370, 48, 14},
        {IDC_IW_OPEN, "BUTTON", "O", kButton, 104, 370, 18, 14},
        {IDC_IW_RELOAD_OBJ, "BUTTON", "@", kButton, 124, 370, 18, 14},
        {IDC_IW_SOURCE, "EDIT", "", kShown, 144, 371, 190, 12},
        {IDC_IW_BASE_DETAILS, "BUTTON", "Детали", kButton, 360, 370, 48, 14},
        {-1, "STATIC", "Объектов:", SS_RIGHT, 414, 373, 38, 8},
        {IDC_IW_MARKED_OBJ, "EDIT", "", kShown | ES_NUMBER, 454, 371, 32, 12},
        {-1, "STATIC", "из", SS_CENTER, 488, 373, 12, 8},
        {IDC_IW_ALL_OBJ, "EDIT", "", kShown | ES_NUMBER, 502, 371, 32, 12},
        {-1, "STATIC", "Периодов:", SS_RIGHT, 540, 373, 40, 8},
        {IDC_IW_MARKED_OTP, "EDIT", "", kShown | ES_NUMBER, 582, 371, 32, 12},
        {-1, "STATIC", "из", SS_CENTER, 616, 373, 12, 8},
        {IDC_IW_ALL_OTP, "EDIT", "", kShown | ES_NUMBER, 630, 371, 32, 12},
        // The import.
        {IDC_IW_IMPORT, "BUTTON", "Импорт", kButton, 4, 392, 60, 18},
        {IDC_IW_RPN, "BUTTON", "Импорт в РПН", kCheck, 70, 396, 66, 10},
        {IDC_IW_COPY, "BUTTON", "Копировать исходный", kCheck, 140, 396, 92, 10},
        {IDC_IW_DELETE, "BUTTON", "Удалять загруженные", kCheck, 236, 396, 96, 10},
        {IDC_IW_REFRESH, "BUTTON", "Обновить", kButton, 360, 392, 56, 18},
        {IDC_IW_DEBUG, "BUTTON", "D", kButton, 420, 392, 18, 18},
        {IDOK, "BUTTON", "Выход", kButton, 616, 392, 60, 18},
    }});

// Text of a number ("%ld").
CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

// The position of a pair becomes the column number. The fill methods write cells by literal
// numbers, so a column inserted in the middle shifts the cells after it and those calls have to
// follow.
void AddColumns(CListCtrl& list, const std::vector<std::pair<const char*, int>>& columns) {
  for (size_t c = 0; c < columns.size(); ++c)
    list.InsertColumn(static_cast<int>(c), columns[c].first, LVCFMT_LEFT, columns[c].second);
}

int ClientWidth(CWnd& window) {
  CRect client;
  window.GetClientRect(&client);
  return client.Width();
}

// The macro moves a one-based image number into the state bits of the item, and the mask leaves
// the selection and focus bits alone. Image 0 would mean no picture.
void SetState(CListCtrl& list, int row, int image) {
  list.SetItemState(row, INDEXTOSTATEIMAGEMASK(image), LVIS_STATEIMAGEMASK);
}

// Accepts digits only and answers -1 for anything else, including empty text. The check matters
// for the "+" row of the base list: atoi alone would turn it into 0, the index of a real record.
int ParseIndex(const CString& text) {
  if (text.IsEmpty() || text.SpanIncluding("0123456789").GetLength() != text.GetLength()) return -1;
  return std::atoi(text);
}

}  // namespace dlg_imp_wizard

// The SLN_SELECT entries tie the lists together: a row chosen among the imported objects refills
// the base objects and the periods, and a row chosen among the base objects refills the base
// periods.
BEGIN_MESSAGE_MAP(CDlg_ImpWizard, CDialog)
  ON_BN_CLICKED(IDC_IW_FILE, &CDlg_ImpWizard::OnBtnFile)
  ON_BN_CLICKED(IDC_IW_FOLDER, &CDlg_ImpWizard::OnBtnFolder)
  ON_BN_CLICKED(IDC_IW_RELOAD, &CDlg_ImpWizard::OnBtnReloadData)
  ON_BN_CLICKED(IDC_IW_RELOAD_OBJ, &CDlg_ImpWizard::OnBtnReloadObj)
  ON_BN_CLICKED(IDC_IW_OPEN, &CDlg_ImpWizard::OnBtnOpenSource)
  ON_BN_CLICKED(IDC_IW_REFRESH, &CDlg_ImpWizard::OnBtnRefresh)
  ON_BN_CLICKED(IDC_IW_SINHR, &CDlg_ImpWizard::OnBtnSinhr)
  ON_BN_CLICKED(IDC_IW_LINK, &CDlg_ImpWizard::OnBtnSinhrObj)
  ON_BN_CLICKED(IDC_IW_NEW, &CDlg_ImpWizard::OnBtnNewObj)
  ON_BN_CLICKED(IDC_IW_UNLINK, &CDlg_ImpWizard::OnBtnClearSinhrObj)
  ON_BN_CLICKED(IDC_IW_CLEAR_ALL, &CDlg_ImpWizard::OnBtnClearSinhrAll)
  ON_BN_CLICKED(IDC_IW_MARK, &CDlg_ImpWizard::OnBtnSinhrOtp)
  ON_BN_CLICKED(IDC_IW_UNMARK, &CDlg_ImpWizard::OnBtnClearSinhrOtp)
  ON_BN_CLICKED(IDC_IW_IMPORT, &CDlg_ImpWizard::OnBtnImpData)
  ON_BN_CLICKED(IDC_IW_IMP_OBJ, &CDlg_ImpWizard::OnBtnImpObj)
  ON_BN_CLICKED(IDC_IW_ERRORS, &CDlg_ImpWizard::OnBtnErrors)
  ON_BN_CLICKED(IDC_IW_DETAILS, &CDlg_ImpWizard::OnBtnImpOtpInfo)
  ON_BN_CLICKED(IDC_IW_BASE_DETAILS, &CDlg_ImpWizard::OnBtnBaseOtpInfo)
  ON_BN_CLICKED(IDC_IW_REPORT, &CDlg_ImpWizard::OnBtnReport)
  ON_BN_CLICKED(IDC_IW_OBJ_LIST, &CDlg_ImpWizard::OnBtnObjList)
  ON_BN_CLICKED(IDC_IW_PROPS, &CDlg_ImpWizard::OnBtnObjProps)
  ON_BN_CLICKED(IDC_IW_DEBUG, &CDlg_ImpWizard::OnBtnDebug)
  ON_BN_CLICKED(IDC_IW_FILTER, &CDlg_ImpWizard::OnBtnFilter)
  ON_BN_CLICKED(IDC_IW_TO_IMPORT, &CDlg_ImpWizard::OnChkToImport)
  ON_BN_CLICKED(IDC_IW_NOT_SINHR, &CDlg_ImpWizard::OnChkNotSinhr)
  ON_BN_CLICKED(IDC_IW_WITH_ERRORS, &CDlg_ImpWizard::OnChkErrors)
  ON_BN_CLICKED(IDC_IW_NO_ERRORS, &CDlg_ImpWizard::OnChkNoErrors)
  ON_EN_SETFOCUS(IDC_IW_INN_FILTER, &CDlg_ImpWizard::OnSetFocusInnFilter)
  ON_EN_SETFOCUS(IDC_IW_NAME_FILTER, &CDlg_ImpWizard::OnSetFocusNameFilter)
  ON_NOTIFY(SLN_SELECT, IDC_IW_OBJECTS, &CDlg_ImpWizard::OnSelImpObj)
  ON_NOTIFY(SLN_SELECT, IDC_IW_BASE, &CDlg_ImpWizard::OnSelBaseObj)
  ON_NOTIFY(SLN_SELECT, IDC_IW_PERIODS, &CDlg_ImpWizard::OnSelImpOtp)
END_MESSAGE_MAP()

CDlg_ImpWizard::CDlg_ImpWizard(CWnd* parent) : CDialog(IDD_IMP_WIZARD, parent) {}

// Binds the lists and the themed buttons. It runs inside the base OnInitDialog, so they can be
// styled and filled only after that call. The check boxes and edit boxes are not bound and are
// reached by their ids.
void CDlg_ImpWizard::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_IW_OBJECTS, m_ImpObj);
  DDX_Control(dx, IDC_IW_BASE, m_BaseObj);
  DDX_Control(dx, IDC_IW_PERIODS, m_ImpOtp);
  DDX_Control(dx, IDC_IW_BASE_PERIODS, m_BaseOtp);
  DDX_Control(dx, IDC_IW_FILE, m_File);
  DDX_Control(dx, IDC_IW_FOLDER, m_Folder);
  DDX_Control(dx, IDC_IW_RELOAD, m_Reload);
  DDX_Control(dx, IDC_IW_FILTER, m_Filter);
  DDX_Control(dx, IDC_IW_REPORT, m_Report);
  DDX_Control(dx, IDC_IW_LINK, m_Link);
  DDX_Control(dx, IDC_IW_NEW, m_New);
  DDX_Control(dx, IDC_IW_UNLINK, m_Unlink);
  DDX_Control(dx, IDC_IW_PROPS, m_Props);
  DDX_Control(dx, IDC_IW_IMP_OBJ, m_ImpObjBtn);
  DDX_Control(dx, IDC_IW_MARK, m_Mark);
  DDX_Control(dx, IDC_IW_UNMARK, m_Unmark);
  DDX_Control(dx, IDC_IW_ERRORS, m_Errors);
  DDX_Control(dx, IDC_IW_DETAILS, m_Details);
  DDX_Control(dx, IDC_IW_BASE_DETAILS, m_BaseDetails);
  DDX_Control(dx, IDC_IW_OPEN, m_Open);
  DDX_Control(dx, IDC_IW_RELOAD_OBJ, m_ReloadObj);
  DDX_Control(dx, IDC_IW_IMPORT, m_Import);
  DDX_Control(dx, IDOK, m_Exit);
}

// Looks the user up at each call, so a change of login while the window is open counts. No user,
// or a role other than 1 or 3, is refused with a message shown here; a caller only has to stop.
bool CDlg_ImpWizard::MayAct() const {
  const _USER_REC* user = HostUser();
  if (user && (user->rol == 1 || user->rol == 3)) return true;
  AfxMessageBox("Отсутствуют необходимые права.");
  return false;
}

BOOL CDlg_ImpWizard::OnInitDialog() {
  CDialog::OnInitDialog();
  // The refusal comes before the lists are set up or filled, and the return is needed because
  // EndDialog only marks the dialog for closing and does not leave this method.
  if (!MayAct()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // The template creates its check boxes cleared, so the options that start switched on are set
  // here.
  for (int id : {IDC_IW_DELETE, IDC_IW_COPY, IDC_IW_OWN_XML, IDC_IW_MODUL_XML, IDC_IW_BY_ID})
    CheckDlgButton(id, BST_CHECKED);
  SetupButtons();
  SetupLists();
  // The columns have to exist by now, since the fill writes into them. The negative index asks for
  // the whole list and the empty strings for no text filter.
  FillImpObjList(-1, CString(), CString());
  // Single mode works on the set it was given: the buttons that choose or reload a source are
  // disabled. Delete and copy are cleared before they are disabled, because a disabled check box
  // keeps its state and would still read as checked. The linking runs last, once the lists are
  // filled.
  if (_single) {
    CheckDlgButton(IDC_IW_DELETE, BST_UNCHECKED);
    CheckDlgButton(IDC_IW_COPY, BST_UNCHECKED);
    for (int id : {IDC_IW_FILE, IDC_IW_FOLDER, IDC_IW_RELOAD, IDC_IW_CLEAR_ALL, IDC_IW_DELETE, IDC_IW_COPY})
      GetDlgItem(id)->EnableWindow(FALSE);
    SinhrAll();
  }
  return TRUE;
}

// One table holds the look of each themed button: its bitmap and whether the caption is drawn
// beside it. The buttons it styles must already be bound by DoDataExchange.
void CDlg_ImpWizard::SetupButtons() {
  const COLORREF red = RGB(255, 0, 0), grey = RGB(192, 192, 192), white = RGB(255, 255, 255);
  const struct {
    CThemeButton* button;
    UINT bitmap;
    bool caption;
  } looks[] = {
      {&m_Link, 205, false},   {&m_Mark, 205, false},      {&m_New, 192, false},     {&m_Unlink, 169, false},
      {&m_Unmark, 169, false}, {&m_Import, 339, true},     {&m_ReloadObj, 171, false}, {&m_Reload, 171, false},
      {&m_Filter, 340, false}, {&m_Open, 341, false},      {&m_File, 341, true},     {&m_Folder, 238, true},
      {&m_Exit, 279, true},    {&m_ImpObjBtn, 339, false}, {&m_Props, 199, false},   {&m_Errors, 196, true},
      {&m_Report, 194, true},  {&m_BaseDetails, 168, true}, {&m_Details, 168, true},
  };
  for (const auto& look : looks) {
    look.button->SetStyle(CThemeButton::stylePush);
    look.button->m_bGradient = 1;
    // The colour follows the bitmap number, not the button: 339 and 196 take red, 169 grey and the
    // others white. A new bitmap with another background needs its own case here.
    look.button->SetBitmap(look.bitmap, look.bitmap == 339 || look.bitmap == 196 ? red
                                        : look.bitmap == 169                    ? grey
                                                                                : white);
    look.button->SetLook(look.caption ? CThemeButton::lookCentred : CThemeButton::lookBitmap);
  }
}

void CDlg_ImpWizard::SetupLists() {
  using dlg_imp_wizard::AddColumns;
  using dlg_imp_wizard::ClientWidth;
  // One strip of pictures 16 pixels wide, with red as the mask colour, serves all four lists. It
  // is a member because the lists go on using it after this method returns.
  m_States.Create(151, 16, 1, RGB(255, 0, 0));
  for (CSelListCtrl* list : {&m_ImpObj, &m_BaseObj, &m_ImpOtp, &m_BaseOtp}) {
    list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB);
    list->SetImageList(&m_States, LVSIL_STATE);
  }
  int w = ClientWidth(m_ImpObj);
  // The other columns take 370 pixels, so subtracting 389 leaves 19 spare, and a vertical scroll
  // bar up to that width causes no horizontal scrolling. A client width of 500 gives this column
  // 111.
  AddColumns(m_ImpObj, {{"#", 50}, {"ИНН", 90}, {"Код объекта", w - 389}, {"ОКТМО", 80}, {"Тип", 50},
                        {"Статус", 50}, {"->ПП", 50}});
  w = ClientWidth(m_BaseObj);
  // The same sum as above: 280 pixels of fixed columns plus 19 spare make 299.
  AddColumns(m_BaseObj, {{"#", 20}, {"ПП", 40}, {"<-#", 40}, {"Код объекта", 110}, {"ОКТМО", 70}, {"Объект", w - 299}});
  w = ClientWidth(m_ImpOtp);
  // The six fixed columns take 195 pixels and 19 stay spare, and the three sums share the rest. A
  // width of 514 gives each of them 100. Changing a fixed width means changing 214 as well.
  const int third = (w - 214) / 3;
  AddColumns(m_ImpOtp, {{"#", 20}, {"Год", 40}, {"Кв.", 30}, {"№", 30}, {"Сумма", third}, {"К.Сум.", third},
                        {"Сальдо", third}, {"!", 50}, {"П", 25}});
  w = ClientWidth(m_BaseOtp);
  // Here the fixed columns take 125 pixels, again with 19 spare. The index column has zero width:
  // it stays in place so that the cell numbers match the imported list, but the user does not see
  // it.
  const int baseThird = (w - 144) / 3;
  AddColumns(m_BaseOtp, {{"#", 0}, {"Год", 40}, {"Кв.", 30}, {"№", 30}, {"Сумма", baseThird}, {"К.Сум.", baseThird},
                         {"Сальдо", baseThird}, {"П", 25}});
}

// A key press that opens the properties is consumed here, so the dialog's own key handling, where
// Enter means IDOK, does not also act on it. Any other opening message goes on to the list after
// the properties close.
BOOL CDlg_ImpWizard::PreTranslateMessage(MSG* msg) {
  if (IsRowOpening(msg, m_ImpObj)) {
    OnBtnObjProps();
    if (msg->message == WM_KEYDOWN) return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

// Turns a list row into an index of zERA_v through the number kept in column 0, because a filtered
// list skips objects: with objects 2 and 5 listed, row 1 gives 5. The index is checked against the
// vector too, as the set may have changed since the list was filled. A row without an object gives
// -1.
int CDlg_ImpWizard::RowObject(int row) const {
  if (row < 0 || row >= m_ImpObj.GetItemCount()) return -1;
  const int i = dlg_imp_wizard::ParseIndex(m_ImpObj.GetItemText(row, 0));
  return i >= 0 && static_cast<size_t>(i) < _expCl.zERA_v.size() ? i : -1;
}

// The object must be the one whose periods the list shows; with another object the index could
// name an unrelated period.
int CDlg_ImpWizard::RowPeriod(const EnterpriseData& object, int row) const {
  if (row < 0 || row >= m_ImpOtp.GetItemCount()) return -1;
  const int k = dlg_imp_wizard::ParseIndex(m_ImpOtp.GetItemText(row, 0));
  return k >= 0 && static_cast<size_t>(k) < object.OTP_v.size() ? k : -1;
}

// Gives -1 for the "+" row as well, since an object still to be added has no record in baseOBJ_v.
int CDlg_ImpWizard::RowBase(int row) const {
  if (row < 0 || row >= m_BaseObj.GetItemCount()) return -1;
  const int j = dlg_imp_wizard::ParseIndex(m_BaseObj.GetItemText(row, 0));
  return j >= 0 && static_cast<size_t>(j) < _expCl.baseOBJ_v.size() ? j : -1;
}

// The pointer leads into zERA_v, so it must not be kept across anything that reloads, adds or
// removes objects. Null means no usable selection.
EnterpriseData* CDlg_ImpWizard::SelectedObject() {
  const int i = RowObject(_selObj);
  return i >= 0 ? &_expCl.zERA_v[static_cast<size_t>(i)].OBJ : nullptr;
}

// Depends on both selections: the period row is read against the object selected now. The result
// is null if either is missing, and it goes stale when the object's period vector changes.
PeriodData* CDlg_ImpWizard::SelectedPeriod() {
  EnterpriseData* object = SelectedObject();
  if (!object) return nullptr;
  const int k = RowPeriod(*object, _selOtp);
  return k >= 0 ? &object->OTP_v[static_cast<size_t>(k)] : nullptr;
}

// Gives the indexes of the objects that passed the filters, in list order, so that work can be
// limited to what the user sees.
std::vector<int> CDlg_ImpWizard::ListedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < m_ImpObj.GetItemCount(); ++row)
    rows.push_back(dlg_imp_wizard::ParseIndex(m_ImpObj.GetItemText(row, 0)));
  return rows;
}

// Writes the state picture and the cells that are refreshed after a change to an object. The INN
// and kind cells are written only when the row is inserted. The row has to exist already.
void CDlg_ImpWizard::ShowObjectRow(int row, const EnterpriseData& object) {
  dlg_imp_wizard::SetState(m_ImpObj, row, object.bSinhr ? 2 : 1);
  m_ImpObj.SetItemText(row, 2, object.KO);
  m_ImpObj.SetItemText(row, 3, object.M);
  m_ImpObj.SetItemText(row, 5, ObjectStatusText(object));
  m_ImpObj.SetItemText(row, 6, ObjectLinkText(object));
}

// Works in two ways. A negative index rebuilds the list through the filters; any other index
// repaints the selected row from that object and ignores both text filters. The repaint writes to
// row _selObj, so the caller has to pass the index of the object shown there.
void CDlg_ImpWizard::FillImpObjList(int index, const CString& innFilter, const CString& nameFilter) {
  if (index >= 0) {
    if (_selObj < 0 || _selObj >= m_ImpObj.GetItemCount() || static_cast<size_t>(index) >= _expCl.zERA_v.size())
      return;
    ShowObjectRow(_selObj, _expCl.zERA_v[static_cast<size_t>(index)].OBJ);
    m_ImpObj.SelectItem(_selObj);
    UpdateCounters();
    return;
  }
  // The other three lists show details of the selected object, so they are emptied together with
  // it; otherwise a filter that matches nothing would leave the former object's rows on screen.
  m_ImpObj.DeleteAllItems();
  m_BaseObj.DeleteAllItems();
  m_ImpOtp.DeleteAllItems();
  m_BaseOtp.DeleteAllItems();
  WizardFilter filter;
  filter.inn = innFilter;
  filter.name = nameFilter;
  filter.notSynced = Checked(IDC_IW_NOT_SINHR);
  filter.toImport = Checked(IDC_IW_TO_IMPORT);
  filter.withErrors = Checked(IDC_IW_WITH_ERRORS);
  filter.withoutErrors = Checked(IDC_IW_NO_ERRORS);
  int row = 0;
  // Column 0 gets the index in zERA_v, not the row number; RowObject and ListedRows rely on it to
  // find the object again.
  for (int i : ListedObjects(_expCl, filter)) {
    const EnterpriseData& object = _expCl.zERA_v[static_cast<size_t>(i)].OBJ;
    m_ImpObj.InsertItem(row, dlg_imp_wizard::Number(i));
    m_ImpObj.SetItemText(row, 1, InnOfKey(object.INN));
    m_ImpObj.SetItemText(row, 4, ObjectKindText(object));
    ShowObjectRow(row, object);
    ++row;
  }
  // With rows present, _selObj is left to OnSelImpObj. An empty list has nothing to select, so the
  // old number is dropped here.
  if (row > 0) m_ImpObj.SelectItem(0);
  else _selObj = -1;
  UpdateCounters();
}

// Counts over the listed rows only, so both the marked numbers and the totals change with the
// filters. It has to run after the rows are in place.
void CDlg_ImpWizard::UpdateCounters() {
  const WizardCounters counters = CountListed(_expCl, ListedRows());
  SetDlgItemText(IDC_IW_MARKED_OBJ, dlg_imp_wizard::Number(counters.markedObjects));
  SetDlgItemText(IDC_IW_ALL_OBJ, dlg_imp_wizard::Number(counters.objects));
  SetDlgItemText(IDC_IW_ALL_OTP, dlg_imp_wizard::Number(counters.periods));
  SetDlgItemText(IDC_IW_MARKED_OTP, dlg_imp_wizard::Number(counters.markedPeriods));
}

// The new row is stored first because FillBaseObjList and SelectedObject both read _selObj. The
// boxes are cleared before the periods are filled, so they stay empty when the row has no object.
void CDlg_ImpWizard::OnSelImpObj(NMHDR* header, LRESULT* result) {
  _selObj = reinterpret_cast<SelListNotify*>(header)->newRow;
  *result = 0;
  FillBaseObjList();
  for (int id : {IDC_IW_INN_FILTER, IDC_IW_ORG, IDC_IW_NAME, IDC_IW_ADDR, IDC_IW_OKTMO, IDC_IW_PLACE, IDC_IW_DISTRICT,
                 IDC_IW_SOURCE})
    SetDlgItemText(id, "");
  if (EnterpriseData* object = SelectedObject()) FillImpOtpList(*object);
}

// A zero _stat counts as not found. The district is then cleared explicitly, or the one of the
// previously shown object would remain beside the warning.
void CDlg_ImpWizard::ShowMunicipality(const CString& oktmo, int nameId, int districtId) {
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(oktmo, true);
  if (found._stat != 0) {
    SetDlgItemText(nameId, found.N);
    SetDlgItemText(districtId, found.raion_N);
  } else {
    SetDlgItemText(nameId, "НЕ ОПРЕДЕЛЕНО!");
    SetDlgItemText(districtId, "");
  }
}

// Shows the base objects that share the INN key of the selected imported object, and after them a
// row for an object to be added. Rows therefore differ from indexes, and column 0 keeps the index
// in baseOBJ_v.
void CDlg_ImpWizard::FillBaseObjList() {
  using dlg_imp_wizard::Number;
  m_BaseObj.DeleteAllItems();
  m_BaseOtp.DeleteAllItems();
  const EnterpriseData* object = SelectedObject();
  if (!object) return;
  int row = 0, linked = -1;
  for (size_t j = 0; j < _expCl.baseOBJ_v.size(); ++j) {
    const EnterpriseData& base = _expCl.baseOBJ_v[j].OBJ;
    if (base.INN != object->INN) continue;
    // Picture 2 marks the object linked to the selected one, 3 an object linked to another import,
    // 1 the rest. With sinhrI 4 and bSinhr set, base number 4 gets 2, number 7 with sinhrPos 0
    // gets 3 and number 8 with sinhrPos -1 gets 1.
    int image = 1;
    if (base.___I == object->sinhrI && object->bSinhr) image = 2;
    else if (base.sinhrPos >= 0 && base.___I != object->sinhrI) image = 3;
    // The row to select needs only a matching number, without bSinhr. The test for zero or more
    // keeps a negative sinhrI from counting as a match.
    if (base.___I == object->sinhrI && object->sinhrI >= 0) linked = row;
    m_BaseObj.InsertItem(row, Number(static_cast<long>(j)));
    dlg_imp_wizard::SetState(m_BaseObj, row, image);
    m_BaseObj.SetItemText(row, 1, Number(base.___I));
    m_BaseObj.SetItemText(row, 2, base.sinhrPos >= 0 ? Number(base.sinhrPos) : CString());
    m_BaseObj.SetItemText(row, 3, base.KO);
    m_BaseObj.SetItemText(row, 4, base.M);
    m_BaseObj.SetItemText(row, 5, FormSob_ToShort(base.N));
    ++row;
  }
  // A link to a new object has no base record to list, so a row is made from the imported object
  // itself. Its "+" is no index, which is how RowBase tells it from the real rows.
  if (object->bNewOBJ && object->bSinhr) {
    m_BaseObj.InsertItem(row, "+");
    dlg_imp_wizard::SetState(m_BaseObj, row, 2);
    m_BaseObj.SetItemText(row, 1, Number(object->sinhrI));
    m_BaseObj.SetItemText(row, 2, Number(RowObject(_selObj)));
    m_BaseObj.SetItemText(row, 3, object->KO);
    m_BaseObj.SetItemText(row, 4, object->M);
    m_BaseObj.SetItemText(row, 5, "+ДОБАВЛЕНИЕ НОВОГО ОБЪЕКТА+");
    ++row;
  }
  // The linked object is preferred, so its details appear at once; otherwise the first row is
  // taken. With no rows, _selBase is reset here.
  if (linked >= 0) m_BaseObj.SelectItem(linked);
  else if (row > 0) m_BaseObj.SelectItem(0);
  else _selBase = -1;
}

// Finds the record by the object number in column 1 together with the INN key, not by the index in
// column 0. The boxes are cleared first, so a row that matches no record leaves them and the
// period list empty.
void CDlg_ImpWizard::OnSelBaseObj(NMHDR* header, LRESULT* result) {
  _selBase = reinterpret_cast<SelListNotify*>(header)->newRow;
  *result = 0;
  m_BaseOtp.DeleteAllItems();
  for (int id : {IDC_IW_BASE_ORG, IDC_IW_BASE_NAME, IDC_IW_BASE_ADDR, IDC_IW_BASE_OKTMO, IDC_IW_BASE_PLACE,
                 IDC_IW_BASE_DISTRICT})
    SetDlgItemText(id, "");
  const EnterpriseData* object = SelectedObject();
  if (!object || _selBase < 0 || _selBase >= m_BaseObj.GetItemCount()) return;
  const int number = dlg_imp_wizard::ParseIndex(m_BaseObj.GetItemText(_selBase, 1));
  for (const _ZERA_ITEM& base : _expCl.baseOBJ_v) {
    if (base.OBJ.INN != object->INN || base.OBJ.___I != number) continue;
    SetDlgItemText(IDC_IW_BASE_ORG, base.OBJ.YN);
    SetDlgItemText(IDC_IW_BASE_NAME, base.OBJ.N);
    SetDlgItemText(IDC_IW_BASE_ADDR, base.OBJ.A);
    FillBaseOtpList(base.OBJ);
    return;
  }
}

// Fills the boxes and the periods of an imported object. It also puts the object's INN into the
// INN filter box, so OnBtnFilter pressed without typing filters by that INN.
void CDlg_ImpWizard::FillImpOtpList(EnterpriseData& object) {
  m_ImpOtp.DeleteAllItems();
  SetDlgItemText(IDC_IW_INN_FILTER, InnOfKey(object.INN));
  SetDlgItemText(IDC_IW_ORG, object.YN);
  SetDlgItemText(IDC_IW_NAME, object.N);
  SetDlgItemText(IDC_IW_ADDR, object.A);
  SetDlgItemText(IDC_IW_OKTMO, object.M);
  ShowMunicipality(object.M, IDC_IW_PLACE, IDC_IW_DISTRICT);
  for (size_t k = 0; k < object.OTP_v.size(); ++k) {
    PeriodData& period = object.OTP_v[k];
    // The sums are worked out in the period itself before PeriodRowTexts reads it, which is why
    // the object is not const here.
    SumPeriodSections(period);
    const WizardPeriodRow texts = PeriodRowTexts(period);
    const int row = static_cast<int>(k);
    m_ImpOtp.InsertItem(row, dlg_imp_wizard::Number(row));
    dlg_imp_wizard::SetState(m_ImpOtp, row, period._impMark ? 2 : 1);
    // The order must follow the columns set in SetupLists; cell c goes to column c + 1 because
    // column 0 holds the period index.
    const CString* cells[] = {&texts.year,    &texts.quarter, &texts.number,   &texts.amount,
                              &texts.declared, &texts.balance, &texts.problems, &texts.subdivision};
    for (int c = 0; c < 8; ++c) m_ImpOtp.SetItemText(row, c + 1, *cells[c]);
  }
  // The row selected before stays selected; a shorter list starts at its first row.
  const int rows = m_ImpOtp.GetItemCount();
  // With _selOtp 4, a list of six rows selects row 4 and a list of three selects row 0. An empty
  // list selects nothing, and RowPeriod then rejects the old number by the row count.
  if (rows > 0) m_ImpOtp.SelectItem(_selOtp >= 0 && _selOtp < rows ? _selOtp : 0);
}

// The base counterpart of FillImpOtpList: it takes the object as const and sums nothing in it,
// sets no mark pictures and selects no row. The name and address boxes are left to OnSelBaseObj.
void CDlg_ImpWizard::FillBaseOtpList(const EnterpriseData& object) {
  m_BaseOtp.DeleteAllItems();
  SetDlgItemText(IDC_IW_BASE_OKTMO, object.M);
  ShowMunicipality(object.M, IDC_IW_BASE_PLACE, IDC_IW_BASE_DISTRICT);
  for (size_t k = 0; k < object.OTP_v.size(); ++k) {
    const WizardPeriodRow texts = BasePeriodRowTexts(object, object.OTP_v[k]);
    const int row = static_cast<int>(k);
    m_BaseOtp.InsertItem(row, dlg_imp_wizard::Number(row));
    // Seven cells, one fewer than for imported periods, because this list has no problems column;
    // subdivision therefore lands in column 7 instead of 8.
    const CString* cells[] = {&texts.year,     &texts.quarter, &texts.number, &texts.amount,
                              &texts.declared, &texts.balance, &texts.subdivision};
    for (int c = 0; c < 7; ++c) m_BaseOtp.SetItemText(row, c + 1, *cells[c]);
  }
}

void CDlg_ImpWizard::OnSelImpOtp(NMHDR* header, LRESULT* result) {
  _selOtp = reinterpret_cast<SelListNotify*>(header)->newRow;
  *result = 0;
  const PeriodData* period = SelectedPeriod();
  if (!period) return;
  const CString& source = period->PARAM._srcFile;
  // Either kind of slash may come last, so the larger position wins: in "C:\in/a.xml" they are 2
  // and 5, and Mid(6) gives "a.xml". Without a slash both are -1 and Mid(0) keeps the whole name.
  const int slash = std::max(source.ReverseFind('\\'), source.ReverseFind('/'));
  SetDlgItemText(IDC_IW_SOURCE, source.Mid(slash + 1));
}

// Reads both text boxes and rebuilds the list, with the check box filters still in force.
// Surrounding spaces are trimmed so that a box of blanks counts as empty.
void CDlg_ImpWizard::OnBtnFilter() {
  CString inn, name;
  GetDlgItemText(IDC_IW_INN_FILTER, inn);
  GetDlgItemText(IDC_IW_NAME_FILTER, name);
  FillImpObjList(-1, inn.Trim(), name.Trim());
}

// Typing into one text filter starts from the other one empty.
void CDlg_ImpWizard::OnSetFocusInnFilter() { SetDlgItemText(IDC_IW_NAME_FILTER, ""); }
// Selecting an object writes its INN into the other box, so without this a search by name would be
// narrowed to the INN of the selected object.
void CDlg_ImpWizard::OnSetFocusNameFilter() { SetDlgItemText(IDC_IW_INN_FILTER, ""); }

// The check box filters rebuild the list with empty texts, so a text filter applied earlier is
// dropped until its button is pressed again.
void CDlg_ImpWizard::OnChkToImport() { FillImpObjList(-1, CString(), CString()); }
void CDlg_ImpWizard::OnChkNotSinhr() { FillImpObjList(-1, CString(), CString()); }

// Errors and no errors exclude each other, so checking one clears the other; both may be off.
// CheckDlgButton sends no click notification, so the other handler does not run and the list is
// rebuilt once.
void CDlg_ImpWizard::OnChkErrors() {
  if (Checked(IDC_IW_WITH_ERRORS)) CheckDlgButton(IDC_IW_NO_ERRORS, BST_UNCHECKED);
  FillImpObjList(-1, CString(), CString());
}

// The mirror of OnChkErrors; the pair has to stay symmetrical, or both boxes could be checked at
// once.
void CDlg_ImpWizard::OnChkNoErrors() {
  if (Checked(IDC_IW_NO_ERRORS)) CheckDlgButton(IDC_IW_WITH_ERRORS, BST_UNCHECKED);
  FillImpObjList(-1, CString(), CString());
}
