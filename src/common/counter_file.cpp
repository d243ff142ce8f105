#include "common/counter_file.h"

#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

bool CounterFileLock::Lock(const CString& path, const char* holder,
                           const std::function<bool(const std::string& text)>& read) {
  Unlock();
  if (!lock_.LockAfterWait(path, holder)) return false;
  std::string text;
  if (!FileExists(path) || (ReadWholeFile(path, text) && read(text))) {
    path_ = path;
    return held_ = true;
  }
  lock_.Unlock();
  AfxMessageBox("Файл не прочитан: " + ShownPath(path), MB_OK);
  return false;
}

bool CounterFileLock::Write(const std::string& text) {
  if (!held_) return false;
  if (WriteWholeFile(path_, text)) return true;
  AfxMessageBox("Файл не записан: " + ShownPath(path_), MB_OK);
  return false;
}

void CounterFileLock::Unlock() {
  if (!held_) return;
  lock_.Unlock();
  held_ = false;
}
