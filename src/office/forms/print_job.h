#pragma once
// One print job of the declaration: the word processor opened on the base template,
// the forms written, the document shown and let go, open and unsaved.

#include <functional>

#include "calc/declaration/decl_calc.h"

// False after "Ошибка запуска: Word." when the word processor cannot be started; the
// forms then do not run. A failed automation call ends the forms: what was written
// stays, the document is shown and let go with the user's spelling and grammar checks
// given back, and the failure is shown.
bool RunPrintJob(_DECL_CALC& decl, const std::function<void()>& forms);
