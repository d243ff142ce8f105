/*
 * Shows the objects of one enterprise, the calculations of the selected object and, when p_IMP_OBJ
 * is set, the imported reports. OnInitDialog loads the files into site_files_v, builds the columns
 * and fills the lists. Each list keeps the position of its record in a zero-width first column,
 * and RowIndex turns a selected row back into that position. Selection handlers store the row
 * first and then refresh what depends on it: an object brings up its calculations, an imported
 * report its details. Periods are recalculated in the loaded objects before being shown.
 */
#include "sites/windows/dlg_doc_list.h"

#include <cstdlib>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/codes.h"
#include "common/legal_forms.h"
#include "common/number_format.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/oktmo_spr.h"
#include "sites/site_list.h"
#include "sites/site_objects.h"
#include "ui/list_window.h"

namespace dlg_doc_list {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kTwoLines = BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP;
const DWORD kShown = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;
// Single selection matches the one stored row per list, and LVS_SHOWSELALWAYS keeps that row
// visible while a button has the focus.
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
constexpr DWORD kListStyles = 0x961;

// Registers the template during static initialisation; the constant itself just gives the call a
// place to run.
const bool docListRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_DOC_LIST, "Начисление платежей на объектах предприятия",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 600, 428, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ИНН", SS_RIGHT, 6, 9, 16, 8},
        {IDC_DOC_INN, "EDIT", "", kShown | ES_NUMBER, 25, 7, 62, 13},
        {IDC_DOC_NAME, "EDIT", "", kShown, 91, 7, 400, 13},
        {IDC_DOC_NORM, "BUTTON", "Нормирование", kButton, 514, 6, 80, 15},
        {IDC_DOC_OBJECTS, "SysListView32", "", kList, 6, 25, 588, 110},
        {IDC_DOC_DEL_OBJ, "BUTTON", "Удалить объект", kButton, 6, 139, 90, 22},
        {IDC_DOC_DEL_EMPTY, "BUTTON", "Удалить объекты без расчетов", kTwoLines, 100, 139, 120, 22},
        {IDC_DOC_CALCS, "SysListView32", "", kList, 6, 165, 588, 100},
        {IDC_DOC_DEL_CALC, "BUTTON", "Удалить расчет", kButton, 6, 269, 90, 22},
        {IDC_DOC_MOVE_CALC, "BUTTON", "Перенести расчет", kButton, 100, 269, 96, 22},
        {IDC_DOC_DEL_PERIOD, "BUTTON", "Удалить расчеты выбранного периода во всех объектах", kTwoLines, 200, 269,
         210, 22},
        {IDC_DOC_IMP_CAPTION, "STATIC", "Импортируемые отчеты предприятия", SS_LEFT | SS_CENTERIMAGE, 6, 297, 588,
         13},
        {IDC_DOC_IMP_NAME, "EDIT", "", kShown, 6, 314, 292, 13},
        {IDC_DOC_IMP_ADDRESS, "EDIT", "", kShown, 302, 314, 292, 13},
        {IDC_DOC_IMP_OKTMO, "EDIT", "", kShown | ES_NUMBER, 6, 330, 70, 13},
        {IDC_DOC_IMP_PLACE, "EDIT", "", kShown, 80, 330, 514, 13},
        {IDC_DOC_IMPORTED, "SysListView32", "", kList, 6, 346, 588, 56},
        {IDC_DOC_ADD_TO_OBJ, "BUTTON", "Добавить в выбранный объект", kButton, 6, 406, 124, 16},
        {IDC_DOC_IMP_NEW, "BUTTON", "Импорт как новый объект", kButton, 134, 406, 116, 16},
        {IDC_DOC_ERRORS, "BUTTON", "Ошибки", kButton, 254, 406, 60, 16},
        {IDOK, "BUTTON", "ОК", kButton | BS_DEFPUSHBUTTON, 534, 406, 60, 16},
    }});

CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

CString Amount(double value) {
  return FormatMoneyDot(value);
}

}  // namespace dlg_doc_list

// The three lists report a new selection through SLN_SELECT, and their handlers read the header as
// a SelListNotify. A control that sends another structure must not be mapped to them.
BEGIN_MESSAGE_MAP(CDlg_Doc_list, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_DOC_OBJECTS, &CDlg_Doc_list::OnSelObj)
  ON_NOTIFY(SLN_SELECT, IDC_DOC_CALCS, &CDlg_Doc_list::OnSelOtp)
  ON_NOTIFY(SLN_SELECT, IDC_DOC_IMPORTED, &CDlg_Doc_list::OnSelImp)
  ON_BN_CLICKED(IDC_DOC_ERRORS, &CDlg_Doc_list::OnBtnErrors)
  ON_BN_CLICKED(IDC_DOC_DEL_CALC, &CDlg_Doc_list::OnBtnDelCalc)
  ON_BN_CLICKED(IDC_DOC_DEL_OBJ, &CDlg_Doc_list::OnBtnDelObj)
  ON_BN_CLICKED(IDC_DOC_MOVE_CALC, &CDlg_Doc_list::OnBtnMoveCalc)
  ON_BN_CLICKED(IDC_DOC_DEL_EMPTY, &CDlg_Doc_list::OnBtnDelEmptyObj)
  ON_BN_CLICKED(IDC_DOC_DEL_PERIOD, &CDlg_Doc_list::OnBtnDelPeriodCalc)
  ON_BN_CLICKED(IDC_DOC_ADD_TO_OBJ, &CDlg_Doc_list::OnBtnAddToObj)
  ON_BN_CLICKED(IDC_DOC_IMP_NEW, &CDlg_Doc_list::OnBtnImpNewObj)
  ON_BN_CLICKED(IDC_DOC_NORM, &CDlg_Doc_list::OnBtnNorm)
END_MESSAGE_MAP()

CDlg_Doc_list::CDlg_Doc_list(CWnd* parent) : CDialog(IDD_DOC_LIST, parent) {}

void CDlg_Doc_list::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_DOC_OBJECTS, m_Objects);
  DDX_Control(dx, IDC_DOC_CALCS, m_Calcs);
  DDX_Control(dx, IDC_DOC_IMPORTED, m_Imported);
  DDX_Control(dx, IDC_DOC_DEL_CALC, m_DelCalc);
  DDX_Control(dx, IDC_DOC_DEL_OBJ, m_DelObj);
  DDX_Control(dx, IDC_DOC_ADD_TO_OBJ, m_AddToObj);
  DDX_Control(dx, IDC_DOC_IMP_NEW, m_ImpNew);
  DDX_Control(dx, IDC_DOC_ERRORS, m_Errors);
  DDX_Control(dx, IDC_DOC_MOVE_CALC, m_MoveCalc);
  DDX_Control(dx, IDC_DOC_IMP_CAPTION, m_ImpCaption);
}

BOOL CDlg_Doc_list::OnInitDialog() {
  CDialog::OnInitDialog();
  // The caller has to set _INN before running the window. Each early exit returns at once after
  // EndDialog, because the code below needs loaded objects.
  if (_INN.IsEmpty()) {
    AfxMessageBox("CDlg_Doc_list::OnInitDialog() !_INN");
    EndDialog(0);
    return TRUE;
  }
  if (LoadEnterpriseFiles(_INN, site_files_v) == 0) {
    AfxMessageBox("Объекты предприятия отсутствуют!");
    EndDialog(0);
    return TRUE;
  }
  SetDlgItemText(IDC_DOC_INN, InnOfKey(_INN));
  // The enterprise name is taken from the first object, so at least one must have been loaded; the
  // exit above covers the case of none.
  SetDlgItemText(IDC_DOC_NAME, site_files_v.front().OBJ.YN);
  for (CThemeButton* button : {&m_DelCalc, &m_DelObj}) {
    button->SetStyle(CThemeButton::stylePush);
    button->SetBitmap(193, RGB(255, 255, 255));
  }
  for (CThemeButton* button : {&m_AddToObj, &m_MoveCalc}) button->SetBitmap(201, RGB(255, 0, 0));
  m_ImpNew.SetBitmap(192, RGB(255, 255, 255));
  m_ImpCaption.SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE).SetTextColour(RGB(255, 255, 255));
  m_ImpCaption.SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
  // Has to run before the lists are filled, since the fill methods write cells by column number.
  SetColumns();
  // The registration and the import as a new object need windows installed from outside.
  const SitesServices& services = GetSitesServices();
  if (!services.registerObject) GetDlgItem(IDC_DOC_NORM)->EnableWindow(FALSE);
  if (!services.mergeSite) m_ImpNew.EnableWindow(FALSE);
  fill_obj_list();
  fill_imp_list();
  return TRUE;
}

void CDlg_Doc_list::SetColumns() {
  CRect client;
  m_Objects.GetClientRect(&client);
  // The fixed columns take 45 + 80 + 80 = 205 of the 223 pixels held back. The rest is shared by
  // name and address: a client width of 823 gives 300 each.
  const int half = (client.Width() - 223) / 2;
  const struct {
    // The "#" column has width 0, so the user does not see it, but RowIndex reads the record's
    // position from it.
    const char* title;
    int width;
  } objects[] = {{"#", 0}, {"ПП №", 45}, {"окато", 80}, {"ОКТМО", 80}, {"Объект", half}, {"Адрес", half}};
  int column = 0;
  for (const auto& c : objects) m_Objects.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  const char* amounts[] = {"Сумма", "Стац.", "Пер.", "Сброс", "Отходы"};
  // Both lists get the same columns 0 to 8, which lets FillCalcRow write either of them. Columns 9
  // and 10 differ in title and width. Adding or moving a column here means changing the numbers in
  // FillCalcRow too.
  for (CSelListCtrl* list : {&m_Calcs, &m_Imported}) {
    const bool imported = list == &m_Imported;
    column = 0;
    for (const auto& [title, width] : {std::pair{"#", 0}, std::pair{"Год", 40}, std::pair{"Кв.", 30},
                                       std::pair{"№", 30}})
      list->InsertColumn(column++, title, LVCFMT_LEFT, width);
    for (const char* title : amounts) list->InsertColumn(column++, title, LVCFMT_RIGHT, 80);
    list->InsertColumn(column++, imported ? "ОШИБКА" : "К. СУММА", LVCFMT_RIGHT, imported ? 70 : 100);
    list->InsertColumn(column++, imported ? "Статус" : "САЛЬДО", LVCFMT_RIGHT, imported ? 80 : 100);
  }
  for (CSelListCtrl* list : {&m_Objects, &m_Calcs, &m_Imported}) list->SetExtendedStyle(dlg_doc_list::kListStyles);
}

// Gives the vector position behind a list row, or -1 when the row is not in the list or its number
// is outside the vector. With three records, row 2 holding "2" gives 2 and row 3 gives -1. Callers
// test for a negative result before indexing, which also covers a stored row left from a longer
// list.
int CDlg_Doc_list::RowIndex(CSelListCtrl& list, int row, size_t size) {
  if (row < 0 || row >= list.GetItemCount()) return -1;
  const int index = std::atoi(list.GetItemText(row, 0));
  return index >= 0 && static_cast<size_t>(index) < size ? index : -1;
}

int CDlg_Doc_list::SelectedObject() { return RowIndex(m_Objects, _sel_Obj_row, site_files_v.size()); }

// The calculation list belongs to one object, so its rows mean nothing without that object's
// position. -1 from SelectedObject is passed on as -1.
int CDlg_Doc_list::SelectedCalc(int object) {
  if (object < 0) return -1;
  return RowIndex(m_Calcs, _sel_Otp_row, site_files_v[static_cast<size_t>(object)].OBJ.OTP_v.size());
}

int CDlg_Doc_list::SelectedImported() {
  // A result of 0 or more therefore also proves that p_IMP_OBJ is set, and OnBtnErrors relies on
  // this when it dereferences the pointer.
  if (!p_IMP_OBJ) return -1;
  return RowIndex(m_Imported, _sel_Imp_row, p_IMP_OBJ->OBJ.OTP_v.size());
}

void CDlg_Doc_list::fill_obj_list() {
  m_Objects.DeleteAllItems();
  // The calculations shown belong to an object of the old list, so they are cleared too. With no
  // objects left nothing is selected below and the list stays empty.
  m_Calcs.DeleteAllItems();
  for (size_t i = 0; i < site_files_v.size(); ++i) {
    const EnterpriseData& object = site_files_v[i].OBJ;
    const int row = static_cast<int>(i);
    // The vector position goes into column 0 and the site number into column 1. The two are
    // unrelated: position 0 may hold site 5.
    m_Objects.InsertItem(row, dlg_doc_list::Number(row));
    m_Objects.SetItemText(row, 1, dlg_doc_list::Number(object.___I));
    m_Objects.SetItemText(row, 2, object.O);
    m_Objects.SetItemText(row, 3, object.M);
    m_Objects.SetItemText(row, 4, FormSob_ToShort(object.N));
    m_Objects.SetItemText(row, 5, object.A);
  }
  if (!site_files_v.empty()) m_Objects.SelectItem(0);
}

// Writes one period in the column order set by SetColumns. Own and imported periods share columns
// 0 to 8, apart from the flags passed for the total and the display of quarter 5, and part ways in
// columns 9 and 10.
void CDlg_Doc_list::FillCalcRow(CSelListCtrl& list, int row, const PeriodData& period, bool imported) {
  using dlg_doc_list::Amount;
  list.InsertItem(row, dlg_doc_list::Number(row));
  list.SetItemText(row, 1, dlg_doc_list::Number(period.Y));
  // Quarter 5 appears as "-" for an own calculation and as "5" for an imported one.
  list.SetItemText(row, 2, period.K == 5 && !imported ? CString("-") : dlg_doc_list::Number(period.K));
  list.SetItemText(row, 3, dlg_doc_list::Number(period.N));
  // For own periods this is the amount from which BalanceText subtracts the declared one in column
  // 9. When a balance is shown it is column 4 less column 9: 1050.00 and 1000.00 give "50.00".
  list.SetItemText(row, 4, Amount(PeriodLineAmount(period, !imported, 0, imported ? 0 : 1)));
  list.SetItemText(row, 5, Amount(period.ST.SL + period.ST.SV + period.ST.SS));
  list.SetItemText(row, 6, Amount(period.PRB.S));
  // Two blocks share one column: 12.50 in VD and 7.50 in LV show as 20.00.
  list.SetItemText(row, 7, Amount(period.VD.amount(0) + period.LV.amount(0)));
  list.SetItemText(row, 8, Amount(period.OT.line_sum(0, 0)));
  if (imported) {
    list.SetItemText(row, 9, MessageCountText(period));
    // The status depends just on whether _loadMark has text; its content is not shown.
    list.SetItemText(row, 10, period.PARAM._loadMark.IsEmpty() ? CString() : CString("загружен"));
  } else {
    list.SetItemText(row, 9, Amount(PeriodDeclaredAmount(period, true, 1)));
    list.SetItemText(row, 10, BalanceText(period));
  }
}

// Rebuilds the calculations of the selected object. The old rows go first, so with no valid
// selection the list is left empty.
void CDlg_Doc_list::fill_otp_list() {
  m_Calcs.DeleteAllItems();
  const int object = SelectedObject();
  if (object < 0) return;
  EnterpriseData& record = site_files_v[static_cast<size_t>(object)].OBJ;
  for (size_t j = 0; j < record.OTP_v.size(); ++j) {
    // Recalculates the period inside site_files_v and not in a copy, so the loaded object holds
    // the new amounts from here on. It must precede FillCalcRow, which reads them.
    RecalcPeriod(record.OTP_v[j], record.M, record.S);
    FillCalcRow(m_Calcs, static_cast<int>(j), record.OTP_v[j], false);
  }
  // Starts the new list at its first row, as _sel_Otp_row may still hold a row chosen for another
  // object.
  if (!record.OTP_v.empty()) m_Calcs.SelectItem(0);
}

void CDlg_Doc_list::fill_imp_list() {
  // Without an import the whole lower part is hidden, captions and buttons included, and the
  // window is repainted to clear the area they covered.
  if (!p_IMP_OBJ) {
    for (int id : {int(IDC_DOC_IMPORTED), int(IDC_DOC_IMP_NEW), int(IDC_DOC_ADD_TO_OBJ), int(IDC_DOC_ERRORS),
                   int(IDC_DOC_IMP_CAPTION), int(IDC_DOC_IMP_PLACE), int(IDC_DOC_IMP_OKTMO), int(IDC_DOC_IMP_ADDRESS),
                   int(IDC_DOC_IMP_NAME)})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
    Invalidate();
    return;
  }
  m_Imported.DeleteAllItems();
  EnterpriseData& imported = p_IMP_OBJ->OBJ;
  for (size_t j = 0; j < imported.OTP_v.size(); ++j) {
    // The imported object's own M and S are used here, not those of the object selected above.
    RecalcPeriod(imported.OTP_v[j], imported.M, imported.S);
    FillCalcRow(m_Imported, static_cast<int>(j), imported.OTP_v[j], true);
  }
  if (!imported.OTP_v.empty()) m_Imported.SelectItem(0);
}

// Fills the fields above the import list. The values belong to the imported object as a whole, so
// they are the same for each of its periods. With no valid selection the fields keep their
// previous text.
void CDlg_Doc_list::show_imp_info() {
  if (!p_IMP_OBJ || m_Imported.GetItemCount() == 0 || SelectedImported() < 0) return;
  const EnterpriseData& imported = p_IMP_OBJ->OBJ;
  SetDlgItemText(IDC_DOC_IMP_NAME, imported.N);
  SetDlgItemText(IDC_DOC_IMP_ADDRESS, imported.A);
  SetDlgItemText(IDC_DOC_IMP_OKTMO, imported.M);
  // The place name is looked up in the OKTMO reference by the object's code; the code itself is
  // shown in the field before it.
  SetDlgItemText(IDC_DOC_IMP_PLACE, OKTMO_SPR.FindMunicipality(imported.M, false).N);
}

void CDlg_Doc_list::OnSelObj(NMHDR* header, LRESULT*) {
  // Stored before the refill, because fill_otp_list finds the object through _sel_Obj_row.
  _sel_Obj_row = reinterpret_cast<SelListNotify*>(header)->newRow;
  fill_otp_list();
}

void CDlg_Doc_list::OnSelOtp(NMHDR* header, LRESULT*) { _sel_Otp_row = reinterpret_cast<SelListNotify*>(header)->newRow; }

void CDlg_Doc_list::OnSelImp(NMHDR* header, LRESULT*) {
  // Stored first for the same reason: show_imp_info asks SelectedImported, which reads this row.
  _sel_Imp_row = reinterpret_cast<SelListNotify*>(header)->newRow;
  show_imp_info();
}

// Lists the messages of the selected imported period in a modal window, notes first and errors
// after them. Copies of the texts are shown, and the period itself is not altered.
void CDlg_Doc_list::OnBtnErrors() {
  const int k = SelectedImported();
  if (k < 0) return;
  const PeriodParams& params = p_IMP_OBJ->OBJ.OTP_v[static_cast<size_t>(k)].PARAM;
  ListWindow list(this);
  int number = 0;
  for (const PeriodError& note : params._notes) {
    _ID_NAME_ITEM entry;
    entry.i = ++number;
    // The prefix tells notes apart from the entries of ERR, which are shown with their text alone.
    entry.ni.Format("ОШИБКА: %s", note.N.GetString());
    list.m_vItems.push_back(entry);
  }
  // Numbering starts again for the second group: two notes and one error are numbered 1, 2, 1.
  number = 0;
  for (const PeriodError& error : params.ERR) {
    _ID_NAME_ITEM entry;
    entry.i = ++number;
    entry.ni = error.N;
    list.m_vItems.push_back(entry);
  }
  list.DoModal();
}
