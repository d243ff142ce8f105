/*
 * Edits one settlement document held in m_doc: its header fields, a list of claim texts and a
 * table of sums by OKTMO. _showDocument puts m_doc into the controls; after that the field and
 * claim handlers write changes straight into m_doc and call MarkChanged. Both lists are rebuilt
 * from the document's vectors after a change, so a row's position matches its vector index. The
 * imports take their period from the year and quarter boxes and end in the same two lists. Closing
 * goes through CloseStored or MayClose, which the base dialog supplies.
 */
#include "documents/settlement/windows/dlg_document.h"

#include <cstdlib>

#include "common/number_format.h"
#include "documents/settlement/doc_types.h"
#include "documents/settlement/document_card_imports.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/oktmo_spr.h"
#include "ui/dlg_text.h"
#include "ui/list_window.h"

namespace dlg_document {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kDrop = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// Registration is a side effect of initialising this constant, so the template is in place before
// the dialog is created from IDD_DOCUMENT.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_DOCUMENT, "Документ", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 518, 330,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Тип документа", SS_LEFT, 7, 9, 58, 8},
        {IDC_DC_TYPE, "COMBOBOX", "", kDrop | WS_DISABLED, 67, 7, 144, 100},
        {-1, "STATIC", "Этап", SS_RIGHT, 216, 9, 20, 8},
        {IDC_DC_STAGE, "COMBOBOX", "", kDrop, 239, 7, 188, 120},
        {-1, "STATIC", "исх. №", SS_LEFT, 7, 26, 58, 8},
        {IDC_DC_NUMBER, "EDIT", "", kEdit, 67, 24, 54, 12},
        {-1, "STATIC", "от", SS_CENTER, 123, 26, 12, 8},
        {IDC_DC_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 137, 24, 60, 12},
        {-1, "STATIC", "Исполнитель", SS_RIGHT, 200, 26, 46, 8},
        {IDC_DC_EXECUTOR, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 249, 24, 160, 12},
        {IDC_DC_PICK_EXECUTOR, "BUTTON", "...", kButton, 411, 24, 16, 12},
        {IDC_DC_ORG_BTN, "BUTTON", "Организация ->", kButton, 7, 41, 62, 12},
        {IDC_DC_ORG, "EDIT", "", kEdit, 72, 41, 355, 12},
        {IDC_DC_ADDR_BTN, "BUTTON", "Адрес ->", kButton, 7, 57, 62, 12},
        {IDC_DC_ADDR, "EDIT", "", kEdit, 72, 57, 355, 12},
        {-1, "STATIC", "К отчетному периоду за год:", SS_LEFT, 7, 76, 104, 8},
        {IDC_DC_YEAR, "COMBOBOX", "", kDrop, 113, 74, 40, 120},
        {-1, "STATIC", "кв:", SS_CENTER, 155, 76, 14, 8},
        {IDC_DC_QUARTER, "COMBOBOX", "", kDrop, 171, 74, 26, 60},
        {-1, "STATIC", "Срок исполнения до:", SS_RIGHT, 260, 76, 80, 8},
        {IDC_DC_DEADLINE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 343, 74, 60, 12},
        {IDOK, "BUTTON", "Сохранить", kButton | BS_DEFPUSHBUTTON, 435, 7, 76, 20},
        {IDCANCEL, "BUTTON", "Закрыть", kButton, 435, 31, 76, 20},
        {IDC_DC_CLAIMS, "SysListView32", "", kList, 7, 94, 420, 120},
        {IDC_DC_ADD, "BUTTON", "Добавить", kButton, 435, 94, 76, 14},
        {IDC_DC_CHANGE, "BUTTON", "Изменить", kButton, 435, 110, 76, 14},
        {IDC_DC_DELETE, "BUTTON", "Удалить", kButton, 435, 126, 76, 14},
        {IDC_DC_DELETE_ALL, "BUTTON", "Удалить все", kButton, 435, 142, 76, 14},
        {IDC_DC_IMPORT_ALL, "BUTTON", "Импортировать все", kButton, 435, 168, 76, 14},
        {IDC_DC_IMPORT_ONE, "BUTTON", "Импортировать", kButton, 435, 184, 76, 14},
        {IDC_DC_ADD_UNUSED, "BUTTON", "Добавить", kButton | WS_DISABLED, 435, 200, 76, 14, 0, true},
        {IDC_DC_OKTMO, "SysListView32", "", kList, 7, 220, 420, 103},
        {IDC_DC_IMPORT_SUMS, "BUTTON", "Импорт", kButton, 435, 220, 76, 16},
    }});

// Bitmap 0 means a button with text alone, which is then centred; with a bitmap the content is
// aligned left.
void ThemeButton(CThemeButton& button, UINT bitmap) {
  button.SetStyle(CThemeButton::stylePush);
  if (bitmap != 0) button.SetBitmap(bitmap, RGB(255, 255, 255));
  button.SetLook(bitmap != 0 ? CThemeButton::lookLeft : CThemeButton::lookCentred);
}

// The text in one line: every line break a blank.
CString OneLine(CString text) {
  // The two characters are replaced separately, so a "\r\n" pair becomes two blanks. The text is
  // passed by value, which leaves the stored claim with its line breaks.
  text.Replace('\n', ' ');
  text.Replace('\r', ' ');
  return text;
}

// Selects the row, or the last one when there is no such row; nothing in an empty list.
void SelectRow(CSelListCtrl& list, int row) {
  const int count = list.GetItemCount();
  if (count == 0) return;
  // With 3 rows, row 1 selects row 1, while -1 and 3 both select row 2. Callers pass -1 on purpose
  // to land on the last row, for instance after adding a claim.
  list.SelectItem(row >= 0 && row < count ? row : count - 1);
}

}  // namespace dlg_document

BEGIN_MESSAGE_MAP(CDlg_Document, CSettlementDlg)
  ON_BN_CLICKED(IDC_DC_PICK_EXECUTOR, &CDlg_Document::OnBtnExecutor)
  ON_CBN_SELCHANGE(IDC_DC_STAGE, &CDlg_Document::OnSelStage)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_DC_NUMBER, IDC_DC_ADDR, &CDlg_Document::OnTextChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DC_DATE, &CDlg_Document::OnDateChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DC_DEADLINE, &CDlg_Document::OnDeadlineChange)
  ON_CBN_SELCHANGE(IDC_DC_YEAR, &CDlg_Document::OnSelYear)
  ON_CBN_SELCHANGE(IDC_DC_QUARTER, &CDlg_Document::OnSelQuarter)
  ON_BN_CLICKED(IDC_DC_ORG_BTN, &CDlg_Document::OnBtnOrg)
  ON_BN_CLICKED(IDC_DC_ADDR_BTN, &CDlg_Document::OnBtnAddr)
  ON_NOTIFY(SLN_SELECT, IDC_DC_CLAIMS, &CDlg_Document::OnSelectClaim)
  ON_BN_CLICKED(IDC_DC_ADD, &CDlg_Document::OnBtnAdd)
  ON_BN_CLICKED(IDC_DC_CHANGE, &CDlg_Document::OnBtnChange)
  ON_BN_CLICKED(IDC_DC_DELETE, &CDlg_Document::OnBtnDelete)
  ON_BN_CLICKED(IDC_DC_DELETE_ALL, &CDlg_Document::OnBtnDeleteAll)
  ON_BN_CLICKED(IDC_DC_IMPORT_ALL, &CDlg_Document::OnBtnImportAll)
  ON_BN_CLICKED(IDC_DC_IMPORT_ONE, &CDlg_Document::OnBtnImportOne)
  ON_BN_CLICKED(IDC_DC_IMPORT_SUMS, &CDlg_Document::OnBtnImportSums)
END_MESSAGE_MAP()

CDlg_Document::CDlg_Document(CWnd* parent) : CSettlementDlg(IDD_DOCUMENT, parent) {}

// Ties the member objects to the windows of the template. Until this has run, the lists, date
// pickers and themed buttons have no window to work on.
void CDlg_Document::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Save);
  DDX_Control(dx, IDCANCEL, m_Close);
  DDX_Control(dx, IDC_DC_IMPORT_SUMS, m_ImportSums);
  DDX_Control(dx, IDC_DC_DATE, m_Date);
  DDX_Control(dx, IDC_DC_DEADLINE, m_Deadline);
  DDX_Control(dx, IDC_DC_CLAIMS, m_Claims);
  DDX_Control(dx, IDC_DC_OKTMO, m_Oktmo);
}

BOOL CDlg_Document::OnInitDialog() {
  using namespace dlg_document;
  // The base call comes first because the dialog's data exchange attaches the controls during it,
  // and everything below uses them.
  CSettlementDlg::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_Date.SetRange(&low, &high);
  m_Deadline.SetRange(&low, &high);
  auto* types = static_cast<CComboBox*>(GetDlgItem(IDC_DC_TYPE));
  // The insert position equals the index in doc_type_v, which lets _showDocument select a type by
  // its index.
  for (size_t i = 0; i < doc_type_v.size(); ++i) types->InsertString(static_cast<int>(i), doc_type_v[i].N);
  // The limits here and the offsets in _showDocument belong together: changing the first year or
  // the range means changing both places.
  FillNumbers({IDC_DC_YEAR}, 2000, 2050);
  FillNumbers({IDC_DC_QUARTER}, 1, 4);
  FillStages(IDC_DC_STAGE);
  ThemeButton(m_Close, 279);
  ThemeButton(m_Save, 205);
  ThemeButton(m_ImportSums, 0);
  // Column 0 has no width but holds the index of the claim, which OnSelectClaim reads back. The
  // visible column takes the client width less 18.
  AddColumns(m_Claims, {{"", 0}, {"Претензия", ClientWidth(m_Claims) - 18}});
  // The name column gets what is left after five columns of 90 and a margin of 18, 468 in all: a
  // client width of 700 leaves it 232. Adding or resizing a column changes that figure.
  AddColumns(m_Oktmo, {{"", 0},
                       {"ОКТМО", 90},
                       {"МО", ClientWidth(m_Oktmo) - 468},
                       {"Исполнено, р", 90},
                       {"Заявлено, р", 90},
                       {"Проверка, р", 90},
                       {"Недоимка, р", 90}});
  _showDocument();
  return TRUE;
}

// Loads the whole of m_doc into the controls. An unknown type is reported but does not stop the
// loading: the index is then negative and the type box shows no selection.
void CDlg_Document::_showDocument() {
  const int type = FindDocType(m_doc.T);
  if (type < 0) AfxMessageBox("Не определен тип документа!", MB_OK);
  static_cast<CComboBox*>(GetDlgItem(IDC_DC_TYPE))->SetCurSel(type);
  ShowStage(IDC_DC_STAGE);
  SetDlgItemText(IDC_DC_NUMBER, m_doc.EI);
  m_Date.SetTime(m_doc.D);
  SetDlgItemText(IDC_DC_EXECUTOR, m_doc.O);
  SetDlgItemText(IDC_DC_ORG, m_doc.N);
  SetDlgItemText(IDC_DC_ADDR, m_doc.A);
  // The lists start at 2000 and at 1, so year 2024 is index 24 and quarter 3 is index 2. A value
  // outside the lists gives -1, which clears the selection and leaves m_doc as it is.
  const bool listedYear = m_doc.Y >= 2000 && m_doc.Y <= 2050, listedQuarter = m_doc.K >= 1 && m_doc.K <= 4;
  static_cast<CComboBox*>(GetDlgItem(IDC_DC_YEAR))->SetCurSel(listedYear ? m_doc.Y - 2000 : -1);
  static_cast<CComboBox*>(GetDlgItem(IDC_DC_QUARTER))->SetCurSel(listedQuarter ? m_doc.K - 1 : -1);
  m_Deadline.SetTime(m_doc.S);
  GetDlgItem(IDC_DC_TYPE)->EnableWindow(FALSE);
  _fillClaimList(-1);
  _fillOktmoList(-1);
}

// Rebuilds the list from m_doc.claims, since inserting or erasing an entry shifts the indexes kept
// in the hidden column. The selection is a row number, with -1 for the last row.
void CDlg_Document::_fillClaimList(int selection) {
  m_Claims.DeleteAllItems();
  CString number;
  for (size_t i = 0; i < m_doc.claims.size(); ++i) {
    number.Format("%d", static_cast<int>(i));
    const int row = m_Claims.InsertItem(static_cast<int>(i), number);
    m_Claims.SetItemText(row, 1, dlg_document::OneLine(m_doc.claims[i].N));
  }
  dlg_document::SelectRow(m_Claims, selection);
}

void CDlg_Document::_fillOktmoList(int selection) {
  m_Oktmo.DeleteAllItems();
  CString number;
  for (size_t i = 0; i < m_doc.tables.size(); ++i) {
    const KbkGroupTable& t = m_doc.tables[i];
    number.Format("%d", static_cast<int>(i));
    const int row = m_Oktmo.InsertItem(static_cast<int>(i), number);
    m_Oktmo.SetItemText(row, 1, t.oktmo);
    // The municipality's name is looked up by the OKTMO at each rebuild; the table entry supplies
    // only the code and the sums.
    m_Oktmo.SetItemText(row, 2, OKTMO_SPR.FindMunicipality(t.oktmo, true).raion_N);
    m_Oktmo.SetItemText(row, 3, FormatMoney(t.amount1));
    m_Oktmo.SetItemText(row, 4, FormatMoney(t.amount2));
    m_Oktmo.SetItemText(row, 5, FormatMoney(t.amount3));
    // The arrears are the checked sum less the declared one, shown only when both are above zero:
    // 1500 checked and 1200 declared give 300. Otherwise the cell stays blank, and a declared sum
    // above the checked one gives a negative figure.
    if (t.amount2 > 0 && t.amount3 > 0) m_Oktmo.SetItemText(row, 6, FormatMoney(t.amount3 - t.amount2));
  }
  dlg_document::SelectRow(m_Oktmo, selection);
}

void CDlg_Document::OnOK() { CloseStored(); }

void CDlg_Document::OnCancel() {
  if (MayClose("Данные изменены.\n\nВыйти без сохранения?")) EndDialog(IDCANCEL);
}

// ---- The document's fields ----

void CDlg_Document::OnBtnExecutor() { PickExecutor(IDC_DC_EXECUTOR); }

void CDlg_Document::OnSelStage() {
  TakeStage(IDC_DC_STAGE);
}

// One handler serves the edits in the id range, and the table of member pointers picks the field
// of m_doc that belongs to the control. An id missing from the table changes nothing.
void CDlg_Document::OnTextChange(UINT id) {
  const struct {
    int id;
    CString EnterprisePaymentData::*field;
  } texts[] = {{IDC_DC_NUMBER, &EnterprisePaymentData::EI},
               {IDC_DC_ORG, &EnterprisePaymentData::N},
               {IDC_DC_ADDR, &EnterprisePaymentData::A}};
  for (const auto& t : texts) {
    // The Acts test comes before the write, so a notification it turns down neither alters the
    // field nor marks the document changed.
    if (t.id != static_cast<int>(id) || !Acts(t.id)) continue;
    m_doc.*t.field = TrimmedText(t.id);
    MarkChanged();
  }
}

void CDlg_Document::OnDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  // The date is read into m_doc only when Acts accepts the notification; OnDeadlineChange follows
  // the same order for the deadline.
  if (!Acts(IDC_DC_DATE)) return;
  m_Date.GetTime(m_doc.D);
  MarkChanged();
}

void CDlg_Document::OnDeadlineChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Acts(IDC_DC_DEADLINE)) return;
  m_Deadline.GetTime(m_doc.S);
  MarkChanged();
}

void CDlg_Document::OnSelYear() {
  if (!Acts(IDC_DC_YEAR)) return;
  // The number itself is stored, not the list index: picking 2024 stores 2024, although its index
  // is 24.
  m_doc.Y = ChosenNumber(IDC_DC_YEAR);
  MarkChanged();
}

void CDlg_Document::OnSelQuarter() {
  if (!Acts(IDC_DC_QUARTER)) return;
  m_doc.K = ChosenNumber(IDC_DC_QUARTER);
  MarkChanged();
}

void CDlg_Document::OnBtnOrg() { TakePayerOrganisation(IDC_DC_ORG); }

void CDlg_Document::OnBtnAddr() { TakePayerAddress(IDC_DC_ADDR); }

// ---- The claims ----

void CDlg_Document::OnSelectClaim(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<const SelListNotify*>(header)->newRow;
  // m_nClaim is an index into m_doc.claims, taken from the hidden column of the newly selected
  // row. It can outlive the entry it points to, so the change and delete handlers check it against
  // the vector's size.
  m_nClaim = std::atoi(m_Claims.GetItemText(row, 0).GetString());
}

void CDlg_Document::OnBtnAdd() {
  CDlg_Text text(this);
  // A claim is added only when the text window was confirmed, its text was changed and is not
  // empty, so the list gains no blank claims here.
  if (text.DoModal() != IDOK || !text.m_bChanged || text.m_strText.IsEmpty()) return;
  m_doc.claims.push_back(ClaimEntry{text.m_strText});
  MarkChanged();
  _fillClaimList(-1);
}

void CDlg_Document::OnBtnChange() {
  if (m_nClaim < 0 || m_nClaim >= static_cast<int>(m_doc.claims.size())) return;
  // The row is remembered before the rebuild, which empties the list and with it the selection.
  const int selected = m_Claims.GetSelected();
  CDlg_Text text(this);
  text.m_strText = m_doc.claims[static_cast<size_t>(m_nClaim)].N;
  if (text.DoModal() != IDOK || !text.m_bChanged) return;
  // Clearing the text of an existing claim deletes it. If it was the last row, the remembered row
  // no longer exists and SelectRow falls back to the new last one.
  if (text.m_strText.IsEmpty())
    m_doc.claims.erase(m_doc.claims.begin() + m_nClaim);
  else
    m_doc.claims[static_cast<size_t>(m_nClaim)].N = text.m_strText;
  MarkChanged();
  _fillClaimList(selected);
}

void CDlg_Document::OnBtnDelete() {
  if (m_nClaim < 0 || m_nClaim >= static_cast<int>(m_doc.claims.size())) return;
  const int removed = m_nClaim;
  m_doc.claims.erase(m_doc.claims.begin() + removed);
  MarkChanged();
  // Selection moves to the row above: deleting row 2 selects row 1. Deleting row 0 passes -1,
  // which selects the last remaining row, or nothing if the list is now empty.
  _fillClaimList(removed - 1);
}

void CDlg_Document::OnBtnDeleteAll() {
  // An empty list returns early, so the document is not marked changed for nothing.
  if (m_doc.claims.empty()) return;
  m_doc.claims.clear();
  MarkChanged();
  _fillClaimList(-1);
}

// ---- The imports ----

int16_t CDlg_Document::ImportYear() const { return ChosenNumber(IDC_DC_YEAR); }

// Like ImportYear, reads the box on screen rather than m_doc, so an import uses the period the
// user sees.
int16_t CDlg_Document::ImportQuarter() const { return ChosenNumber(IDC_DC_QUARTER); }

// Appends the texts in their order behind the existing claims and selects the last row. Replacing
// is up to the caller, which clears the list beforehand.
void CDlg_Document::AddClaims(const std::vector<CString>& texts) {
  for (const CString& text : texts) m_doc.claims.push_back(ClaimEntry{text});
  _fillClaimList(-1);
  MarkChanged();
}

void CDlg_Document::OnBtnImportAll() {
  const std::vector<CString> texts = CollectPeriodErrors(m_doc.key, ImportYear(), ImportQuarter());
  // Checked before the question about replacing, so an import that finds nothing cannot cost the
  // user the existing claims.
  if (texts.empty()) {
    AfxMessageBox("Данные отсутствуют.", MB_OK);
    return;
  }
  if (!m_doc.claims.empty()) {
    const int answer = AfxMessageBox(
        "В списке имеются данные.\nЗаменить их импортированными?\n\n\"ДА\" - заменить\n\n\"НЕТ\" - добавить",
        MB_YESNOCANCEL);
    // Cancel leaves the claims untouched. With 2 claims in the list and 3 found, Yes ends with 3
    // and No with 5.
    if (answer == IDCANCEL) return;
    if (answer == IDYES) m_doc.claims.clear();
  }
  AddClaims(texts);
}

void CDlg_Document::OnBtnImportOne() {
  const std::vector<CString> texts = CollectPeriodErrors(m_doc.key, ImportYear(), ImportQuarter());
  if (texts.empty()) {
    AfxMessageBox("Данные отсутствуют.", MB_OK);
    return;
  }
  ListWindow list(this);
  for (size_t i = 0; i < texts.size(); ++i) {
    _ID_NAME_ITEM item;
    // The number given to the window starts at 1, while m_nChosen is used below as an index from 0
    // into texts.
    item.i = static_cast<int32_t>(i + 1);
    item.ni = texts[i];
    list.m_vItems.push_back(item);
  }
  std::vector<CString> chosen;
  // The index is checked against both ends before use, so a confirmed window without a valid
  // choice adds no text.
  if (list.DoModal() == IDOK && list.m_nChosen >= 0 && list.m_nChosen < static_cast<int>(texts.size()))
    chosen.push_back(texts[static_cast<size_t>(list.m_nChosen)]);
  AddClaims(chosen);
}

void CDlg_Document::OnBtnImportSums() {
  // Both values are read once, so the period that passes the check is the one imported. A zero in
  // either stops the import before the existing sums are touched.
  const int16_t year = ImportYear(), quarter = ImportQuarter();
  if (year == 0 || quarter == 0) {
    AfxMessageBox("Укажите период!", MB_OK);
    return;
  }
  // The question appears only when there are sums to lose; an answer other than Yes keeps them.
  if (!m_doc.tables.empty() &&
      AfxMessageBox("Уже имеются данные и платежах.\n\nПроцедура импорта зименит их новыми сведениями.\n\nПродолжить?",
                    MB_YESNO) != IDYES)
    return;
  // The import works on m_doc itself, so the list has to be rebuilt from its tables afterwards to
  // show the new sums.
  ImportPeriodCharges(m_doc, year, quarter);
  _fillOktmoList(-1);
  MarkChanged();
}
