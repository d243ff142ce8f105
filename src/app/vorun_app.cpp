#include "app/vorun_app.h"

#include "app/vorun_dlg.h"
#include "app/workspace_host_impl.h"
#include "common/global_state.h"
#include "common/user_password.h"
#include "payments/payer_list.h"
#include "platform/sys/system_info.h"
#include "platform/win/shell.h"

CVorunApp::CVorunApp(const char* programFolder)
    : programFolder_(programFolder ? CString(programFolder) : GetProgramFolder()) {}

CVorunApp::~CVorunApp() { StopPayerLoader(); }

BOOL CVorunApp::InitInstance() {
  SetDefaultFolders(programFolder_);
  g_HostName = GetLocalHostName();
  LoadFolderSettings();
  LoadPasswordKey(g_ProgramFolder);
  // Files named in data open only inside the program's base tree.
  SetShellOpenRoot(g_ProgramFolder + "base\\");
  StartPayerLoader();
  InstallWorkspaceHost();
  {
    CVorunDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
  }
  // The loader stops after the file it reads; nothing it holds outlives the program.
  StopPayerLoader();
  return FALSE;
}
