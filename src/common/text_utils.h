#pragma once
// Small text and list operations shared by the dialogs, importers and writers.
// A blank here is the character 32 alone.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/cstring.h"

// The text without blanks at either end.
CString TrimSpaces(CString text);
// The part before the first semicolon; the whole text when it has none or begins with one.
CString TextBeforeSemicolon(const CString& text);
// The same part into a text kept, reusing its buffer: the calculation names every row so.
void AssignTextBeforeSemicolon(CString& out, const CString& text);
// The text into the field unless the field holds it already: a row recalculated mostly
// names what it named before, and a text written anew is copied.
void SetTextIfChanged(CString& field, std::string_view text);
// True when the texts are equal but for the case of letters.
bool SameNoCase(const CString& a, const CString& b);
// Tidies the blanks around punctuation of a typed name or address in place. Raises
// changed when a blank was removed or added (trimming aside) and suspicious when the text
// is too short or has a quote or full stop that looks misplaced; never lowers either.
void TextTidy(CString& text, bool& changed, bool& suspicious);
// Appends the value unless an equal one is there (texts compared byte for byte);
// true when it was appended.
bool AddUniqueString(std::vector<CString>& list, CString text);
// The text cut at every ";": each piece trimmed of blanks, pieces of one character or
// less dropped.
std::vector<CString> SplitSemicolonList(const CString& text);
bool AddUniqueInt(std::vector<int32_t>& list, int32_t value);
