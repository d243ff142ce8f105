#pragma once
// Making controls by the platform's class names ("EDIT", "BUTTON", "SysListView32" ...),
// for the layer's own sources: the widget, the window object that a template's control
// gets until a member takes it over, and the control messages sent by number.

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

class QWidget;

// Custom window classes that templates may name besides the platform's controls (the
// kit's grid, tab host ...): their windows draw and take input themselves.
void RegisterWindowClass(const char* className);
// A platform control class or a registered window class (case-insensitive).
bool IsKnownWindowClass(const CString& className);
// The widget of a control class and style; any other class gives a plain window whose
// drawing and input are its own.
QWidget* CreateControlWidget(const CString& className, DWORD style, QWidget* parent);
// The window object for a template's control: CEdit for "EDIT", CButton for "BUTTON" ...
CWnd* NewControlObject(const CString& className);
// The messages that programs send a control of the class by number (BM_, EM_, PBM_, LVM_, TCM_ ...).
bool HandleControlMessage(CWnd& wnd, const CString& className, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT* result);
