#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/sys/io_threads.h"

// Each share runs once, each on a thread of its own, the first on the caller's; no share
// runs no call.
TEST(IoThreads, EachShareRunsOnceOnAThreadOfItsOwn) {
  for (const size_t count : {size_t(0), size_t(1), size_t(5)}) {
    SCOPED_TRACE(count);
    std::mutex lock;
    std::vector<int> calls(count);
    std::set<std::thread::id> threads;
    std::thread::id first;
    RunEachOnItsOwnThread(count, [&](size_t i) {
      const std::lock_guard<std::mutex> hold(lock);
      ++calls[i];
      threads.insert(std::this_thread::get_id());
      if (i == 0) first = std::this_thread::get_id();
    });
    EXPECT_EQ(calls, std::vector<int>(count, 1));
    EXPECT_EQ(threads.size(), count);
    if (count > 0) EXPECT_EQ(first, std::this_thread::get_id());
  }
  EXPECT_GE(UsableProcessors(), 1u);
  EXPECT_LE(UsableProcessors(), std::thread::hardware_concurrency());
}
