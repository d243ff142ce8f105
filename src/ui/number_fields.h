#pragma once
// The number fields of a window, checked before it saves or prints: a text that is not
// a number is never taken as one (nor as its leading digits).

#include <initializer_list>

#include "platform/text/cstring.h"
#include "platform/win/wnd.h"

// Whether a field's text reads as the number the field takes.
using NumberReader = bool (*)(const CString& text);

// An amount: a decimal number ("," or "."), of either sign, blanks between digit groups
// allowed; the empty text is 0.
bool IsAmountText(const CString& text);
// A count or a document number: a whole number from 0, blanks around it allowed; the
// empty text is 0.
bool IsCountText(const CString& text);

struct NumberField {
  int id;
  const char* label;  // the field's caption, as the window shows it
  NumberReader reads;
};

// True when each field's text reads as its number; otherwise a message names the first
// field that does not and what it holds, the field takes the focus, and false.
bool CheckNumberFields(CWnd& window, std::initializer_list<NumberField> fields);
