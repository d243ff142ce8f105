#pragma once
// The waste permit that is a small-business limit: the test that reports 521 and 522
// share.

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// True for a permit of at most five reporting periods (a year after 2015 counts its
// whole-year period too) that starts in January and whose number, when longer than two
// characters, has no "-". Unset or out-of-range dates fail.
bool IsSmeLimitPermit(CTime start, CTime end, CString number);
