#pragma once
// The key sweep over a window: every control of it that takes the focus is given the
// focus in turn and sent each key that acts window-wide, as the window system delivers
// it (its shortcuts first, so that Alt with a button's mnemonic presses the button).
// The keys are Tab, Shift+Tab, the page keys in pairs that step forth and back, F1 to
// F12, the menu key, Shift+F10, Alt with the window's mnemonics and with the letters the
// program's pages take (B, F, J) and one that none takes, then Space, Return and Escape.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/test_driver.h"

class CWnd;

struct SweepKey {
  CString name;  // "Ctrl+Shift+Tab", "Alt+У"
  unsigned vk;   // the virtual key, or a letter's capital (Unicode for a Cyrillic one)
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Where a window's sweep stands: the control and its key sent next.
struct SweepStep {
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
};

class KeySweep {
 public:
  // Called just before each key (what it tells of the key's effect is not known yet) and
  // just after it (when its window may be gone).
  std::function<void(const SweptKey&)> beforeKey;
  std::function<void(const SweptKey&)> afterKey;

  // Sends the keys from the step on, up to the last (true), or up to one that made the
  // window leave or a control that a key took away: false, the step then standing where a
  // fresh window is to go on.
  bool SweepWindow(CWnd* window, SweepStep& step);

  long controls = 0;  // the controls of the windows swept, each counted once
  long keys = 0;      // the keys sent
};

// The keys of the sweep over the window, in the order sent.
std::vector<SweepKey> SweepKeysOf(CWnd* window);

// The widgets of the windows destroyed go, as they would once the event loop is back: the
// sweep runs a screen again and again from outside any event loop.
void DeleteDestroyedWidgets();

// The sweep's driver: a menu in a window of its own closes unchosen, as the user leaves it,
// so that its loop never waits.
class SweepDriver : public WinTestDriver {
 public:
  void OnMenuWindow(CMenu& menu, std::function<void(UINT)> choose) override;
};
