/*
 * Edits the seven paragraphs, their switches and the signer's two lines held in the caller's
 * document. The controls are filled from the document when the dialog opens, and a user's edit
 * sets m_bChanged. Saving and writing the letter both go through _storeControls, which copies the
 * controls back only when that flag is set. p_doc must be set before the dialog is shown.
 */
#include "documents/settlement/windows/dlg_claim_letter.h"

#include "documents/settlement/debt_letter.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "platform/ui_services.h"
#include "platform/win/dialog_template.h"

namespace dlg_claim_letter {

const DWORD kMemo = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

std::vector<DialogItem> Controls() {
  std::vector<DialogItem> c;
  const char* titles[] = {"Абзац 1", "Абзац 2", "Абзац 3", "Абзац 4", "Абзац 5", "Абзац 6", "Абзац 7"};
  for (int n = 1; n <= 7; ++n) {
    // A paragraph takes 40 units: the seventh has its box at y = 247 and its edit from 258 to 284,
    // just above the signer's fields at 288.
    const int y = 7 + (n - 1) * 40;
    c.push_back({ClaimParagraphBox(n), "BUTTON", titles[n - 1], BS_AUTOCHECKBOX | WS_TABSTOP, 7, y, 60, 10});
    c.push_back({ClaimParagraphEdit(n), "EDIT", "", kMemo, 7, y + 11, 386, 26});
  }
  c.push_back({-1, "STATIC", "Подпись", SS_LEFT, 7, 290, 40, 8});
  c.push_back({-1, "STATIC", "Должность", SS_RIGHT, 48, 290, 40, 8});
  c.push_back({IDC_CL_POSITION, "EDIT", "", kEdit, 91, 288, 150, 12});
  c.push_back({-1, "STATIC", "ФИО", SS_RIGHT, 245, 290, 20, 8});
  c.push_back({IDC_CL_NAME, "EDIT", "", kEdit, 268, 288, 125, 12});
  c.push_back({IDC_CL_WRITE, "BUTTON", "Сформировать Письмо", kButton, 7, 308, 90, 14});
  c.push_back({IDOK, "BUTTON", "Сохранить", kButton | BS_DEFPUSHBUTTON, 273, 308, 58, 14});
  c.push_back({IDCANCEL, "BUTTON", "Закрыть", kButton, 335, 308, 58, 14});
  return c;
}

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CLAIM_LETTER, "Письмо - требование", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    400, 329, "MS Sans Serif", 8, Controls()});

// Returns a pointer into the document itself, so GetDlgItemText can write through it. n must be 1
// to 7, as it indexes the array unchecked; the same holds for Switch.
CString* Texts(EnterprisePaymentData& doc, int n) {
  CString* texts[] = {&doc.N1, &doc.N2, &doc.N3, &doc.N4, &doc.N5, &doc.N6, &doc.N7};
  return texts[n - 1];
}

int32_t* Switch(EnterprisePaymentData& doc, int n) {
  int32_t* switches[] = {&doc.uN1, &doc.uN2, &doc.uN3, &doc.uN4, &doc.uN5, &doc.uN6, &doc.uN7};
  return switches[n - 1];
}

}  // namespace dlg_claim_letter

BEGIN_MESSAGE_MAP(CDlg_ClaimLetter, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CL_FIRST_PARAGRAPH, IDC_CL_FIRST_PARAGRAPH + 13, &CDlg_ClaimLetter::OnControlChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_CL_FIRST_PARAGRAPH, IDC_CL_FIRST_PARAGRAPH + 13, &CDlg_ClaimLetter::OnControlChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_CL_POSITION, IDC_CL_POSITION, &CDlg_ClaimLetter::OnControlChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_CL_NAME, IDC_CL_NAME, &CDlg_ClaimLetter::OnControlChange)
  ON_BN_CLICKED(IDC_CL_WRITE, &CDlg_ClaimLetter::OnBtnWrite)
END_MESSAGE_MAP()

CDlg_ClaimLetter::CDlg_ClaimLetter(CWnd* parent) : CDialog(IDD_CLAIM_LETTER, parent) {}

BOOL CDlg_ClaimLetter::OnInitDialog() {
  using namespace dlg_claim_letter;
  CDialog::OnInitDialog();
  if (p_doc == nullptr) {
    AfxMessageBox("!p_doc", MB_OK);
    // EndDialog does not leave the function, so the return is what keeps the null document from
    // being read below.
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_bChanged = false;
  for (int n = 1; n <= 7; ++n) {
    SetDlgItemText(ClaimParagraphEdit(n), *Texts(*p_doc, n));
    // Only the value 1 ticks the box; storing writes back 1 or 0.
    CheckDlgButton(ClaimParagraphBox(n), *Switch(*p_doc, n) == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  SetDlgItemText(IDC_CL_POSITION, p_doc->N10);
  SetDlgItemText(IDC_CL_NAME, p_doc->N11);
  return TRUE;
}

void CDlg_ClaimLetter::OnControlChange(UINT id) {
  // Filling the edits by code also raises EN_CHANGE, so a notification counts as a user's edit
  // only while its control has the focus.
  CWnd* focus = CWnd::GetFocus();
  if (focus != nullptr && focus == GetDlgItem(static_cast<int>(id))) m_bChanged = true;
}

void CDlg_ClaimLetter::_storeControls() {
  using namespace dlg_claim_letter;
  if (!m_bChanged || p_doc == nullptr) return;
  for (int n = 1; n <= 7; ++n) {
    *Switch(*p_doc, n) = IsDlgButtonChecked(ClaimParagraphBox(n)) == BST_CHECKED ? 1 : 0;
    GetDlgItemText(ClaimParagraphEdit(n), *Texts(*p_doc, n));
  }
  GetDlgItemText(IDC_CL_POSITION, p_doc->N10);
  GetDlgItemText(IDC_CL_NAME, p_doc->N11);
}

void CDlg_ClaimLetter::OnBtnWrite() {
  if (p_doc == nullptr) {
    AfxMessageBox("!p_doc", MB_OK);
    EndDialog(IDCANCEL);
    return;
  }
  // The letter is made from the document, so edits still in the controls must reach it first.
  _storeControls();
  PrintDebtLetter(*p_doc);
}

void CDlg_ClaimLetter::OnOK() {
  _storeControls();
  EndDialog(IDOK);
}

void CDlg_ClaimLetter::OnCancel() {
  if (m_bChanged) {
    if (AfxMessageBox("Данные изменены!\n\nВыйти без сохранения?", MB_YESNO) != IDYES) return;
    m_bChanged = false;
  }
  EndDialog(IDCANCEL);
}
