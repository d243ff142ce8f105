#pragma once
// A batch job's walk over the files of a folder, each file under its lock file.

#include <functional>

#include "common/batch_outcome.h"
#include "common/bulk_progress.h"
#include "platform/text/cstring.h"

// Runs the step on every file of the folder that matches the pattern, each while its
// lock is held with the holder text; a file another user holds is skipped and listed in
// outcome.held. Before each file messages are pumped and the progress gets the step
// text (stepFormat with the file's name) and the running count; once the progress tells
// of a cancel the walk ends after the current file.
void ForEachLockedFile(const CString& folder, const char* pattern, const char* stepFormat, const char* holder,
                       BulkProgress* progress, BatchOutcome& outcome,
                       const std::function<void(const CString& path)>& step);
