/*
 * Turns the Qt events of platform windows into window messages and lets the default handling of
 * those messages give the events back to the widgets. An event filter takes paint, mouse and key
 * events and as a rule keeps the event on a stack while its message is sent; PassEventToWidget
 * finds it there and marks it as passed. A handler may destroy its own window, which is why
 * IsWindow and WindowSerial are asked again after sends. Window scroll bars follow a similar path:
 * the bar only asks with WM_HSCROLL or WM_VSCROLL, and the window answers by setting the position.
 */
#include "platform/win/custom_wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <map>
#include <vector>

#include "platform/win/control_widgets.h"
#include "platform/win/dc.h"
#include "platform/win/gdi_objects.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/window_events.h"
#include "platform/win/wnd.h"


const char* const IDC_ARROW = "arrow";
const char* const IDC_HAND = "hand";
const char* const IDC_SIZEWE = "sizewe";
const char* const IDC_IBEAM = "ibeam";

namespace {

// A Qt event being handled as a message; the message's default handling passes it on.
struct PendingEvent {
  QWidget* widget;
  QEvent* event;
  UINT message;
  // Set by PassEventToWidget at most once per message, so that an event is not delivered twice;
  // SendWithEvent reports it.
  bool passed = false;
};

// A stack, because a handler can run an event loop of its own in which further events arrive; the
// back is the innermost one.
std::vector<PendingEvent> g_pending;
// An entry lives only while WM_PAINT is being sent for its widget.
std::map<const QWidget*, QRegion> g_paintRegions;
// May outlive its window, so it is read through IsWindow before use.
CWnd* g_capture = nullptr;
CWnd* g_leaveTracked = nullptr;
QTimer* g_hoverTimer = nullptr;
// The modifiers of the last routed mouse or key event, for GetKeyState.
Qt::KeyboardModifiers g_modifiers;
// LoadCursor hands out the addresses of these, so they must last as long as any HCURSOR.
const CursorData kArrow{Qt::ArrowCursor}, kHand{Qt::PointingHandCursor}, kSizeWE{Qt::SizeHorCursor},
    kIBeam{Qt::IBeamCursor};

// Calls event() directly, since QApplication::sendEvent would run the event filter again and send
// the same message without end. The cast is needed because event() is protected in QWidget but
// public in QObject.
void Deliver(QWidget* widget, QEvent* event) { static_cast<QObject*>(widget)->event(event); }

LPARAM PointParam(QPoint p) { return PointParam(CPoint(p.x(), p.y())); }

// buttons() holds the buttons still down after the event: releasing the left one with Shift held
// gives MK_SHIFT alone, 0x4.
WPARAM MouseFlags(const QMouseEvent& m) {
  WPARAM flags = 0;
  if (m.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (m.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (m.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (m.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

// Sends the message with the event pending; true when its default handling passed the event on.
bool SendWithEvent(CWnd* wnd, QWidget* widget, QEvent* event, UINT message, WPARAM wParam, LPARAM lParam) {
  g_pending.push_back(PendingEvent{widget, event, message});
  wnd->SendMessage(message, wParam, lParam);
  // The entry is looked up anew, as nested sends may have made the vector move its elements.
  bool passed = g_pending.back().passed;
  g_pending.pop_back();
  return passed;
}

UINT MouseMessage(const QMouseEvent& m) {
  UINT left = m.button() == Qt::LeftButton, right = m.button() == Qt::RightButton;
  UINT down = left ? UINT{WM_LBUTTONDOWN} : right ? UINT{WM_RBUTTONDOWN} : UINT{WM_MBUTTONDOWN};
  switch (m.type()) {
    case QEvent::MouseButtonPress: return down;
    case QEvent::MouseButtonDblClick: return left ? UINT{WM_LBUTTONDBLCLK} : down;
    // A release of a button other than left or right gives 0, which RouteMouse leaves to Qt.
    case QEvent::MouseButtonRelease: return left ? UINT{WM_LBUTTONUP} : right ? UINT{WM_RBUTTONUP} : 0;
    default: return WM_MOUSEMOVE;
  }
}

// Returning true keeps the event from the widget; it then gets there only through the message's
// default handling. The message goes to the capturing window if there is one.
bool RouteMouse(CWnd* wnd, QWidget* widget, QMouseEvent* m) {
  UINT message = MouseMessage(*m);
  if (!message) return false;
  g_modifiers = m->modifiers();
  CWnd* target = IsWindow(g_capture) ? g_capture : wnd;
  QWidget* targetWidget = target->GetWidget();
  // Through global coordinates, as the target may be another widget than the one under the mouse.
  // With a frame of 2, the widget point (10, 10) becomes the client point (8, 8).
  QPoint p = targetWidget->mapFromGlobal(m->globalPosition().toPoint()) - ClientArea(targetWidget).topLeft();
  // Sent ahead of the move, so that the handler's SetCursor acts on the target.
  if (message == WM_MOUSEMOVE)
    target->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  if (!IsWindow(target)) return true;
  // A captured event is not recorded as pending: it belongs to another widget, and its own
  // coordinates would be wrong for the target.
  if (target != wnd) {
    target->SendMessage(message, MouseFlags(*m), PointParam(p));
    return true;
  }
  SendWithEvent(wnd, widget, m, message, MouseFlags(*m), PointParam(p));
  return true;
}

// Sends WM_KEYDOWN and then WM_CHAR for one Qt key event, and afterwards delivers what the default
// handling of both let through. False leaves the key to Qt.
bool RouteKey(CWnd* wnd, QWidget* widget, QKeyEvent* key) {
  UINT vk = VirtualKeyOf(*key);
  g_modifiers = key->modifiers();
  // Tab moves between the dialog's controls unless the control asks for it.
  if (vk == VK_TAB && !(wnd->SendMessage(WM_GETDLGCODE, vk, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) return false;
  if (!IsWindow(wnd)) return true;
  // A key without a virtual key code sends no WM_KEYDOWN and counts as passed on, so its text can
  // still reach the widget.
  bool keyDefault = vk == 0 || SendWithEvent(wnd, widget, key, WM_KEYDOWN, vk, 0);
  if (!IsWindow(wnd)) return true;
  CString text = FromQt(key->text());
  bool hasChar = !text.IsEmpty() && vk != VK_TAB;
  // The cast keeps a character above 127 positive: the byte 0xC0 arrives as 192, not as a
  // sign-extended value.
  bool charDefault = !hasChar || SendWithEvent(wnd, widget, key, WM_CHAR, static_cast<unsigned char>(text[0]), 0);
  // A Tab the control asked for ends with its message; delivered to the widget, it would move the
  // focus.
  if (!IsWindow(wnd) || vk == VK_TAB) return true;
  // Qt holds key and text in one event, so it is split when the window kept one half. With WM_CHAR
  // handled, the widget gets the key without text and types nothing; with WM_KEYDOWN handled, it
  // gets the text under key 0. With both handled, it gets nothing.
  if (keyDefault && charDefault) {
    Deliver(widget, key);
  } else if (keyDefault) {
    QKeyEvent keyOnly(QEvent::KeyPress, key->key(), key->modifiers(), QString());
    Deliver(widget, &keyOnly);
  } else if (charDefault && hasChar) {
    QKeyEvent charOnly(QEvent::KeyPress, 0, key->modifiers(), key->text());
    Deliver(widget, &charOnly);
  }
  key->accept();
  return true;
}

// The sunken frame of WS_EX_CLIENTEDGE and the corner between two scroll bars.
void PaintNonClient(WindowWidget* widget) {
  if (!widget->frame && !(widget->scroll[0].shown && widget->scroll[1].shown)) return;
  QPainter painter(widget);
  QRect r = widget->rect();
  if (widget->frame) {
    // The highlight lines are drawn after the shadow lines and so take the corners at the top
    // right and bottom left. The two rings are one pixel wide each, whatever the value of frame.
    auto line = [&](int x, int y, int w, int h, int color) { painter.fillRect(x, y, w, h, QColorOf(GetSysColor(color))); };
    line(0, 0, r.width(), 1, COLOR_BTNSHADOW);
    line(0, 0, 1, r.height(), COLOR_BTNSHADOW);
    line(0, r.height() - 1, r.width(), 1, COLOR_BTNHIGHLIGHT);
    line(r.width() - 1, 0, 1, r.height(), COLOR_BTNHIGHLIGHT);
    painter.fillRect(1, 1, r.width() - 2, 1, QColor(105, 105, 105));
    painter.fillRect(1, 1, 1, r.height() - 2, QColor(105, 105, 105));
    painter.fillRect(1, r.height() - 2, r.width() - 2, 1, QColor(227, 227, 227));
    painter.fillRect(r.width() - 2, 1, 1, r.height() - 2, QColor(227, 227, 227));
  }
  if (widget->scroll[0].shown && widget->scroll[1].shown) {
    QRect client = ClientArea(widget);
    // QRect's right() and bottom() are the last pixels inside, hence the + 1.
    painter.fillRect(client.right() + 1, client.bottom() + 1, GetSystemMetrics(SM_CXVSCROLL),
                     GetSystemMetrics(SM_CYHSCROLL), QColorOf(GetSysColor(COLOR_BTNFACE)));
  }
}

bool RoutePaint(CWnd* wnd, QWidget* widget, QPaintEvent* paint) {
  RequestControlColors(wnd, widget);
  if (!IsWindow(wnd)) return true;
  // Must be set before the send, as CurrentPaintRegion answers from it during WM_PAINT.
  g_paintRegions[widget] = paint->region();
  SendWithEvent(wnd, widget, paint, WM_PAINT, 0, 0);
  g_paintRegions.erase(widget);
  // Drawn after WM_PAINT, so that the frame and corner lie over whatever the window painted.
  if (auto* window = dynamic_cast<WindowWidget*>(widget); window && IsWindow(wnd)) PaintNonClient(window);
  return true;
}

// ClientArea has already taken off the shown bars, so each goes right beside it. In a window 200
// wide with a frame of 2 and a bar of 17, the client ends at 180 and the bar covers 181 to 197.
void PlaceScrollBars(WindowWidget* widget) {
  QRect client = ClientArea(widget);
  int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  if (QScrollBar* v = widget->scroll[SB_VERT].bar) v->setGeometry(client.right() + 1, client.top(), cx, client.height());
  if (QScrollBar* h = widget->scroll[SB_HORZ].bar) h->setGeometry(client.left(), client.bottom() + 1, client.width(), cy);
}

// One instance serves all routed widgets. True from the filter stops Qt's own handling, false lets
// it go on.
class InputRouter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(object);
    CWnd* wnd = WndOfWidget(widget);
    if (!wnd) return false;
    switch (event->type()) {
      case QEvent::Paint:
        return RoutePaint(wnd, widget, static_cast<QPaintEvent*>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return RouteMouse(wnd, widget, static_cast<QMouseEvent*>(event));
      case QEvent::KeyPress:
        return RouteKey(wnd, widget, static_cast<QKeyEvent*>(event));
      case QEvent::Leave:
        if (g_leaveTracked == wnd) {
          // Cleared before the send, so that the handler can ask for the next leave; each request
          // gives one message.
          g_leaveTracked = nullptr;
          wnd->SendMessage(WM_MOUSELEAVE, 0, 0);
        }
        return false;
      case QEvent::Wheel:
        // The wheel scrolls a custom window by its vertical scroll bar.
        if (auto* window = dynamic_cast<WindowWidget*>(widget); window && window->scroll[SB_VERT].shown) {
          // The bar's actionTriggered handler turns this into WM_VSCROLL.
          QApplication::sendEvent(window->scroll[SB_VERT].bar, event);
          return true;
        }
        return false;
      case QEvent::WindowDeactivate:
        // Qt sends this event to child widgets as well; only the top-level window reports it.
        if (widget->isWindow())
          wnd->SendMessage(WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(WndOfWidget(QApplication::activeWindow())));
        return false;
      case QEvent::Resize:
        if (auto* window = dynamic_cast<WindowWidget*>(widget)) PlaceScrollBars(window);
        return false;
      default:
        return false;
    }
  }
};

// Null for a null window, one without a handle, or one whose widget is a ready Qt control; the
// scroll functions then do nothing.
WindowWidget* CustomWidget(const CWnd* wnd) {
  return wnd && wnd->m_hWnd ? dynamic_cast<WindowWidget*>(wnd->GetWidget()) : nullptr;
}

void SendScroll(CWnd* wnd, int bar, UINT code, int pos) {
  UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
  wnd->SendMessage(message, MAKEWPARAM(code, static_cast<unsigned>(pos)), 0);
}

QScrollBar* MakeScrollBar(CWnd* wnd, WindowWidget* widget, int bar) {
  auto* scrollBar = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, widget);
  scrollBar->setFocusPolicy(Qt::NoFocus);
  scrollBar->hide();
  // The handlers below outlive no window by this number: a destroyed window, or a new one at the
  // same address, does not match it, and widget must not be touched then.
  uint64_t serial = WindowSerial(wnd);
  // The signal comes when the slider position has changed but not yet the value. The window is
  // told and may set a new position; the slider is then put at the stored one, so it jumps back if
  // the window ignored the message.
  QObject::connect(scrollBar, &QScrollBar::actionTriggered, [=](int action) {
    if (WindowSerial(wnd) != serial) return;
    WindowScroll& state = widget->scroll[bar];
    state.trackPos = scrollBar->sliderPosition();
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: SendScroll(wnd, bar, SB_LINEDOWN, 0); break;
      case QAbstractSlider::SliderSingleStepSub: SendScroll(wnd, bar, SB_LINEUP, 0); break;
      case QAbstractSlider::SliderPageStepAdd: SendScroll(wnd, bar, SB_PAGEDOWN, 0); break;
      case QAbstractSlider::SliderPageStepSub: SendScroll(wnd, bar, SB_PAGEUP, 0); break;
      case QAbstractSlider::SliderToMinimum: SendScroll(wnd, bar, SB_TOP, 0); break;
      case QAbstractSlider::SliderToMaximum: SendScroll(wnd, bar, SB_BOTTOM, 0); break;
      case QAbstractSlider::SliderMove: SendScroll(wnd, bar, SB_THUMBTRACK, state.trackPos); break;
      default: break;
    }
    // The window sets the position it scrolled to.
    if (WindowSerial(wnd) == serial) scrollBar->setSliderPosition(widget->scroll[bar].pos);
  });
  QObject::connect(scrollBar, &QScrollBar::sliderReleased, [=] {
    if (WindowSerial(wnd) != serial) return;
    SendScroll(wnd, bar, SB_THUMBPOSITION, widget->scroll[bar].trackPos);
    SendScroll(wnd, bar, SB_ENDSCROLL, 0);
  });
  return scrollBar;
}

// The last position that still fills a page: range 0 to 99 with page 10 gives 90. A page larger
// than the range gives min, so the result is never below min, which std::clamp in SetScrollInfo
// needs.
int LargestPos(const WindowScroll& s) {
  int largest = s.page > 0 ? s.max - s.page + 1 : s.max;
  return largest < s.min ? s.min : largest;
}

// The bar must exist already. Returning early when nothing changes also ends the recursion if a
// size handler sets the scroll data again.
void ShowBar(CWnd* wnd, WindowWidget* widget, int bar, bool show) {
  WindowScroll& state = widget->scroll[bar];
  if (state.shown == show) return;
  // Set before PlaceScrollBars and ReportSize, as ClientArea reads it.
  state.shown = show;
  state.bar->setVisible(show);
  PlaceScrollBars(widget);
  widget->update();
  wnd->ReportSize();
}

}  // namespace

QRect ClientArea(const QWidget* widget) {
  auto* window = dynamic_cast<const WindowWidget*>(widget);
  if (!window) return widget->rect();
  QRect r = window->rect().adjusted(window->frame, window->frame, -window->frame, -window->frame);
  if (window->scroll[SB_VERT].shown) r.setRight(r.right() - GetSystemMetrics(SM_CXVSCROLL));
  if (window->scroll[SB_HORZ].shown) r.setBottom(r.bottom() - GetSystemMetrics(SM_CYHSCROLL));
  // A window smaller than its frame and bars has an empty client area, not a negative one.
  if (r.width() < 0) r.setWidth(0);
  if (r.height() < 0) r.setHeight(0);
  return r;
}

QRegion CurrentPaintRegion(const QWidget* widget) {
  auto it = g_paintRegions.find(widget);
  // Outside a WM_PAINT the whole widget counts as to be painted.
  return it == g_paintRegions.end() ? QRegion(widget->rect()) : it->second;
}

void RouteWindowInput(QWidget* widget) {
  static InputRouter* router = new InputRouter(qApp);
  // The property makes a second call for the same widget do nothing.
  if (widget->property("vorunRouted").toBool()) return;
  widget->setProperty("vorunRouted", true);
  widget->installEventFilter(router);
  // Without tracking, Qt reports moves only while a button is held.
  if (dynamic_cast<WindowWidget*>(widget) || qobject_cast<QAbstractButton*>(widget)) widget->setMouseTracking(true);
}

// True when the message was dealt with here. Only the innermost pending event counts, and only for
// the same widget and message.
bool PassEventToWidget(QWidget* widget, UINT message, WPARAM wParam, LPARAM) {
  if (!g_pending.empty()) {
    PendingEvent& pending = g_pending.back();
    if (pending.widget == widget && pending.message == message && !pending.passed) {
      pending.passed = true;
      // Keys and characters are passed on together once both messages are handled.
      if (message != WM_KEYDOWN && message != WM_CHAR) Deliver(widget, pending.event);
      return true;
    }
  }
  // Also reached when a WM_KEYDOWN handler sends WM_CHAR itself, since the pending message is then
  // another one.
  if (message == WM_CHAR && widget) {
    // A character the program sent or posted, typed into the control.
    char c = static_cast<char>(wParam);
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, ToQt(CString(c)));
    Deliver(widget, &typed);
    return true;
  }
  return false;
}

// Compared by text; an unknown name gives the arrow.
HCURSOR LoadCursor(void*, const char* name) {
  CString n(name);
  if (n == IDC_HAND) return &kHand;
  if (n == IDC_SIZEWE) return &kSizeWE;
  if (n == IDC_IBEAM) return &kIBeam;
  return &kArrow;
}

HCURSOR SetCursor(HCURSOR cursor) {
  static HCURSOR current = &kArrow;
  HCURSOR previous = current;
  current = cursor;
  const MSG* msg = CWnd::GetCurrentMessage();
  // The shape stays on the widget after the message. A null cursor is remembered but leaves the
  // widget's shape as it is.
  if (msg && IsWindow(msg->hwnd) && cursor) msg->hwnd->GetWidget()->setCursor(cursor->shape);
  return previous;
}

CWnd* CWnd::SetCapture() {
  CWnd* previous = GetCapture();
  g_capture = this;
  return previous;
}

CWnd* GetCapture() { return IsWindow(g_capture) ? g_capture : nullptr; }

BOOL ReleaseCapture() {
  CWnd* previous = GetCapture();
  // Cleared before the message, so that the handler sees no capture and may release again without
  // a loop.
  g_capture = nullptr;
  if (previous) previous->SendMessage(WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

// Knows Shift and Control; other keys count as up. 0x8000 makes the short negative, so tests for <
// 0 and for the high bit both work.
short GetKeyState(int virtualKey) {
  Qt::KeyboardModifiers modifiers = g_modifiers | QGuiApplication::keyboardModifiers();
  bool down = (virtualKey == VK_SHIFT && (modifiers & Qt::ShiftModifier)) ||
              (virtualKey == VK_CONTROL && (modifiers & Qt::ControlModifier));
  return down ? static_cast<short>(0x8000) : 0;
}

UINT GetDoubleClickTime() { return static_cast<UINT>(QApplication::doubleClickInterval()); }

// One window at a time is tracked for leaving; a later request replaces the earlier one.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* request) {
  if (!request || !IsWindow(request->hwndTrack)) return FALSE;
  CWnd* wnd = request->hwndTrack;
  if (request->dwFlags & TME_CANCEL) {
    if (g_leaveTracked == wnd) g_leaveTracked = nullptr;
    return TRUE;
  }
  if (request->dwFlags & TME_LEAVE) g_leaveTracked = wnd;
  if (request->dwFlags & TME_HOVER) {
    delete g_hoverTimer;
    g_hoverTimer = new QTimer;
    g_hoverTimer->setSingleShot(true);
    uint64_t serial = WindowSerial(wnd);
    QObject::connect(g_hoverTimer, &QTimer::timeout, [wnd, serial] {
      if (WindowSerial(wnd) != serial) return;
      // Read when the timer fires, so the message carries the pointer's place at that moment.
      QPoint p = wnd->GetWidget()->mapFromGlobal(QCursor::pos()) - ClientArea(wnd->GetWidget()).topLeft();
      wnd->SendMessage(WM_MOUSEHOVER, 0, PointParam(p));
    });
    g_hoverTimer->start(request->dwHoverTime == HOVER_DEFAULT ? 400 : static_cast<int>(request->dwHoverTime));
  }
  return TRUE;
}

// Changes only the parts named in fMask, then fits the position into the range and returns it: 95
// in a range of 0 to 99 with page 10 becomes 90.
BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL) {
  WindowWidget* widget = CustomWidget(this);
  if (!widget || !info || (bar != SB_HORZ && bar != SB_VERT)) return 0;
  WindowScroll& state = widget->scroll[bar];
  if (!state.bar) state.bar = MakeScrollBar(this, widget, bar);
  if (info->fMask & SIF_RANGE) state.min = info->nMin, state.max = info->nMax;
  if (info->fMask & SIF_PAGE) state.page = static_cast<int>(info->nPage);
  if (info->fMask & SIF_POS) state.pos = info->nPos;
  state.pos = std::clamp(state.pos, state.min, LargestPos(state));
  // Both ends of the range count: 0 to 9 is ten lines, which a page of 10 shows whole, so no bar
  // is needed.
  bool needed = state.max > state.min && (state.page <= 0 || state.max - state.min + 1 > state.page);
  QSignalBlocker block(state.bar);
  state.bar->setRange(state.min, LargestPos(state));
  state.bar->setPageStep(state.page > 0 ? state.page : 1);
  state.bar->setValue(state.pos);
  state.bar->setEnabled(needed);
  // With SIF_DISABLENOSCROLL an unneeded bar keeps its visibility and is merely disabled.
  if (needed) ShowBar(this, widget, bar, true);
  else if (!(info->fMask & SIF_DISABLENOSCROLL)) ShowBar(this, widget, bar, false);
  return state.pos;
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) {
  WindowWidget* widget = CustomWidget(this);
  if (!widget || !info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
  const WindowScroll& state = widget->scroll[bar];
  // The mask in info wins; the parameter counts only when that is 0.
  UINT m = info->fMask ? info->fMask : mask;
  if (m & SIF_RANGE) info->nMin = state.min, info->nMax = state.max;
  if (m & SIF_PAGE) info->nPage = static_cast<UINT>(state.page);
  if (m & SIF_POS) info->nPos = state.pos;
  if (m & SIF_TRACKPOS) info->nTrackPos = state.trackPos;
  return TRUE;
}

int CWnd::GetScrollPos(int bar) const {
  WindowWidget* widget = CustomWidget(this);
  return widget && (bar == SB_HORZ || bar == SB_VERT) ? widget->scroll[bar].pos : 0;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
  // Read first, as SetScrollInfo overwrites it.
  int previous = GetScrollPos(bar);
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(bar, &info, redraw);
  return previous;
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) {
  WindowWidget* widget = CustomWidget(this);
  if (!widget) return;
  for (int b : {SB_HORZ, SB_VERT}) {
    // SB_BOTH is 3 and equals neither bar, so it is tested by itself.
    if (bar != SB_BOTH && static_cast<int>(bar) != b) continue;
    if (!widget->scroll[b].bar) widget->scroll[b].bar = MakeScrollBar(this, widget, b);
    ShowBar(this, widget, b, show);
  }
}
