#pragma once
// The common file dialogs: CFileDialog for opening and saving files with the
// platform's filters ("Перечень (*.xls)|*.xls||"), and the folder browser.

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

class CWnd;

enum : DWORD {
  OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_NOCHANGEDIR = 0x8,
  OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000,
};

struct OPENFILENAME {
  DWORD Flags = 0;
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;
};

class CFileDialog {
 public:
  CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              CWnd* parent = nullptr);
  // IDOK with a chosen file, IDCANCEL otherwise.
  INT_PTR DoModal();
  CString GetPathName() const { return path_; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  OPENFILENAME m_ofn;

 private:
  bool open_;
  CString defaultExt_, fileName_, filter_;
  CWnd* parent_;
  CString path_;
};

// The platform's filter, "Name (*.a)|*.a|All|*.*||", as Qt's ";;"-separated list: each
// name with its pattern field in the closing brackets, "Name (*.a *.b)".
CString ConvertFileFilter(const char* filter);
// Whether the open dialog with the platform's filter lists the file name under one of
// its entries, as the toolkit's own dialog reads them; true without a filter.
bool FileFilterLists(const char* filter, const char* fileName);

// Lets the user choose a folder; true with the folder's path (without a closing "/").
bool BrowseForFolder(CWnd* owner, const char* title, const char* startFolder, CString& folder);
