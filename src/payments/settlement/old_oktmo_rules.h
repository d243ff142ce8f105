#pragma once
// Superseded OKTMO codes of the home region's municipalities and their current codes,
// from old_oktmo.xml of the reference folder (TAB NAME="OLD_OKTMO", one E per rule with
// the prefix P and the eight-character code M, in the order they apply). The first five
// rules compare five characters, the others eight; a rule replaces the whole code.

#include "platform/text/cstring.h"

// Reads the file now, replacing the rules held; a missing file means no rules. The
// first use of the rules reads it once.
void LoadOldOktmoRules();
// The rules in order on the code: each one sees what the one before left.
void ApplyOldOktmoRules(CString& oktmo);
