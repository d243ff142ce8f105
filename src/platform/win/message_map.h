#pragma once
// Message maps: a static table per window class from command ids, (control id,
// notification code) pairs and message numbers to member handlers. A message that a
// class's table does not name is looked up in its base class's table, and reaches the
// window's default handling when no table names it.

#include "platform/win/win_types.h"

struct DropFiles;
using HDROP = DropFiles*;
class CCmdUI;
class CDC;

// MFC's routing codes of OnCmdMsg besides a notification code.
enum : int { CN_COMMAND = 0, CN_UPDATE_COMMAND_UI = -1, CN_EVENT = -2 };

// The handler kinds a table entry can hold.
enum AfxSig {
  AfxSig_end = 0,
  AfxSig_vv,        // void ()
  AfxSig_vNMHDRpl,  // void (NMHDR*, LRESULT*)
  AfxSig_lwl,       // LRESULT (WPARAM, LPARAM)
  AfxSig_vwii,      // void (UINT, int, int)
  AfxSig_vw,        // void (UINT_PTR)
  AfxSig_vW,        // void (CWnd*)
  AfxSig_vwl,       // void (UINT, LPARAM)
  AfxSig_vHDROP,    // void (HDROP)
  AfxSig_vu,        // void (UINT): a command of a range
  AfxSig_vuNMHDRpl, // void (UINT, NMHDR*, LRESULT*): a notification of a range
  AfxSig_vCmdUI,    // void (CCmdUI*)
  AfxSig_hv,        // HCURSOR ()
  AfxSig_vWp,       // void (CWnd*, CPoint)
  AfxSig_hDWu,      // HBRUSH (CDC*, CWnd*, UINT)
  AfxSig_hDu,       // HBRUSH (CDC*, UINT)
  AfxSig_vwp,       // void (UINT, CPoint): a mouse message
  AfxSig_bWuu,      // BOOL (CWnd*, UINT, UINT)
};

union AfxHandler {
  void (CWnd::*vv)();
  void (CWnd::*vNMHDRpl)(NMHDR*, LRESULT*);
  LRESULT (CWnd::*lwl)(WPARAM, LPARAM);
  void (CWnd::*vwii)(UINT, int, int);
  void (CWnd::*vw)(UINT_PTR);
  void (CWnd::*vW)(CWnd*);
  void (CWnd::*vwl)(UINT, LPARAM);
  void (CWnd::*vHDROP)(HDROP);
  void (CWnd::*vu)(UINT);
  void (CWnd::*vuNMHDRpl)(UINT, NMHDR*, LRESULT*);
  void (CWnd::*vCmdUI)(CCmdUI*);
  HCURSOR (CWnd::*hv)();
  void (CWnd::*vWp)(CWnd*, CPoint);
  HBRUSH (CWnd::*hDWu)(CDC*, CWnd*, UINT);
  HBRUSH (CWnd::*hDu)(CDC*, UINT);
  void (CWnd::*vwp)(UINT, CPoint);
  BOOL (CWnd::*bWuu)(CWnd*, UINT, UINT);
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND, WM_NOTIFY, a reflected one, or any other message
  UINT nCode;     // notification code (low 16 bits compared), 0 for plain commands
  UINT nID;       // control or command id, 0 for other messages
  UINT nLastID;   // the last id of a range; nID for a single id
  AfxSig sig;
  AfxHandler pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                     \
 protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass = theClass;                                                     \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                  \
      {0, 0, 0, 0, AfxSig_end, {}}};                                       \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
    (void)sizeof(ThisClass);                                               \
    return &map;                                                           \
  }

#define AFX_RANGE_ENTRY(msg, code, id, lastId, kind, fn)                                               \
  {static_cast<UINT>(msg), static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(lastId), \
   AfxSig_##kind, {.kind = static_cast<decltype(AfxHandler::kind)>(fn)}},
#define AFX_ENTRY(msg, code, id, kind, fn) AFX_RANGE_ENTRY(msg, code, id, id, kind, fn)

// Commands and control notifications (WM_COMMAND).
#define ON_COMMAND(id, fn) AFX_ENTRY(WM_COMMAND, 0, id, vv, fn)
#define ON_CONTROL(code, id, fn) AFX_ENTRY(WM_COMMAND, code, id, vv, fn)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
// The commands of ids first to last go to one handler, which gets the id.
#define ON_COMMAND_RANGE(first, last, fn) AFX_RANGE_ENTRY(WM_COMMAND, 0, first, last, vu, fn)
// One control notification of the controls first to last to one handler, which gets the id.
#define ON_CONTROL_RANGE(code, first, last, fn) AFX_RANGE_ENTRY(WM_COMMAND, code, first, last, vu, fn)
// Asks whether a command is enabled, checked or renamed now (before a menu shows it).
#define ON_UPDATE_COMMAND_UI(id, fn) AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, vCmdUI, fn)
// Notifications with a record (WM_NOTIFY).
#define ON_NOTIFY(code, id, fn) AFX_ENTRY(WM_NOTIFY, code, id, vNMHDRpl, fn)
#define ON_NOTIFY_RANGE(code, first, last, fn) AFX_RANGE_ENTRY(WM_NOTIFY, code, first, last, vuNMHDRpl, fn)
// A control's own notifications, handed back to it by its parent before the parent's table.
#define ON_NOTIFY_REFLECT(code, fn) AFX_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, vNMHDRpl, fn)
#define ON_CONTROL_REFLECT(code, fn) AFX_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, vv, fn)
// The colour request a control's parent gets before the control paints, handed back to
// the control: HBRUSH CtlColor(CDC*, UINT kind) sets the colours and returns the brush.
#define ON_WM_CTLCOLOR_REFLECT() AFX_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, hDu, &ThisClass::CtlColor)
// Any message, the program's own WM_USER and WM_APP ones among them.
#define ON_MESSAGE(msg, fn) AFX_ENTRY(msg, 0, 0, lwl, fn)
// Window messages with their fixed handler names.
#define ON_WM_SIZE() AFX_ENTRY(WM_SIZE, 0, 0, vwii, &ThisClass::OnSize)
#define ON_WM_TIMER() AFX_ENTRY(WM_TIMER, 0, 0, vw, &ThisClass::OnTimer)
#define ON_WM_DESTROY() AFX_ENTRY(WM_DESTROY, 0, 0, vv, &ThisClass::OnDestroy)
#define ON_WM_CLOSE() AFX_ENTRY(WM_CLOSE, 0, 0, vv, &ThisClass::OnClose)
#define ON_WM_SETFOCUS() AFX_ENTRY(WM_SETFOCUS, 0, 0, vW, &ThisClass::OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ENTRY(WM_KILLFOCUS, 0, 0, vW, &ThisClass::OnKillFocus)
#define ON_WM_SYSCOMMAND() AFX_ENTRY(WM_SYSCOMMAND, 0, 0, vwl, &ThisClass::OnSysCommand)
#define ON_WM_DROPFILES() AFX_ENTRY(WM_DROPFILES, 0, 0, vHDROP, &ThisClass::OnDropFiles)
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, 0, 0, vv, &ThisClass::OnPaint)
#define ON_WM_QUERYDRAGICON() AFX_ENTRY(WM_QUERYDRAGICON, 0, 0, hv, &ThisClass::OnQueryDragIcon)
#define ON_WM_CONTEXTMENU() AFX_ENTRY(WM_CONTEXTMENU, 0, 0, vWp, &ThisClass::OnContextMenu)
#define ON_WM_LBUTTONDOWN() AFX_ENTRY(WM_LBUTTONDOWN, 0, 0, vwp, &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ENTRY(WM_LBUTTONUP, 0, 0, vwp, &ThisClass::OnLButtonUp)
#define ON_WM_MOUSEMOVE() AFX_ENTRY(WM_MOUSEMOVE, 0, 0, vwp, &ThisClass::OnMouseMove)
// WM_MOUSELEAVE and WM_SETCURSOR (custom_wnd.h) by number.
#define ON_WM_MOUSELEAVE() AFX_ENTRY(0x02A3, 0, 0, vv, &ThisClass::OnMouseLeave)
#define ON_WM_SETCURSOR() AFX_ENTRY(0x0020, 0, 0, bWuu, &ThisClass::OnSetCursor)
// Every colour request of the window's controls (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC ...).
#define ON_WM_CTLCOLOR() AFX_ENTRY(WM_CTLCOLOR, 0, 0, hDWu, &ThisClass::OnCtlColor)
