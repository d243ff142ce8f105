/*
 * Runs the caller's step on each matching file in turn, with a fresh lock per file. Progress is
 * counted before the lock is tried, so files skipped as held advance the count too.
 */
#include "common/locked_file_walk.h"

#include "common/file_lock.h"
#include "common/shared_change.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

void ForEachLockedFile(const CString& folder, const char* pattern, const char* stepFormat, const char* holder,
                       BulkProgress* progress, BatchOutcome& outcome,
                       const std::function<void(const CString& path)>& step) {
  int count = 0;
  for (const FindEntry& entry : FindNames(folder + pattern)) {
    if (entry.isDirectory) continue;
    UiPumpMessages();
    CString text;
    text.Format(stepFormat, entry.name.GetString());
    if (progress) progress->Step(text, ++count);
    const CString path = folder + entry.name;
    FileLock lock;
    if (!TakeSharedFileLock(lock, path, [&] { return lock.Lock(path, holder); })) {
      outcome.held.push_back(path);
    } else {
      step(path);
      lock.Unlock();
    }
    // Asked after the unlock, so a cancel leaves no lock held; without a progress the walk runs to
    // its end.
    if (progress && !progress->Continue()) {
      outcome.cancelled = true;
      return;
    }
  }
}
