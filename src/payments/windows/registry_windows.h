#pragma once
// The windows of other parts of the program that the payer registry and the selection
// attributes window open. Each part installs its own; while a hook is empty its button
// does nothing.

#include <cstdint>
#include <functional>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class CWnd;

// A task type chosen in the task types window.
struct ChosenTaskType {
  int32_t number = 0;
  CString name;
  CTime date;
};

struct RegistryWindows {
  // The task types window in its picking mode: true when a type was chosen with OK.
  std::function<bool(CWnd* parent, ChosenTaskType& chosen)> taskTypes;
  // The revenue plan window ("143. План").
  std::function<void(CWnd* parent)> plan;
};

RegistryWindows& GetRegistryWindows();
