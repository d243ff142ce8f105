#pragma once
// WaitProgress: the wait window (dialog 162) behind a long operation's progress. It
// drives a window its caller keeps, or opens and owns one of its own. The object's life
// is the operation's run: it sets g_bKeepRunning when made, "Отмена" clears it, and every
// step pumps pending messages.

#include <cstdint>
#include <memory>

#include "common/bulk_progress.h"

class CWaitDlg;

class WaitProgress : public BulkProgress {
 public:
  WaitProgress();
  explicit WaitProgress(CWaitDlg& wait);
  // Ends the run: gives back the flag as it found it, unless the user stopped, which an
  // enclosing run must see too.
  ~WaitProgress() override;

  // Without a window of the caller's, creates its own without a parent and shows it.
  void Open(const CString& title) override;
  void Close() override;
  void Title(const CString& text) override;
  void Count(const CString& text) override;
  void Range(int n) override;
  void Position(int i) override;
  // The item in the detail line, its number in the count.
  void Step(const CString& text, int count) override;
  bool Continue() override;

  // The window while it is shown, null otherwise.
  CWaitDlg* Window() const;

 private:
  CWaitDlg* wait_ = nullptr;
  std::unique_ptr<CWaitDlg> own_;
  int32_t enclosing_;
};

// The wait window of a batch job over files, shown while the object lives. A job that is
// not cancellable runs to its end whatever the user presses.
class WaitJobWindow : public WaitProgress {
 public:
  explicit WaitJobWindow(const char* title, bool cancellable = true);
  bool Continue() override;

 private:
  bool cancellable_;
};

// The lease's wait window of the lock files (LeaseWaitView): the wait window that names the
// holder of a file whose workstation has stopped refreshing its lock, and the seconds until
// the lock is free, with "Отмена"; no other window of the program takes input meanwhile.
// Installed at start-up.
void InstallLeaseWaitWindow();
