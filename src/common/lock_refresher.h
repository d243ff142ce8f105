#pragma once
// The refresh of the lock files this program holds: each one held longer than a refresh
// interval (a sixth of the lease) is rewritten, so that the file server stamps it anew and
// no other machine takes it for one left behind by a holder that ended. Each lock keeps a
// schedule of its own, its next refresh due a refresh interval after its last one ended,
// and up to kRefreshThreads are refreshed at once, so that a slow link keeps many of them
// within the lease and one slow file holds back no other.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class FileLock;

// What the refresh of a held lock knows of it: when its file was last refreshed (or made),
// on a clock that counts the time the machine was suspended, and whether its lock is lost:
// the file found holding another's record, or a refresh that did not end within the lease.
struct LockLease {
  std::atomic<int64_t> refreshedAt{0};  // BootMs() as the write began
  std::atomic<bool> lost{false};
};

// Milliseconds on the clock that counts suspend (CLOCK_BOOTTIME).
int64_t BootMs();

// The most refreshes under way at once.
constexpr size_t kRefreshThreads = 16;

// Refreshes the lock file at the native path while the lock holds it: only while the file
// still holds the record; each refresh made in time is noted in the lease.
void RefreshWhileHeld(const FileLock* lock, const std::string& path, const std::string& record,
                      std::shared_ptr<LockLease> lease);
// Ends the refresh of the lock's file; once it returns, none is under way.
void StopRefreshing(const FileLock* lock);
// Makes the attempt on the refresh's threads, again every refresh interval until it
// returns true (a lock file's release that a share's client failed).
void TryAgainLater(std::function<bool()> attempt);

// How long a write and a read of a lock file took of late (a refresh, or a take), in
// milliseconds: the longest of the last few; 0 before any.
int64_t RecentLockFileMs();
// One such time, as measured.
void NoteLockFileMs(int64_t ms);
