#pragma once
// One print job of the declaration: the word processor opened on the base template,
// the forms written, the document shown and let go, open and unsaved.

#include <functional>

#include "calc/declaration/decl_calc.h"

// False after "Ошибка запуска: Word." when the word processor cannot be started; the
// forms then do not run. A failed automation call ends the forms: what was written
// stays, the document is shown and let go with the user's spelling and grammar checks
// given back, and the failure is shown. The shown document is named after the form and
// the period ("Расчет платы 2024 1кв").
bool RunPrintJob(_DECL_CALC& decl, const std::function<void()>& forms, const char* formName = "Расчет платы");

// The end of a job, whatever became of it: the document shown under its name and let
// go, then failure (when not empty, or the failure of the showing) said in a box.
void FinishPrintJob(_DECL_CALC& decl, const CString& documentName, CString failure);

// The name of a printed form of the declaration's period: the form, the year and the
// quarter ("1кв") or "год".
CString PrintedDocumentName(const char* formName, const _DECL_CALC& decl);
