#include "platform/sys/mount_locks.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sys/file_system.h"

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
// itself when none was made there.
const Mount* Covering(const std::vector<Mount>& mounts, const Mount* over, const std::string& point) {
  for (bool found = true; found;) {
    found = false;
    for (const Mount& m : mounts)
      if (m.parent == over->id && m.point == point && &m != over) {
        over = &m;
        found = true;
      }
  }
  return over;
}

bool Fuse(std::string_view type) { return type == "fuse" || type.starts_with("fuse."); }

// The type and option of a mount that keeps byte-range locks to its client, or empty: a
// FUSE client (those over SFTP, over SMB through libsmbclient and of the desktop's virtual
// file system take no lock to the server), an SMB mount with "nobrl", an NFS mount that
// keeps its locks local.
std::string LocalLocks(const FolderFileSystem& system) {
  const std::string& type = system.type;
  if (Fuse(type)) return type;
  if ((type == "cifs" || type == "smb3") && HasOption(system.options, "nobrl")) return type + " nobrl";
  if (type == "nfs" || type == "nfs4") {
    for (const char* option : {"nolock", "local_lock=posix", "local_lock=all"})
      if (HasOption(system.options, option)) return type + " " + option;
  }
  return std::string();
}

bool Networked(std::string_view type) {
  static constexpr std::string_view kNetworked[] = {"cifs", "smb3", "smbfs",     "nfs",    "nfs4",  "9p",  "ceph",
                                                    "afs",  "glusterfs", "lustre", "ncpfs", "coda", "davfs"};
  return Fuse(type) || std::find(std::begin(kNetworked), std::end(kNetworked), type) != std::end(kNetworked);
}

// Folders' paths as keys that a view of a path finds without a copy of it.
struct PathHash {
  using is_transparent = void;
  size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
};

// The file system of a folder as this program's mounts give it, each folder read once
// (every header read asks for its folder). The folder is a path as on disk or, where
// asOnDisk is false, as the program spells it; it is judged without the table's lock
// held: finding its spelling on disk may look up a folder above it. A folder of no known
// file system gets one without a type.
const FolderFileSystem& OwnFileSystemOf(std::string_view folder, bool asOnDisk = false) {
  static const FolderFileSystem kNone;
  static std::mutex mutex;
  static std::unordered_map<std::string, FolderFileSystem, PathHash, std::equal_to<>> judged;
  {
    std::lock_guard<std::mutex> hold(mutex);
    const auto found = judged.find(folder);
    if (found != judged.end()) return found->second;  // entries stay where they are
  }
  // A folder that is not there has no file system: the table is not read for it.
  const std::string path(folder);
  char real[PATH_MAX];
  if (!realpath(path.c_str(), real) && (asOnDisk || !realpath(NativePath(path.c_str()).c_str(), real))) return kNone;
  std::string mountinfo;
  if (!ReadWholeFile("/proc/self/mountinfo", mountinfo)) return kNone;
  FolderFileSystem system = SystemAt(mountinfo, real);
  if (system.type.empty()) return kNone;
  std::lock_guard<std::mutex> hold(mutex);
  return judged.emplace(path, std::move(system)).first->second;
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
  holder = Covering(mounts, holder, "/");
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    holder = Covering(mounts, holder, path.substr(0, end));
    if (end == std::string::npos) return holder->system;
  }
}

std::string LocalLocksFileSystem(const std::string& mountinfo, const char* folder) {
  return LocalLocks(FileSystemOf(mountinfo, folder));
}

bool LocksReachOtherMachines(const char* folder) {
  const FolderFileSystem& system = OwnFileSystemOf(folder);
  return !system.type.empty() && LocalLocks(system).empty();
}

bool FolderOnShare(std::string_view folder) { return Networked(OwnFileSystemOf(folder).type); }

bool FolderOnShareAsOnDisk(const char* folder) { return Networked(OwnFileSystemOf(folder, true).type); }

bool AgainAfterClientFault(const char* folder, int error, int attempt, std::chrono::steady_clock::time_point until) {
  return error == EIO && FolderOnShare(folder) && PausedForClientFault(error, attempt, until);
}

bool PausedForClientFault(int error, int attempt, std::chrono::steady_clock::time_point until) {
  if (error != EIO || std::chrono::steady_clock::now() >= until) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(5 << std::min(attempt, 4)));
  return true;
}

bool OnLocalDisk(const char* folder) {
  const std::string& type = OwnFileSystemOf(folder).type;
  return !type.empty() && !Networked(type);
}

bool CreatesExclusively(const char* folder) {
  const std::string& type = OwnFileSystemOf(folder).type;
  return !type.empty() && !Fuse(type);
}
