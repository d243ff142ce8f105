#pragma once
// GroupJob: one run of a job of the group-processing window, as a scope. It shows the
// wait window, sets the batch flag, the keep-running flag and the window's running
// flag, and on every way out clears the three and closes the window. The job polls it
// at its own cadence (once per enterprise or file); a poll pumps pending messages and
// tells whether "Отмена" or the window's "Выход" stopped the run. The files the job
// could not read are named once it has ended.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

class BulkProgress;

// The flags a job sets: all three, or the keep-running flag alone (the window's "Выход"
// then only closes the window, and the job stops by "Отмена").
enum class GroupJobFlags { All, KeepRunningOnly };

class GroupJob {
 public:
  GroupJob(uint8_t& running, BulkProgress& wait, const CString& text, int32_t user,
           GroupJobFlags flags = GroupJobFlags::All);
  ~GroupJob();
  GroupJob(const GroupJob&) = delete;
  GroupJob& operator=(const GroupJob&) = delete;

  // False once the run was stopped.
  bool Poll();
  BulkProgress& Progress() { return wait_; }
  // The job's line of the action log: the workstation, 34 and the text.
  void Log(const CString& text) const;
  // The data files the job's walk could not read, named when the job ends.
  std::vector<CString>& Unread() { return unread_; }

 private:
  std::vector<CString> unread_;
  uint8_t& running_;
  BulkProgress& wait_;
  int32_t user_;
  GroupJobFlags flags_;
};
