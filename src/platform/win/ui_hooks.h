#pragma once
// Where a test driver takes the place of the user: every modal dialog after its
// OnInitDialog, every popup menu, file and folder dialog, and every document the shell
// would open. Without hooks the layer shows the real windows.

#include <functional>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

class CDialog;
class CMenu;
class CWnd;

struct FileDialogRequest {
  bool open = true;  // false: a save dialog
  CString title;
  CString fileName;  // the initial name or pattern
  CString defaultExt;
  CString filter;  // "Name (*.xls)|*.xls||"
  CString initialDir;
};

class UiHooks {
 public:
  virtual ~UiHooks() = default;
  // The dialog is created, initialised and shown; the hook acts on it and ends it.
  virtual void OnModal(CDialog& dialog) = 0;
  // The modal dialog is gone and its owner was asked to become active again.
  virtual void OnModalClosed() {}
  // A modeless dialog has been created and initialised (it may not be shown yet).
  virtual void OnModeless(CDialog&) {}
  // The menu asked for at the screen point; the chosen command, or 0 for none.
  virtual UINT OnPopupMenu(CMenu& menu, CWnd* owner, POINT at) = 0;
  // A menu drawn in a window of its own is open and runs its loop; choose(id) picks the
  // command as a click on its item would, choose(0) closes it unchosen.
  virtual void OnMenuWindow(CMenu&, std::function<void(UINT)>) {}
  // Fills path and answers true, or answers false for Cancel.
  virtual bool OnFileDialog(const FileDialogRequest& request, CString& path) = 0;
  virtual bool OnFolderDialog(const CString& title, CString& path) = 0;
  // A document that the shell would open now (already checked to lie inside the base tree).
  virtual void OnShellOpen(const CString& target) = 0;
};

// Installs the hooks (nullptr removes them) and returns the previous ones.
UiHooks* SetUiHooks(UiHooks* hooks);
UiHooks* GetUiHooks();
