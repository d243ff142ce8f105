#pragma once
// What a batch job over many files tells its wait window, and how it learns that the
// user pressed "Отмена". A job without a window passes none.

#include <vector>

#include "platform/text/cstring.h"

class BatchProgress {
 public:
  virtual ~BatchProgress() = default;
  // The file being processed and its running number from 1.
  virtual void Step(const CString& text, int count) = 0;
  // True once the user asked to stop; the job ends after the current file.
  virtual bool Cancelled() = 0;
};

// What a batch job could not do, for the list the user gets at the end.
struct BatchOutcome {
  std::vector<CString> held;    // files held by another user, left as they were
  std::vector<CString> failed;  // further failures of the job, one line each
  bool cancelled = false;
};
