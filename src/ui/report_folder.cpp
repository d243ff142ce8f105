/*
 * Makes the report folder, hands it to the shell, and shows one error box when either step fails.
 */
#include "ui/report_folder.h"

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"
#include "platform/win/shell.h"

void OpenReportFolder() {
  const CString folder = _base_patch + "Xml_Rep\\";
  CreateFolderTree(folder);
  // ShellExecute reports success with a value above 32.
  if (DirectoryExists(folder) && ShellExecute(nullptr, "open", folder, nullptr, nullptr, SW_SHOWNORMAL) > 32) return;
  CString text;
  text.Format("Не удалось открыть папку отчетов: %s", cp1251::FromUtf8(NativePath(folder)).c_str());
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
}
