#pragma once
// The stored form of a user's password in param.xml and its check at login.
//
// Two stored forms are accepted:
// - the reversible form of existing installations: the password's bytes XOR a key of the
//   installation (44 printable ASCII characters and a zero byte, used cyclically), as
//   upper-case hexadecimal digits in reverse character order;
// - "pbkdf2-sha256$iterations$salt$hash": PBKDF2-HMAC-SHA256 of the password with a salt
//   of its own, salt and hash in upper-case hexadecimal digits, 100,000 to 400,000
//   iterations (other counts are invalid forms).
// An empty stored form verifies no password.
// The key is no part of the program: it is read from the file vorun.key in the program
// folder. Without it no reversible form verifies. A stored form is never decoded.

#include <cstdint>
#include <string>

#include "platform/text/cstring.h"

// Reads the key from folder + "vorun.key" (its first line); true when the file holds a
// valid key. Otherwise the program has no key.
bool LoadPasswordKey(const char* folder);
// Sets the key: 44 printable ASCII characters; false, and no key, for anything else.
bool SetPasswordKey(const char* key);

// XOR of every byte with the key byte at its position modulo 45; its own inverse.
// Without a key the text stays as it is.
void ScrambleUserPassword(CString& text);
// Two upper-case hexadecimal digits, high digit first, and a terminating zero.
void ByteToHex2(uint8_t byte, char out[3]);
// The byte written by at most two upper-case hexadecimal digits; reading stops at the
// first other character.
uint8_t Hex2ToByte(const char* digits);
CString BytesToHex(const uint8_t* bytes, int count);
// The bytes of the first count digit pairs (fewer when the text is shorter).
std::string HexToBytes(const char* hex, int count);

// The reversible stored form of the password; empty without a key.
CString EncodeUserPassword(const CString& password);
// A new salted PBKDF2 stored form of the password; empty when no random salt could be had.
CString MakePbkdf2Password(const CString& password);
// True when the typed password gives the stored form; forms compare in constant time.
bool VerifyUserPassword(const CString& typed, const CString& stored);
