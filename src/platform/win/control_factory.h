#pragma once
// Making controls by the platform's class names ("EDIT", "BUTTON", "SysListView32" ...),
// for the layer's own sources: the widget, the window object that a template's control
// gets until a member takes it over, and the control messages sent by number.

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

class QWidget;

// The widget of a control class and style; a class the layer does not know gives a
// plain window whose drawing and input are its own.
QWidget* CreateControlWidget(const CString& className, DWORD style, QWidget* parent);
// The window object for a template's control: CEdit for "EDIT", CButton for "BUTTON" ...
CWnd* NewControlObject(const CString& className);
// BM_, EM_, PBM_, LVM_ and TCM_ messages sent to a control by number.
bool HandleControlMessage(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
