#pragma once
// Where the archive hands its reports on: the report writer (the statement workbook of
// report 20, the unmatched payments of report 19) and the main window's report request
// (report 18, the statement synchronisation). The report engine installs them; until
// then the builder or request goes nowhere.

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
