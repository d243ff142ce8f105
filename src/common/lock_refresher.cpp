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
#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/file_lock.h"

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

// How often a held lock is refreshed: a sixth of the lease; and a later attempt made again.
int64_t RefreshEvery() { return std::max<int64_t>(LockLeaseMs() / 6, 10); }
int64_t AttemptEvery() { return std::min(RefreshEvery(), kLongestSleepMs); }

// Each lock is refreshed on a schedule of its own: a thread of its own hands each lock that
// is due to one of up to kRefreshThreads workers and sets its next time once that refresh
// has ended, so that a slow one (its file's open held up past the lease) keeps back no
// other. It writes a file through a descriptor of its own: a file server stamps the time
// of a write when the file is closed.
class Refresher {
 public:
  static Refresher& Get() {
    static Refresher* const refresher = new Refresher;  // never destroyed: locks live to the exit
    return *refresher;
  }

  void Hold(const FileLock* lock, const std::string& path, const std::string& record,
            std::shared_ptr<LockLease> lease) {
    std::lock_guard<std::mutex> hold(mutex_);
    const int64_t due = BootMs() + RefreshEvery();
    held_[lock] = {path, record, std::move(lease), due};
    Started();
    // Woken only when it sleeps past the new lock's refresh.
    if (due < sleepsUntil_) wake_.notify_one();
  }

  void Forget(const FileLock* lock) {
    std::unique_lock<std::mutex> hold(mutex_);
    held_.erase(lock);
    queued_.erase(lock);
    done_.wait(hold, [&] { return !refreshing_.count(lock); });
  }

  void Later(std::function<bool()> attempt) {
    std::lock_guard<std::mutex> hold(mutex_);
    later_.push_back({std::move(attempt), BootMs() + AttemptEvery(), false});
    Started();
    wake_.notify_one();
  }

 private:
  struct Held {
    std::string path, record;
    std::shared_ptr<LockLease> lease;
    int64_t due;  // BootMs()
  };
  struct Attempt {
    std::function<bool()> attempt;
    int64_t due;
    bool running;
  };

  Refresher() { pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild); }

  // A forked process has none of its parent's locks and none of its threads. The thread
  // that forked holds the mutex across the fork, and is the child's only thread; the
  // conditions may have had the parent's threads waiting on them.
  static void BeforeFork() { Get().mutex_.lock(); }
  static void AfterForkInParent() { Get().mutex_.unlock(); }
  static void AfterForkInChild() {
    Refresher& r = Get();
    r.held_.clear();
    r.queued_.clear();
    r.refreshing_.clear();
    r.later_.clear();
    r.jobs_.clear();
    r.running_ = false;
    r.workers_ = r.idle_ = 0;
    r.sleepsUntil_ = kNotSleeping;
    new (&r.wake_) std::condition_variable;
    new (&r.done_) std::condition_variable;
    new (&r.work_) std::condition_variable;
    r.mutex_.unlock();
  }

  // The thread that hands out the work, started with the first lock; with the mutex held.
  void Started() {
    if (running_) return;
    running_ = true;
    std::thread([this] { Run(); }).detach();
  }

  void Run() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
      const int64_t now = BootMs();
      int64_t next = std::numeric_limits<int64_t>::max();
      // The locks due, the one due first handed out first.
      std::vector<std::pair<int64_t, const FileLock*>> due;
      for (const auto& [lock, held] : held_) {
        if (queued_.count(lock) || refreshing_.count(lock)) continue;
        if (held.due <= now) due.emplace_back(held.due, lock);
        else next = std::min(next, held.due);
      }
      std::sort(due.begin(), due.end());
      for (const auto& [when, lock] : due) HandOutRefresh(lock);
      for (auto it = later_.begin(); it != later_.end(); ++it) {
        if (it->running) continue;
        if (it->due <= now) HandOutLater(it);
        else next = std::min(next, it->due);
      }
      RunWithoutWorkers(hold);
      sleepsUntil_ = next;
      if (held_.empty() && later_.empty()) wake_.wait(hold);
      else wake_.wait_for(hold, std::chrono::milliseconds(std::clamp<int64_t>(next - now, 1, kLongestSleepMs)));
      sleepsUntil_ = kNotSleeping;
    }
  }

  // A refresh given to a worker, of the lock as held when it begins (none for a lock let go
  // meanwhile); its next one is due once it has ended.
  void HandOutRefresh(const FileLock* lock) {
    queued_.insert(lock);
    Give([this, lock] {
      std::unique_lock<std::mutex> hold(mutex_);
      const auto held = held_.find(lock);
      if (!queued_.erase(lock) || held == held_.end()) return;
      const Held now = held->second;
      refreshing_.insert(lock);
      hold.unlock();
      Refresh(now);
      hold.lock();
      refreshing_.erase(lock);
      const auto found = held_.find(lock);
      if (found != held_.end()) {
        found->second.due = BootMs() + RefreshEvery();
        if (found->second.due < sleepsUntil_) wake_.notify_one();
      }
      done_.notify_all();
    });
  }

  void HandOutLater(std::list<Attempt>::iterator it) {
    it->running = true;
    Give([this, it] {
      const bool done = it->attempt();
      std::lock_guard<std::mutex> hold(mutex_);
      if (done) {
        later_.erase(it);
        return;
      }
      it->running = false;
      it->due = BootMs() + AttemptEvery();
      if (it->due < sleepsUntil_) wake_.notify_one();
    });
  }

  // A job for the workers, with the mutex held: an idle worker takes it, or where every
  // idle one has a job waiting for it already, one more worker starts, up to
  // kRefreshThreads; past that the job waits for one.
  void Give(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    if (jobs_.size() <= idle_) {
      work_.notify_one();
      return;
    }
    if (workers_ >= kRefreshThreads) return;
    try {
      std::thread([this] { Work(); }).detach();
      ++workers_;
    } catch (const std::system_error&) {
      // No thread to be had: the job waits, or runs on this one (RunWithoutWorkers).
    }
  }

  // The jobs that no worker could be started for, run on this thread, the mutex let go
  // meanwhile.
  void RunWithoutWorkers(std::unique_lock<std::mutex>& hold) {
    while (workers_ == 0 && !jobs_.empty()) {
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      hold.unlock();
      job();
      hold.lock();
    }
  }

  void Work() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
      ++idle_;
      work_.wait(hold, [this] { return !jobs_.empty(); });
      --idle_;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      hold.unlock();
      job();
      hold.lock();
    }
  }

  static void Refresh(const Held& held) {
    if (held.lease->lost) return;
    const int64_t started = BootMs();
    const int file = open(held.path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const bool refreshed = file >= 0 && Rewrite(file, held);
    // A refresh that could not end within the lease may have let another take the lock
    // over meanwhile: that lock is lost, and no other.
    const int64_t took = BootMs() - started;
    if (took >= LockLeaseMs()) held.lease->lost = true;
    else if (refreshed) {
      int64_t before = held.lease->refreshedAt.load();
      while (before < started && !held.lease->refreshedAt.compare_exchange_weak(before, started)) {
      }
    }
    if (file >= 0) NoteLockFileMs(took);
  }

  // Writes the record again into the open lock file while it holds it, and closes it;
  // whether the file was refreshed.
  static bool Rewrite(int file, const Held& held) {
    std::string now(held.record.size() + 1, '\0');
    const ssize_t read = pread(file, now.data(), now.size(), 0);
    if (read < 0) {
      close(file);
      return false;
    }
    // Another's record in the file: a takeover made while this program did not run.
    if (read != static_cast<ssize_t>(held.record.size()) || now.compare(0, held.record.size(), held.record) != 0) {
      held.lease->lost = true;
      close(file);
      return false;
    }
    const bool written = pwrite(file, held.record.data(), held.record.size(), 0) ==
                         static_cast<ssize_t>(held.record.size());
    if (!written) std::fprintf(stderr, "vorun: cannot refresh the lock file %s: %s\n", held.path.c_str(), std::strerror(errno));
    // The server stamps the write at the close: a failed close is no refresh.
    return close(file) == 0 && written;
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_, work_;
  std::unordered_map<const FileLock*, Held> held_;
  std::unordered_set<const FileLock*> queued_;      // given to a worker
  std::unordered_set<const FileLock*> refreshing_;  // under way
  std::list<Attempt> later_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;
  size_t workers_ = 0, idle_ = 0;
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

void TryAgainLater(std::function<bool()> attempt) { lock_refresher::Refresher::Get().Later(std::move(attempt)); }

int64_t RecentLockFileMs() { return lock_refresher::g_recent.Longest(); }

void NoteLockFileMs(int64_t ms) { lock_refresher::g_recent.Note(ms); }
