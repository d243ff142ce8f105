/*
 * Runs CWnd windows on Qt widgets, with message map tables choosing the handlers. SendMessage
 * records the message on g_current and calls WindowProc, which tries OnWndMsg and falls back to
 * DefWindowProc; a handler reaches that same fallback through Default(). Commands and
 * notifications are offered first to the control that sent them, through OnChildNotify, and then
 * to the receiving window's own map. Attach and Detach tie an object to its widget and keep
 * g_live, whose serial numbers let posted messages and timers notice that their window is gone. A
 * non-null m_hWnd is the sign that an object has a window, and it is tested before the widget is
 * touched.
 */
#include "platform/win/wnd.h"

#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <unordered_map>

#include "platform/win/control_factory.h"
#include "platform/win/control_widgets.h"
#include "platform/win/custom_wnd.h"
#include "platform/win/gdi_objects.h"
#include "platform/win/menu.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/shell.h"

namespace {

// Maps a window object to its serial, from Attach or SubclassDlgItem until Detach or the takeover
// by another object. The keys are compared and not followed, so a pointer to a deleted object may
// be looked up.
std::unordered_map<const CWnd*, uint64_t> g_live;
// Starts at 1 because 0 means "not a window". Numbers are not used again, so a new window at the
// address of a deleted one still has a different serial.
uint64_t g_nextSerial = 1;
std::vector<MSG> g_current;  // the messages being handled, innermost last

// Keeps the message being handled on the stack for Default().
struct CurrentMessage {
  // Messages nest: when a WM_COMMAND handler moves its window, WM_SIZE lies on top until its
  // handler returns, and then WM_COMMAND is the current one again. Popping in the destructor keeps
  // the stack right on every way out of SendMessage.
  CurrentMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    g_current.push_back(MSG{wnd, message, wParam, lParam});
  }
  ~CurrentMessage() { g_current.pop_back(); }
};

// Compares the low 16 bits, as OnCmdMsg passes codes cut to a word: an entry's code -2 is
// 0xFFFFFFFE in full, but both sides come down to 0xFFFE.
bool CodeMatches(const AFX_MSGMAP_ENTRY& entry, UINT code) { return LOWORD(entry.nCode) == LOWORD(code); }

// A window the user may not resize keeps that when the program moves or sizes it.
void SetWidgetGeometry(QWidget* widget, const QRect& g) {
  // Equal minimum and maximum sizes mark the fixed window. The limits have to move first, or Qt
  // would hold setGeometry to the old size.
  if (widget->isWindow() && widget->minimumSize() == widget->maximumSize()) widget->setFixedSize(g.size());
  widget->setGeometry(g);
}

// Relies on the colour messages having consecutive numbers; the distance from WM_CTLCOLORMSGBOX is
// also the kind that handlers receive.
bool IsColorRequest(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

}  // namespace

uint64_t WindowSerial(const CWnd* wnd) {
  auto it = g_live.find(wnd);
  return it == g_live.end() ? 0 : it->second;
}

BOOL IsWindow(HWND hwnd) { return hwnd && WindowSerial(hwnd) != 0; }

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Cleared first, or DestroyWindow would delete the object a second time. The derived part is
  // already gone here, so a class that handles WM_DESTROY itself must have its window destroyed
  // before this destructor runs.
  autoDelete_ = false;
  DestroyWindow();
  delete systemMenu_;
  delete font_;
}

// The root of the map chain: the null base function ends FindEntry's walk from map to map, and the
// AfxSig_end entry ends the search within a table.
const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, {}}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

// Makes the object a live window. It must come before the first SendMessage, which does nothing
// while m_hWnd is null. The object goes last among its parent's children, and that order is what
// GetDlgItem and GetNextWindow follow.
void CWnd::Attach(QWidget* widget, CWnd* parent, UINT id, DWORD style, DWORD exStyle) {
  widget_ = widget;
  m_hWnd = this;
  parent_ = parent;
  id_ = static_cast<int>(id);
  style_ = style;
  exStyle_ = exStyle;
  // No real size is -1, so the first ReportSize sends WM_SIZE even for a client area of 0 by 0.
  lastWidth_ = lastHeight_ = -1;
  if (parent) parent->children_.push_back(this);
  BindWidget(widget, this);
  RouteWindowInput(widget);
  g_live[this] = g_nextSerial++;
  widget->setEnabled(!(style & WS_DISABLED));
  if (exStyle & WS_EX_ACCEPTFILES) widget->setAcceptDrops(true);
}

// Undoes Attach but leaves the widget alive, for the caller to dispose of. Erasing the serial
// makes messages still in the queue for this window fall away.
void CWnd::Detach() {
  UnbindWidget(widget_);
  g_live.erase(this);
  if (parent_) std::erase(parent_->children_, this);
  widget_ = nullptr;
  m_hWnd = nullptr;
  parent_ = nullptr;
}

// Fails if the object already has a window. The order matters: Attach makes messages possible,
// text and geometry are set before WM_CREATE so that its handler can read them, and ReportSize
// follows so that a size handler finds the controls WM_CREATE made.
BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id) {
  if (m_hWnd) return FALSE;
  EnsureApplication();
  QWidget* widget = CreateControlWidget(className, style, parent ? parent->GetWidget() : nullptr);
  // A popup becomes a frameless window of its own, so its rectangle is in screen coordinates,
  // while a child's is relative to its parent. It comes up without taking the activation from the
  // window in use.
  if (style & WS_POPUP) {
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setFocusPolicy(Qt::StrongFocus);
  }
  Attach(widget, parent, id, style, 0);
  className_ = className;
  {
    // The text a control is made with is not a change.
    QSignalBlocker block(widget);
    SetWidgetText(widget, windowName);
  }
  // The rectangle's right and bottom lie outside it: 10, 20, 110, 50 gives a widget 100 wide and
  // 30 high.
  widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  SendMessage(WM_CREATE, 0, 0);
  ReportSize();
  // A child made without WS_VISIBLE stays hidden when its parent shows, as on the platform:
  // an editor made on a hidden page does not come up with the page.
  if (style & WS_VISIBLE) widget->show();
  else if (widget->parentWidget()) widget->hide();
  return TRUE;
}

// WM_DESTROY goes out first, while the children and the widget still exist for the handler to
// read. With autoDelete_ set the object is gone on return, so a caller must not touch it
// afterwards.
BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  SendMessage(WM_DESTROY, 0, 0);
  // A copy, because each child's Detach erases it from children_ during the loop.
  std::vector<CWnd*> children = children_;
  for (CWnd* child : children) child->DestroyWindow();
  for (auto& [id, timer] : timers_) delete timer;
  timers_.clear();
  QWidget* widget = widget_;
  Detach();
  // The widget may be inside one of its own signals: it goes once the event loop is back.
  widget->hide();
  // Takes the widget out of its parent's widget at once, rather than leaving it among the child
  // widgets until the deferred deletion.
  if (widget->parentWidget()) widget->setParent(nullptr);
  widget->deleteLater();
  if (autoDelete_) delete this;
  return TRUE;
}

// Moves an existing control's widget from the object that stands for it to this one, keeping its
// id, styles and place among the siblings. It fails if there is no such control or if this object
// already has a window.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  CWnd* generic = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
  if (!generic || m_hWnd || generic == this) return FALSE;
  // This object takes the control's place among its parent's children.
  auto& siblings = parent->children_;
  auto at = std::find(siblings.begin(), siblings.end(), generic);
  widget_ = generic->widget_;
  m_hWnd = this;
  parent_ = parent;
  id_ = generic->id_;
  style_ = generic->style_;
  exStyle_ = generic->exStyle_;
  className_ = generic->className_;
  *at = this;
  BindWidget(widget_, this);
  // The new serial belongs to this object and the old object's is erased, so messages posted to
  // the old one are dropped rather than passed on.
  g_live[this] = g_nextSerial++;
  g_live.erase(generic);
  // Emptied before the delete: with m_hWnd null, the old object's destructor finds no window to
  // destroy and leaves the widget to its new owner.
  generic->widget_ = nullptr;
  generic->m_hWnd = nullptr;
  generic->parent_ = nullptr;
  if (generic->autoDelete_) delete generic;
  // Comes last, so that an override can already use the control as a complete window.
  PreSubclassWindow();
  return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return 0;
  CurrentMessage current(this, message, wParam, lParam);
  return WindowProc(message, wParam, lParam);
}

// Delivers from the event loop, after the present handler has returned. Whatever a pointer in
// wParam or lParam refers to must live until then.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return FALSE;
  uint64_t serial = WindowSerial(this);
  QMetaObject::invokeMethod(
      qApp, [this, serial, message, wParam, lParam] {
        // The object may have been deleted by now, so the serial is looked up by address before
        // any member is used. A window destroyed and made again has another serial and does not
        // receive the old message.
        if (WindowSerial(this) == serial) SendMessage(message, wParam, lParam);
      },
      Qt::QueuedConnection);
  return TRUE;
}

// The result stays 0 when a handler of a void signature takes the message.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

// The order decides who answers: first the widget, for messages that stand for one of its events,
// then the behaviour of the control's class, and last the general window defaults below.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (PassEventToWidget(widget_, message, wParam, lParam)) return 0;
  if (HandleControlMessage(*this, className_, message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_SYSCOMMAND:
      // The platform keeps the low four bits of a system command for itself, so they are masked
      // off: 0xF063 counts as 0xF060, which is SC_CLOSE.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(WM_CLOSE, 0, 0);
      return 0;
    // A close handler that does not call Default() keeps the window open.
    case WM_CLOSE:
      DestroyWindow();
      return 0;
    case WM_SETTEXT:
      SetWindowText(reinterpret_cast<const char*>(lParam));
      return TRUE;
    case WM_CONTEXTMENU:
      // A child hands the request up until it reaches a window of its own. wParam still names the
      // window that was clicked, so the system menu opens just for a click on that window itself,
      // not on one of its controls.
      if (parent_ && !widget_->isWindow()) return parent_->SendMessage(message, wParam, lParam);
      if (reinterpret_cast<CWnd*>(wParam) == this) TrackSystemMenu(CPoint(lParam));
      return 0;
    default:
      return 0;
  }
}

// Repeats the innermost message with the parameters it was sent with; values a handler has changed
// are not seen. It may be called only while a message is being handled, as the stack must not be
// empty.
LRESULT CWnd::Default() {
  const MSG& msg = g_current.back();
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// The pointer goes into the vector, so sending another message can make it invalid. Copy what is
// needed first.
const MSG* CWnd::GetCurrentMessage() { return g_current.empty() ? nullptr : &g_current.back(); }

// Searches from the class's own map towards the base, and the first match wins, so a derived class
// overrides its base. Id ranges include both ends: an entry for 100 to 105 takes 103. Plain
// messages are looked up with code 0 and id 0, so their entries must match those.
const AFX_MSGMAP_ENTRY* CWnd::FindEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->sig != AfxSig_end; ++e) {
      if (e->nMessage == message && id >= e->nID && id <= e->nLastID && CodeMatches(*e, code)) return e;
    }
  }
  return nullptr;
}

// The signature tells which member of the handler union is filled, and calling through another
// would be undefined. FALSE sends the message on to the default handling.
BOOL CWnd::DispatchEntry(const AFX_MSGMAP_ENTRY* entry, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const AfxHandler& fn = entry->pfn;
  switch (entry->sig) {
    case AfxSig_vv: (this->*fn.vv)(); break;
    case AfxSig_vNMHDRpl: (this->*fn.vNMHDRpl)(reinterpret_cast<NMHDR*>(lParam), result); break;
    case AfxSig_lwl: *result = (this->*fn.lwl)(wParam, lParam); break;
    // Going through short keeps the sign of the two halves: 0xFFFB arrives as -5, not as 65531.
    case AfxSig_vwii:
      (this->*fn.vwii)(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),
                       static_cast<short>(HIWORD(lParam)));
      break;
    case AfxSig_vw: (this->*fn.vw)(wParam); break;
    case AfxSig_vW: (this->*fn.vW)(reinterpret_cast<CWnd*>(wParam)); break;
    case AfxSig_vwl: (this->*fn.vwl)(static_cast<UINT>(wParam), lParam); break;
    case AfxSig_vHDROP: (this->*fn.vHDROP)(reinterpret_cast<HDROP>(wParam)); break;
    case AfxSig_hv: *result = reinterpret_cast<LRESULT>((this->*fn.hv)()); break;
    case AfxSig_vWp: (this->*fn.vWp)(reinterpret_cast<CWnd*>(wParam), CPoint(lParam)); break;
    case AfxSig_vwp: (this->*fn.vwp)(static_cast<UINT>(wParam), CPoint(lParam)); break;
    case AfxSig_bWuu:
      *result = (this->*fn.bWuu)(reinterpret_cast<CWnd*>(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    // Commands, notifications and colour requests have their own dispatch.
    case AfxSig_hDWu:
    case AfxSig_vu:
    case AfxSig_vuNMHDRpl:
    case AfxSig_vCmdUI:
    case AfxSig_hDu:
    case AfxSig_end: return FALSE;
  }
  return TRUE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // A notification without a header or a sender counts as not handled, since OnNotify follows
    // both pointers.
    return header && header->hwndFrom && OnNotify(wParam, lParam, result);
  }
  if (IsColorRequest(message)) {
    auto* dc = reinterpret_cast<CDC*>(wParam);
    auto* control = reinterpret_cast<CWnd*>(lParam);
    UINT kind = message - WM_CTLCOLORMSGBOX;
    // One WM_CTLCOLOR entry serves all the colour messages, told apart by kind. Its handler is
    // called as hDWu without a look at the signature, so the entry must have that one.
    const AFX_MSGMAP_ENTRY* entry = FindEntry(WM_CTLCOLOR, 0, 0);
    HBRUSH brush = entry ? (this->*entry->pfn.hDWu)(dc, control, kind) : OnCtlColor(dc, control, kind);
    *result = reinterpret_cast<LRESULT>(brush);
    // Handled even when the brush is null: the sender then gets 0 and DefWindowProc is not asked.
    return TRUE;
  }
  const AFX_MSGMAP_ENTRY* entry = FindEntry(message, 0, 0);
  return entry && DispatchEntry(entry, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  int code = HIWORD(wParam);
  auto* control = reinterpret_cast<CWnd*>(lParam);
  if (control) {
    LRESULT result = 0;
    // The control may answer its own command, and then this window's map is not searched. IsWindow
    // comes first, because the pointer arrives in a message and may be out of date.
    if (IsWindow(control) && control->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) return TRUE;
  } else {
    // With no control the command comes from a menu or an accelerator key, so the high word of
    // wParam is not a notification code.
    code = CN_COMMAND;
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (IsWindow(header->hwndFrom) && header->hwndFrom->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
    return TRUE;
  // Lives on the stack, so handlers may use it only during the call.
  AFX_NOTIFY notify{result, header};
  // Packs the message into the high word and the code into the low one, for OnCmdMsg to take
  // apart: WM_NOTIFY is 0x004E, so code -2 travels as 0x004EFFFE.
  return OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELPARAM(LOWORD(header->code), WM_NOTIFY), &notify,
                  nullptr);
}

// The type of extra depends on the entry found: AFX_NOTIFY for notifications, CCmdUI for updates,
// and nothing for commands. It is cast without a check, so code and extra must belong together.
BOOL CWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  UINT message = HIWORD(static_cast<UINT>(code));
  UINT notification = LOWORD(static_cast<UINT>(code));
  if (code == CN_UPDATE_COMMAND_UI) message = WM_COMMAND;
  // A control's code fills just the low word: 0x0300 gives message 0, read as WM_COMMAND, and
  // notification 0x0300.
  if (message == 0) message = WM_COMMAND;
  if (message != WM_COMMAND && message != WM_NOTIFY) return FALSE;
  const AFX_MSGMAP_ENTRY* entry = FindEntry(message, notification, id);
  if (!entry) return FALSE;
  // With handlerInfo the call is a question: it tells whether a handler exists and runs none.
  if (handlerInfo) {
    handlerInfo->pTarget = this;
    return TRUE;
  }
  const AfxHandler& fn = entry->pfn;
  switch (entry->sig) {
    case AfxSig_vNMHDRpl:
    case AfxSig_vuNMHDRpl: {
      auto* notify = static_cast<AFX_NOTIFY*>(extra);
      if (entry->sig == AfxSig_vNMHDRpl) (this->*fn.vNMHDRpl)(notify->pNMHDR, notify->pResult);
      else (this->*fn.vuNMHDRpl)(id, notify->pNMHDR, notify->pResult);
      break;
    }
    case AfxSig_vCmdUI: (this->*fn.vCmdUI)(static_cast<CCmdUI*>(extra)); break;
    case AfxSig_vu: (this->*fn.vu)(id); break;
    default: (this->*fn.vv)(); break;
  }
  return TRUE;
}

// Runs on the control, for messages meant for its parent. Adding WM_REFLECT_BASE keeps these
// entries apart from the control's ordinary ones. TRUE means the parent's map is not searched.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (IsColorRequest(message)) {
    const AFX_MSGMAP_ENTRY* entry = FindEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
    if (!entry) return FALSE;
    HBRUSH brush = (this->*entry->pfn.hDu)(reinterpret_cast<CDC*>(wParam), message - WM_CTLCOLORMSGBOX);
    // A control that answers with no brush leaves the colours to its parent.
    if (!brush) return FALSE;
    *result = reinterpret_cast<LRESULT>(brush);
    return TRUE;
  }
  UINT code = message == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam)->code : HIWORD(wParam);
  const AFX_MSGMAP_ENTRY* entry = FindEntry(WM_REFLECT_BASE + message, code, 0);
  if (!entry) return FALSE;
  if (entry->sig == AfxSig_vNMHDRpl) (this->*entry->pfn.vNMHDRpl)(reinterpret_cast<NMHDR*>(lParam), result);
  else (this->*entry->pfn.vv)();
  return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Null means either failure or that there was no parent before. The window goes last among the new
// parent's children.
CWnd* CWnd::SetParent(CWnd* parent) {
  if (!m_hWnd || !parent || !parent->m_hWnd) return nullptr;
  CWnd* previous = parent_;
  if (previous == parent) return previous;
  if (previous) std::erase(previous->children_, this);
  parent_ = parent;
  parent->children_.push_back(this);
  // Read before the change, because Qt hides a widget that is given a new parent. isHidden tells
  // the widget's own state, even while the window around it is not shown.
  bool visible = !widget_->isHidden();
  QRect geometry = widget_->geometry();
  widget_->setParent(parent->GetWidget());
  // The same numbers as before, now counted from the new parent's corner.
  widget_->setGeometry(geometry);
  widget_->setVisible(visible);
  return previous;
}

// Looks at direct children, and the first with the id wins; a later duplicate is not found.
CWnd* CWnd::GetDlgItem(int id) const {
  for (CWnd* child : children_)
    if (child->id_ == id) return child;
  return nullptr;
}

int CWnd::SetDlgCtrlID(int id) {
  int previous = id_;
  id_ = id;
  return previous;
}

CWnd* CWnd::GetTopWindow() const { return children_.empty() ? nullptr : children_.front(); }

CWnd* CWnd::GetNextWindow() const {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
}

// A popup with a parent stops the climb, as its widget is a window itself. Without a parent the
// result is this object.
CWnd* CWnd::GetTopLevelParent() const {
  const CWnd* wnd = this;
  while (wnd->parent_ && !wnd->widget_->isWindow()) wnd = wnd->parent_;
  return const_cast<CWnd*>(wnd);
}

// Goes straight to the widget and sends no WM_SETTEXT, which is why the default handling of
// WM_SETTEXT can call it without going round in circles.
void CWnd::SetWindowText(const char* text) {
  if (m_hWnd) SetWidgetText(widget_, text);
}

void CWnd::SetToolTipText(const char* text) {
  if (m_hWnd) widget_->setToolTip(ToQt(text));
}

CString CWnd::GetToolTipText() const { return m_hWnd ? FromQt(widget_->toolTip()) : CString(); }

void CWnd::GetWindowText(CString& text) const { text = m_hWnd ? GetWidgetText(widget_) : CString(); }

int CWnd::GetWindowTextLength() const {
  CString text;
  GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemText(int id, const char* text) {
  if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString text;
  // The flag decides how the same bits read: 4294967295 is written as -1 when signed.
  if (isSigned) text.Format("%d", static_cast<int>(value));
  else text.Format("%u", value);
  SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString text;
  GetDlgItemText(id, text);
  text.Trim();
  char* end = nullptr;
  long long value = isSigned ? std::strtoll(text, &end, 10) : static_cast<long long>(std::strtoull(text, &end, 10));
  // The whole trimmed text has to be a number: "12a" and an empty text both give 0. As 0 is also a
  // proper value, a caller who must tell them apart needs translated.
  bool ok = !text.IsEmpty() && end && *end == '\0';
  if (translated) *translated = ok;
  return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
  if (CWnd* item = GetDlgItem(id)) item->SendMessage(BM_SETCHECK, check, 0);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  CWnd* item = GetDlgItem(id);
  return item ? static_cast<UINT>(item->SendMessage(BM_GETCHECK, 0, 0)) : 0;
}

// Every child with an id in the range gets a message, whatever its kind: with 101 to 103 and 102
// to check, 101 and 103 are cleared. Other controls should not have ids inside the range.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (CWnd* child : children_) {
    if (child->id_ >= firstId && child->id_ <= lastId)
      child->SendMessage(BM_SETCHECK, child->id_ == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

// Returns whether the window was shown before, not whether the call worked.
BOOL CWnd::ShowWindow(int command) {
  if (!m_hWnd) return FALSE;
  BOOL wasVisible = !widget_->isHidden();
  switch (command) {
    case SW_HIDE: widget_->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: widget_->showMinimized(); break;
    case SW_SHOWMAXIMIZED: widget_->showMaximized(); break;
    case SW_RESTORE: widget_->showNormal(); break;
    default: widget_->show(); break;
  }
  ReportSize();
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && widget_->isVisible(); }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_hWnd) return FALSE;
  BOOL wasDisabled = (style_ & WS_DISABLED) != 0;
  // The style bit holds the window's own state. Qt also reports a widget as disabled when its
  // parent is, so the widget could not answer for IsWindowEnabled.
  style_ = enable ? style_ & ~WS_DISABLED : style_ | WS_DISABLED;
  widget_->setEnabled(enable);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !(style_ & WS_DISABLED); }

// A control hidden in a window on the screen (a control of a page not shown) does not
// take the keyboard from those that are; in a window not shown yet it is the one to take
// it when the window shows.
CWnd* CWnd::SetFocus() {
  CWnd* previous = GetFocus();
  if (m_hWnd && (widget_->isVisible() || !widget_->window()->isVisible())) widget_->setFocus(Qt::OtherFocusReason);
  return previous;
}

// The focus in a box of the layer's own (a message box, a file dialog) is in no window of
// the program, not in the window the box stands over.
CWnd* CWnd::GetFocus() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? WndInWindowOf(focus) : nullptr;
}

void CWnd::PassFocusOn(bool previous) {
  QWidget* focus = QApplication::focusWidget();
  if (auto* window = focus ? dynamic_cast<WindowWidget*>(focus->window()) : nullptr) window->MoveFocusByTab(!previous);
}

CWnd* CWnd::GetActiveWindow() { return WndOfWidget(QApplication::activeWindow()); }

CWnd* CWnd::SetActiveWindow() {
  CWnd* previous = GetActiveWindow();
  if (m_hWnd) {
    QWidget* window = widget_->window();
    window->activateWindow();
  }
  return previous;
}

DWORD CWnd::GetStyle() const {
  if (!m_hWnd) return 0;
  // WS_VISIBLE is taken from the widget, as showing and hiding do not update style_.
  return widget_->isHidden() ? style_ & ~WS_VISIBLE : style_ | WS_VISIBLE;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  if (!m_hWnd) return FALSE;
  // From the style as it is now: a window hidden since its creation stays hidden unless asked.
  const DWORD current = GetStyle();
  // Added after the removal, so a bit named in both ends up set. The tests below act just on bits
  // that really change.
  DWORD style = (current & ~remove) | add;
  if ((style ^ current) & WS_DISABLED) EnableWindow(!(style & WS_DISABLED));
  if ((style ^ current) & WS_VISIBLE) ShowWindow(style & WS_VISIBLE ? SW_SHOW : SW_HIDE);
  // Without WS_TABSTOP Tab passes the control by; a click still gives it the focus.
  if ((style ^ current) & WS_TABSTOP) widget_->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
  // Stored last, over the partial change EnableWindow makes to style_.
  style_ = style;
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
  if (!m_hWnd) return FALSE;
  exStyle_ = (exStyle_ & ~remove) | add;
  widget_->setAcceptDrops(exStyle_ & WS_EX_ACCEPTFILES);
  if (auto* window = dynamic_cast<WindowWidget*>(widget_)) {
    window->frame = exStyle_ & WS_EX_CLIENTEDGE ? 2 : 0;
    ReportSize();
    widget_->update();
  }
  return TRUE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
  if (!m_hWnd) return;
  SetWidgetGeometry(widget_, QRect(x, y, width > 0 ? width : 0, height > 0 ? height : 0));
  ReportSize();
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
  MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

// x and y are left unread under SWP_NOMOVE, and cx and cy under SWP_NOSIZE. Negative sizes become
// 0.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
  if (!m_hWnd) return FALSE;
  QRect g = widget_->geometry();
  if (!(flags & SWP_NOMOVE)) g.moveTo(x, y);
  if (!(flags & SWP_NOSIZE)) g.setSize(QSize(cx > 0 ? cx : 0, cy > 0 ? cy : 0));
  SetWidgetGeometry(widget_, g);
  if (flags & SWP_SHOWWINDOW) widget_->show();
  if (flags & SWP_HIDEWINDOW) widget_->hide();
  ReportSize();
  return TRUE;
}

// Sends WM_SIZE when the client area differs from the one last reported, so it may be called after
// any change that could affect the size.
void CWnd::ReportSize() {
  if (!m_hWnd) return;
  QRect client = ClientArea(widget_);
  int w = client.width(), h = client.height();
  if (w == lastWidth_ && h == lastHeight_) return;
  // Stored before sending: a size handler that moves its own window comes back here with the same
  // size and stops, instead of recursing.
  lastWidth_ = w;
  lastHeight_ = h;
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<unsigned>(w), static_cast<unsigned>(h)));
}

void CWnd::GetWindowRect(RECT* rect) const {
  *rect = RECT{};
  if (!m_hWnd) return;
  QPoint p = widget_->mapToGlobal(QPoint(0, 0));
  *rect = RECT{p.x(), p.y(), p.x() + widget_->width(), p.y() + widget_->height()};
}

void CWnd::GetClientRect(RECT* rect) const {
  *rect = RECT{};
  if (!m_hWnd) return;
  QRect client = ClientArea(widget_);
  *rect = RECT{0, 0, client.width(), client.height()};
}

void CWnd::ScreenToClient(POINT* point) const {
  if (!m_hWnd) return;
  // The client area may begin inside the widget: if it starts at 2, 2, the widget's point 10, 10
  // is the client point 8, 8.
  QPoint p = widget_->mapFromGlobal(QPoint(point->x, point->y)) - ClientArea(widget_).topLeft();
  *point = POINT{p.x(), p.y()};
}

void CWnd::ScreenToClient(RECT* rect) const {
  POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
  ScreenToClient(&a);
  ScreenToClient(&b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(POINT* point) const {
  if (!m_hWnd) return;
  QPoint p = widget_->mapToGlobal(QPoint(point->x, point->y) + ClientArea(widget_).topLeft());
  *point = POINT{p.x(), p.y()};
}

void CWnd::ClientToScreen(RECT* rect) const {
  POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
  ClientToScreen(&a);
  ClientToScreen(&b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

namespace wnd_placement {

// The work area of the screen a widget's window is on; the primary screen's without one.
QRect WorkAreaOf(const QWidget* widget) {
  QScreen* screen = widget ? widget->window()->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// The top left corner that keeps the rectangle inside the area, its top left corner
// first when it is larger.
QPoint InsideWorkArea(const QRect& frame, const QRect& work) {
  // QRect's right() is the last column inside, hence the + 1. In an area 1920 wide from 0, a frame
  // 400 wide at 1700 moves to 1520. One 2000 wide would get -80, which max raises to 0, so its
  // left edge stays in view.
  return QPoint(std::max(work.left(), std::min(frame.left(), work.right() + 1 - frame.width())),
                std::max(work.top(), std::min(frame.top(), work.bottom() + 1 - frame.height())));
}

}  // namespace wnd_placement

// A window is centred on its owner's window, the platform's owner being always a window
// of its own; a window is then kept inside the work area of the owner's screen, its top
// left corner first when it is larger.
void CWnd::CenterWindow(CWnd* alternateOwner) {
  if (!m_hWnd) return;
  CWnd* owner = alternateOwner ? alternateOwner : parent_;
  QWidget* ownerWidget = owner && owner->m_hWnd ? owner->widget_ : nullptr;
  // A child is centred in screen coordinates and then mapped back, since move() counts from its
  // parent widget. It is not kept inside the work area.
  if (!widget_->isWindow()) {
    QRect area = ownerWidget ? QRect(ownerWidget->mapToGlobal(QPoint(0, 0)), ownerWidget->size())
                             : QGuiApplication::primaryScreen()->availableGeometry();
    QRect g = widget_->geometry();
    g.moveCenter(area.center());
    widget_->move(widget_->parentWidget()->mapFromGlobal(g.topLeft()));
    return;
  }
  const QRect area = ownerWidget ? ownerWidget->window()->frameGeometry() : wnd_placement::WorkAreaOf(ownerWidget);
  // For a window, move() places its frame: the frame is what is centred and kept inside.
  QRect frame = widget_->frameGeometry();
  frame.moveCenter(area.center());
  widget_->move(wnd_placement::InsideWorkArea(frame, wnd_placement::WorkAreaOf(ownerWidget)));
}

void CWnd::KeepInsideWorkArea() {
  if (!m_hWnd || !widget_->isWindow()) return;
  const QRect frame = widget_->frameGeometry();
  // Uses the screen the window itself is on, where CenterWindow takes the owner's.
  const QPoint inside = wnd_placement::InsideWorkArea(frame, wnd_placement::WorkAreaOf(widget_));
  if (inside != frame.topLeft()) widget_->move(inside);
}

void CWnd::Invalidate(BOOL) {
  if (m_hWnd) widget_->update();
}

void CWnd::InvalidateRect(const RECT* rect, BOOL) {
  if (!m_hWnd) return;
  // Callers give client coordinates, while update() wants the widget's, so the rectangle is
  // shifted by the client area's corner.
  QPoint origin = ClientArea(widget_).topLeft();
  if (rect) widget_->update(rect->left + origin.x(), rect->top + origin.y(), rect->right - rect->left, rect->bottom - rect->top);
  else widget_->update();
}

void CWnd::UpdateWindow() {
  // repaint() paints before returning; update() in the methods above waits for the event loop.
  if (m_hWnd && widget_->isVisible()) widget_->repaint();
}

BOOL CWnd::RedrawWindow(const RECT* rect, void*, UINT flags) {
  if (!m_hWnd) return FALSE;
  if (flags & RDW_INVALIDATE) InvalidateRect(rect);
  if (flags & RDW_UPDATENOW) UpdateWindow();
  return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
  if (!m_hWnd) return 0;
  // An id names one timer per window, so setting it again replaces the old timer and its interval.
  KillTimer(id);
  auto* timer = new QTimer(widget_);
  uint64_t serial = WindowSerial(this);
  QObject::connect(timer, &QTimer::timeout, [this, serial, id] {
    // A timer set on a control that SubclassDlgItem then replaces stays with the widget and goes
    // on firing; the serial keeps it from using the old object.
    if (WindowSerial(this) == serial) SendMessage(WM_TIMER, id, 0);
  });
  timer->start(static_cast<int>(elapse));
  timers_[id] = timer;
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return FALSE;
  delete it->second;
  timers_.erase(it);
  return TRUE;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
  return UiMessageBox(text, caption, type);
}

void CWnd::DragAcceptFiles(BOOL accept) {
  DWORD flag = WS_EX_ACCEPTFILES;
  ModifyStyleEx(accept ? 0 : flag, accept ? flag : 0);
}

// The window owns the menu. Reverting deletes it, so pointers from earlier calls become invalid,
// and the next call without revert starts an empty one.
CMenu* CWnd::GetSystemMenu(BOOL revert) {
  if (revert) {
    delete systemMenu_;
    systemMenu_ = nullptr;
    return nullptr;
  }
  if (!systemMenu_) {
    systemMenu_ = new CMenu;
    systemMenu_->CreatePopupMenu();
  }
  return systemMenu_;
}

BOOL CWnd::TrackSystemMenu(CPoint screen) {
  if (!systemMenu_ || systemMenu_->GetMenuItemCount() <= 0) return FALSE;
  // TPM_RETURNCMD hands back the chosen id instead of sending a command, so it can go out as
  // WM_SYSCOMMAND. 0 means nothing was chosen, and the method still returns TRUE because a menu
  // was shown.
  UINT id = systemMenu_->TrackPopupMenu(TPM_RETURNCMD, screen.x, screen.y, this);
  if (id) SendMessage(WM_SYSCOMMAND, id, 0);
  return TRUE;
}

HICON CWnd::SetIcon(HICON icon, BOOL) {
  HICON previous = icon_;
  icon_ = icon;
  if (m_hWnd) widget_->setWindowIcon(icon ? icon->icon : QIcon());
  return previous;
}

BOOL CWnd::IsIconic() const { return m_hWnd && widget_->isMinimized(); }

// Blocks its caller in a nested event loop while events go on being handled. modalLoop_ points to
// a local and is cleared as soon as the loop ends. The object must outlive the loop, as its
// members are read afterwards.
int CWnd::RunModalLoop() {
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec();
  modalLoop_ = nullptr;
  return modalResult_;
}

void CWnd::EndModalLoop(int result) {
  modalResult_ = result;
  // exit() just asks: RunModalLoop returns once the handler now running has gone back to the loop.
  // Without a loop the result is merely stored.
  if (modalLoop_) modalLoop_->exit();
}

CFont* CWnd::GetFont() const {
  if (!m_hWnd) return nullptr;
  if (!font_) font_ = new CFont;
  LOGFONT description = DescriptionOfFont(widget_->font());
  // The same object is filled anew on each call and belongs to the window: a caller must not
  // delete it, and a later call overwrites what it describes.
  font_->CreateFontIndirect(&description);
  return font_;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  if (!m_hWnd || !font) return;
  widget_->setFont(QFontOf(*font));
  if (redraw) widget_->update();
}

// The id goes into the low word and the code into the high one: id 1001 with code 0x0300 gives
// 0x030003E9. The parent's OnCommand first offers the command back to this control.
void CWnd::NotifyParentCommand(int code) {
  if (parent_ && m_hWnd)
    parent_->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id_), static_cast<unsigned>(code)),
                         reinterpret_cast<LPARAM>(this));
}

LRESULT CWnd::NotifyParent(NMHDR* header, int code) {
  // The sender's fields are filled in even when there is no parent to tell. The parent is called
  // directly, so the header need only live until this returns.
  header->hwndFrom = this;
  header->idFrom = static_cast<UINT_PTR>(id_);
  header->code = static_cast<UINT>(code);
  if (!parent_ || !m_hWnd) return 0;
  return parent_->SendMessage(WM_NOTIFY, static_cast<WPARAM>(id_), reinterpret_cast<LPARAM>(header));
}

// These base handlers ignore their arguments and pass on the current message, so a derived handler
// that calls its base gets the default action with the original parameters.
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* control, UINT) {
  // Takes the message from the stack because the arguments lack its number and raw parameters. The
  // control may choose its own brush; null means that neither it nor this window chose one.
  const MSG* msg = GetCurrentMessage();
  LRESULT result = 0;
  if (msg && IsWindow(control) && control->OnChildNotify(msg->message, msg->wParam, msg->lParam, &result))
    return reinterpret_cast<HBRUSH>(result);
  return nullptr;
}
