#pragma once
// The refresh of the lock files this program holds: a thread of its own rewrites each one
// held longer than a refresh interval (a sixth of the lease), so that the file server
// stamps it anew and no other machine takes it for one left behind by a holder that ended.
// The locks due are refreshed together, on the I/O threads, so that a slow link keeps many
// of them within the lease.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class FileLock;

// What the refresh of a held lock knows of it: when its file was last refreshed (or made),
// on a clock that counts the time the machine was suspended, and whether the file was
// found holding another's record, its lock lost.
struct LockLease {
  std::atomic<int64_t> refreshedAt{0};  // BootMs() as the write began
  std::atomic<bool> lost{false};
};

// Milliseconds on the clock that counts suspend (CLOCK_BOOTTIME).
int64_t BootMs();

// The threads over which one round of refreshes runs.
constexpr size_t kRefreshThreads = 16;

// Refreshes the lock file at the native path while the lock holds it: only while the file
// still holds the record; each refresh made is noted in the lease.
void RefreshWhileHeld(const FileLock* lock, const std::string& path, const std::string& record,
                      std::shared_ptr<LockLease> lease);
// Ends the refresh of the lock's file; once it returns, none is under way.
void StopRefreshing(const FileLock* lock);

// How long a write and a read of a lock file took of late (a refresh, or a take), in
// milliseconds: the longest of the last few; 0 before any.
int64_t RecentLockFileMs();
// One such time, as measured.
void NoteLockFileMs(int64_t ms);
