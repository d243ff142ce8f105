#include "workspace/workspace_host.h"

WorkspaceHost* g_WorkspaceHost = nullptr;
