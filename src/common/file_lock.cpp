#include "common/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/sys/file_system.h"
#include "platform/sys/folder_listing.h"
#include "platform/sys/system_info.h"
#include "platform/ui_services.h"

namespace {

const int kHolderTextLength = 100;
// Attempts when the holder deletes the lock file while we open it.
const int kLockAttempts = 3;

// Opens the lock file itself, never what a symbolic link of that name points to, and
// only a regular file (a planted pipe or device neither blocks nor is written); -1
// otherwise. The file's state goes to *opened.
int OpenLockFile(const std::string& path, int flags, struct stat* opened) {
  const int file =
      open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (file < 0) return -1;
  if (fstat(file, opened) != 0 || !S_ISREG(opened->st_mode)) {
    close(file);
    return -1;
  }
  return file;
}

// A write lock of the whole file, owned by this descriptor (not by the process), so a
// second descriptor of the same program is refused as another program would be.
bool LockWholeFile(int file) {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return fcntl(file, F_OFD_SETLK, &lock) == 0;
}

// True when the path still names the opened file: a holder that unlocked meanwhile has
// deleted it, and a lock on the deleted file guards nothing. Its state now goes to *named.
bool StillNamed(const struct stat& opened, const std::string& path, struct stat* named) {
  return lstat(path.c_str(), named) == 0 && opened.st_dev == named->st_dev && opened.st_ino == named->st_ino;
}

// The holder's text in place of what the file holds (size bytes, as taken under the lock).
bool WriteHolder(int file, off_t size, const char* holder) {
  const size_t length = std::strlen(holder);
  return (size == 0 || ftruncate(file, 0) == 0) && write(file, holder, length) == static_cast<ssize_t>(length);
}

// Shows who holds the lock: "Занят: " with the first characters of the lock file.
void ShowHolder(const std::string& path) {
  struct stat opened;
  const int file = OpenLockFile(path, O_RDONLY, &opened);
  if (file < 0) return;
  char holder[kHolderTextLength + 1] = {};
  const ssize_t length = read(file, holder, kHolderTextLength);
  close(file);
  if (length < 0) holder[0] = '\0';
  CString text;
  text.Format("Занят: %s", holder);
  AfxMessageBox(text);
}

}  // namespace

FileLock::~FileLock() { Close(); }

void FileLock::Close() {
  if (m_file < 0) return;
  close(m_file);
  m_file = -1;
}

bool FileLock::Lock(const char* path, const char* holder) {
  if (TryLock(path, holder)) return true;
  ShowHolder(m_lockPath);
  return false;
}

bool FileLock::LockAfterWait(const char* path, const char* holder) {
  CString lockPath;
  lockPath.Format("%s_lock", path);
  if (WaitLockNamed(lockPath, holder, 5000, true)) return true;
  if (m_cannotCreate) AfxMessageBox(CString("Файл недоступен для записи: ") + ShownPath(path));
  return false;
}

bool FileLock::TryLock(const char* path, const char* holder) {
  CString lockPath;
  lockPath.Format("%s_lock", path);
  return TryLockNamed(lockPath, holder);
}

bool FileLock::TryLockNamed(const char* lockPathText, const char* holder) {
  Close();
  m_heldByOther = m_cannotCreate = false;
  m_lockPath = NativePath(lockPathText);
  const std::string& lockPath = m_lockPath;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    // Never truncated before the lock is ours: the text may be another holder's.
    struct stat opened, named;
    const int file = OpenLockFile(lockPath, O_RDWR | O_CREAT, &opened);
    if (file < 0) {
      m_cannotCreate = true;
      break;
    }
    // The folder's kept listing follows the lock file, so that the next lookup in a busy
    // folder need not list it anew.
    NoteListedName(lockPath, true);
    if (!LockWholeFile(file)) {
      close(file);
      m_heldByOther = true;
      break;
    }
    if (!StillNamed(opened, lockPath, &named)) {
      close(file);
      continue;
    }
    // A lock file left by a program that ended without unlocking is taken over here.
    // The lock holds even when its text cannot be written.
    WriteHolder(file, named.st_size, holder ? holder : "");
    m_file = file;
    return true;
  }
  return false;
}

bool FileLock::WaitLockNamed(const char* lockPath, const char* holder, int milliseconds, bool tell) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    if (TryLockNamed(lockPath, holder)) return true;
    if (m_cannotCreate || std::chrono::steady_clock::now() >= until) break;
    UiPumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (tell && m_heldByOther) ShowHolder(m_lockPath);
  return false;
}

void FileLock::Unlock() {
  if (m_file < 0) return;
  // Deleted while still locked, so nobody can take a lock file that is about to go.
  if (unlink(m_lockPath.c_str()) == 0) {
    NoteListedName(m_lockPath, false);
    Close();
    return;
  }
  // A file server refuses to delete a file that is open, ours too: there the lock file is
  // deleted once closed, which the server refuses again while another program has it
  // open, so a lock file that another takes meanwhile stays with it.
  const int refused = errno;
  Close();
  if (refused == ENOENT) return;
  if (unlink(m_lockPath.c_str()) == 0) NoteListedName(m_lockPath, false);
  else if (errno != ENOENT)
    std::fprintf(stderr, "vorun: cannot delete the lock file %s: %s\n", m_lockPath.c_str(), std::strerror(errno));
}

size_t LocksPerCommit() {
  static const size_t files = std::clamp<size_t>(OpenFilesLimit() / 2, 16, 4096);
  return files;
}
