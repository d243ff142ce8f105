#pragma once
// Qt's events turned into the windows' messages: keys through PreTranslateMessage
// (so that dialogs handle Enter and Escape), focus changes, sizes, the close box,
// clicks on notifying statics and files dropped onto a window.

#include "platform/win/win_types.h"

class QObject;
class QKeyEvent;
class QRect;
class QWidget;

void InstallWindowEvents(QObject* application);
// The virtual key of a Qt key event, 0 when it has none.
UINT VirtualKeyOf(const QKeyEvent& event);
// The window on top that takes the keyboard: the modal one, else the one that had the
// keyboard last; null for none. `except` (a window leaving the screen) is passed over.
QWidget* WindowOnTop(const QWidget* except);
// Paints at once the windows under an area that a window has just left, so that a window
// that is done leaves the screen before the program goes on with long work.
void RepaintWindowsUnder(const QRect& area);
