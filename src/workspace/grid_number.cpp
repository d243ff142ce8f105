/*
 * Puts a warning box around ReadTypedAmount, naming the lower limit that signedAllowed sets; a
 * null text is shown as an empty one.
 */
#include "workspace/grid_number.h"

#include "platform/ui_services.h"

bool ReadGridAmount(const char* text, double& value, bool signedAllowed) {
  if (ReadTypedAmount(text, value, signedAllowed)) return true;
  CString message;
  message.Format("Недопустимое значение: \"%s\".\nВведите число от %s до 1 000 000 000 000.", text ? text : "",
                 signedAllowed ? "-1 000 000 000 000" : "0");
  AfxMessageBox(message, MB_OK | MB_ICONWARNING);
  return false;
}
