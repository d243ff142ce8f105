#include "app/shared_tree_check.h"

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/sys/mount_locks.h"
#include "platform/ui_services.h"

CString LocalLocksWarning(const std::string& mounts) {
  for (const CString* folder : {&_base_patch, &_pl_fact_patch, &_dog_patch, &_archive_patch, &_doc_patch,
                                &_task_patch, &_norm_patch, &_sprav_patch}) {
    const std::string system = LocalLocksFileSystem(mounts, folder->GetString());
    if (system.empty()) continue;
    CString text;
    text.Format(
        "Папка данных %s находится в файловой системе %s, которая не передает блокировки файлов другим "
        "рабочим местам. Если с данными работают несколько рабочих мест, они смогут одновременно изменить "
        "один файл, и изменения будут потеряны.\n\nПодключите папку данных так, чтобы блокировки "
        "передавались серверу (для SMB - без параметра nobrl).",
        ShownPath(*folder).GetString(), system.c_str());
    return text;
  }
  return CString();
}

void WarnOfLocalLocks() {
  std::string mounts;
  if (!ReadWholeFile("/proc/self/mounts", mounts)) return;
  const CString warning = LocalLocksWarning(mounts);
  if (!warning.IsEmpty()) AfxMessageBox(warning, MB_ICONWARNING);
}
