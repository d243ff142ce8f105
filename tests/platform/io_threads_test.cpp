#include <gtest/gtest.h>

#include <pthread.h>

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
    if (count > 0) {
      EXPECT_EQ(first, std::this_thread::get_id());
    }
  }
  EXPECT_GE(UsableProcessors(), 1u);
  EXPECT_LE(UsableProcessors(), std::thread::hardware_concurrency());
}

// Where no thread can be had (here: every new thread would want more stack than the
// machine has), each call is still made once, on the caller's thread.
TEST(IoThreads, WithoutThreadsEveryCallRunsOnTheCaller) {
  pthread_attr_t saved;
  ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
  pthread_attr_t huge;
  pthread_attr_init(&huge);
  ASSERT_EQ(pthread_attr_setstacksize(&huge, size_t(1) << 45), 0);
  ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
  pthread_attr_destroy(&huge);
  std::vector<int> calls(5), shares(5);
  std::set<std::thread::id> threads;
  RunOnIoThreads(calls.size(), [&](size_t i) {
    ++calls[i];
    threads.insert(std::this_thread::get_id());
  });
  RunEachOnItsOwnThread(shares.size(), [&](size_t i) {
    ++shares[i];
    threads.insert(std::this_thread::get_id());
  });
  pthread_setattr_default_np(&saved);
  pthread_attr_destroy(&saved);
  EXPECT_EQ(calls, std::vector<int>(5, 1));
  EXPECT_EQ(shares, std::vector<int>(5, 1));
  EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
}
