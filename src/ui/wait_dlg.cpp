/*
 * Defines the templates of two modeless busy windows, binds their controls to public members, and
 * turns a batch job's outcome into one message. A caller creates and shows a window, then writes
 * straight to its members. A stop goes back through g_bKeepRunning: the button clears it, and the
 * operation sees that when it next tests the flag. The screen functions show both windows with
 * sample text.
 */
#include "ui/wait_dlg.h"

#include "common/message_pump.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "platform/win/window_layer.h"
#include "platform/ui_services.h"

namespace {

// No system menu, so no close box: "Отмена" is the only way to stop from here.
const bool waitRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WAIT, "", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 250, 104, "MS Sans Serif", 8,
    {
        {IDC_WAIT_PROGRESS, "msctls_progress32", "", WS_BORDER, 7, 62, 236, 10},
        {IDC_WAIT_COUNT_LABEL, "STATIC", "Количество позиций:", SS_LEFT | SS_CENTERIMAGE, 7, 80, 76, 14},
        {IDC_WAIT_COUNT, "STATIC", "", SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN, 85, 80, 60, 14},
        {IDC_WAIT_CANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 183, 79, 60, 16},
        {IDC_WAIT_TITLE, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_TABSTOP | WS_BORDER, 7, 7,
         236, 28},
        {IDC_WAIT_DETAIL, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_TABSTOP | WS_BORDER, 7, 38,
         236, 20},
    }});

// Has no button and, below, no handler that touches g_bKeepRunning, so this window informs without
// offering a stop.
const bool waitPacketRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WAIT_PACKET, "Ожидайте", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SYSMODAL, 0, 0, 160, 40,
    "MS Sans Serif", 8,
    {
        {IDC_WAIT_PACKET_TEXT, "STATIC", "Ожидание пакета данных ...", SS_CENTER | SS_CENTERIMAGE, 7, 7, 146, 26},
    }});

}  // namespace

BEGIN_MESSAGE_MAP(CWaitDlg, CDialog)
  ON_BN_CLICKED(IDC_WAIT_CANCEL, &CWaitDlg::OnCancel)
END_MESSAGE_MAP()

CWaitDlg::CWaitDlg(CWnd* parent) : CDialog(IDD_WAIT, parent) {}

// The controls exist only after Create, so the members are not to be used on a window that has
// merely been constructed.
void CWaitDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_WAIT_DETAIL, m_Detail);
  DDX_Control(dx, IDC_WAIT_CANCEL, m_Cancel);
  DDX_Control(dx, IDC_WAIT_COUNT_LABEL, m_CountLabel);
  DDX_Control(dx, IDC_WAIT_COUNT, m_Count);
  DDX_Control(dx, IDC_WAIT_TITLE, m_Title);
  DDX_Control(dx, IDC_WAIT_PROGRESS, m_Progress);
}

// The Cancel button keeps the button's default look.
BOOL CWaitDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  MarkBusyWindow(*this);
  return TRUE;
}

// Only lowers the flag and lets the base class finish; nothing is unwound here. The click is
// handled while the operation pumps messages, as WaitProgress::Continue does before it reads the
// flag.
void CWaitDlg::OnCancel() {
  g_bKeepRunning = 0;
  CDialog::OnCancel();
}

// Enter and Escape neither press a button nor close the window.
BOOL CWaitDlg::PreTranslateMessage(MSG* msg) {
  // FALSE leaves the message to ordinary dispatch, past the base class's dialog keys, where Escape
  // would count as a cancel and end a long operation.
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

CDlg_WaitPacket::CDlg_WaitPacket(CWnd* parent) : CDialog(IDD_WAIT_PACKET, parent) {}

void CDlg_WaitPacket::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_WAIT_PACKET_TEXT, m_Text); }

BOOL CDlg_WaitPacket::OnInitDialog() {
  CDialog::OnInitDialog();
  MarkBusyWindow(*this);
  return TRUE;
}

void ShowBatchOutcome(const BatchOutcome& outcome) {
  CString text;
  if (!outcome.held.empty()) {
    text += "Не обработаны файлы, открытые другими пользователями:\n";
    for (const CString& file : outcome.held) text += file + "\n";
  }
  if (!outcome.failed.empty()) {
    // The blank line parts the two lists: with no held files the text is still empty here and the
    // message starts at this heading.
    if (!text.IsEmpty()) text += "\n";
    text += "Не выполнено:\n";
    for (const CString& line : outcome.failed) text += line + "\n";
  }
  if (outcome.cancelled) text += "\nОбработка прервана пользователем.";
  if (!text.IsEmpty()) AfxMessageBox(text);
}

namespace wait_dlg_screen {

void TakeWaitDlg(ScreenShot& shot) {
  CWaitDlg wait;
  wait.Create(IDD_WAIT, nullptr);
  wait.ShowWindow(SW_SHOW);
  wait.m_Title.SetWindowText("Загрузка справочников...");
  wait.m_Detail.SetWindowText("Справочник отходов (ФККО)");
  wait.m_Count.SetWindowText("8");
  wait.m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 8));
  wait.m_Progress.SendMessage(PBM_SETPOS, 3);
  shot.Take(&wait);
}

}  // namespace wait_dlg_screen

REGISTER_SCREEN("wait_dlg", wait_dlg_screen::TakeWaitDlg);

namespace wait_dlg_screen {

// Two shots of one window: the template's own text, then a text set through m_Text.
void TakeWaitPacket(ScreenShot& shot) {
  CDlg_WaitPacket box;
  box.Create(IDD_WAIT_PACKET, nullptr);
  box.ShowWindow(SW_SHOW);
  shot.Take(&box);
  box.m_Text.SetWindowText("Запрос данных ...");
  shot.Take(&box);
}

}  // namespace wait_dlg_screen

REGISTER_SCREEN("wait_packet", wait_dlg_screen::TakeWaitPacket);
