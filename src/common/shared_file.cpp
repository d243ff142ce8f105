#include "common/shared_file.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>

#include "common/file_lock.h"
#include "common/shared_change.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"
#include "platform/sys/system_info.h"

namespace shared_file {

// A save waits this long for another's save of the file; a group job's commit less, and
// it reads a file it could not lock again later.
constexpr int kSaveLockWaitMs = 5000;
constexpr int kBulkLockWaitMs = 1000;
// A commit of a group job is due at this many files or bytes.
constexpr size_t kFilesPerCommit = 256;
constexpr size_t kBytesPerCommit = size_t{64} << 20;

thread_local SharedBulkSaves* g_bulkSaves = nullptr;

bool LockFileOf(FileLock& lock, const char* path, int waitMs, bool tell) {
  CString lockPath;
  lockPath.Format("%s_lock", path);
  return TakeSharedFileLock(lock, path, [&] { return lock.WaitLockNamed(lockPath, GetLocalHostName(), waitMs, tell); });
}

// Writes the bytes over the file read, or as a new file for a stamp of none; under the
// file's lock, after CheckAsRead.
SharedSave PutInPlace(const char* path, std::string_view bytes, FileStamp& read) {
  const bool fresh = !read.IsOf(path);
  if (!(fresh ? WriteNewFile(path, bytes) : WriteWholeFile(path, bytes)))
    return fresh && FileExists(path) ? SharedSave::kChanged : SharedSave::kFailed;
  read = StampOf(path, bytes);
  return SharedSave::kSaved;
}

}  // namespace shared_file

SharedSave CheckAsRead(const char* path, const FileStamp& read, std::string* held) {
  // A folder at its name is no change, only a file that cannot be written; a file gone or
  // unreadable is not the file read.
  if (!read.IsOf(path)) {
    if (DirectoryExists(path)) return SharedSave::kFailed;
    return FileExists(path) ? SharedSave::kChanged : SharedSave::kSaved;
  }
  // A name that reads is no folder: the folder is looked for only when it does not.
  std::string bytes;
  const bool readable = ReadWholeFile(path, bytes);
  if (!readable && DirectoryExists(path)) return SharedSave::kFailed;
  const bool same = readable && StampOf(path, bytes) == read;
  if (held) *held = std::move(bytes);
  return same ? SharedSave::kSaved : SharedSave::kChanged;
}

FileStamp StampOf(const char* path, std::string_view bytes) {
  FileStamp stamp;
  stamp.path = path;
  stamp.size = bytes.size();
  stamp.hash = std::hash<std::string_view>()(bytes);
  return stamp;
}

FileStamp StampNow(const char* path) {
  std::string bytes;
  return ReadWholeFile(path, bytes) ? StampOf(path, bytes) : FileStamp();
}

bool DeleteFileAsRead(const FileStamp& read) {
  std::string bytes;
  return !read.path.IsEmpty() && ReadWholeFile(read.path, bytes) && StampOf(read.path, bytes) == read &&
         DeleteFileAt(read.path);
}

bool FileStamp::IsOf(const char* named) const {
  return !path.IsEmpty() && (path == named || NativePath(path) == NativePath(named));
}

SharedSave SaveSharedFile(const char* path, std::string_view bytes, FileStamp& read) {
  using namespace shared_file;
  if (SharedChange* change = CollectingChange()) {
    change->Write(path, std::string(bytes), read);
    return SharedSave::kSaved;
  }
  if (g_bulkSaves) {
    g_bulkSaves->Add(path, bytes, read);
    return SharedSave::kSaved;
  }
  FileLock lock;
  if (!LockFileOf(lock, path, kSaveLockWaitMs, true)) return SharedSave::kFailed;
  SharedSave result = CheckAsRead(path, read);
  if (result == SharedSave::kSaved) result = PutInPlace(path, bytes, read);
  lock.Unlock();
  return result;
}

bool LockSharedFile(FileLock& lock, const char* path, bool tell) {
  return shared_file::LockFileOf(lock, path, shared_file::kSaveLockWaitMs, tell);
}

SharedTogether SaveSharedFilesTogether(const std::vector<SharedFileWrite>& files) {
  SharedChange change;
  for (const SharedFileWrite& file : files) change.Write(file.path, file.bytes, *file.read, file.read);
  return change.Commit();
}

CString ChangedElsewhereText(const char* what, const char* path) {
  CString text;
  text.Format("%s изменен на другом рабочем месте: %s", what, ShownPath(path).GetString());
  return text;
}

CString NamedFailureText(const char* text, const char* path) { return CString(text) + "\n\n" + ShownPath(path); }

SharedBulkSaves::SharedBulkSaves() : outer_(shared_file::g_bulkSaves) { shared_file::g_bulkSaves = this; }

SharedBulkSaves::~SharedBulkSaves() { shared_file::g_bulkSaves = outer_; }

void SharedBulkSaves::Add(const char* path, std::string_view bytes, const FileStamp& read) {
  pending_.push_back({path, std::string(bytes), read});
  bytes_ += bytes.size();
}

bool SharedBulkSaves::Holds(const char* path) const {
  return std::any_of(pending_.begin(), pending_.end(), [path](const Pending& file) { return file.path == path; });
}

bool SharedBulkSaves::Full() const {
  // Each file waiting takes its lock at the commit: no more than the locks a commit keeps.
  return pending_.size() >= std::min(shared_file::kFilesPerCommit, LocksPerCommit()) ||
         bytes_ >= shared_file::kBytesPerCommit;
}

std::vector<SharedBulkSaves::Outcome> SharedBulkSaves::Commit() {
  using namespace shared_file;
  std::vector<Pending> files = std::move(pending_);
  pending_.clear();
  bytes_ = 0;
  std::vector<Outcome> outcomes;
  for (const Pending& file : files) outcomes.push_back({file.path, SharedSave::kChanged});
  // A file saved twice takes its last save, whose outcome both get.
  std::unordered_map<std::string, size_t> last;
  for (size_t i = 0; i < files.size(); ++i) last[files[i].path.str()] = i;
  // Each file still as read stays locked until its new version is in place.
  std::vector<std::unique_ptr<FileLock>> locks(files.size());
  std::vector<size_t> ready;
  for (size_t i = 0; i < files.size(); ++i) {
    if (last[files[i].path.str()] != i) continue;
    locks[i] = std::make_unique<FileLock>();
    if (!LockFileOf(*locks[i], files[i].path, kBulkLockWaitMs, false)) continue;
    outcomes[i].result = CheckAsRead(files[i].path, files[i].read);
    if (outcomes[i].result == SharedSave::kSaved) ready.push_back(i);
    else locks[i]->Unlock();
  }
  {
    BulkCommit placing;
    for (size_t i : ready) outcomes[i].result = PutInPlace(files[i].path, files[i].bytes, files[i].read);
    placing.Commit();
    for (const std::string& failed : placing.Failed())
      for (size_t i : ready)
        if (files[i].path.str() == failed) outcomes[i].result = SharedSave::kFailed;
  }
  FileLock::UnlockTogether(locks);
  for (size_t i = 0; i < files.size(); ++i) outcomes[i].result = outcomes[last[files[i].path.str()]].result;
  return outcomes;
}
