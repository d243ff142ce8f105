/*
 * Finds the contract files with one folder listing, retries the lock on a client's file for as
 * long as the user agrees, and shows a shortened list of the files a run left unwritten.
 */
#include "contract_reports/contract_folder.h"

#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/shared_change.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

std::vector<CString> ListContractFiles() {
  std::vector<CString> paths;
  // The kind of each entry from the listing: no status call per file.
  for (const FindEntry& entry : FindNames(_dog_patch + kContractFileNames)) {
    // A folder whose name fits the mask is left out. The listing gives bare names, so the folder
    // path goes in front.
    if (!entry.isDirectory) paths.push_back(_dog_patch + entry.name);
  }
  return paths;
}

bool LockClientFile(FileLock& lock, const CString& path, const CString& key, const char* holder) {
  // Each pass makes a fresh attempt, and only a taken lock or a refusal ends the loop.
  while (!TakeSharedFileLock(lock, path, [&] { return lock.Lock(path, holder); })) {
    CString question;
    question.Format(
        "Предприятие: %s\n\nОткрыто другим пользователем.\n\nДля продолжения обновления его необходимо "
        "закрыть.\n\nПовторить попытку?",
        key.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES) return false;
  }
  return true;
}

void ShowUnwrittenFiles(const char* heading, const std::vector<CString>& lines) {
  constexpr size_t kListed = 20;
  if (lines.empty()) return;
  CString text = heading;
  text += "\n";
  for (size_t i = 0; i < lines.size() && i < kListed; ++i) text += "\n" + lines[i];
  // With 23 lines, 20 are shown and the tail says 3; exactly 20 get no tail.
  if (lines.size() > kListed) text.AppendFormat("\n... и еще %d", static_cast<int>(lines.size() - kListed));
  AfxMessageBox(text);
}
