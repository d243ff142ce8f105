#include "common/shared_file.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "common/file_lock.h"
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
  return lock.WaitLockNamed(lockPath, GetLocalHostName(), waitMs, tell);
}

// Whether the file at path is still the one read: for a stamp of that file, the same
// bytes (a file gone or unreadable is not); otherwise, that there is no file. A folder at
// its name is no change, only a file that cannot be written. The bytes found go to *held.
SharedSave CheckAsRead(const char* path, const FileStamp& read, std::string* held = nullptr) {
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

// Writes the bytes over the file read, or as a new file for a stamp of none; under the
// file's lock, after CheckAsRead.
SharedSave PutInPlace(const char* path, std::string_view bytes, FileStamp& read) {
  const bool fresh = !read.IsOf(path);
  if (!(fresh ? WriteNewFile(path, bytes) : WriteWholeFile(path, bytes)))
    return fresh && FileExists(path) ? SharedSave::kChanged : SharedSave::kFailed;
  read = StampOf(path, bytes);
  return SharedSave::kSaved;
}

// Gives a file written under its lock the bytes it held before, or removes a file that
// was made new.
bool PutBack(const char* path, const FileStamp& read, const std::string& former) {
  return read.IsOf(path) ? WriteWholeFile(path, former) : DeleteFileAt(path);
}

// Says who holds the file's lock, once the locks a save gave up with are released.
void SayHolder(const char* path) {
  FileLock probe;
  if (LockFileOf(probe, path, 0, true)) probe.Unlock();
}

}  // namespace shared_file

FileStamp StampOf(const char* path, std::string_view bytes) {
  FileStamp stamp;
  stamp.path = path;
  stamp.size = bytes.size();
  stamp.hash = std::hash<std::string_view>()(bytes);
  return stamp;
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

bool LockSharedFile(FileLock& lock, const char* path) {
  return shared_file::LockFileOf(lock, path, shared_file::kSaveLockWaitMs, true);
}

SharedTogether SaveSharedFilesTogether(const std::vector<SharedFileWrite>& files) {
  using namespace shared_file;
  SharedTogether outcome;
  const auto refuse = [&outcome](size_t i, SharedSave result) {
    outcome.result = result;
    outcome.refused = i;
  };
  std::vector<size_t> order(files.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(),
            [&files](size_t a, size_t b) { return NativePath(files[a].path) < NativePath(files[b].path); });
  std::vector<std::unique_ptr<FileLock>> locks;
  std::vector<std::string> former(files.size());
  bool held = false;
  for (size_t i : order) {
    locks.push_back(std::make_unique<FileLock>());
    if (!LockFileOf(*locks.back(), files[i].path, kSaveLockWaitMs, false)) {
      held = locks.back()->HeldByOther();
      refuse(i, SharedSave::kFailed);
      break;
    }
    const SharedSave check = CheckAsRead(files[i].path, *files[i].read, &former[i]);
    if (check != SharedSave::kSaved) {
      refuse(i, check);
      break;
    }
  }
  if (outcome.result == SharedSave::kSaved) {
    std::vector<FileStamp> written;
    for (size_t i = 0; i < files.size() && outcome.result == SharedSave::kSaved; ++i) {
      FileStamp stamp = *files[i].read;
      const SharedSave put = PutInPlace(files[i].path, files[i].bytes, stamp);
      if (put == SharedSave::kSaved) written.push_back(std::move(stamp));
      else refuse(i, put);
    }
    const bool whole = outcome.result == SharedSave::kSaved;
    for (size_t i = 0; i < written.size(); ++i) {
      if (!whole && PutBack(files[i].path, *files[i].read, former[i])) continue;
      if (!whole) {
        outcome.restored = false;
        outcome.left = i;
      }
      *files[i].read = written[i];  // the file holds the bytes written
    }
  }
  for (const std::unique_ptr<FileLock>& lock : locks) lock->Unlock();
  if (held) SayHolder(files[outcome.refused].path);
  return outcome;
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
  return pending_.size() >= shared_file::kFilesPerCommit || bytes_ >= shared_file::kBytesPerCommit;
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
  for (const std::unique_ptr<FileLock>& lock : locks)
    if (lock) lock->Unlock();
  for (size_t i = 0; i < files.size(); ++i) outcomes[i].result = outcomes[last[files[i].path.str()]].result;
  return outcomes;
}
