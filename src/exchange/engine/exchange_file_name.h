#pragma once
// The name of an own exchange file of one period, without its extension:
// "<region>_рсч_<INN>_<year>_год_<time>" for the whole year (quarter 5) or
// "<region>_рсч_<INN>_<year>_<quarter>_квартал_<time>", the time as "dd-mm-yyyy_HH-MM-SS".

#include <cstdint>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The number of the program's region in the subject reference, 0 when it has none.
int ExchangeRegionNumber();
CString ExchangeFileName(const CString& inn, int16_t year, int16_t quarter, CTime now);
