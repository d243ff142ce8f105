#pragma once
// The headless test driver: takes the user's place for every modal dialog, popup menu,
// file and folder dialog and shell open, and acts on controls by id as the user would
// (click, type, choose, press keys), through the same paths as real input. A modal
// dialog goes to the handler given for its template id, or else to the next handler
// given for any dialog, so that a test never acts on another dialog than it meant.
// Message boxes are answered by the tests' message recorder (by text, or in order),
// which stands behind AfxMessageBox.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/ui_hooks.h"

class CWnd;
struct TreeItem;

class WinTestDriver : public UiHooks {
 public:
  using ModalHandler = std::function<void(CDialog&)>;

  // Creates the application (offscreen without a display) and installs itself.
  WinTestDriver();
  ~WinTestDriver() override;

  // The next modal dialog of the template goes to the handler, which acts on it and
  // ends it; a dialog without a handler, or one that a handler leaves open, ends with
  // IDCANCEL and is counted.
  void OnModal(UINT templateId, ModalHandler handler) { modals_.push_back({templateId, std::move(handler)}); }
  // The next modal dialog that no handler of its own template waits for.
  void OnNextModal(ModalHandler handler) { modals_.push_back({kAnyTemplate, std::move(handler)}); }
  // The next popup menu, the kit's bitmap menu included, chooses the command (0: none);
  // menusShown keeps each menu's items.
  void ChooseNextMenuCommand(UINT id) { menus_.push_back(id); }
  // The next file or folder dialog answers the path, or Cancel with nullopt.
  void AnswerNextFileDialog(std::optional<CString> path) { files_.push_back(std::move(path)); }
  void AnswerNextFolderDialog(std::optional<CString> path) { folders_.push_back(std::move(path)); }

  // What the program showed.
  std::vector<UINT> modalTemplates;  // template ids of the modal dialogs, in order
  int unendedModals = 0;             // dialogs the driver had to end itself
  std::vector<UINT> unhandledModals;  // template ids of the dialogs that found no handler
  std::vector<UINT> modelessTemplates;  // template ids of the modeless dialogs created, in order
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<CString> refusedFiles;  // answers an open dialog's filter does not list
  std::vector<CString> shellOpened;
  std::vector<std::vector<CString>> menusShown;  // the texts of each popup menu's items ("" for a separator)
  std::vector<POINT> menuPoints;  // the screen point each popup menu was asked for

  // Acting on a window's controls by id.
  // The modeless dialog of the template created last, while its window exists.
  CDialog* Modeless(UINT templateId) const;
  // What was left undone: handlers that no dialog took, dialogs that found none or were
  // left open; empty when the script and the program agreed.
  CString Leftovers() const;

  static CWnd* Item(CWnd* window, int id);
  static void Click(CWnd* window, int id);
  // Gives the control the focus and types the text, character by character.
  static void Type(CWnd* window, int id, const char* text);
  // Types the text where the window's focus is, following the focus as it moves.
  static void TypeHere(CWnd* window, const char* text);
  // Gives the control the focus and pastes the text with Ctrl+V from the clipboard.
  static void Paste(CWnd* window, int id, const char* text);
  // Selects all of an edit's text and types the new one over it.
  static void Retype(CWnd* window, int id, const char* text);
  // A combo box or list box entry as the user picks it.
  static void Choose(CWnd* window, int id, int index);
  // A click (or a double click) on a list view's cell.
  static void ClickListItem(CWnd* window, int id, int row, int column = 0, bool doubleClick = false);
  static void ClickTab(CWnd* window, int id, int index);
  // A click (or a double click) on a tree view's item.
  static void ClickTreeItem(CWnd* window, int id, TreeItem* item, bool doubleClick = false);
  // A date picker's day (keeping its time of day) or time of day (keeping its day) as the
  // user sets it, with the change reported as the user's.
  static void PickDate(CWnd* window, int id, int year, int month, int day);
  static void PickTime(CWnd* window, int id, int hour, int minute, int second);
  // A click of the right button on the control at a point of it (its middle with x, y
  // below 0): the press, the release and the context-menu request, as the user makes them.
  // Id 0 is the window's own background.
  static void RightClick(CWnd* window, int id, int x = -1, int y = -1);
  // A key pressed and released where the window's focus is (Shift, Ctrl held when asked).
  static void PressKey(CWnd* window, unsigned virtualKey, bool shift = false, bool ctrl = false);
  // The same key as the window system delivers it to the window's screen window, its
  // shortcuts first (a button's mnemonic with Alt): a window that a modal window shuts
  // out never gets it. A letter is its capital's code (Unicode for a Cyrillic one).
  static void PressKeyFromScreen(CWnd* window, unsigned virtualKey, bool shift = false, bool ctrl = false,
                                 bool alt = false);
  // The same key to the box of the layer's own that is shown now (a message box, which has
  // no window object); false when there is none.
  static bool PressKeyInBox(unsigned virtualKey, bool shift = false, bool ctrl = false, bool alt = false);
  // The mouse on a window at a point of its client area: WM_LBUTTONDOWN, WM_LBUTTONUP,
  // WM_LBUTTONDBLCLK or WM_MOUSEMOVE as the user makes them.
  static void Mouse(CWnd* window, UINT message, int x, int y);
  // Runs the action once the event loop is running (inside a modal loop that starts now).
  static void Later(std::function<void()> action);
  static CString Text(CWnd* window, int id);
  static bool SavePng(CWnd* window, const char* path);
  // Paints the window with its children into an off-screen image, as a repaint of the
  // screen would; returns the image's width.
  static int Render(CWnd* window);
  // Lets posted messages, timers and repaints run.
  static void Pump();

  void OnModal(CDialog& dialog) override;
  // The window system activates the closed dialog's owner from its queue.
  void OnModalClosed() override { Pump(); }
  void OnModeless(CDialog& dialog) override;
  UINT OnPopupMenu(CMenu& menu, CWnd* owner, POINT at) override;
  void OnMenuWindow(CMenu& menu, std::function<void(UINT)> choose) override;
  bool OnFileDialog(const FileDialogRequest& request, CString& path) override;
  bool OnFolderDialog(const CString& title, CString& path) override;
  void OnShellOpen(const CString& target) override { shellOpened.push_back(target); }

 private:
  static constexpr UINT kAnyTemplate = 0xFFFFFFFF;
  // Keeps the menu's texts and takes the next command to choose, 0 for none.
  UINT TakeMenuCommand(CMenu& menu);
  struct Pending {
    UINT templateId;
    ModalHandler handler;
  };
  std::deque<Pending> modals_;
  struct ModelessRecord {
    CDialog* dialog;
    uint64_t serial;  // the life of its window, so that a window made since in its place is not taken
  };
  std::vector<ModelessRecord> modeless_;
  std::deque<UINT> menus_;
  std::deque<std::optional<CString>> files_;
  std::deque<std::optional<CString>> folders_;
  UiHooks* previous_;
};
