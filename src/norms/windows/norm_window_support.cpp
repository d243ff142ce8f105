#include "norms/windows/norm_window_support.h"

#include "platform/ui_services.h"
#include "workspace/workspace_host.h"

const _USER_REC* NormUser() { return g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr; }

bool SaveNormStore(_NORM_STORE& store) {
  if (store.SaveNorms()) return true;
  AfxMessageBox("Ошибка записи файла нормативов!", MB_OK | MB_ICONERROR);
  store._changed = 1;
  return false;
}
