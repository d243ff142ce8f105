#include "norms/windows/norm_window_support.h"

#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "workspace/workspace_host.h"

const _USER_REC* NormUser() { return g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr; }

bool SaveNormStore(_NORM_STORE& store) {
  if (store.SaveNorms()) return true;
  CString text;
  text.Format("Ошибка записи файла нормативов!\n\n%s", ShownPath(store._getFileName()).GetString());
  AfxMessageBox(store.SaveFailureText(text), MB_OK | MB_ICONERROR);
  store._changed = 1;
  return false;
}

void SaveNormChange(_NORM_STORE& store) {
  // The caller keeps the change in its window either way; the failure has been shown.
  static_cast<void>(SaveNormStore(store));
}
