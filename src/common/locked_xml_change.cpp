/*
 * Makes reading, changing and writing an XML file one step under its lock.
 */
#include "common/locked_xml_change.h"

#include "common/file_lock.h"
#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

bool ChangeXmlUnderLock(const char* path, XmlLineEnd lineEnd, const char* saveFailure,
                        const std::function<CString(pugi::xml_document& doc)>& change) {
  FileLock lock;
  if (!lock.LockAfterWait(path, LockHolderText())) return false;
  pugi::xml_document doc;
  // A missing file is no failure: doc stays empty and change fills it.
  if (FileExists(path) && !LoadXmlFile(doc, path)) {
    lock.Unlock();
    AfxMessageBox("Файл не прочитан: " + ShownPath(path));
    return false;
  }
  const CString refusal = change(doc);
  if (!refusal.IsEmpty()) {
    // Released first, so that no other workstation waits while the message stands open.
    lock.Unlock();
    AfxMessageBox(refusal);
    return false;
  }
  const bool saved = SaveXmlFile(doc, path, "", lineEnd);
  lock.Unlock();
  if (!saved) AfxMessageBox(saveFailure);
  return saved;
}
