#pragma once
// WaitProgress: the wait window (dialog 162) behind a long operation's progress. It
// drives a window its caller keeps, or opens and owns one of its own; "Отмена" clears
// g_bKeepRunning, and every step pumps pending messages.

#include <memory>

#include "common/bulk_progress.h"

class CWaitDlg;

class WaitProgress : public BulkProgress {
 public:
  WaitProgress();
  explicit WaitProgress(CWaitDlg& wait);
  ~WaitProgress() override;

  // Without a window of the caller's, creates its own without a parent and shows it.
  void Open(const CString& title) override;
  void Close() override;
  void Title(const CString& text) override;
  void Count(const CString& text) override;
  void Range(int n) override;
  void Position(int i) override;
  bool Continue() override;

  // The window while it is shown, null otherwise.
  CWaitDlg* Window() const;

 private:
  CWaitDlg* wait_ = nullptr;
  std::unique_ptr<CWaitDlg> own_;
};
