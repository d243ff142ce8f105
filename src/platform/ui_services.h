#pragma once
// The plain interface through which code without windows reaches the user interface:
// message boxes and the message pump. The window layer installs the real services at
// start-up; tests install a recorder that logs the texts and gives scripted answers.

#include <cstdint>

#include "platform/base_types.h"

// Message box styles and answers, with the platform's values.
enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_TYPEMASK = 0xF,
  MB_ICONERROR = 0x10,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
};
// System colour indexes of the platform.
enum : int { COLOR_WINDOW = 5 };

enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

class UiServices {
 public:
  virtual ~UiServices() = default;
  virtual int MessageBox(const char* text, const char* caption, unsigned type) = 0;
  // Handles the pending window messages and returns.
  virtual void PumpMessages() = 0;
  // While a lock is awaited, between Begin and End (which may nest): the wait cursor,
  // and of the pending messages only painting and timers handled, the user's input left
  // queued for after the wait, so that no click enters a handler that is still waiting.
  virtual void BeginLockWait() {}
  virtual void PumpWhileLockAwaited() { PumpMessages(); }
  virtual void EndLockWait() {}
  // The platform's system colour; without a user interface the window background is white.
  virtual COLORREF SysColor(int index) { return index == COLOR_WINDOW ? 0xFFFFFF : 0; }
};

// Installs the services (nullptr restores the console fallback) and returns the previous ones.
UiServices* SetUiServices(UiServices* services);

// A message box over the program's active window; the answer is IDOK, IDYES ...
int AfxMessageBox(const char* text, unsigned type = MB_OK);
int UiMessageBox(const char* text, const char* caption, unsigned type);
void UiPumpMessages();
void UiBeginLockWait();
void UiPumpWhileLockAwaited();
void UiEndLockWait();
COLORREF GetSysColor(int index);
