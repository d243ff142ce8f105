#pragma once
// What a batch job over many files could not do, for the list the user gets at the end.

#include <vector>

#include "platform/text/cstring.h"

struct BatchOutcome {
  std::vector<CString> held;    // files held by another user, left as they were
  std::vector<CString> failed;  // further failures of the job, one line each
  bool cancelled = false;
};
