#pragma once
// The rules of the enterprise details dialog that need no window: the new payer's INN,
// the debt text, the KPP, the status and category boxes, and the list
// of economic activities kept as a text of OKVED codes each followed by ';'.

#include <cstdint>

#include "platform/text/cstring.h"

// A new payer's INN as OK takes it: digits only, at least 9 of them; 12 are taken as
// they are, 9 to 11 are padded with '0' to 12 and must pass the check digits. False
// (the INN unchanged) when it cannot name a payer.
bool AcceptNewPayerInn(CString& inn);

// "Долг РТН:": blanks trimmed, every '-' dropped, ',' read as '.'.
double ParseDebt(CString text);
// Empty or exactly 9 characters.
bool IsKppAcceptable(const CString& kpp);

// "Действующее" is ticked for 0 and 5; ticking stores 5, clearing 15.
inline bool IsOperatingStatus(int16_t s) { return s == 0 || s == 5; }
inline int16_t StatusOfBox(bool ticked) { return ticked ? 5 : 15; }

// The activities. Add: false when the code is already listed. Remove: the first pair
// with the code. MoveUp: the row swaps with the one above; false when it cannot move.
bool AddActivity(CString& text, const CString& code);
bool RemoveActivity(CString& text, const CString& code);
bool MoveActivityUp(CString& text, int row);
