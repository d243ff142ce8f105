#include "platform/sys/name_below.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "platform/sys/file_steps.h"
#include "platform/sys/folder_listing.h"
#include "platform/text/cp1251.h"

namespace name_below {
namespace {

CString WithClosingSeparator(const CString& folder) {
  if (folder.IsEmpty() || folder.Right(1) == "\\" || folder.Right(1) == "/") return folder;
  return folder + "\\";
}

// The names of a path below its folder, as the program spells them.
std::vector<std::string> PartsOf(const CString& name) {
  std::vector<std::string> parts;
  const std::string text = name.str();
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\\', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The folder that holds a name's last part, open, and that part as on disk.
struct Resolved {
  Resolved() = default;
  Resolved(const Resolved&) = delete;
  Resolved& operator=(const Resolved&) = delete;
  ~Resolved() {
    if (folder >= 0) close(folder);
  }
  std::string Native() const { return native + last; }
  // The last part as a path through the folder's descriptor, for a step that takes paths.
  std::string ThroughDescriptor() const { return "/proc/self/fd/" + std::to_string(folder) + "/" + last; }

  int folder = -1;     // O_PATH
  std::string native;  // the folder's native path, with its closing slash
  std::string last;
};

// Whether the kernel lacks openat2, once it said so.
std::atomic<bool> g_noOpenat2{false};

// Opens the folders of a path below an open folder in one call that refuses a link on the
// way and a step above it; -1 when the kernel cannot or the path is not there as written.
int OpenBeneath(int folder, const std::string& path) {
  if (g_noOpenat2.load(std::memory_order_relaxed)) return -1;
  open_how how{};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
  const long fd = syscall(SYS_openat2, folder, path.c_str(), &how, sizeof how);
  if (fd < 0 && (errno == ENOSYS || errno == EPERM)) g_noOpenat2.store(true, std::memory_order_relaxed);
  return static_cast<int>(fd);
}

// The spelling on disk of a program name in the open folder: as written when it is there,
// else the one its kept listing gives without case, else as written (a name to be made).
std::string DiskName(int folder, const std::string& native, const std::string& program) {
  const std::string written = cp1251::ToUtf8(program);
  struct stat st;
  if (fstatat(folder, written.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return written;
  const std::string found = ListedNameNoCase(native, program);
  return found.empty() ? written : found;
}

// Opens a subfolder of an open folder, never through a link (errno ELOOP for one).
int OpenPart(int folder, const std::string& disk) {
  const int fd = openat(folder, disk.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st;
  if (fd < 0 && errno == ENOTDIR && fstatat(folder, disk.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    errno = ELOOP;
  return fd;
}

// Resolves every part but the last from the folder's descriptor: first in one call as
// written, else part by part, each looked up without case where it is not there as written.
bool Resolve(const NameBelow& name, Resolved& at) {
  std::string root = NativePath(name.Folder());
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  at.folder = open(root.empty() ? "." : root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (at.folder < 0) return false;
  at.native = root.empty() ? std::string() : root == "/" ? root : root + "/";
  const std::vector<std::string> parts = PartsOf(name.Name());
  if (parts.size() > 1) {
    std::string written;
    for (size_t i = 0; i + 1 < parts.size(); ++i) written += (i ? "/" : "") + cp1251::ToUtf8(parts[i]);
    const int fd = OpenBeneath(at.folder, written);
    if (fd >= 0) {
      close(at.folder);
      at.folder = fd;
      at.native += written + "/";
    } else if (errno == ELOOP || errno == EXDEV) {
      return false;
    } else {
      for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string disk = DiskName(at.folder, at.native, parts[i]);
        const int next = OpenPart(at.folder, disk);
        if (next < 0) return false;
        close(at.folder);
        at.folder = next;
        at.native += disk + "/";
      }
    }
  }
  at.last = DiskName(at.folder, at.native, parts.back());
  return true;
}

// Opens the regular file a name gives for reading, never through a link.
int OpenRegular(const NameBelow& name) {
  Resolved at;
  if (!Resolve(name, at)) return -1;
  // O_NONBLOCK keeps a pipe from holding the open; a regular file reads as without it.
  const int fd = openat(at.folder, at.last.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || (fstat(fd, &st) == 0 && S_ISREG(st.st_mode))) return fd;
  close(fd);
  errno = EINVAL;
  return -1;
}

// Writes the file through a temporary file of its folder named for it (as the whole-file
// writes name theirs), made, filled and flushed there, then renamed over it, or only to a
// free name; false leaves what is under the name as it was.
bool WriteThroughFolder(const NameBelow& name, std::string_view data, bool keepExisting) {
  Resolved at;
  if (!Resolve(name, at)) return false;
  struct stat st;
  const bool there = fstatat(at.folder, at.last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (there && (keepExisting || !S_ISREG(st.st_mode))) {
    errno = S_ISLNK(st.st_mode) ? ELOOP : EEXIST;
    return false;
  }
  const std::string temp = TempFilePath(at.native, at.last).substr(at.native.size());
  const int fd = openat(at.folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = !there || fchmod(fd, st.st_mode & 07777) == 0;
  for (size_t done = 0; written && done < data.size();) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<size_t>(n);
  }
  written = fsync(fd) == 0 && written;
  written = close(fd) == 0 && written;
  const std::string tempThrough = "/proc/self/fd/" + std::to_string(at.folder) + "/" + temp;
  const bool placed = written && PlaceTempAt(tempThrough, at.ThroughDescriptor(), at.Native(), keepExisting);
  if (!placed) {
    const int error = errno;
    unlinkat(at.folder, temp.c_str(), 0);
    errno = error;
    return false;
  }
  NoteListedName(at.Native(), true);
  const int flushed = openat(at.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (flushed >= 0) {
    fsync(flushed);
    close(flushed);
  }
  return true;
}

// The folder a name gives, open for listing or emptying, never through a link.
int OpenFolder(const Resolved& at) {
  return openat(at.folder, at.last.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace
}  // namespace name_below

using name_below::Resolved;

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<NameBelow> NameBelow::Bare(const CString& folder, const CString& name) {
  if (!IsPlainFileName(name.str())) return std::nullopt;
  return NameBelow(name_below::WithClosingSeparator(folder), name);
}

std::optional<NameBelow> NameBelow::Relative(const CString& folder, const CString& path) {
  CString name = path;
  name.Replace("/", "\\");
  for (const std::string& part : name_below::PartsOf(name))
    if (!IsPlainFileName(part)) return std::nullopt;
  return NameBelow(name_below::WithClosingSeparator(folder), name);
}

std::optional<NameBelow> NameBelow::Child(const CString& name) const {
  if (!IsPlainFileName(name.str())) return std::nullopt;
  return NameBelow(folder_, name_ + "\\" + name);
}

CString NameBelow::Last() const {
  const int slash = name_.ReverseFind('\\');
  return slash < 0 ? name_ : name_.Mid(slash + 1);
}

bool ReadWholeFile(const NameBelow& name, std::string& out) {
  return ReadWholeOpened([&] { return name_below::OpenRegular(name); }, [&] { return NativePath(name.FullPath()); },
                         out);
}

bool WriteWholeFile(const NameBelow& name, std::string_view data) {
  return name_below::WriteThroughFolder(name, data, false);
}

bool WriteNewFile(const NameBelow& name, std::string_view data) { return name_below::WriteThroughFolder(name, data, true); }

bool ResolvesBelow(const NameBelow& name) {
  Resolved at;
  return name_below::Resolve(name, at);
}

bool DeleteFileAt(const NameBelow& name) {
  Resolved at;
  if (!name_below::Resolve(name, at) || !PlaceGuardAllows(at.Native())) return false;
  if (unlinkat(at.folder, at.last.c_str(), 0) != 0) return false;
  NoteListedName(at.Native(), false);
  return true;
}

bool DeleteFolderTree(const NameBelow& name) {
  Resolved at;
  if (!name_below::Resolve(name, at)) return false;
  const int folder = name_below::OpenFolder(at);
  if (folder < 0) return false;
  DeleteFolderContentsAt(folder);
  close(folder);
  if (unlinkat(at.folder, at.last.c_str(), AT_REMOVEDIR) != 0) return false;
  NoteListedName(at.Native(), false);
  return true;
}

bool MoveFileTo(const NameBelow& from, const NameBelow& to) {
  Resolved source, target;
  if (!name_below::Resolve(from, source) || !name_below::Resolve(to, target) ||
      !MoveFileAt(source.ThroughDescriptor(), target.ThroughDescriptor(), source.Native(), target.Native(), false))
    return false;
  NoteListedName(source.Native(), false);
  NoteListedName(target.Native(), true);
  return true;
}

bool MoveFileNoReplace(const NameBelow& from, const NameBelow& to) {
  Resolved source, target;
  struct stat st;
  if (!name_below::Resolve(from, source) || !name_below::Resolve(to, target) ||
      fstatat(source.folder, source.last.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
      !MoveFileAt(source.ThroughDescriptor(), target.ThroughDescriptor(), source.Native(), target.Native(), true))
    return false;
  NoteListedName(source.Native(), false);
  NoteListedName(target.Native(), true);
  return true;
}

std::vector<FindEntry> FindNames(const NameBelow& folder, const char* mask, bool* listed) {
  std::vector<FindEntry> entries;
  if (listed) *listed = false;
  Resolved at;
  if (!name_below::Resolve(folder, at)) return entries;
  const int fd = name_below::OpenFolder(at);
  DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
  if (!dir) {
    if (fd >= 0) close(fd);
    return entries;
  }
  if (listed) *listed = true;
  while (const dirent* found = readdir(dir)) {
    const std::string disk = found->d_name;
    const std::string program = DiskNameToProgram(disk);
    if (disk == "." || disk == ".." || !WildcardMatch(mask, program.c_str())) continue;
    FindEntry entry;
    struct stat st;
    if (found->d_type == DT_DIR || found->d_type == DT_REG || found->d_type == DT_LNK) {
      entry.isDirectory = found->d_type == DT_DIR;
      entry.isLink = found->d_type == DT_LNK;
    } else if (fstatat(dirfd(dir), found->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
      entry.isDirectory = S_ISDIR(st.st_mode);
      entry.isLink = S_ISLNK(st.st_mode);
    } else {
      continue;
    }
    entry.name = CString(program);
    entries.push_back(std::move(entry));
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const FindEntry& a, const FindEntry& b) {
    const int order = cp1251::CompareNoCase(a.name.str(), b.name.str());
    return order != 0 ? order < 0 : a.name.str() < b.name.str();
  });
  return entries;
}
