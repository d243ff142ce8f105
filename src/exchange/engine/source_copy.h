#pragma once
// The archive copy of an imported source file in the exchange-data folder: named
// "op_<INN>_<year>_<quarter>_<number>_<ddmmyy>_<tick>.<ext>", and never over a file
// already there: the copy is created exclusively, with the next tick while a name is taken.

#include <string>

#include "model/period_data.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// A copy counts only when it reads back as the source's bytes; one that does not is
// removed, so that the source is never deleted for a copy that differs from it.
bool CopyReadsBack(const CString& copy, const std::string& bytes);

CString SourceCopyName(const CString& inn, const PeriodData& period, CTime day, long tick, const CString& ext);

// Copies the source into the folder (made when missing; its path ends with a separator)
// under the first free copy name from that tick on; the copy's file name, empty when the
// source cannot be read or the copy failed or does not read back as the source.
CString CopySourceFile(const CString& source, const CString& folder, const CString& inn, const PeriodData& period,
                       CTime day, long tick);
