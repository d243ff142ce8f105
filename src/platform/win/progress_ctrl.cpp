/*
 * Drives a Qt progress bar as the platform's progress control. Bar looks the widget up anew for
 * the methods, so without a QProgressBar behind the window they return 0 or do nothing. The step
 * is kept on the widget as a dynamic property, beside Qt's own range and position.
 */
#include "platform/win/progress_ctrl.h"

#include <QProgressBar>

namespace {

QProgressBar* Bar(const CWnd* wnd) { return qobject_cast<QProgressBar*>(wnd->GetWidget()); }

}  // namespace

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("msctls_progress32", "", style, rect, parent, id);
}

void CProgressCtrl::SetRange32(int low, int high) {
  if (QProgressBar* bar = Bar(this)) {
    // Read before setRange, since Qt resets a value that falls outside the new range.
    int position = bar->value();
    bar->setRange(low, high > low ? high : low);
    bar->setValue(position < low ? low : position > high ? high : position);
  }
}

void CProgressCtrl::GetRange(int& low, int& high) const {
  QProgressBar* bar = Bar(this);
  low = bar ? bar->minimum() : 0;
  high = bar ? bar->maximum() : 0;
}

int CProgressCtrl::SetPos(int position) {
  QProgressBar* bar = Bar(this);
  if (!bar) return 0;
  int previous = bar->value();
  // Clamped here because QProgressBar ignores a value outside its range.
  bar->setValue(position < bar->minimum() ? bar->minimum() : position > bar->maximum() ? bar->maximum() : position);
  return previous;
}

int CProgressCtrl::GetPos() const { return Bar(this) ? Bar(this)->value() : 0; }

int CProgressCtrl::OffsetPos(int delta) { return SetPos(GetPos() + delta); }

int CProgressCtrl::SetStep(int step) {
  QProgressBar* bar = Bar(this);
  if (!bar) return 0;
  int previous = bar->property("step").toInt();
  bar->setProperty("step", step);
  return previous;
}

// Past the end the bar starts again from the bottom, as the platform's does.
int CProgressCtrl::StepIt() {
  QProgressBar* bar = Bar(this);
  if (!bar) return 0;
  int next = bar->value() + bar->property("step").toInt();
  // With a range of 0 to 100, position 95 and step 10 give 105, which becomes 5.
  if (next > bar->maximum()) next = bar->minimum() + (next - bar->maximum());
  return SetPos(next);
}
