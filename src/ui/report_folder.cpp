#include "ui/report_folder.h"

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/win/shell.h"

void OpenReportFolder() {
  const CString folder = _base_patch + "Xml_Rep\\";
  CreateFolderTree(folder);
  ShellExecute(nullptr, "open", folder, nullptr, nullptr, SW_SHOWNORMAL);
}
