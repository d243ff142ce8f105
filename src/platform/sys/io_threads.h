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

// The processors this process may run on.
size_t UsableProcessors();
