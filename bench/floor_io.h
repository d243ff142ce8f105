#pragma once
// What the floors read, write and run on, none of it the program's own code: a file's
// bytes by POSIX calls, work spread over threads of the floor's own, and durable writes
// as any program must make them (a temporary file beside its place, flushed and renamed
// over it or to a new name, the folder flushed).

#include <fcntl.h>
#include <stdio.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A file's bytes, read into room kept from the file before: nothing is cleared before a
// read fills it.
class FloorBytes {
 public:
  char* data() { return bytes_.get(); }
  size_t size() const { return size_; }
  std::string_view view() const { return {bytes_.get(), size_}; }
  // Room for n bytes; what it held is gone.
  char* Room(size_t n) {
    if (n > room_) {
      bytes_.reset(new char[n]);
      room_ = n;
    }
    return bytes_.get();
  }
  void Resize(size_t n) { size_ = n; }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0, room_ = 0;
};

// The bytes of the file (its first `most`); false when they cannot be read whole.
inline bool FloorRead(const std::string& path, FloorBytes& out, size_t most = std::string::npos) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool whole = fstat(fd, &st) == 0;
  if (whole) {
    const size_t size = std::min(static_cast<size_t>(st.st_size), most);
    char* data = out.Room(size);
    size_t done = 0;
    while (done < size) {
      const ssize_t got = read(fd, data + done, size - done);
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    out.Resize(done);
    whole = done == size;
  }
  close(fd);
  return whole;
}

// The processors this process may run on, and the threads of a walk over the data files
// as the program takes them: one a processor, up to eight.
inline size_t FloorProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return static_cast<size_t>(std::max(1, CPU_COUNT(&set)));
}
inline size_t FloorWalkThreads() { return std::min<size_t>(FloorProcessors(), 8); }

// work(0) ... work(count - 1), each once, on up to `threads` threads, the caller's among
// them, each taking the next item when it is done with one.
inline void FloorOnThreads(size_t count, const std::function<void(size_t)>& work, size_t threads) {
  std::atomic<size_t> next{0};
  const auto take = [&] {
    for (size_t i = next.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next.fetch_add(1, std::memory_order_relaxed))
      work(i);
  };
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < std::min(threads, count); ++t) helpers.emplace_back(take);
  take();
  for (std::thread& helper : helpers) helper.join();
}

// A path the program writes with backslashes, as the file system names it.
inline std::string FloorPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

inline std::string FloorTempOf(const std::string& path) { return path + ".floor"; }

// The text written into the temporary file beside the path (not yet flushed).
inline void FloorWriteBeside(const std::string& path, std::string_view text) {
  const int fd = open(FloorTempOf(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool written = fd >= 0;
  for (size_t done = 0; written && done < text.size();) {
    const ssize_t put = write(fd, text.data() + done, text.size() - done);
    written = put > 0;
    if (written) done += static_cast<size_t>(put);
  }
  if (fd < 0 || close(fd) != 0 || !written) std::abort();
}

// The least lock of a shared file any program must take: a file beside it made
// exclusively with its holder's name; FloorUnlock removes it once the file's new version
// is in place.
inline std::string FloorLockOf(const std::string& path) { return path + "_lock"; }
inline void FloorLock(const std::string& path) {
  const int held = open(FloorLockOf(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (held < 0 || write(held, "bench\n", 6) != 6 || close(held) != 0) std::abort();
}
inline void FloorUnlock(const std::string& path) {
  if (unlink(FloorLockOf(path).c_str()) != 0) std::abort();
}

// The locks of the paths removed on `threads` threads, as the program lets a commit's
// locks go together.
inline void FloorUnlockAll(const std::vector<std::string>& paths, size_t threads) {
  FloorOnThreads(paths.size(), [&](size_t i) { FloorUnlock(paths[i]); }, threads);
}

// A new file as any program must make it: its text written into the temporary file
// beside it and flushed, renamed to its name only while no file has it, the folder (ending
// in "/") flushed.
inline void FloorPutNew(const std::string& path, std::string_view text, const std::string& folder) {
  const std::string temp = FloorTempOf(path);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  bool written = fd >= 0;
  for (size_t done = 0; written && done < text.size();) {
    const ssize_t put = write(fd, text.data() + done, text.size() - done);
    written = put > 0;
    if (written) done += static_cast<size_t>(put);
  }
  if (fd < 0 || !written || fsync(fd) != 0 || close(fd) != 0) std::abort();
  if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) std::abort();
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || fsync(dir) != 0) std::abort();
  close(dir);
}

// The temporary file of each path flushed and renamed over it, on `threads` threads, then
// the folder (ending in "/") flushed once. A replaced file is held open over its rename,
// so that its blocks are freed after the folder is let go, not while other renames wait.
// With asNew each file takes a name no file has: its rename replaces none.
inline void FloorPutInPlace(const std::vector<std::string>& paths, const std::string& folder, size_t threads,
                            bool asNew = false) {
  FloorOnThreads(
      paths.size(),
      [&](size_t i) {
        const std::string temp = FloorTempOf(paths[i]);
        const int fd = open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || fsync(fd) != 0 || close(fd) != 0) std::abort();
        if (asNew) {
          if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, paths[i].c_str(), RENAME_NOREPLACE) != 0) std::abort();
          return;
        }
        const int replaced = open(paths[i].c_str(), O_PATH | O_CLOEXEC);
        if (rename(temp.c_str(), paths[i].c_str()) != 0) std::abort();
        if (replaced >= 0) close(replaced);
      },
      threads);
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || fsync(dir) != 0) std::abort();
  close(dir);
}
