#pragma once
// Texts and paths at the office's edge: the program's cp1251 texts against UNO's
// UTF-16 strings, and paths as file URLs.

#include <string>

#include <rtl/ustring.hxx>

#include "platform/office/automation.h"

rtl::OUString ToOU(const std::string& text);
std::string FromOU(const rtl::OUString& text);
rtl::OUString ToOU(const std::u16string& text);
// The office string whose characters a BSTR is: rtl::OUString(OfficeString(b)) shares them.
rtl_uString* OfficeString(BSTR text);
// The file URL of a program path (Windows form, cp1251).
rtl::OUString FileUrl(const char* path);
// The file URL of a native path (UTF-8).
rtl::OUString NativeFileUrl(const std::string& path);
