#include "platform/sys/io_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void RunOnIoThreads(size_t count, const std::function<void(size_t)>& work, size_t most) {
  std::atomic<size_t> next{0};
  const auto run = [&] {
    for (size_t i; (i = next++) < count;) work(i);
  };
  std::vector<std::thread> threads;
  const size_t helpers = std::min(std::max<size_t>(most, 1), count) - (count > 0 ? 1 : 0);
  for (size_t t = 0; t < helpers; ++t) threads.emplace_back(run);
  run();
  for (std::thread& thread : threads) thread.join();
}
