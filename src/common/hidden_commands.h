#pragma once
// The commands an installation hides: vorun.ini in the program folder, section
// COMMANDS, key hide, the captions of the commands separated by commas ("P, X, Архив").
// Every command whose window is built is shown unless named there.

#include "platform/text/cstring.h"

// Reads the list of the installation; without the file or the key nothing is hidden.
void LoadHiddenCommands(const char* programFolder);
// Whether the command with this caption is hidden (captions compare as written, trimmed).
bool IsCommandHidden(const char* caption);
