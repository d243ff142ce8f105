#pragma once
// CWnd: a window object with its parent, children, control id, text, styles,
// visibility, enabled state, focus and geometry, and the message handling of the
// platform: SendMessage runs the window's handler at once, PostMessage queues it,
// WM_COMMAND and WM_NOTIFY go through the message map to member handlers, and what no
// map names goes to DefWindowProc.

#include <map>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/message_map.h"

class QWidget;
class QTimer;
class QEventLoop;
class CMenu;
class CFont;
struct SCROLLINFO;

// Given to OnCmdMsg, it only asks whether a handler exists.
struct AFX_CMDHANDLERINFO {
  CWnd* pTarget = nullptr;
};
// What OnNotify hands to OnCmdMsg as its extra argument.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

enum : UINT { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
enum : UINT { SC_CLOSE = 0xF060 };
enum : UINT { RDW_INVALIDATE = 0x1, RDW_ERASE = 0x4, RDW_FRAME = 0x400, RDW_UPDATENOW = 0x100 };

class CWnd {
 public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The window's handle: the object itself while its window exists, else null.
  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  static CWnd* FromHandle(HWND hwnd) { return hwnd; }
  operator HWND() const { return m_hWnd; }

  // A child window of a registered or custom class (a class name the layer does not
  // know gives a plain window whose drawing and input are its own). With WS_POPUP the
  // window is a frameless top-level tool window over the parent, placed in screen
  // coordinates and shown without taking the activation.
  BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
              CWnd* parent, UINT id);
  virtual BOOL DestroyWindow();
  // Binds this object to the dialog's control with that id, as MFC's subclassing does.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  virtual void PreSubclassWindow() {}

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
  // A notification that this control sent, handed back by its parent first.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL PreTranslateMessage(MSG* msg);
  // The default handling of the message being handled now.
  LRESULT Default();
  // The message being handled now, innermost first.
  static const MSG* GetCurrentMessage();

  // Family.
  CWnd* GetParent() const { return m_hWnd ? parent_ : nullptr; }
  CWnd* SetParent(CWnd* parent);
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const { return id_; }
  int SetDlgCtrlID(int id);
  // The first child in z-order (creation order), or null.
  CWnd* GetTopWindow() const;
  CWnd* GetNextWindow() const;
  const std::vector<CWnd*>& Children() const { return children_; }
  CWnd* GetTopLevelParent() const;

  // Text.
  void SetWindowText(const char* text);
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  // The tip shown while the mouse rests on the window (the platform's tooltip control).
  void SetToolTipText(const char* text);
  CString GetToolTipText() const;
  void SetDlgItemText(int id, const char* text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);

  // State.
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  // The keyboard focus moves on from the control that has it to the next control of its
  // window that Tab reaches (the one before with previous), as Tab itself moves it.
  static void PassFocusOn(bool previous);
  static CWnd* GetActiveWindow();
  CWnd* SetActiveWindow();
  void SetForegroundWindow() { SetActiveWindow(); }
  DWORD GetStyle() const;
  DWORD GetExStyle() const { return exStyle_; }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

  // Geometry, in pixels: a child's rectangle is in its parent's client coordinates.
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void GetWindowRect(RECT* rect) const;  // screen coordinates
  void GetClientRect(RECT* rect) const;
  void ScreenToClient(POINT* point) const;
  void ScreenToClient(RECT* rect) const;
  void ClientToScreen(POINT* point) const;
  void ClientToScreen(RECT* rect) const;
  void CenterWindow(CWnd* alternateOwner = nullptr);
  // Moves a window that reaches past the work area of its screen back inside it.
  void KeepInsideWorkArea();
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
  void UpdateWindow();
  BOOL RedrawWindow(const RECT* rect = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE);

  // Timers: WM_TIMER with the id every elapse milliseconds until KillTimer.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* timerProc = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // The window's font (a dialog's font when it has none of its own).
  CFont* GetFont() const;
  void SetFont(CFont* font, BOOL redraw = TRUE);

  // Mouse capture and the window scroll bars of a custom window (custom_wnd.h).
  CWnd* SetCapture();
  BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = 0x17);
  int GetScrollPos(int bar) const;
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  void ShowScrollBar(UINT bar, BOOL show = TRUE);

  // A window's own modal loop: runs until EndModalLoop and returns its result.
  int RunModalLoop();
  void EndModalLoop(int result);

  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
  // WM_DROPFILES for files dropped onto the window.
  void DragAcceptFiles(BOOL accept = TRUE);
  // The window's system menu, to which windows append their own commands; they come
  // back as WM_SYSCOMMAND.
  CMenu* GetSystemMenu(BOOL revert);
  // Shows the system menu's commands at the screen point and sends the chosen one as
  // WM_SYSCOMMAND; FALSE when the window has none to show. Alt+Space and a right click on
  // the window's own background (the caption belongs to the desktop's window manager) open it.
  BOOL TrackSystemMenu(CPoint screen);
  // The window's icon in its caption (both sizes come from one icon here); returns the previous one.
  HICON SetIcon(HICON icon, BOOL bigIcon);
  HICON GetIcon(BOOL bigIcon) const { return (void)bigIcon, icon_; }
  BOOL IsIconic() const;

  // Default message handlers (each runs the default handling).
  void OnSize(UINT type, int cx, int cy);
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  void OnClose();
  void OnSetFocus(CWnd* oldWnd);
  void OnKillFocus(CWnd* newWnd);
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnDropFiles(HDROP drop);
  void OnPaint();
  // The right mouse button or the menu key: a window that does not handle it passes it
  // on to its parent.
  void OnContextMenu(CWnd* wnd, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnMouseLeave();
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  // A colour request of a control: handed back to the control first (its CtlColor),
  // else the default colours (null brush).
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

  // The layer's own: the Qt widget of the window.
  QWidget* GetWidget() const { return widget_; }
  // Makes this object the window of a widget made by the layer; parent may be null.
  void Attach(QWidget* widget, CWnd* parent, UINT id, DWORD style, DWORD exStyle);
  // The window's class name ("EDIT", "BUTTON" ..., "#32770" for dialogs), which decides
  // the control messages it takes.
  const CString& GetWindowClass() const { return className_; }
  void SetWindowClass(const char* className) { className_ = className; }
  // Objects the layer made for a template's controls are freed with their window.
  void SetAutoDelete(bool autoDelete) { autoDelete_ = autoDelete; }
  // Sends WM_SIZE when the client size differs from the one last reported.
  void ReportSize();
  // Sends the parent WM_COMMAND with this control's id and a notification code.
  void NotifyParentCommand(int code);
  // Sends the parent WM_NOTIFY with this control's header filled in.
  LRESULT NotifyParent(NMHDR* header, int code);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

 private:
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
  BOOL DispatchEntry(const AFX_MSGMAP_ENTRY* entry, WPARAM wParam, LPARAM lParam, LRESULT* result);
  void Detach();

  QWidget* widget_ = nullptr;
  CString className_;
  CWnd* parent_ = nullptr;
  std::vector<CWnd*> children_;
  int id_ = 0;
  DWORD style_ = 0;
  DWORD exStyle_ = 0;
  bool autoDelete_ = false;
  int lastWidth_ = -1, lastHeight_ = -1;
  std::map<UINT_PTR, QTimer*> timers_;
  CMenu* systemMenu_ = nullptr;
  HICON icon_ = nullptr;
  mutable CFont* font_ = nullptr;
  QEventLoop* modalLoop_ = nullptr;
  int modalResult_ = 0;
};

// True while the handle names a window that exists.
BOOL IsWindow(HWND hwnd);

