#pragma once
// A change of several shared files made as one: whole or not at all, after a refusal and
// after the program is killed on the way alike.
//
// Under the locks of all its files (F + "_lock"; a file without a lock of its own, as a
// document a list names, is changed under its list's), each file must still be the file
// read. The copies that replace them are written beside them first
// (".~vorun-change~<name>.<id>.new", named after the file whose lock guards them), then
// beside each file whose lock is taken a record of the whole change
// (".~vorun-change~<name>.rec": every file with the copy that replaces it or the name it
// is set aside to, and the digests of the file as read, or of none, and of its copy); only
// then is any file put in place, and the records go last. Every lock is asked before each
// of these steps: a holder that lost one (it paused past the lease) touches nothing more.
//
// So a change whose records are all there has all its copies and is completed by whoever
// finds it, only over files still as the change read them (or already as it leaves them)
// and with a new file only where none is: a file another workstation changed since is
// kept, and the change is then taken back as far as that can be without writing over it.
// One whose records are not all there has touched no file (or has been put in place whole
// already) and is taken back: its copies and records are removed. The next program that
// takes the lock of any of its files (TakeSharedFileLock), or starts on the tree
// (CompleteLeftChanges), does either and says so. A change of one file is one rename and
// needs no record.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_file.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class FileLock;

class SharedChange {
 public:
  SharedChange();
  // The locks still held are released; a change not committed leaves every file as it is.
  ~SharedChange();
  SharedChange(const SharedChange&) = delete;
  SharedChange& operator=(const SharedChange&) = delete;

  // Takes the file's lock now, for a read of the file under it (Commit takes the others),
  // waited for as a save waits; "Занят: ..." when another keeps it. A lock had is kept
  // until Commit or the end of the change.
  [[nodiscard]] bool Lock(const char* path);
  // The same, the lock taken by `take` (one of FileLock's ways, with its holder's text).
  [[nodiscard]] bool Lock(const char* path, const std::function<bool(FileLock& lock)>& take);
  // The caller holds the file's lock already (a window that keeps it while it is open):
  // the change neither takes nor releases it.
  void Holding(const char* path);
  // The file has no lock of its own: it is changed under the lock of `list` (the file that
  // names it), beside which its record lies.
  void Cover(const char* path, const char* list);
  // The bytes replace the file while it is still the file `read` stamps, or make it
  // where no file is for a stamp of none. Once the change is made, *stamp (when given)
  // is the stamp of the bytes. A second write of one path replaces the first.
  void Write(const char* path, std::string bytes, const FileStamp& read, FileStamp* stamp = nullptr);
  // The file moves to the name `aside` gives it for the second (a later second's while
  // that name is taken) while it is still the file `read` stamps. A write of the same path
  // later in the change, for a stamp of none, puts a new file in the place freed.
  using AsideName = CString (*)(const CString& path, CTime when);
  void SetAside(const char* path, const FileStamp& read, AsideName aside = nullptr);

  struct Step {
    CString path;
    std::string bytes;
    FileStamp read;
    FileStamp* stamp = nullptr;
    bool aside = false;
    AsideName asideName = nullptr;
    CString asidePath;  // chosen by Commit
  };
  // The writes and set-asides, in the order given.
  const std::vector<Step>& Steps() const { return steps_; }

  // While it lives, each save of a shared file on this thread (SaveSharedFile) is a write
  // of the change instead, and returns as saved.
  class Collecting {
   public:
    explicit Collecting(SharedChange& change);
    ~Collecting();
    Collecting(const Collecting&) = delete;
    Collecting& operator=(const Collecting&) = delete;

   private:
    SharedChange* outer_;
  };

  // Makes the change: takes the locks not held yet (in the order of the names), checks
  // each file as read, writes the copies and the records, puts the files in place in the
  // order given, removes the copies and the records, and releases every lock. kSaved (also
  // when a lock was lost on the way and the program that took it completed the change),
  // or the refusal of the step refused first with every file as it was; `restored` false
  // when a file put in place could not get its former bytes back or a record of the
  // change could not be removed: the records then stay, and the next program that takes
  // one of the locks completes the change or takes it back.
  [[nodiscard]] SharedTogether Commit(CTime now = CTime::GetCurrentTime());

 private:
  struct Held;
  bool Holds(const char* path) const;
  // The file whose lock the step's file is changed under.
  CString LockOf(const Step& step) const;
  // Whether a step before the i-th sets its path aside.
  bool FreedBefore(size_t i) const;
  void Release();
  // Whether every lock of the change is still this program's; else the file of one that
  // is not goes to lost.
  bool LocksStillHeld(CString& lost) const;
  SharedTogether Place(std::vector<std::string>& former);

  std::vector<Step> steps_;
  std::vector<std::unique_ptr<Held>> locks_;
  std::vector<std::pair<CString, CString>> covered_;  // a file and its list
};

// The name under which a file set aside is kept: its path, "_" and the seconds.
CString SetAsideName(const CString& path, CTime now);
// The backup name of a contract's own document: in its folder, "_", the seconds and its
// name.
CString BackupName(const CString& path, CTime now);

// The change that collects this thread's saves (SharedChange::Collecting); null for none.
SharedChange* CollectingChange();

// Takes the lock of a shared file through `take` (one of FileLock's ways of taking it).
// When a change of several files left its record beside the file, the lock is let go, the
// change completed or taken back under the locks of all its files (and said), and the
// lock taken again. False when the lock cannot be had, or the change left cannot be
// completed now (its files are then as they were found), or its record does not read
// (said once, with what to do).
[[nodiscard]] bool TakeSharedFileLock(FileLock& lock, const char* path, const std::function<bool()>& take);

// What a program does as it starts on the tree: each change of several files left in the
// data folder, its history folder and the contract folder is completed or taken back, and
// the copies of changes that never began are removed.
void CompleteLeftChanges();
// The same in one more folder, which a reader that takes no lock looks at as it opens it
// (a payer's documents folder: start-up does not walk them all).
void CompleteLeftChangesIn(const CString& folder);
