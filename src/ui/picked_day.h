#pragma once
// The day a date picker shows.

#include "common/period_dates.h"
#include "platform/win/date_time_ctrl.h"

// The picker's day at 00:00; 0 when it holds no date.
inline CTime PickedDay(const CDateTimeCtrl& picker) {
  CTime time;
  if (picker.GetTime(time) != GDT_VALID) return CTime();
  return DayOf(time);
}

// An empty field takes the picker's day; a field with a date keeps it.
inline void TakePickedDayIfEmpty(const CDateTimeCtrl& picker, CTime& field) {
  if (field.GetTime() == 0) field = PickedDay(picker);
}
