#pragma once
// The contract folder as the statement work walks it: its contract files, and the lock
// of one client's file, asked again while another user holds it.

#include <vector>

#include "platform/text/cstring.h"

class FileLock;

// The full paths of the contract files "????????????_dog.xml" of the contract folder, in
// the folder's order.
std::vector<CString> ListContractFiles();

// The clients whose files a run could not write, under the heading: the first twenty,
// then how many more; nothing without any.
void ShowUnwrittenFiles(const char* heading, const std::vector<CString>& lines);

// Locks the client's contract file with the holder text; while another user holds it
// (the lock has said "Занят: ..."), asks whether to try again. False when the user
// gives the file up.
bool LockClientFile(FileLock& lock, const CString& path, const CString& key, const char* holder);
