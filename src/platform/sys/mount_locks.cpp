#include "platform/sys/mount_locks.h"

#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/sys/file_system.h"

namespace {

// A field of a mounts line with its octal escapes ("\040" for a space) undone.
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

// Whether the real path lies at or below the mount point.
bool Below(const std::string& path, const std::string& point) {
  return path.compare(0, point.size(), point) == 0 &&
         (path.size() == point.size() || point.back() == '/' || path[point.size()] == '/');
}

bool HasOption(const std::string& options, const std::string& wanted) {
  std::istringstream list(options);
  std::string option;
  while (std::getline(list, option, ','))
    if (option == wanted) return true;
  return false;
}

// The type and option of a mount that keeps byte-range locks to its client, or empty: the
// FUSE clients over SFTP, over SMB through libsmbclient and of the desktop's virtual file
// system take no lock to the server, nor does an SMB mount with "nobrl" or an NFS mount
// that keeps its locks local.
std::string LocalLocks(const std::string& type, const std::string& options) {
  if (type == "fuse.sshfs" || type == "fuse.smbnetfs" || type == "fuse.gvfsd-fuse") return type;
  if ((type == "cifs" || type == "smb3") && HasOption(options, "nobrl")) return type + " nobrl";
  if (type == "nfs" || type == "nfs4") {
    for (const char* option : {"nolock", "local_lock=posix", "local_lock=all"})
      if (HasOption(options, option)) return type + " " + option;
  }
  return std::string();
}

}  // namespace

std::string LocalLocksFileSystem(const std::string& mounts, const char* folder) {
  char real[PATH_MAX];
  if (!realpath(NativePath(folder).c_str(), real)) return std::string();
  // The innermost mount holds the folder; of two at one point the later covers the other.
  std::string point, type, options;
  std::istringstream lines(mounts);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mounted, kind, flags;
    if (!(fields >> device >> mounted >> kind >> flags)) continue;
    mounted = Unescaped(mounted);
    if (!Below(real, mounted) || mounted.size() < point.size()) continue;
    point = mounted;
    type = kind;
    options = flags;
  }
  return LocalLocks(type, options);
}
