#include "common/lock_refresher.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>

#include "common/file_lock.h"

namespace lock_refresher {

using Clock = std::chrono::steady_clock;

// It writes a file through a descriptor of its own: a file server stamps the time of a
// write when the file is closed.
class Refresher {
 public:
  static Refresher& Get() {
    static Refresher* const refresher = new Refresher;  // never destroyed: locks live to the exit
    return *refresher;
  }

  void Hold(const FileLock* lock, const std::string& path, const std::string& record) {
    const auto every = std::chrono::milliseconds(std::max(LockLeaseMs() / 6, 10));
    std::lock_guard<std::mutex> hold(mutex_);
    const Clock::time_point due = Clock::now() + every;
    held_[lock] = {path, record, every, due};
    if (!running_) {
      running_ = true;
      std::thread([this] { Run(); }).detach();
    }
    // Woken only when it sleeps past the new lock's refresh.
    if (due < sleepsUntil_) wake_.notify_one();
  }

  void Forget(const FileLock* lock) {
    std::lock_guard<std::mutex> hold(mutex_);
    held_.erase(lock);
  }

 private:
  struct Held {
    std::string path, record;
    std::chrono::milliseconds every;
    Clock::time_point due;
  };

  Refresher() { pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild); }

  // A forked process has none of its parent's locks and no refresh thread. The thread that
  // forked holds the mutex across the fork, and is the child's only thread; the condition
  // may have had the parent's refresh thread waiting on it.
  static void BeforeFork() { Get().mutex_.lock(); }
  static void AfterForkInParent() { Get().mutex_.unlock(); }
  static void AfterForkInChild() {
    Refresher& r = Get();
    r.held_.clear();
    r.running_ = false;
    r.sleepsUntil_ = Clock::time_point::min();
    new (&r.wake_) std::condition_variable;
    r.mutex_.unlock();
  }

  void Run() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
      sleepsUntil_ = Clock::time_point::max();
      for (const auto& entry : held_) sleepsUntil_ = std::min(sleepsUntil_, entry.second.due);
      if (Clock::now() < sleepsUntil_) {
        if (held_.empty()) wake_.wait(hold);
        else wake_.wait_until(hold, sleepsUntil_);
        continue;
      }
      sleepsUntil_ = Clock::time_point::min();
      for (auto& entry : held_) {
        Held& held = entry.second;
        if (held.due > Clock::now()) continue;
        Refresh(held);
        held.due = Clock::now() + held.every;
      }
    }
  }

  static void Refresh(const Held& held) {
    const int file = open(held.path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return;
    std::string now(held.record.size() + 1, '\0');
    const ssize_t read = pread(file, now.data(), now.size(), 0);
    if (read == static_cast<ssize_t>(held.record.size()) && now.compare(0, held.record.size(), held.record) == 0 &&
        pwrite(file, held.record.data(), held.record.size(), 0) != static_cast<ssize_t>(held.record.size()))
      std::fprintf(stderr, "vorun: cannot refresh the lock file %s: %s\n", held.path.c_str(), std::strerror(errno));
    close(file);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::unordered_map<const FileLock*, Held> held_;
  bool running_ = false;
  Clock::time_point sleepsUntil_ = Clock::time_point::min();  // while it waits
};

}  // namespace lock_refresher

void RefreshWhileHeld(const FileLock* lock, const std::string& path, const std::string& record) {
  lock_refresher::Refresher::Get().Hold(lock, path, record);
}

void StopRefreshing(const FileLock* lock) { lock_refresher::Refresher::Get().Forget(lock); }
