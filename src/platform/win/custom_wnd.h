#pragma once
// What windows of their own drawing and input need of the platform: Qt's paint, mouse
// and key events as WM_PAINT, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_SETCURSOR, WM_KEYDOWN,
// WM_CHAR ... (the default handling of each passing the event on to the widget), cursors,
// mouse capture, leave and hover tracking, and the window scroll bars of custom windows
// with their WM_HSCROLL and WM_VSCROLL.

#include "platform/win/win_types.h"

enum : UINT {
  WM_SETCURSOR = 0x0020,
  WM_GETFONT = 0x0031,
  WM_SETFONT = 0x0030,
  WM_GETDLGCODE = 0x0087,
  WM_NCHITTEST = 0x0084,
  WM_HSCROLL = 0x0114,
  WM_VSCROLL = 0x0115,
  WM_MOUSEWHEEL = 0x020A,
  WM_MBUTTONDOWN = 0x0207,
  WM_CAPTURECHANGED = 0x0215,
  WM_MOUSEHOVER = 0x02A1,
  WM_MOUSELEAVE = 0x02A3,
  WM_SYSCOLORCHANGE = 0x0015,
  WM_ACTIVATE = 0x0006,
};
// WM_ACTIVATE's wParam when a top-level window loses the activation; lParam is then the
// window that takes it (null for none of the program's).
enum : UINT { WA_INACTIVE = 0 };
enum : UINT { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8 };
enum : UINT { HTCLIENT = 1 };
enum : UINT { DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4, DLGC_WANTCHARS = 0x80 };

// Cursors (HCURSOR is in win_types.h).
extern const char* const IDC_ARROW;
extern const char* const IDC_HAND;
extern const char* const IDC_SIZEWE;
extern const char* const IDC_IBEAM;
HCURSOR LoadCursor(void* instance, const char* name);
// The cursor of the window whose message is being handled; returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);

// Mouse capture: every mouse message goes to the capturing window.
CWnd* GetCapture();
BOOL ReleaseCapture();

// Keys held now.
short GetKeyState(int virtualKey);
UINT GetDoubleClickTime();

// A WM_MOUSELEAVE once the mouse leaves the window, a WM_MOUSEHOVER once it rests.
enum : DWORD { TME_HOVER = 0x1, TME_LEAVE = 0x2, TME_CANCEL = 0x80000000 };
enum : DWORD { HOVER_DEFAULT = 0xFFFFFFFF };
struct TRACKMOUSEEVENT {
  DWORD cbSize = sizeof(TRACKMOUSEEVENT);
  DWORD dwFlags = 0;
  HWND hwndTrack = nullptr;
  DWORD dwHoverTime = HOVER_DEFAULT;
};
BOOL TrackMouseEvent(TRACKMOUSEEVENT* request);
inline BOOL _TrackMouseEvent(TRACKMOUSEEVENT* request) { return TrackMouseEvent(request); }

// Scroll bars.
enum : int { SB_HORZ = 0, SB_VERT = 1, SB_BOTH = 3 };
enum : UINT { SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2, SB_PAGELEFT = 2,
              SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6,
              SB_BOTTOM = 7, SB_ENDSCROLL = 8 };
enum : UINT { SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10,
              SIF_ALL = 0x17 };
struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
