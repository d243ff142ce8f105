#include "common/lock_refresher.h"

#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/file_lock.h"
#include "platform/sys/io_threads.h"

namespace lock_refresher {

// The longest the refresh thread sleeps: its times are on the clock that counts suspend,
// on which a wait cannot be made, so a machine woken from suspend refreshes within it.
constexpr int64_t kLongestSleepMs = 1000;

// The times of the last lock file writes, of which the longest counts.
class RecentTimes {
 public:
  void Note(int64_t ms) {
    std::lock_guard<std::mutex> hold(mutex_);
    times_[next_++ % times_.size()] = ms;
  }
  int64_t Longest() {
    std::lock_guard<std::mutex> hold(mutex_);
    return *std::max_element(times_.begin(), times_.end());
  }

 private:
  std::mutex mutex_;
  std::array<int64_t, 64> times_{};
  size_t next_ = 0;
};
RecentTimes g_recent;

// It writes a file through a descriptor of its own: a file server stamps the time of a
// write when the file is closed.
class Refresher {
 public:
  static Refresher& Get() {
    static Refresher* const refresher = new Refresher;  // never destroyed: locks live to the exit
    return *refresher;
  }

  void Hold(const FileLock* lock, const std::string& path, const std::string& record,
            std::shared_ptr<LockLease> lease) {
    const int64_t every = std::max(LockLeaseMs() / 6, 10);
    std::lock_guard<std::mutex> hold(mutex_);
    const int64_t due = BootMs() + every;
    held_[lock] = {path, record, std::move(lease), every, due};
    if (!running_) {
      running_ = true;
      std::thread([this] { Run(); }).detach();
    }
    // Woken only when it sleeps past the new lock's refresh.
    if (due < sleepsUntil_) wake_.notify_one();
  }

  void Forget(const FileLock* lock) {
    std::unique_lock<std::mutex> hold(mutex_);
    held_.erase(lock);
    done_.wait(hold, [&] { return !refreshing_.count(lock); });
  }

 private:
  struct Held {
    std::string path, record;
    std::shared_ptr<LockLease> lease;
    int64_t every, due;  // BootMs()
  };

  Refresher() { pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild); }

  // A forked process has none of its parent's locks and no refresh thread. The thread that
  // forked holds the mutex across the fork, and is the child's only thread; the conditions
  // may have had the parent's refresh thread or a releasing thread waiting on them.
  static void BeforeFork() { Get().mutex_.lock(); }
  static void AfterForkInParent() { Get().mutex_.unlock(); }
  static void AfterForkInChild() {
    Refresher& r = Get();
    r.held_.clear();
    r.refreshing_.clear();
    r.running_ = false;
    r.sleepsUntil_ = kNotSleeping;
    new (&r.wake_) std::condition_variable;
    new (&r.done_) std::condition_variable;
    r.mutex_.unlock();
  }

  void Run() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
      sleepsUntil_ = std::numeric_limits<int64_t>::max();
      for (const auto& entry : held_) sleepsUntil_ = std::min(sleepsUntil_, entry.second.due);
      const int64_t now = BootMs();
      if (now < sleepsUntil_) {
        if (held_.empty()) wake_.wait(hold);
        else wake_.wait_for(hold, std::chrono::milliseconds(std::min(sleepsUntil_ - now, kLongestSleepMs)));
        continue;
      }
      sleepsUntil_ = kNotSleeping;
      RefreshDue(hold);
    }
  }

  // One round: every lock due refreshed at once on the I/O threads, with the mutex let go
  // meanwhile, so that a lock is taken or let go without waiting for the round; a lock let
  // go waits only for its own refresh.
  void RefreshDue(std::unique_lock<std::mutex>& hold) {
    std::vector<std::pair<const FileLock*, Held>> due;
    const int64_t now = BootMs();
    for (const auto& [lock, held] : held_)
      if (held.due <= now) {
        due.emplace_back(lock, held);
        refreshing_.insert(lock);
      }
    hold.unlock();
    RunOnIoThreads(due.size(), [&](size_t i) { Refresh(due[i].second); }, kRefreshThreads);
    hold.lock();
    for (const auto& [lock, held] : due) {
      refreshing_.erase(lock);
      const auto found = held_.find(lock);
      if (found != held_.end()) found->second.due = BootMs() + found->second.every;
    }
    done_.notify_all();
  }

  static void Refresh(const Held& held) {
    if (held.lease->lost) return;
    const int64_t started = BootMs();
    const int file = open(held.path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return;
    std::string now(held.record.size() + 1, '\0');
    const ssize_t read = pread(file, now.data(), now.size(), 0);
    if (read < 0) {
      close(file);
      return;
    }
    // Another's record in the file: a takeover made while this program did not run.
    if (read != static_cast<ssize_t>(held.record.size()) || now.compare(0, held.record.size(), held.record) != 0) {
      held.lease->lost = true;
      close(file);
      return;
    }
    const bool written = pwrite(file, held.record.data(), held.record.size(), 0) ==
                         static_cast<ssize_t>(held.record.size());
    if (!written) std::fprintf(stderr, "vorun: cannot refresh the lock file %s: %s\n", held.path.c_str(), std::strerror(errno));
    // The server stamps the write at the close: a failed close is no refresh.
    if (close(file) == 0 && written) {
      int64_t before = held.lease->refreshedAt.load();
      while (before < started && !held.lease->refreshedAt.compare_exchange_weak(before, started)) {
      }
    }
    NoteLockFileMs(BootMs() - started);
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::unordered_map<const FileLock*, Held> held_;
  std::unordered_set<const FileLock*> refreshing_;  // in the round under way
  bool running_ = false;
  static constexpr int64_t kNotSleeping = std::numeric_limits<int64_t>::min();
  int64_t sleepsUntil_ = kNotSleeping;  // BootMs(), while it waits
};

}  // namespace lock_refresher

int64_t BootMs() {
  struct timespec now;
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void RefreshWhileHeld(const FileLock* lock, const std::string& path, const std::string& record,
                      std::shared_ptr<LockLease> lease) {
  lock_refresher::Refresher::Get().Hold(lock, path, record, std::move(lease));
}

void StopRefreshing(const FileLock* lock) { lock_refresher::Refresher::Get().Forget(lock); }

int64_t RecentLockFileMs() { return lock_refresher::g_recent.Longest(); }

void NoteLockFileMs(int64_t ms) { lock_refresher::g_recent.Note(ms); }
