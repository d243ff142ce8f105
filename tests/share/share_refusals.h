#pragma once
// A file system that refuses what an office's file server refuses and a local disk allows.
// This test program defines link, renameat2, rename, renameat, unlink, unlinkat, fsync,
// write, mkdir, rmdir, read, open, openat, lstat, statx, fcntl, poll and gethostname
// itself, in front of the C library's: while a refusal is switched on, the call fails as
// it fails on a share, otherwise it goes to the library. It can also slow a call, as over
// a slow link, and stop the program at a call, as a workstation that pauses (a suspended
// laptop, a stopped process).

#include <atomic>
#include <cerrno>
#include <functional>
#include <string>

struct ShareRefusals {
  std::atomic<bool> hardLinks{false};        // link: EPERM; renameat2 with a flag: EINVAL
  std::atomic<bool> renameFlags{false};      // renameat2 with a flag alone: EINVAL (a kernel's NFS client)
  std::atomic<bool> rangeLocks{false};       // a byte-range lock taken: ENOLCK (the client's lock service refuses)
  std::atomic<bool> renameOverOpen{false};   // rename over a file open here: EBUSY
  std::atomic<bool> deleteOpen{false};       // unlink of a file open here: EBUSY
  std::atomic<bool> folderFlush{false};      // fsync of a folder: EIO
  // Byte-range locks kept by each client to itself (a FUSE client of a share): every lock
  // is granted and none is seen, as by two processes on two mounts.
  std::atomic<bool> localLocks{false};
  // Lock files ("…_lock") that another workstation deletes as they are opened: while
  // above 0, an open of an existing one other than an exclusive create deletes it and
  // fails with ENOENT, as a share answers for a moment, and counts down.
  std::atomic<int> vanishingLocks{0};
  // Files another workstation is putting in place: while above 0, an open for reading of
  // an existing file other than a lock file fails with ENOENT, and counts down.
  std::atomic<int> vanishingReads{0};
  // A client that fails its calls for a moment: while above 0, an open for reading of an
  // existing file other than a lock file fails with EIO, and counts down.
  std::atomic<int> failingReads{0};
  // A folder (or a file) whose state the client fails to give for a moment: while above 0,
  // a statx of the path failingFolder fails with failingFolderError, and counts down. Set
  // from the test's thread alone.
  std::string failingFolder;
  std::atomic<int> failingFolderStats{0};
  std::atomic<int> failingFolderError{EIO};
  // A delete the file server refuses for a moment: while above 0, an unlink of the path
  // refusedDelete fails with EBUSY, and counts down. Set from the test's thread alone.
  std::string refusedDelete;
  std::atomic<int> refusedDeletes{0};
  // A file that another account wrote for itself alone: an open of it for reading fails
  // with EACCES. Set from the test's thread alone.
  std::string unreadable;
  // Creates that are not exclusive among clients (a FUSE client of SMB): an exclusive
  // create of an existing file opens it.
  std::atomic<bool> sharedCreates{false};
  // Appends that the client cannot make: an open with O_APPEND fails with EIO; counted.
  std::atomic<bool> appends{false};
  std::atomic<int> appendOpens{0};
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
  // Called once each of the calls lstat, open ("create" for one with O_CREAT), statx (of a
  // descriptor) and read (with the path the descriptor has open) has returned, with the
  // call's name and path: the test's step of another workstation there, or a stop (StopHere). Set before
  // the program's threads call them.
  std::function<void(const char* call, const char* path)> afterCall;
  // An open of an existing lock file ("…_lock") other than an exclusive create waits this
  // long first, as over a slow link (each refresh of a lock file opens it); only of the
  // lock file slowLockFile where that is set (before the program's threads open files).
  std::atomic<int> lockOpenMilliseconds{0};
  std::string slowLockFile;
  // The host name gethostname gives; empty for the machine's own.
  std::string hostName;
};
extern ShareRefusals g_refusals;

// While it lives, /proc/self/mountinfo reads as a table in which the folder is the mount
// point of a file system of the type given (a FUSE client of a share unless told), and a
// poll of the table says it changed whenever the table is set or given back.
class ShareMountedAt {
 public:
  explicit ShareMountedAt(const std::string& folder, const std::string& type = "fuse.smbnetfs");
  ~ShareMountedAt();
};

// Stops the program (SIGSTOP) until another sends it SIGCONT, as a workstation that pauses.
void StopHere();

// Switches a refusal on while it lives.
class Refusing {
 public:
  explicit Refusing(std::atomic<bool>& refusal) : refusal_(refusal) { refusal_ = true; }
  ~Refusing() { refusal_ = false; }

 private:
  std::atomic<bool>& refusal_;
};
