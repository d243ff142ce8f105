#pragma once
// A file that several workstations replace whole (an enterprise's data file, its norm
// file): what a program read of it, and the save that replaces it only while it is still
// the file read. The comparison and the rename are made under the file's lock file
// (F + "_lock"), which each save holds only for that moment.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cstring.h"

class FileLock;

// The file as a program read it: its name then, and the size and hash of its bytes. A
// stamp of no file (path empty), or of a file of another name, saves only a new file.
struct FileStamp {
  CString path;
  uint64_t size = 0;
  uint64_t hash = 0;

  // Whether it is the stamp of the file so named (in any spelling that names it).
  bool IsOf(const char* named) const;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the bytes read from the file at path.
FileStamp StampOf(const char* path, std::string_view bytes);
// The stamp of the file at path as it is now: of no file when there is none or it does
// not read (so that a save over it is refused as a change of another).
FileStamp StampNow(const char* path);

enum class SharedSave {
  kSaved,
  kChanged,  // another program replaced, made or removed the file since it was read
  kFailed,   // it could not be written, or its lock could not be had
};

// Writes the bytes as the file at path when it is still the file `read` stamps (for a
// stamp of no file or of another name: when no file is there yet); the stamp is then of
// the bytes written. Whatever else is there is left as it is. Within a SharedBulkSaves of
// the thread the bytes wait for its commit, and while a SharedChange collects the thread's
// saves they are a write of that change; kSaved is returned then.
[[nodiscard]] SharedSave SaveSharedFile(const char* path, std::string_view bytes, FileStamp& read);

// Takes the lock that the saves of the file take (F + "_lock"), waited for as a save
// waits, for a change of the file that a save alone does not make (a move of it, a save
// of two files together); "Занят: ..." when another keeps it, unless not told. A change of
// several files left unfinished on the file is completed first (TakeSharedFileLock).
[[nodiscard]] bool LockSharedFile(FileLock& lock, const char* path, bool tell = true);

// Whether the file at path is still the one read: kSaved for a stamp of that file while it
// holds the same bytes, or for another stamp while no file is there; kChanged otherwise,
// kFailed for a folder at its name. The bytes found go to *held when given.
SharedSave CheckAsRead(const char* path, const FileStamp& read, std::string* held = nullptr);

// One file of SaveSharedFilesTogether: the bytes to write and the stamp of the file read,
// which becomes the stamp of the bytes once all are saved.
struct SharedFileWrite {
  CString path;
  std::string bytes;
  FileStamp* read;
};
// What a change of several files together did: kSaved when every file is changed;
// otherwise the refusal of the step refused first, and every file as it was, unless
// `restored` is false: a file put in place could not get its former bytes back, and the
// change is left recorded for the next program that takes one of its locks to complete.
struct SharedTogether {
  SharedSave result = SharedSave::kSaved;
  size_t refused = 0;
  bool restored = true;
};
// Saves the files whole or not at all, after a failure and after a kill alike
// (SharedChange): under the locks of all of them (taken in the order of their names, so
// that two programs saving the same files never hold one each) every file must still be
// the file read; they are then put in place in the order given. Messages come after the
// locks are released.
SharedTogether SaveSharedFilesTogether(const std::vector<SharedFileWrite>& files);
// Deletes the file the stamp names while it still holds the bytes read; a file put in
// its place since (by another workstation) is kept. Whether it was deleted.
bool DeleteFileAsRead(const FileStamp& read);

// "<what> изменен на другом рабочем месте: <path as on disk>".
CString ChangedElsewhereText(const char* what, const char* path);
// "<text>\n\n<path as on disk>": a failure that names its file.
CString NamedFailureText(const char* text, const char* path);

// A group job's saves of shared files, put in place a batch at a time. While one lives,
// SaveSharedFile of its thread keeps the bytes; Commit takes the lock of each file
// waiting, puts in place those still as read (flushed together, as a bulk run does) and
// releases the locks. The job reads a file that Commit finds changed again and applies
// its change anew.
class SharedBulkSaves {
 public:
  SharedBulkSaves();
  ~SharedBulkSaves();  // what waits still is dropped: each file stays as it is
  SharedBulkSaves(const SharedBulkSaves&) = delete;
  SharedBulkSaves& operator=(const SharedBulkSaves&) = delete;

  struct Outcome {
    CString path;  // as the save named it
    SharedSave result;
  };
  // The waiting files put in place, each file's outcome in the order saved.
  std::vector<Outcome> Commit();
  // Whether a save of the file waits: a job that reads a file again commits first.
  bool Holds(const char* path) const;
  // Enough waits for one commit: in files, no more than a commit keeps locks of
  // (LocksPerCommit), or in bytes.
  bool Full() const;
  // What a save in the run adds.
  void Add(const char* path, std::string_view bytes, const FileStamp& read);

 private:
  struct Pending {
    CString path;
    std::string bytes;
    FileStamp read;
  };
  SharedBulkSaves* outer_;
  std::vector<Pending> pending_;
  size_t bytes_ = 0;
};
