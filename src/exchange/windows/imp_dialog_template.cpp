/*
 * Registers a 186 by 44 unit popup template under the caller's id, so dialogs that differ in
 * caption share one layout; Enter presses OK.
 */
#include "exchange/windows/imp_dialog_template.h"

#include "platform/win/dialog_template.h"

bool RegisterImportDialogTemplate(UINT id, const char* caption) {
  return RegisterDialogTemplate(DialogTemplate{
      id, caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 186, 44, "MS Sans Serif", 8,
      {
          {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 38, 22, 50, 14},
          {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 98, 22, 50, 14},
      }});
}
