#pragma once
// The group jobs' walk whose calculations run on the walk's threads: each file read as
// ForEachFileLoaded reads it, and the job's calculation made of it there, beside the
// other threads' (WalkCalculations). A calculation that met a step the user-interface
// thread alone may take, or a file whose OKTMO code comes from its OKATO code, is made
// on the caller's thread before its visit, alone, from a fresh read: the results are
// those of a walk on one thread. Nothing of the calculations is told (QuietCoefficientChecks).

#include <functional>
#include <vector>

#include "model/enterprise_file.h"
#include "platform/text/cstring.h"

// Makes the job's results of the file that read (the file index given); it may change the
// file, and must leave anything else of the run alone but the index's own results.
using FileCalculation = std::function<void(size_t index, EnterpriseFile& file)>;
// ForEachFileLoaded with the calculation of each file that read made before its visit.
bool ForEachFileCalculated(const std::vector<CString>& paths, const YearQuarterSet* onlyPeriods,
                           const FileCalculation& calculate, const LoadedFileVisitor& visit,
                           std::vector<CString>* unread = nullptr);
