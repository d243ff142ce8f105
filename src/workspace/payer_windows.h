#pragma once
// The windows of other subsystems that the enterprise details dialog opens for one
// payer, and the task types it names. The window's own code installs its opener; while
// none is installed the button does nothing. Each runs modally over the parent.

#include <vector>

#include "model/user_spr.h"
#include "payments/task_record.h"
#include "platform/text/cstring.h"

class CWnd;

struct PayerWindows {
  // The task window on a copy of one task over the payer's tasks (index its place in
  // them, -1 for a new task): true when it ended with OK and reports a change.
  bool (*task)(CWnd* parent, TaskRecord& task, const std::vector<TaskRecord>& tasks, int index) = nullptr;
  // "%ld. %s" of the number and name of a task type of a year; empty while none is known.
  CString (*taskTypeTitle)(int32_t type, int16_t year) = nullptr;
  void (*documents)(CWnd* parent, const CString& inn) = nullptr;
  void (*charges)(CWnd* parent, const CString& inn) = nullptr;
  void (*contracts)(CWnd* parent, const CString& inn, _USER_REC* user) = nullptr;
  void (*archive)(CWnd* parent, const CString& inn, _USER_REC* user) = nullptr;
};

extern PayerWindows g_PayerWindows;
