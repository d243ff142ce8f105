#pragma once
// One task set for a payer (element TASK of the payer payment file). A payer has at
// most one task per pair of type and year.

#include <cstdint>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct TaskRecord {
  int32_t II = 0;  // number of the responsible user
  int32_t I = 0;   // number of the task within the payer
  int32_t IT = 0;  // type of task
  int16_t YT = 0;  // year the task is for
  CTime DS;        // date set
  CTime DE;        // deadline
  CTime DI;        // date done; 0 = not done
  CString N;       // note
  CTime TI;        // time of the mark, a time of day on 1 January 2000
  CTime DA;        // date of the mark; 0 = not marked
  UnreadDates unread_dates;  // the dates whose texts did not read as dates

  void Clear() { *this = TaskRecord(); }
  // Appends one TASK.
  void WriteXml(pugi::xml_node parent) const;
  // Clears the task and reads a TASK; false for an empty node.
  bool ReadXml(const pugi::xml_node& node);
};
