#include "platform/sys/mount_locks.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sys/file_system.h"
#include "platform/sys/system_info.h"

namespace {

// A field of a mount table line with its octal escapes ("\040" for a space) undone.
std::string Unescaped(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    const auto octal = [&](size_t k) { return k < field.size() && field[k] >= '0' && field[k] <= '7'; };
    if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool HasOption(const std::string& options, const std::string& wanted) {
  std::istringstream list(options);
  std::string option;
  while (std::getline(list, option, ','))
    if (option == wanted) return true;
  return false;
}

struct Mount {
  std::string id, parent, point;
  FolderFileSystem system;
};

// The lines of /proc/self/mountinfo: "id parent major:minor root point options
// [optional fields] - type source super-options".
std::vector<Mount> ReadTable(const std::string& mountinfo) {
  std::vector<Mount> mounts;
  std::istringstream lines(mountinfo);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    Mount m;
    std::string device, root, options, field, source, super;
    if (!(fields >> m.id >> m.parent >> device >> root >> m.point >> options)) continue;
    while (fields >> field && field != "-") {
    }
    if (field != "-" || !(fields >> m.system.type >> source)) continue;
    fields >> super;
    m.point = Unescaped(m.point);
    m.system.options = options + "," + super;
    mounts.push_back(m);
  }
  return mounts;
}

// The mount over `over` at the point, followed up the mounts made over it in turn; `over`
// itself when none was made there. Mounts at one point that cover one another in a ring
// (a mount id listed twice) give none: the walk takes at most one step a mount.
const Mount* Covering(const std::vector<Mount>& mounts, const Mount* over, const std::string& point) {
  size_t steps = 0;
  for (bool found = true; found;) {
    found = false;
    for (const Mount& m : mounts)
      if (m.parent == over->id && m.point == point && &m != over) {
        if (++steps > mounts.size()) return nullptr;
        over = &m;
        found = true;
      }
  }
  return over;
}

// The file systems of a machine's own disks and memory, which every program of the machine
// sees alike: byte-range locks reach them all, and a look at a name sees it as it is. A
// FUSE file system of a disk of the machine ("fuseblk": NTFS, exFAT) is one.
bool KnownLocal(std::string_view type) {
  static constexpr std::string_view kLocal[] = {
      "ext2",  "ext3",  "ext4",   "xfs",  "btrfs",   "zfs",     "f2fs",     "jfs", "reiserfs", "bcachefs",
      "nilfs2", "tmpfs", "ramfs", "overlay", "vfat", "msdos", "exfat", "ntfs", "ntfs3", "hfs", "hfsplus", "udf",
      "iso9660", "squashfs", "erofs", "fuseblk"};
  return std::find(std::begin(kLocal), std::end(kLocal), type) != std::end(kLocal);
}

// The kernel's clients of SMB and NFS, which ask the server for exclusive creates and, unless
// told to keep them local, for byte-range locks.
bool KernelShareClient(std::string_view type) {
  return type == "cifs" || type == "smb3" || type == "nfs" || type == "nfs4";
}

// The type and option of a mount that keeps byte-range locks to its client, or empty for
// one known to pass them between machines: a local file system, the kernel's SMB client
// without "nobrl", its NFS client without "nolock" or a local "local_lock". Any other type
// (a FUSE client, 9p, AFS, a type not known at all) is taken to keep them.
std::string LocalLocks(const FolderFileSystem& system) {
  const std::string& type = system.type;
  if (KnownLocal(type)) return std::string();
  if (type == "cifs" || type == "smb3") return HasOption(system.options, "nobrl") ? type + " nobrl" : std::string();
  if (type == "nfs" || type == "nfs4") {
    for (const char* option : {"nolock", "local_lock=posix", "local_lock=all"})
      if (HasOption(system.options, option)) return type + " " + option;
    return std::string();
  }
  return type;
}

// Folders' paths as keys that a view of a path finds without a copy of it.
struct PathHash {
  using is_transparent = void;
  size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
};

// Whether the mount table changed since the last look: /proc/self/mountinfo tells it to a
// poll of a descriptor kept open on it. Looked at once in a while, so that the judgments
// of the folders, asked for at every header read, cost nothing more.
bool MountTableChanged() {
  static std::atomic<int64_t> nextLook{0};
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  const int64_t ms = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  int64_t due = nextLook.load(std::memory_order_relaxed);
  if (ms < due || !nextLook.compare_exchange_strong(due, ms + 50)) return false;
  // One look at a time; a forked process opens a descriptor of its own, whose looks are
  // not its parent's.
  static std::mutex mutex;
  static int table = -1;
  static pid_t opener = 0;
  std::lock_guard<std::mutex> hold(mutex);
  if (opener != OwnProcessId()) {
    if (table >= 0) close(table);
    table = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    const bool first = opener == 0;
    opener = OwnProcessId();
    if (!first) return true;
  }
  if (table < 0) return false;
  struct pollfd watch = {table, POLLPRI, 0};
  return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLPRI | POLLERR)) != 0;
}

// What the program asks of a folder's file system, judged from its type and options.
struct Judgment {
  bool known = false;         // a mount holds the folder
  bool local = false;         // a local file system of a known type
  bool kernelClient = false;  // the kernel's SMB or NFS client
  bool locksReach = false;    // byte-range locks pass between the machines
};

Judgment JudgmentOf(const FolderFileSystem& system) {
  Judgment judged;
  judged.known = !system.type.empty();
  judged.local = KnownLocal(system.type);
  judged.kernelClient = KernelShareClient(system.type);
  judged.locksReach = judged.known && LocalLocks(system).empty();
  return judged;
}

// Whether it is a file server's share: any type but a local one's.
bool Networked(const Judgment& judged) { return judged.known && !judged.local; }

// The file system of a folder as this program's mounts give it, each folder read once
// (every header read asks for its folder), and again once the mount table has changed (a
// share mounted over the data folder since). The folder is a path as on disk or, where
// asOnDisk is false, as the program spells it; it is judged without the table's lock
// held: finding its spelling on disk may look up a folder above it. A folder that does
// not exist has no file system and is not kept. Each folder keeps one judgment, made
// anew in its place after a change of the table.
Judgment OwnFileSystemOf(std::string_view folder, bool asOnDisk = false) {
  struct Kept {
    Judgment judged;
    uint64_t table = 0;  // the change of the mount table it was judged after
  };
  static std::mutex mutex;
  static uint64_t table = 0;
  static std::unordered_map<std::string, Kept, PathHash, std::equal_to<>> judged;
  const bool changed = MountTableChanged();
  uint64_t now;
  {
    std::lock_guard<std::mutex> hold(mutex);
    if (changed) ++table;
    now = table;
    const auto found = judged.find(folder);
    if (found != judged.end() && found->second.table == now) return found->second.judged;
  }
  // A folder that is not there has no file system: the table is not read for it.
  const std::string path(folder);
  char real[PATH_MAX];
  if (!realpath(path.c_str(), real) && (asOnDisk || !realpath(NativePath(path.c_str()).c_str(), real))) return {};
  std::string mountinfo;
  if (!ReadWholeFile("/proc/self/mountinfo", mountinfo)) return {};
  const Judgment made = JudgmentOf(SystemAt(mountinfo, real));
  if (!made.known) return made;
  std::lock_guard<std::mutex> hold(mutex);
  Kept& kept = judged[path];
  if (kept.table <= now) kept = {made, now};
  return made;
}

}  // namespace

FolderFileSystem FileSystemOf(const std::string& mountinfo, const char* folder) {
  char real[PATH_MAX];
  if (!realpath(NativePath(folder).c_str(), real)) return FolderFileSystem();
  return SystemAt(mountinfo, real);
}

FolderFileSystem SystemAt(const std::string& mountinfo, const std::string& path) {
  const std::vector<Mount> mounts = ReadTable(mountinfo);
  // The root: the mount at "/" whose parent lies outside the table (or is itself).
  std::unordered_set<std::string> ids;
  for (const Mount& m : mounts) ids.insert(m.id);
  const Mount* holder = nullptr;
  for (const Mount& m : mounts)
    if (!holder && m.point == "/" && (m.parent == m.id || !ids.count(m.parent))) holder = &m;
  if (!holder) return FolderFileSystem();
  for (size_t end = 0;; end = path.find('/', end + 1)) {
    holder = Covering(mounts, holder, end == 0 ? std::string("/") : path.substr(0, end));
    if (!holder) return FolderFileSystem{kNoKnownType, ""};
    if (end == std::string::npos) return holder->system;
  }
}

std::string LocalLocksFileSystem(const std::string& mountinfo, const char* folder) {
  return LocalLocks(FileSystemOf(mountinfo, folder));
}

bool LocksReachOtherMachines(const char* folder) { return OwnFileSystemOf(folder).locksReach; }

bool FolderOnShare(std::string_view folder) { return Networked(OwnFileSystemOf(folder)); }

bool FolderOnShareAsOnDisk(const char* folder) { return Networked(OwnFileSystemOf(folder, true)); }

bool AgainAfterClientFault(const char* folder, int error, int attempt, std::chrono::steady_clock::time_point until) {
  return error == EIO && FolderOnShare(folder) && PausedForClientFault(error, attempt, until);
}

bool ClientFault(int error) {
  switch (error) {
    case EIO: case ETIMEDOUT: case EHOSTDOWN: case EHOSTUNREACH: case ENETDOWN: case ENETUNREACH: case ENOTCONN:
    case ECONNABORTED: case ECONNRESET: case ECONNREFUSED:
      return true;
    default: return false;
  }
}

bool PausedForClientFault(int error, int attempt, std::chrono::steady_clock::time_point until) {
  if (!ClientFault(error) || std::chrono::steady_clock::now() >= until) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(5 << std::min(attempt, 4)));
  return true;
}

bool OnLocalDisk(const char* folder) { return OwnFileSystemOf(folder).local; }

bool CreatesExclusively(const char* folder) {
  const Judgment judged = OwnFileSystemOf(folder);
  return judged.local || judged.kernelClient;
}
