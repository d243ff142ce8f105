#include "ui/wait_progress.h"

#include "common/message_pump.h"
#include "ui/wait_dlg.h"

WaitProgress::WaitProgress() : enclosing_(g_bKeepRunning) { g_bKeepRunning = 1; }
WaitProgress::WaitProgress(CWaitDlg& wait) : wait_(&wait), enclosing_(g_bKeepRunning) { g_bKeepRunning = 1; }

WaitProgress::~WaitProgress() {
  Close();
  if (g_bKeepRunning != 0) g_bKeepRunning = enclosing_;
}

void WaitProgress::Open(const CString& title) {
  if (!wait_) {
    own_ = std::make_unique<CWaitDlg>();
    wait_ = own_.get();
  }
  if (!wait_->GetSafeHwnd()) wait_->Create(IDD_WAIT, nullptr);
  wait_->m_Title.SetWindowText(title);
  wait_->ShowWindow(SW_SHOW);
  wait_->UpdateWindow();
}

void WaitProgress::Close() {
  // A window of the caller's is the caller's to close.
  if (!own_) return;
  if (own_->GetSafeHwnd()) own_->DestroyWindow();
  own_.reset();
  wait_ = nullptr;
}

CWaitDlg* WaitProgress::Window() const { return wait_ && wait_->GetSafeHwnd() ? wait_ : nullptr; }

void WaitProgress::Title(const CString& text) {
  if (CWaitDlg* wait = Window()) wait->m_Title.SetWindowText(text);
}

void WaitProgress::Count(const CString& text) {
  if (CWaitDlg* wait = Window()) wait->m_Count.SetWindowText(text);
}

void WaitProgress::Range(int n) {
  if (CWaitDlg* wait = Window()) wait->m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, n));
}

void WaitProgress::Position(int i) {
  if (CWaitDlg* wait = Window()) wait->m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(i));
}

void WaitProgress::Step(const CString& text, int count) {
  CWaitDlg* wait = Window();
  if (!wait) return;
  wait->m_Detail.SetWindowText(text);
  CString number;
  number.Format("%d", count);
  wait->m_Count.SetWindowText(number);
}

bool WaitProgress::Continue() {
  PumpPendingMessages();
  return g_bKeepRunning != 0;
}

WaitJobWindow::WaitJobWindow(const char* title, bool cancellable) : cancellable_(cancellable) { Open(title); }

bool WaitJobWindow::Continue() {
  const bool going = WaitProgress::Continue();
  return going || !cancellable_;
}
