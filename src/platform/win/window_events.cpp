#include "platform/win/window_events.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QAbstractItemView>
#include <QPointer>
#include <QUrl>
#include <vector>

#include "platform/win/control_widgets.h"
#include "platform/win/custom_wnd.h"
#include "platform/win/menu.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/shell.h"
#include "platform/win/wnd.h"

namespace {

// A key event reaches the focus widget first and then its parents; the program sees
// it once, at the first of them.
bool IsFirstReceiver(QWidget* widget) {
  QWidget* focus = QApplication::focusWidget();
  if (widget == focus) return true;
  return widget->isWindow() && !(focus && widget->isAncestorOf(focus));
}

// The dialog-level key handling: PreTranslateMessage from the target up to its window.
// Only a window of the program's own translates the keys of its screen window: a box of
// the layer (a message box) is a window of its own, whose keys never reach the dialog it
// stands over, so Enter answers the box and does not press the dialog's default button.
bool TranslateKey(QWidget* widget, QKeyEvent* event) {
  CWnd* target = WndInWindowOf(widget);
  if (!target) return false;
  UINT vk = VirtualKeyOf(*event);
  if (!vk) return false;
  bool alt = event->modifiers() & Qt::AltModifier;
  if (event->type() == QEvent::KeyPress && alt && vk == VK_SPACE) {
    // Alt+Space opens the window's system menu, as on the original platform.
    CWnd* top = target->GetTopLevelParent();
    RECT r;
    top->GetWindowRect(&r);
    if (top->TrackSystemMenu(CPoint(r.left, r.top))) return true;
  }
  MSG msg;
  msg.hwnd = target;
  msg.message = event->type() == QEvent::KeyPress ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : WM_KEYUP;
  msg.wParam = vk;
  for (CWnd* w = target; w; w = w->GetParent()) {
    if (w->PreTranslateMessage(&msg)) return true;
    if (w->GetWidget()->isWindow()) break;
  }
  return false;
}

// A double click goes through PreTranslateMessage from the window under the mouse up to
// its top-level window, as the platform's message loop hands it over, before the window
// sees it. Only the widget under the mouse translates it, not the parents it passes on to.
bool TranslateDoubleClick(QWidget* widget, QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || widget->childAt(event->position().toPoint())) return false;
  CWnd* target = WndInWindowOf(widget);
  if (!target) return false;
  QPoint p = target->GetWidget()->mapFromGlobal(widget->mapToGlobal(event->position().toPoint()));
  MSG msg;
  msg.hwnd = target;
  msg.message = WM_LBUTTONDBLCLK;
  msg.wParam = 0x1;  // MK_LBUTTON
  msg.lParam = PointParam(CPoint(p.x(), p.y()));
  for (CWnd* w = target; w; w = w->GetParent()) {
    if (w->PreTranslateMessage(&msg)) return true;
    if (!IsWindow(w) || w->GetWidget()->isWindow()) break;
  }
  return false;
}

// Labels without SS_NOTIFY and group boxes let the mouse through to the window beneath,
// so that a right click on them is one on the window's background.
bool IsMouseTransparent(const CWnd& wnd) {
  if (!wnd.GetParent() || wnd.GetWidget()->isWindow()) return false;
  const CString& kind = wnd.GetWindowClass();
  if (kind.CompareNoCase("STATIC") == 0) return !(wnd.GetStyle() & SS_NOTIFY);
  return kind.CompareNoCase("BUTTON") == 0 && (wnd.GetStyle() & BS_TYPEMASK) == BS_GROUPBOX;
}

// A control that takes Tab itself (a grid moving between its cells) is left with Ctrl+Tab.
bool TakesTabItself(QWidget* widget) {
  CWnd* wnd = WndOfWidget(widget);
  return wnd && (wnd->SendMessage(WM_GETDLGCODE, VK_TAB, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS));
}

// Ctrl+Tab and Ctrl+PageDown choose the next tab, Ctrl+Shift+Tab and Ctrl+PageUp the
// previous one: of the tab control that holds the focus, else of the window's first
// shown tab control. Ctrl+Tab in a control that takes Tab itself is that control's.
// Where there is no tab control to step, the key does nothing: a page key is no step of
// the focused control (a day of a date box, the chosen row of a list). Its release is the
// tab control's too, whichever key goes up first, so that no control takes it for a key
// of its own (a list choosing its row when a paging key goes up).
bool StepTabsByKeys(QWidget* widget, const QKeyEvent* event) {
  static int taken = 0;  // the key whose press was the tab control's, until it goes up
  if (event->type() == QEvent::KeyRelease) {
    if (event->key() != taken) return false;
    if (!event->isAutoRepeat()) taken = 0;
    return true;
  }
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (event->type() != QEvent::KeyPress || !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier))
    return false;
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tab && TakesTabItself(widget)) return false;
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Tab: step = modifiers & Qt::ShiftModifier ? -1 : 1; break;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp: step = -1; break;
    case Qt::Key_PageDown: step = 1; break;
    default: return false;
  }
  taken = event->key();
  TabWidget* tabs = nullptr;
  for (QWidget* w = widget; w && !tabs; w = w->isWindow() ? nullptr : w->parentWidget()) tabs = dynamic_cast<TabWidget*>(w);
  if (!tabs)
    for (TabWidget* candidate : ChildrenOfType<TabWidget>(widget->window()))
      if (candidate->isVisible()) {
        tabs = candidate;
        break;
      }
  if (tabs && tabs->isEnabled()) tabs->StepByKeys(step);
  return true;
}

// The focus where a key arrives, moved on to the next control on the screen when it is
// on one that is not (a control of a hidden page that took the focus while hidden).
QWidget* ShownFocus(QWidget* widget) {
  if (widget->isWindow() || widget->isVisible()) return widget;
  QWidget* window = widget->window();
  for (QWidget* w = widget->nextInFocusChain(); w && w != widget; w = w->nextInFocusChain())
    if (w != window && w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return w;
    }
  return nullptr;
}

// Alt with a character that no control took (no mnemonic, no handler of the program)
// types nothing: a user looking for a shortcut changes no field without seeing it.
bool IsUnusedAltCharacter(const QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  return event->type() == QEvent::KeyPress && (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
         !event->text().isEmpty() && event->text().at(0).isPrint();
}

// Windows that take the keyboard (not menus, drop-down lists or tips).
bool TakesKeyboard(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

// The program's windows in the order they last took the keyboard: the last is on top.
std::vector<QPointer<QWidget>>& ActivationOrder() {
  static std::vector<QPointer<QWidget>> order;
  return order;
}

void RememberActivation(QWidget* window) {
  std::vector<QPointer<QWidget>>& order = ActivationOrder();
  std::erase_if(order, [window](const QPointer<QWidget>& w) { return !w || w == window; });
  order.push_back(window);
}

// A window with the keyboard leaves the screen: the keyboard goes to the window now on
// top, a modal one first, whose focus comes back to the control that had it. A window
// manager does this; without one the keyboard would be left on nothing.
void PassKeyboardOn(QWidget* leaving) {
  QWidget* active = QApplication::activeWindow();
  if (active && active != leaving) return;
  if (QWidget* next = WindowOnTop(leaving)) next->activateWindow();
}

void SendFocusMessages(QWidget* widget, bool gained) {
  CWnd* wnd = WndOfWidget(widget);
  if (!wnd) return;
  CWnd* other = CWnd::GetFocus();
  if (gained) {
    wnd->SendMessage(WM_SETFOCUS, 0, 0);
  } else {
    wnd->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(other == wnd ? nullptr : other), 0);
  }
  if (!IsWindow(wnd)) return;
  if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
    wnd->NotifyParentCommand(gained ? EN_SETFOCUS : EN_KILLFOCUS);
  } else if (qobject_cast<QComboBox*>(widget)) {
    wnd->NotifyParentCommand(gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
  } else if (qobject_cast<QAbstractItemView*>(widget)) {
    NMHDR header;
    wnd->NotifyParent(&header, gained ? NM_SETFOCUS : NM_KILLFOCUS);
  }
}

bool DropFilesOn(QWidget* widget, QDropEvent* event) {
  CWnd* wnd = WndInWindowOf(widget);
  while (wnd && !(wnd->GetExStyle() & WS_EX_ACCEPTFILES)) wnd = wnd->GetParent();
  if (!wnd || !event->mimeData()->hasUrls()) return false;
  DropFiles drop;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) drop.files.push_back(FromQt(url.toLocalFile()));
  }
  QPoint p = wnd->GetWidget()->mapFromGlobal(widget->mapToGlobal(event->position().toPoint()));
  drop.point = CPoint(p.x(), p.y());
  event->acceptProposedAction();
  wnd->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop), 0);
  return true;
}

class WindowEvents : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        if (!IsFirstReceiver(widget)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The tab control's keys come first, as a tabbed dialog takes them before its controls.
        if (StepTabsByKeys(widget, key)) return true;
        if (QWidget* shown = ShownFocus(widget); shown != widget) {
          // A key for a control that is not on the screen goes to one that is; Tab only
          // moves there.
          if (shown && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) QApplication::sendEvent(shown, key);
          return true;
        }
        return TranslateKey(widget, key) || IsUnusedAltCharacter(key);
      }
      case QEvent::WindowActivate:
        if (widget->isWindow() && TakesKeyboard(widget)) RememberActivation(widget);
        return false;
      case QEvent::Show:
        // The focus shows from a window's first moment, as the platform shows it to a user
        // who opened the window from the keyboard: the styles draw it only after Tab.
        if (widget->isWindow()) widget->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
      case QEvent::Hide:
        if (widget->isWindow() && TakesKeyboard(widget)) PassKeyboardOn(widget);
        return false;
      case QEvent::MouseButtonDblClick:
        return TranslateDoubleClick(widget, static_cast<QMouseEvent*>(event));
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
          SendFocusMessages(widget, event->type() == QEvent::FocusIn);
        return false;
      case QEvent::Resize:
        if (CWnd* wnd = WndOfWidget(widget)) wnd->ReportSize();
        return false;
      case QEvent::Close:
        if (CWnd* wnd = WndOfWidget(widget); wnd && widget->isWindow()) {
          event->ignore();
          wnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
          return true;
        }
        return false;
      case QEvent::MouseButtonRelease:
        if (CWnd* wnd = WndOfWidget(widget);
            wnd && qobject_cast<QLabel*>(widget) && (wnd->GetStyle() & SS_NOTIFY))
          wnd->NotifyParentCommand(STN_CLICKED);
        return false;
      case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        CWnd* wnd = WndInWindowOf(widget);
        while (wnd && !(wnd->GetExStyle() & WS_EX_ACCEPTFILES)) wnd = wnd->GetParent();
        if (wnd && drag->mimeData()->hasUrls()) {
          drag->acceptProposedAction();
          return true;
        }
        return false;
      }
      case QEvent::Drop:
        return DropFilesOn(widget, static_cast<QDropEvent*>(event));
      case QEvent::ContextMenu: {
        // The right button or the menu key: WM_CONTEXTMENU at the screen point, which a
        // window that does not handle it passes on to its parent. In a box of the layer's
        // own it is the box's: the window behind it offers no menu there.
        CWnd* wnd = WndInWindowOf(widget);
        if (!wnd) return false;
        while (IsMouseTransparent(*wnd)) wnd = wnd->GetParent();
        QPoint p = static_cast<QContextMenuEvent*>(event)->globalPos();
        wnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd), PointParam(CPoint(p.x(), p.y())));
        return true;
      }
      default:
        return false;
    }
  }
};

}  // namespace

QWidget* WindowOnTop(const QWidget* except) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != except && modal->isVisible()) return modal;
  const std::vector<QPointer<QWidget>>& order = ActivationOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (*it && *it != except && (*it)->isVisible() && !(*it)->isMinimized()) return *it;
  return nullptr;
}

void RepaintWindowsUnder(const QRect& area) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && TakesKeyboard(window) && window->frameGeometry().intersects(area)) window->repaint();
}

void InstallWindowEvents(QObject* application) {
  application->installEventFilter(new WindowEvents(application));
}

UINT VirtualKeyOf(const QKeyEvent& event) {
  int key = event.key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Menu: return VK_APPS;
    default: break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    return static_cast<UINT>(key);
  return 0;
}
