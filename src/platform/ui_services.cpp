/*
 * Forwards message boxes, pumping, lock waits and system colours to the one installed service
 * object. The global pointer to it is not null at any time: it starts at the console fallback and
 * goes back there when nullptr is installed. SetUiServices takes no ownership, so an installed
 * object must outlive its installation.
 */
#include "platform/ui_services.h"

#include <cstdio>

namespace {

// Without a user interface a box is printed and given its safe answer: the button that
// changes nothing.
class ConsoleServices : public UiServices {
 public:
  int MessageBox(const char* text, const char*, unsigned type) override {
    std::fprintf(stderr, "%s\n", text ? text : "");
    // The mask drops the icon and default-button bits: MB_YESNO | MB_ICONQUESTION is 0x24, masked
    // 0x4, and answers IDNO.
    switch (type & MB_TYPEMASK) {
      case MB_OKCANCEL:
      case MB_RETRYCANCEL:
      case MB_YESNOCANCEL: return IDCANCEL;
      case MB_YESNO: return IDNO;
      case MB_ABORTRETRYIGNORE: return IDABORT;
      default: return IDOK;
    }
  }
  void PumpMessages() override {}
};

ConsoleServices g_console;
UiServices* g_services = &g_console;

}  // namespace

UiServices* SetUiServices(UiServices* services) {
  UiServices* previous = g_services;
  g_services = services ? services : &g_console;
  return previous;
}

int UiMessageBox(const char* text, const char* caption, unsigned type) {
  return g_services->MessageBox(text, caption, type);
}

int AfxMessageBox(const char* text, unsigned type) { return UiMessageBox(text, nullptr, type); }

void UiPumpMessages() { g_services->PumpMessages(); }

void UiBeginLockWait() { g_services->BeginLockWait(); }

void UiPumpWhileLockAwaited() { g_services->PumpWhileLockAwaited(); }

void UiEndLockWait() { g_services->EndLockWait(); }

COLORREF GetSysColor(int index) { return g_services->SysColor(index); }
