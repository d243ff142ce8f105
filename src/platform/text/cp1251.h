#pragma once
// Windows-1251: the code page of every narrow string of the program.
// Case mapping and comparison that know the Cyrillic letters (Ё/ё included),
// and conversion to and from UTF-8 and UTF-16.

#include <string>
#include <string_view>

namespace cp1251 {

char ToUpper(char c);
char ToLower(char c);
bool IsAlpha(char c);
// Compares as the platform's case-insensitive comparison does: both sides lower-cased.
int CompareNoCase(std::string_view a, std::string_view b);
// Whether the text holds the part, given in lower case, in any case: looked for in place,
// without a lower-cased copy of the text.
bool ContainsNoCase(std::string_view text, std::string_view lowerPart);

// Characters that cp1251 cannot hold become "?".
std::string FromUtf16(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);
// The same into out, which holds text.size() units: every byte is one unit.
void ToUtf16(std::string_view text, char16_t* out);
std::string FromUtf8(std::string_view text);
std::string ToUtf8(std::string_view text);
// Whether the bytes are well-formed UTF-8 (plain ASCII is; overlong forms are not).
bool IsValidUtf8(std::string_view text);
// Whether the bytes are text another program wrote in UTF-8 (with or without a byte
// order mark) with characters beyond ASCII. When they are, out holds the text in cp1251
// and lossless tells whether every character had its cp1251 byte; when they are not,
// out holds no text of theirs (as it was, or emptied). out must not hold the bytes.
bool IsUtf8Text(std::string_view bytes, std::string& out, bool& lossless);
// The first test of IsUtf8Text, which a cp1251 text fails at its first letter: a
// character beyond ASCII, and the first one well-formed UTF-8 (a byte order mark aside).
bool BeginsAsUtf8(std::string_view bytes);

// A text of the DOS code page (866) in cp1251; signs cp1251 has not, the box-drawing
// ones among them, become "?".
std::string FromCp866(std::string_view text);

// The Unicode code point of one cp1251 byte (the one unassigned byte 0x98 maps to U+0098, as on Windows).
char32_t ToUnicode(unsigned char c);
// The cp1251 byte of a code point, or '?' when the code page has none.
char FromUnicode(char32_t u);

}  // namespace cp1251
