/*
 * Goes by the button's current caption, so set the caption before the call.
 */
#include "ui/command_button.h"

#include "common/hidden_commands.h"
#include "platform/win/wnd.h"

void ShowCommandButton(CWnd& button) {
  CString caption;
  button.GetWindowText(caption);
  button.ShowWindow(IsCommandHidden(caption) ? SW_HIDE : SW_SHOW);
}
