#include "common/file_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/lock_record.h"
#include "common/lock_refresher.h"
#include "platform/sys/delete_closed_file.h"
#include "platform/sys/file_system.h"
#include "platform/sys/folder_listing.h"
#include "platform/sys/fresh_stat.h"
#include "platform/sys/io_threads.h"
#include "platform/sys/mount_locks.h"
#include "platform/sys/system_info.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

// The lock file is made only while its maker holds the lock's gate, and a lock file left
// behind is moved aside only by the taker that holds its marker: both are claims, names
// made exclusively, each holding its maker's record. A marker is a folder made with mkdir,
// which is exclusive on every client of a share; so is a gate on a FUSE client of SMB,
// which creates files without asking the server for exclusivity, and elsewhere a gate is a
// file made with O_EXCL, which the server refuses while either is there. Every taker goes
// through the gate, so that takers on a share and on the disk it shares exclude each other.
// A claim lives for a moment; one whose maker ended in it is judged as a lock file is, and
// taken over the same way.
namespace file_lock {

using Clock = std::chrono::steady_clock;

const size_t kHolderTextLength = 100;
// Attempts of one lock while its file goes away under it or is taken over.
const int kLockAttempts = 4;
// The byte that the byte-range lock covers: past any holder text, so that a file server,
// which refuses the reads and writes of a locked range, leaves the text readable and the
// refresh writable.
const off_t kLockedByte = off_t{1} << 30;
// How deep claims are followed into what takeovers moved into them, and markers of
// markers judged: past any chain that failed takeovers leave.
const int kClaimNesting = 16;
// Longer than a taker takes from making its gate file to locking it.
const int64_t kGateMakingMs = 2000;
// How long past the end of a lease a wait for it goes on while the lock is not had.
const int64_t kLeaseSlackMs = 2000;
// The lock file's gate is its name with "~"; a takeover's marker is the name of what it
// takes over with "~" and that one's token. What a takeover moved into its marker:
const char kClaimMoved[] = "/old";

int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

int64_t ElapsedMs(const struct timespec& from, const struct timespec& to) {
  return (static_cast<int64_t>(to.tv_sec) - from.tv_sec) * 1000 + (to.tv_nsec - from.tv_nsec) / 1000000;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

bool WriteText(int file, const std::string& text) {
  return write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a create that failed so is a refusal of the folder itself (no right, no room,
// no such folder), which no wait mends.
bool FolderRefuses(int error, const std::string& path) {
  switch (error) {
    case EACCES: case EPERM: case EROFS: case ENOTDIR: case ENAMETOOLONG: case ELOOP: case EISDIR:
    case ENOSPC: case EDQUOT:
      return true;
    case ENOENT: {
      struct stat folder;
      return stat(FolderOf(path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode);
    }
    default: return false;
  }
}

// ---- Lock files and claims as found ----

enum class Found { kRead, kGone, kPlanted, kFailed };

// Reads a record file itself, never what a symbolic link of that name points to, and only
// a regular file (a planted pipe or device neither blocks nor is read); its time as the
// server has it, not as a share's client kept it from before a refresh.
Found ReadRecordFile(const std::string& path, std::string& bytes, struct stat& st) {
  const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) {
    if (errno == ENOENT) return Found::kGone;
    if (errno == ELOOP || errno == ENOTDIR) return Found::kPlanted;
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Found::kGone : Found::kFailed;
    return S_ISREG(st.st_mode) ? Found::kFailed : Found::kPlanted;
  }
  // A share's client answers for a file deleted since it was opened that it is gone.
  Found found;
  if (!FreshStatOpen(file, st)) found = errno == ENOENT ? Found::kGone : Found::kFailed;
  else if (!S_ISREG(st.st_mode)) found = Found::kPlanted;
  else {
    bytes.assign(1024, '\0');
    const ssize_t n = read(file, bytes.data(), bytes.size());
    found = n >= 0 ? Found::kRead : Found::kFailed;
    bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
  }
  close(file);
  return found;
}

// The lock files as last read, so that a program waiting for one does not open it at each
// look: a file server refuses to delete a file that another has open, and a holder's
// release would wait on the waiters. One unchanged (its state as the server has it, by
// name, without opening it) is not read again.
class SeenLockFiles {
 public:
  Found Read(const std::string& path, std::string& bytes, struct stat& st) {
    struct stat now;
    if (FreshStat(path.c_str(), now, false) && S_ISREG(now.st_mode)) {
      std::lock_guard<std::mutex> hold(mutex_);
      const auto found = seen_.find(path);
      if (found != seen_.end() && Same(found->second.st, now)) {
        bytes = found->second.bytes;
        st = now;
        return Found::kRead;
      }
    }
    return ReadAnew(path, bytes, st);
  }

  // Read in any case, and kept.
  Found ReadAnew(const std::string& path, std::string& bytes, struct stat& st) {
    const Found found = ReadRecordFile(path, bytes, st);
    std::lock_guard<std::mutex> hold(mutex_);
    if (seen_.size() >= 256) seen_.clear();
    if (found == Found::kRead) seen_[path] = {st, bytes};
    else seen_.erase(path);
    return found;
  }

 private:
  struct Seen {
    struct stat st;
    std::string bytes;
  };
  static bool Same(const struct stat& a, const struct stat& b) {
    return SameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
  }

  std::mutex mutex_;
  std::unordered_map<std::string, Seen> seen_;
};
SeenLockFiles g_seen;

// When this program first saw each lock file or claim as it is now (its token, time and
// size), on its own monotonic clock: one seen unchanged for a lease of that clock has not
// been refreshed meanwhile, whatever the server's clock says of its time.
class UnchangedSince {
 public:
  int64_t Since(const std::string& path, const std::string& token, const struct stat& st) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (seen_.size() >= 256 && !seen_.count(path)) seen_.clear();
    Seen& seen = seen_[path];
    if (seen.token != token || seen.time.tv_sec != st.st_mtim.tv_sec || seen.time.tv_nsec != st.st_mtim.tv_nsec ||
        seen.size != st.st_size || seen.since == 0)
      seen = {token, st.st_mtim, st.st_size, SteadyMs()};
    return seen.since;
  }

 private:
  struct Seen {
    std::string token;
    struct timespec time = {};
    off_t size = 0;
    int64_t since = 0;
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Seen> seen_;
};
UnchangedSince g_unchanged;

// The claims this process has made and still works with, by their records' names, and the
// lock files its locks hold, by their tokens: a claim or a lock file of this process's
// that is not among them is one it could not remove, left over.
class LiveClaims {
 public:
  void Add(const std::string& record) {
    std::lock_guard<std::mutex> hold(mutex_);
    records_.insert(record);
  }
  void Remove(const std::string& record) {
    std::lock_guard<std::mutex> hold(mutex_);
    records_.erase(record);
  }
  bool Holds(const std::string& record) {
    std::lock_guard<std::mutex> hold(mutex_);
    return records_.count(record) != 0;
  }

 private:
  std::mutex mutex_;
  std::unordered_set<std::string> records_;
};
LiveClaims g_live;
LiveClaims g_liveTokens;

// A claim this process made, live while the object lives.
class OwnClaim {
 public:
  OwnClaim() = default;
  ~OwnClaim() { Let(); }
  OwnClaim(const OwnClaim&) = delete;
  OwnClaim& operator=(const OwnClaim&) = delete;
  void Hold(std::string record) {
    Let();
    record_ = std::move(record);
    g_live.Add(record_);
  }
  void Let() {
    if (!record_.empty()) g_live.Remove(record_);
    record_.clear();
  }
  const std::string& Record() const { return record_; }

 private:
  std::string record_;
};

// A lock file's token live in this process from before its record is written, so that
// no look of this process's takes the file for one it left; Keep hands it to the lock.
class LiveToken {
 public:
  LiveToken() = default;
  ~LiveToken() {
    if (!token_.empty()) g_liveTokens.Remove(token_);
  }
  LiveToken(const LiveToken&) = delete;
  LiveToken& operator=(const LiveToken&) = delete;
  void Hold(const std::string& record) {
    token_ = LockRecord::Parse(record).token;
    g_liveTokens.Add(token_);
  }
  void Keep() { token_.clear(); }

 private:
  std::string token_;
};

bool RemoveClaim(const std::string& claim, int depth = 0, const std::string& only = std::string());

// Makes a claim folder with its maker's record as the name of an empty file in it, live in
// `own`; false (errno set) when it could not be made, EEXIST when another has it. The stamp
// is the server's time at the making; a claim whose time cannot be had is removed again.
bool MakeClaim(const std::string& claim, struct stat* stamp, OwnClaim& own) {
  if (mkdir(claim.c_str(), 0777) != 0) return false;
  // The kept listing of the lock's folder follows its claims, which would else make it
  // list a large folder anew at each lock.
  NoteListedName(claim, true);
  const std::string name = NewClaimName();
  own.Hold(name);
  std::string record = claim + "/" + name;
  const int file = open(record.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  // A claim without its record is judged by its folder's time.
  if (file < 0) record = claim;
  else close(file);
  if (stamp && !FreshStat(record.c_str(), *stamp)) {
    RemoveClaim(claim, 0, name);
    own.Let();
    errno = EIO;
    return false;
  }
  return true;
}

// What a claim holds: a claim folder the name of its record (empty when its maker ended
// before making it), with the state of the record or of the folder; a gate that is a file
// its lock file's bytes.
Found ReadClaim(const std::string& claim, std::string& bytes, struct stat& st) {
  bytes.clear();
  DIR* folder = opendir(claim.c_str());
  if (!folder) {
    if (errno != ENOTDIR) return errno == ENOENT ? Found::kGone : Found::kFailed;
    return ReadRecordFile(claim, bytes, st);
  }
  while (const dirent* entry = readdir(folder))
    if (LockRecord::ParseClaimName(entry->d_name).complete) bytes = entry->d_name;
  closedir(folder);
  if (FreshStat((bytes.empty() ? claim : claim + "/" + bytes).c_str(), st, false)) return Found::kRead;
  return errno == ENOENT ? Found::kGone : Found::kFailed;
}

// Removes a claim with what it holds: what a takeover moved into it (a lock file, or a
// claim with its own), then its record (only the one named `only`, where one is: a claim
// of this process's that another may have taken over keeps the other's). A claim that
// cannot be emptied keeps its record, so that its maker is known by it, not judged by the
// claim's age. A share's client that fails for a moment is asked again (DeleteClosedFile).
// Whether it is gone.
bool RemoveClaim(const std::string& claim, int depth, const std::string& only) {
  DIR* folder = opendir(claim.c_str());
  if (!folder) {
    if (!DeleteClosedFile(claim)) return false;
    NoteListedName(claim, false);
    return true;
  }
  std::vector<std::string> records;
  while (const dirent* entry = readdir(folder))
    if (LockRecord::ParseClaimName(entry->d_name).complete && (only.empty() || only == entry->d_name))
      records.push_back(claim + "/" + entry->d_name);
  closedir(folder);
  const std::string moved = claim + kClaimMoved;
  struct stat st;
  const bool emptied = lstat(moved.c_str(), &st) != 0 ||
                       (S_ISDIR(st.st_mode) ? depth < kClaimNesting && RemoveClaim(moved, depth + 1) : DeleteClosedFile(moved));
  if (emptied) {
    for (const std::string& record : records) DeleteClosedFile(record);
    if (DeleteClosedFolder(claim)) {
      NoteListedName(claim, false);
      return true;
    }
  }
  std::fprintf(stderr, "vorun: cannot remove the lock claim %s: %s\n", claim.c_str(), std::strerror(errno));
  return false;
}

// Whether the name (not a link there) is the file open as the descriptor, as the server
// has it; false with errno set also when neither can be looked at.
bool SameFileAs(int file, const std::string& path) {
  struct stat own, named;
  if (fstat(file, &own) != 0 || !FreshStat(path.c_str(), named, false)) return false;
  if (SameFile(own, named)) return true;
  errno = ESTALE;
  return false;
}

// Whether the claim under the name is still the one this process made as `own`; a share's
// client that fails for a moment is asked again.
bool ClaimIsOwn(const std::string& claim, const OwnClaim& own) {
  const auto until = Clock::now() + kClientFaultWait;
  std::string bytes;
  struct stat st;
  for (int attempt = 0;; ++attempt) {
    const Found found = ReadClaim(claim, bytes, st);
    if (found == Found::kRead) return bytes == own.Record();
    if (found != Found::kFailed || !PausedForClientFault(EIO, attempt, until)) return false;
  }
}

// Whether a claim as found is a gate that is a file (a lock file to be, locked as it is
// made), not a claim folder.
bool GateFile(const std::string& bytes, const struct stat& st) {
  return S_ISREG(st.st_mode) && !LockRecord::ParseClaimName(bytes).complete;
}

// Whether a gate file found empty lies on a local disk and has been so for longer than its
// maker takes to lock it, by the machine's own clock, which is the disk's.
bool LeftEmpty(const std::string& path, const struct stat& st) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return OnLocalDisk(FolderOf(path).c_str()) && ElapsedMs(st.st_mtim, now) > kGateMakingMs;
}

// What was found under the name: a lock file's bytes, or what a claim holds.
Found ReadObject(const std::string& path, bool claim, std::string& bytes, struct stat& st) {
  return claim ? ReadClaim(path, bytes, st) : g_seen.ReadAnew(path, bytes, st);
}

// The record in what was found: a claim's record name, or a lock file's bytes.
LockRecord RecordIn(const std::string& bytes) {
  const LockRecord named = LockRecord::ParseClaimName(bytes);
  return named.complete ? named : LockRecord::Parse(bytes);
}

// Gives the file the new name only where none is, in one call where the file system makes
// one exclusive; false (errno EEXIST) where one is. Where it makes none, the name is looked
// at first: the gate that the caller holds keeps every other taker from making it.
bool RenameToFree(const std::string& from, const std::string& to) {
  if (TakeFreeName(from, to)) return true;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return false;
  struct stat st;
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return rename(from.c_str(), to.c_str()) == 0;
}

// Whether a byte-range lock on the file is held: at the locked byte, which a holder of an
// older program covers too with its lock of the whole file. Unknown where the file cannot
// be opened for writing or the file system takes no such lock.
enum class Range { kFree, kHeld, kUnknown };

// A write lock of the locked byte, to be asked or taken.
struct flock LockedByte() {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockedByte;
  lock.l_len = 1;
  return lock;
}

Range ByteRangeOf(const std::string& path) {
  const int file = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return Range::kUnknown;
  struct flock lock = LockedByte();
  const bool asked = fcntl(file, F_OFD_GETLK, &lock) == 0;
  close(file);
  if (!asked) return Range::kUnknown;
  return lock.l_type == F_UNLCK ? Range::kFree : Range::kHeld;
}

// A byte-range lock owned by this descriptor (not by the process), so that a second
// descriptor of the same program is refused as another program would be; whether it was
// taken.
bool LockByteRange(int file) {
  struct flock lock = LockedByte();
  return fcntl(file, F_OFD_SETLK, &lock) == 0;
}

// ---- Judging and taking over ----

// What a lock file or a claim found under its name comes to: the name is free now (to be
// made); held by another; a planted file or a folder that refuses; a file server's
// failure of the moment; changed meanwhile, to be judged again at once.
enum class Judged { kGone, kHeld, kRefused, kFailed, kAgain };

// A create that failed so: refused by the folder, or a failure of the moment.
Judged Refusal(int error, const std::string& path) {
  return FolderRefuses(error, path) ? Judged::kRefused : Judged::kFailed;
}

Judged FromFound(Found found) {
  return found == Found::kGone ? Judged::kAgain : found == Found::kPlanted ? Judged::kRefused : Judged::kFailed;
}

Judged Judge(const std::string& path, bool claim, int depth, FileLock::LeaseSeen& seen);

// Moves what was judged (a lock file, or a claim) into the marker made for its takeover,
// stamped by the file server at `stamp`, to be removed with it: only while it is still
// what was judged, and for a holder not known to have ended, only once it is unrefreshed
// for the lease, by the server's clock or as this program has seen it (what is held
// until then is noted in `seen`). keep is set where another's lock, moved in a moment
// between, could not be put back: the marker then stays.
Judged MoveAside(const std::string& path, bool claim, const std::string& token, bool ended,
                 const struct stat& stamp, const std::string& marker, FileLock::LeaseSeen& seen, bool& keep) {
  std::string bytes;
  struct stat st;
  const Found found = ReadObject(path, claim, bytes, st);
  if (found != Found::kRead) return found == Found::kGone ? Judged::kGone : FromFound(found);
  if (LockToken(RecordIn(bytes), bytes, st) != token) return Judged::kAgain;
  // Its age by the server's clock, or how long this program has seen it unchanged, the
  // longer: a time ahead of the server's clock (a negative age) tells nothing.
  const int64_t lease = LockLeaseMs();
  const int64_t age = std::max(ElapsedMs(st.st_mtim, stamp.st_mtim), SteadyMs() - g_unchanged.Since(path, token, st));
  if (!ended && age < lease) {
    seen.at = SteadyMs();
    seen.nextCheck = seen.at + std::clamp<int64_t>(lease - age, 20, 1000);
    seen.token = token;
    seen.refreshed = st.st_mtim;
    seen.age = age;
    return Judged::kHeld;
  }
  // A file server refuses to rename a file that another program has open: it is tried
  // again later.
  const std::string moved = marker + kClaimMoved;
  if (rename(path.c_str(), moved.c_str()) != 0) return errno == ENOENT ? Judged::kAgain : Judged::kHeld;
  NoteListedName(path, false);
  if (ReadObject(moved, claim, bytes, st) == Found::kRead && LockToken(RecordIn(bytes), bytes, st) != token) {
    // Its holder deleted it and another took the name in the moment between: that one goes
    // back under its name, unless the name is taken again.
    struct stat named;
    keep = lstat(path.c_str(), &named) == 0 || rename(moved.c_str(), path.c_str()) != 0;
    if (!keep) NoteListedName(path, true);
    return Judged::kHeld;
  }
  return Judged::kGone;
}

// Takes over what lies under the name and holds the token: only the taker that made its
// marker (the name with "~" and the token) moves it aside; once the marker is gone, a late
// taker finds the token no longer under the name. A marker found there is judged as the
// claim it is, at any depth: one whose taker is at work stays, one left behind is cleared.
Judged TakeOver(const std::string& path, bool claim, const std::string& token, bool ended, int depth,
                FileLock::LeaseSeen& seen) {
  const std::string marker = path + "~" + token;
  struct stat stamp;
  OwnClaim own;
  if (!MakeClaim(marker, &stamp, own)) {
    if (errno != EEXIST) return Refusal(errno, marker);
    if (depth >= kClaimNesting) return Judged::kHeld;
    // Another takes it over now, or one that did ended in it.
    const Judged marked = Judge(marker, true, depth + 1, seen);
    return marked == Judged::kGone ? Judged::kAgain : marked == Judged::kRefused ? Judged::kRefused : Judged::kHeld;
  }
  bool keep = false;
  const Judged judged = MoveAside(path, claim, token, ended, stamp, marker, seen, keep);
  if (!keep) RemoveClaim(marker, 0, own.Record());
  return judged;
}

// Judges a lock file (or a claim) under the name: held, or left by a holder that has ended
// (then taken over at once), or by one that may have (then taken over once the lease is
// over). A lock file or a claim of this process's that it no longer works with is left over
// and cleared at once (a client that failed its release); a claim lives for a moment, and
// one of another live process's is judged by the lease.
Judged Judge(const std::string& path, bool claim, int depth, FileLock::LeaseSeen& seen) {
  std::string bytes;
  struct stat st;
  const Found found = claim ? ReadClaim(path, bytes, st) : g_seen.Read(path, bytes, st);
  if (found != Found::kRead) return FromFound(found);
  const LockRecord record = RecordIn(bytes);
  bool ended = record.released;
  if (!ended && record.OfThisProcess()) {
    if (claim ? g_live.Holds(bytes) : g_liveTokens.Holds(record.token)) {
      seen.Forget();
      return Judged::kHeld;
    }
    ended = true;
  } else if (!ended && record.OfThisMachine()) {
    if (!record.HolderRuns()) {
      ended = true;
    } else if (!claim) {
      seen.Forget();
      return Judged::kHeld;
    }
  } else if (const bool gate = claim && GateFile(bytes, st); !ended && (!claim || gate)) {
    // A byte-range lock held says the holder lives; a free one says it has ended only where
    // both its holder's file system and this one pass such locks between machines (where
    // this one does not, a lock seen is of this machine's programs, whose records tell). An
    // empty file is one its maker has not written yet, or has not locked yet: a gate file
    // is locked as soon as it is made, so one on a local disk left empty for a moment more
    // is one its maker died in.
    const bool passed = LocksReachOtherMachines(FolderOf(path).c_str());
    const Range range = passed || !record.complete ? ByteRangeOf(path) : Range::kUnknown;
    if (range == Range::kHeld) {
      seen.Forget();
      return Judged::kHeld;
    }
    const bool written = record.complete ? record.locksPassed : !bytes.empty() || (gate && LeftEmpty(path, st));
    ended = range == Range::kFree && passed && written;
  } else if (!ended && bytes.empty()) {
    // A claim folder without its record, which its maker makes at once: on a local disk,
    // one left so for a moment more is one its maker died in, as an empty gate file is.
    ended = LeftEmpty(path, st);
  }
  if (!ended && SteadyMs() < seen.nextCheck) return Judged::kHeld;
  return TakeOver(path, claim, LockToken(record, bytes, st), ended, depth, seen);
}

// Clears the claims left beside a lock file just taken (the markers of takeovers whose
// takers ended or failed before removing them, and theirs): each judged as the claim it
// is, so that one whose taker is at work stays.
void SweepClaims(const std::string& lockPath) {
  const std::string folder = FolderOf(lockPath), name = lockPath.substr(lockPath.rfind('/') + 1) + "~";
  std::vector<std::string> claims;
  ForEachListedName(folder == "." ? std::string() : folder, DiskNameToProgram(name), [&](const ListedName& listed) {
    if (listed.disk.size() > name.size() && listed.disk.starts_with(name)) claims.push_back(listed.disk);
  });
  for (const std::string& claim : claims) {
    FileLock::LeaseSeen seen;
    Judge((folder == "." ? std::string() : folder) + claim, true, 0, seen);
  }
}

// The holder's text of a lock file: its first line, cut to the first characters; false
// when the file cannot be read.
bool HolderText(const std::string& path, std::string& text) {
  struct stat st;
  if (ReadRecordFile(path, text, st) != Found::kRead) return false;
  text = text.substr(0, std::min(text.find('\n'), kHolderTextLength));
  return true;
}

// Shows who holds the lock: "Занят: " with the first characters of the holder's text.
void ShowHolder(const std::string& path) {
  std::string holder;
  if (!HolderText(path, holder)) return;
  CString text;
  text.Format("Занят: %s", holder.c_str());
  AfxMessageBox(text);
}

// ---- A lock's own file ----

// What a look at a lock's own file under its name found: still its own; another's, or
// none (the lock lost); nothing known, for a client's fault of the moment (errno kept) or
// for another failure.
enum class Own { kOwn, kLost, kFault, kUnknown };

// Looks at the lock file under its name: the file made (`own`, its state then) and, where
// a share's client may show a file it knew, holding its record's token.
Own LookAtOwnFile(const std::string& path, const struct stat& own, const std::string& token, bool localDisk) {
  struct stat named;
  if (!FreshStat(path.c_str(), named, false)) return ClientFault(errno) ? Own::kFault : errno == ENOENT ? Own::kLost : Own::kUnknown;
  if (!SameFile(own, named)) return Own::kLost;
  if (localDisk) return Own::kOwn;
  std::string bytes;
  struct stat st;
  switch (ReadRecordFile(path, bytes, st)) {
    case Found::kRead: return LockRecord::Parse(bytes).token == token ? Own::kOwn : Own::kLost;
    case Found::kFailed: return ClientFault(errno) ? Own::kFault : Own::kUnknown;
    default: return Own::kLost;
  }
}

// Marks the record in the open lock file released, so that the next taker takes it at
// once: only while it holds the record.
void WriteReleased(int file, const std::string& record, const std::string& path) {
  std::string now(record.size() + 1, '\0');
  const std::string released = ReleasedLockRecord(record);
  if (pread(file, now.data(), now.size(), 0) == static_cast<ssize_t>(record.size()) &&
      now.compare(0, record.size(), record) == 0 &&
      pwrite(file, released.data(), released.size(), 0) != static_cast<ssize_t>(released.size()))
    std::fprintf(stderr, "vorun: cannot release the lock file %s: %s\n", path.c_str(), std::strerror(errno));
}

// What a lock file's release made of it: deleted; not there as the lock's own (gone, or
// another's), nothing to do; a client's fault, to be tried again; refused (a file server
// that will not delete a file another program has open).
enum class Release { kDeleted, kNotOwn, kFault, kRefused };

// One try at deleting the lock's own file (as LookAtOwnFile judges it).
Release DeleteOwn(const std::string& path, const struct stat& own, const std::string& record, bool localDisk) {
  const Own look = LookAtOwnFile(path, own, LockRecord::Parse(record).token, localDisk);
  if (look != Own::kOwn) return look == Own::kFault ? Release::kFault : Release::kNotOwn;
  if (unlink(path.c_str()) == 0) return Release::kDeleted;
  return ClientFault(errno) ? Release::kFault : errno == ENOENT ? Release::kNotOwn : Release::kRefused;
}

// A lock file that cannot be deleted now is left released in place, for the next taker.
void LeaveReleased(const std::string& path, const std::string& record) {
  std::fprintf(stderr, "vorun: cannot delete the lock file %s: %s\n", path.c_str(), std::strerror(errno));
  const int file = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return;
  WriteReleased(file, record, path);
  close(file);
}

// The release of a lock file whose client failed for a moment, made once it answers again:
// a lock file of this program's is never forgotten held.
void ReleaseLater(const std::string& path, const struct stat& own, const std::string& record, bool localDisk) {
  std::fprintf(stderr, "vorun: the lock file %s is released later: its client failed\n", path.c_str());
  TryAgainLater([path, own, record, localDisk] {
    switch (DeleteOwn(path, own, record, localDisk)) {
      case Release::kFault: return false;
      case Release::kRefused: LeaveReleased(path, record); return true;
      case Release::kDeleted: NoteListedName(path, false); return true;
      default: return true;
    }
  });
}

// ---- The writes the held locks guard ----

// The file a lock file guards, as a key that finds it in any case of its name: F for the
// lock file F + "_lock", the file N of its folder for a lock file "_lock_" + N (a payer's);
// empty for a lock of another name, which guards no one file.
std::string GuardedKey(const std::string& lockPath) {
  const size_t slash = lockPath.rfind('/') + 1;
  std::string name = lockPath.substr(slash);
  if (name.size() > 5 && name.ends_with("_lock")) name.resize(name.size() - 5);
  else if (name.size() > 6 && name.starts_with("_lock_")) name.erase(0, 6);
  else return std::string();
  return lockPath.substr(0, slash) + name;
}

// The key of a file at a native path: its folder as on disk, its name in the program's
// code page without case.
std::string FileKey(const std::string& native) {
  const size_t slash = native.rfind('/') + 1;
  std::string name = DiskNameToProgram(native.substr(slash));
  for (char& c : name) c = cp1251::ToUpper(c);
  return native.substr(0, slash) + name;
}

// The user-interface thread: the refusals are said on it alone.
const std::thread::id g_programThread = std::this_thread::get_id();

// The locks this program holds, by the file each guards; and the files whose writes were
// refused since the last said.
class HeldLocks {
 public:
  void Add(const FileLock* lock, const std::string& lockPath) {
    const std::string guarded = GuardedKey(lockPath);
    if (guarded.empty()) return;
    std::unique_lock<std::shared_mutex> hold(mutex_);
    byFile_.emplace(FileKey(guarded), lock);
    keyOf_[lock] = FileKey(guarded);
    count_ = keyOf_.size();
  }

  // Once it returns, no check of the lock is under way.
  void Remove(const FileLock* lock) {
    if (count_ == 0) return;
    std::unique_lock<std::shared_mutex> hold(mutex_);
    const auto key = keyOf_.find(lock);
    if (key == keyOf_.end()) return;
    for (auto [it, end] = byFile_.equal_range(key->second); it != end; ++it)
      if (it->second == lock) {
        byFile_.erase(it);
        break;
      }
    keyOf_.erase(key);
    count_ = keyOf_.size();
  }

  // Whether a lock of the program guards the file at the native path.
  bool Guards(const std::string& native) {
    if (count_ == 0) return false;
    std::shared_lock<std::shared_mutex> hold(mutex_);
    return byFile_.count(FileKey(native)) != 0;
  }

  // Whether every lock held of the file at the native path is still this program's: right
  // before a write, still its own file and refreshed within half the lease (StillHeld);
  // right after one, still its own file under its name (FileStillOwn).
  bool Holds(const std::string& native, GuardLook look) {
    if (count_ == 0) return true;
    bool held = true;
    {
      std::shared_lock<std::shared_mutex> hold(mutex_);
      for (auto [it, end] = byFile_.equal_range(FileKey(native)); it != end; ++it)
        if (!(look == GuardLook::kBefore ? it->second->StillHeld() : it->second->FileStillOwn())) held = false;
    }
    if (!held)
      std::fprintf(stderr, "vorun: the lock of %s is lost %s: the write is refused\n", native.c_str(),
                   look == GuardLook::kBefore ? "before the write" : "during the write");
    return held;
  }

  // Whether a lock of the file at the native path is held and every one held is still
  // this program's.
  bool HeldStill(const std::string& native) {
    if (count_ == 0) return false;
    std::shared_lock<std::shared_mutex> hold(mutex_);
    auto [it, end] = byFile_.equal_range(FileKey(native));
    if (it == end) return false;
    for (; it != end; ++it)
      if (!it->second->StillHeld()) return false;
    return true;
  }

  // A write refused so, kept to be said.
  void Note(const std::string& native, GuardRefusal refusal) {
    std::lock_guard<std::mutex> hold(unsaidMutex_);
    const bool putBack = refusal != GuardRefusal::kNotPutBack;
    if (std::find(unsaid_.begin(), unsaid_.end(), std::make_pair(native, putBack)) == unsaid_.end())
      unsaid_.emplace_back(native, putBack);
  }

  // "Блокировка потеряна: " and the files refused, on the user-interface thread: those
  // left as they were, then those written over that could not get their file back.
  void Say() {
    if (std::this_thread::get_id() != g_programThread) return;
    std::vector<std::pair<std::string, bool>> refused;
    {
      std::lock_guard<std::mutex> hold(unsaidMutex_);
      refused.swap(unsaid_);
    }
    for (const bool putBack : {true, false}) {
      std::vector<std::string> files;
      for (const auto& [native, back] : refused)
        if (back == putBack) files.push_back(native);
      if (files.empty()) continue;
      constexpr size_t kListed = 10;
      CString text = "Блокировка потеряна:";
      text += files.size() == 1 ? " " : "\n";
      for (size_t i = 0; i < files.size() && i < kListed; ++i) text += (i ? "\n" : "") + cp1251::FromUtf8(files[i]);
      if (files.size() > kListed) text.AppendFormat("\n... и еще %d", static_cast<int>(files.size() - kListed));
      text += "\n\nПрограмма не работала дольше срока блокировки, и файл мог взять другой пользователь. ";
      text += putBack ? "Изменения в него не записаны."
                      : "Запись была сделана, и то, что в нем было, вернуть не удалось: проверьте, что в нем сохранено.";
      AfxMessageBox(text, MB_OK | MB_ICONERROR);
    }
  }

 private:
  std::shared_mutex mutex_;
  std::unordered_multimap<std::string, const FileLock*> byFile_;
  std::unordered_map<const FileLock*, std::string> keyOf_;
  std::atomic<size_t> count_{0};
  std::mutex unsaidMutex_;
  std::vector<std::pair<std::string, bool>> unsaid_;  // native paths, and whether each is as it was
};
HeldLocks g_held;

bool Guards(const std::string& native) { return g_held.Guards(native); }
bool Holds(const std::string& native, GuardLook look) { return g_held.Holds(native, look); }
void NoteRefused(const std::string& native, GuardRefusal refusal) { g_held.Note(native, refusal); }
void SayRefused() { g_held.Say(); }
const bool g_guardSet = (SetPlaceGuard({&Guards, &Holds, &NoteRefused, &SayRefused}), true);

LeaseWaitView* g_leaseView = nullptr;

}  // namespace file_lock

LeaseWaitView* SetLeaseWaitView(LeaseWaitView* view) { return std::exchange(file_lock::g_leaseView, view); }

bool LockOfFileStillHeld(const char* path) { return file_lock::g_held.HeldStill(NativePath(path)); }

void SayLockOfFileLost(const char* path) {
  file_lock::g_held.Note(NativePath(path), GuardRefusal::kRefused);
  file_lock::g_held.Say();
}

int LockLeaseMs() {
  const char* text = std::getenv("VORUN_LOCK_LEASE_MS");
  const int lease = text ? std::atoi(text) : 0;
  return lease >= 50 ? lease : 30000;
}

FileLock::~FileLock() { Close(); }

void FileLock::Close() {
  if (m_file < 0) return;
  file_lock::g_held.Remove(this);
  StopRefreshing(this);
  file_lock::g_liveTokens.Remove(m_token);
  m_lease.reset();
  const std::string released = ReleasedLockRecord(m_record);
  if (pwrite(m_file, released.data(), released.size(), 0) != static_cast<ssize_t>(released.size()))
    std::fprintf(stderr, "vorun: cannot release the lock file %s: %s\n", m_lockPath.c_str(), std::strerror(errno));
  close(m_file);
  m_file = -1;
}

bool FileLock::Lock(const char* path, const char* holder) {
  if (TryLock(path, holder)) return true;
  file_lock::ShowHolder(m_lockPath);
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

void FileLock::Aim(const char* lockPathText) {
  Close();
  struct stat st;
  NameSeen seen;
  std::string path = NativePath(lockPathText, st, seen);
  if (path != m_lockPath) m_seen = LeaseSeen();
  m_lockPath = std::move(path);
  // A local disk shows every name at once; a share's client may answer from what it kept.
  m_seenFree = seen == NameSeen::kAbsent && OnLocalDisk(file_lock::FolderOf(m_lockPath).c_str());
}

FileLock::Attempt FileLock::TryOnce(const char* holder) {
  // A name taken again each time it was free is another's.
  Attempt last = Attempt::kHeld;
  for (int attempt = 0; attempt < file_lock::kLockAttempts; ++attempt) {
    const Attempt now = LookOnce(holder);
    if (now != Attempt::kAgain && now != Attempt::kFailed) return now;
    last = now == Attempt::kFailed ? Attempt::kFailed : Attempt::kHeld;
  }
  return last;
}

namespace file_lock {

FileLock::Attempt AttemptOf(Judged judged) {
  switch (judged) {
    case Judged::kHeld: return FileLock::Attempt::kHeld;
    case Judged::kRefused: return FileLock::Attempt::kRefused;
    case Judged::kFailed: return FileLock::Attempt::kFailed;
    default: return FileLock::Attempt::kAgain;
  }
}

}  // namespace file_lock

FileLock::Attempt FileLock::LookOnce(const char* holder) {
  using namespace file_lock;
  // A lock file there is judged without the gate, a free name is taken (the name that Aim
  // has just found free, at once).
  if (!std::exchange(m_seenFree, false)) {
    struct stat st;
    if (FreshStat(m_lockPath.c_str(), st, false)) return AttemptOf(Judge(m_lockPath, false, 0, m_seen));
    if (errno != ENOENT) return AttemptOf(Refusal(errno, m_lockPath));
  }
  return TakeFree(holder);
}

FileLock::Attempt FileLock::TakeFree(const char* holder) {
  using namespace file_lock;
  const int64_t started = BootMs();
  const std::string gate = m_lockPath + "~";
  const std::string folder = FolderOf(m_lockPath);
  // Where exclusive creates of files reach the server, the gate is the lock file to be: made
  // exclusively, written whole, and given the lock file's name where none is. Elsewhere it
  // is a claim folder, inside which the lock file is made.
  const bool gateFile = CreatesExclusively(folder.c_str());
  OwnClaim own;
  int file = gateFile ? open(gate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)
                      : -1;
  if (gateFile ? file < 0 : !MakeClaim(gate, nullptr, own))
    return AttemptOf(errno == EEXIST ? Judge(gate, true, 0, m_seen) : Refusal(errno, gate));
  // The record says that byte-range locks pass only where this one was taken; another
  // lock file is judged by its lease.
  const bool passes = LocksReachOtherMachines(folder.c_str());
  LiveToken live;
  int error = 0;
  if (gateFile) {
    // The byte-range lock is there before the name: a taker finds it held at once. The
    // gate, which lives for a moment, is not noted in the kept listing: the lock file is.
    m_record = NewLockRecord(holder, LockByteRange(file) && passes);
    live.Hold(m_record);
    // The lock holds even when its text cannot be written.
    WriteText(file, m_record);
    // A taker stalled here past the lease may have had its gate taken over: only its own
    // gate becomes the lock file, and another's is left to its maker.
    const bool ownGate = SameFileAs(file, gate);
    if (!ownGate || !RenameToFree(gate, m_lockPath)) {
      error = ownGate ? errno : EEXIST;
      close(file);
      file = -1;
      if (ownGate) DeleteClosedFile(gate);
    }
  } else {
    // Looked for again inside the gate: one made since the look before is another's, and
    // a share's client creates a file that is there without asking the server.
    struct stat st;
    error = !FreshStat(m_lockPath.c_str(), st, false) && errno == ENOENT ? 0 : EEXIST;
    if (!error) {
      file = open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
      if (file < 0) error = errno;
    }
    // A taker stalled here past the lease may have had its gate taken over and the lock
    // file made by another, which this create opened: it writes nothing and tries again.
    const bool ownGate = ClaimIsOwn(gate, own);
    if (file >= 0 && !ownGate) {
      close(file);
      file = -1;
      error = EEXIST;
    }
    if (file >= 0) {
      m_record = NewLockRecord(holder, LockByteRange(file) && passes);
      live.Hold(m_record);
      // The lock holds even when its text cannot be written.
      WriteText(file, m_record);
    }
    // The gate opens once the lock file is whole.
    if (ownGate) RemoveClaim(gate, 0, own.Record());
  }
  if (file < 0) return error == EEXIST ? Attempt::kAgain : AttemptOf(Refusal(error, m_lockPath));
  // The folder's kept listing follows the lock file, so that the next lookup in a busy
  // folder need not list it anew.
  NoteListedName(m_lockPath, true);
  NoteLockFileMs(BootMs() - started);
  live.Keep();
  Hold(file, started);
  SweepClaims(m_lockPath);
  return Attempt::kTaken;
}

void FileLock::Hold(int file, int64_t takenAt) {
  m_file = file;
  m_token = LockRecord::Parse(m_record).token;
  m_localDisk = OnLocalDisk(file_lock::FolderOf(m_lockPath).c_str());
  m_lease = std::make_shared<LockLease>();
  m_lease->refreshedAt = takenAt;
  file_lock::g_held.Add(this, m_lockPath);
  RefreshWhileHeld(this, m_lockPath, m_record, m_lease);
}

bool FileLock::OwnFileUnderName() const {
  using namespace file_lock;
  // A client's fault of the moment is asked again, as the other calls on a share are.
  const auto until = Clock::now() + kClientFaultWait;
  struct stat own;
  for (int attempt = 0;; ++attempt) {
    const Own look = fstat(m_file, &own) == 0 ? LookAtOwnFile(m_lockPath, own, m_token, m_localDisk)
                                              : ClientFault(errno) ? Own::kFault : Own::kUnknown;
    if (look == Own::kOwn) return true;
    if (look == Own::kLost) m_lease->lost = true;
    if (look != Own::kFault || !PausedForClientFault(errno, attempt, until)) return false;
  }
}

bool FileLock::StillHeld() const {
  if (m_file < 0 || !m_lease || m_lease->lost) return false;
  // A margin of half the lease: a taker waits for the whole of it after the last refresh.
  return BootMs() - m_lease->refreshedAt.load() < LockLeaseMs() / 2 && OwnFileUnderName();
}

bool FileLock::FileStillOwn() const { return m_file >= 0 && m_lease && OwnFileUnderName(); }

bool FileLock::TryLockNamed(const char* lockPathText, const char* holder) {
  Aim(lockPathText);
  const Attempt attempt = TryOnce(holder);
  m_heldByOther = attempt == Attempt::kHeld;
  m_cannotCreate = attempt == Attempt::kRefused || attempt == Attempt::kFailed;
  return attempt == Attempt::kTaken;
}

bool FileLock::WaitLockNamed(const char* lockPathText, const char* holder, int milliseconds, bool tell) {
  using namespace file_lock;
  const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
  Aim(lockPathText);
  bool waited = false, shown = false;
  LeaseSeen first;  // the holder judged by its lease, as first seen in the wait
  Attempt attempt;
  while ((attempt = TryOnce(holder)) != Attempt::kTaken && attempt != Attempt::kRefused) {
    if (attempt == Attempt::kHeld && !m_seen.token.empty() && m_seen.token != first.token) first = m_seen;
    if (Clock::now() >= until) {
      int64_t left = 0;
      if (milliseconds <= 0 || attempt != Attempt::kHeld || !WaitsForLease(first, left)) break;
      // Known to have stopped once its file is older than two of its refreshes.
      if (m_seen.age + (SteadyMs() - m_seen.at) >= LockLeaseMs() / 3 && g_leaseView) {
        std::string text;
        HolderText(m_lockPath, text);
        shown = true;
        if (!g_leaseView->Waiting(text.c_str(), static_cast<int>((std::max<int64_t>(left, 0) + 999) / 1000))) break;
      }
    }
    if (!waited) UiBeginLockWait();
    waited = true;
    UiPumpWhileLockAwaited();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (shown) g_leaseView->Done();
  if (waited) UiEndLockWait();
  m_heldByOther = attempt == Attempt::kHeld;
  m_cannotCreate = attempt == Attempt::kRefused || attempt == Attempt::kFailed;
  if (tell && m_heldByOther) ShowHolder(m_lockPath);
  return attempt == Attempt::kTaken;
}

bool FileLock::WaitsForLease(const LeaseSeen& first, int64_t& left) const {
  const auto same = [](const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  };
  if (first.token.empty() || m_seen.token != first.token || !same(m_seen.refreshed, first.refreshed)) return false;
  // The lock file refreshed since, looked at without judging it again: its holder lives.
  struct stat st;
  if (FreshStat(m_lockPath.c_str(), st, false) && !same(st.st_mtim, first.refreshed)) return false;
  left = LockLeaseMs() - (m_seen.age + (file_lock::SteadyMs() - m_seen.at));
  // A lock the server keeps from being taken over past its lease (a file server that will
  // not rename a file another workstation's session has open) is not waited for further.
  return left > -file_lock::kLeaseSlackMs;
}

void FileLock::Unlock() {
  if (Delete()) NoteListedName(m_lockPath, false);
}

void FileLock::UnlockTogether(std::deque<FileLock>& locks) {
  std::vector<FileLock*> each;
  for (FileLock& lock : locks) each.push_back(&lock);
  UnlockAll(each);
}

void FileLock::UnlockTogether(const std::vector<std::unique_ptr<FileLock>>& locks) {
  std::vector<FileLock*> each;
  for (const std::unique_ptr<FileLock>& lock : locks)
    if (lock) each.push_back(lock.get());
  UnlockAll(each);
}

void FileLock::UnlockAll(const std::vector<FileLock*>& locks) {
  std::vector<char> deleted(locks.size(), 0);
  RunOnIoThreads(locks.size(), [&](size_t i) { deleted[i] = locks[i]->Delete(); });
  std::vector<std::pair<std::string, bool>> removed;
  for (size_t i = 0; i < locks.size(); ++i)
    if (deleted[i]) removed.emplace_back(locks[i]->m_lockPath, false);
  NoteListedNames(removed);
}

bool FileLock::Delete() {
  using namespace file_lock;
  if (m_file < 0) return false;
  g_held.Remove(this);
  StopRefreshing(this);
  g_liveTokens.Remove(m_token);
  struct stat own;
  const bool known = fstat(m_file, &own) == 0;
  // Deleted while still held, so nobody takes a lock file that is about to go; never the
  // file of another that took the name over a lease this program failed to keep.
  Release release = known ? DeleteOwn(m_lockPath, own, m_record, m_localDisk) : Release::kNotOwn;
  // This program's file, wherever it is now, says it is let go.
  if (release == Release::kNotOwn) WriteReleased(m_file, m_record, m_lockPath);
  m_lease.reset();
  close(m_file);
  m_file = -1;
  // A file server refuses to delete a file that is open: ours, until it is closed, and for
  // a moment one that another program reads to see who holds it.
  const auto until = Clock::now() + std::chrono::seconds(1);
  while (release == Release::kRefused && Clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    release = DeleteOwn(m_lockPath, own, m_record, m_localDisk);
  }
  if (release == Release::kRefused) LeaveReleased(m_lockPath, m_record);
  if (release == Release::kFault) ReleaseLater(m_lockPath, own, m_record, m_localDisk);
  return release == Release::kDeleted;
}

size_t LocksPerCommit() {
  static const size_t files = std::clamp<size_t>(OpenFilesLimit() / 2, 16, 4096);
  // A round refreshes kRefreshThreads lock files at a time, each as slow as the slowest of late.
  const int64_t each = std::max<int64_t>(RecentLockFileMs(), 1);
  const size_t round = kRefreshThreads * static_cast<size_t>(std::max<int64_t>(LockLeaseMs() / 3 / each, 1));
  return std::min(files, round);
}
