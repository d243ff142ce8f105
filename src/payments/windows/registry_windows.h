#pragma once
// The windows of other parts of the program that the payer registry and the selection
// attributes window open. Each part installs its own; while a hook is empty its button
// does nothing.

#include <cstdint>
#include <functional>

#include "contracts/tasks/task_type.h"

class CWnd;

struct RegistryWindows {
  // The task types window in its picking mode: true when a type was chosen with OK.
  std::function<bool(CWnd* parent, TaskType& chosen)> taskTypes;
  // The revenue plan window ("143. План").
  std::function<void(CWnd* parent)> plan;
};

RegistryWindows& GetRegistryWindows();
