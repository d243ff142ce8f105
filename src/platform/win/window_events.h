#pragma once
// Qt's events turned into the windows' messages: keys through PreTranslateMessage
// (so that dialogs handle Enter and Escape), focus changes, sizes, the close box,
// clicks on notifying statics and files dropped onto a window.

#include "platform/win/win_types.h"

class QObject;
class QKeyEvent;

void InstallWindowEvents(QObject* application);
// The virtual key of a Qt key event, 0 when it has none.
UINT VirtualKeyOf(const QKeyEvent& event);
