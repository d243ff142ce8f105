#pragma once
// Work that mostly waits on the disk, spread over a few threads: waits that each call
// would make in turn (a file's flush, the freeing of a replaced file) are made together,
// and a journaled file system serves them in one commit. Walks over much memory, cut in
// runs, are spread the same way, and work cut in equal shares runs a share a thread.

#include <cstddef>
#include <functional>

// Calls work(0) ... work(count - 1), each once, from up to `most` threads, the caller's
// among them; returns when all are done. Calls that no thread can be had for are made on
// the caller's. The calls must not share anything but what they are given.
void RunOnIoThreads(size_t count, const std::function<void(size_t)>& work, size_t most = 8);

// Calls work(0) ... work(count - 1), each on a thread of its own, work(0) on the caller's;
// returns when all are done. A call for which no thread can be had runs on the caller's.
void RunEachOnItsOwnThread(size_t count, const std::function<void(size_t)>& work);

// Calls load(i, slot) for i = 0 ... count - 1 on up to `most` threads, the caller's among
// them, and use(i, slot) on the caller's thread in that order, each after its load and
// with the slot its load filled. No load runs more than `ahead` places past the last use.
// Each thread fills only slots of its own, of InOrderSlots(most, ahead) in all, and
// fills a slot again only after its use: what a load leaves in a slot is replaced, and so
// freed, on the thread that allocated it (what a use moves out is freed where it is
// dropped), so that threads do not wait on each other's memory. A use
// that returns false stops the run: no load starts after it, and those under way are
// waited for. Returns false when a use stopped it.
bool RunInOrderOnIoThreads(size_t count, const std::function<void(size_t, size_t)>& load,
                           const std::function<bool(size_t, size_t)>& use, size_t most, size_t ahead);
// The slots RunInOrderOnIoThreads with these `most` and `ahead` fills.
size_t InOrderSlots(size_t most, size_t ahead);

// The processors this process may run on.
size_t UsableProcessors();
// The threads of a walk over the data files: one a processor, up to eight.
size_t WalkThreads();
