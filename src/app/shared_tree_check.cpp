/*
 * Walks the data folders in a fixed order, looks each one up in the text of the mount table and
 * turns the first hit into a warning, which start-up shows in a message box. One hit ends the
 * search, so several affected folders still give one message.
 */
#include "app/shared_tree_check.h"

#include "common/file_lock.h"
#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/sys/mount_locks.h"
#include "platform/ui_services.h"

CString LocalLocksWarning(const std::string& mountinfo) {
  for (const CString* folder : {&_base_patch, &_pl_fact_patch, &_dog_patch, &_archive_patch, &_doc_patch,
                                &_task_patch, &_norm_patch, &_sprav_patch}) {
    const std::string system = LocalLocksFileSystem(mountinfo, folder->GetString());
    if (system.empty()) continue;
    CString text;
    // The lease in milliseconds is rounded up to seconds and one is added: 2500 gives 3499 / 1000
    // = 3, shown as 4.
    text.Format(
        "Папка данных %s находится в файловой системе %s, которая не передает блокировки файлов другим "
        "рабочим местам. Программа блокирует общие файлы и в ней, но рабочее место, завершившееся аварийно во "
        "время работы с файлом, задержит работу других рабочих мест с этим файлом на время до %d с.\n\n"
        "Чтобы задержки не было, подключите папку данных так, чтобы блокировки передавались серверу (для SMB - "
        "клиентом ядра без параметра nobrl).",
        ShownPath(*folder).GetString(), system.c_str(), (LockLeaseMs() + 999) / 1000 + 1);
    return text;
  }
  return CString();
}

void WarnOfLocalLocks() {
  std::string mountinfo;
  // Without a readable mount table there is nothing to judge by, so start-up goes on silently.
  if (!ReadWholeFile("/proc/self/mountinfo", mountinfo)) return;
  const CString warning = LocalLocksWarning(mountinfo);
  if (!warning.IsEmpty()) AfxMessageBox(warning, MB_ICONWARNING);
}
