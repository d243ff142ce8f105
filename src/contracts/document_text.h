#pragma once
// Text forms of the documents: a date with the month's name, a person's name cut into
// its parts or to initials, and a contract's document number with its suffixes.

#include <cstdint>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// "\"05\" марта 2020 г.": the day in two digits in quotes, the month in the genitive,
// the year. An unset date (0) gives "____________".
CString FormatDateInWords(CTime date);

// Of "surname first-name patronymic": part 1 the surname, 2 the first name, 3 the
// patronymic, any other "F.P. Surname". A name shorter than 5 characters or with a full
// stop comes back as it is; one that is not three words of at least 2 characters, or an
// empty part, gives the name stripped of outer blanks.
CString FormatInitials(const CString& fullName, int16_t part);

// The suffix of a contract's document numbers: "-" with the type's suffix and then the
// text (a contract's ps), each when not empty; "" when both are empty, "--" for a type
// that is not among the contract types (loaded first when none are).
CString FormatDocSuffix(int32_t type, const CString& text);
// The number followed by FormatDocSuffix of the type and the text.
CString FormatDocNumber(int32_t type, int32_t number, const CString& text);
