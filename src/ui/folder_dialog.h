#pragma once
// CFolderDialog: the folder picker. DoModal gives 1 with the chosen folder's path (without
// a closing separator), 2 when the user cancels, -1 when the choice has no path.

#include "platform/win/dialog.h"

// Browse flags: only file-system folders; a status line with the selected path.
enum : UINT { BIF_RETURNONLYFSDIRS = 0x1, BIF_STATUSTEXT = 0x4 };

class CFolderDialog : public CDialog {
 public:
  // Every folder the picker offers is a file-system folder and it has no status line,
  // so the flags ask for nothing more.
  CFolderDialog(const char* title, const char* startFolder, CWnd* parent, UINT flags);

  INT_PTR DoModal() override;
  const CString& GetFolderPath() const { return m_strFolderPath; }

 private:
  CString m_strTitle;
  CString m_strStartFolder;
  CWnd* m_pOwner;
  CString m_strFolderPath;
};
