#pragma once
// The key sweep over a window: every control of it that takes the focus is given the
// focus in turn and sent each key that acts window-wide, as the window system delivers
// it (its shortcuts first, so that Alt with a button's mnemonic presses the button).
// The page keys go first, from every control in turn, while the window is as it was made
// (or as its pages show themselves when chosen); then Tab, Shift+Tab, F1 to F12, the
// menu key, Shift+F10, Alt with the window's mnemonics and with the letters the program's
// pages take (B, F, J) and one that none takes, then Space, Return and Escape. Each key
// is judged alone: the values of the controls of the program's windows are read before
// and after it. A message box is swept too, with the keys that answer no box.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/test_driver.h"

class CWnd;
class UiServices;

struct SweepKey {
  CString name;  // "Ctrl+Shift+Tab", "Alt+У"
  unsigned vk;   // the virtual key, or a letter's capital (Unicode for a Cyrillic one)
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // A key the program gives a meaning of its own (F12, Alt with B, F or J in the
  // enterprise's boxes), which may change a control's value as it is meant to.
  bool command = false;
  bool page = false;  // Ctrl+Tab, Ctrl+PageDown and their kin
};

// Where a window's sweep stands: the pass (the page keys, then the others), the control
// and its key sent next.
struct SweepStep {
  size_t pass = 0;
  size_t control = 0;
  size_t key = 0;
  bool done = false;  // every control got every key
};

// What a key did, for the checks after it.
struct SweptKey {
  const SweepKey& key;
  const CString& control;  // "id 1008 Edit \"5260000019\""
  bool pressedButton;      // a button of the window was pressed by it
  bool windowLeft;         // the window was closed, hidden or destroyed by it
  const CString& changed;  // the controls whose value it changed: "id 1047 SysDateTimePick32: 31.12.2026 -> 21.12.2026"
  bool pagesStepped;       // it chose another tab of a tab control, whose pages show their own values
  bool focusMoved;         // it moved the focus to another control, which the window may answer
};

// The sweep's driver: a menu in a window of its own closes unchosen, as the user leaves it,
// so that its loop never waits. It counts what the program opened: dialogs, menus, file
// and folder dialogs, documents.
class SweepDriver : public WinTestDriver {
 public:
  void OnModal(CDialog& dialog) override;
  UINT OnPopupMenu(CMenu& menu, CWnd* owner, POINT at) override;
  void OnMenuWindow(CMenu& menu, std::function<void(UINT)> choose) override;
  bool OnFileDialog(const FileDialogRequest& request, CString& path) override;
  bool OnFolderDialog(const CString& title, CString& path) override;
  void OnShellOpen(const CString& target) override;

  long opened = 0;
};

class KeySweep {
 public:
  explicit KeySweep(SweepDriver& driver) : driver_(driver) {}

  // Called just before each key (what it tells of the key's effect is not known yet) and
  // just after it (when its window may be gone); afterKey answers true when the key did
  // what it must not, so that the keys after it go to a fresh window.
  std::function<void(const SweptKey&)> beforeKey;
  std::function<bool(const SweptKey&)> afterKey;

  // Sends the keys from the step on, up to the last (true), or up to one that made the
  // window leave or did what it must not, or a control that a key took away: false, the
  // step then standing where a fresh window is to go on.
  bool SweepWindow(CWnd* window, SweepStep& step);

  // Shows the box through the layer's services and sends it the keys of the sweep that
  // answer no box: all but Space and Return, and Escape only to a box of several buttons
  // without Cancel, which must ignore it. Each key goes from the box's default button,
  // which answers the box at the end. Returns what a key did beyond the box, each a
  // finding: the box answered, a menu or a window opened, a control's value changed.
  std::vector<CString> SweepBox(UiServices& layer, const char* text, const char* caption, unsigned type);

  long controls = 0;  // the controls of the windows swept, each counted once
  long keys = 0;      // the keys sent
  long boxes = 0;     // the boxes swept

 private:
  SweepDriver& driver_;
  CWnd* window_ = nullptr;  // the window being swept, whose mnemonics a box over it is sent
};

// The widgets of the windows destroyed go, as they would once the event loop is back: the
// sweep runs a screen again and again from outside any event loop.
void DeleteDestroyedWidgets();
