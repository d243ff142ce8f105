#pragma once
// The data tree's file system, checked once at start-up: where it keeps byte-range locks
// to each workstation, several workstations would take one lock at once.

#include <string>

#include "platform/text/cstring.h"

// The warning for the first folder of the data tree that lies on such a file system, as
// the mounts (the text of /proc/self/mounts) give it; empty when there is none.
CString LocalLocksWarning(const std::string& mounts);
// Shows that warning, for the program's own mounts, when there is one.
void WarnOfLocalLocks();
