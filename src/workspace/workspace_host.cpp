/*
 * Holds the single host pointer and reads the user through it, tolerating null.
 */
#include "workspace/workspace_host.h"

WorkspaceHost* g_WorkspaceHost = nullptr;

_USER_REC* HostUser() { return g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr; }

int32_t HostUserId() {
  const _USER_REC* user = HostUser();
  return user ? user->id : 0;
}
