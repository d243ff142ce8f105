/*
 * Shows and edits one enterprise's norms store in a modal window of three linked lists: selecting
 * a permit refills its reports, and selecting an object shows its address. RunNormObjectList sets
 * the inputs, then OnInitDialog reads the store and fills the controls. Column 0 of each list
 * holds the record's position in its vector, and commands go from the selected row through that
 * number to the record. Edit cards work on pointers into the store, with a copy kept for a cancel.
 * _changed marks edits still waiting for OK, and m_bReadOnly stops changes and saving.
 */
#include "norms/windows/norm_objlist_dlg.h"
#include "platform/sys/file_system.h"

#include <cstdlib>

#include "common/codes.h"
#include "norms/norm_obj_rules.h"
#include "norms/windows/dlg_teh_oth_param.h"
#include "norms/windows/norm_obj_dlg.h"
#include "norms/windows/norm_window_support.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/oktmo_spr.h"
#include "workspace/pnoolr_param_dlg.h"

namespace norm_objlist_dlg {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// LVS_SHOWSELALWAYS keeps the selected row visible when the focus moves to a button, which matters
// because the commands act on that row.
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kExStyles =
    LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB | LVS_EX_UNDERLINEHOT;

// The constant exists so that its initializer registers the template at program start, before a
// dialog asks for IDD_NORM_OBJLIST. Positions are in dialog units and share a right edge of 593:
// the edits end at 54 + 539 and the side buttons at 571 + 22. Most buttons have no caption because
// SetupButtons gives them bitmaps.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_NORM_OBJLIST, "Объекты негативного воздействия на окружающую среду",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 600, 246, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Название", SS_LEFT, 7, 9, 44, 8},
        {IDC_NOL_NAME, "EDIT", "", kEdit, 54, 7, 539, 12},
        {-1, "STATIC", "Юр. адрес", SS_LEFT, 7, 25, 44, 8},
        {IDC_NOL_ADDRESS, "EDIT", "", kEdit, 54, 23, 539, 12},
        {IDC_NOL_OBJECTS, "SysListView32", "", kList, 7, 40, 560, 80},
        {IDC_NOL_ADD_OBJ, "BUTTON", "", kButton, 571, 40, 22, 18},
        {IDC_NOL_EDIT_OBJ, "BUTTON", "", kButton, 571, 61, 22, 18},
        {IDC_NOL_DEL_OBJ, "BUTTON", "", kButton, 571, 82, 22, 18},
        {-1, "STATIC", "Факт. адрес", SS_LEFT, 7, 126, 44, 8},
        {IDC_NOL_OBJ_ADDRESS, "EDIT", "", kEdit | ES_READONLY, 54, 124, 539, 12},
        {-1, "STATIC", "Район", SS_LEFT, 7, 142, 44, 8},
        {IDC_NOL_DISTRICT, "EDIT", "", kEdit | ES_READONLY, 54, 140, 240, 12},
        {-1, "STATIC", "Поселение", SS_LEFT, 302, 142, 42, 8},
        {IDC_NOL_SETTLEMENT, "EDIT", "", kEdit | ES_READONLY, 346, 140, 247, 12},
        {IDC_NOL_ADD_PNOOLR, "BUTTON", "", kButton, 7, 158, 22, 18},
        {IDC_NOL_EDIT_PNOOLR, "BUTTON", "", kButton, 7, 179, 22, 18},
        {IDC_NOL_DEL_PNOOLR, "BUTTON", "", kButton, 7, 200, 22, 18},
        {IDC_NOL_PNOOLR, "SysListView32", "", kList, 33, 158, 262, 62},
        {IDC_NOL_REPORTS, "SysListView32", "", kList, 302, 158, 265, 62},
        {IDC_NOL_ADD_TO, "BUTTON", "", kButton, 571, 158, 22, 18},
        {IDC_NOL_EDIT_TO, "BUTTON", "", kButton, 571, 179, 22, 18},
        {IDC_NOL_DEL_TO, "BUTTON", "", kButton, 571, 200, 22, 18},
        {IDOK, "BUTTON", "", kButton, 7, 225, 50, 16},
        {IDC_NOL_SET_REG, "BUTTON", "Установить регистрационный номер", kButton, 64, 225, 160, 16},
        {IDC_NOL_DEL_REG, "BUTTON", "Удалить регистрационный номер", kButton, 230, 225, 160, 16},
        {IDCANCEL, "BUTTON", "", kButton, 543, 225, 50, 16},
    }});

// The integer in column 0 of a row; -1 for no row.
int RowIndex(const CSelListCtrl& list, int row) {
  if (row < 0 || row >= list.GetItemCount()) return -1;
  // atoi gives 0 for text that is not a number, so a row whose column 0 was left blank would pass
  // for record 0. The fill methods therefore insert each row with its position as text.
  return std::atoi(list.GetItemText(row, 0));
}

// A negative row means the last one: with 3 rows, -1 selects row 2. A row past the end, such as 5
// of 3, leaves the selection alone.
void SelectRow(CSelListCtrl& list, int row) {
  const int count = list.GetItemCount();
  if (row < 0) {
    list.SelectItem(count - 1);
  } else if (row < count) {
    list.SelectItem(row);
  }
}

}  // namespace norm_objlist_dlg

using norm_objlist_dlg::RowIndex;
using norm_objlist_dlg::SelectRow;

// Only the object and permit lists report their selection, since other controls depend on it. The
// report list has no handler; its selected row is read when a report command runs.
BEGIN_MESSAGE_MAP(CNorm_ObjList_Dlg, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_NOL_OBJECTS, &CNorm_ObjList_Dlg::OnSelObj)
  ON_NOTIFY(SLN_SELECT, IDC_NOL_PNOOLR, &CNorm_ObjList_Dlg::OnSelPnoolr)
  ON_BN_CLICKED(IDC_NOL_ADD_OBJ, &CNorm_ObjList_Dlg::OnBtnAddObj)
  ON_BN_CLICKED(IDC_NOL_EDIT_OBJ, &CNorm_ObjList_Dlg::OnBtnEditObj)
  ON_BN_CLICKED(IDC_NOL_DEL_OBJ, &CNorm_ObjList_Dlg::OnBtnDelObj)
  ON_BN_CLICKED(IDC_NOL_ADD_PNOOLR, &CNorm_ObjList_Dlg::OnBtnAddPnoolr)
  ON_BN_CLICKED(IDC_NOL_EDIT_PNOOLR, &CNorm_ObjList_Dlg::OnBtnEditPnoolr)
  ON_BN_CLICKED(IDC_NOL_DEL_PNOOLR, &CNorm_ObjList_Dlg::OnBtnDelPnoolr)
  ON_BN_CLICKED(IDC_NOL_ADD_TO, &CNorm_ObjList_Dlg::OnBtnAddTO)
  ON_BN_CLICKED(IDC_NOL_EDIT_TO, &CNorm_ObjList_Dlg::OnBtnEditTO)
  ON_BN_CLICKED(IDC_NOL_DEL_TO, &CNorm_ObjList_Dlg::OnBtnDelTO)
  ON_BN_CLICKED(IDC_NOL_SET_REG, &CNorm_ObjList_Dlg::OnBtnSetRegNum)
  ON_BN_CLICKED(IDC_NOL_DEL_REG, &CNorm_ObjList_Dlg::OnBtnDelRegNum)
  ON_EN_CHANGE(IDC_NOL_NAME, &CNorm_ObjList_Dlg::OnChangeName)
  ON_EN_CHANGE(IDC_NOL_ADDRESS, &CNorm_ObjList_Dlg::OnChangeAddress)
END_MESSAGE_MAP()

CNorm_ObjList_Dlg::CNorm_ObjList_Dlg(CWnd* parent) : CDialog(IDD_NORM_OBJLIST, parent) {}

// Binds controls to members and moves no text. The name and address reach the store through
// OnChangeName and OnChangeAddress instead.
void CNorm_ObjList_Dlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_NOL_NAME, m_Name);
  DDX_Control(dx, IDC_NOL_ADDRESS, m_Address);
  DDX_Control(dx, IDC_NOL_OBJ_ADDRESS, m_ObjAddress);
  DDX_Control(dx, IDC_NOL_DISTRICT, m_District);
  DDX_Control(dx, IDC_NOL_SETTLEMENT, m_Settlement);
  DDX_Control(dx, IDC_NOL_OBJECTS, m_Objects);
  DDX_Control(dx, IDC_NOL_PNOOLR, m_Permits);
  DDX_Control(dx, IDC_NOL_REPORTS, m_Reports);
  DDX_Control(dx, IDC_NOL_ADD_OBJ, m_btnAddObj);
  DDX_Control(dx, IDC_NOL_EDIT_OBJ, m_btnEditObj);
  DDX_Control(dx, IDC_NOL_DEL_OBJ, m_btnDelObj);
  DDX_Control(dx, IDC_NOL_ADD_PNOOLR, m_btnAddPnoolr);
  DDX_Control(dx, IDC_NOL_EDIT_PNOOLR, m_btnEditPnoolr);
  DDX_Control(dx, IDC_NOL_DEL_PNOOLR, m_btnDelPnoolr);
  DDX_Control(dx, IDC_NOL_ADD_TO, m_btnAddTO);
  DDX_Control(dx, IDC_NOL_EDIT_TO, m_btnEditTO);
  DDX_Control(dx, IDC_NOL_DEL_TO, m_btnDelTO);
  DDX_Control(dx, IDC_NOL_SET_REG, m_btnSetReg);
  DDX_Control(dx, IDC_NOL_DEL_REG, m_btnDelReg);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

// Reads _bRegMode and _siteOBJ.RG for the last two buttons, so both must be set before the window
// is run.
void CNorm_ObjList_Dlg::SetupButtons() {
  const struct {
    CThemeButton* button;
    UINT bitmap;
  } lists[] = {{&m_btnAddObj, 192},    {&m_btnEditObj, 199},    {&m_btnDelObj, 193},
               {&m_btnAddPnoolr, 192}, {&m_btnEditPnoolr, 199}, {&m_btnDelPnoolr, 193},
               {&m_btnAddTO, 192},     {&m_btnEditTO, 199},     {&m_btnDelTO, 193}};
  for (const auto& b : lists) {
    b.button->SetLook(CThemeButton::lookBitmap);
    b.button->SetBitmap(b.bitmap, RGB(255, 255, 255));
  }
  for (CThemeButton* button : {&m_btnOK, &m_btnCancel}) {
    button->SetStyle(CThemeButton::stylePush);
    button->SetLook(CThemeButton::lookBitmap);
  }
  m_btnOK.SetBitmap(205, RGB(255, 255, 255));
  m_btnCancel.SetBitmap(279, RGB(255, 255, 255));
  m_btnDelReg.SetStyle(CThemeButton::styleFlat);
  m_btnDelReg.SetLook(CThemeButton::lookLeft);
  m_btnDelReg.SetBitmap(169, RGB(192, 192, 192));
  m_btnSetReg.SetLook(CThemeButton::lookLeft);
  m_btnSetReg.SetBitmap(205, RGB(255, 255, 255));
  m_btnSetReg.ShowWindow(_bRegMode ? SW_SHOW : SW_HIDE);
  // Depends on the site's number alone, not on registration mode; 0 counts as a number and a
  // negative value as none.
  m_btnDelReg.ShowWindow(_siteOBJ.RG >= 0 ? SW_SHOW : SW_HIDE);
}

void CNorm_ObjList_Dlg::SetupLists() {
  CRect client;
  m_Permits.GetClientRect(&client);
  // Four equal columns share the width less 18 pixels, as column 0 has no width: a client width of
  // 418 gives 100 each. Integer division can leave up to 3 more pixels unused.
  const int permitWidth = (client.Width() - 18) / 4;
  m_Permits.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Permits.InsertColumn(1, "ПНООЛР №", LVCFMT_LEFT, permitWidth);
  m_Permits.InsertColumn(2, "С", LVCFMT_LEFT, permitWidth);
  m_Permits.InsertColumn(3, "По", LVCFMT_LEFT, permitWidth);
  m_Permits.InsertColumn(4, "Объектов", LVCFMT_LEFT, permitWidth);
  m_Reports.GetClientRect(&client);
  // Here column 0 is visible, so 58 is its 40 pixels plus the same 18 left free.
  const int reportWidth = (client.Width() - 58) / 4;
  m_Reports.InsertColumn(0, "ТО #", LVCFMT_LEFT, 40);
  m_Reports.InsertColumn(1, "Регистрация", LVCFMT_LEFT, reportWidth);
  m_Reports.InsertColumn(2, "С", LVCFMT_LEFT, reportWidth);
  m_Reports.InsertColumn(3, "По", LVCFMT_LEFT, reportWidth);
  m_Reports.InsertColumn(4, "Объектов", LVCFMT_LEFT, reportWidth);
  for (CSelListCtrl* list : {&m_Permits, &m_Reports}) list->SetExtendedStyle(norm_objlist_dlg::kExStyles);
}

BOOL CNorm_ObjList_Dlg::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, and the list and button members
  // can't be used until they are bound to their controls.
  CDialog::OnInitDialog();
  CRect client;
  m_Objects.GetClientRect(&client);
  m_Objects.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Objects.InsertColumn(1, "Рег. №", LVCFMT_LEFT, 50);
  m_Objects.InsertColumn(2, "Дата", LVCFMT_LEFT, 70);
  m_Objects.InsertColumn(3, "ОКТМО", LVCFMT_LEFT, 80);
  // 218 is the 50 + 70 + 80 of the columns before it plus 18 left free, so a client width of 818
  // gives the name 600.
  m_Objects.InsertColumn(4, "Название объекта", LVCFMT_LEFT, client.Width() - 218);
  m_Objects.SetExtendedStyle(norm_objlist_dlg::kExStyles);
  SetupButtons();
  // Only the length is tested here; a longer but wrong key is left to ReadNorms, which answers
  // BadKey.
  if (_INN.GetLength() < 9) {
    AfxMessageBox("ИНН не верный!", MB_OK);
    // Calls the base method, not this class's OnCancel, which could ask about saving a store that
    // has not been read.
    CDialog::OnCancel();
    return TRUE;
  }
  switch (_GLOB_NORM.ReadNorms(_INN)) {
    case NormFileRead::BadKey:
      AfxMessageBox("ИНН не верный!", MB_OK);
      CDialog::OnCancel();
      return TRUE;
    case NormFileRead::Unreadable: {
      CString text;
      text.Format("Файл нормативов не прочитан: %s", ShownPath(_GLOB_NORM._getFileName()).GetString());
      AfxMessageBox(text, MB_OK | MB_ICONERROR);
      // The window still opens, but the flag keeps SaveChange and OnOK from writing a store that
      // does not hold the file's contents over that file.
      m_bReadOnly = 1;
      break;
    }
    default:
      break;
  }
  // A store without a name or address borrows the site's. _changed is not set here, so the
  // borrowed text alone causes no save, but it goes into the file with the next one.
  if (_GLOB_NORM.N.IsEmpty()) _GLOB_NORM.N = _siteOBJ.YN;
  if (_GLOB_NORM.A.IsEmpty()) _GLOB_NORM.A = _siteOBJ.YA;
  // Setting the text can raise the edit's change notification; Editing ignores it because the
  // focus is not in that edit.
  m_Address.SetWindowText(_GLOB_NORM.A);
  m_Name.SetWindowText(_GLOB_NORM.N);
  fill_ObjList(_siteOBJ.RG);
  // The columns of both lists must exist before fill_PnoolrList, because the selection it makes
  // leads through OnSelPnoolr to filling the reports.
  SetupLists();
  fill_PnoolrList(-1);
  // This test can only add the read-only state. It never lifts the one set for an unreadable file,
  // and set_ReadOnly follows once both reasons are known.
  if (!CanEditNorms(NormUser())) m_bReadOnly = 1;
  if (m_bReadOnly) set_ReadOnly();
  return TRUE;
}

// ---- Lists ----

void CNorm_ObjList_Dlg::write_ObjRow(int row, int index) {
  // Writes columns 1 to 4 only. Column 0 must already hold the same index, which lets OnBtnEditObj
  // refresh one row without rebuilding the list.
  const _NORM_OBJ& obj = _GLOB_NORM.OBJ_v[index];
  m_Objects.SetItemText(row, 1, RegNumberText(obj.R));
  m_Objects.SetItemText(row, 2, obj.registered() ? NormDayText(obj.RD, true) : CString());
  m_Objects.SetItemText(row, 3, OKTMO_SPR.FindMunicipality(obj.M, false).M);
  m_Objects.SetItemText(row, 4, obj.N);
}

// Rebuilds the rows and selects the object numbered regNum. With numbers 12 and 13, 12 selects row
// 0; if several objects match, the last of them wins. With no match the last row is taken, which
// is where OnBtnAddObj has just appended its object.
void CNorm_ObjList_Dlg::fill_ObjList(int32_t regNum) {
  m_Objects.DeleteAllItems();
  CString text;
  int chosen = -1;
  for (size_t i = 0; i < _GLOB_NORM.OBJ_v.size(); ++i) {
    const int row = m_Objects.GetItemCount();
    text.Format("%d", static_cast<int>(i));
    m_Objects.InsertItem(row, text);
    write_ObjRow(row, static_cast<int>(i));
    if (_GLOB_NORM.OBJ_v[i].R == regNum) chosen = row;
  }
  m_Objects.SelectItem(chosen >= 0 ? chosen : m_Objects.GetItemCount() - 1);
}

void CNorm_ObjList_Dlg::OnSelObj(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The row is turned into a store position through column 0; a newRow outside the list gives -1,
  // which view_OBJ treats as no object.
  _sel_Obj_vPos = RowIndex(m_Objects, reinterpret_cast<SelListNotify*>(header)->newRow);
  view_OBJ();
}

void CNorm_ObjList_Dlg::view_OBJ() {
  // The fields are cleared before the range test, so that a lost selection does not leave the
  // previous object's address on show.
  m_ObjAddress.SetWindowText("");
  m_District.SetWindowText("");
  m_Settlement.SetWindowText("");
  if (_sel_Obj_vPos < 0 || _sel_Obj_vPos >= static_cast<int>(_GLOB_NORM.OBJ_v.size())) return;
  const _NORM_OBJ& obj = _GLOB_NORM.OBJ_v[_sel_Obj_vPos];
  m_ObjAddress.SetWindowText(obj.A);
  const _OKTMO_REC municipality = OKTMO_SPR.FindMunicipality(obj.M, false);
  m_District.SetWindowText(municipality.raion_N);
  m_Settlement.SetWindowText(municipality.N);
}

// Refills the permits and selects the given row, or the last one for -1. Callers that have changed
// nothing but counts pass the old row to keep the user's place.
void CNorm_ObjList_Dlg::fill_PnoolrList(int row) {
  m_Permits.DeleteAllItems();
  CString text;
  for (size_t i = 0; i < _GLOB_NORM.PNOOLR_v.size(); ++i) {
    const _PNOOLR_REC& permit = _GLOB_NORM.PNOOLR_v[i];
    const int r = m_Permits.GetItemCount();
    text.Format("%d", static_cast<int>(i));
    m_Permits.InsertItem(r, text);
    // The suffix follows the number directly: 17 with "-Р" is shown as "17-Р".
    text.Format("%ld%s", static_cast<long>(permit.N), permit.N_SUF.GetString());
    m_Permits.SetItemText(r, 1, text);
    m_Permits.SetItemText(r, 2, NormDayText(permit.S, false));
    m_Permits.SetItemText(r, 3, NormDayText(permit.E, false));
    // Counted from the store on each fill, by permit ID, so the list has to be refilled after an
    // edit that ties objects to a permit or releases them.
    text.Format("%d", _GLOB_NORM._countPnoolrObj(permit.ID));
    m_Permits.SetItemText(r, 4, text);
  }
  if (m_Permits.GetItemCount() > 0) SelectRow(m_Permits, row);
}

void CNorm_ObjList_Dlg::OnSelPnoolr(NMHDR* header, LRESULT* result) {
  *result = 0;
  _sel_Pnoolr_vPos = RowIndex(m_Permits, reinterpret_cast<SelListNotify*>(header)->newRow);
  // Both range tests must pass before fill_ToList, which indexes PNOOLR_v without a test of its
  // own.
  if (_sel_Pnoolr_vPos < 0) {
    AfxMessageBox("_sel_Pnoolr_vPos < 0", MB_OK);
    return;
  }
  if (_sel_Pnoolr_vPos >= static_cast<int>(_GLOB_NORM.PNOOLR_v.size())) {
    AfxMessageBox("_sel_Pnoolr_vPos > PNOOLR_v", MB_OK);
    return;
  }
  fill_ToList(_sel_Pnoolr_vPos, -1);
}

// permitPos must be a valid position in PNOOLR_v. As in the permit list, a row of -1 selects the
// last report.
void CNorm_ObjList_Dlg::fill_ToList(int permitPos, int row) {
  m_Reports.DeleteAllItems();
  const _PNOOLR_REC& permit = _GLOB_NORM.PNOOLR_v[permitPos];
  CString text;
  for (size_t i = 0; i < permit.TEHO_v.size(); ++i) {
    const _TEHO_REC& report = permit.TEHO_v[i];
    const int r = m_Reports.GetItemCount();
    text.Format("%d", static_cast<int>(i));
    m_Reports.InsertItem(r, text);
    // A zero time stands for a report without a registration date and is shown as dashes.
    m_Reports.SetItemText(r, 1, report.DR.GetTime() ? NormDayText(report.DR, false) : CString("---"));
    m_Reports.SetItemText(r, 2, NormDayText(report.S, false));
    m_Reports.SetItemText(r, 3, NormDayText(report.E, false));
    text.Format("%d", _GLOB_NORM._countToObj(permit.ID, report.ID));
    m_Reports.SetItemText(r, 4, text);
  }
  if (m_Reports.GetItemCount() > 0) SelectRow(m_Reports, row);
}

// Locks the controls but does not set m_bReadOnly; the caller has done that. The three edit
// buttons stay enabled so that the cards can be opened for viewing, and they pass the flag on.
void CNorm_ObjList_Dlg::set_ReadOnly() {
  m_Name.SetReadOnly(TRUE);
  m_Address.SetReadOnly(TRUE);
  for (CThemeButton* button :
       {&m_btnAddObj, &m_btnDelObj, &m_btnAddPnoolr, &m_btnDelPnoolr, &m_btnAddTO, &m_btnDelTO})
    button->EnableWindow(FALSE);
}

// ---- Saving and rights ----

void CNorm_ObjList_Dlg::SaveChange() {
  if (!m_bReadOnly) SaveNormChange(_GLOB_NORM);
}

bool CNorm_ObjList_Dlg::MayChange() {
  if (!m_bReadOnly) return true;
  AfxMessageBox(kNormNoRights, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

bool CNorm_ObjList_Dlg::Editing(int id) const {
  CWnd* focus = CWnd::GetFocus();
  // The focus test tells typing from text set by the program: only the edit the user is in counts
  // as being edited.
  return !m_bReadOnly && focus && focus == GetDlgItem(id);
}

// ---- Objects ----

void CNorm_ObjList_Dlg::OnBtnAddObj() {
  if (!MayChange()) return;
  // An empty result means no object could be issued, and the command ends without opening a card.
  std::optional<_NORM_OBJ> issued = NewNormObject(_GLOB_NORM, _siteOBJ, _RegNum, NormUser());
  if (!issued) return;
  _NORM_OBJ obj = *issued;
  CNorm_Obj_Dlg card(this);
  card.p_GLOB_NORM = &_GLOB_NORM;
  // The card works on a local copy, so a cancel needs no undoing. _Obj_vPos is not set, because
  // the object has no position in the store yet.
  card.p_curOBJ = &obj;
  // The new object is itself the change: OK adds it, edited or as proposed.
  if (card.DoModal() != IDOK) return;
  _GLOB_NORM.OBJ_v.push_back(obj);
  // SaveChange writes whether or not _changed is set, so the flag need not be raised first.
  SaveChange();
  fill_ObjList(-1);
}

void CNorm_ObjList_Dlg::OnBtnEditObj() {
  if (_GLOB_NORM.OBJ_v.empty()) return;
  const int objRow = m_Objects.GetSelected();
  const int permitRow = m_Permits.GetSelected();
  if (_sel_Obj_vPos < 0 || _sel_Obj_vPos >= static_cast<int>(_GLOB_NORM.OBJ_v.size())) return;
  const int pos = _sel_Obj_vPos;
  // A copy by value, since the card edits the object in place inside the store.
  const _NORM_OBJ kept = _GLOB_NORM.OBJ_v[pos];
  CNorm_Obj_Dlg card(this);
  card.p_GLOB_NORM = &_GLOB_NORM;
  // The pointer leads into the vector, so OBJ_v must not grow or shrink while the card is open.
  card.p_curOBJ = &_GLOB_NORM.OBJ_v[pos];
  card._Obj_vPos = pos;
  card.m_bReadOnly = m_bReadOnly;
  const bool ok = card.DoModal() == IDOK;
  _NORM_OBJ& obj = _GLOB_NORM.OBJ_v[pos];
  if (ok && obj._changed) SaveChange();
  // A cancelled card that had changed the object gets the old contents back. The lists were not
  // touched meanwhile and still match, so nothing is redrawn.
  if (!ok && obj._changed) {
    obj = kept;
    return;
  }
  if (objRow >= 0 && objRow < m_Objects.GetItemCount()) write_ObjRow(objRow, pos);
  view_OBJ();
  // The permit list is refilled for its object counts, which the card may have altered, with the
  // former row selected again.
  fill_PnoolrList(permitRow);
}

void CNorm_ObjList_Dlg::OnBtnDelObj() {
  if (_GLOB_NORM.OBJ_v.empty() || !MayChange()) return;
  if (AfxMessageBox("Удалить сведения о объекте?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (_sel_Obj_vPos < 0 || _sel_Obj_vPos >= static_cast<int>(_GLOB_NORM.OBJ_v.size())) return;
  if (_GLOB_NORM.OBJ_v[_sel_Obj_vPos].registered()) {
    AfxMessageBox("Для удаления необходимо снять признак регистрации объекта!", MB_OK);
    return;
  }
  // Later objects move down by one: after erasing position 1, the object at 2 is at 1. The numbers
  // in column 0 are then out of date until fill_ObjList rebuilds them.
  _GLOB_NORM.OBJ_v.erase(_GLOB_NORM.OBJ_v.begin() + _sel_Obj_vPos);
  // The deletion stays in memory until OK. A card that saves earlier takes it along, because the
  // whole store is written.
  _GLOB_NORM._changed = 1;
  fill_ObjList(-1);
}

// ---- Permits ----

int CNorm_ObjList_Dlg::SelectedPermit(bool forReports) {
  if (forReports && _GLOB_NORM.PNOOLR_v.empty()) {
    AfxMessageBox("Лимиты отсутствуют!", MB_OK);
    return -1;
  }
  if (_GLOB_NORM.PNOOLR_v.empty() || m_Permits.GetItemCount() == 0) return -1;
  // With no selected row RowIndex gives -1, which passes the comparison below and is returned as
  // it is.
  const int index = RowIndex(m_Permits, m_Permits.GetSelected());
  return index < static_cast<int>(_GLOB_NORM.PNOOLR_v.size()) ? index : -1;
}

void CNorm_ObjList_Dlg::PutBack(const _NORM_STORE& kept) {
  // The file stays the one last read or written: a card may have saved the store.
  const FileStamp read = _GLOB_NORM._read;
  // The assignment also brings back the earlier _changed, so edits that were waiting before the
  // card still wait. The stamp alone is carried over; with the old one, a file saved by the card
  // could look like another workstation's change at the next save.
  _GLOB_NORM = kept;
  _GLOB_NORM._read = read;
}

void CNorm_ObjList_Dlg::OnBtnAddPnoolr() {
  if (!MayChange()) return;
  // The whole store is copied, not just the permit, because the card is also given the objects and
  // can add to them.
  const _NORM_STORE kept = _GLOB_NORM;
  _PNOOLR_REC permit;
  // Objects are tied to a permit by this ID rather than by position, so it must exist before the
  // card opens.
  permit.ID = _ret_GUID(false);
  permit._changed = 1;
  permit._new = 1;
  _GLOB_NORM.PNOOLR_v.push_back(permit);
  C_Pnoolr_Param_dlg card(this);
  card.p_GLOB_NORM = &_GLOB_NORM;
  // Valid only while PNOOLR_v keeps its size, so the permit is appended before the address is
  // taken.
  card.p_curPNOOLR = &_GLOB_NORM.PNOOLR_v.back();
  card.p_OBJ_v = &_GLOB_NORM.OBJ_v;
  card.p_site = &_siteOBJ;
  const bool ok = card.DoModal() == IDOK;
  if (ok) {
    // A card closed without OK but with m_bConfirmed set falls through both branches: the permit
    // stays in the store and is not saved here.
    SaveChange();
  } else if (!card.m_bConfirmed) {
    // Cancelled: the permit and the objects it was given go, from the file too when the
    // file was written on the way.
    const bool written = _GLOB_NORM.PNOOLR_v.back()._new == 0;
    PutBack(kept);
    // The restored store is written over the file so that the abandoned permit does not remain
    // there.
    if (written) SaveChange();
  }
  fill_PnoolrList(-1);
}

void CNorm_ObjList_Dlg::OnBtnEditPnoolr() {
  // Remembered before the card opens, to select the same permit after the refill.
  const int row = m_Permits.GetSelected();
  const int index = SelectedPermit(false);
  if (index < 0) return;
  const _NORM_STORE kept = _GLOB_NORM;
  C_Pnoolr_Param_dlg card(this);
  card.p_GLOB_NORM = &_GLOB_NORM;
  card.p_curPNOOLR = &_GLOB_NORM.PNOOLR_v[index];
  card.p_OBJ_v = &_GLOB_NORM.OBJ_v;
  card.p_site = &_siteOBJ;
  card.m_bReadOnly = m_bReadOnly;
  const bool ok = card.DoModal() == IDOK;
  _PNOOLR_REC& permit = _GLOB_NORM.PNOOLR_v[index];
  if (ok && permit._changed) SaveChange();
  // Cancelled edits go with the objects they added.
  if (!ok && permit._changed) {
    PutBack(kept);
    return;
  }
  fill_PnoolrList(row);
}

void CNorm_ObjList_Dlg::OnBtnDelPnoolr() {
  if (!MayChange()) return;
  const int index = SelectedPermit(false);
  if (index < 0) return;
  const _PNOOLR_REC& permit = _GLOB_NORM.PNOOLR_v[index];
  // Objects refer to the permit by its ID, so erasing it while the count is above 0 would leave
  // references that lead nowhere.
  if (_GLOB_NORM._countPnoolrObj(permit.ID) != 0) {
    AfxMessageBox("Запрещено удалять сведения о разрешении при наличии связанных объектов.", MB_OK);
    return;
  }
  CString question;
  question.Format("Удалить сведения ПНООЛР?\n\n№%ld%s", static_cast<long>(permit.N), permit.N_SUF.GetString());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The permit's technical reports are stored inside it and go with it.
  _GLOB_NORM.PNOOLR_v.erase(_GLOB_NORM.PNOOLR_v.begin() + index);
  fill_PnoolrList(-1);
  _GLOB_NORM._changed = 1;
}

// ---- Technical reports ----

int CNorm_ObjList_Dlg::SelectedReport(int permitPos) {
  const _PNOOLR_REC& permit = _GLOB_NORM.PNOOLR_v[permitPos];
  if (permit.TEHO_v.empty()) {
    AfxMessageBox("Тех. отчеты отсутствуют!", MB_OK);
    return -1;
  }
  if (m_Reports.GetItemCount() == 0) return -1;
  const int index = RowIndex(m_Reports, m_Reports.GetSelected());
  return index < static_cast<int>(permit.TEHO_v.size()) ? index : -1;
}

void CNorm_ObjList_Dlg::OnBtnAddTO() {
  if (!MayChange()) return;
  const int permitPos = SelectedPermit(true);
  if (permitPos < 0) return;
  _TEHO_REC report;
  CDlgTehOthParam card(this);
  card.p_GLOB_NORM = &_GLOB_NORM;
  // The report stays outside the permit until OK, so a cancel simply drops it.
  card.p_curTEHO = &report;
  card.p_PNOOLR = &_GLOB_NORM.PNOOLR_v[permitPos];
  card.p_OBJ_v = &_GLOB_NORM.OBJ_v;
  if (card.DoModal() != IDOK) return;
  _GLOB_NORM.PNOOLR_v[permitPos].TEHO_v.push_back(report);
  SaveChange();
  fill_ToList(permitPos, -1);
}

void CNorm_ObjList_Dlg::OnBtnEditTO() {
  const int permitPos = SelectedPermit(true);
  if (permitPos < 0) return;
  const int row = m_Reports.GetSelected();
  const int index = SelectedReport(permitPos);
  if (index < 0) return;
  // Unlike the permit card, only the record itself is kept for a cancel, not the whole store.
  const _TEHO_REC kept = _GLOB_NORM.PNOOLR_v[permitPos].TEHO_v[index];
  CDlgTehOthParam card(this);
  card.p_GLOB_NORM = &_GLOB_NORM;
  card.p_curTEHO = &_GLOB_NORM.PNOOLR_v[permitPos].TEHO_v[index];
  card.p_PNOOLR = &_GLOB_NORM.PNOOLR_v[permitPos];
  card.p_OBJ_v = &_GLOB_NORM.OBJ_v;
  card.m_bReadOnly = m_bReadOnly;
  const bool ok = card.DoModal() == IDOK;
  _TEHO_REC& report = _GLOB_NORM.PNOOLR_v[permitPos].TEHO_v[index];
  if (ok && report._changed) SaveChange();
  if (!ok && report._changed) {
    report = kept;
    return;
  }
  // Refills the list so that new dates and object counts appear, with the same row selected.
  fill_ToList(permitPos, row);
}

void CNorm_ObjList_Dlg::OnBtnDelTO() {
  if (!MayChange()) return;
  const int permitPos = SelectedPermit(true);
  if (permitPos < 0) return;
  const int index = SelectedReport(permitPos);
  if (index < 0) return;
  // A reference to the permit's own vector, so the erase below changes the store directly.
  std::vector<_TEHO_REC>& reports = _GLOB_NORM.PNOOLR_v[permitPos].TEHO_v;
  CString question;
  question.Format("Удалить сведения о Техническом отчете?\n\nПериод с %s по %s",
                  NormDayText(reports[index].S, true).GetString(), NormDayText(reports[index].E, true).GetString());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  reports.erase(reports.begin() + index);
  fill_ToList(permitPos, -1);
  _GLOB_NORM._changed = 1;
}

// ---- Registration number, name, address ----

void CNorm_ObjList_Dlg::OnBtnSetRegNum() {
  if (_sel_Obj_vPos < 0 || _sel_Obj_vPos >= static_cast<int>(_GLOB_NORM.OBJ_v.size())) return;
  // Takes the number of the selected object; RunNormObjectList passes it on only for the result
  // set below.
  _RegNum = _GLOB_NORM.OBJ_v[_sel_Obj_vPos].R;
  EndDialog(NOL_RESULT_SET_REG);
}

// Only reports the request. The site's number is not changed here; acting on the result is up to
// the caller.
void CNorm_ObjList_Dlg::OnBtnDelRegNum() { EndDialog(NOL_RESULT_DEL_REG); }

void CNorm_ObjList_Dlg::OnChangeName() {
  if (!Editing(IDC_NOL_NAME)) return;
  // The store follows the edit at each change, so OnOK has no text left to collect.
  m_Name.GetWindowText(_GLOB_NORM.N);
  _GLOB_NORM._changed = 1;
}

void CNorm_ObjList_Dlg::OnChangeAddress() {
  if (!Editing(IDC_NOL_ADDRESS)) return;
  m_Address.GetWindowText(_GLOB_NORM.A);
  _GLOB_NORM._changed = 1;
}

void CNorm_ObjList_Dlg::OnOK() {
  if (m_bReadOnly) {
    EndDialog(IDCANCEL);
    return;
  }
  // An unchanged store closes without touching the file. When saving fails, SaveNormStore has
  // already shown the message and the window stays open for another try.
  if (_GLOB_NORM._changed && !SaveNormStore(_GLOB_NORM)) return;
  EndDialog(IDOK);
}

void CNorm_ObjList_Dlg::OnCancel() {
  if (!m_bReadOnly && _GLOB_NORM._changed) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      // Yes goes through OnOK, so a failed save keeps the window open here too.
      OnOK();
      return;
    }
    _GLOB_NORM._changed = 0;
  }
  EndDialog(IDCANCEL);
}

// regNum is both input and output, and changes only when a number was chosen: called with 12,
// choosing object 13 returns 3000 and sets 13, while OK or a cancel leaves 12.
int RunNormObjectList(const CString& inn, const EnterpriseData& site, bool regMode, int32_t& regNum, CWnd* parent) {
  CNorm_ObjList_Dlg dialog(parent);
  dialog._INN = inn;
  dialog._siteOBJ = site;
  dialog._bRegMode = regMode ? 1 : 0;
  dialog._RegNum = regNum;
  const int result = static_cast<int>(dialog.DoModal());
  if (result == NOL_RESULT_SET_REG) regNum = dialog._RegNum;
  return result;
}
