#pragma once
// Brings the items of a pop-up menu up to date before it shows: every command item at
// every depth asks the target's update handler (ON_UPDATE_COMMAND_UI); an item without a
// handler keeps the state its menu gives it.

#include "platform/win/win_types.h"

class CMenu;
class CWnd;

void WalkMenu(CWnd* target, CMenu* menu);

// Where a menu opened from the window's button shows: under the button's left edge, on
// the screen, whether the mouse or the keyboard pressed it (the cursor without the button).
POINT MenuPointOf(const CWnd* window, int buttonId);

// Loads the menu resource, brings its first pop-up up to date for the target and shows
// it under the target's button; the chosen command goes to the target. False when it
// cannot load.
bool TrackMenuAtButton(CWnd* target, unsigned menuId, int buttonId);
