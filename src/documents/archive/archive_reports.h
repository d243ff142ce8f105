#pragma once
// The report engine's numbered reports that the archive collects: the statement group
// check (18). Run once at start-up.

void RegisterArchiveReports();
