#pragma once
// What the shell gave the program: opening a document with its associated program
// and the files dropped onto a window.

#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

// The files of one drop, handed to WM_DROPFILES; the layer frees it after the message.
struct DropFiles {
  std::vector<CString> files;
  CPoint point;  // client coordinates of the window that takes the drop
};
using HDROP = DropFiles*;

// With index 0xFFFFFFFF: the number of files. Otherwise copies the file's path into
// the buffer (when one is given) and returns its length.
UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size);
BOOL DragQueryPoint(HDROP drop, POINT* point);
void DragFinish(HDROP drop);

// The folder inside which the shell may open documents; set at start-up to the base
// tree. Nothing is opened while it is empty.
void SetShellOpenRoot(const char* folder);
const CString& GetShellOpenRoot();

enum : int { SE_ERR_FNF = 2, SE_ERR_ACCESSDENIED = 5, SE_ERR_NOASSOC = 31 };
// Verb "open" (or none) on a file opens it with its associated program when it lies
// inside the open root; "http:", "https:" and "mailto:" addresses go to the browser or
// the mail program. Never through a command line. Returns a value above 32 on success,
// an SE_ERR_ code otherwise.
intptr_t ShellExecute(HWND owner, const char* verb, const char* file, const char* parameters,
                      const char* directory, int show);
// Opens a file or folder that the user chose in the program's own file or folder dialog
// with its associated program, wherever it lies; never a path read from data.
intptr_t ShellOpenChosen(const char* path);
// Opens a file that the program itself placed in the folder (the user's temporary
// folder) with its associated program, when its real path lies inside that folder.
intptr_t ShellOpenInside(const char* folder, const char* file);
