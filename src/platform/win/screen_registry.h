#pragma once
// make screens: each window registers, beside its own code, how it shows itself with
// example contents. The screens program draws every registered window (a top-level
// window with its caption bar and frame) into a PNG, and lists every static, button,
// check box, radio button and group box whose text does not fit the part of its
// rectangle that its windows show, every edit with a text that is not shown whole, and
// every control that its windows' edges cut. Texts that callers set at run time are drawn too: a
// caller registers a screen of the window with the longest text it sets, and the pages
// are drawn at the smallest size their host gives them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/text/cstring.h"

class CDialog;
class CWnd;

class ScreenShot {
 public:
  // An empty folder only checks the texts and writes no picture.
  ScreenShot(std::string name, std::string folder);

  // Draws the window as it is now and checks its texts. A screen may take several
  // windows: the second and later pictures get "_2", "_3" ... after the name.
  bool Take(CWnd* window);
  // Runs the modal dialog; once it is shown, prepare acts on it (may be empty), the
  // picture is taken and the dialog ends with IDCANCEL. Needs the test driver installed.
  bool TakeModal(CDialog& dialog, const std::function<void(CDialog&)>& prepare = {});

  const std::string& Name() const { return name_; }
  // The key sweep's: Take hands each window to it, with the window's number in the
  // screen, in place of drawing it; TakeModal runs no dialog none of whose windows it
  // wants. The windows a dialog takes, its preparation's before its own, are learnt as
  // it runs and kept in `spans` (a dialog's first window -> the one after its last).
  std::function<void(CWnd*, size_t)> visit;
  std::function<bool(size_t)> wants;
  std::map<size_t, size_t>* spans = nullptr;
  // The pictures written, and the texts found not to fit ("id 1057 "...": needs 190x40, has 187x30").
  std::vector<std::string> pictures;
  std::vector<CString> clipped;

 private:
  // "name.png", then "name_2.png" ...
  std::string PictureName(size_t number) const;
  std::string name_;
  std::string folder_;
};

// A folder of a screen's own for the example files it writes: made fresh in the system's
// temporary folder under a name no other run takes, removed with all it holds when the
// screen is done. Its path ends with "/"; empty when it could not be made (said on
// stderr), and then the screen's example files fail.
class ScreenFolder {
 public:
  explicit ScreenFolder(const char* name);
  ~ScreenFolder();
  ScreenFolder(const ScreenFolder&) = delete;
  ScreenFolder& operator=(const ScreenFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// For the example files a screen writes before its picture: `written`, and when false
// names the file on stderr, so that the screen stops without a picture and counts as failed.
bool ExampleFileWritten(bool written, const char* path);

using ScreenMaker = void (*)(ScreenShot& shot);
struct RegisteredScreen {
  const char* name;
  ScreenMaker make;
};

// Adds a screen; a name used twice is a logic_error (the second would hide the first).
bool RegisterScreen(const char* name, ScreenMaker make);
// Every registered screen, ordered by name.
std::vector<RegisteredScreen> RegisteredScreens();

#define VORUN_SCREEN_JOIN2(a, b) a##b
#define VORUN_SCREEN_JOIN(a, b) VORUN_SCREEN_JOIN2(a, b)
// In a window's source file: REGISTER_SCREEN("dlg_number", [](ScreenShot& shot) { ... });
#define REGISTER_SCREEN(name, make) \
  static const bool VORUN_SCREEN_JOIN(registeredScreen, __COUNTER__) = RegisterScreen(name, make)

// The window's statics, buttons, check boxes, radio buttons and group boxes (and those of
// its child windows) whose text does not fit their rectangle in their font, or the part
// of it within their windows' edges; its edits with a text that lie partly beyond those
// edges or are lower than a line; and every control that those edges cut.
std::vector<CString> FindClippedTexts(CWnd* window);
