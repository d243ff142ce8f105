#pragma once
// The completion of a place's pair of OKATO and OKTMO codes against the municipality
// directory. It lives with the directory rather than with the other code checks,
// since the common services stand below the reference books.

#include "platform/text/cstring.h"

// With only an OKATO text (which may hold an OKTMO code) both codes are filled and the
// result is 100; with only an OKTMO text the OKATO code is filled and the result is 10;
// otherwise, and when the lookup finds nothing, 0. In every case but "nothing found",
// a known OKTMO code then takes the directory's 11-character form.
int NormalizeOktmoOkato(CString& okato, CString& oktmo);
