#pragma once
// Where the archive hands its reports on: the report writer (the statement workbook of
// report 20, the unmatched payments of report 19) and the main window's report request
// (report 18, the statement synchronisation). The report engine installs them; until
// then the builder or request goes nowhere. Also where an extraction learns the free
// space of its folder, which tests set to a figure of their own, and where a group's
// removal tells each step done after which a kill may come, for tests that stop it there.

#include <cstdint>
#include <functional>

class CReportBuilder;
struct _REP_FILTER;

using ArchiveReportWriter = std::function<void(CReportBuilder& builder)>;
using ArchiveReportRequest = std::function<void(const _REP_FILTER& request)>;

void SetArchiveReportWriter(ArchiveReportWriter writer);
void SetArchiveReportRequest(ArchiveReportRequest request);
// Make_Rep and _REP_req as the archive reaches them.
void WriteArchiveReport(CReportBuilder& builder);
void RequestArchiveReport(const _REP_FILTER& request);

// The bytes free to the user in an open folder; none set: the file system's figure, and
// the largest figure when it cannot tell.
using ArchiveFreeSpace = std::function<uint64_t(int folder)>;
void SetArchiveFreeSpace(ArchiveFreeSpace freeSpace);
uint64_t ArchiveFreeSpaceOf(int folder);

// Called after each step of a group's removal: its number kept, its index set aside, each
// entry of its folder deleted. None set: nothing.
using ArchiveDeleteStep = std::function<void()>;
void SetArchiveDeleteStep(ArchiveDeleteStep step);
void ArchiveDeleteStepDone();
