#pragma once
// The lock file of a file that several users share on one data tree: the file
// F + "_lock" beside it. The lock file itself is the lock: it is made only where none is,
// exclusively among all who take it (through its gate, F + "_lock~": a file made with
// O_EXCL that becomes the lock file, or on a client that creates files without asking the
// server for exclusivity, a folder made with mkdir), holds the holder's text and who holds
// it (user, machine, process, the moment taken), and is deleted at release; another holder, in this program or another, is refused while it is
// there. One left by a holder of this machine whose program has ended is taken over at
// once; a byte-range lock on it tells the same of a holder elsewhere where the file
// system passes such locks between machines and the holder's lock was taken. Otherwise
// the holder refreshes the file while it holds it, and one left unrefreshed for the lease
// (judged by the file server's times, or seen unchanged for as long by this program's own
// clock) is taken over; a takeover is exclusive too.

#include <sys/types.h>
#include <time.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/cstring.h"

struct LockLease;

class FileLock {
 public:
  FileLock() = default;
  // Closes a held lock file without deleting it, marked released; the next Lock takes it
  // over.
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
  // TryLockNamed retried for up to the given time while another holds the lock or its
  // file cannot be had for a moment (a file server that has just deleted it), painting
  // and timers handled meanwhile, the user's input left for after the wait; then, when
  // tell, "Занят: " and the holder's text. A holder judged by its lease that has not
  // refreshed its lock file since the wait began is waited for on to the end of its lease
  // and a moment more (it may have died), or until it refreshes it after all or the user
  // says "Отмена" in the lease's wait window (LeaseWaitView). A folder that refuses the lock file ends the
  // wait at once and is the caller's to say.
  bool WaitLockNamed(const char* lockPath, const char* holder, int milliseconds, bool tell);
  // Whether the last refused attempt found another holder (not a lock file that could
  // not be made).
  bool HeldByOther() const { return m_heldByOther; }
  // Whether the last refused attempt could not make the lock file (no right to create
  // files in its folder, a folder or a link at its name, a file server that kept failing).
  bool CannotCreate() const { return m_cannotCreate; }
  // Deletes the lock file and releases it; nothing when no lock is held. Where the file
  // system refuses to delete an open file (a file server), it is closed first and deleted
  // then, tried again for a moment while another program reads it; where a share's client
  // fails for a moment, it is deleted later, once the client answers again.
  void Unlock();
  // Unlocks the locks together: the waits on the disk that each delete makes are made at
  // once, and the folders' kept listings follow the deletes in one step.
  static void UnlockTogether(std::deque<FileLock>& locks);
  // The same of locks each held on its own (null for none).
  static void UnlockTogether(const std::vector<std::unique_ptr<FileLock>>& locks);
  // Whether the lock is still this program's, with a margin: its lock file under its name
  // is the one this program made and holds its record (its token), and it was refreshed
  // within half the lease on a clock that counts suspend, so that no other machine, which
  // waits the whole lease, may have taken it over while this program did not run. Every
  // write of the file the lock guards asks it right before its call (SetPlaceGuard), and
  // is refused with "Блокировка потеряна: ..." when it is not. A share's client that fails
  // the look for a moment is asked again.
  bool StillHeld() const;
  // Whether the lock file under its name is still the one this program made, without the
  // margin: the look after a write's call, which finds whether another took it meanwhile.
  bool FileStillOwn() const;

  // What the last look at a lock held by another and judged by its lease found: the
  // token and last refresh (by the server's clock) of what holds it, and how old that
  // refresh was at `at` (steady milliseconds): its age by the server's clock, or as long as
  // this program has seen it unchanged, the longer; before nextCheck it is not judged again.
  struct LeaseSeen {
    int64_t nextCheck = 0;
    std::string token;
    struct timespec refreshed = {};
    int64_t age = -1;
    int64_t at = 0;
    void Forget() {
      token.clear();
      age = -1;
    }
  };

  // How one attempt ended: taken; held by another; refused by the folder (or a planted
  // file); failed for a moment, to be tried again; changed meanwhile, to be looked at
  // again at once.
  enum class Attempt { kTaken, kHeld, kRefused, kFailed, kAgain };

 private:
  // Closes a held lock and aims at the lock file named.
  void Aim(const char* lockPath);
  Attempt TryOnce(const char* holder);
  Attempt LookOnce(const char* holder);
  // Takes the lock where no lock file is: makes its gate, and the lock file within it.
  Attempt TakeFree(const char* holder);
  // The lock taken with its file open: its lease kept and the writes it guards watched.
  void Hold(int file, int64_t takenAt);
  // Whether the lock file under its name is still the one this program made (by its
  // record's token where a share's client may show a file it knew); one found another's,
  // or gone, is lost for good.
  bool OwnFileUnderName() const;
  // Whether a wait that has had its own time goes on: the holder judged by its lease has
  // not refreshed its lock file since `first` was seen; `left` is what remains of its lease.
  bool WaitsForLease(const LeaseSeen& first, int64_t& left) const;
  void Close();
  static void UnlockAll(const std::vector<FileLock*>& locks);
  // Unlock without telling the folder's kept listing; true when the lock file was deleted.
  bool Delete();

  int m_file = -1;
  bool m_heldByOther = false;
  bool m_cannotCreate = false;
  std::string m_lockPath;  // as found on disk when the lock was taken
  std::string m_record;    // what the held lock file holds
  std::string m_token;     // the record's token
  bool m_localDisk = false;  // the lock file's folder lies on a local disk
  std::shared_ptr<LockLease> m_lease;  // while held
  LeaseSeen m_seen;
  // Aim found no lock file on a local disk a moment ago: the first look is not made again.
  bool m_seenFree = false;
};

// The window a lock's wait shows while it waits past its own time for the lease of a
// holder that has stopped refreshing its lock file (a workstation that died holding it):
// the holder's text and the seconds left, with "Отмена". The user interface installs one;
// without one the wait goes on unseen.
class LeaseWaitView {
 public:
  virtual ~LeaseWaitView() = default;
  // Shows the window or brings it up to date; false once the user pressed "Отмена".
  virtual bool Waiting(const char* holder, int secondsLeft) = 0;
  // The wait is over: the window goes.
  virtual void Done() = 0;
};
// Installs the view (null for none) and returns the one before.
LeaseWaitView* SetLeaseWaitView(LeaseWaitView* view);

// Whether this program holds the lock of the file at path (F + "_lock") and it is still
// its own (StillHeld): what a change of several files asks before each of its steps, of
// the locks it took and of those its caller holds. Nothing is said.
bool LockOfFileStillHeld(const char* path);
// Says that the lock of the file at path was lost and nothing was written into it, as a
// write that the lock guards is said when it is refused ("Блокировка потеряна: ...").
void SayLockOfFileLost(const char* path);

// The lease of a lock file whose holder's byte-range lock other machines do not see: a
// lock file that its holder has not refreshed for this long is taken over. Thirty seconds;
// the environment variable VORUN_LOCK_LEASE_MS sets another.
int LockLeaseMs();

// The locks a bulk run of one thread keeps until the commit that puts its files in
// place: each holds its lock file open, so a batch takes at most half the files the
// process may have open, and no more than one round of refreshes keeps within a third of
// the lease at the pace the lock files' writes have of late (over a slow link, fewer);
// fewer commits wait on the disk fewer times.
size_t LocksPerCommit();
