#pragma once
// Budget classification codes (KBK) and the payment kinds they stand for. A KBK is a
// 20-character text, compared whole and exactly, never read as a number. The current
// code of each kind is one of the g_Kbk* constants of the global state.

#include "platform/text/cstring.h"

// Payment kinds: 1 stationary sources, 2 mobile sources, 3 discharges, 4 waste,
// 5 other kinds of impact, 6 associated petroleum gas, 7 municipal solid waste,
// 100 the general code not yet divided by kind; 0 none of these.
using PaymentKind = int;

// The current code of kind 5 and the general code have no constant of their own.
inline constexpr char kKbkOtherKinds[] = "04811201050016000120";

// The kind of a code: only the codes of the fixed table count, every other text
// (another length, another administrator, an older subcode) is 0.
PaymentKind KbkKindFromCode(const CString& code);

// True when the payer key (the INN padded with "0" to 12 characters) holds the
// 12-digit INN of an individual: without its leading zeros it is longer than 10.
bool IsInn12(const CString& key);
