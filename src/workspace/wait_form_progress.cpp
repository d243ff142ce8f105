#include "workspace/wait_form_progress.h"

void WaitFormProgress::SetCount(int count) {
  if (!wait_ || !wait_->GetSafeHwnd()) return;
  CString text;
  text.Format("%d", count);
  wait_->m_Count.SetWindowText(text);
  wait_->m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, count));
}

void WaitFormProgress::SetPosition(int position) {
  if (wait_ && wait_->GetSafeHwnd()) wait_->m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(position));
}

void WaitFormProgress::SetText(const char* text) {
  if (wait_ && wait_->GetSafeHwnd()) wait_->m_Title.SetWindowText(text);
}
