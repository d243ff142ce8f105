/*
 * Ties the flags and the wait window of one run to an object's lifetime, so a job that returns
 * early or throws still lowers what it raised.
 */
#include "reports/group_processing/group_job.h"

#include "common/action_log.h"
#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/unread_files.h"
#include "platform/ui_services.h"

namespace group_job {

constexpr int32_t kGroupJobAction = 34;

}  // namespace group_job

GroupJob::GroupJob(uint8_t& running, BulkProgress& wait, const CString& text, int32_t user, GroupJobFlags flags)
    : running_(running), wait_(wait), user_(user), flags_(flags) {
  g_bKeepRunning = 1;
  if (flags_ == GroupJobFlags::All) {
    g_bBatchMode = 1;
    running_ = 1;
  }
  wait_.Open(text);
}

GroupJob::~GroupJob() {
  g_bKeepRunning = 0;
  if (flags_ == GroupJobFlags::All) {
    g_bBatchMode = 0;
    running_ = 0;
  }
  // The wait window goes before the message box, which holds the destructor until answered; the
  // flags are already down by then.
  wait_.Close();
  if (!unread_.empty())
    AfxMessageBox("Файлы, которые не удалось прочитать, пропущены." + UnreadFilesNote(unread_),
                  MB_OK | MB_ICONWARNING);
}

bool GroupJob::Poll() {
  // Continue() comes first, so a flag cleared by a handler running inside it stops this same poll.
  return wait_.Continue() && g_bKeepRunning != 0 && (flags_ == GroupJobFlags::KeepRunningOnly || running_ != 0);
}

void GroupJob::Log(const CString& text) const {
  WriteActionLog(user_, g_HostName, group_job::kGroupJobAction, text);
}
