/*
 * Serves the platform's date-time picker calls from a Qt widget. Calls that need the picker look
 * it up through Picker() and give their failure value when the window has no such widget. Times
 * cross between CTime and QDateTime as seconds since the epoch, so fractions of a second are lost
 * on the way back.
 */
#include "platform/win/date_time_ctrl.h"

#include "platform/win/control_widgets.h"
#include "platform/win/qt_bridge.h"

namespace {

QDateTime ToQt(const CTime& time) { return QDateTime::fromSecsSinceEpoch(time.GetTime()); }
CTime FromQt(const QDateTime& time) { return CTime(static_cast<int32_t>(time.toSecsSinceEpoch())); }

}  // namespace

DateTimeWidget* CDateTimeCtrl::Picker() const { return dynamic_cast<DateTimeWidget*>(GetWidget()); }

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysDateTimePick32", "", style, rect, parent, id);
}

BOOL CDateTimeCtrl::SetRange(const CTime* low, const CTime* high) {
  DateTimeWidget* picker = Picker();
  if (!picker) return FALSE;
  // Signals stay blocked until the function returns, so a new range that moves the value is not
  // announced as a change by the user.
  QSignalBlocker block(picker);
  picker->SetRange(low ? ToQt(*low) : QDateTime(QDate(1752, 9, 14), QTime(0, 0)),
                   high ? ToQt(*high) : QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
  return TRUE;
}

DWORD CDateTimeCtrl::GetRange(CTime* low, CTime* high) const {
  DateTimeWidget* picker = Picker();
  if (!picker) return 0;
  if (low) *low = FromQt(picker->Low());
  if (high) *high = FromQt(picker->maximumDateTime());
  return GDTR_MIN | GDTR_MAX;
}

DWORD CDateTimeCtrl::GetTime(CTime& time) const {
  DateTimeWidget* picker = Picker();
  if (!picker) return GDT_ERROR;
  if (!picker->HasValue()) return GDT_NONE;
  time = FromQt(picker->Value());
  return GDT_VALID;
}

BOOL CDateTimeCtrl::SetTime(const CTime* time) {
  DateTimeWidget* picker = Picker();
  // Null is refused unless the style has DTS_SHOWNONE, as only such a picker can be empty.
  if (!picker || (!time && !(GetStyle() & DTS_SHOWNONE))) return FALSE;
  QSignalBlocker block(picker);
  if (time) {
    QDateTime value = ToQt(*time);
    picker->SetValue(&value);
  } else {
    picker->SetValue(nullptr);
  }
  return TRUE;
}

BOOL CDateTimeCtrl::SetFormat(const char* format) {
  DateTimeWidget* picker = Picker();
  if (!picker) return FALSE;
  // The platform writes literal text in single quotes, as Qt does; "tt" is the AM/PM mark.
  QString f = ::ToQt(format);
  // "hh:mm tt" becomes "hh:mm AP", which Qt shows as 12-hour time with AM or PM.
  f.replace(QStringLiteral("tt"), QStringLiteral("AP"));
  picker->setDisplayFormat(f);
  return TRUE;
}
