/*
 * Declares a progress control whose position moves by SetPos, OffsetPos and StepIt within the
 * limits of SetRange; its state lies in the widget, not here.
 */
#pragma once
// CProgressCtrl: the progress bar (msctls_progress32).

#include "platform/win/wnd.h"

class CProgressCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short low, short high) { SetRange32(low, high); }
  void SetRange32(int low, int high);
  void GetRange(int& low, int& high) const;
  // Returns the previous position.
  int SetPos(int position);
  int GetPos() const;
  int OffsetPos(int delta);
  int SetStep(int step);
  int StepIt();
};
