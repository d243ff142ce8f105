#pragma once
// Reading of ini files with the semantics of the platform's private-profile call:
// section and key names compare case-insensitively, values are trimmed of blanks,
// a missing file, section or key gives the default text.

#include "platform/text/cstring.h"

CString GetPrivateProfileString(const char* section, const char* key, const char* defaultText,
                                const char* iniPath);
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* iniPath);
