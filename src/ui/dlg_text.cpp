/*
 * Passes one text through m_strText in both directions: OnInitDialog copies it into the edit, and
 * every change made by the user copies the whole edit back at once. The member is therefore
 * already changed when the window closes, and Cancel does not restore it, so a caller has to look
 * at DoModal's result before using the text.
 */
#include "ui/dlg_text.h"

#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace {

// ES_WANTRETURN makes Enter start a new line in the text, and neither button is a default button.
const bool textRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_TEXT, "Текст", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 399, 125, "MS Sans Serif", 8,
    {
        {IDC_TEXT_EDIT, "EDIT", "",
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 2, 2, 395, 99},
        {IDOK, "BUTTON", "ОК", BS_PUSHBUTTON | WS_TABSTOP, 2, 107, 32, 16},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 365, 107, 32, 16},
    }});

}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Text, CDialog)
  ON_EN_CHANGE(IDC_TEXT_EDIT, &CDlg_Text::OnChangeText)
END_MESSAGE_MAP()

CDlg_Text::CDlg_Text(CWnd* parent) : CDialog(IDD_TEXT, parent) {}

void CDlg_Text::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TEXT_EDIT, m_edit);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, IDOK, m_btnOK);
}

BOOL CDlg_Text::OnInitDialog() {
  // Must come first: it runs the data exchange that attaches the controls used below.
  CDialog::OnInitDialog();
  m_btnOK.SetStyle(CThemeButton::stylePush);
  m_btnOK.m_bGradient = 1;
  m_btnOK.SetBitmap(205, RGB(255, 255, 255));
  m_btnOK.SetLook(CThemeButton::lookBitmap);
  m_btnCancel.SetStyle(CThemeButton::stylePush);
  m_btnCancel.m_bGradient = 1;
  m_btnCancel.SetBitmap(279, RGB(255, 255, 255));
  m_btnCancel.SetLook(CThemeButton::lookBitmap);
  m_edit.SetWindowText(m_strText);
  return TRUE;
}

// Only the user's typing counts: the text that OnInitDialog puts in is no change.
void CDlg_Text::OnChangeText() {
  // A change made while the focus is elsewhere is ignored, so code that fills the edit itself must
  // also set m_strText.
  if (GetFocus() != &m_edit) return;
  m_edit.GetWindowText(m_strText);
  m_bChanged = 1;
}

namespace dlg_text_screen {

void TakeDlgText(ScreenShot& shot) {
  CDlg_Text dialog;
  // A multiline edit breaks lines at \r\n, not at \n alone.
  dialog.m_strText = "Расчёт выполнен по данным инвентаризации 2019 года.\r\nЛимиты на размещение отходов утверждены до 2024 года.";
  shot.TakeModal(dialog);
}

}  // namespace dlg_text_screen

REGISTER_SCREEN("dlg_text", dlg_text_screen::TakeDlgText);
