#pragma once
// Opening one of the settlement documents' Word templates itself, for the user to edit.

#include "platform/text/cstring.h"

// The template of the template folder opened in Word and shown; "Шаблон не найден!"
// when there is no such file. Nothing when Word does not start. Macros never run.
void EditSettlementTemplate(const char* name);
