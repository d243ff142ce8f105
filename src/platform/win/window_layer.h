#pragma once
// Start-up of the window layer: the application object, the message boxes and the
// message pump behind the plain interface that code without windows calls.

// Creates the application, keeps the C library's numbers with ".", and installs the
// layer as the program's message boxes and pump. Once per run, before the first window.
void InitWindowLayer();
// Runs the event loop until QuitWindowLayer (for the program's main window).
int RunWindowLayer();
void QuitWindowLayer(int code = 0);

class CWnd;
// A window that only says the program is busy: it leaves the screen while a message box
// is shown, and comes back at the next pump of messages, when the work goes on.
void MarkBusyWindow(CWnd& window);
// A modeless window that shuts the program's other windows out of the keyboard and the
// mouse while it is shown, as a modal one does; set before it is shown.
void ShutOutOtherWindows(CWnd& window);
