#include "platform/win/window_layer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/win/qt_bridge.h"
#include "platform/win/ui_hooks.h"
#include "platform/win/window_events.h"
#include "platform/win/wnd.h"

namespace {

UiHooks* g_hooks = nullptr;

const char kBusyWindow[] = "vorunBusyWindow";
// The busy windows a message box has put aside; they come back when the work goes on.
std::vector<QPointer<QWidget>> g_asideForBox;

void PutBusyWindowsAside() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->property(kBusyWindow).toBool()) {
      window->hide();
      g_asideForBox.push_back(window);
    }
}

// Only those still the program's windows: one destroyed since waits for its deletion.
void BringBusyWindowsBack() {
  for (const QPointer<QWidget>& window : g_asideForBox)
    if (window && WndOfWidget(window)) window->show();
  g_asideForBox.clear();
}

// A box of several buttons without "Отмена" has no answer for Escape or the close box,
// as the platform's: only its buttons answer it.
class LayerMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool escapes = true;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!escapes && event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (escapes) QMessageBox::closeEvent(event);
    else event->ignore();
  }
};

// The platform's message boxes: the button set and icon of the type, the answer as IDOK,
// IDYES ...; the box stays over the program's active window.
class QtUiServices : public UiServices {
 public:
  int MessageBox(const char* text, const char* caption, unsigned type) override {
    // A busy window is no window to answer: it leaves the screen while the box is up.
    PutBusyWindowsAside();
    // The box is a child of the window it stands over, which may be destroyed while the
    // box is shown (and the box with it): it lives on the heap and is watched.
    QPointer<QWidget> behind = QApplication::activeWindow();
    if (!behind || !behind->isVisible()) behind = WindowOnTop(nullptr);
    QPointer<LayerMessageBox> box = new LayerMessageBox(IconOf(type), ToQt(caption ? caption : "Vorun"), ToQt(text),
                                                        QMessageBox::NoButton, behind);
    // The buttons carry the Russian texts of the platform's boxes.
    struct Choice {
      const char16_t* text;
      QMessageBox::ButtonRole role;
      int answer;
    };
    const Choice ok{u"ОК", QMessageBox::AcceptRole, IDOK}, cancel{u"Отмена", QMessageBox::RejectRole, IDCANCEL},
        yes{u"Да", QMessageBox::YesRole, IDYES}, no{u"Нет", QMessageBox::NoRole, IDNO},
        retry{u"Повторить", QMessageBox::AcceptRole, IDRETRY};
    std::vector<Choice> choices;
    switch (type & MB_TYPEMASK) {
      case MB_OKCANCEL: choices = {ok, cancel}; break;
      case MB_ABORTRETRYIGNORE:
        choices = {{u"Прервать", QMessageBox::RejectRole, IDABORT}, retry,
                   {u"Пропустить", QMessageBox::AcceptRole, IDIGNORE}};
        break;
      case MB_YESNOCANCEL: choices = {yes, no, cancel}; break;
      case MB_YESNO: choices = {yes, no}; break;
      case MB_RETRYCANCEL: choices = {retry, cancel}; break;
      default: choices = {ok}; break;
    }
    std::vector<QPushButton*> buttons;
    for (const Choice& c : choices) buttons.push_back(box->addButton(QString::fromUtf16(c.text), c.role));
    size_t defaultIndex = (type & MB_DEFBUTTON2) && choices.size() > 1 ? 1 : 0;
    box->setDefaultButton(buttons[defaultIndex]);
    // The box takes the keyboard as it shows, on its default button, also where no window
    // manager activates new windows; Escape answers as its cancelling button, if any.
    box->setEscapeButton(EscapeButton(choices, buttons));
    box->escapes = box->escapeButton() != nullptr;
    box->show();
    box->activateWindow();
    buttons[defaultIndex]->setFocus(Qt::ActiveWindowFocusReason);
    box->exec();
    const QRect area = box ? box->frameGeometry() : QRect();
    if (box) box->hide();
    // The window behind takes the keyboard back, with the focus where it was, and is
    // painted where the box was before the program goes on.
    if (behind && behind->isVisible()) behind->activateWindow();
    RepaintWindowsUnder(area);
    // The close box answers as Cancel does, or as the only button when there is no Cancel;
    // a box closed with the window behind it answers Cancel.
    int answer = choices.size() == 1 ? choices[0].answer : IDCANCEL;
    if (!box) return answer;
    for (size_t i = 0; i < choices.size(); ++i)
      if (box->clickedButton() == buttons[i]) answer = choices[i].answer;
    delete box;
    return answer;
  }

  void PumpMessages() override {
    BringBusyWindowsBack();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  void BeginLockWait() override {
    if (lockWaits_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  }

  void PumpWhileLockAwaited() override {
    BringBusyWindowsBack();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

  void EndLockWait() override {
    if (lockWaits_ > 0 && --lockWaits_ == 0) QApplication::restoreOverrideCursor();
  }

  // The colours of the scheme that the program's layouts were drawn for.
  COLORREF SysColor(int index) override {
    switch (index) {
      case COLOR_WINDOW: return RGB(255, 255, 255);
      case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
      case COLOR_HIGHLIGHT: return RGB(51, 153, 255);
      case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
      case COLOR_BTNFACE: return RGB(240, 240, 240);
      case COLOR_BTNSHADOW: return RGB(160, 160, 160);
      case COLOR_GRAYTEXT: return RGB(109, 109, 109);
      case COLOR_BTNTEXT: return RGB(0, 0, 0);
      case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
      case COLOR_ACTIVEBORDER: return RGB(180, 180, 180);
      case COLOR_INFOBK: return RGB(255, 255, 225);
      default: return RGB(0, 0, 0);
    }
}

 private:
  int lockWaits_ = 0;  // the lock waits begun and not ended

  // Cancel, else the only button; a box of several buttons without Cancel has none.
  template <typename Choice>
  static QPushButton* EscapeButton(const std::vector<Choice>& choices, const std::vector<QPushButton*>& buttons) {
    for (size_t i = 0; i < choices.size(); ++i)
      if (choices[i].answer == IDCANCEL) return buttons[i];
    return choices.size() == 1 ? buttons[0] : nullptr;
  }

  static QMessageBox::Icon IconOf(unsigned type) {
    switch (type & 0xF0) {
      case MB_ICONERROR: return QMessageBox::Critical;
      case MB_ICONQUESTION: return QMessageBox::Question;
      case MB_ICONWARNING: return QMessageBox::Warning;
      case MB_ICONINFORMATION: return QMessageBox::Information;
      default: return QMessageBox::NoIcon;
    }
  }
};

}  // namespace

void InitWindowLayer() {
  static QtUiServices services;
  EnsureApplication();
  SetUiServices(&services);
}

int RunWindowLayer() { return QApplication::exec(); }

void QuitWindowLayer(int code) { QApplication::exit(code); }

UiHooks* SetUiHooks(UiHooks* hooks) {
  UiHooks* previous = g_hooks;
  g_hooks = hooks;
  return previous;
}

UiHooks* GetUiHooks() { return g_hooks; }

void ShutOutOtherWindows(CWnd& window) {
  if (window.GetSafeHwnd()) window.GetWidget()->setWindowModality(Qt::ApplicationModal);
}

void MarkBusyWindow(CWnd& window) {
  if (window.GetSafeHwnd()) window.GetWidget()->setProperty(kBusyWindow, true);
}
