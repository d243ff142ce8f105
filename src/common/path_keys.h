#pragma once
// The common check of keys taken from data (an INN, an enterprise key, a payer or site
// number) before they become part of a path or a search pattern: digits only and a
// bounded length, so no key can reach outside its folder or widen a search.

// Non-empty, ASCII digits only, at most maxLength characters.
bool IsSafePathKey(const char* key, int maxLength = 12);
// A site number of a data file name: 0 to 9999.
bool IsSafeSiteNumber(int site);
