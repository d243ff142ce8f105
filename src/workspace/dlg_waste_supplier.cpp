/*
 * Edits one party to a waste transfer in a modal dialog. FillFields copies m_Party into the
 * controls once, at start-up; after that each change handler writes its field back to m_Party at
 * once and sets m_bChanged, so no final collecting pass is needed. Editing filters out the
 * notifications that the program's own updates raise. OK and a confirmed cancel both go through
 * CheckAndClose, which decides whether the caller sees IDOK. m_Party holds the edits even when the
 * result is IDCANCEL, so the result code must be tested before it is used.
 */
#include "workspace/dlg_waste_supplier.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "common/text_utils.h"
#include "payments/c_org.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "workspace/workspace_host.h"

namespace dlg_waste_supplier {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The order is shared with m_Masses, the caption controls and the OI, OO, OH, OZ arrays in
// FillFields and OnMassChange. Index 2 is the storage edit and m_Party.OH everywhere, so a
// reordering must be made in all of them together.
const int kMassIds[4] = {IDC_WSUP_USE, IDC_WSUP_NEUTRAL, IDC_WSUP_STORE, IDC_WSUP_BURY};
// Grey backs the counterparty fields, which are disabled in the template; yellow backs the fields
// that belong to m_Party.
const COLORREF kGrey = RGB(240, 240, 240);
const COLORREF kYellow = RGB(255, 255, 223);

// Registered during static initialisation, so the template is known before a dialog asks for it by
// number. The four mass captions need consecutive ids, 1070 to 1073, because OnInitDialog rewrites
// them by offset. OK and Cancel have no text, since they get bitmaps there.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WASTE_SUPPLIER, "Поставщик отхода", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 330,
    220, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ИНН ", SS_LEFT, 7, 9, 36, 8},
        {IDC_WSUP_OTHER_INN, "EDIT", "", kEdit | ES_NUMBER | WS_DISABLED, 46, 7, 80, 12},
        {-1, "STATIC", "Название:", SS_LEFT, 7, 25, 36, 8},
        {IDC_WSUP_OTHER_NAME, "EDIT", "", kEdit | WS_DISABLED, 46, 23, 277, 12},
        {-1, "STATIC", "Договор №", SS_LEFT, 7, 47, 40, 8},
        {IDC_WSUP_CONTRACT, "EDIT", "", kEdit, 50, 45, 92, 12},
        {-1, "STATIC", "от", SS_RIGHT, 146, 47, 10, 8},
        {IDC_WSUP_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | DTS_UPDOWN | WS_TABSTOP, 158, 45, 62, 12},
        {-1, "STATIC", "Контрагент:", SS_LEFT, 232, 47, 60, 8},
        {-1, "STATIC", "ИНН ", SS_LEFT, 7, 67, 36, 8},
        {IDC_WSUP_INN, "EDIT", "", kEdit | ES_NUMBER, 46, 65, 80, 12},
        {IDC_WSUP_INFO, "BUTTON", "?", BS_PUSHBUTTON | WS_TABSTOP, 128, 65, 14, 12},
        {IDC_WSUP_FROM_PAYER, "BUTTON", "<", BS_PUSHBUTTON | WS_TABSTOP, 309, 65, 14, 12},
        {-1, "STATIC", "Название:", SS_LEFT, 7, 85, 36, 8},
        {IDC_WSUP_NAME, "EDIT", "", kEdit, 46, 83, 277, 12},
        {-1, "STATIC", "Адрес:", SS_LEFT, 7, 103, 36, 8},
        {IDC_WSUP_ADDRESS, "EDIT", "", kEdit, 46, 101, 277, 12},
        {-1, "BUTTON", "Отход передается для:", BS_GROUPBOX, 7, 122, 316, 46},
        {IDC_WSUP_USE_CAPTION, "STATIC", "9. Исп.", SS_CENTER, 14, 136, 72, 8},
        {IDC_WSUP_USE_CAPTION + 1, "STATIC", "10. Обезв.", SS_CENTER, 90, 136, 72, 8},
        {IDC_WSUP_USE_CAPTION + 2, "STATIC", "11. Хранен.", SS_CENTER, 166, 136, 72, 8},
        {IDC_WSUP_USE_CAPTION + 3, "STATIC", "12. Зах.", SS_CENTER, 242, 136, 74, 8},
        {IDC_WSUP_USE, "EDIT", "", kEdit, 14, 148, 72, 12},
        {IDC_WSUP_NEUTRAL, "EDIT", "", kEdit, 90, 148, 72, 12},
        {IDC_WSUP_STORE, "EDIT", "", kEdit, 166, 148, 72, 12},
        {IDC_WSUP_BURY, "EDIT", "", kEdit, 242, 148, 74, 12},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 7, 197, 50, 16},
        {IDCANCEL, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 273, 197, 50, 16},
    }});

// A typed mass: blanks dropped, "," as ".", the Cyrillic small "е" as the exponent "e";
// below 0.0001, negatives included, 0, else four decimals.
double ReadMass(CString text) {
  text.Replace(" ", "");
  text.Replace(",", ".");
  // The two letters look alike but are different characters, and only the Latin one forms an
  // exponent. Typed with the Cyrillic letter, "1,5е2" becomes "1.5e2" and reads as 150.
  text.Replace("е", "e");
  return ParseNumber(text);
}

}  // namespace dlg_waste_supplier

// EN_CHANGE also arrives when the program sets the text of an edit, so these handlers cannot take
// a notification as proof of typing; each one asks Editing first.
BEGIN_MESSAGE_MAP(CDlg_WasteSupplier, CDialog)
  ON_EN_CHANGE(IDC_WSUP_INN, &CDlg_WasteSupplier::OnChangeInn)
  ON_EN_CHANGE(IDC_WSUP_NAME, &CDlg_WasteSupplier::OnChangeName)
  ON_EN_CHANGE(IDC_WSUP_ADDRESS, &CDlg_WasteSupplier::OnChangeAddress)
  ON_EN_CHANGE(IDC_WSUP_CONTRACT, &CDlg_WasteSupplier::OnChangeContract)
  ON_EN_CHANGE(IDC_WSUP_USE, &CDlg_WasteSupplier::OnUseChange)
  ON_EN_CHANGE(IDC_WSUP_NEUTRAL, &CDlg_WasteSupplier::OnNeutralChange)
  ON_EN_CHANGE(IDC_WSUP_STORE, &CDlg_WasteSupplier::OnStoreChange)
  ON_EN_CHANGE(IDC_WSUP_BURY, &CDlg_WasteSupplier::OnBuryChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_WSUP_DATE, &CDlg_WasteSupplier::OnDateChange)
  ON_BN_CLICKED(IDC_WSUP_INFO, &CDlg_WasteSupplier::OnBtnInfo)
  ON_BN_CLICKED(IDC_WSUP_FROM_PAYER, &CDlg_WasteSupplier::OnBtnFromPayer)
END_MESSAGE_MAP()

CDlg_WasteSupplier::CDlg_WasteSupplier(CWnd* parent) : CDialog(IDD_WASTE_SUPPLIER, parent) {}

// Only binds the controls to their members. No values travel here, so UpdateData would neither
// load nor store m_Party.
void CDlg_WasteSupplier::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_WSUP_OTHER_INN, m_OtherInn);
  DDX_Control(dx, IDC_WSUP_OTHER_NAME, m_OtherName);
  DDX_Control(dx, IDC_WSUP_CONTRACT, m_Contract);
  DDX_Control(dx, IDC_WSUP_INN, m_Inn);
  DDX_Control(dx, IDC_WSUP_NAME, m_Name);
  DDX_Control(dx, IDC_WSUP_ADDRESS, m_Address);
  for (int i = 0; i < 4; ++i) DDX_Control(dx, dlg_waste_supplier::kMassIds[i], m_Masses[i]);
  DDX_Control(dx, IDC_WSUP_DATE, m_Date);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlg_WasteSupplier::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange; until then the control members have
  // no windows to work on.
  CDialog::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_Date.SetRange(&low, &high);
  m_btnOK.SetLook(CThemeButton::lookBitmap);
  m_btnOK.SetBitmap(205, RGB(255, 255, 255));
  m_btnCancel.SetLook(CThemeButton::lookBitmap);
  m_btnCancel.SetBitmap(279, RGB(255, 255, 255));
  // Consumer mode differs only in the title and the column numbers of the captions; the same
  // controls and the same m_Party fields serve both modes.
  if (m_bConsumer) {
    SetWindowText("Потребитель отхода");
    const char* captions[] = {"17. Исп.", "18. Обезв.", "19. Хранен.", "20. Зах."};
    for (int i = 0; i < 4; ++i) SetDlgItemText(IDC_WSUP_USE_CAPTION + i, captions[i]);
  }
  FillFields();
  // Disabling the controls is the visible half of read-only mode. Editing, the two buttons and
  // CheckAndClose test m_bReadOnly again for themselves.
  if (m_bReadOnly) {
    for (CWnd* control : std::initializer_list<CWnd*>{&m_Contract, &m_Inn, &m_Name, &m_Address, &m_Date})
      control->EnableWindow(FALSE);
    for (CColorEdit& mass : m_Masses) mass.EnableWindow(FALSE);
    for (int id : {IDC_WSUP_INFO, IDC_WSUP_FROM_PAYER}) GetDlgItem(id)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CDlg_WasteSupplier::FillFields() {
  using dlg_waste_supplier::kYellow;
  CColorEdit::SetTextBk(&m_OtherInn, m_Counterparty.INN, dlg_waste_supplier::kGrey);
  CColorEdit::SetTextBk(&m_OtherName, m_Counterparty.N, dlg_waste_supplier::kGrey);
  CColorEdit::SetTextBk(&m_Inn, m_Party.INN, kYellow);
  CColorEdit::SetTextBk(&m_Name, m_Party.N, kYellow);
  CColorEdit::SetTextBk(&m_Address, m_Party.A, kYellow);
  CColorEdit::SetTextBk(&m_Contract, m_Party.DN, kYellow);
  m_Date.SetTime(m_Party.DT.GetTime() ? &m_Party.DT : nullptr);
  const double masses[4] = {m_Party.OI, m_Party.OO, m_Party.OH, m_Party.OZ};
  for (int i = 0; i < 4; ++i) CColorEdit::SetNumber(&m_Masses[i], masses[i], kYellow);
}

// Tells typing from program updates: a change counts only while the control has the keyboard
// focus. FillFields, or a button that fills an edit while holding the focus itself, therefore does
// not mark the data as changed through the handlers.
bool CDlg_WasteSupplier::Editing(int id) const {
  CWnd* focus = CWnd::GetFocus();
  return !m_bReadOnly && focus && focus == GetDlgItem(id);
}

// The trimmed text goes to m_Party only; the edit keeps what was typed, so the caret is not
// disturbed. The INN is not checked while it is still incomplete.
void CDlg_WasteSupplier::OnChangeInn() {
  if (!Editing(IDC_WSUP_INN)) return;
  CString text;
  m_Inn.GetWindowText(text);
  m_Party.INN = TrimSpaces(text);
  m_bChanged = 1;
}

void CDlg_WasteSupplier::OnChangeName() {
  if (!Editing(IDC_WSUP_NAME)) return;
  CString text;
  m_Name.GetWindowText(text);
  m_Party.N = TrimSpaces(text);
  m_bChanged = 1;
}

void CDlg_WasteSupplier::OnChangeAddress() {
  if (!Editing(IDC_WSUP_ADDRESS)) return;
  CString text;
  m_Address.GetWindowText(text);
  m_Party.A = TrimSpaces(text);
  m_bChanged = 1;
}

void CDlg_WasteSupplier::OnChangeContract() {
  if (!Editing(IDC_WSUP_CONTRACT)) return;
  CString text;
  m_Contract.GetWindowText(text);
  // Unlike the name and address, the contract number loses its inner blanks too: "12 / 5" is
  // stored as "12/5".
  text.Replace(" ", "");
  m_Party.DN = text;
  m_bChanged = 1;
}

// Shared by the four mass handlers. The id selects the index and the index selects both the edit
// and the field: IDC_WSUP_STORE matches at i = 2, so m_Masses[2] is read into m_Party.OH.
void CDlg_WasteSupplier::OnMassChange(UINT id) {
  double* fields[4] = {&m_Party.OI, &m_Party.OO, &m_Party.OH, &m_Party.OZ};
  for (int i = 0; i < 4; ++i) {
    if (dlg_waste_supplier::kMassIds[i] != static_cast<int>(id) || !Editing(static_cast<int>(id))) continue;
    CString text;
    m_Masses[i].GetWindowText(text);
    *fields[i] = dlg_waste_supplier::ReadMass(text);
    m_bChanged = 1;
  }
}

void CDlg_WasteSupplier::OnDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Editing(IDC_WSUP_DATE)) return;
  CTime picked;
  // The time of day is dropped by DayOf. Without a valid date DT becomes zero, which CheckAndClose
  // later replaces with the current time.
  if (m_Date.GetTime(picked) == GDT_VALID && picked.GetTime() != 0)
    m_Party.DT = DayOf(picked);
  else
    m_Party.DT = CTime();
  m_bChanged = 1;
}

void CDlg_WasteSupplier::CheckAndClose() {
  // OK without a change ends as IDCANCEL, so the caller takes data back only when something was
  // really edited.
  if (!m_bChanged || m_bReadOnly) {
    EndDialog(IDCANCEL);
    return;
  }
  if (m_Party.DT.GetTime() == 0) m_Party.DT = CTime::GetCurrentTime();
  // A total of 0 or less keeps the dialog open with the edits intact; the user has to enter a mass
  // or cancel.
  if (m_Party.sum() <= 0) {
    AfxMessageBox("Масса отхода указана не корректно!", MB_OK);
    return;
  }
  // A failed INN check only warns: the dialog still closes with IDOK, so the caller can receive an
  // INN that does not pass CheckInn.
  if (!CheckInn(m_Party.INN)) AfxMessageBox("Не корректный ИНН!", MB_OK);
  EndDialog(IDOK);
}

// Yes hands over to CheckAndClose, which may refuse and leave the dialog open. No clears the mark
// and ends with IDCANCEL, though m_Party still contains the edits. Cancel in the question returns
// to editing.
void CDlg_WasteSupplier::OnCancel() {
  if (m_bChanged && !m_bReadOnly) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      CheckAndClose();
      return;
    }
    m_bChanged = 0;
  }
  EndDialog(IDCANCEL);
}

bool CDlg_WasteSupplier::InnChecked() const {
  if (CheckInn(m_Party.INN)) return true;
  AfxMessageBox("Не корректный ИНН!", MB_OK);
  return false;
}

void CDlg_WasteSupplier::OnBtnInfo() {
  if (m_bReadOnly || !InnChecked()) return;
  _REP_FILTER request;
  request.list_no = 2;
  request.req_no = 0;
  request.title = m_Party.INN;
  request.inn = m_Party.INN;
  // The search gets the INN without its padding zeros: "001234567890" is looked up as
  // "1234567890", while the title keeps the full form. The test for a positive number keeps an INN
  // of zeros only from being trimmed to nothing.
  if (std::atoll(m_Party.INN) > 0) request.inn.TrimLeft("0");
  request.SetDefaultFlags();
  if (g_WorkspaceHost) g_WorkspaceHost->_findFP_ByINN(request);
}

// Fills name and address from the payer stored under the INN, padded for the lookup. Empty payer
// fields never overwrite what the user has, and equal ones do not set m_bChanged. The handlers
// ignore these updates because the edits lack the focus, so m_Party and the mark are set here
// directly.
void CDlg_WasteSupplier::OnBtnFromPayer() {
  if (m_bReadOnly || !InnChecked()) return;
  C_org payer;
  payer.Load(PadInnLeft(m_Party.INN));
  if (!payer.N.IsEmpty() && payer.N != m_Party.N) {
    m_Party.N = payer.N;
    CColorEdit::SetTextBk(&m_Name, m_Party.N, dlg_waste_supplier::kYellow);
    m_bChanged = 1;
  }
  // _A takes precedence; A is used only when _A is empty.
  const CString address = payer._A.IsEmpty() ? payer.A : payer._A;
  if (!address.IsEmpty() && address != m_Party.A) {
    m_Party.A = address;
    CColorEdit::SetTextBk(&m_Address, m_Party.A, dlg_waste_supplier::kYellow);
    m_bChanged = 1;
  }
}
