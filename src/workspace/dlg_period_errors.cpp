/*
 * Shows and edits the control data of the current period: where the calculation came from, its
 * accruals by municipality and the errors found in it. The lists are rebuilt from the vectors in
 * m_Params, and column 0 of a row holds its index there, which the handlers read back to find the
 * record. Edits go straight into m_Params and set m_bChanged; the period in g_CurEnterpriseFile is
 * read for its user and rights. The exception is OnBtnReread, which imports the source files
 * again, replaces g_CurEnterpriseFile and reloads m_Params from it.
 */
#include "workspace/dlg_period_errors.h"

#include <algorithm>
#include <cstdlib>

#include "calc/period_recalc.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/number_format.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/shell.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "ui/dlg_text.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/period_lock.h"
#include "workspace/period_param_edits.h"
#include "workspace/workspace_host.h"
#include "workspace/oktmo_pick.h"

namespace dlg_period_errors {

// Has no WS_TABSTOP, so the Tab key skips the fields that are only shown; kAmount has it.
const DWORD kShown = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;
const DWORD kAmount = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// Builds the layout in three steps: the fixed upper part, the nine amounts from a table, then the
// errors and the closing buttons. Windows moves the focus in the order of the items, so the pieces
// are appended in the order in which Tab should visit them.
DialogTemplate ErrorsTemplate() {
  DialogTemplate t{IDD_PERIOD_ERRORS, "Ошибки отчетного периода",
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 420, 330, "MS Sans Serif", 8,
                   {
                       {-1, "BUTTON", "Контрольные данные", BS_GROUPBOX, 7, 4, 406, 62},
                       {IDC_PE_SOURCE_KIND, "STATIC", "Введен", SS_LEFT, 14, 17, 40, 8},
                       {IDC_PE_LOADED, "SysDateTimePick32", "", DTS_SHOWNONE | WS_DISABLED, 56, 15, 60, 13},
                       {IDC_PE_USER, "EDIT", "", kShown, 120, 15, 150, 13},
                       {IDC_PE_DATA_FOLDER, "BUTTON", "Папка данных", kPush, 276, 14, 64, 15},
                       {IDC_PE_REREAD, "BUTTON", "Перечитать", kPush, 344, 14, 62, 15},
                       {IDC_PE_FILE1, "EDIT", "", kShown, 14, 32, 214, 13},
                       {IDC_PE_SUM1, "EDIT", "", kShown | ES_RIGHT, 232, 32, 64, 13},
                       {IDC_PE_OPEN1, "BUTTON", "Открыть", kPush, 300, 31, 50, 15},
                       {IDC_PE_FORGET1, "BUTTON", "-", kPush, 354, 31, 16, 15},
                       {IDC_PE_FILE2, "EDIT", "", kShown, 14, 48, 214, 13},
                       {IDC_PE_SUM2, "EDIT", "", kShown | ES_RIGHT, 232, 48, 64, 13},
                       {IDC_PE_OPEN2, "BUTTON", "Открыть", kPush, 300, 47, 50, 15},
                       {IDC_PE_FORGET2, "BUTTON", "-", kPush, 354, 47, 16, 15},
                       {-1, "BUTTON", "Начисления", BS_GROUPBOX, 7, 69, 406, 104},
                       {IDC_PE_ACCRUALS, "SysListView32", "", kList, 14, 80, 150, 70},
                       {IDC_PE_ADD_ACCRUAL, "BUTTON", "Добавить", kPush, 14, 153, 50, 15},
                       {IDC_PE_DELETE_ACCRUAL, "BUTTON", "Удалить", kPush, 68, 153, 50, 15},
                       {-1, "STATIC", "стационарные", SS_LEFT, 172, 80, 60, 8},
                       {-1, "STATIC", "передвижные", SS_LEFT, 172, 131, 60, 8},
                       {-1, "STATIC", "сбросы", SS_LEFT, 292, 80, 60, 8},
                       {-1, "STATIC", "отходы", SS_LEFT, 292, 131, 60, 8},
                   }};
  // The nine amounts: a label and an edit each, by section.
  const struct {
    // The place in this table is the amount's position for AccrualAmount and its offset from
    // IDC_PE_FIRST_AMOUNT. For example, "ПДС" is entry 4, so its box has id IDC_PE_FIRST_AMOUNT +
    // 4 and edits amount 4. Entries cannot be reordered for looks alone; change x and y instead.
    const char* label;
    int x, y;
  } amounts[] = {{"ПДВ", 172, 92},  {"ВСВ", 172, 105},  {"сверхлимит", 172, 118}, {"", 172, 141},
                 {"ПДС", 292, 92}, {"ВСС", 292, 105}, {"сверхлимит", 292, 118}, {"лимит", 292, 141},
                 {"сверхлимит", 292, 155}};
  for (int i = 0; i < 9; ++i) {
    const auto& a = amounts[i];
    // Entry 3 has no label of its own: it is the single amount under the heading "передвижные", so
    // only its box is created.
    if (*a.label) t.items.push_back({-1, "STATIC", a.label, SS_LEFT, a.x, a.y + 2, 44, 8});
    t.items.push_back({IDC_PE_FIRST_AMOUNT + i, "EDIT", "", kAmount | ES_RIGHT, a.x + 46, a.y, 66, 12});
  }
  const DialogItem rest[] = {
      {-1, "BUTTON", "Ошибки", BS_GROUPBOX, 7, 176, 406, 128},
      {IDC_PE_ERRORS, "SysListView32", "", kList, 14, 187, 334, 72},
      {IDC_PE_ADD_ERROR, "BUTTON", "Добавить", kPush, 354, 187, 52, 15},
      {IDC_PE_EDIT_ERROR, "BUTTON", "Изменить", kPush, 354, 205, 52, 15},
      {IDC_PE_LIFT_ERROR, "BUTTON", "Снять", kPush, 354, 223, 52, 15},
      {IDC_PE_ERROR_TEXT, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER, 14, 263,
       392, 36},
      {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 300, 310, 52, 15},
      {IDCANCEL, "BUTTON", "Отмена", kPush, 356, 310, 52, 15},
  };
  t.items.insert(t.items.end(), std::begin(rest), std::end(rest));
  return t;
}

// Runs at program start, so the template is registered before a dialog is created by its id.
const bool errorsRegistered = RegisterDialogTemplate(ErrorsTemplate());


// Returns null when the index is outside the period list, as with an empty list. The pointer leads
// into g_CurEnterpriseFile and is no longer valid once that object is assigned, so it must be
// fetched again afterwards.
const PeriodData* CurrentPeriod() {
  const auto& periods = g_CurEnterpriseFile.OBJ.OTP_v;
  if (g_CurPeriodIndex < 0 || g_CurPeriodIndex >= static_cast<int32_t>(periods.size())) return nullptr;
  return &periods[g_CurPeriodIndex];
}

// An id that is not in the user table gives an empty name, so the row is still shown, without an
// inspector.
CString UserName(int32_t id) {
  const int at = g_Users.FindUserById(id);
  return at >= 0 ? g_Users.users[at].name : CString();
}

// Turns a list row into an index of the vector behind it by reading column 0. No row gives -1. The
// result is not checked against the vector's size; callers do that before they use it.
int RowNumber(const CSelListCtrl& list, int row) { return row < 0 ? -1 : std::atoi(list.GetItemText(row, 0)); }

}  // namespace dlg_period_errors

// The handlers of the two button ranges compare the id with the first one and take any other for
// file 2. An id placed between the two ends of a range would therefore act on file 2.
BEGIN_MESSAGE_MAP(CDlg_PeriodErrors, CDialog)
  ON_BN_CLICKED(IDC_PE_ADD_ERROR, &CDlg_PeriodErrors::OnBtnAddError)
  ON_BN_CLICKED(IDC_PE_EDIT_ERROR, &CDlg_PeriodErrors::OnBtnEditError)
  ON_BN_CLICKED(IDC_PE_LIFT_ERROR, &CDlg_PeriodErrors::OnBtnLiftError)
  ON_NOTIFY(SLN_SELECT, IDC_PE_ERRORS, &CDlg_PeriodErrors::OnErrorSelected)
  ON_BN_CLICKED(IDC_PE_ADD_ACCRUAL, &CDlg_PeriodErrors::OnBtnAddAccrual)
  ON_BN_CLICKED(IDC_PE_DELETE_ACCRUAL, &CDlg_PeriodErrors::OnBtnDeleteAccrual)
  ON_NOTIFY(SLN_SELECT, IDC_PE_ACCRUALS, &CDlg_PeriodErrors::OnAccrualSelected)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT, &CDlg_PeriodErrors::OnSum0)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT + 1, &CDlg_PeriodErrors::OnSum1)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT + 2, &CDlg_PeriodErrors::OnSum2)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT + 3, &CDlg_PeriodErrors::OnSum3)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT + 4, &CDlg_PeriodErrors::OnSum4)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT + 5, &CDlg_PeriodErrors::OnSum5)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT + 6, &CDlg_PeriodErrors::OnSum6)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT + 7, &CDlg_PeriodErrors::OnSum7)
  ON_EN_CHANGE(IDC_PE_FIRST_AMOUNT + 8, &CDlg_PeriodErrors::OnSum8)
  ON_COMMAND_RANGE(IDC_PE_OPEN1, IDC_PE_OPEN2, &CDlg_PeriodErrors::OnBtnOpenSource)
  ON_COMMAND_RANGE(IDC_PE_FORGET1, IDC_PE_FORGET2, &CDlg_PeriodErrors::OnBtnForgetSource)
  ON_BN_CLICKED(IDC_PE_DATA_FOLDER, &CDlg_PeriodErrors::OnBtnDataFolder)
  ON_BN_CLICKED(IDC_PE_REREAD, &CDlg_PeriodErrors::OnBtnReread)
END_MESSAGE_MAP()

CDlg_PeriodErrors::CDlg_PeriodErrors(CWnd* parent) : CDialog(IDD_PERIOD_ERRORS, parent) {}

void CDlg_PeriodErrors::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PE_SOURCE_KIND, m_SourceKind);
  DDX_Control(dx, IDC_PE_LOADED, m_Loaded);
  DDX_Control(dx, IDC_PE_USER, m_User);
  DDX_Control(dx, IDC_PE_FILE1, m_File1);
  DDX_Control(dx, IDC_PE_FILE2, m_File2);
  DDX_Control(dx, IDC_PE_SUM1, m_Sum1);
  DDX_Control(dx, IDC_PE_SUM2, m_Sum2);
  DDX_Control(dx, IDC_PE_ERROR_TEXT, m_ErrorText);
  // Binds box i to id IDC_PE_FIRST_AMOUNT + i, so the nine ids have to be consecutive.
  for (int i = 0; i < 9; ++i) DDX_Control(dx, IDC_PE_FIRST_AMOUNT + i, m_Amounts[i]);
  DDX_Control(dx, IDC_PE_ACCRUALS, m_Accruals);
  DDX_Control(dx, IDC_PE_ERRORS, m_Errors);
  DDX_Control(dx, IDC_PE_LIFT_ERROR, m_Lift);
}

// The columns must exist before the fill functions set cell texts, and the errors must be listed
// before SelectError can find row 0.
BOOL CDlg_PeriodErrors::OnInitDialog() {
  CDialog::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_Loaded.SetRange(&low, &high);
  m_User.SetReadOnly(TRUE);
  m_Lift.SetBitmap(205, RGB(255, 255, 255));
  // Only a warning: the dialog still opens. Without the INN the folder of the source files cannot
  // be named, as the path functions below build it from m_strInn.
  if (m_strInn.IsEmpty()) AfxMessageBox("Не переданы сведения о ИНН!");
  CRect client;
  m_Accruals.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_Accruals.GetClientRect(&client);
  m_Accruals.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Accruals.InsertColumn(1, "ОКАТО", LVCFMT_LEFT, 90);
  // The code column takes 90, so subtracting 108 leaves 18 pixels free. In a narrow list the sum
  // column still gets 60.
  m_Accruals.InsertColumn(2, "Сумма", LVCFMT_LEFT, std::max(client.Width() - 108, 60));
  m_Errors.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_Errors.GetClientRect(&client);
  m_Errors.InsertColumn(0, "#", LVCFMT_LEFT, 20);
  // The other columns take 20 + 70 + 170 = 260, so 18 pixels are left free here as well, with a
  // minimum of 80 for the error text.
  m_Errors.InsertColumn(1, "Ошибка", LVCFMT_LEFT, std::max(client.Width() - 278, 80));
  m_Errors.InsertColumn(2, "Снята", LVCFMT_LEFT, 70);
  m_Errors.InsertColumn(3, "Инспектор", LVCFMT_LEFT, 170);
  FillErrors();
  // The list starts with row 0 as its stored selection, so a first click on that row
  // would not be reported: the dialog opens with the first error selected instead.
  SelectError(0);
  FillAccruals();
  return TRUE;
}

// Refreshes the source block and the error list from m_Params. Without a current period it stops
// after the message and leaves the controls as they were.
void CDlg_PeriodErrors::FillErrors() {
  using namespace dlg_period_errors;
  const PeriodData* period = CurrentPeriod();
  if (!period) {
    AfxMessageBox("Данные отсутствуют.");
    return;
  }
  m_Errors.DeleteAllItems();
  int32_t user = 0;
  // A zero LD means the data was typed in and not loaded from a file. The user shown is then the
  // one recorded in the period; for loaded data it is the one in the parameters.
  if (m_Params.LD.GetTime() == 0) {
    m_SourceKind.SetWindowText("Введен");
    user = period->UID;
  } else {
    m_SourceKind.SetWindowText("Загружен");
    m_File1.SetWindowText(m_Params.LF);
    m_File2.SetWindowText(m_Params.LF1);
    user = m_Params.UID;
  }
  if (m_Params.SI > 0) m_Sum1.SetWindowText(FormatMoney(m_Params.SI));
  if (m_Params.SI1 > 0) m_Sum2.SetWindowText(FormatMoney(m_Params.SI1));
  // A period never checked shows an empty field, not the first day of the range.
  m_Loaded.SetTime(m_Params.LD.GetTime() == 0 ? nullptr : &m_Params.LD);
  const int found = g_Users.FindUserById(user);
  if (found >= 0) m_User.SetWindowText(g_Users.users[found].name);
  // The rebuilt list has lost its selection, so the full text below it is cleared. Callers that
  // want a row selected call SelectError afterwards.
  m_ErrorText.SetWindowText("");
  CString text;
  for (size_t i = 0; i < m_Params.ERR.size(); ++i) {
    const PeriodError& error = m_Params.ERR[i];
    // The index of the error in m_Params.ERR, which RowNumber reads back when the row is selected.
    text.Format("%d", static_cast<int>(i));
    const int row = m_Errors.InsertItem(static_cast<int>(i), text);
    m_Errors.SetItemText(row, 1, error.N);
    m_Errors.SetItemText(row, 2, error.T.GetTime() != 0 ? error.T.Format("%d.%m.%Y") : CString());
    // The inspector is the one who last recorded, lifted or restored the error.
    m_Errors.SetItemText(row, 3, UserName(error.UID));
  }
}

// Shows one row per accrual with the total of its amounts, and selects the last one. A row just
// added by OnBtnAddAccrual is at the end of the vector, so it is the one selected.
void CDlg_PeriodErrors::FillAccruals() {
  m_Accruals.DeleteAllItems();
  CString text;
  for (size_t i = 0; i < m_Params.OP.size(); ++i) {
    text.Format("%d", static_cast<int>(i));
    const int row = m_Accruals.InsertItem(static_cast<int>(i), text);
    m_Accruals.SetItemText(row, 1, m_Params.OP[i].M);
    m_Accruals.SetItemText(row, 2, FormatMoney(AccrualRowTotal(m_Params.OP[i])));
  }
  if (!m_Params.OP.empty()) m_Accruals.SelectItem(static_cast<int>(m_Params.OP.size()) - 1);
}

void CDlg_PeriodErrors::OnAccrualSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The row is taken from the notification itself, and the index kept in m_nAccrual is the one
  // that ShowAccrual and OnSumChanged work on.
  m_nAccrual = dlg_period_errors::RowNumber(m_Accruals, reinterpret_cast<SelListNotify*>(header)->newRow);
  ShowAccrual();
}

// Blanks the nine boxes first, so with no valid accrual they stay empty and do not show the
// amounts of the row before. Setting the texts raises EN_CHANGE, which OnSumChanged must tell from
// typing.
void CDlg_PeriodErrors::ShowAccrual() {
  for (CEdit& edit : m_Amounts) edit.SetWindowText("");
  if (m_nAccrual < 0 || m_nAccrual >= static_cast<int>(m_Params.OP.size())) return;
  for (int i = 0; i < 9; ++i) m_Amounts[i].SetWindowText(FormatMoney(AccrualAmount(m_Params.OP[m_nAccrual], i)));
}

// Stores one typed amount. The position comes from the id: IDC_PE_FIRST_AMOUNT + 7 gives 7, the
// "лимит" box of the table in ErrorsTemplate.
void CDlg_PeriodErrors::OnSumChanged(UINT id) {
  const int position = static_cast<int>(id) - IDC_PE_FIRST_AMOUNT;
  // Only the box with the focus is being typed in. Without this test, ShowAccrual would write its
  // formatted texts back into the record and mark the period as changed.
  if (GetFocus() != &m_Amounts[position]) return;
  if (m_nAccrual < 0 || m_nAccrual >= static_cast<int>(m_Params.OP.size())) return;
  CString text;
  m_Amounts[position].GetWindowText(text);
  _ACCRUAL_REC& row = m_Params.OP[m_nAccrual];
  // AccrualAmount gives access to the field itself, so the assignment changes the row in m_Params.
  AccrualAmount(row, position) = ParseAmountText(text);
  const int selected = m_Accruals.GetSelected();
  // Replaces just the total cell. FillAccruals would select the last row in the middle of typing
  // and move the boxes to another accrual.
  if (selected >= 0) m_Accruals.SetItemText(selected, 2, FormatMoney(AccrualRowTotal(row)));
  m_bChanged = 1;
}

void CDlg_PeriodErrors::OnBtnAddAccrual() {
  _OKTMO_REC preset;
  preset.M = _KOEF_DEFAULT.d_oktmo;
  preset.subj = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
  CRefBookHostDlg books(this);
  std::optional<_OKTMO_REC> picked;
  // Needs a picked record: a closed book and a choice without a record both leave the list alone.
  if (!PickOktmo(books, preset, picked) || !picked) return;
  const _OKTMO_REC& municipality = *picked;
  _ACCRUAL_REC row;
  // The row's M takes the picked record's O, not its M; the list shows it under "ОКАТО".
  row.M = municipality.O;
  row.subject = static_cast<int16_t>(municipality.subj);
  m_Params.OP.push_back(row);
  FillAccruals();
  m_bChanged = 1;
}

// The index is read before the question is asked and the vector is changed. After the erase the
// later records move down by one, so the list is rebuilt to give its rows new numbers.
void CDlg_PeriodErrors::OnBtnDeleteAccrual() {
  const int index = dlg_period_errors::RowNumber(m_Accruals, m_Accruals.GetSelected());
  if (index < 0 || index >= static_cast<int>(m_Params.OP.size())) return;
  if (AfxMessageBox("Удалить запись? ", MB_YESNO) != IDYES) return;
  m_Params.OP.erase(m_Params.OP.begin() + index);
  FillAccruals();
  m_bChanged = 1;
}

// Keeps the index of the selected error, shows its full text and sets up the lift button. A row
// without a matching error resets m_nError to -1, which the edit and lift handlers treat as
// nothing to do.
void CDlg_PeriodErrors::OnErrorSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  m_nError = dlg_period_errors::RowNumber(m_Errors, reinterpret_cast<SelListNotify*>(header)->newRow);
  if (m_nError < 0 || m_nError >= static_cast<int>(m_Params.ERR.size())) {
    m_nError = -1;
    m_ErrorText.SetWindowText("");
    return;
  }
  const PeriodError& error = m_Params.ERR[m_nError];
  m_ErrorText.SetWindowText(error.N);
  // The caption names what the next press does: an error without a lift date can be lifted, a
  // lifted one can be turned back into an error.
  if (error.T.GetTime() == 0) {
    m_Lift.SetWindowText("Снять");
    m_Lift.SetBitmap(205, RGB(255, 255, 255));
  } else {
    m_Lift.SetWindowText("Ошибка");
    m_Lift.SetBitmap(169, RGB(192, 192, 192));
  }
}

// A row outside the list is ignored, so callers may pass row 0 of an empty list or a saved
// selection of -1.
void CDlg_PeriodErrors::SelectError(int row) {
  if (row >= 0 && row < m_Errors.GetItemCount()) m_Errors.SelectItem(row);
}

// An error is added only if the text window was confirmed, reports a change and returned some
// text.
void CDlg_PeriodErrors::OnBtnAddError() {
  CDlg_Text dialog(this);
  dialog.m_strText = "";
  if (dialog.DoModal() != IDOK || !dialog.m_bChanged || dialog.m_strText.IsEmpty()) return;
  m_bChanged = 1;
  // A zero time is what FillErrors and OnErrorSelected read as "not lifted", so the new error
  // starts as a standing one, recorded under the current user.
  m_Params.add_ERR(0, dialog.m_strText, HostUserId(), CTime(0), false);
  FillErrors();
}

void CDlg_PeriodErrors::OnBtnEditError() {
  if (m_Errors.GetItemCount() == 0 || m_nError < 0 || m_nError >= static_cast<int>(m_Params.ERR.size())) return;
  // Remembered because FillErrors empties the list; the row is selected again at the end, whether
  // or not the text was changed.
  const int selected = m_Errors.GetSelected();
  CDlg_Text dialog(this);
  dialog.m_strText = m_Params.ERR[m_nError].N;
  if (dialog.DoModal() == IDOK && dialog.m_bChanged) {
    SetErrorText(m_Params, m_nError, dialog.m_strText);
    m_bChanged = 1;
    FillErrors();
  }
  SelectError(selected);
}

// Lifts a standing error or restores a lifted one, under the current user and time. Selecting the
// row again after the refill brings the text back and lets the button follow the new state.
void CDlg_PeriodErrors::OnBtnLiftError() {
  if (m_Errors.GetItemCount() == 0 || m_nError < 0 || m_nError >= static_cast<int>(m_Params.ERR.size())) return;
  const int selected = m_Errors.GetSelected();
  ToggleErrorLift(m_Params.ERR[m_nError], HostUserId(), CTime::GetCurrentTime());
  m_bChanged = 1;
  FillErrors();
  SelectError(selected);
}

// Builds a path for messages only, so the user can see where the file was looked for. The folder
// setting must end with a separator, as none is put before the INN: "D:\Src\", "123" and "a.xml"
// give "D:\Src\123\a.xml". If no file name can be taken from the stored text, that text is shown
// as it is.
CString CDlg_PeriodErrors::ShownSourcePath(const CString& stored) const {
  const CString name = SourceFileName(stored);
  CString shown;
  shown.Format("%s%s\\%s", _ex_data_patch.GetString(), m_strInn.GetString(), name.IsEmpty() ? stored.GetString()
                                                                                           : name.GetString());
  return shown;
}

void CDlg_PeriodErrors::OnBtnOpenSource(UINT id) {
  const CString& stored = id == IDC_PE_OPEN1 ? m_Params.LF : m_Params.LF1;
  if (stored.IsEmpty()) return;
  const CString path = SourceFilePath(_ex_data_patch, m_strInn, stored);
  // SourceFilePath gives an empty path when it has nothing to open; the message then shows the
  // place that was meant.
  if (path.IsEmpty()) {
    AfxMessageBox("Файл не найден!\n\n" + ShownSourcePath(stored));
    return;
  }
  // Hands the file to the program that Windows has registered for its type.
  ShellExecute(GetSafeHwnd(), "open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

// Removes the record of a source file, its name and sum, from m_Params and from the window. The
// file on disk stays. The name and the sum go together, so no sum is left without its file.
void CDlg_PeriodErrors::OnBtnForgetSource(UINT id) {
  const bool first = id == IDC_PE_FORGET1;
  CString& stored = first ? m_Params.LF : m_Params.LF1;
  if (stored.IsEmpty()) return;
  if (AfxMessageBox(first ? "Удалить запись о исходном файле расчета?" : "Удалить запись о исходном файле №2 расчета?",
                    MB_YESNO) != IDYES)
    return;
  stored.Empty();
  (first ? m_Params.SI : m_Params.SI1) = 0;
  (first ? m_File1 : m_File2).SetWindowText("");
  (first ? m_Sum1 : m_Sum2).SetWindowText("");
  m_bChanged = 1;
}

// Works only while the first source file is recorded. m_strInn becomes a folder name, so it has to
// pass IsSafePathKey before it is joined to the path.
void CDlg_PeriodErrors::OnBtnDataFolder() {
  if (m_Params.LF.IsEmpty() || !IsSafePathKey(m_strInn)) return;
  const CString folder = _ex_data_patch + m_strInn;
  // Comes before the folder is opened, since Explorer could not show one that does not exist.
  CreateFolderTree(folder);
  ShellExecute(GetSafeHwnd(), "open", folder, nullptr, nullptr, SW_SHOWNORMAL);
}

// Imports the recorded source files again and puts the result in place of the current object. The
// files are read into setA and setB, joined into one record, recalculated and passed to RunImport.
// The matching object from its output then replaces g_CurEnterpriseFile. A stop at any step before
// that leaves the current object untouched.
void CDlg_PeriodErrors::OnBtnReread() {
  using namespace dlg_period_errors;
  const PeriodData* period = CurrentPeriod();
  if (!g_WorkspaceHost || !period) return;
  // The re-read ends with the period unlocked, recalculated and locked again.
  if (!MayUnlockPeriod(HostUser(), *period)) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return;
  }
  std::vector<EnterpriseData> setA, setB;
  int record = -1;
  // A stored name of five characters or fewer counts as no file, and its step is skipped. The
  // first and second files are independent, so either may be present alone.
  if (m_Params.LF.GetLength() > 5) {
    const CString path = SourceFilePath(_ex_data_patch, m_strInn, m_Params.LF);
    if (path.IsEmpty() || !FileExists(path)) {
      AfxMessageBox("Файл не найден!\n\n" + ShownSourcePath(m_Params.LF));
      return;
    }
    g_WorkspaceHost->ImportCalculation(path, setA);
    // Takes the first imported record that has a period: if records 0 and 1 have none and record 2
    // has one, record becomes 2. With none at all the re-read ends here without a message.
    for (size_t i = 0; i < setA.size() && record < 0; ++i)
      if (!setA[i].OTP_v.empty()) record = static_cast<int>(i);
    if (record < 0) return;
    m_Params.LF = setA[record].OTP_v.front().PARAM.LF;
  }
  if (m_Params.LF1.GetLength() > 5) {
    const CString path = SourceFilePath(_ex_data_patch, m_strInn, m_Params.LF1);
    if (path.IsEmpty() || !FileExists(path)) {
      AfxMessageBox("Файл не найден!\n\n" + ShownSourcePath(m_Params.LF1));
      return;
    }
    g_WorkspaceHost->ImportCalculation(path, setB);
    if (setB.empty() || setB.front().OTP_v.empty()) return;
    // Set before setB is copied or merged, so the mark is there in both cases.
    setB.front().OTP_v.front()._impMark = 1;
    // Without a first file the second one's records serve as the whole import. Index 0 is valid
    // because the front record was just shown to have a period.
    if (setA.empty()) {
      setA = setB;
      record = 0;
    } else {
      // Read before the merge and written after it, so the merge cannot change it. In the joined
      // period the sum of the second file belongs in SI1: a file with SI of 40 gives SI1 of 40.
      const double second = setB.front().OTP_v.front().PARAM.SI;
      setA[record].merge_OBJ(setB.front(), 0);
      setA[record].OTP_v.front().PARAM.SI1 = second;
    }
    setA[record].OTP_v.front().PARAM.LF1 = m_Params.LF1;
  }
  // Still -1 if neither file was recorded, so there is nothing to import.
  if (record < 0) return;
  EnterpriseData& source = setA[record];
  // Must come before RunImport, which takes the period from setA with the values calculated here.
  RecalcPeriod(source.OTP_v.front(), source.M, source.S);
  std::vector<EnterpriseFile> applied;
  const bool done = g_WorkspaceHost->RunImport(setA, applied);
  // source refers to an element of setA, so it must not be used from here on.
  setA.clear();
  setB.clear();
  if (!done) return;
  const EnterpriseFile* site = nullptr;
  // An import may return several objects. The first with the same ___I as the open one is taken.
  for (const EnterpriseFile& file : applied)
    if (!site && file.OBJ.___I == g_CurEnterpriseFile.OBJ.___I) site = &file;
  if (!site) {
    AfxMessageBox("Нет объекта!!!");
    return;
  }
  g_CurEnterpriseFile = *site;
  // The assignment has replaced the period list, so the earlier pointer is no longer valid and the
  // period is looked up again. The new list may be shorter than the current index, hence the
  // second check.
  const PeriodData* replaced = CurrentPeriod();
  if (!replaced) {
    AfxMessageBox("Данные отсутствуют.");
    return;
  }
  // The whole parameter set is replaced, including edits made in this window before the re-read.
  // Both lists are then rebuilt, as their row numbers refer to the old vectors.
  m_Params = replaced->PARAM;
  FillErrors();
  FillAccruals();
  // Kept apart from m_bChanged: it reports that the stored object was replaced, not that the user
  // edited something.
  m_bReread = 1;
}
