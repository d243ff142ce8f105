#pragma once
// The lock file of a file that several users share on one data tree: the file
// F + "_lock" beside it, held open and locked by the holder's program and holding the
// holder's text. Another holder, in this program or another, is refused while it is held.

#include <string>

#include "platform/text/cstring.h"

class FileLock {
 public:
  FileLock() = default;
  // Closes a held lock file without deleting it; the next Lock takes it over.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock of the shared file and writes the holder text into the lock file.
  // A held lock is refused with "Занят: " and the holder's text.
  bool Lock(const char* path, const char* holder);
  // WaitLockNamed of the lock beside the file for five seconds, for a holder that keeps
  // it only while it changes one file; then the refusal "Занят: " with the holder's text,
  // or "Файл недоступен для записи: " and the file when its lock file cannot be made.
  bool LockAfterWait(const char* path, const char* holder);
  // Lock without the message: for a lock that its holders keep only for a moment.
  bool TryLock(const char* path, const char* holder);
  // TryLock of a lock file named in full, for files whose lock has a name of its own.
  bool TryLockNamed(const char* lockPath, const char* holder);
  // TryLockNamed retried for up to the given time while another holds the lock, the
  // window messages pumped meanwhile; then, when tell, "Занят: " and the holder's text.
  // A lock file that cannot be made ends the wait at once and is the caller's to say.
  bool WaitLockNamed(const char* lockPath, const char* holder, int milliseconds, bool tell);
  // Whether the last refused attempt found another holder (not a lock file that could
  // not be made).
  bool HeldByOther() const { return m_heldByOther; }
  // Whether the last refused attempt could not make the lock file (no right to create
  // files in its folder, a folder or a link at its name).
  bool CannotCreate() const { return m_cannotCreate; }
  // Deletes the lock file and releases it; nothing when no lock is held. Where the file
  // system refuses to delete an open file (a file server), it is closed first and deleted
  // then, unless another program has it open by then.
  void Unlock();

 private:
  void Close();

  int m_file = -1;
  bool m_heldByOther = false;
  bool m_cannotCreate = false;
  std::string m_lockPath;  // as found on disk when the lock was taken
};

// The locks a bulk run of one thread keeps until the commit that puts its files in
// place: each holds its lock file open, so a batch takes at most half the files the
// process may have open; fewer commits wait on the disk fewer times.
size_t LocksPerCommit();
