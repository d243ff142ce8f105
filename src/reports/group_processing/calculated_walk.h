#pragma once
// The group jobs' walk whose calculations run on the walk's threads: each file read as
// ForEachFileLoaded reads it, and the job's calculation made of it on the thread that
// read it (on the caller's where its OKTMO code comes from its OKATO code). The messages
// of the coefficient checks are held and said on the caller's thread before the file's
// visit, as a walk on one thread would say them.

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
