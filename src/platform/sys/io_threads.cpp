#include "platform/sys/io_threads.h"

#include <algorithm>
#include <atomic>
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

size_t UsableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}
