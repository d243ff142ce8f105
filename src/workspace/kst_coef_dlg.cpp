/*
 * Lets the user pick one of five fixed coefficients with radio buttons and keeps the result in
 * m_dKst. The caller sets m_dKst before the dialog opens, OnInitDialog checks the matching button,
 * and OnOK writes the checked button's value back. The table kChoices links buttons and values in
 * both directions, so a new choice needs a template entry and a table entry.
 */
#include "workspace/kst_coef_dlg.h"

#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace kst_coef_dlg {

const DWORD kRadio = BS_AUTORADIOBUTTON | BS_MULTILINE | WS_TABSTOP;

// Registered during static initialisation, before a dialog can look the template up. WS_GROUP on
// the first radio and on OK bounds the group within which the radios switch each other off.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_KST_COEF, "Коэффициенты к плате за размещение отходов", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0, 0, 251, 196, "MS Sans Serif", 8,
    {
        {IDC_KST_NONE, "BUTTON", "Кст = 1. Стимулирующий коэффициент отсутствует", kRadio | WS_GROUP, 11, 10, 230,
         13},
        {IDC_KST_05, "BUTTON",
         "Кст = 0,5. При размещении отходов IV, V классов опасности, которые образовались при утилизации ранее "
         "размещенных отходов перерабатывающей и добывающей промышленности",
         kRadio, 11, 28, 230, 32},
        {IDC_KST_067, "BUTTON",
         "Кст = 0,67. При размещении отходов III класса опасности, которые образовались в процессе обезвреживания "
         "отходов II класса опасности",
         kRadio, 11, 64, 230, 32},
        {IDC_KST_049, "BUTTON",
         "Кст = 0,49. При размещении отходов IV класса опасности, которые образовались в процессе обезвреживания "
         "отходов III класса опасности",
         kRadio, 11, 100, 230, 32},
        {IDC_KST_033, "BUTTON",
         "Кст = 0,33. При размещении отходов IV класса опасности, которые образовались в процессе обезвреживания "
         "отходов II класса опасности",
         kRadio, 11, 136, 230, 32},
        {IDOK, "BUTTON", "", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 2, 178, 32, 16},
        {IDCANCEL, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 217, 178, 32, 16},
    }});

// The radio buttons with their values, in the order OK reads them.
const struct {
  int id;
  double value;
} kChoices[] = {{IDC_KST_NONE, 0.0}, {IDC_KST_05, 0.5}, {IDC_KST_067, 0.67}, {IDC_KST_049, 0.49}, {IDC_KST_033, 0.33}};

}  // namespace kst_coef_dlg

CKstCoefDlg::CKstCoefDlg(CWnd* parent) : CDialog(IDD_KST_COEF, parent) {}

void CKstCoefDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Ok);
  DDX_Control(dx, IDCANCEL, m_Cancel);
}

// Exact comparison works for values that OnOK stored, since both come from kChoices. 0.49 finds
// its button, while 0.490001 falls back to the one for no coefficient.
int CKstCoefDlg::RadioForValue(double kst) {
  for (const auto& choice : kst_coef_dlg::kChoices)
    if (choice.value != 0.0 && kst == choice.value) return choice.id;
  return IDC_KST_NONE;
}

BOOL CKstCoefDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const COLORREF white = RGB(255, 255, 255);
  m_Cancel.SetStyle(CThemeButton::stylePush);
  m_Cancel.SetBitmap(279, white);
  m_Cancel.SetLook(CThemeButton::lookBitmap);
  m_Ok.SetStyle(CThemeButton::stylePush);
  m_Ok.SetBitmap(205, white);
  m_Ok.SetLook(CThemeButton::lookBitmap);
  // Needs the controls made by the base call, and identifiers that run without a gap from
  // IDC_KST_NONE to IDC_KST_033.
  CheckRadioButton(IDC_KST_NONE, IDC_KST_033, RadioForValue(m_dKst));
  return TRUE;
}

void CKstCoefDlg::OnOK() {
  // m_dKst is written here and not on each click, so Cancel leaves the caller's value.
  for (const auto& choice : kst_coef_dlg::kChoices)
    if (IsDlgButtonChecked(choice.id)) m_dKst = choice.value;
  EndDialog(IDOK);
}

REGISTER_SCREEN("kst_coef_dlg", [](ScreenShot& shot) {
  CKstCoefDlg dialog;
  dialog.m_dKst = 0.49;
  shot.TakeModal(dialog);
});
