#pragma once
// A new file of the data tree takes its name by being made there, by an exclusive create
// or a move that keeps what it finds: a name that another program took meanwhile gives
// the next one, and no file is ever replaced.

#include <functional>
#include <string_view>

#include "platform/text/cstring.h"

// The n-th path to try, n = 1, 2 ...
using FreeNames = std::function<CString(int n)>;

// Puts a file in place under the first name `place` can take: place(path) makes it only
// where nothing is (WriteNewFile, MoveFileNoReplace, ...). The path taken; empty when
// place failed where nothing was (another cause than a taken name) or a thousand names
// were taken.
CString PlaceUnderFreeName(const FreeNames& names, const std::function<bool(const CString& path)>& place);
// The bytes as a new file under the first free name.
CString WriteUnderFreeName(const FreeNames& names, std::string_view bytes);
// "<stem><ext>" for n = 1, else "<stem>_<n><ext>".
CString NumberedName(const CString& stem, int n, const char* ext);

// A writer that saves over a file of its own name (the office) takes the name by the
// empty file WriteNewFile(path, "") makes. Afterwards: whether the file holds what was
// saved; one the save left empty is removed, so that its name is free again.
bool KeptWhenSaved(const CString& path);
