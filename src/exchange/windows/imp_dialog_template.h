#pragma once
// The template of the import work dialogs: a caption and the buttons OK and Cancel.

#include "platform/win/dialog.h"

bool RegisterImportDialogTemplate(UINT id, const char* caption);
