#pragma once
// The refresh of the lock files this program holds: a thread of its own rewrites each one
// held longer than a refresh interval (a sixth of the lease), so that the file server
// stamps it anew and no other machine takes it for one left behind by a holder that ended.

#include <string>

class FileLock;

// Refreshes the lock file at the native path while the lock holds it: only while the file
// still holds the record.
void RefreshWhileHeld(const FileLock* lock, const std::string& path, const std::string& record);
// Ends the refresh of the lock's file; once it returns, none is under way.
void StopRefreshing(const FileLock* lock);
