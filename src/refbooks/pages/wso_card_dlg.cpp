/*
 * Builds and runs the facility card in two modes chosen by _torg: a receiving organisation edited
 * with its own licence and wastes, or a landfill that shows those of its operator. The caller sets
 * rec and the mode flags before the dialog opens; OnInitDialog then binds the controls and fills
 * them from rec. From there on rec is the working state: handlers copy each user change into it at
 * once and set _changed, and the Fill methods redraw from it. OnOK checks rec rather than the
 * controls and settles what _changed tells the caller.
 */
#include "refbooks/pages/wso_card_dlg.h"

#include <cstdlib>

#include "common/codes.h"
#include "model/waste_row.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/pages/dlg_reg_docs.h"
#include "refbooks/pages/facility_page_rights.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/facility_pickers.h"
#include "refbooks/pages/facility_screen_data.h"
#include "refbooks/pages/wso_waste_dlg.h"

namespace wso_card_dlg {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Without WS_TABSTOP the Tab key skips these fields. The two id fields add it back in the
// template, because F12 can make them editable.
const DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
const DWORD kDate = DTS_SHOWNONE | WS_TABSTOP;

// Registered during static initialisation, before a card can be created. The WSO and ORG pairs lie
// at the same coordinates, so ApplyMode must hide one of them.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WSO_CARD, "Сведения о организации принимающей отходы (объекте размещения отхода)",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 420, 334, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Название", SS_LEFT, 7, 9, 40, 8},
        {IDC_CARD_NAME, "EDIT", "", kEdit, 50, 7, 363, 12},
        {-1, "STATIC", "Адрес", SS_LEFT, 7, 25, 40, 8},
        {IDC_CARD_ADDRESS, "EDIT", "", kEdit, 50, 23, 363, 12},
        {-1, "STATIC", "ОКТМО", SS_LEFT, 7, 41, 40, 8},
        {IDC_CARD_OKTMO, "EDIT", "", kReadOnly, 50, 39, 58, 12},
        {-1, "STATIC", "ОКАТО", SS_RIGHT, 111, 41, 28, 8},
        {IDC_CARD_OKATO, "EDIT", "", kReadOnly, 142, 39, 58, 12},
        {IDC_CARD_PLACE_NAME, "EDIT", "", kReadOnly, 204, 39, 187, 12},
        {IDC_CARD_PLACE, "BUTTON", "", kButton, 395, 38, 18, 14},
        {IDC_CARD_GRORO_LABEL, "STATIC", "ГРОРО", SS_LEFT, 7, 57, 40, 8},
        {IDC_CARD_GRORO, "EDIT", "", kEdit, 50, 55, 150, 12},
        {IDC_CARD_WSO_LABEL, "STATIC", "WSO", SS_RIGHT, 204, 57, 22, 8},
        {IDC_CARD_ID_WSO, "EDIT", "", kReadOnly | WS_TABSTOP, 229, 55, 84, 12},
        {IDC_CARD_ORG_LABEL, "STATIC", "ORG", SS_RIGHT, 204, 57, 22, 8},
        {IDC_CARD_ID_ORG, "EDIT", "", kReadOnly | WS_TABSTOP, 229, 55, 84, 12},
        {IDC_CARD_USE, "BUTTON", "Действующий", kCheck, 320, 56, 93, 10},
        {IDC_CARD_SPEC, "BUTTON", "Спец.", kCheck, 50, 72, 60, 10},
        {IDC_CARD_COEF, "BUTTON", "Коэф. 0,3", kCheck, 115, 72, 70, 10},
        {IDC_CARD_OPERATOR, "BUTTON", "Сведения о эксплуатирующей организации", kCheck, 7, 87, 384, 10},
        {IDC_CARD_OPERATOR_PICK, "BUTTON", "...", kButton, 395, 85, 18, 14},
        {IDC_CARD_INN_LABEL, "STATIC", "ИНН", SS_LEFT, 7, 103, 20, 8},
        {IDC_CARD_INN, "EDIT", "", kEdit | ES_NUMBER, 30, 101, 68, 12},
        {IDC_CARD_OGRN_LABEL, "STATIC", "ОГРН", SS_RIGHT, 102, 103, 24, 8},
        {IDC_CARD_OGRN, "EDIT", "", kEdit | ES_NUMBER, 129, 101, 72, 12},
        {IDC_CARD_PHONE_LABEL, "STATIC", "Телефон", SS_RIGHT, 205, 103, 34, 8},
        {IDC_CARD_PHONE, "EDIT", "", kEdit, 242, 101, 171, 12},
        {IDC_CARD_LICENCE, "BUTTON", "Лицензия", kCheck, 7, 118, 50, 10},
        {IDC_CARD_LN, "EDIT", "", kEdit, 60, 117, 100, 12},
        {IDC_CARD_LS_LABEL, "STATIC", "от", SS_RIGHT, 163, 119, 12, 8},
        {IDC_CARD_LS, "SysDateTimePick32", "", kDate, 178, 117, 66, 12},
        {IDC_CARD_LE_LABEL, "STATIC", "до", SS_RIGHT, 247, 119, 12, 8},
        {IDC_CARD_LE, "SysDateTimePick32", "", kDate, 262, 117, 66, 12},
        {IDC_CARD_LD_LABEL, "STATIC", "на деятельность:", SS_LEFT, 7, 133, 80, 8},
        {IDC_CARD_LD, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 142, 406, 28},
        {IDC_CARD_WASTES, "SysListView32", "", kList, 25, 174, 388, 68},
        {IDC_CARD_WASTE_ADD, "BUTTON", "", kButton, 4, 174, 18, 16},
        {IDC_CARD_WASTE_EDIT, "BUTTON", "", kButton, 4, 192, 18, 16},
        {IDC_CARD_WASTE_DELETE, "BUTTON", "", kButton, 4, 210, 18, 16},
        {IDC_CARD_DOCS, "SysListView32", "", kList, 25, 246, 388, 60},
        {IDC_CARD_DOC_ADD, "BUTTON", "", kButton, 4, 246, 18, 16},
        {IDC_CARD_DOC_EDIT, "BUTTON", "", kButton, 4, 264, 18, 16},
        {IDC_CARD_DOC_DELETE, "BUTTON", "", kButton, 4, 282, 18, 16},
        {IDOK, "BUTTON", "", kButton, 369, 311, 44, 18},
    }});

// Replaces the operator's name in the check box caption once the box is unticked.
const char kOperatorCaption[] = "Имеются сведения о эксплуатирующей организации";
const int kLicenceControls[] = {IDC_CARD_LN, IDC_CARD_LS, IDC_CARD_LE, IDC_CARD_LD,
                                IDC_CARD_LS_LABEL, IDC_CARD_LE_LABEL, IDC_CARD_LD_LABEL};
const int kOrganisationControls[] = {IDC_CARD_INN, IDC_CARD_INN_LABEL, IDC_CARD_OGRN, IDC_CARD_OGRN_LABEL,
                                     IDC_CARD_PHONE, IDC_CARD_PHONE_LABEL};

// A zero time stands for "no date" throughout the card and gives an empty string instead of
// 01.01.1970.
CString DateText(const CTime& date) { return date.GetTime() != 0 ? date.Format("%d.%m.%Y") : CString(); }

}  // namespace wso_card_dlg


// The edit and date notifications can also come while the card fills its own controls, so their
// handlers test the focus first. BN_CLICKED comes from a click and not from setting a check, so
// the check box handlers need no such test.
BEGIN_MESSAGE_MAP(CWsoCardDlg, CDialog)
  ON_EN_CHANGE(IDC_CARD_NAME, &CWsoCardDlg::OnChangeName)
  ON_EN_CHANGE(IDC_CARD_ADDRESS, &CWsoCardDlg::OnChangeAddress)
  ON_EN_CHANGE(IDC_CARD_PHONE, &CWsoCardDlg::OnChangePhone)
  ON_EN_CHANGE(IDC_CARD_GRORO, &CWsoCardDlg::OnChangeGroro)
  ON_EN_CHANGE(IDC_CARD_INN, &CWsoCardDlg::OnChangeInn)
  ON_EN_CHANGE(IDC_CARD_OGRN, &CWsoCardDlg::OnChangeOgrn)
  ON_EN_CHANGE(IDC_CARD_LN, &CWsoCardDlg::OnChangeLn)
  ON_EN_CHANGE(IDC_CARD_LD, &CWsoCardDlg::OnChangeLd)
  ON_EN_CHANGE(IDC_CARD_ID_ORG, &CWsoCardDlg::OnChangeIdOrg)
  ON_EN_CHANGE(IDC_CARD_ID_WSO, &CWsoCardDlg::OnChangeIdWso)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CARD_LS, &CWsoCardDlg::OnLsChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CARD_LE, &CWsoCardDlg::OnLeChange)
  ON_BN_CLICKED(IDC_CARD_USE, &CWsoCardDlg::OnUse)
  ON_BN_CLICKED(IDC_CARD_SPEC, &CWsoCardDlg::OnSpec)
  ON_BN_CLICKED(IDC_CARD_COEF, &CWsoCardDlg::OnCoef)
  ON_BN_CLICKED(IDC_CARD_OPERATOR, &CWsoCardDlg::OnOperator)
  ON_BN_CLICKED(IDC_CARD_OPERATOR_PICK, &CWsoCardDlg::OnOperatorPick)
  ON_BN_CLICKED(IDC_CARD_LICENCE, &CWsoCardDlg::OnLicence)
  ON_BN_CLICKED(IDC_CARD_PLACE, &CWsoCardDlg::OnPlace)
  ON_BN_CLICKED(IDC_CARD_WASTE_ADD, &CWsoCardDlg::OnWasteAdd)
  ON_BN_CLICKED(IDC_CARD_WASTE_EDIT, &CWsoCardDlg::OnWasteEdit)
  ON_BN_CLICKED(IDC_CARD_WASTE_DELETE, &CWsoCardDlg::OnWasteDelete)
  ON_BN_CLICKED(IDC_CARD_DOC_ADD, &CWsoCardDlg::OnDocAdd)
  ON_BN_CLICKED(IDC_CARD_DOC_EDIT, &CWsoCardDlg::OnDocEdit)
  ON_BN_CLICKED(IDC_CARD_DOC_DELETE, &CWsoCardDlg::OnDocDelete)
END_MESSAGE_MAP()

CWsoCardDlg::CWsoCardDlg(CWnd* parent) : CDialog(IDD_WSO_CARD, parent) {}

// Binds controls to members and moves no values: texts go through the Fill methods and the change
// handlers. The base OnInitDialog runs this, so the m_ members can be used only after that call.
void CWsoCardDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Ok);
  DDX_Control(dx, IDC_CARD_PLACE, m_Place);
  DDX_Control(dx, IDC_CARD_WASTE_ADD, m_WasteAdd);
  DDX_Control(dx, IDC_CARD_WASTE_EDIT, m_WasteEdit);
  DDX_Control(dx, IDC_CARD_WASTE_DELETE, m_WasteDelete);
  DDX_Control(dx, IDC_CARD_DOC_ADD, m_DocAdd);
  DDX_Control(dx, IDC_CARD_DOC_EDIT, m_DocEdit);
  DDX_Control(dx, IDC_CARD_DOC_DELETE, m_DocDelete);
  DDX_Control(dx, IDC_CARD_OPERATOR, m_Operator);
  DDX_Control(dx, IDC_CARD_LICENCE, m_Licence);
  DDX_Control(dx, IDC_CARD_LS, m_Ls);
  DDX_Control(dx, IDC_CARD_LE, m_Le);
  DDX_Control(dx, IDC_CARD_WASTES, m_Wastes);
  DDX_Control(dx, IDC_CARD_DOCS, m_Docs);
}

BOOL CWsoCardDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const COLORREF white = RGB(255, 255, 255);
  m_Wastes.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_Docs.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect client;
  m_Wastes.GetClientRect(&client);
  m_Wastes.InsertColumn(0, "Код ФККО", LVCFMT_LEFT, 90);
  m_Wastes.InsertColumn(1, "Обращение", LVCFMT_LEFT, 80);
  // The fixed columns take 90 + 80 + 30 = 200 pixels; subtracting 218 leaves 18 spare beside the
  // name column.
  m_Wastes.InsertColumn(2, "Наименование отхода", LVCFMT_LEFT, client.Width() - 218);
  m_Wastes.InsertColumn(3, "Кл.", LVCFMT_LEFT, 30);
  m_Docs.GetClientRect(&client);
  // A zero-width column that holds the document's position in goro_v; SelectedDoc reads it back.
  m_Docs.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Docs.InsertColumn(1, "ГРОРО", LVCFMT_LEFT, client.Width() - 338);
  const char* const docColumns[] = {"Включено", "Приказ", "Исключено", "Приказ"};
  for (int k = 0; k < 4; ++k) m_Docs.InsertColumn(k + 2, docColumns[k], LVCFMT_LEFT, 80);
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_Ls, &m_Le}) {
    picker->SetRange(&low, &high);
    picker->SetFormat("dd.MM.yyyy");
  }
  // The INN and the OGRN take no more than 12 and 13 characters as typed; longer stored
  // ones show whole.
  static_cast<CEdit*>(GetDlgItem(IDC_CARD_INN))->SetLimitText(12);
  static_cast<CEdit*>(GetDlgItem(IDC_CARD_OGRN))->SetLimitText(13);
  m_Ok.SetBitmap(205, white);
  m_Ok.SetLook(CThemeButton::lookBitmap);
  m_Place.SetBitmap(205, white);
  m_Place.SetLook(CThemeButton::lookBitmap);
  const struct {
    CThemeButton& button;
    UINT bitmap;
  } listButtons[] = {{m_WasteAdd, 192}, {m_WasteEdit, 199}, {m_WasteDelete, 193},
                     {m_DocAdd, 192},   {m_DocEdit, 199},   {m_DocDelete, 193}};
  for (const auto& b : listButtons) {
    b.button.SetBitmap(b.bitmap, white);
    b.button.SetLook(CThemeButton::lookBitmap);
  }
  if (_view) m_Place.ShowWindow(SW_HIDE);
  // The check boxes must be set before FillControls, because FillReceiverPart and FillLandfillPart
  // read them to decide what to show. The record has no flag for either: a licence number or an
  // operator INN that is not empty means "ticked".
  if (_torg)
    m_Licence.SetCheck(rec.lic.LN.IsEmpty() ? 0 : 1);
  else
    m_Operator.SetCheck(rec.IC.IsEmpty() ? 0 : 1);
  ApplyMode();
  FillControls();
  // A user who is not a reference book administrator gets the locked fields even without _view,
  // but OnOK still runs its checks for them; only _view turns OK into a plain exit.
  if (!IsRefBookAdmin() || _view) MakeReadOnly();
  FillDocs(0);
  return TRUE;
}

// Tells a change made by the user from one made by the card, since filling a control does not move
// the focus to it.
bool CWsoCardDlg::Focused(int id) const {
  CWnd* focus = CWnd::GetFocus();
  return focus && focus == GetDlgItem(id);
}

void CWsoCardDlg::SetItemReadOnly(int id, bool readOnly) {
  if (CWnd* item = GetDlgItem(id)) item->SendMessage(EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

void CWsoCardDlg::Show(int id, bool shown) {
  if (CWnd* item = GetDlgItem(id)) item->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// What the mode shows or hides whatever the record holds.
void CWsoCardDlg::ApplyMode() {
  // The operator's pick button is hidden here for a receiver only; on a landfill its visibility
  // follows the check box, so FillLandfillPart sets it.
  const bool landfill = !_torg;
  for (int id : {IDC_CARD_GRORO, IDC_CARD_GRORO_LABEL, IDC_CARD_SPEC, IDC_CARD_COEF, IDC_CARD_OPERATOR,
                 IDC_CARD_ID_WSO, IDC_CARD_WSO_LABEL})
    Show(id, landfill);
  for (int id : {IDC_CARD_ID_ORG, IDC_CARD_ORG_LABEL, IDC_CARD_WASTE_ADD, IDC_CARD_WASTE_EDIT, IDC_CARD_WASTE_DELETE})
    Show(id, !landfill);
  if (!landfill) Show(IDC_CARD_OPERATOR_PICK, false);
  if (landfill) {
    // The licence and the organisation's codes shown on a landfill are its operator's.
    for (int id : {IDC_CARD_INN, IDC_CARD_OGRN, IDC_CARD_PHONE, IDC_CARD_LN, IDC_CARD_LD})
      SetItemReadOnly(id, true);
    m_Ls.EnableWindow(FALSE);
    m_Le.EnableWindow(FALSE);
    m_Licence.EnableWindow(FALSE);
  }
}

void CWsoCardDlg::FillControls() {
  SetDlgItemText(IDC_CARD_ADDRESS, rec.a);
  SetDlgItemText(IDC_CARD_NAME, rec.n);
  SetDlgItemText(IDC_CARD_GRORO, rec.GRORO);
  CheckDlgButton(IDC_CARD_USE, rec.use ? BST_CHECKED : BST_UNCHECKED);
  FillMunicipality();
  if (_torg)
    FillReceiverPart();
  else
    FillLandfillPart();
}

void CWsoCardDlg::FillMunicipality() {
  // An unresolved municipality (_stat is 0) leaves the code from the record on the screen. Nothing
  // is written to rec, so the OKATO that OnOK checks is rec.o and not the one displayed.
  const _OKTMO_REC place = OKTMO_SPR.FindMunicipality(rec.M, false);
  SetDlgItemText(IDC_CARD_OKTMO, place.M);
  SetDlgItemText(IDC_CARD_OKATO, place._stat != 0 ? place.O : rec.o);
  SetDlgItemText(IDC_CARD_PLACE_NAME, place.N);
}

// Takes the licence as a parameter because it may be the record's own or that of a landfill's
// operator. When hidden, the controls keep their former texts.
void CWsoCardDlg::ShowLicence(const _WSO_WASTES& licence, bool shown) {
  for (int id : wso_card_dlg::kLicenceControls) Show(id, shown);
  if (!shown) return;
  SetDlgItemText(IDC_CARD_LN, licence.LN);
  SetDate(m_Ls, licence.LS);
  SetDate(m_Le, licence.LE);
  SetDlgItemText(IDC_CARD_LD, licence.LD);
}

void CWsoCardDlg::FillReceiverPart() {
  SetDlgItemText(IDC_CARD_ID_ORG, rec.ID_ORG);
  SetDlgItemText(IDC_CARD_INN, rec.inn);
  SetDlgItemText(IDC_CARD_OGRN, rec.ogrn);
  SetDlgItemText(IDC_CARD_PHONE, rec.p);
  ShowLicence(rec.lic, m_Licence.GetCheck() != 0);
  // Passes the record's own vector, not a copy: FillWastes compares addresses to see whether it
  // may complete the old codes.
  FillWastes(rec.lic.fkko_v, -1);
}

// Also runs on each click on the operator box and after a new operator is picked, so it has to
// hide as well as show. The operator is looked up anew each time; op is a local copy, and nothing
// of it is stored in rec.
void CWsoCardDlg::FillLandfillPart() {
  CheckDlgButton(IDC_CARD_SPEC, rec.razm_spec ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_CARD_COEF, rec.use_03coef ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_CARD_ID_WSO, rec.ID_WSO);
  const bool named = m_Operator.GetCheck() != 0;
  Show(IDC_CARD_OPERATOR_PICK, named);
  // The lookup uses subject, INN and municipality together. With the box unticked an empty record
  // stands in, so found is false and the operator's part is hidden.
  _WSO_REC op = named ? OKTMO_SPR.FindTorg(static_cast<int16_t>(rec.RC), rec.IC, rec.MC) : _WSO_REC();
  const bool found = op.found == 2;
  for (int id : wso_card_dlg::kOrganisationControls) Show(id, found);
  Show(IDC_CARD_LICENCE, found);
  Show(IDC_CARD_WASTES, found);
  if (!found) {
    ShowLicence(op.lic, false);
    return;
  }
  SetDlgItemText(IDC_CARD_INN, op.inn);
  SetDlgItemText(IDC_CARD_OGRN, op.ogrn);
  SetDlgItemText(IDC_CARD_PHONE, op.p);
  m_Operator.SetWindowText(op.n);
  m_Licence.SetCheck(op.lic.LN.IsEmpty() ? 0 : 1);
  ShowLicence(op.lic, !op.lic.LN.IsEmpty());
  FillWastes(op.lic.fkko_v, -1);
}

void CWsoCardDlg::MakeReadOnly() {
  for (int id : {IDC_CARD_OKTMO, IDC_CARD_PLACE_NAME, IDC_CARD_OKATO, IDC_CARD_GRORO, IDC_CARD_ID_WSO, IDC_CARD_ID_ORG,
                 IDC_CARD_INN, IDC_CARD_OGRN, IDC_CARD_LN, IDC_CARD_ADDRESS, IDC_CARD_PHONE, IDC_CARD_NAME, IDC_CARD_LD})
    SetItemReadOnly(id, true);
  for (int id : {IDC_CARD_LICENCE, IDC_CARD_COEF, IDC_CARD_SPEC, IDC_CARD_PLACE, IDC_CARD_USE, IDC_CARD_OPERATOR,
                 IDC_CARD_WASTE_ADD, IDC_CARD_WASTE_DELETE, IDC_CARD_OPERATOR_PICK, IDC_CARD_LS, IDC_CARD_LE})
    if (CWnd* item = GetDlgItem(id)) item->EnableWindow(FALSE);
}

// Redraws the list from any waste vector, the record's or an operator's. Rows are inserted in
// vector order, and OnWasteEdit and OnWasteDelete use the row number as the index in fkko_v, so
// the two orders must stay the same.
void CWsoCardDlg::FillWastes(const std::vector<_FKKO_REC>& wastes, int select) {
  m_Wastes.DeleteAllItems();
  std::vector<_FKKO_REC>& own = rec.lic.fkko_v;
  for (size_t k = 0; k < wastes.size(); ++k) {
    const _FKKO_REC& waste = wastes[k];
    const bool byOldCode = waste.F4.IsEmpty();
    const _FKKO_REC entry = FindFkko(byOldCode ? waste.F : waste.F4, 0);
    // The record gains the current code when its old one names it without doubt.
    if (byOldCode && entry.find_ok && entry.of_L == 0 && &wastes == &own) own[k].SetF4(entry.F4);
    const int row = m_Wastes.InsertItem(static_cast<int>(k), entry.find_code);
    m_Wastes.SetItemText(row, 1, waste.ActivityLetters());
    m_Wastes.SetItemText(row, 2, waste.SN.IsEmpty() ? entry.find_text : waste.SN);
    CString hazard;
    // Classes above 5 are shown as 5 and lower values as they are: 4 gives "4", 7 gives "5". The
    // stored value stays unchanged.
    hazard.Format("%d", waste.O >= 5 ? 5 : waste.O);
    m_Wastes.SetItemText(row, 3, hazard);
  }
  const int count = m_Wastes.GetItemCount();
  // A negative or too large select falls back to the last row, which is why callers pass -1 after
  // adding an entry. With 3 rows, both -1 and 3 select row 2.
  if (count > 0) m_Wastes.SelectItem(select >= 0 && select < count ? select : count - 1);
}

// Unlike FillWastes, falls back to the first row when select is out of range.
void CWsoCardDlg::FillDocs(int select) {
  m_Docs.DeleteAllItems();
  CString number;
  for (size_t k = 0; k < rec.goro_v.size(); ++k) {
    const _WSO_PLACE& doc = rec.goro_v[k];
    number.Format("%d", static_cast<int>(k));
    const int row = m_Docs.InsertItem(static_cast<int>(k), number);
    m_Docs.SetItemText(row, 1, doc.GN);
    m_Docs.SetItemText(row, 2, wso_card_dlg::DateText(doc.PT));
    m_Docs.SetItemText(row, 3, doc.PN);
    // The number of the exclusion order decides, not its date: while PNE is empty both columns
    // show "-", even if PTE is set.
    const bool excluded = !doc.PNE.IsEmpty();
    m_Docs.SetItemText(row, 4, excluded ? wso_card_dlg::DateText(doc.PTE) : CString("-"));
    m_Docs.SetItemText(row, 5, excluded ? doc.PNE : CString("-"));
  }
  const int count = m_Docs.GetItemCount();
  if (count > 0) m_Docs.SelectItem(select >= 0 && select < count ? select : 0);
}

int CWsoCardDlg::SelectedDoc() const {
  const int row = m_Docs.GetSelected();
  if (row < 0) return -1;
  // Reads the position from the hidden column instead of trusting the row number. The range check
  // covers a text that no longer matches goro_v.
  const int position = atoi(m_Docs.GetItemText(row, 0));
  return position >= 0 && position < static_cast<int>(rec.goro_v.size()) ? position : -1;
}

void CWsoCardDlg::SetDate(CDateTimeCtrl& picker, const CTime& date) {
  // A null time clears the picker's own check mark, which DTS_SHOWNONE provides; a zero CTime
  // would otherwise have to be shown as a real date.
  picker.SetTime(date.GetTime() > 0 ? &date : nullptr);
}

void CWsoCardDlg::TakeDate(const CDateTimeCtrl& picker, CTime& field) {
  CTime date;
  // The reverse of SetDate: a picker left without a date is stored as time 0, the value that
  // DateText and SetDate treat as empty.
  field = picker.GetTime(date) == GDT_VALID ? date : CTime(0);
}

// Setting an edit's text from code raises EN_CHANGE too. Without the focus test, opening a
// landfill card would copy its operator's INN, OGRN and phone from the screen into the landfill's
// own record and mark it changed. Returns true only when the field was taken, so that callers can
// tidy it afterwards.
bool CWsoCardDlg::TakeText(int id, CString& field) {
  if (!Focused(id)) return false;
  GetDlgItemText(id, field);
  _changed = true;
  return true;
}

void CWsoCardDlg::OnChangeName() { TakeText(IDC_CARD_NAME, rec.n); }
void CWsoCardDlg::OnChangeAddress() { TakeText(IDC_CARD_ADDRESS, rec.a); }
void CWsoCardDlg::OnChangePhone() { TakeText(IDC_CARD_PHONE, rec.p); }
void CWsoCardDlg::OnChangeLn() { TakeText(IDC_CARD_LN, rec.lic.LN); }
void CWsoCardDlg::OnChangeLd() { TakeText(IDC_CARD_LD, rec.lic.LD); }
void CWsoCardDlg::OnChangeIdOrg() { TakeText(IDC_CARD_ID_ORG, rec.ID_ORG); }
void CWsoCardDlg::OnChangeIdWso() { TakeText(IDC_CARD_ID_WSO, rec.ID_WSO); }

void CWsoCardDlg::OnChangeGroro() {
  // Trims the stored value and not the edit, so the caret does not jump while the user types a
  // space.
  if (TakeText(IDC_CARD_GRORO, rec.GRORO)) rec.GRORO.Trim(' ');
}

void CWsoCardDlg::OnChangeInn() { TakeText(IDC_CARD_INN, rec.inn); }

void CWsoCardDlg::OnChangeOgrn() {
  // Changes the stored text alone; the edit goes on showing what was typed until the next fill.
  if (TakeText(IDC_CARD_OGRN, rec.ogrn)) rec.ogrn.Replace('\'', '"');
}

void CWsoCardDlg::OnLsChange(NMHDR*, LRESULT* result) {
  *result = 0;
  // The same guard as in TakeText, here against SetDate being called from a fill.
  if (!Focused(IDC_CARD_LS)) return;
  TakeDate(m_Ls, rec.lic.LS);
  _changed = true;
}

void CWsoCardDlg::OnLeChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Focused(IDC_CARD_LE)) return;
  TakeDate(m_Le, rec.lic.LE);
  _changed = true;
}

void CWsoCardDlg::OnUse() {
  rec.use = IsDlgButtonChecked(IDC_CARD_USE) ? 1 : 0;
  _changed = true;
}

void CWsoCardDlg::OnSpec() {
  rec.razm_spec = IsDlgButtonChecked(IDC_CARD_SPEC) ? 1 : 0;
  _changed = true;
}

void CWsoCardDlg::OnCoef() {
  rec.use_03coef = IsDlgButtonChecked(IDC_CARD_COEF) ? 1 : 0;
  _changed = true;
}

void CWsoCardDlg::OnOperator() {
  // Unticking drops the operator from the record and restores the caption that FillLandfillPart
  // had replaced with its name. Ticking stores nothing yet: it brings up the pick button, and OnOK
  // refuses the card while IC is still empty.
  if (m_Operator.GetCheck() == 0) {
    rec.IC.Empty();
    rec.OC.Empty();
    rec.RC = 0;
    m_Operator.SetWindowText(wso_card_dlg::kOperatorCaption);
  }
  FillLandfillPart();
  _changed = true;
}

void CWsoCardDlg::OnOperatorPick() {
  _WSO_REC choice;
  // The present operator is handed to the picker as its starting choice, and the same record
  // brings the answer back.
  choice.inn = rec.IC;
  choice.o = rec.OC;
  choice.M = rec.MC;
  choice.subj = static_cast<int16_t>(rec.RC);
  if (!PickReceiver(this, choice)) return;
  // Picking the operator already recorded must not mark the card changed, or the user would be
  // asked to save nothing.
  if (choice.inn == rec.IC && choice.o == rec.OC && choice.subj == static_cast<int16_t>(rec.RC)) return;
  rec.IC = choice.inn;
  rec.OC = choice.o;
  rec.MC = choice.M;
  rec.RC = static_cast<uint16_t>(choice.subj);
  _changed = true;
  FillControls();
}

void CWsoCardDlg::OnLicence() {
  // On a landfill the box reflects the operator's licence, which this card does not edit.
  if (!_torg) return;
  FillReceiverPart();
  _changed = true;
}

void CWsoCardDlg::OnPlace() {
  _OKTMO_REC place;
  // Starts from the code on the screen, which FillMunicipality took from the lookup, not from
  // rec.M.
  GetDlgItemText(IDC_CARD_OKTMO, place.M);
  place.subj = static_cast<uint16_t>(rec.subj);
  if (!PickMunicipality(this, place)) return;
  // Code, OKATO and subject are replaced together, as they describe one place. OnOK later searches
  // for duplicates by subj and M and requires 11 characters in o.
  rec.M = place.M;
  rec.o = place.O;
  rec.subj = static_cast<int16_t>(place.subj);
  SetDlgItemText(IDC_CARD_OKTMO, place.M);
  SetDlgItemText(IDC_CARD_OKATO, place.O);
  SetDlgItemText(IDC_CARD_PLACE_NAME, place.N);
  _changed = true;
}

// Two steps: the waste is picked from the classifier, then its details are entered in
// CWsoWasteDlg. Cancelling either one leaves the record untouched.
void CWsoCardDlg::OnWasteAdd() {
  WasteRow row;
  if (!PickWaste(this, row)) return;
  CWsoWasteDlg dialog(this);
  dialog.waste.F4 = row.F4;
  dialog.waste.N = row.fkko_name;
  dialog.waste.SN = row.SN;
  dialog.waste.O = row.O;
  // The dialog gets a pointer to the live vector. The push_back comes after DoModal, so the list
  // does not change while the dialog is using it.
  dialog._list = &rec.lic.fkko_v;
  if (dialog.DoModal() != IDOK) return;
  rec.lic.fkko_v.push_back(dialog.waste);
  _changed = true;
  FillWastes(rec.lic.fkko_v, -1);
}

void CWsoCardDlg::OnWasteEdit() {
  const int row = m_Wastes.GetSelected();
  // On a landfill the rows are the operator's, so a row number would point at an unrelated entry
  // of rec or past its end; hence the _torg test besides the range check.
  if (!_torg || row < 0 || row >= static_cast<int>(rec.lic.fkko_v.size())) return;
  CWsoWasteDlg dialog(this);
  dialog.waste = rec.lic.fkko_v[row];
  dialog._pos = row;
  dialog._list = &rec.lic.fkko_v;
  if (dialog.DoModal() != IDOK || !dialog._changed) return;
  // Replaced in place, so the position stays the same and the redraw can select the same row
  // again.
  rec.lic.fkko_v[row] = dialog.waste;
  FillWastes(rec.lic.fkko_v, row);
  _changed = true;
}

void CWsoCardDlg::OnWasteDelete() {
  const int row = m_Wastes.GetSelected();
  if (!_torg || row < 0 || row >= static_cast<int>(rec.lic.fkko_v.size())) return;
  CString question;
  question.Format("Удалить сведения о отходе?\n\nФККО: %s\n\n%s", m_Wastes.GetItemText(row, 0).GetString(),
                  m_Wastes.GetItemText(row, 1).GetString());
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  rec.lic.fkko_v.erase(rec.lic.fkko_v.begin() + row);
  FillWastes(rec.lic.fkko_v, -1);
  _changed = true;
}

void CWsoCardDlg::OnDocAdd() {
  CDlg_RegDocs dialog(this);
  dialog.DoModal();
  // The dialog's _changed flag decides here, not the DoModal result.
  if (!dialog._changed) return;
  rec.goro_v.push_back(dialog.doc);
  _changed = true;
  FillDocs(static_cast<int>(rec.goro_v.size()) - 1);
}

void CWsoCardDlg::OnDocEdit() {
  const int position = SelectedDoc();
  if (position < 0) return;
  CDlg_RegDocs dialog(this);
  dialog.doc = rec.goro_v[position];
  dialog.DoModal();
  if (!dialog._changed) return;
  rec.goro_v[position] = dialog.doc;
  _changed = true;
  FillDocs(position);
}

void CWsoCardDlg::OnDocDelete() {
  const int position = SelectedDoc();
  if (position < 0) return;
  if (AfxMessageBox("Удалить запись?", MB_YESNO) != IDYES) return;
  rec.goro_v.erase(rec.goro_v.begin() + position);
  // Selects the entry before the deleted one: removing position 3 selects 2, removing 0 selects
  // the new first one.
  FillDocs(position > 0 ? position - 1 : 0);
  _changed = true;
}

BOOL CWsoCardDlg::PreTranslateMessage(MSG* msg) {
  // Swallows Esc, which would otherwise close the dialog through OnCancel.
  if (IsKey(msg, VK_ESCAPE)) return TRUE;
  if (IsKey(msg, VK_F12_KEY)) {
    _ids = !_ids;
    // F12 switches both id edits between read-only and editable. Just one of them is visible in
    // either mode, so the mode need not be tested. Typed ids reach rec through OnChangeIdOrg and
    // OnChangeIdWso.
    SetItemReadOnly(IDC_CARD_ID_ORG, !_ids);
    SetItemReadOnly(IDC_CARD_ID_WSO, !_ids);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CWsoCardDlg::OnOK() {
  if (_view) {
    // A card opened for viewing ends as cancelled with the flag cleared. The base OnCancel is
    // called directly, which skips the question in this class's own OnCancel.
    _changed = false;
    CDialog::OnCancel();
    return;
  }
  if (rec.o.GetLength() != 11) {
    AfxMessageBox("Укажите ОКАТО места размещения!", MB_OK);
    return;
  }
  if (rec.n.IsEmpty()) {
    AfxMessageBox("Укажите название организации!", MB_OK);
    return;
  }
  // For a landfill the INN may stay empty; for a receiver the _torg branch below refuses an empty
  // one.
  if (!rec.inn.IsEmpty()) {
    if (rec.inn.GetLength() < 9) {
      AfxMessageBox("Укажите корректный ИНН организации!", MB_OK);
      return;
    }
    rec.inn = PadInnLeft(rec.inn);
    // A failed check is a warning, not a refusal. The question offers to cancel the operation, so
    // Yes returns to the card and No carries on with the INN as entered.
    if (!CheckInn(rec.inn) &&
        AfxMessageBox("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", MB_YESNO) == IDYES)
      return;
  }
  if (_torg) {
    if (rec.inn.GetLength() < 9) {
      AfxMessageBox("Укажите корректный ИНН организации!", MB_OK);
      return;
    }
    rec.inn = PadInnLeft(rec.inn);
    // The INN must be padded before this search so that it is compared in the padded form. A match
    // at the card's own position is allowed when editing: with _pos 4, a match at 4 passes and one
    // at 7 is refused. A new card is refused on any match.
    const int found = OKTMO_SPR.FindTorgIndex(rec.subj, rec.inn, rec.M);
    if (found >= 0 && !(_edit && found == _pos)) {
      AfxMessageBox("В выбранном районе эта организация уже существует!", MB_OK);
      return;
    }
    if (m_Licence.GetCheck() != 0) {
      const char* refusal = nullptr;
      // The first failing test gives the message. Two unset dates are both 0, and 0 >= 0 lands in
      // the second branch, as does a term that ends before it starts.
      if (rec.lic.LN.IsEmpty()) refusal = "Не указан номер лицензии!";
      else if (rec.lic.LS.GetTime() >= rec.lic.LE.GetTime()) refusal = "Не указан срок действия лицензии!";
      else if (rec.lic.LD.IsEmpty()) refusal = "Не указана деятельность по лицензии!";
      if (refusal) {
        AfxMessageBox(refusal, MB_OK);
        return;
      }
    }
  } else if (m_Operator.GetCheck() != 0 && rec.IC.IsEmpty()) {
    AfxMessageBox("Выберите эксплуатирующую организацию!", MB_OK);
    return;
  }
  if (_changed) {
    const int answer = AfxMessageBox("Сохранить изменения?", MB_YESNOCANCEL);
    if (answer == IDCANCEL) return;
    // "No" still closes the card with OK, so the caller must look at _changed as well as at the
    // result. "Cancel" returns to the card with the edits kept.
    if (answer == IDNO) _changed = false;
  }
  CDialog::OnOK();
}

void CWsoCardDlg::OnCancel() {
  // Asks only when there is something to lose. After a "Yes" _changed stays set, and the cancelled
  // result is what tells the caller to drop rec.
  if (_changed && AfxMessageBox("Данные изменены.\n\nВыйти без сохранения?", MB_YESNO) != IDYES) return;
  CDialog::OnCancel();
}

namespace wso_card_dlg {

_WSO_REC ScreenReceiver() {
  _WSO_REC rec;
  rec.use = 1;
  rec.subj = 52;
  rec.inn = "001234567890";
  rec.o = "22203501000";
  rec.M = "22603101001";
  rec.n = "ООО Арзамас";
  rec.a = "г. Арзамас, ул. Ленина, 1";
  rec.p = "8 (83147) 1-23-45";
  rec.ogrn = "1025201335970";
  rec.lic.LN = "052 00123";
  rec.lic.LS = CTime(2016, 3, 15, 0, 0, 0);
  rec.lic.LE = CTime(2037, 12, 31, 0, 0, 0);
  rec.lic.LD = "сбор, транспортирование";
  _FKKO_REC waste;
  waste.F4 = "73310001724";
  waste.O = 4;
  waste.SN = "мусор от офисных помещений";
  rec.lic.fkko_v.push_back(waste);
  return rec;
}

void TakeReceiverCard(ScreenShot& shot) {
  // Must come before the card opens, because OnInitDialog already looks up municipalities and
  // waste codes.
  FillFacilityScreenData();
  CWsoCardDlg card;
  card._torg = true;
  card.rec = ScreenReceiver();
  shot.TakeModal(card);
}

void TakeLandfillCard(ScreenShot& shot) {
  FillFacilityScreenData();
  CWsoCardDlg card;
  card.rec.use = 1;
  card.rec.subj = 52;
  card.rec.i = 18;
  card.rec.n = "Полигон ТБО г. Арзамас";
  card.rec.a = "Арзамасский район, 3 км от г. Арзамас";
  card.rec.o = "22203501000";
  card.rec.M = "22603101001";
  card.rec.GRORO = "52-00001-З-00479-010814";
  card.rec.razm_spec = 1;
  // These three fields are the key for the operator lookup. If it finds nothing, the card is drawn
  // without the operator's licence, codes and wastes.
  card.rec.IC = "005243000001";
  card.rec.MC = "22603101001";
  card.rec.RC = 52;
  _WSO_PLACE doc;
  doc.GN = card.rec.GRORO;
  doc.PN = "479";
  doc.PT = CTime(2014, 8, 1, 0, 0, 0);
  card.rec.goro_v.push_back(doc);
  shot.TakeModal(card);
}

}  // namespace wso_card_dlg

REGISTER_SCREEN("wso_card_receiver", wso_card_dlg::TakeReceiverCard);
REGISTER_SCREEN("wso_card_landfill", wso_card_dlg::TakeLandfillCard);
