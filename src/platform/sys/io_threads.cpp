#include "platform/sys/io_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

// Starts a thread running the body; false when no thread can be had.
bool StartThread(std::vector<std::thread>& threads, std::function<void()> body) {
  try {
    threads.emplace_back(std::move(body));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

void RunOnIoThreads(size_t count, const std::function<void(size_t)>& work, size_t most) {
  std::atomic<size_t> next{0};
  const auto run = [&] {
    for (size_t i; (i = next++) < count;) work(i);
  };
  std::vector<std::thread> threads;
  const size_t helpers = std::min(std::max<size_t>(most, 1), count) - (count > 0 ? 1 : 0);
  while (threads.size() < helpers && StartThread(threads, run)) {
  }
  run();
  for (std::thread& thread : threads) thread.join();
}

void RunEachOnItsOwnThread(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::thread> threads;
  std::vector<size_t> left;
  for (size_t i = 1; i < count; ++i)
    if (!StartThread(threads, [&work, i] { work(i); })) left.push_back(i);
  if (count > 0) work(0);
  for (const size_t i : left) work(i);
  for (std::thread& thread : threads) thread.join();
}

bool RunInOrderOnIoThreads(size_t count, const std::function<void(size_t)>& load,
                           const std::function<bool(size_t)>& use, size_t most, size_t ahead) {
  ahead = std::max<size_t>(ahead, 1);
  constexpr size_t kNone = static_cast<size_t>(-1);
  std::mutex lock;
  std::condition_variable loadedOne, slotFreed;  // the caller waits on the one, helpers on the other
  size_t next = 0, used = 0, awaited = kNone;  // the next load to start; the uses made; the caller's wait
  bool stopped = false;
  std::vector<char> loaded(ahead, 0);  // by slot
  // Makes the next load out of the lock and marks its slot loaded.
  const auto loadNext = [&](std::unique_lock<std::mutex>& held) {
    const size_t i = next++;
    held.unlock();
    load(i);
    held.lock();
    loaded[i % ahead] = 1;
    if (awaited == i) loadedOne.notify_one();
  };
  // A helper that finds the window full sleeps until half of it is free again: waking
  // a thread for every slot freed costs the caller more than the use itself. The caller
  // wakes all sleepers at once and counts them awake.
  const size_t refill = std::max<size_t>(ahead / 2, 1);
  size_t sleeping = 0;
  const auto helper = [&] {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
      if (stopped || next >= count) return;
      if (next < used + ahead) {
        loadNext(held);
        continue;
      }
      ++sleeping;
      slotFreed.wait(held);
    }
  };
  std::vector<std::thread> threads;
  const size_t helpers = count > 1 ? std::min(std::max<size_t>(most, 1), count) - 1 : 0;
  while (threads.size() < helpers && StartThread(threads, helper)) {
  }
  bool whole = true;
  for (size_t i = 0; i < count && whole; ++i) {
    std::unique_lock<std::mutex> held(lock);
    // While its own load is under way the caller makes the next loads the window allows,
    // rather than wait: a load that no helper has taken yet is made here too.
    while (!loaded[i % ahead] && next < count && next < used + ahead) loadNext(held);
    awaited = i;
    loadedOne.wait(held, [&] { return loaded[i % ahead] != 0; });
    awaited = kNone;
    loaded[i % ahead] = 0;
    held.unlock();
    whole = use(i);
    held.lock();
    used = i + 1;
    stopped = !whole;
    const bool wake = sleeping > 0 && next + refill <= used + ahead;
    if (wake) sleeping = 0;
    held.unlock();
    if (wake) slotFreed.notify_all();
  }
  {
    const std::lock_guard<std::mutex> held(lock);
    stopped = true;
  }
  slotFreed.notify_all();
  for (std::thread& thread : threads) thread.join();
  return whole;
}

size_t WalkThreads() { return std::min<size_t>(UsableProcessors(), 8); }

size_t UsableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}
