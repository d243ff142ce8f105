#pragma once
// A file system that refuses what an office's file server refuses and a local disk allows.
// This test program defines link, renameat2, rename, unlink, fsync, write, mkdir and rmdir
// itself, in front of the C library's: while a refusal is switched on, the call fails as it
// fails on a share, otherwise it goes to the library.

#include <atomic>
#include <functional>

struct ShareRefusals {
  std::atomic<bool> hardLinks{false};        // link: EPERM; renameat2 with a flag: EINVAL
  std::atomic<bool> renameOverOpen{false};   // rename over a file open here: EBUSY
  std::atomic<bool> deleteOpen{false};       // unlink of a file open here: EBUSY
  std::atomic<bool> folderFlush{false};      // fsync of a folder: EIO
  std::atomic<bool> acrossFileSystems{false};  // rename or link between two folders: EXDEV
  std::atomic<int> renameMilliseconds{0};      // a rename waits this long first, as over a slow link
  // The program is killed (SIGKILL) at this step of its changes to the disk (a write, a
  // flush, a rename, a link, a delete, a folder made or removed), counted from 1; 0 for
  // never. A write of more than 4 KiB killed gets half its bytes written first.
  std::atomic<int> killAtStep{0};
  // Another client that makes a file of the name this program is about to put a file in
  // place under (by rename, renameat2 or link), as two workstations do in one moment:
  // called with the target before the call goes on. Set from the test's thread alone.
  std::function<void(const char* target)> madeFirst;
};
extern ShareRefusals g_refusals;

// Switches a refusal on while it lives.
class Refusing {
 public:
  explicit Refusing(std::atomic<bool>& refusal) : refusal_(refusal) { refusal_ = true; }
  ~Refusing() { refusal_ = false; }

 private:
  std::atomic<bool>& refusal_;
};
