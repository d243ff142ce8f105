#pragma once
// Brings the items of a pop-up menu up to date before it shows: every command item at
// every depth asks the target's update handler (ON_UPDATE_COMMAND_UI); an item without a
// handler keeps the state its menu gives it.

class CMenu;
class CWnd;

void WalkMenu(CWnd* target, CMenu* menu);

// Loads the menu resource, brings its first pop-up up to date for the target and shows
// it at the cursor; the chosen command goes to the target. False when it cannot load.
bool TrackMenuAtCursor(CWnd* target, unsigned menuId);
