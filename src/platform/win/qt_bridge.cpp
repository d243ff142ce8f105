#include "platform/win/qt_bridge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <unordered_map>

#include "platform/text/cp1251.h"
#include "platform/win/edit_widgets.h"
#include "platform/win/window_events.h"
#include "platform/win/wnd.h"

namespace {

std::unordered_map<const QObject*, CWnd*> g_widgets;

// Statics and buttons keep the text they were given: Qt shows it without the "&" marks.
const char* const kTextProperty = "vorunText";

QString WithoutMnemonics(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

}  // namespace

QString ToQt(const char* text) {
  std::u16string utf16 = cp1251::ToUtf16(text ? text : "");
  return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

CString FromQt(const QString& text) {
  return CString(cp1251::FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                       static_cast<size_t>(text.size()))));
}

CWnd* WndOfWidget(const QObject* widget) {
  auto it = g_widgets.find(widget);
  return it == g_widgets.end() ? nullptr : it->second;
}

CWnd* WndOfWidgetOrAncestor(const QObject* widget) {
  for (const QObject* o = widget; o; o = o->parent()) {
    if (CWnd* wnd = WndOfWidget(o)) return wnd;
  }
  return nullptr;
}

CWnd* WndInWindowOf(const QWidget* widget) {
  CWnd* wnd = WndOfWidgetOrAncestor(widget);
  return wnd && wnd->GetWidget()->window() == widget->window() ? wnd : nullptr;
}

void BindWidget(QWidget* widget, CWnd* wnd) { g_widgets[widget] = wnd; }
void UnbindWidget(QWidget* widget) { g_widgets.erase(widget); }

void EnsureApplication() {
  if (QApplication::instance()) return;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "vorun";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);
  // QApplication takes the user's locale; the program's number texts need "." in the C library.
  std::setlocale(LC_NUMERIC, "C");
  app->setQuitOnLastWindowClosed(false);
  // Qt's own dialogs (files, folders) speak Russian, as the program does.
  auto* translator = new QTranslator(app);
  if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app->installTranslator(translator);
  InstallWindowEvents(app);
}

void SetWidgetText(QWidget* widget, const CString& text) {
  QString q = ToQt(text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (auto* limited = dynamic_cast<LineEditWidget*>(edit)) limited->SetProgramText(q);
    else edit->setText(q);
    // A text set into a box the user is not in shows from its beginning, as the platform's.
    if (edit->window()->focusWidget() != edit) edit->setCursorPosition(0);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
    {
      // Qt reports a replaced text twice; the platform reports it once.
      QSignalBlocker block(memo);
      memo->setPlainText(q.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    emit memo->textChanged();
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->isEditable()) combo->setEditText(q);
  } else {
    widget->setProperty(kTextProperty, q);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(q);
    else if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(WithoutMnemonics(q));
    else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(WithoutMnemonics(q));
    else if (widget->isWindow()) widget->setWindowTitle(q);
    else widget->update();
  }
}

CString GetWidgetText(const QWidget* widget) {
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return FromQt(edit->text());
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
    return FromQt(memo->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) return FromQt(combo->currentText());
  return FromQt(widget->property(kTextProperty).toString());
}

int CompareForSort(const CString& a, const CString& b) {
  static QCollator collator = [] {
    QCollator c{QLocale(QLocale::Russian, QLocale::Russia)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator.compare(ToQt(a), ToQt(b));
}

QFont DialogFont(const char* face, int points) {
  CString name(face ? face : "");
  // The program's layouts were drawn for narrow sans-serif faces; the condensed
  // DejaVu face keeps their captions within their controls.
  QFont font(name.Find("Courier") >= 0 ? QStringLiteral("DejaVu Sans Mono")
                                       : QStringLiteral("DejaVu Sans Condensed"));
  // Points at the platform's 96 dots per inch, rounded as MulDiv rounds.
  font.setPixelSize(((points > 0 ? points : 8) * 96 + 36) / 72);
  return font;
}
