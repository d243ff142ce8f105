#pragma once
// The data tree's file system, checked once at start-up: where it keeps byte-range locks
// to each workstation, the locks still hold, but a workstation that ends while it holds
// one delays the others by the lease of the lock files.

#include <string>

#include "platform/text/cstring.h"

// The warning for the first folder of the data tree that lies on such a file system, as
// the mount table (the text of /proc/self/mountinfo) gives it; empty when there is none.
CString LocalLocksWarning(const std::string& mountinfo);
// Shows that warning, for the program's own mounts, when there is one.
void WarnOfLocalLocks();
