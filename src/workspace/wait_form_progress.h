#pragma once
// A wait window as the progress display of the printed forms: the item count, the
// position of the bar and the title; a window that is gone shows nothing.

#include "office/forms/form_common.h"
#include "ui/wait_dlg.h"

class WaitFormProgress : public FormProgress {
 public:
  explicit WaitFormProgress(CWaitDlg* wait) : wait_(wait) {}
  void SetCount(int count) override;
  void SetPosition(int position) override;
  void SetText(const char* text) override;

 private:
  CWaitDlg* wait_;
};
