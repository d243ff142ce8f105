#pragma once
// Text forms of the documents: a person's name cut into its parts or to initials, a
// date in words.

#include <cstdint>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// Of "surname first-name patronymic": part 1 the surname, 2 the first name, 3 the
// patronymic, any other "F.P. Surname". A name shorter than 5 characters or with a full
// stop comes back as it is; one that is not three words of at least 2 characters, or an
// empty part, gives the name stripped of outer blanks.
CString FormatInitials(const CString& fullName, int16_t part);
// '"05" марта 2021 г.': the day with two digits in quotes, the month in the genitive
// ("____________" for none), the year.
CString FormatDateInWords(const CTime& date);
