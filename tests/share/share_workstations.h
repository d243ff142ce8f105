#pragma once
// Workstations for the tests of a share: child processes that stand for machines of their
// own on the folder that share_refusals.h makes a share, and the folder itself.

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "platform/sys/file_system.h"
#include "share_refusals.h"
#include "test_support.h"

inline constexpr int kTestLeaseMs = 1000;

// Another workstation: a child process that stands for a machine of its own, takes the
// lock when told and holds it until it is told to let it go or is killed.
class Workstation {
 public:
  Workstation(const std::string& machine, const std::string& shared, const std::string& holder) {
    if (pipe(go_) != 0 || pipe(done_) != 0) return;
    pid_ = fork();
    if (pid_ != 0) return;
    setenv("VORUN_LOCK_MACHINE", machine.c_str(), 1);
    char c = 0;
    FileLock lock;
    const char took = read(go_[0], &c, 1) == 1 && lock.TryLock(shared.c_str(), holder.c_str()) ? '1' : '0';
    if (write(done_[1], &took, 1) != 1) _exit(1);
    if (read(go_[0], &c, 1) == 1) lock.Unlock();
    if (write(done_[1], &c, 1) != 1) _exit(1);
    _exit(0);
  }
  ~Workstation() {
    if (pid_ > 0) Kill();
    for (int fd : {go_[0], go_[1], done_[0], done_[1]}) close(fd);
  }

  // Tells it to take the lock (all the workstations told first, then asked).
  void Take() { Say(); }
  bool Took() {
    char took = 0;
    return read(done_[0], &took, 1) == 1 && took == '1';
  }
  void Release() {
    Say();
    char c = 0;
    ASSERT_EQ(read(done_[0], &c, 1), 1);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  void Say() { ASSERT_EQ(write(go_[1], "g", 1), 1); }

  int go_[2] = {-1, -1}, done_[2] = {-1, -1};
  pid_t pid_ = -1;
};

inline int64_t RealMs(const struct timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }

inline int64_t RealNowMs() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return RealMs(now);
}

// The folder as a share's mount point whose byte-range locks stay with each process and
// whose creates are not exclusive, and a short lease.
class LocalRangeLocks : public ::testing::Test {
 protected:
  LocalRangeLocks() : share_(dir.path()) {
    setenv("VORUN_LOCK_LEASE_MS", std::to_string(kTestLeaseMs).c_str(), 1);
    g_refusals.localLocks = true;
    g_refusals.sharedCreates = true;
  }
  ~LocalRangeLocks() override {
    g_refusals.localLocks = false;
    g_refusals.sharedCreates = false;
    unsetenv("VORUN_LOCK_LEASE_MS");
  }

  TempDir dir;
  const std::string shared = dir.file("005200000001_fpl.xml");
  const std::string lockFile = shared + "_lock";

 private:
  ShareMountedAt share_;
};

// A workstation that does its work in a child process standing for a machine of its own
// and ends with the code the work returns; the work may stop on the way (StopHere), as a
// workstation that pauses, and goes on when told. Its message boxes answer as the console
// does.
class PausingWorkstation {
 public:
  PausingWorkstation(const std::string& machine, const std::function<int()>& work) {
    pid_ = fork();
    if (pid_ != 0) return;
    setenv("VORUN_LOCK_MACHINE", machine.c_str(), 1);
    _exit(work());
  }
  ~PausingWorkstation() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  PausingWorkstation(const PausingWorkstation&) = delete;
  PausingWorkstation& operator=(const PausingWorkstation&) = delete;

  // Waits until it has stopped; false when it ended instead.
  bool Stopped() {
    int status = 0;
    return waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
  }
  void GoOn() { kill(pid_, SIGCONT); }
  // Waits for its end: the code its work returned, -1 when it did not end so.
  int Ended() {
    int status = 0;
    const bool ended = waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
};

// Whether a box said that the lock of the file was lost.
inline bool LostSaid(const MessageRecorder& messages, const std::string& file) {
  const std::string said = "Блокировка потеряна: " + std::string(ShownPath(file.c_str()).GetString());
  for (const std::string& text : messages.texts)
    if (text.rfind(said, 0) == 0) return true;
  return false;
}

// Retries the take until it succeeds, for a few leases; false when it never does.
inline bool TakeWithin(const std::function<bool()>& take) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(6 * kTestLeaseMs);
  while (!take()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  return true;
}

// The names left in the folder by locks: lock files, gates, markers.
inline std::vector<std::string> LockNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.find("_lock") != std::string::npos || name.find(".~vorun-new") != std::string::npos) names.push_back(name);
  }
  return names;
}

// The lease's wait window as a recorder: what it showed, and an "Отмена" once asked.
class RecordedLeaseWait : public LeaseWaitView {
 public:
  RecordedLeaseWait() : previous_(SetLeaseWaitView(this)) {}
  ~RecordedLeaseWait() override { SetLeaseWaitView(previous_); }
  bool Waiting(const char* holder, int secondsLeft) override {
    shown.emplace_back(holder, secondsLeft);
    return !cancel;
  }
  void Done() override { ++done; }

  std::vector<std::pair<std::string, int>> shown;
  int done = 0;
  bool cancel = false;

 private:
  LeaseWaitView* previous_;
};
