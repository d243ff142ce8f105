#pragma once
// One print job: the word processor opened on a document template, the forms written,
// the document shown and let go, open and unsaved.

#include <functional>

#include "calc/declaration/decl_calc.h"

// The job on the template templateName of the template folder. False when the word
// processor cannot be started, after startFailure (nothing when it is empty), and after
// "Файл шаблона отсутствует!" when the template is missing; the forms then do not run.
// A failed automation call ends the forms: what was written stays, the document is
// shown and let go with the user's spelling and grammar checks given back, and the
// failure is shown. The shown document is named after the form, the period and the
// payer ("Расчет платы 2024 1кв 5260000001"), as PrintedDocumentName names it.
bool RunPrintJob(_DECL_CALC& decl, const std::function<void()>& forms, const char* formName = "Расчет платы",
                 const char* templateName = "vorun.dot", const char* startFailure = "Ошибка запуска: Word.",
                 const CString& payerKey = CString());

// The name of a printed form of one payer, as OutputName names what the program shows:
// the form, the period of the declaration's first item (the year and the quarter, "1кв",
// or "год") and the INN of the item's payer; of a declaration without items the form and
// the INN of the payer key given.
CString PrintedDocumentName(const char* formName, const _DECL_CALC& decl, const CString& payerKey = CString());
