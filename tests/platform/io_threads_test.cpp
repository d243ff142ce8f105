#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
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
  std::vector<size_t> used;
  EXPECT_TRUE(RunInOrderOnIoThreads(
      5, [&](size_t, size_t) { threads.insert(std::this_thread::get_id()); },
      [&](size_t i, size_t) {
        used.push_back(i);
        return true;
      },
      8, 2));
  pthread_setattr_default_np(&saved);
  pthread_attr_destroy(&saved);
  EXPECT_EQ(calls, std::vector<int>(5, 1));
  EXPECT_EQ(shares, std::vector<int>(5, 1));
  EXPECT_EQ(used, (std::vector<size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

// Loads run on several threads into the caller's slots, never further ahead than the
// window allows; each use sees its own load, in order; each slot is filled by one thread
// alone, and again only after its use; a use that says stop ends the run with no load
// started after it.
TEST(IoThreads, InOrderUsesSeeTheirOwnLoadsAndStopPromptly) {
  const size_t count = 300, ahead = 4, most = 4;
  for (const size_t stopAt : {count, size_t(40)}) {
    SCOPED_TRACE(stopAt);
    std::vector<size_t> slots(InOrderSlots(most, ahead));
    std::vector<std::thread::id> filler(slots.size());
    std::vector<char> awaitingUse(slots.size());
    std::mutex lock;
    std::vector<int> loads(count);
    std::set<std::thread::id> threads;
    std::atomic<size_t> used{0}, furthest{0};
    std::vector<size_t> seen;
    bool refilledEarly = false, sharedSlot = false;
    const bool whole = RunInOrderOnIoThreads(
        count,
        [&](size_t i, size_t slot) {
          furthest = std::max(furthest.load(), i - used);
          slots[slot] = i * 7;
          std::this_thread::yield();
          const std::lock_guard<std::mutex> hold(lock);
          ++loads[i];
          threads.insert(std::this_thread::get_id());
          refilledEarly = refilledEarly || awaitingUse[slot];
          awaitingUse[slot] = 1;
          if (filler[slot] == std::thread::id()) filler[slot] = std::this_thread::get_id();
          sharedSlot = sharedSlot || filler[slot] != std::this_thread::get_id();
        },
        [&](size_t i, size_t slot) {
          seen.push_back(slots[slot] / 7);
          used = i + 1;
          const std::lock_guard<std::mutex> hold(lock);
          awaitingUse[slot] = 0;
          return i != stopAt;
        },
        most, ahead);
    EXPECT_FALSE(refilledEarly);
    EXPECT_FALSE(sharedSlot);
    EXPECT_EQ(whole, stopAt == count);
    const size_t uses = std::min(count, stopAt + 1);
    ASSERT_EQ(seen.size(), uses);
    for (size_t i = 0; i < uses; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_LT(furthest.load(), ahead);
    for (size_t i = 0; i < count; ++i) {
      if (i < uses) EXPECT_EQ(loads[i], 1) << i;
      else if (i >= uses + ahead) EXPECT_EQ(loads[i], 0) << i;
      else EXPECT_LE(loads[i], 1) << i;
    }
  }
}

// While the load of its turn is under way on a helper, the caller makes the next loads
// itself rather than wait: here the first load a helper makes waits until the caller has
// made a later one.
TEST(IoThreads, TheCallerLoadsAheadWhileItsTurnIsLoading) {
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex lock;
  std::condition_variable madeByCaller;
  size_t helperHeld = SIZE_MAX, callerFurthest = 0;
  bool timedOut = false;
  const bool whole = RunInOrderOnIoThreads(
      50,
      [&](size_t i, size_t) {
        std::unique_lock<std::mutex> held(lock);
        if (std::this_thread::get_id() == caller) {
          callerFurthest = std::max(callerFurthest, i);
          madeByCaller.notify_all();
          held.unlock();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));  // leaves the helper room to take one
          return;
        }
        if (helperHeld != SIZE_MAX) return;
        helperHeld = i;
        timedOut = !madeByCaller.wait_for(held, std::chrono::seconds(5), [&] { return callerFurthest > i; });
      },
      [](size_t, size_t) { return true; }, 2, 8);
  EXPECT_TRUE(whole);
  EXPECT_NE(helperHeld, SIZE_MAX);
  EXPECT_FALSE(timedOut);
}

// Slow uses fill the window, so the helpers go idle; they are woken again as the uses
// free room, and every load is still made once, in time for its use, never further
// ahead than the window.
TEST(IoThreads, IdleHelpersAreWokenAsTheUsesFreeRoom) {
  const size_t count = 200, ahead = 8;
  std::vector<std::atomic<int>> loads(count);
  std::atomic<size_t> used{0}, furthest{0};
  const bool whole = RunInOrderOnIoThreads(
      count,
      [&](size_t i, size_t) {
        furthest = std::max(furthest.load(), i - used);
        ++loads[i];
      },
      [&](size_t i, size_t) {
        if (i % 50 < 20) std::this_thread::sleep_for(std::chrono::microseconds(200));
        used = i + 1;
        return loads[i].load() == 1;
      },
      4, ahead);
  EXPECT_TRUE(whole);
  for (size_t i = 0; i < count; ++i) EXPECT_EQ(loads[i].load(), 1) << i;
  EXPECT_LT(furthest.load(), ahead);
}

// Helpers that found the window full are woken again once the slow caller has freed room
// in it, and go on loading: the loads past the first window are not all left to the caller.
TEST(IoThreads, HelpersWakeWhenTheWindowFreesRoom) {
  const std::thread::id caller = std::this_thread::get_id();
  const size_t count = 24, ahead = 4;
  std::mutex lock;
  size_t byHelpers = 0;
  const bool whole = RunInOrderOnIoThreads(
      count,
      [&](size_t i, size_t) {
        const std::lock_guard<std::mutex> held(lock);
        if (i >= ahead && std::this_thread::get_id() != caller) ++byHelpers;
      },
      [](size_t, size_t) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return true;
      },
      3, ahead);
  EXPECT_TRUE(whole);
  EXPECT_GT(byHelpers, 0u);
}
