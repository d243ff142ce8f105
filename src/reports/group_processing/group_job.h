#pragma once
// GroupJob: one run of a job of the group-processing window, as a scope. It shows the
// wait window, sets the keep-running flag and (for a batch job) the batch flag and the
// window's running flag, and on every way out clears what it set and closes the window. The job polls it
// at its own cadence (once per enterprise or file); a poll pumps pending messages and
// tells whether "Отмена" or the window's "Выход" stopped the run.

#include <cstdint>

#include "platform/text/cstring.h"

class BulkProgress;

class GroupJob {
 public:
  // A count job sets only the keep-running flag: its inner messages are not silenced
  // and the window's "Выход" does not stop it.
  enum Scope { kBatch, kKeepRunningOnly };
  GroupJob(uint8_t& running, BulkProgress& wait, const CString& text, int32_t user, Scope scope = kBatch);
  ~GroupJob();
  GroupJob(const GroupJob&) = delete;
  GroupJob& operator=(const GroupJob&) = delete;

  // False once the run was stopped.
  bool Poll();
  BulkProgress& Progress() { return wait_; }
  // The job's line of the action log: the workstation, 34 and the text.
  void Log(const CString& text) const;

 private:
  uint8_t& running_;
  BulkProgress& wait_;
  int32_t user_;
  bool batch_;
};
