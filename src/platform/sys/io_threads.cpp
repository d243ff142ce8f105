#include "platform/sys/io_threads.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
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

namespace {

// The slots of one thread of an in-order run: as many as an equal share of the window.
size_t SlotsPerThread(size_t most, size_t ahead) {
  most = std::max<size_t>(most, 1);
  return (std::max<size_t>(ahead, 1) + most - 1) / most;
}

}  // namespace

size_t InOrderSlots(size_t most, size_t ahead) {
  return std::max<size_t>(most, 1) * SlotsPerThread(most, ahead);
}

bool RunInOrderOnIoThreads(size_t count, const std::function<void(size_t, size_t)>& load,
                           const std::function<bool(size_t, size_t)>& use, size_t most, size_t ahead) {
  ahead = std::max<size_t>(ahead, 1);
  most = std::max<size_t>(most, 1);
  const size_t perThread = SlotsPerThread(most, ahead);
  // The hand-over takes no lock: a load and a use meet at the load's place in the window
  // (its lap: how many loads of that place are done), and a thread sleeps only when it has
  // nothing to do, so that the caller's uses, one after the other, cost a few atomic
  // operations each. Thread t (the caller 0) fills slots t * perThread and on; a slot is
  // busy from its load to the end of its use.
  std::unique_ptr<std::atomic<uint32_t>[]> laps(new std::atomic<uint32_t>[ahead]());
  std::unique_ptr<size_t[]> slotOf(new size_t[ahead]);  // the slot of each place's load
  std::unique_ptr<std::atomic<bool>[]> busy(new std::atomic<bool>[most * perThread]());
  std::atomic<size_t> next{0}, used{0};  // the next load to claim; the uses made
  std::atomic<uint32_t> moves{0};        // changes with each use: what idle helpers wait on
  std::atomic<int> idle{0};
  std::atomic<bool> stopped{false};
  // Idle helpers are woken when this much room is free, so that each wake-up serves many loads.
  const size_t wakeRoom = std::max<size_t>(ahead / 4, 1);
  const auto lapOf = [ahead](size_t i) { return static_cast<uint32_t>(i / ahead + 1); };
  // A free slot of thread t, or SIZE_MAX when all its slots wait for their use.
  const auto freeSlot = [&](size_t t) {
    for (size_t s = t * perThread; s < (t + 1) * perThread; ++s)
      if (!busy[s].load(std::memory_order_acquire)) return s;
    return SIZE_MAX;
  };
  // The next load the window allows, claimed by thread t, with the slot it fills; false
  // when there is none to claim now or no slot of t's is free.
  const auto claim = [&](size_t t, size_t& i, size_t& slot) {
    slot = freeSlot(t);
    if (slot == SIZE_MAX) return false;
    i = next.load();
    while (!stopped.load() && i < count && i < used.load() + ahead)
      if (next.compare_exchange_weak(i, i + 1)) return true;
    return false;
  };
  const auto loadOne = [&](size_t i, size_t slot) {
    busy[slot].store(true, std::memory_order_relaxed);
    load(i, slot);
    slotOf[i % ahead] = slot;
    laps[i % ahead].store(lapOf(i), std::memory_order_release);
    laps[i % ahead].notify_all();
  };
  const auto helper = [&](size_t t) {
    for (;;) {
      const uint32_t seen = moves.load();
      size_t i, slot;
      if (claim(t, i, slot)) {
        loadOne(i, slot);
        continue;
      }
      if (stopped.load() || next.load() >= count) return;
      ++idle;
      moves.wait(seen);
      --idle;
    }
  };
  std::vector<std::thread> threads;
  const size_t helpers = count > 1 ? std::min(most, count) - 1 : 0;
  while (threads.size() < helpers && StartThread(threads, [&helper, t = threads.size() + 1] { helper(t); })) {
  }
  bool whole = true;
  for (size_t i = 0; i < count; ++i) {
    std::atomic<uint32_t>& lap = laps[i % ahead];
    // While its own load is under way the caller makes the next loads the window allows,
    // rather than wait: a load that no helper has taken yet is made here too, and then a
    // slot of the caller's is free for it, since all its loads before it are used.
    for (uint32_t now; (now = lap.load(std::memory_order_acquire)) != lapOf(i);) {
      size_t j, slot;
      if (claim(0, j, slot)) loadOne(j, slot);
      else lap.wait(now, std::memory_order_acquire);
    }
    const size_t slot = slotOf[i % ahead];
    whole = use(i, slot);
    if (!whole) break;
    busy[slot].store(false, std::memory_order_release);
    used.store(i + 1);
    ++moves;
    if (idle.load() > 0 && i + 1 + ahead - std::min(next.load(), count) >= wakeRoom) moves.notify_all();
  }
  stopped.store(true);
  ++moves;
  moves.notify_all();
  for (std::thread& thread : threads) thread.join();
  return whole;
}

size_t WalkThreads() { return std::min<size_t>(UsableProcessors(), 8); }

size_t UsableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}
