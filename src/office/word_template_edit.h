#pragma once
// Opening a Word template itself (not a new document on it) for the user to edit.

#include "platform/text/cstring.h"

// Opens the file in Word and shows it; nothing when Word does not start; a refused call
// is shown. Macros never run.
void OpenWordTemplate(const CString& path);
