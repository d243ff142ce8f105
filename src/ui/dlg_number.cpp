#include "ui/dlg_number.h"

#include <climits>
#include <cstdlib>

#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace {

const bool numberRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_NUMBER, "Добавить", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 213, 100, "MS Sans Serif", 8,
    {
        // Room for a two-line prompt and the four lines of the bounds below it.
        {IDC_NUMBER_PROMPT, "STATIC", "", SS_LEFT, 3, 3, 207, 64},
        {IDC_NUMBER_EDIT, "EDIT", "", ES_NUMBER | ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 3, 69, 207, 12},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 3, 85, 50, 12},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 160, 85, 50, 12},
    }});

// The number at the start of the text as atoi reads it (blanks skipped, reading stops at
// the first non-digit, nothing gives 0), held to the range of int instead of overflowing.
int ReadLeadingNumber(const char* text) {
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

CDlg_Number::CDlg_Number(CWnd* parent) : CDialog(IDD_NUMBER, parent) {}

void CDlg_Number::SetPrompt(const char* prompt, int minimum, int maximum) {
  m_strPrompt = prompt;
  m_nMin = minimum;
  m_nMax = maximum;
}

void CDlg_Number::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_NUMBER_PROMPT, m_prompt);
  DDX_Control(dx, IDC_NUMBER_EDIT, m_edit);
}

BOOL CDlg_Number::OnInitDialog() {
  CDialog::OnInitDialog();
  CString prompt;
  prompt.Format("%s\nЗначение должно быть:\n   - от %d\n   - до %d", m_strPrompt.GetString(), m_nMin, m_nMax);
  m_prompt.SetWindowText(prompt);
  if (m_nInitial >= 0) {
    CString initial;
    initial.Format("%ld", static_cast<long>(m_nInitial));
    m_edit.SetWindowText(initial);
  }
  return TRUE;
}

void CDlg_Number::OnOK() {
  CString text;
  m_edit.GetWindowText(text);
  int value = ReadLeadingNumber(text);
  m_nValue = value;
  if (m_nMin <= value && value < m_nMax) {
    EndDialog(value);
    return;
  }
  AfxMessageBox("Недопустимы номер!", MB_OK);
}

void CDlg_Number::OnCancel() { EndDialog(-1); }

namespace dlg_number_screen {

void TakeDlgNumber(ScreenShot& shot) {
  CDlg_Number dialog;
  dialog.SetPrompt("Номер промплощадки.", 1, 10000);
  dialog.SetInitialValue(2);
  shot.TakeModal(dialog);
}

}  // namespace dlg_number_screen

REGISTER_SCREEN("dlg_number", dlg_number_screen::TakeDlgNumber);
