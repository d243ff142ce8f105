#pragma once
// The application object: one per program, whose InitInstance does the program's work.
// A program whose InitInstance returns FALSE ends after it without a message loop.

#include "platform/win/win_types.h"

class CWnd;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance() { return FALSE; }
  virtual int ExitInstance() { return 0; }
  // Starts the window layer, runs InitInstance and, when it returns TRUE, the message
  // loop; returns ExitInstance's result.
  int Run();

  CWnd* m_pMainWnd = nullptr;
};

// The program's application object; null before it is constructed.
CWinApp* AfxGetApp();
