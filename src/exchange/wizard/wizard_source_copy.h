#pragma once
// The archive copy of an imported source file: "op_<INN>_<year>_<quarter>_<number>_
// <ddmmyy>_<tick>.<ext>" in the exchange-data folder's folder of the INN. A name already
// taken is never overwritten: the copy is created exclusively, with the next tick on a clash.

#include <cstdint>

#include "model/period_data.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The millisecond tick of the names; tests give their own.
using SourceCopyClock = uint32_t (*)();

CString WizardCopyName(const CString& inn, const PeriodData& period, CTime day, uint32_t tick, const CString& ext);

// Copies the source into the folder (made when missing, ending with a backslash) under a
// free name and gives the name; empty when the source cannot be read or the copy failed.
CString CopyWizardSource(const CString& source, const CString& folder, const CString& inn, const PeriodData& period,
                       SourceCopyClock clock);
