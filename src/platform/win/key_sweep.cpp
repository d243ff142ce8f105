#include "platform/win/key_sweep.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

#include "platform/win/control_widgets.h"
#include "platform/win/dialog.h"
#include "platform/ui_services.h"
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

// A control whose value the user sees, as read before a key.
struct Watched {
  QPointer<QWidget> widget;
  CWnd* wnd;
  uint64_t serial;
  QString value;
};

// The rows chosen in a list or a list box, the items in a tree.
QString ChosenRows(const QAbstractItemView& view) {
  QString rows;
  if (const auto* tree = qobject_cast<const QTreeWidget*>(&view)) {
    for (const QTreeWidgetItem* item : tree->selectedItems()) rows += item->text(0) + u';';
  } else if (const QItemSelectionModel* selection = view.selectionModel()) {
    for (const QModelIndex& row : selection->selectedRows()) rows += QString::number(row.row() + 1) + u';';
  }
  return rows;
}

// The value of a control as the user sees it: an edit's text, a date box's day, the
// chosen rows of a list, a combo box's choice, the check of a check box or radio button,
// a tab control's tab; none for the others.
std::optional<QString> ValueOf(const QWidget& widget) {
  if (const auto* tabs = dynamic_cast<const TabWidget*>(&widget)) return QString::number(tabs->Current());
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) return memo->toPlainText();
  if (const auto* date = dynamic_cast<const DateTimeWidget*>(&widget))
    return date->HasValue() ? date->Value().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString();
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
    return QString::number(combo->currentIndex()) + u' ' + combo->currentText();
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) return ChosenRows(*view);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && button->isCheckable())
    return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
  return std::nullopt;
}

// The controls with a value in the program's windows on the screen.
std::vector<Watched> WatchedControls() {
  std::vector<Watched> watched;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || !WndOfWidget(top)) continue;
    for (QWidget* w : top->findChildren<QWidget*>()) {
      CWnd* wnd = WndOfWidget(w);
      if (!wnd) continue;
      if (std::optional<QString> value = ValueOf(*w)) watched.push_back({w, wnd, WindowSerial(wnd), *value});
    }
  }
  return watched;
}

void ReadValues(std::vector<Watched>& watched) {
  for (Watched& w : watched)
    if (w.widget && Alive(w.wnd, w.serial)) w.value = ValueOf(*w.widget).value_or(QString());
}

// What a key changed of the values read before it: the controls still there whose value
// is another now, at most three named, and whether a tab control chose another tab. The
// values read are kept for the next key.
struct Changes {
  CString controls;
  bool pages = false;
};

Changes ChangedValues(std::vector<Watched>& watched) {
  Changes changes;
  int changed = 0;
  for (Watched& w : watched) {
    if (!w.widget || !Alive(w.wnd, w.serial)) continue;
    QString now = ValueOf(*w.widget).value_or(QString());
    if (now == w.value) continue;
    if (dynamic_cast<TabWidget*>(w.widget.data())) {
      changes.pages = true;
    } else if (++changed <= 3) {
      CString one;
      one.Format("%sid %d %s: \"%s\" -> \"%s\"", changes.controls.IsEmpty() ? "" : "; ", w.wnd->GetDlgCtrlID(),
                 w.wnd->GetWindowClass().GetString(), FromQt(w.value.left(40)).GetString(),
                 FromQt(now.left(40)).GetString());
      changes.controls += one;
    }
    w.value = std::move(now);
  }
  if (changed > 3) changes.controls.AppendFormat("; and %d more", changed - 3);
  return changes;
}

// The page keys, sent first from every control, while the window is as it was made.
std::vector<SweepKey> PageKeys() {
  return {
      {.name = "Ctrl+Tab", .vk = VK_TAB, .ctrl = true, .page = true},
      {.name = "Ctrl+Shift+Tab", .vk = VK_TAB, .shift = true, .ctrl = true, .page = true},
      {.name = "Ctrl+PageDown", .vk = VK_NEXT, .ctrl = true, .page = true},
      {.name = "Ctrl+PageUp", .vk = VK_PRIOR, .ctrl = true, .page = true},
  };
}

// The other keys that act window-wide, with Alt and each letter.
std::vector<SweepKey> OtherWindowWideKeys(std::vector<unsigned> letters) {
  std::vector<SweepKey> keys = {{"Tab", VK_TAB}, {"Shift+Tab", VK_TAB, true}};
  for (unsigned i = 0; i < 12; ++i) {
    CString name;
    name.Format("F%u", i + 1);
    keys.push_back({.name = name, .vk = VK_F1 + i, .command = VK_F1 + i == VK_F12});
  }
  keys.push_back({"Menu", VK_APPS});
  keys.push_back({"Shift+F10", VK_F10, true});
  const auto programs = [](unsigned c) { return c == 'B' || c == 'F' || c == 'J'; };
  for (unsigned c : {unsigned{'B'}, unsigned{'F'}, unsigned{'J'}, unsigned{'Q'}})
    if (std::find(letters.begin(), letters.end(), c) == letters.end()) letters.push_back(c);
  for (unsigned c : letters)
    keys.push_back({.name = FromQt(QStringLiteral("Alt+") + QChar(static_cast<char16_t>(c))), .vk = c, .alt = true,
                    .command = programs(c)});
  return keys;
}

// The keys of the sweep over a window, pass by pass: the page keys, then the others.
std::vector<std::vector<SweepKey>> SweepPasses(CWnd* window) {
  std::vector<SweepKey> others = OtherWindowWideKeys(Mnemonics(window));
  others.push_back({"Space", VK_SPACE});
  others.push_back({"Return", VK_RETURN});
  others.push_back({"Escape", VK_ESCAPE});
  return {PageKeys(), others};
}

}  // namespace key_sweep

bool KeySweep::SweepWindow(CWnd* window, SweepStep& step) {
  using namespace key_sweep;
  if (!IsWindow(window)) return false;
  const uint64_t serial = WindowSerial(window);
  const bool dialog = dynamic_cast<CDialog*>(window) != nullptr;
  const std::vector<Control> targets = FocusTargets(window);
  const std::vector<std::vector<SweepKey>> passes = SweepPasses(window);
  std::vector<Watched> watched = WatchedControls();
  if (step.pass == 0 && step.control == 0 && step.key == 0) controls += static_cast<long>(targets.size());
  // Any button of the window that a key presses, by Space, Return or its mnemonic.
  bool pressed = false;
  std::vector<QMetaObject::Connection> watches;
  for (QAbstractButton* button : window->GetWidget()->window()->findChildren<QAbstractButton*>())
    watches.push_back(QObject::connect(button, &QAbstractButton::clicked, [&pressed] { pressed = true; }));
  const SweepStep start = step;
  const auto atStart = [&] { return step.pass == start.pass && step.control == start.control && step.key == start.key; };
  bool stopped = false;
  window_ = window;
  while (step.pass < passes.size() && !stopped) {
    if (step.control >= targets.size()) {
      ++step.pass;
      step.control = step.key = 0;
      continue;
    }
    const Control& target = targets[step.control];
    const std::vector<SweepKey>& passKeys = passes[step.pass];
    // A control on a page left is brought back. One that an earlier key removed, disabled
    // or hid otherwise (a closed enterprise hides the pages) waits for a fresh window, as
    // one that is gone from the window's start takes no keys.
    if (Alive(target.wnd, target.serial) && target.widget && target.widget->isEnabled()) BringIntoView(target.widget);
    const bool takes = Alive(target.wnd, target.serial) && target.widget && target.widget->isEnabled() &&
                       target.widget->isVisible();
    if (!takes && !atStart()) break;
    if (takes) {
      const SweepKey& key = passKeys[step.key];
      // A list a key dropped down is left before the next, as the user leaves it.
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      target.widget->setFocus(Qt::TabFocusReason);
      pressed = false;
      const CString none;
      if (beforeKey) beforeKey({key, target.name, false, false, none, false, false});
      ReadValues(watched);
      QWidget* const focus = QApplication::focusWidget();
      WinTestDriver::PressKeyFromScreen(window, key.vk, key.shift, key.ctrl, key.alt);
      if (key.alt && Alive(window, serial)) WaitForAnimatedClicks(window->GetWidget()->window());
      WinTestDriver::Pump();
      ++keys;
      const bool left = Left(window, serial, dialog);
      // What the window behind does once a window has left is its own.
      const Changes changes = left ? Changes() : ChangedValues(watched);
      const bool moved = QApplication::focusWidget() != focus;
      const bool wrong = afterKey && afterKey({key, target.name, pressed, left, changes.controls, changes.pages, moved});
      stopped = left || wrong;
    }
    if (takes && ++step.key < passKeys.size()) continue;
    ++step.control;
    step.key = 0;
  }
  window_ = nullptr;
  for (const QMetaObject::Connection& c : watches) QObject::disconnect(c);
  step.done = step.pass >= passes.size();
  return !stopped && step.done;
}

std::vector<CString> KeySweep::SweepBox(UiServices& layer, const char* text, const char* caption, unsigned type) {
  using namespace key_sweep;
  const unsigned buttons = type & MB_TYPEMASK;
  const bool ignoresEscape = buttons == MB_YESNO || buttons == MB_ABORTRETRYIGNORE;
  std::vector<SweepKey> boxKeys = PageKeys();
  for (const SweepKey& key : OtherWindowWideKeys(IsWindow(window_) ? Mnemonics(window_) : std::vector<unsigned>()))
    boxKeys.push_back(key);
  if (ignoresEscape) boxKeys.push_back({"Escape", VK_ESCAPE});
  std::vector<CString> findings;
  const auto found = [&findings](const SweepKey& key, const char* what) {
    findings.push_back(key.name + ": " + what);
  };
  WinTestDriver::Later([&] {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    std::vector<Watched> watched = WatchedControls();
    for (const SweepKey& key : boxKeys) {
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      if (QPushButton* first = box->defaultButton()) first->setFocus(Qt::TabFocusReason);
      ReadValues(watched);
      const long opened = driver_.opened;
      WinTestDriver::PressKeyInBox(key.vk, key.shift, key.ctrl, key.alt);
      WinTestDriver::Pump();
      ++keys;
      if (driver_.opened != opened) found(key, "opened a menu or a window behind the box");
      const Changes changes = ChangedValues(watched);
      if (changes.pages) found(key, "chose another tab behind the box");
      if (!changes.controls.IsEmpty()) found(key, "changed " + changes.controls);
      if (!box || !box->isVisible()) {
        found(key, "answered the box");
        return;
      }
    }
    if (QPushButton* answer = box->defaultButton()) answer->click();
  });
  ++boxes;
  layer.MessageBox(text, caption, type);
  return findings;
}

UINT SweepDriver::OnPopupMenu(CMenu& menu, CWnd* owner, POINT at) {
  ++opened;
  return WinTestDriver::OnPopupMenu(menu, owner, at);
}

void SweepDriver::OnMenuWindow(CMenu&, std::function<void(UINT)> choose) {
  ++opened;
  Later([choose = std::move(choose)] { choose(0); });
}

void SweepDriver::OnModal(CDialog& dialog) {
  ++opened;
  WinTestDriver::OnModal(dialog);
}

bool SweepDriver::OnFileDialog(const FileDialogRequest& request, CString& path) {
  ++opened;
  return WinTestDriver::OnFileDialog(request, path);
}

bool SweepDriver::OnFolderDialog(const CString& title, CString& path) {
  ++opened;
  return WinTestDriver::OnFolderDialog(title, path);
}

void SweepDriver::OnShellOpen(const CString& target) {
  ++opened;
  WinTestDriver::OnShellOpen(target);
}

void DeleteDestroyedWidgets() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
