#include "platform/win/key_sweep.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <algorithm>

#include "platform/win/control_widgets.h"
#include "platform/win/dialog.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/wnd.h"

namespace key_sweep {

struct Control {
  CWnd* wnd;
  uint64_t serial;
  QPointer<QWidget> widget;  // the widget that takes the focus for it
  CString name;
};

CString NameOf(CWnd& wnd) {
  CString text, name;
  wnd.GetWindowText(text);
  name.Format("id %d %s \"%s\"", wnd.GetDlgCtrlID(), wnd.GetWindowClass().GetString(), text.Left(40).GetString());
  return name;
}

// The controls under the window that take the focus, in the order of its focus chain.
std::vector<Control> FocusTargets(CWnd* window) {
  QWidget* root = window->GetWidget();
  std::vector<Control> found;
  for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
    if (!root->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus ||
        w->focusProxy())
      continue;
    CWnd* wnd = WndOfWidgetOrAncestor(w);
    if (!wnd || wnd == window ||
        std::any_of(found.begin(), found.end(), [wnd](const Control& c) { return c.wnd == wnd; }))
      continue;
    found.push_back({wnd, WindowSerial(wnd), w, NameOf(*wnd)});
  }
  return found;
}

bool IsLetter(unsigned c) { return (c >= 'A' && c <= 'Z') || (c >= 0x410 && c <= 0x42F) || c == 0x401; }

// The capital letters the window's buttons carry as mnemonics ("&Удалить лимит": У).
std::vector<unsigned> Mnemonics(CWnd* window) {
  std::vector<unsigned> letters;
  for (QAbstractButton* button : window->GetWidget()->findChildren<QAbstractButton*>()) {
    const QString text = button->text();
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2)) {
      const unsigned c = text.at(i + 1).toUpper().unicode();
      if (IsLetter(c) && std::find(letters.begin(), letters.end(), c) == letters.end()) letters.push_back(c);
    }
  }
  return letters;
}

bool Alive(CWnd* window, uint64_t serial) { return IsWindow(window) && WindowSerial(window) == serial; }

bool Left(CWnd* window, uint64_t serial, bool dialog) {
  if (!Alive(window, serial) || !window->GetWidget()->isVisible()) return true;
  return dialog && static_cast<CDialog*>(window)->IsEnded();
}

// A mnemonic presses its button after a short animation: the press is waited for.
void WaitForAnimatedClicks(QWidget* top) {
  QElapsedTimer waited;
  waited.start();
  const auto down = [top] {
    const QList<QAbstractButton*> buttons = top->findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); });
  };
  while (down() && waited.elapsed() < 1000) {
    QThread::msleep(10);
    QApplication::processEvents();
  }
}

// A control on a page that a key left: the user clicks the tabs of the pages it is on
// until it is in view again.
void BringIntoView(QWidget* target) {
  for (QWidget* page = target; page && !page->isWindow() && !target->isVisible(); page = page->parentWidget()) {
    auto* tabs = dynamic_cast<TabWidget*>(page->parentWidget());
    CWnd* tabsWnd = tabs ? WndOfWidget(tabs) : nullptr;
    if (!tabsWnd || !tabs->isVisible()) continue;
    for (int i = 0; i < tabs->Bar()->count() && page->isHidden(); ++i)
      WinTestDriver::ClickTab(tabsWnd->GetParent(), tabsWnd->GetDlgCtrlID(), i);
  }
}

}  // namespace key_sweep

std::vector<SweepKey> SweepKeysOf(CWnd* window) {
  std::vector<SweepKey> keys = {
      {"Tab", VK_TAB},
      {"Shift+Tab", VK_TAB, true},
      {"Ctrl+Tab", VK_TAB, false, true},
      {"Ctrl+Shift+Tab", VK_TAB, true, true},
      {"Ctrl+PageDown", VK_NEXT, false, true},
      {"Ctrl+PageUp", VK_PRIOR, false, true},
  };
  for (unsigned i = 0; i < 12; ++i) {
    CString name;
    name.Format("F%u", i + 1);
    keys.push_back({name, VK_F1 + i});
  }
  keys.push_back({"Menu", VK_APPS});
  keys.push_back({"Shift+F10", VK_F10, true});
  std::vector<unsigned> letters = key_sweep::Mnemonics(window);
  for (unsigned c : {unsigned{'B'}, unsigned{'F'}, unsigned{'J'}, unsigned{'Q'}})
    if (std::find(letters.begin(), letters.end(), c) == letters.end()) letters.push_back(c);
  for (unsigned c : letters) keys.push_back({FromQt(QStringLiteral("Alt+") + QChar(static_cast<char16_t>(c))), c, false, false, true});
  keys.push_back({"Space", VK_SPACE});
  keys.push_back({"Return", VK_RETURN});
  keys.push_back({"Escape", VK_ESCAPE});
  return keys;
}

bool KeySweep::SweepWindow(CWnd* window, SweepStep& step) {
  using namespace key_sweep;
  if (!IsWindow(window)) return false;
  const uint64_t serial = WindowSerial(window);
  const bool dialog = dynamic_cast<CDialog*>(window) != nullptr;
  const std::vector<Control> targets = FocusTargets(window);
  const std::vector<SweepKey> sweepKeys = SweepKeysOf(window);
  if (step.control == 0 && step.key == 0) controls += static_cast<long>(targets.size());
  // Any button of the window that a key presses, by Space, Return or its mnemonic.
  bool pressed = false;
  std::vector<QMetaObject::Connection> watches;
  for (QAbstractButton* button : window->GetWidget()->window()->findChildren<QAbstractButton*>())
    watches.push_back(QObject::connect(button, &QAbstractButton::clicked, [&pressed] { pressed = true; }));
  const SweepStep start = step;
  bool left = false;
  while (step.control < targets.size() && !left) {
    const Control& target = targets[step.control];
    // A control on a page left is brought back. One that an earlier key removed, disabled
    // or hid otherwise (a closed enterprise hides the pages) waits for a fresh window, as
    // one that is gone from the window's start takes no keys.
    if (Alive(target.wnd, target.serial) && target.widget && target.widget->isEnabled()) BringIntoView(target.widget);
    const bool takes = Alive(target.wnd, target.serial) && target.widget && target.widget->isEnabled() &&
                       target.widget->isVisible();
    if (!takes && (step.control != start.control || step.key != start.key)) break;
    if (takes) {
      const SweepKey& key = sweepKeys[step.key];
      // A list a key dropped down is left before the next, as the user leaves it.
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      target.widget->setFocus(Qt::TabFocusReason);
      pressed = false;
      if (beforeKey) beforeKey({key, target.name, false, false});
      WinTestDriver::PressKeyFromScreen(window, key.vk, key.shift, key.ctrl, key.alt);
      if (key.alt && Alive(window, serial)) WaitForAnimatedClicks(window->GetWidget()->window());
      WinTestDriver::Pump();
      ++keys;
      left = Left(window, serial, dialog);
      if (afterKey) afterKey({key, target.name, pressed, left});
    }
    if (takes && ++step.key < sweepKeys.size()) continue;
    ++step.control;
    step.key = 0;
  }
  for (const QMetaObject::Connection& c : watches) QObject::disconnect(c);
  step.done = step.control >= targets.size();
  return !left && step.done;
}

void SweepDriver::OnMenuWindow(CMenu&, std::function<void(UINT)> choose) {
  Later([choose = std::move(choose)] { choose(0); });
}
void DeleteDestroyedWidgets() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
