#pragma once
// The dated copy that the treasury documents window keeps of every treasury file it
// imports, in the treasury source folder:
// "<prefix>_<year>_<month><day><hour><minute><second>_<file name>", a later second's
// while another copy has that name.

#include "platform/sys/ctime.h"

// Copies the file (never over another copy) when it exists and the folder keeps
// no copy of it yet (a backup of the same file name and bytes), so importing one file
// again adds no copy; the folder is created when missing. The import goes on either way:
// a copy that could not be made goes to an error file.
void BackupDataFile(const char* prefix, const char* sourcePath);
// The same at a given local time.
void BackupDataFileAt(const LocalTimeMs& when, const char* prefix, const char* sourcePath);
