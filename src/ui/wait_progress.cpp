/*
 * Drives the wait window for long operations and for the wait on a held lock file, tying both to
 * g_bKeepRunning. A run saves the flag, raises it to 1 and at its end restores the saved value,
 * unless a stop has cleared it. In between, Continue pumps messages and tells whether to go on.
 */
#include "ui/wait_progress.h"

#include <algorithm>

#include "common/file_lock.h"
#include "common/message_pump.h"
#include "platform/win/screen_registry.h"
#include "platform/win/window_layer.h"
#include "ui/wait_dlg.h"

// The initializer saves the flag before the body raises it; the other way round the enclosing
// run's value would be lost.
WaitProgress::WaitProgress() : enclosing_(g_bKeepRunning) { g_bKeepRunning = 1; }
WaitProgress::WaitProgress(CWaitDlg& wait) : wait_(&wait), enclosing_(g_bKeepRunning) { g_bKeepRunning = 1; }

WaitProgress::~WaitProgress() {
  Close();
  // Say the outer run left 1: a normal end puts 1 back, while a stop leaves 0, so the outer
  // Continue returns false too.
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
  // It pointed into own_; null makes Window() report no window and lets a later Open create a new
  // one.
  wait_ = nullptr;
}

// The handle is tested too, since a caller's CWaitDlg may not be created yet; the setters then do
// nothing.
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
  // Called even when the job cannot be cancelled, because the window still needs its messages
  // pumped.
  const bool going = WaitProgress::Continue();
  return going || !cancellable_;
}

namespace wait_progress {

// The wait window as the lease's wait shows it: the holder, the seconds left, and the
// lease's part gone by in the progress bar of `range` seconds; no count of items.
void ShowLeaseWait(CWaitDlg& wait, const char* holder, int secondsLeft, int range) {
  CString title, detail;
  title.Format("Занят: %s", holder);
  detail.Format("Рабочее место, которое держит файл, не отвечает. Файл освободится через %d с.", secondsLeft);
  wait.m_Title.SetWindowText(title);
  wait.m_Detail.SetWindowText(detail);
  wait.m_CountLabel.ShowWindow(SW_HIDE);
  wait.m_Count.ShowWindow(SW_HIDE);
  wait.m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, range));
  // With 27 of 30 seconds left the bar stands at 3; more seconds than the range give 0, not a
  // negative position.
  wait.m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(std::max(range - secondsLeft, 0)));
}

class LeaseWaitWindow : public LeaseWaitView {
 public:
  bool Waiting(const char* holder, int secondsLeft) override {
    if (!wait_) Open(secondsLeft);
    ShowLeaseWait(*wait_, holder, secondsLeft, range_);
    PumpPendingMessages();
    return g_bKeepRunning != 0;
  }

  // As a long operation's window: "Отмена" clears the flag, which an enclosing run sees.
  void Done() override {
    // Without a wait there is no saved flag to give back, so nothing is touched.
    if (!wait_) return;
    wait_->DestroyWindow();
    wait_.reset();
    if (g_bKeepRunning != 0) g_bKeepRunning = enclosing_;
  }

 private:
  void Open(int secondsLeft) {
    enclosing_ = g_bKeepRunning;
    g_bKeepRunning = 1;
    // The first call's seconds set the full bar for the whole wait, at least 1 so that the range
    // is not empty.
    range_ = std::max(secondsLeft, 1);
    wait_ = std::make_unique<CWaitDlg>();
    wait_->Create(IDD_WAIT, nullptr);
    ShutOutOtherWindows(*wait_);
    wait_->ShowWindow(SW_SHOW);
    wait_->UpdateWindow();
  }

  std::unique_ptr<CWaitDlg> wait_;
  int32_t enclosing_ = 0;
  int range_ = 1;
};

void TakeLeaseWait(ScreenShot& shot) {
  CWaitDlg wait;
  wait.Create(IDD_WAIT, nullptr);
  wait.ShowWindow(SW_SHOW);
  ShowLeaseWait(wait, "Администратор платежей Иванова Мария Александровна (WS-BUH-02)", 27, 30);
  shot.Take(&wait);
}

}  // namespace wait_progress

REGISTER_SCREEN("lease_wait", wait_progress::TakeLeaseWait);

void InstallLeaseWaitWindow() {
  // Static, so the pointer handed over stays valid after this function returns.
  static wait_progress::LeaseWaitWindow window;
  SetLeaseWaitView(&window);
}
