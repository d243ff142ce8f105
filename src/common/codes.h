#pragma once
// Checks and conversions of the codes that identify enterprises (INN), the system's
// own records (GUID texts) and exchange files (a base-36 counter).

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/cstring.h"

// Settings of the INN search in payment texts, filled from the deployment's settings:
// the two-digit region code with which the region's payers' INNs begin (empty: the
// search finds nothing), and the INNs of payees that stand in payment texts beside the
// payer's own.
extern CString InnSearchPrefix;
extern std::vector<CString> InnSearchIgnoredInns;

// True when the text is a valid 10- or 12-digit INN by its check digits; an INN padded
// with "0" on the left to 12 characters (the enterprise key) is tested as itself.
bool CheckInn(const char* inn);
// The INN padded on the left with "0" to at least 12 characters, the enterprise key.
CString PadInnLeft(const CString& inn);
// The same written into out, whose room is kept: a reader of many entries pads each.
void PadInnLeft(std::string_view inn, CString& out);
// The INN that a key stands for, as forms, screens and exchange files show it: a
// 12-character key beginning "00" gives its last 10 characters, another 12-character
// key stays whole, any other text loses its leading zeros and is padded with "0" to 10.
CString InnOfKey(const CString& key);
// The INN of the key as a window shows it; nothing for an empty key.
inline CString ShownInn(const CString& key) { return key.IsEmpty() ? CString() : InnOfKey(key); }
// "ИНН " and the INN of the key, as letters and documents print it.
inline CString NoticeInnText(const CString& key) { return "ИНН " + InnOfKey(key); }
// A document number as a whole number: its text without blanks and leading zeros must be
// exactly the decimal form of a positive number; otherwise 0.
int32_t ParseDocNumber(const CString& text);
// The number to issue past the highest ever issued: one more (1 where a damaged or
// hand-made file keeps a number below 0, which is none), or 0 when the highest is the
// largest a 32-bit number holds and no number is left.
inline int32_t NextIssuedNumber(int32_t highest) { return highest >= INT32_MAX ? 0 : std::max(highest, 0) + 1; }
// True for the characters "0" to "9".
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// True when every character is "0" to "9" (also for the empty text).
bool IsAllDigits(const char* text);
// Looks in a payment's purpose for the payer's INN: the digits from the first
// occurrence of InnSearchPrefix on. True when they make a valid INN; inn holds the
// digits taken either way.
bool FindInnInText(const char* text, CString& inn);
// Two base-36 digits ("0"-"9", "A"-"Z") of 0 to 1295; the empty text otherwise.
CString ToBase36(int n);
// A new GUID as 32 lower-case hexadecimal digits, or 36 characters with the hyphens
// of the standard form; the empty text when none can be made.
CString _ret_GUID(bool withHyphens);
