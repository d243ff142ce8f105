#pragma once
// Dialog templates as data: the dialog's size in dialog units, caption, styles and
// font, and its controls with id, class, caption, style and rectangle in dialog units.
// Dialog units become pixels through the base units of the dialog's font.

#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

struct DialogItem {
  int id = -1;  // -1 (IDC_STATIC) for a control that no code addresses
  const char* className = "STATIC";  // "EDIT", "BUTTON", "SysListView32", or a custom class
  const char* text = "";
  DWORD style = 0;  // the control's own style bits, WS_TABSTOP, WS_GROUP, WS_DISABLED ...
  int x = 0, y = 0, cx = 0, cy = 0;
  DWORD exStyle = 0;
  bool hidden = false;  // created without WS_VISIBLE
};

struct DialogTemplate {
  UINT id = 0;
  const char* caption = "";
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;  // WS_CHILD for pages
  int x = 0, y = 0, cx = 0, cy = 0;
  const char* fontName = "MS Sans Serif";
  int fontSize = 8;
  std::vector<DialogItem> items;
  DWORD exStyle = 0;  // WS_EX_TOPMOST, WS_EX_TOOLWINDOW ...
};

// Adds a template to the program's resources; true, so that a source file can register
// its templates in a static initialiser, in the dialog's own source file (which the
// program links because it uses the dialog). A template id registered twice, or a
// control id used twice in one template, is a std::logic_error: a program with such a
// template stops at start-up with the reason rather than show the wrong window.
bool RegisterDialogTemplate(const DialogTemplate& dialog);
const DialogTemplate* FindDialogTemplate(UINT id);
// What is wrong with a template ("" when nothing): a control id used twice, a control
// class that is neither a platform control nor a registered window class.
CString CheckDialogTemplate(const DialogTemplate& dialog);
// The ids of every registered template, in order.
std::vector<UINT> DialogTemplateIds();

// The base units of a font: the average width of its letters and its height, in pixels.
struct DialogBaseUnits {
  int x = 6;
  int y = 13;
};
DialogBaseUnits GetDialogBaseUnits(const char* fontName, int fontSize);
// A rectangle in dialog units (left, top, width, height) in pixels.
CRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);
