#pragma once
// The layer's meeting point with Qt, for the layer's own sources only: text
// conversion at the boundary, the map from widgets to window objects, and the
// application object with its event filter.

#include <QString>
#include <QWidget>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

// Program strings are cp1251; Qt's are UTF-16.
QString ToQt(const char* text);
CString FromQt(const QString& text);

// The window object of a widget (exactly), or of its nearest ancestor that has one.
CWnd* WndOfWidget(const QObject* widget);
CWnd* WndOfWidgetOrAncestor(const QObject* widget);
void BindWidget(QWidget* widget, CWnd* wnd);
void UnbindWidget(QWidget* widget);
// A number that names one life of a window, 0 when the window does not exist; posted
// messages and timers check it so that they never reach a window made since in its place.
uint64_t WindowSerial(const CWnd* wnd);

// Creates the application object once (the offscreen platform when no display is
// set), keeps the C library's numbers with ".", and installs the event filter that
// turns Qt's events into the windows' messages.
void EnsureApplication();

// Text of a widget as the platform's window text.
void SetWidgetText(QWidget* widget, const CString& text);
CString GetWidgetText(const QWidget* widget);

// The order of sorted lists and combo boxes: Russian, ignoring case, with "Ё" among "Е".
int CompareForSort(const CString& a, const CString& b);

// The Qt font for a dialog font of the program's templates.
QFont DialogFont(const char* face, int points);
