#pragma once
// The site the page tests run over and the workspace state around it: site 1 of the
// example payer in the base folder, the pages' host installed in batch mode.

#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "workspace/workspace_host.h"

namespace example_site {

// Starts the current enterprise file afresh as the example site, its path in the base
// folder (the folders are set first).
inline EnterpriseFile& StartSite() {
  EnterpriseFile& file = g_CurEnterpriseFile;
  file.Clear();
  file.OBJ.INN = "005260000001";
  file.OBJ.___I = 1;
  file.OBJ.N = "ООО \"Пример\"";
  file.path = _base_patch + file.EnterpriseFileName();
  file.OBJ.path = file.path;
  return file;
}

// Installs the host, in batch mode (no notices), on the period given, nothing changed.
inline void InstallHost(WorkspaceHost& host, int period) {
  g_WorkspaceHost = &host;
  g_bBatchMode = 1;
  g_CurPeriodIndex = period;
  g_bDataChanged = 0;
}

// No host, no batch mode, no file, no period, nothing changed.
inline void ResetWorkspace() {
  g_WorkspaceHost = nullptr;
  g_bBatchMode = 0;
  g_CurEnterpriseFile.Clear();
  g_CurPeriodIndex = -1;
  g_bDataChanged = 0;
}

}  // namespace example_site
