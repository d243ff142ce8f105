#pragma once
// The batch changes of the selection attributes window: per button the operation
// number, its question and its title, and the task fields of a request.

#include <cstdint>

#include "model/rep_filter.h"
#include "platform/sys/ctime.h"

struct SelectionOperation {
  int button;
  int16_t number;
  const char* question;
  const char* title;
  uint16_t categoryBit;  // 207: 2, 4, 8 or 16; 0 otherwise
};

// The operation of a button of the window, null for another id.
const SelectionOperation* FindSelectionOperation(int button);

// The dates of a task change: a date is 0 when its box is not ticked.
struct TaskDates {
  CTime start, deadline, done;
  bool Any() const { return start.GetTime() != 0 || deadline.GetTime() != 0 || done.GetTime() != 0; }
};
// The task type, the year that identifies it and the dates into the request's task fields.
void SetTaskFields(_REP_FILTER& request, int32_t type, int typeYear, const TaskDates& dates);
// A picked moment as its calendar day at 00:00:00 local time; 0 stays 0.
CTime DayStart(const CTime& moment);
