#pragma once
// The common check of keys taken from data (an INN, an enterprise key, a payer or site
// number) before they become part of a path or a search pattern: digits only and a
// bounded length, so no key can reach outside its folder or widen a search.

#include <cstdint>

// Non-empty, ASCII digits only, at most maxLength characters.
bool IsSafePathKey(const char* key, int maxLength = 12);
// A name that may be joined to its folder: not empty, no separator, no ":", no
// control byte, not "." or "..".
bool IsBareFileName(const char* name);
// A site number of a data file name: 0 to 9999.
bool IsSafeSiteNumber(int site);

class CString;

// Where a file names another holder than the key it was opened by (a copied or renamed
// file), the key it was opened by is kept, so that saving never writes over the other
// holder's file; the mismatch goes to an error file of the given subcode.
void KeepOpeningKey(CString* key, const CString& openingKey, const char* path, uint32_t subcode);
