/*
 * Plays the user for tests: it sends Qt mouse and key events to the program's windows and,
 * installed as the UiHooks, answers the dialogs, menus and file choosers that the program opens.
 * Answers are queued beforehand in modals_, menus_, files_ and folders_, and each is used up once;
 * what was shown is recorded in public lists for the test to read. Most input goes straight to a
 * widget with sendEvent and is handled before the call returns, while the FromScreen path goes
 * through the window system's entry, where a modal window can block it.
 */
#include "platform/win/test_driver.h"

#include <QAbstractButton>
#include <algorithm>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QClipboard>
#include <QElapsedTimer>
#include <QThread>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "platform/win/control_widgets.h"
#include "platform/win/custom_wnd.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog.h"
#include "platform/win/menu.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/wnd.h"

// QtGui's entry for a key that comes from the window system, the path that a modal
// window can block.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false, ushort count = 1);

namespace {

// The widget that takes the window's keys: its focus widget, or the window itself.
QWidget* KeyTarget(CWnd* window) {
  // The application's focus widget counts only if it lies in this window. Otherwise the window's
  // own remembered focus is used, which also works while the window is not the active one.
  QWidget* top = window->GetWidget()->window();
  QWidget* focus = QApplication::focusWidget();
  if (focus && top->isAncestorOf(focus)) return focus;
  return top->focusWidget() ? top->focusWidget() : window->GetWidget();
}

// The point is in the target's own coordinates. The held buttons are those after the event, so a
// release reports none.
void SendMouse(QWidget* target, QEvent::Type type, QPoint point) {
  QMouseEvent event(type, point, target->mapToGlobal(point), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A double click is the full sequence of press, release, double click, release, so the widget
// handles the first click before the double one, as with a real mouse.
void ClickAt(QWidget* target, QPoint point, bool doubleClick) {
  SendMouse(target, QEvent::MouseButtonPress, point);
  SendMouse(target, QEvent::MouseButtonRelease, point);
  if (doubleClick) {
    SendMouse(target, QEvent::MouseButtonDblClick, point);
    SendMouse(target, QEvent::MouseButtonRelease, point);
  }
}

// The window system hands a window the next key only after the messages posted before
// it (a grid passes a typed character on to the editor it opened that way).
void DeliverPosted() { QCoreApplication::sendPostedEvents(); }

// A key's press and release where the window's focus is then, the focus followed as it
// moves with the key.
void PressAndRelease(CWnd* window, QKeyEvent& press, QKeyEvent& release) {
  QApplication::sendEvent(KeyTarget(window), &press);
  DeliverPosted();
  // The press may have closed the window.
  if (!IsWindow(window)) return;
  QApplication::sendEvent(KeyTarget(window), &release);
  DeliverPosted();
}

Qt::Key QtKeyOf(unsigned vk) {
  switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_APPS: return Qt::Key_Menu;
    default: break;
  }
  // F1 to F24 are consecutive in both sets: VK_F1 + 4 becomes Key_F1 + 4, which is Key_F5.
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(vk - VK_F1));
  // Letters and digits have the same codes in both sets, the capital letter's code for a letter,
  // so the value passes through unchanged.
  return static_cast<Qt::Key>(vk);
}

Qt::KeyboardModifiers ModifiersOf(bool shift, bool ctrl, bool alt) {
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  if (shift) modifiers |= Qt::ShiftModifier;
  if (ctrl) modifiers |= Qt::ControlModifier;
  if (alt) modifiers |= Qt::AltModifier;
  return modifiers;
}

// The character a key types, as the window system gives it with the key: none with Ctrl.
QString TextOfKey(unsigned vk, bool shift, bool ctrl) {
  if (ctrl) return QString();
  switch (vk) {
    case VK_RETURN: return QStringLiteral("\r");
    case VK_ESCAPE: return QString(QChar(27));
    case VK_TAB: return QStringLiteral("\t");
    case VK_SPACE: return QStringLiteral(" ");
    default: break;
  }
  const QChar letter(static_cast<char16_t>(vk));
  // Capital Latin letters, the Cyrillic capitals from 0x410 to 0x42F, and 0x401, which lies
  // outside that run. The code of a letter key is its capital, so 'A' without Shift types "a".
  // Keys not handled here or above give an empty text.
  const bool isLetter = (vk >= 'A' && vk <= 'Z') || (vk >= 0x410 && vk <= 0x42F) || vk == 0x401;
  return isLetter ? QString(shift ? letter : letter.toLower()) : QString();
}

// A key as the window system delivers it to a top-level window, while the window is
// still the one it was (for a window of the program, while that window exists). The user
// first brings the window to the front, as a click on it does, and types once it has the
// keyboard: on a real display the window system says so a moment later. The menu key
// also asks for the context menu before the key itself, as the X platform does.
void DeliverKeyFromScreen(QWidget* top, const std::function<bool()>& alive, unsigned virtualKey, bool shift, bool ctrl,
                          bool alt) {
  QWindow* handle = top->windowHandle();
  // A window that has no native handle yet cannot get keys from the window system.
  if (!handle) return;
  QElapsedTimer waited;
  waited.start();
  // Asks for activation again on each round, for at most two seconds. If the focus never comes,
  // the key is sent all the same.
  while (QGuiApplication::focusWindow() != handle && waited.elapsed() < 2000) {
    top->activateWindow();
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (QGuiApplication::focusWindow() != handle) QThread::msleep(5);
  }
  Qt::Key key = QtKeyOf(virtualKey);
  // Qt reports Shift+Tab as a key of its own, Key_Backtab; widgets that step backwards look for
  // that one.
  if (shift && key == Qt::Key_Tab) key = Qt::Key_Backtab;
  const Qt::KeyboardModifiers modifiers = ModifiersOf(shift, ctrl, alt);
  const QString text = TextOfKey(virtualKey, shift, ctrl);
  if (key == Qt::Key_Menu) {
    const QPoint middle = QRect(QPoint(), handle->geometry().size()).center();
    QWindowSystemInterface::handleContextMenuEvent(handle, false, middle, handle->mapToGlobal(middle), modifiers);
    // The request is flushed so that its handlers run now, before the key. They may close the
    // window, hence the check that follows.
    QWindowSystemInterface::flushWindowSystemEvents();
    if (!alive() || top->windowHandle() != handle) return;
  }
  qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
  // The press may have destroyed the window or given it another native handle; the release is then
  // dropped. alive() is asked first, since top may not be touched once the window is gone.
  if (alive() && top->windowHandle() == handle) qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
}

}  // namespace

// The application has to exist before any widget or event. The earlier hooks are kept, so drivers
// can be nested if they end in reverse order.
WinTestDriver::WinTestDriver() {
  EnsureApplication();
  previous_ = SetUiHooks(this);
}

// The hooks are put back before the pump, so events still waiting run under the previous hooks and
// not under a driver that is being destroyed.
WinTestDriver::~WinTestDriver() {
  SetUiHooks(previous_);
  Pump();
}

CWnd* WinTestDriver::Item(CWnd* window, int id) { return window ? window->GetDlgItem(id) : nullptr; }

void WinTestDriver::Click(CWnd* window, int id) {
  CWnd* item = Item(window, id);
  auto* button = item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
  // A disabled button ignores the click, as it would the user's.
  if (!button || !button->isEnabled()) return;
  if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::MouseFocusReason);
  button->click();
}

void WinTestDriver::Type(CWnd* window, int id, const char* text) {
  CWnd* item = Item(window, id);
  if (!item) return;
  // The focus is set first because TypeHere sends keys to whatever holds the focus and knows no
  // id.
  item->GetWidget()->setFocus(Qt::MouseFocusReason);
  // As a click after the text: what is typed goes to its end, unless a part is selected.
  if (auto* edit = qobject_cast<QLineEdit*>(item->GetWidget()); edit && !edit->hasSelectedText()) edit->end(false);
  TypeHere(window, text);
}

void WinTestDriver::TypeHere(CWnd* window, const char* text) {
  // Each character travels as the event's text with key code 0. The window is checked each time
  // because a character may close it, and the rest of the text is then dropped.
  for (QChar c : ToQt(text)) {
    if (!IsWindow(window)) return;
    // The focus may move with a key (a grid opens its editor on the first character).
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    PressAndRelease(window, press, release);
  }
}

void WinTestDriver::Paste(CWnd* window, int id, const char* text) {
  CWnd* item = Item(window, id);
  if (!item) return;
  item->GetWidget()->setFocus(Qt::MouseFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(item->GetWidget()); edit && !edit->hasSelectedText()) edit->end(false);
  // Replaces the clipboard's content and leaves the text there. The key that follows is Ctrl+V,
  // whose control character is 22, as V is the 22nd letter.
  QApplication::clipboard()->setText(ToQt(text));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
  PressAndRelease(window, press, release);
}

// Selects the whole content first; Type leaves a selection alone, so the first character replaces
// the old text. An empty text sends no key, and the old content stays, selected.
void WinTestDriver::Retype(CWnd* window, int id, const char* text) {
  CWnd* item = Item(window, id);
  if (!item) return;
  if (auto* edit = qobject_cast<QLineEdit*>(item->GetWidget())) edit->selectAll();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(item->GetWidget())) memo->selectAll();
  if (auto* combo = qobject_cast<QComboBox*>(item->GetWidget()); combo && combo->lineEdit())
    combo->lineEdit()->selectAll();
  Type(window, id, text);
}

void WinTestDriver::Choose(CWnd* window, int id, int index) {
  CWnd* item = Item(window, id);
  if (!item) return;
  if (auto* combo = qobject_cast<QComboBox*>(item->GetWidget())) {
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, the signal Qt keeps for the user's choice, so it is
    // emitted here. It comes even when the index was already the current one.
    emit combo->activated(index);
  } else if (auto* list = qobject_cast<QListWidget*>(item->GetWidget())) {
    QListWidgetItem* entry = list->item(index);
    if (!entry) return;
    ClickAt(list->viewport(), list->visualItemRect(entry).center(), false);
  }
}

void WinTestDriver::ClickListItem(CWnd* window, int id, int row, int column, bool doubleClick) {
  CWnd* item = Item(window, id);
  auto* view = item ? dynamic_cast<ListViewWidget*>(item->GetWidget()) : nullptr;
  if (!view) return;
  QModelIndex index = view->model()->index(row, column);
  // The row is scrolled into view before its rectangle is asked for, so the click falls inside the
  // viewport.
  view->scrollTo(index);
  // A row or column that does not exist, such as -1, clicks near the bottom left corner, the way
  // to hit the empty area below a short list: in a viewport 200 high the point is (2, 198).
  QPoint point = index.isValid() ? view->visualRect(index).center() : QPoint(2, view->viewport()->height() - 2);
  view->setFocus(Qt::MouseFocusReason);
  ClickAt(view->viewport(), point, doubleClick);
}

void WinTestDriver::ClickTab(CWnd* window, int id, int index) {
  CWnd* item = Item(window, id);
  auto* tabs = item ? dynamic_cast<TabWidget*>(item->GetWidget()) : nullptr;
  if (!tabs || index < 0 || index >= tabs->Bar()->count()) return;
  // The click goes to the bar itself, so the tab changes the way it does for a user, unlike
  // SetCurSel, which selects quietly.
  ClickAt(tabs->Bar(), tabs->Bar()->tabRect(index).center(), false);
}

void WinTestDriver::ClickTreeItem(CWnd* window, int id, TreeItem* item, bool doubleClick) {
  CWnd* control = Item(window, id);
  auto* tree = control ? qobject_cast<QTreeWidget*>(control->GetWidget()) : nullptr;
  // The handle is the address of the QTreeWidgetItem itself, so it must come from this tree and
  // its item must still exist.
  auto* node = reinterpret_cast<QTreeWidgetItem*>(item);
  if (!tree || !node) return;
  tree->scrollToItem(node);
  tree->setFocus(Qt::MouseFocusReason);
  ClickAt(tree->viewport(), tree->visualItemRect(node).center(), doubleClick);
}

namespace {

// Sets the picker's value through its editor, as the user's typing or calendar does.
void PickDateTime(CWnd* window, int id, const std::function<QDateTime(const QDateTime&)>& change) {
  CWnd* control = WinTestDriver::Item(window, id);
  auto* picker = control ? qobject_cast<QDateTimeEdit*>(control->GetWidget()) : nullptr;
  if (!picker || !picker->isEnabled()) return;
  picker->setFocus(Qt::MouseFocusReason);
  // change gets the current value, so each caller replaces only its half: PickDate on 3 May 14:30
  // with 1 June gives 1 June 14:30. Setting the value emits the picker's change signals.
  picker->setDateTime(change(picker->dateTime()));
}

}  // namespace

void WinTestDriver::PickDate(CWnd* window, int id, int year, int month, int day) {
  PickDateTime(window, id, [=](const QDateTime& now) { return QDateTime(QDate(year, month, day), now.time()); });
}

void WinTestDriver::PickTime(CWnd* window, int id, int hour, int minute, int second) {
  PickDateTime(window, id, [=](const QDateTime& now) { return QDateTime(now.date(), QTime(hour, minute, second)); });
}

void WinTestDriver::RightClick(CWnd* window, int id, int x, int y) {
  // Id 0 means the window itself.
  CWnd* item = id ? Item(window, id) : window;
  if (!item) return;
  QWidget* target = item->GetWidget();
  // A scroll area's content lies in its viewport, which is the widget that gets the mouse.
  if (auto* view = qobject_cast<QAbstractScrollArea*>(target)) target = view->viewport();
  // A tab control's strip is its bar, which lies at its top left.
  if (auto* tabs = dynamic_cast<TabWidget*>(target); tabs && y >= 0 && y < tabs->Bar()->height()) target = tabs->Bar();
  // A negative x or y asks for the middle of the target.
  QPoint point = x < 0 || y < 0 ? target->rect().center() : QPoint(x, y);
  QPoint global = target->mapToGlobal(point);
  QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  // Mouse events sent directly to a widget do not produce a context menu request, so it is sent
  // separately, after the release.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, point, global);
  QApplication::sendEvent(target, &menu);
}

// Sends the key directly to the focus widget, so a modal window does not block it;
// PressKeyFromScreen is for tests where that matters. The key carries text only for Enter and
// Escape; characters are typed with TypeHere.
void WinTestDriver::PressKey(CWnd* window, unsigned virtualKey, bool shift, bool ctrl) {
  Qt::Key key = QtKeyOf(virtualKey);
  QString text = virtualKey == VK_RETURN ? QStringLiteral("\r") : virtualKey == VK_ESCAPE ? QString(QChar(27)) : QString();
  if (shift && key == Qt::Key_Tab) key = Qt::Key_Backtab;
  QKeyEvent press(QEvent::KeyPress, key, ModifiersOf(shift, ctrl, false), text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  PressAndRelease(window, press, release);
}

void WinTestDriver::PressKeyFromScreen(CWnd* window, unsigned virtualKey, bool shift, bool ctrl, bool alt) {
  DeliverKeyFromScreen(window->GetWidget()->window(), [window] { return IsWindow(window); }, virtualKey, shift, ctrl,
                       alt);
}

bool WinTestDriver::PressKeyInBox(unsigned virtualKey, bool shift, bool ctrl, bool alt) {
  // The QPointer turns null when the box is destroyed, which is how the delivery learns that the
  // key closed it.
  QPointer<QWidget> box = QApplication::activeModalWidget();
  // Only a modal widget that belongs to no CWnd is served, such as a box of the toolkit's own. For
  // the program's windows the result is false and no key is sent.
  if (!box || WndOfWidget(box)) return false;
  DeliverKeyFromScreen(box, [box] { return !box.isNull(); }, virtualKey, shift, ctrl, alt);
  return true;
}

void WinTestDriver::Mouse(CWnd* window, UINT message, int x, int y) {
  if (!IsWindow(window)) return;
  QWidget* target = window->GetWidget();
  // x and y count from the client area, while Qt counts from the widget's corner: with the client
  // area at (4, 24), the point (10, 10) becomes (14, 34).
  QPoint point = QPoint(x, y) + ClientArea(target).topLeft();
  // A message other than the three left button ones is sent as a move.
  QEvent::Type type = message == WM_LBUTTONDOWN   ? QEvent::MouseButtonPress
                      : message == WM_LBUTTONUP    ? QEvent::MouseButtonRelease
                      : message == WM_LBUTTONDBLCLK ? QEvent::MouseButtonDblClick
                                                    : QEvent::MouseMove;
  Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  Qt::MouseButtons held = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, point, target->mapToGlobal(point), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// The action runs when the event loop next turns, which may be the loop of a modal dialog opened
// meanwhile. So a test can queue a step before a call that blocks.
void WinTestDriver::Later(std::function<void()> action) {
  QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

// Empty also when the window has no such control.
CString WinTestDriver::Text(CWnd* window, int id) {
  CString text;
  if (CWnd* item = Item(window, id)) item->GetWindowText(text);
  return text;
}

bool WinTestDriver::SavePng(CWnd* window, const char* path) {
  if (!IsWindow(window)) return false;
  // grab paints the widget and its children into a picture, so nothing is read from the screen.
  // False also when the file could not be written.
  return window->GetWidget()->grab().save(ToQt(path), "PNG");
}

// Paints the whole window as SavePng does but writes no file, so a test can run the drawing code.
// Returns the picture's width, 0 for a window that is gone.
int WinTestDriver::Render(CWnd* window) {
  if (!IsWindow(window)) return 0;
  return window->GetWidget()->grab().width();
}

void WinTestDriver::Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void WinTestDriver::OnModal(CDialog& dialog) {
  UINT id = dialog.GetTemplateId();
  modalTemplates.push_back(id);
  // The window system activates the new window from its queue.
  Pump();
  // Searched only after the pump, since the events it runs may change the queue. A handler for
  // this very template wins over one for any dialog, even if queued later; among equals the oldest
  // is taken.
  auto own = std::find_if(modals_.begin(), modals_.end(), [id](const Pending& p) { return p.templateId == id; });
  auto any = std::find_if(modals_.begin(), modals_.end(), [](const Pending& p) { return p.templateId == kAnyTemplate; });
  auto taken = own != modals_.end() ? own : any;
  if (taken == modals_.end()) {
    unhandledModals.push_back(id);
    // A dialog without a handler counts in both unhandledModals and unendedModals; Leftovers
    // relies on this when it subtracts one from the other.
    ++unendedModals;
    return;
  }
  // The handler is moved out and its entry erased before it runs: it may queue handlers or open
  // another modal dialog, which comes back here and changes modals_, so neither the iterator nor
  // the entry could be used afterwards.
  ModalHandler handler = std::move(taken->handler);
  modals_.erase(taken);
  handler(dialog);
  if (!dialog.IsEnded()) ++unendedModals;
}

void WinTestDriver::OnModeless(CDialog& dialog) {
  modelessTemplates.push_back(dialog.GetTemplateId());
  // The serial is kept beside the pointer because the dialog may be destroyed while the entry
  // stays, and a later window may get the same address.
  modeless_.push_back({&dialog, WindowSerial(&dialog)});
}

CDialog* WinTestDriver::Modeless(UINT templateId) const {
  // Searches from the newest entry, so of several dialogs with one template the last opened is
  // returned. The serial is compared before the pointer is followed.
  for (auto it = modeless_.rbegin(); it != modeless_.rend(); ++it) {
    if (WindowSerial(it->dialog) == it->serial && it->dialog->GetTemplateId() == templateId) return it->dialog;
  }
  return nullptr;
}

// An empty text means that the queued modal handlers were used and each modal dialog was ended by
// its handler.
CString WinTestDriver::Leftovers() const {
  CString text, part;
  for (const Pending& p : modals_) {
    if (p.templateId == kAnyTemplate) part = "handler for any dialog not used; ";
    else part.Format("handler for dialog %u not used; ", p.templateId);
    text += part;
  }
  for (UINT id : unhandledModals) {
    part.Format("dialog %u had no handler; ", id);
    text += part;
  }
  // Takes off the dialogs that had no handler, already named above: 3 not ended, 2 of them without
  // a handler, leave 1 to report.
  if (int open = unendedModals - static_cast<int>(unhandledModals.size()); open > 0) {
    part.Format("%d dialog(s) left open by their handler; ", open);
    text += part;
  }
  return text;
}

UINT WinTestDriver::TakeMenuCommand(CMenu& menu) {
  // A negative item count is raised to 0, as it would turn into a huge size in the cast.
  std::vector<CString> texts(static_cast<size_t>(std::max(menu.GetMenuItemCount(), 0)));
  for (size_t i = 0; i < texts.size(); ++i) menu.GetMenuString(static_cast<UINT>(i), texts[i], MF_BYPOSITION);
  menusShown.push_back(texts);
  // The texts are recorded before this test, so a menu is listed even when no command is queued. 0
  // means that nothing was chosen.
  if (menus_.empty()) return 0;
  UINT id = menus_.front();
  menus_.pop_front();
  return id;
}

UINT WinTestDriver::OnPopupMenu(CMenu& menu, CWnd*, POINT at) {
  // Only popup menus add a point, while menusShown also gets the menu windows, so the two lists
  // match by index only when no menu window was shown.
  menuPoints.push_back(at);
  return TakeMenuCommand(menu);
}

void WinTestDriver::OnMenuWindow(CMenu& menu, std::function<void(UINT)> choose) {
  // Without a scripted command the test acts on the open menu itself.
  if (menus_.empty()) {
    // Called only to record the menu's texts; with the queue empty its result is 0 and no choice
    // is made.
    TakeMenuCommand(menu);
    return;
  }
  UINT id = TakeMenuCommand(menu);
  // The choice is queued, so this call returns to the code that is opening the menu before the
  // command runs.
  Later([choose = std::move(choose), id] { choose(id); });
}

bool WinTestDriver::OnFileDialog(const FileDialogRequest& request, CString& path) {
  // Recorded even when no answer follows. An empty queue and a queued empty answer both cancel the
  // dialog, but only the latter uses up an entry.
  fileDialogs.push_back(request);
  if (files_.empty()) return false;
  std::optional<CString> answer = std::move(files_.front());
  files_.pop_front();
  if (!answer) return false;
  // The toolkit's open dialog takes only a file its filter lists.
  const int slash = std::max(answer->ReverseFind('/'), answer->ReverseFind('\\'));
  // Only an open dialog is checked against its filter; a save dialog takes the answer as it is. A
  // refused answer is used up, noted in refusedFiles and returned as a cancel, with path
  // unchanged.
  if (request.open && !FileFilterLists(request.filter, answer->Mid(slash + 1))) {
    refusedFiles.push_back(*answer);
    return false;
  }
  path = *answer;
  return true;
}

// Answers as OnFileDialog does, without a filter and without recording the request.
bool WinTestDriver::OnFolderDialog(const CString&, CString& path) {
  if (folders_.empty()) return false;
  std::optional<CString> answer = std::move(folders_.front());
  folders_.pop_front();
  if (!answer) return false;
  path = *answer;
  return true;
}
