#pragma once
// The Win32 types, message numbers, notification codes and style bits that the
// program's windows use, with the platform's values, so that window code reads as it
// was written.

#include <cstdint>

#include "platform/ui_services.h"

class CWnd;
class CBrush;
struct CursorData;

using UINT_PTR = uintptr_t;
using INT_PTR = intptr_t;
using DWORD_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
// A window handle is the window object itself.
using HWND = CWnd*;
enum : int { FALSE = 0, TRUE = 1 };
// A brush as colour requests return it; icons and cursors are one kind of handle here.
using HBRUSH = CBrush*;
using HCURSOR = const CursorData*;
using HICON = HCURSOR;

inline WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
inline WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
inline WPARAM MAKEWPARAM(unsigned lo, unsigned hi) { return (lo & 0xFFFF) | ((hi & 0xFFFF) << 16); }
inline LPARAM MAKELPARAM(unsigned lo, unsigned hi) { return static_cast<LPARAM>(MAKEWPARAM(lo, hi)); }
inline constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline int GetRValue(COLORREF c) { return c & 0xFF; }
inline int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
inline int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

struct POINT { LONG x = 0, y = 0; };
struct SIZE { LONG cx = 0, cy = 0; };
struct RECT { LONG left = 0, top = 0, right = 0, bottom = 0; };

struct CPoint : POINT {
  CPoint() = default;
  CPoint(LONG px, LONG py) { x = px; y = py; }
  // The point of a mouse message: signed x in the low word of lParam, y in the high.
  explicit CPoint(LPARAM lParam)
      : CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))) {}
};
// The lParam of a mouse message at the point, the reverse of CPoint(LPARAM).
inline LPARAM PointParam(CPoint p) {
  return MAKELPARAM(static_cast<unsigned>(static_cast<short>(p.x)), static_cast<unsigned>(static_cast<short>(p.y)));
}
struct CSize : SIZE {
  CSize() = default;
  CSize(LONG w, LONG h) { cx = w; cy = h; }
};
struct CRect : RECT {
  CRect() = default;
  CRect(LONG l, LONG t, LONG r, LONG b) { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& r) : RECT(r) {}
  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  void OffsetRect(LONG dx, LONG dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void DeflateRect(LONG dx, LONG dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
  void InflateRect(LONG dx, LONG dy) { DeflateRect(-dx, -dy); }
  friend bool operator==(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

// The message a window is handling, as the platform hands it over.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// The common head of every WM_NOTIFY record.
struct NMHDR {
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};

// Window messages.
enum : UINT {
  WM_CREATE = 0x0001,
  WM_DESTROY = 0x0002,
  WM_SIZE = 0x0005,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_SETTEXT = 0x000C,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_ERASEBKGND = 0x0014,
  // The common number of the colour requests below, under which message maps name them.
  WM_CTLCOLOR = 0x0019,
  WM_ICONERASEBKGND = 0x0027,
  WM_QUERYDRAGICON = 0x0037,
  WM_CONTEXTMENU = 0x007B,
  WM_NOTIFY = 0x004E,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_SYSKEYDOWN = 0x0104,
  WM_INITDIALOG = 0x0110,
  WM_COMMAND = 0x0111,
  WM_SYSCOMMAND = 0x0112,
  WM_TIMER = 0x0113,
  WM_CTLCOLORMSGBOX = 0x0132,
  WM_CTLCOLOREDIT = 0x0133,
  WM_CTLCOLORLISTBOX = 0x0134,
  WM_CTLCOLORBTN = 0x0135,
  WM_CTLCOLORDLG = 0x0136,
  WM_CTLCOLORSCROLLBAR = 0x0137,
  WM_CTLCOLORSTATIC = 0x0138,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_DROPFILES = 0x0233,
  WM_USER = 0x0400,
  WM_APP = 0x8000,
  // A notification handed back to the control that sent it (MFC's reflection).
  WM_REFLECT_BASE = 0xBC00,
};

// Notification codes: signed values carried in UINT fields, as the platform does.
enum : int {
  BN_CLICKED = 0,
  BN_DOUBLECLICKED = 5,
  EN_SETFOCUS = 0x0100,
  EN_KILLFOCUS = 0x0200,
  EN_CHANGE = 0x0300,
  CBN_SELCHANGE = 1,
  CBN_DBLCLK = 2,
  CBN_SETFOCUS = 3,
  CBN_KILLFOCUS = 4,
  CBN_EDITCHANGE = 5,
  CBN_DROPDOWN = 7,
  CBN_CLOSEUP = 8,
  LBN_SELCHANGE = 1,
  LBN_DBLCLK = 2,
  STN_CLICKED = 0,
  NM_CLICK = -2,
  NM_DBLCLK = -3,
  NM_RETURN = -4,
  NM_RCLICK = -5,
  NM_SETFOCUS = -7,
  NM_KILLFOCUS = -8,
  LVN_ITEMCHANGED = -101,
  LVN_GETDISPINFO = -150,
  TVN_SELCHANGED = -402,
  TCN_SELCHANGE = -551,
  TCN_SELCHANGING = -552,
  DTN_DATETIMECHANGE = -759,
};

// Window styles.
enum : DWORD {
  WS_OVERLAPPED = 0x00000000,
  WS_TABSTOP = 0x00010000,
  WS_GROUP = 0x00020000,
  // On a top-level window the same two bits are its maximise and minimise boxes.
  WS_MAXIMIZEBOX = 0x00010000,
  WS_MINIMIZEBOX = 0x00020000,
  WS_THICKFRAME = 0x00040000,
  WS_SIZEBOX = 0x00040000,
  WS_SYSMENU = 0x00080000,
  WS_HSCROLL = 0x00100000,
  WS_VSCROLL = 0x00200000,
  WS_DLGFRAME = 0x00400000,
  WS_BORDER = 0x00800000,
  WS_CAPTION = 0x00C00000,
  WS_MAXIMIZE = 0x01000000,
  WS_CLIPCHILDREN = 0x02000000,
  WS_CLIPSIBLINGS = 0x04000000,
  WS_DISABLED = 0x08000000,
  WS_VISIBLE = 0x10000000,
  WS_MINIMIZE = 0x20000000,
  WS_CHILD = 0x40000000,
  WS_POPUP = 0x80000000,
  WS_OVERLAPPEDWINDOW = 0x00CF0000,
  WS_EX_DLGMODALFRAME = 0x00000001,
  WS_EX_TOPMOST = 0x00000008,
  WS_EX_ACCEPTFILES = 0x00000010,
  WS_EX_TRANSPARENT = 0x00000020,
  WS_EX_TOOLWINDOW = 0x00000080,
  WS_EX_WINDOWEDGE = 0x00000100,
  WS_EX_CLIENTEDGE = 0x00000200,
  WS_EX_CONTROLPARENT = 0x00010000,
  WS_EX_STATICEDGE = 0x00020000,
  WS_EX_APPWINDOW = 0x00040000,
  DS_SYSMODAL = 0x2,
  DS_3DLOOK = 0x4,
  DS_FIXEDSYS = 0x8,
  DS_SETFONT = 0x40,
  DS_MODALFRAME = 0x80,
  DS_CONTROL = 0x400,
  DS_CENTER = 0x800,
  // Control styles, in the same set so that they combine with the window styles.
  BS_PUSHBUTTON = 0x0,
  BS_DEFPUSHBUTTON = 0x1,
  BS_CHECKBOX = 0x2,
  BS_AUTOCHECKBOX = 0x3,
  BS_RADIOBUTTON = 0x4,
  BS_3STATE = 0x5,
  BS_AUTO3STATE = 0x6,
  BS_GROUPBOX = 0x7,
  BS_AUTORADIOBUTTON = 0x9,
  BS_OWNERDRAW = 0xB,
  BS_TYPEMASK = 0xF,
  BS_LEFTTEXT = 0x20,
  BS_ICON = 0x40,
  BS_BITMAP = 0x80,
  BS_LEFT = 0x100,
  BS_RIGHT = 0x200,
  BS_CENTER = 0x300,
  BS_TOP = 0x400,
  BS_BOTTOM = 0x800,
  BS_VCENTER = 0xC00,
  BS_PUSHLIKE = 0x1000,
  BS_MULTILINE = 0x2000,
  BS_NOTIFY = 0x4000,
  BS_FLAT = 0x8000,
  ES_LEFT = 0x0,
  ES_CENTER = 0x1,
  ES_RIGHT = 0x2,
  ES_MULTILINE = 0x4,
  ES_UPPERCASE = 0x8,
  ES_PASSWORD = 0x20,
  ES_AUTOVSCROLL = 0x40,
  ES_AUTOHSCROLL = 0x80,
  ES_NOHIDESEL = 0x100,
  ES_READONLY = 0x800,
  ES_WANTRETURN = 0x1000,
  ES_NUMBER = 0x2000,
  SS_LEFT = 0x0,
  SS_CENTER = 0x1,
  SS_RIGHT = 0x2,
  SS_ICON = 0x3,
  SS_BLACKRECT = 0x4,
  SS_GRAYRECT = 0x5,
  SS_WHITERECT = 0x6,
  SS_BLACKFRAME = 0x7,
  SS_GRAYFRAME = 0x8,
  SS_WHITEFRAME = 0x9,
  SS_SIMPLE = 0xB,
  SS_LEFTNOWORDWRAP = 0xC,
  SS_BITMAP = 0xE,
  SS_ETCHEDHORZ = 0x10,
  SS_ETCHEDVERT = 0x11,
  SS_ETCHEDFRAME = 0x12,
  SS_TYPEMASK = 0x1F,
  SS_NOTIFY = 0x100,
  SS_CENTERIMAGE = 0x200,
  SS_REALSIZEIMAGE = 0x800,
  SS_SUNKEN = 0x1000,
  SS_ENDELLIPSIS = 0x4000,
  CBS_SIMPLE = 0x1,
  CBS_DROPDOWN = 0x2,
  CBS_DROPDOWNLIST = 0x3,
  CBS_SORT = 0x100,
  LBS_NOTIFY = 0x1,
  LBS_SORT = 0x2,
  LVS_REPORT = 0x1,
  LVS_SINGLESEL = 0x4,
  LVS_SHOWSELALWAYS = 0x8,
  LVS_OWNERDATA = 0x1000,
  LVS_NOSORTHEADER = 0x8000,
  LVS_EX_GRIDLINES = 0x1,
  LVS_EX_CHECKBOXES = 0x4,
  LVS_EX_FULLROWSELECT = 0x20,
  LVS_EX_ONECLICKACTIVATE = 0x40,
  LVS_EX_FLATSB = 0x100,
  LVS_EX_UNDERLINEHOT = 0x800,
  TVS_HASBUTTONS = 0x1,
  TVS_HASLINES = 0x2,
  TVS_LINESATROOT = 0x4,
  TVS_SHOWSELALWAYS = 0x20,
  TCS_RIGHT = 0x2,
  TCS_BOTTOM = 0x2,
  TCS_VERTICAL = 0x80,
  DTS_SHORTDATEFORMAT = 0x0,
  DTS_UPDOWN = 0x1,
  DTS_SHOWNONE = 0x2,
  DTS_LONGDATEFORMAT = 0x4,
  DTS_TIMEFORMAT = 0x9,
  DTS_APPCANPARSE = 0x10,
  DTS_RIGHTALIGN = 0x20,
};

// Control messages that windows send by number.
enum : UINT {
  BM_GETCHECK = 0x00F0,
  BM_SETCHECK = 0x00F1,
  EM_SETSEL = 0x00B1,
  EM_SCROLLCARET = 0x00B7,
  EM_SETREADONLY = 0x00CF,
  PBM_SETRANGE = WM_USER + 1,
  PBM_SETPOS = WM_USER + 2,
  PBM_STEPIT = WM_USER + 5,
  LVM_DELETEALLITEMS = 0x1009,
  LVM_GETNEXTITEM = 0x100C,
  LVM_ENSUREVISIBLE = 0x1013,
  TCM_GETCURSEL = 0x130B,
  TCM_SETCURSEL = 0x130C,
  TCM_DELETEITEM = 0x1308,
  TCM_GETITEMRECT = 0x130A,
  TCM_GETROWCOUNT = 0x132C,
};

// The kinds of control a colour request is for (the nCtlColor of OnCtlColor).
enum : UINT { CTLCOLOR_MSGBOX = 0, CTLCOLOR_EDIT = 1, CTLCOLOR_LISTBOX = 2, CTLCOLOR_BTN = 3, CTLCOLOR_DLG = 4,
              CTLCOLOR_SCROLLBAR = 5, CTLCOLOR_STATIC = 6 };

enum : UINT { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };

// ShowWindow commands and SetWindowPos flags.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
             SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWNA = 8, SW_RESTORE = 9 };
enum : UINT { SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOACTIVATE = 0x10,
              SWP_SHOWWINDOW = 0x40, SWP_HIDEWINDOW = 0x80 };

// Virtual keys.
enum : UINT {
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
  VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23,
  VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
  VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_APPS = 0x5D, VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73,
  VK_F10 = 0x79, VK_F12 = 0x7B,
};

// System colours (COLOR_WINDOW and GetSysColor come with the user-interface services).
enum : int {
  COLOR_WINDOWTEXT = 8, COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18,
  COLOR_BTNHIGHLIGHT = 20, COLOR_ACTIVEBORDER = 10, COLOR_3DFACE = 15, COLOR_3DSHADOW = 16,
  COLOR_3DHILIGHT = 20, COLOR_3DHIGHLIGHT = 20, COLOR_WINDOWFRAME = 6, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
};
