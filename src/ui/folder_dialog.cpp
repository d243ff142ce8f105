#include "ui/folder_dialog.h"

#include "platform/win/file_dialog.h"

CFolderDialog::CFolderDialog(const char* title, const char* startFolder, CWnd* parent, UINT)
    : m_strTitle(title), m_strStartFolder(startFolder ? startFolder : ""), m_pOwner(parent) {}

// The platform's folder picker opens on the start folder and takes only existing
// folders, so there is no browser callback to serve.
INT_PTR CFolderDialog::DoModal() {
  m_strFolderPath.Empty();
  CString chosen;
  if (!BrowseForFolder(m_pOwner, m_strTitle, m_strStartFolder, chosen)) return 2;
  if (chosen.IsEmpty()) return -1;
  m_strFolderPath = chosen;
  return 1;
}
