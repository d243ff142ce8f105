#include "common/shared_change.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <thread>

#include <pugixml.hpp>

#include "common/action_log.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/xml_file.h"
#include "platform/sys/file_system.h"
#include "platform/sys/name_below.h"
#include "platform/sys/system_info.h"
#include "platform/ui_services.h"

namespace shared_change {

constexpr char kPrefix[] = ".~vorun-change~";
constexpr char kRecordEnd[] = ".rec";
constexpr char kCopyEnd[] = ".new";
// How many later seconds a set-aside name is looked for in when its own is taken.
constexpr int kLaterSeconds = 60;
// A change left is completed under the locks of its files, each waited for as a save waits.
constexpr int kLockWaitMs = 5000;
// A record that cannot be deleted (a file server refuses it while another client reads
// it) is tried again this many times, a longer pause each time.
constexpr int kRemoveAttempts = 5;
constexpr int kRemovePauseMs = 20;
// What a record keeps as the digest of no file.
constexpr char kNoFile[] = "-";

thread_local SharedChange* g_collecting = nullptr;

// The folder part of a path (with its closing separator) and the name after it.
size_t NameStart(const CString& path) {
  const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  return static_cast<size_t>(cut + 1);
}
CString FolderOf(const CString& path) { return path.Left(static_cast<int>(NameStart(path))); }
CString NameOf(const CString& path) { return path.Mid(static_cast<int>(NameStart(path))); }

// The name beside the named file, in its folder; none when `last` is no bare file name.
std::optional<NameBelow> Beside(const NameBelow& name, const CString& last) {
  return NameBelow::Relative(name.Folder(), FolderOf(name.Name()) + last);
}

// The record of a change beside the file whose lock it is made under.
std::optional<NameBelow> RecordOf(const NameBelow& place) {
  return Beside(place, kPrefix + place.Last() + kRecordEnd);
}
// The same of a file the program names itself (one whose lock it takes).
std::optional<NameBelow> RecordOfFile(const CString& path) {
  return NameBelow::Bare(FolderOf(path), kPrefix + NameOf(path) + kRecordEnd);
}

// A name no other change takes: a random GUID's digits (the time and the process where
// no random bytes can be had).
CString NewChangeId() {
  std::array<uint8_t, 16> guid{};
  CString id;
  if (!CreateGuid(guid)) {
    id.Format("%ld%d%u", static_cast<long>(CTime::GetCurrentTime().GetTime()), static_cast<int>(OwnProcessId()),
              GetTickCount());
    return id;
  }
  for (uint8_t byte : guid) {
    CString two;
    two.Format("%02x", byte);
    id += two;
  }
  return id;
}

bool IsLowerHex(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The SHA-256 of the bytes in hexadecimal, as a record keeps the files it read and the
// copies it wrote: a digest that every workstation computes alike.
std::string Digest(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return std::string();
  static const char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 15];
  }
  return text;
}

bool IsDigest(const std::string& text) { return text.size() == 64 && IsLowerHex(text); }

// The data folder a path lies in (the innermost); null for none.
const DataFolder* FolderHolding(const CString& path) {
  const DataFolder* within = nullptr;
  for (const DataFolder& folder : DataFolders())
    if (!folder.folder->IsEmpty() && path.Left(folder.folder->GetLength()) == *folder.folder &&
        (!within || folder.folder->GetLength() > within->folder->GetLength()))
      within = &folder;
  return within;
}

// A path as a record names it: the vorun.ini key of the data folder it lies in and the
// rest, so that a workstation that mounts the tree elsewhere finds the same file.
void NamePortably(const NameBelow& name, pugi::xml_node entry, const char* key, const char* rest) {
  XmlAddAttr(entry, key, FolderHolding(name.Folder())->key);
  XmlAddAttr(entry, rest, name.Name());
}

// A file the program names below the data folder it lies in; none for a path in none.
std::optional<NameBelow> BelowDataFolder(const CString& path) {
  const DataFolder* within = FolderHolding(path);
  if (!within) return std::nullopt;
  return NameBelow::Relative(*within->folder, path.Mid(within->folder->GetLength()));
}

// The file a record's entry names below the data folder of its key: each name of its
// path a bare file name; none for an entry that names none there.
std::optional<NameBelow> PathNamed(pugi::xml_node entry, const char* keyName, const char* restName) {
  const std::string_view key = entry.attribute(keyName).value();
  for (const DataFolder& folder : DataFolders())
    if (!folder.folder->IsEmpty() && key == folder.key)
      return NameBelow::Relative(*folder.folder, entry.attribute(restName).value());
  return std::nullopt;
}

// A change's name as this program makes them: hexadecimal digits.
bool IsChangeId(const CString& id) { return !id.IsEmpty() && IsLowerHex(id.str()); }

bool SamePath(const CString& a, const CString& b) { return a == b || NativePath(a) == NativePath(b); }
bool SamePath(const NameBelow& a, const NameBelow& b) { return SamePath(a.FullPath(), b.FullPath()); }

// What a record holds: the change's name and each of its files, with the name a file set
// aside goes to (none for a file written from its copy), the file whose lock it is
// changed under (itself, or its list), the digest of the file as the change read it (or
// of none, for a new file) and that of the copy that replaces it. Each is a name below
// its data folder.
struct Record {
  CString id;
  struct Entry {
    NameBelow path;
    std::optional<NameBelow> aside;
    NameBelow lock;
    std::string read;
    std::string written;  // empty for a file set aside
  };
  std::vector<Entry> entries;

  // The files beside which its records lie: those whose locks it is made under.
  std::vector<NameBelow> Places() const {
    std::vector<NameBelow> places;
    for (const Entry& entry : entries)
      if (std::none_of(places.begin(), places.end(), [&](const NameBelow& p) { return SamePath(p, entry.lock); }))
        places.push_back(entry.lock);
    return places;
  }
  // The copy that replaces the i-th file: named after the file whose lock guards it (and
  // the entry, for a file under its list's lock).
  std::optional<NameBelow> Copy(size_t i) const {
    const Entry& entry = entries[i];
    if (SamePath(entry.lock, entry.path)) return Beside(entry.path, kPrefix + entry.path.Last() + "." + id + kCopyEnd);
    CString which;
    which.Format("-%d", static_cast<int>(i));
    return Beside(entry.lock, kPrefix + entry.lock.Last() + "." + id + which + kCopyEnd);
  }
  // The entry before the i-th that sets its path aside, whose place the i-th takes as a
  // new file; entries.size() for none.
  size_t FreedBy(size_t i) const {
    for (size_t j = 0; j < i; ++j)
      if (entries[j].aside && SamePath(entries[j].path, entries[i].path)) return j;
    return entries.size();
  }
};

std::string RecordText(const Record& record) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("CHANGE");
  XmlAddAttr(root, "ID", record.id);
  for (const Record::Entry& e : record.entries) {
    pugi::xml_node entry = root.append_child("F");
    NamePortably(e.path, entry, "D", "N");
    if (e.aside) XmlAddAttr(entry, "A", e.aside->Last());
    if (!SamePath(e.lock, e.path)) NamePortably(e.lock, entry, "LD", "LN");
    XmlAddAttr(entry, "R", e.read.c_str());
    if (!e.aside) XmlAddAttr(entry, "W", e.written.c_str());
  }
  return XmlFileText(doc);
}

bool AllDigits(const CString& text) {
  return !text.IsEmpty() &&
         std::all_of(text.GetString(), text.GetString() + text.GetLength(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the name is one the file so named is set aside to in its folder: "<name>_<seconds>"
// (SetAsideName) or "_<seconds><name>" (BackupName).
bool IsAsideNameOf(const CString& name, const CString& aside) {
  const int length = name.GetLength();
  if (aside.Find('\\') >= 0 || aside.Find('/') >= 0 || aside.GetLength() <= length + 1) return false;
  const CString seconds = aside.Mid(length + 1);
  if (aside.Left(length + 1) == name + "_" && AllDigits(seconds)) return true;
  return aside.Left(1) == "_" && aside.Right(length) == name && AllDigits(aside.Mid(1, aside.GetLength() - length - 1));
}

// Whether an entry's digests are of the form the program writes: the file read (or none),
// and the copy's for a write; a file set aside was there.
bool DigestsOfForm(const Record::Entry& entry) {
  if (entry.aside) return IsDigest(entry.read) && entry.written.empty();
  return (entry.read == kNoFile || IsDigest(entry.read)) && IsDigest(entry.written);
}

// What a name of a change holds: nothing, a regular file (with the digest of its bytes),
// a file that does not read now, or what no change makes there (a folder, a link on the
// way or at the name, a device). It is read only when it is a regular file below its
// folder.
struct Seen {
  enum Kind { kNone, kFile, kUnread, kOther } kind = kNone;
  std::string digest;
};

Seen Look(const NameBelow& name, std::string* bytes = nullptr) {
  Seen seen;
  std::string read;
  if (ReadWholeFile(name, read)) {
    seen.kind = Seen::kFile;
    seen.digest = Digest(read);
    if (bytes) *bytes = std::move(read);
    return seen;
  }
  const int error = errno;
  seen.kind = error == ENOENT                                                        ? Seen::kNone
              : error == ELOOP || error == EINVAL || error == ENOTDIR || error == EXDEV ? Seen::kOther
                                                                                     : Seen::kUnread;
  return seen;
}

enum class RecordRead { missing, unread, foreign, read };

// The record under the name: missing, unread (it is there and its read failed), foreign
// (not a record this program writes: no regular file, a name that leaves its data folder,
// a set-aside name of another form, a record of a version that kept no digests) or read.
RecordRead ReadRecord(const NameBelow& name, Record& record) {
  std::string text;
  const Seen seen = Look(name, &text);
  if (seen.kind != Seen::kFile)
    return seen.kind == Seen::kNone ? RecordRead::missing : seen.kind == Seen::kUnread ? RecordRead::unread
                                                                                        : RecordRead::foreign;
  pugi::xml_document doc;
  if (!LoadXmlBufferInPlace(doc, text)) return RecordRead::foreign;
  const pugi::xml_node root = doc.child("CHANGE");
  record.id = root.attribute("ID").value();
  record.entries.clear();
  for (pugi::xml_node entry = root.child("F"); entry; entry = entry.next_sibling("F")) {
    const std::optional<NameBelow> path = PathNamed(entry, "D", "N");
    const CString aside = entry.attribute("A").value();
    const std::optional<NameBelow> lock = entry.attribute("LN") ? PathNamed(entry, "LD", "LN") : path;
    if (!path || !lock) return RecordRead::foreign;
    const std::optional<NameBelow> asideName = aside.IsEmpty() ? std::nullopt : Beside(*path, aside);
    if (!aside.IsEmpty() && !(asideName && IsAsideNameOf(path->Last(), aside))) return RecordRead::foreign;
    record.entries.push_back({*path, asideName, *lock, entry.attribute("R").value(), entry.attribute("W").value()});
    if (!DigestsOfForm(record.entries.back())) return RecordRead::foreign;
  }
  return IsChangeId(record.id) && !record.entries.empty() ? RecordRead::read : RecordRead::foreign;
}

// Whether the record under the name is one of the change so named.
bool IsRecordOf(const std::optional<NameBelow>& name, const CString& id) {
  Record found;
  return name && ReadRecord(*name, found) == RecordRead::read && found.id == id;
}
// The same of the record beside the file.
bool HasRecord(const NameBelow& place, const CString& id) { return IsRecordOf(RecordOf(place), id); }

// Whether the locks a change acts under are still its own; asked before each of its
// steps, so that a holder that lost one touches no copy or record, its own or another's.
using StillHeld = std::function<bool()>;

// Removes a copy of the change: the name itself, never what a link there names; a folder
// at the name is no copy and stays.
bool RemoveIfThere(const std::optional<NameBelow>& name) {
  return !name || DeleteFileAt(*name) || errno == ENOENT || errno == EISDIR;
}

bool RemoveCopies(const Record& record, const StillHeld& held) {
  bool removed = true;
  for (size_t i = 0; i < record.entries.size(); ++i) {
    if (record.entries[i].aside) continue;
    if (!held()) return false;
    removed = RemoveIfThere(record.Copy(i)) && removed;
  }
  return removed;
}

// Removes the change's records, each only while it is one of this change; a delete the
// file system refuses for a moment is tried again.
bool RemoveRecords(const Record& record, const StillHeld& held) {
  for (int attempt = 0;; ++attempt) {
    bool removed = true;
    for (const NameBelow& place : record.Places()) {
      if (!HasRecord(place, record.id)) continue;
      if (!held()) return false;
      removed = DeleteFileAt(*RecordOf(place)) && removed;
    }
    if (removed) return true;
    if (attempt + 1 >= kRemoveAttempts) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kRemovePauseMs << attempt));
  }
}

// A change put in place loses its copies, then its records; one taken back (its files as
// before it) its records, then its copies. So a change whose records are not all there has
// either every copy, its files untouched, or none and every file put in place.
bool RemoveMade(const Record& record, const StillHeld& held) {
  return RemoveCopies(record, held) && RemoveRecords(record, held);
}
bool RemoveTakenBack(const Record& record, const StillHeld& held) {
  return RemoveRecords(record, held) && RemoveCopies(record, held);
}

// Whether the files of a change whose records are not all there were put in place: no
// copy is left and every file to be set aside is under its new name (which was free).
bool WasMade(const Record& record) {
  for (size_t i = 0; i < record.entries.size(); ++i) {
    const Record::Entry& entry = record.entries[i];
    const std::optional<NameBelow> copy = record.Copy(i);
    if (entry.aside ? Look(*entry.aside).kind != Seen::kFile : copy && Look(*copy).kind != Seen::kNone) return false;
  }
  return true;
}

// Where a file of a change stands: as the change read it, as it leaves it (both, where
// the two are the same bytes), neither (saved, made or removed by another since), not to
// be judged now (it does not read), or what the change never leaves there.
enum class Stand { kBefore, kAfter, kBoth, kOther, kUnread, kForeign };

Stand StandOf(const Seen& seen) {
  return seen.kind == Seen::kOther ? Stand::kForeign : seen.kind == Seen::kUnread ? Stand::kUnread : Stand::kOther;
}

Stand StandOfWrite(const Record& record, size_t i) {
  const Record::Entry& entry = record.entries[i];
  const Seen now = Look(entry.path);
  if (now.kind == Seen::kNone) return entry.read == kNoFile ? Stand::kBefore : Stand::kOther;
  if (now.kind != Seen::kFile) return StandOf(now);
  const size_t freedBy = record.FreedBy(i);
  // The file still to be set aside by the entry before, its move not made or cut short.
  const bool asRead = now.digest == entry.read ||
                      (freedBy < record.entries.size() && now.digest == record.entries[freedBy].read);
  const bool made = now.digest == entry.written;
  return asRead && made ? Stand::kBoth : made ? Stand::kAfter : asRead ? Stand::kBefore : Stand::kOther;
}

Stand StandOfAside(const Record::Entry& entry) {
  const Seen from = Look(entry.path), to = Look(*entry.aside);
  if (from.kind == Seen::kOther || to.kind == Seen::kOther) return Stand::kForeign;
  if (from.kind == Seen::kUnread || to.kind == Seen::kUnread) return Stand::kUnread;
  if (to.kind == Seen::kFile) return to.digest == entry.read ? Stand::kAfter : Stand::kOther;
  return from.kind == Seen::kFile && from.digest == entry.read ? Stand::kBefore : Stand::kOther;
}

// A change whose records are all there, judged under its locks: where each file stands,
// and the bytes of the copies of those still to be written.
struct Judged {
  std::vector<Stand> stands;
  std::vector<std::string> copies;
  bool foreign = false;  // names what no change of this program leaves: it can never complete
  bool unread = false;   // a file or copy that does not read now
  bool whole = true;     // each file not yet changed has its copy: the change can be completed
  size_t lastMade = 0;   // one past the last file the change is known to have changed
};

Judged Judge(const Record& record) {
  Judged judged;
  const size_t count = record.entries.size();
  judged.stands.resize(count);
  judged.copies.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const Record::Entry& entry = record.entries[i];
    Stand& stand = judged.stands[i];
    stand = entry.aside ? StandOfAside(entry) : StandOfWrite(record, i);
    if (stand == Stand::kAfter) judged.lastMade = i + 1;
    if (stand == Stand::kBefore && !entry.aside) {
      // Its copy is read only when it is a regular file; it must hold the bytes the record
      // names.
      const std::optional<NameBelow> name = record.Copy(i);
      const Seen copy = name ? Look(*name, &judged.copies[i]) : Seen();
      if (copy.kind == Seen::kOther) stand = Stand::kForeign;
      else if (copy.kind == Seen::kUnread) stand = Stand::kUnread;
      else if (copy.kind != Seen::kFile || copy.digest != entry.written) judged.whole = false;
    }
    judged.foreign = judged.foreign || stand == Stand::kForeign;
    judged.unread = judged.unread || stand == Stand::kUnread;
  }
  // The files are put in place in order: one changed since that lies after the last the
  // change is known to have changed was changed before the change reached it.
  for (size_t i = judged.lastMade; i < count; ++i)
    if (judged.stands[i] == Stand::kOther) judged.whole = false;
  return judged;
}

// Puts in place, in the order of the change, each file not changed yet: a file to be set
// aside goes to its new name (a move cut short between its link and its unlink left it
// under both, and loses the old), a file to be written gets its copy's bytes, over the
// file as read or as a new file where none was.
bool CompleteJudged(const Record& record, const Judged& judged, const StillHeld& held) {
  for (size_t i = 0; i < record.entries.size(); ++i) {
    const Record::Entry& entry = record.entries[i];
    const Stand stand = judged.stands[i];
    if (!held()) return false;
    if (entry.aside) {
      const bool moved = stand == Stand::kBefore   ? MoveFileNoReplace(entry.path, *entry.aside)
                         : stand == Stand::kAfter && Look(entry.path).digest == entry.read ? DeleteFileAt(entry.path)
                                                                                            : true;
      if (!moved) return false;
      continue;
    }
    if (stand != Stand::kBefore) continue;
    const std::string& bytes = judged.copies[i];
    if (!(entry.read == kNoFile ? WriteNewFile(entry.path, bytes) : WriteWholeFile(entry.path, bytes))) return false;
  }
  return true;
}

// Takes back, last first, what the change made of its files without writing over a file
// changed since: a new file is removed, a file set aside goes back to its name where that
// is free. A file written over cannot get its former bytes back: it goes to notBack, as
// does a file set aside whose name another file took meanwhile.
bool TakeBackJudged(const Record& record, const Judged& judged, const StillHeld& held, std::vector<size_t>& notBack) {
  for (size_t i = record.entries.size(); i-- > 0;) {
    const Record::Entry& entry = record.entries[i];
    if (judged.stands[i] != Stand::kAfter) continue;
    if (!held()) return false;
    bool back = true;
    if (!entry.aside) {
      if (entry.read != kNoFile) notBack.push_back(i);
      else back = DeleteFileAt(entry.path);
    } else {
      const Seen there = Look(entry.path);
      if (there.kind == Seen::kNone) back = MoveFileNoReplace(*entry.aside, entry.path);
      else if (there.digest == entry.read) back = DeleteFileAt(*entry.aside);
      else notBack.push_back(i);
    }
    if (!back) return false;
  }
  return true;
}

// The files of the entries, one a line, each once.
CString ListedPaths(const Record& record, const std::vector<size_t>& which) {
  CString list;
  std::vector<CString> listed;
  for (size_t i : which) {
    const CString shown = ShownPath(record.entries[i].path.FullPath());
    if (std::find(listed.begin(), listed.end(), shown) != listed.end()) continue;
    listed.push_back(shown);
    list += "\n" + shown;
  }
  return list;
}
// Every file of the change.
CString ListedPaths(const Record& record) {
  std::vector<size_t> all(record.entries.size());
  std::iota(all.begin(), all.end(), size_t{0});
  return ListedPaths(record, all);
}

void Say(const CString& text) {
  WriteErrorLog(0, 0, text);
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

// The record paths this program has said it cannot read: each is said once.
std::mutex g_unreadMutex;
std::set<std::string> g_unreadSaid;

void SayUnread(const CString& recordPath) {
  {
    std::lock_guard<std::mutex> hold(g_unreadMutex);
    if (!g_unreadSaid.insert(NativePath(recordPath)).second) return;
  }
  Say("Запись прерванного изменения файлов не прочитана:\n" + ShownPath(recordPath) +
      "\n\nПока ее нельзя прочитать, изменение не завершить и не отменить, и файлы, которые она называет, не "
      "записываются. Дайте этой программе право читать файл записи (его записала программа другого "
      "пользователя): изменение будет завершено или отменено при следующем сохранении.");
}

// Whether the folders on the way to each name of the change resolve below its data folder
// without a link, so that a step that names a file by its path (a lock's) stays there.
bool ReachedWithoutLinks(const Record& record) {
  for (size_t i = 0; i < record.entries.size(); ++i) {
    const Record::Entry& entry = record.entries[i];
    const std::optional<NameBelow> copy = record.Copy(i);
    if (!ResolvesBelow(entry.path) || !ResolvesBelow(entry.lock) || (entry.aside && !ResolvesBelow(*entry.aside)) ||
        (copy && !ResolvesBelow(*copy)))
      return false;
  }
  return true;
}

// Takes the lock of each file in the order of the names, without looking for records
// beside them; false when one cannot be had (the others then let go).
bool LockAll(const std::vector<NameBelow>& places, std::vector<std::unique_ptr<FileLock>>& locks) {
  std::vector<std::string> names;
  for (const NameBelow& place : places) names.push_back(NativePath(place.FullPath()));
  std::vector<size_t> order(places.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&names](size_t a, size_t b) { return names[a] < names[b]; });
  for (size_t i : order) {
    locks.push_back(std::make_unique<FileLock>());
    if (!locks.back()->WaitLockNamed(places[i].FullPath() + "_lock", GetLocalHostName(), kLockWaitMs, true)) {
      locks.pop_back();
      return false;
    }
  }
  return true;
}

// Whether a change left could be settled now: done (completed, taken back or removed as
// foreign), not now (a lock or a file not to be had, a step that failed), or its record
// does not read.
enum class Left { kDone, kNotNow, kUnread };

// What became of a left change: its record's identity and what is to be said of it (empty
// for nothing).
struct LeftOutcome {
  Left left;
  CString id, text;
};

// What became of a change whose records were all there, for its message.
struct Settled {
  bool done = false;
  bool foreign = false;
  bool takenBack = false;
  std::vector<size_t> kept;     // files changed since, kept as they are
  std::vector<size_t> notBack;  // files the change made that could not be taken back
};

// Completes the change whose records are all there, or, where a file was changed before
// the change reached it (or a copy is gone), takes it back as far as that can be made
// without writing over such a file.
Settled SettleRecorded(const Record& record, const StillHeld& held) {
  Settled settled;
  const Judged judged = Judge(record);
  if (judged.unread) return settled;
  if (judged.foreign) {
    settled.foreign = true;
    settled.done = RemoveTakenBack(record, held);
    return settled;
  }
  for (size_t i = 0; i < record.entries.size(); ++i)
    if (judged.stands[i] == Stand::kOther) settled.kept.push_back(i);
  if (judged.whole) {
    settled.done = CompleteJudged(record, judged, held) && RemoveMade(record, held);
    return settled;
  }
  settled.takenBack = true;
  settled.done = TakeBackJudged(record, judged, held, settled.notBack) && RemoveTakenBack(record, held);
  return settled;
}

CString SettledText(const Record& record, const Settled& settled) {
  if (!settled.done) return "Прерванное изменение файлов не завершено:" + ListedPaths(record);
  CString text = (settled.takenBack ? "Прерванное изменение файлов отменено:" : "Прерванное изменение файлов завершено:") +
                 ListedPaths(record);
  if (!settled.kept.empty())
    text += "\n\nФайл сохранен после начала изменения и оставлен как есть:" + ListedPaths(record, settled.kept);
  if (!settled.notBack.empty()) text += "\n\nНе удалось вернуть прежним:" + ListedPaths(record, settled.notBack);
  return text;
}

// Completes or takes back the change whose record lies beside the file, under the locks
// of all its files; what became of it is left to be said.
LeftOutcome SettleLeftChange(const CString& path) {
  Record record;
  const std::optional<NameBelow> recordName = RecordOfFile(path);
  if (!recordName) return {Left::kDone, {}, {}};
  const CString recordPath = recordName->FullPath();
  const RecordRead read = ReadRecord(*recordName, record);
  if (read == RecordRead::missing) return {Left::kDone, {}, {}};
  if (read == RecordRead::unread) {
    SayUnread(recordPath);
    return {Left::kUnread, {}, {}};
  }
  // A record that names no change of this file, or a name reached only through a link, is
  // none this program wrote: it goes unread, said.
  if (read == RecordRead::foreign || !ReachedWithoutLinks(record) ||
      std::none_of(record.entries.begin(), record.entries.end(),
                   [&path](const Record::Entry& e) { return SamePath(e.lock.FullPath(), path); })) {
    const bool removed = DeleteFileAt(*recordName);
    Say("Запись изменения файлов не этой программы удалена:\n" + ShownPath(recordPath));
    return {removed ? Left::kDone : Left::kNotNow, {}, {}};
  }
  const std::vector<NameBelow> places = record.Places();
  std::vector<std::unique_ptr<FileLock>> locks;
  const bool locked = LockAll(places, locks);
  const StillHeld held = [&locks] {
    return std::all_of(locks.begin(), locks.end(), [](const std::unique_ptr<FileLock>& lock) { return lock->StillHeld(); });
  };
  // Another program may have completed it or taken it back meanwhile.
  const bool left = locked && IsRecordOf(recordName, record.id);
  const bool whole = left && std::all_of(places.begin(), places.end(),
                                         [&record](const NameBelow& place) { return HasRecord(place, record.id); });
  CString text;
  bool done = false;
  if (whole) {
    const Settled settled = SettleRecorded(record, held);
    done = settled.done;
    text = settled.foreign ? "Запись изменения файлов не этой программы удалена:\n" + ShownPath(recordPath)
                           : SettledText(record, settled);
  } else if (left) {
    const bool made = WasMade(record);
    done = RemoveTakenBack(record, held);
    text = !done  ? "Прерванное изменение файлов не завершено:" + ListedPaths(record)
           : made ? "Прерванное изменение файлов завершено:" + ListedPaths(record)
                  : "Прерванное изменение файлов отменено, файлы остались прежними:" + ListedPaths(record);
  }
  for (const std::unique_ptr<FileLock>& lock : locks) lock->Unlock();
  if (!locked) return {Left::kNotNow, {}, {}};
  if (!left) return {Left::kDone, {}, {}};
  return {done ? Left::kDone : Left::kNotNow, record.id, text};
}

Left CompleteLeftChange(const CString& path) {
  const LeftOutcome outcome = SettleLeftChange(path);
  if (!outcome.text.IsEmpty()) Say(outcome.text);
  return outcome.left;
}

// The name inside a name of the change's form, "<prefix><inner><end>".
CString InnerName(const CString& name, const char* end) {
  return name.Mid(static_cast<int>(sizeof kPrefix - 1),
                  name.GetLength() - static_cast<int>(sizeof kPrefix - 1 + std::strlen(end)));
}

// The file a copy left in the folder replaces: "<prefix><name>.<id>.new"; none unless it
// is a bare file name of that folder.
std::optional<NameBelow> TargetOfCopy(const CString& folder, const CString& copyName) {
  const CString inner = InnerName(copyName, kCopyEnd);
  const int dot = inner.ReverseFind('.');
  if (dot <= 0) return std::nullopt;
  return NameBelow::Bare(folder, inner.Left(dot));
}

}  // namespace shared_change

struct SharedChange::Held {
  CString path;
  FileLock lock;
  bool own = true;  // taken by the change, not by its caller
};

CString SetAsideName(const CString& path, CTime now) {
  CString name;
  name.Format("%s_%ld", path.GetString(), static_cast<long>(now.GetTime()));
  return name;
}

CString BackupName(const CString& path, CTime now) {
  using namespace shared_change;
  CString name;
  name.Format("%s_%ld%s", FolderOf(path).GetString(), static_cast<long>(now.GetTime()), NameOf(path).GetString());
  return name;
}

SharedChange::SharedChange() = default;

SharedChange::~SharedChange() { Release(); }

SharedChange* CollectingChange() { return shared_change::g_collecting; }

SharedChange::Collecting::Collecting(SharedChange& change) : outer_(shared_change::g_collecting) {
  shared_change::g_collecting = &change;
}

SharedChange::Collecting::~Collecting() { shared_change::g_collecting = outer_; }

bool SharedChange::Holds(const char* path) const {
  const std::string native = NativePath(path);
  return std::any_of(locks_.begin(), locks_.end(),
                     [&native](const std::unique_ptr<Held>& held) { return NativePath(held->path) == native; });
}

void SharedChange::Release() {
  for (const std::unique_ptr<Held>& held : locks_)
    if (held->own) held->lock.Unlock();
  locks_.clear();
}

bool SharedChange::Lock(const char* path) {
  return Lock(path, [path](FileLock& lock) { return LockSharedFile(lock, path); });
}

bool SharedChange::Lock(const char* path, const std::function<bool(FileLock& lock)>& take) {
  if (Holds(path)) return true;
  auto held = std::make_unique<Held>();
  held->path = path;
  FileLock& lock = held->lock;
  if (!TakeSharedFileLock(lock, path, [&] { return take(lock); })) return false;
  locks_.push_back(std::move(held));
  return true;
}

void SharedChange::Holding(const char* path) {
  if (Holds(path)) return;
  auto held = std::make_unique<Held>();
  held->path = path;
  held->own = false;
  locks_.push_back(std::move(held));
}

void SharedChange::Cover(const char* path, const char* list) { covered_.emplace_back(path, list); }

CString SharedChange::LockOf(const Step& step) const {
  for (const auto& [path, list] : covered_)
    if (shared_change::SamePath(path, step.path)) return list;
  return step.path;
}

bool SharedChange::FreedBefore(size_t i) const {
  return std::any_of(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(i),
                     [&](const Step& step) { return step.aside && shared_change::SamePath(step.path, steps_[i].path); });
}

void SharedChange::Write(const char* path, std::string bytes, const FileStamp& read, FileStamp* stamp) {
  for (Step& step : steps_)
    if (step.path == path && !step.aside) {
      step.bytes = std::move(bytes);
      step.stamp = stamp;
      return;
    }
  Step step;
  step.path = path;
  step.bytes = std::move(bytes);
  step.read = read;
  step.stamp = stamp;
  steps_.push_back(std::move(step));
}

void SharedChange::SetAside(const char* path, const FileStamp& read, AsideName aside) {
  Step step;
  step.path = path;
  step.read = read;
  step.aside = true;
  step.asideName = aside ? aside : SetAsideName;
  steps_.push_back(std::move(step));
}

SharedTogether SharedChange::Commit(CTime now) {
  SharedTogether outcome;
  const auto refuse = [&outcome](size_t i, SharedSave result) {
    outcome.result = result;
    outcome.refused = i;
  };
  // The locks are taken in the order of their files' names, so that two programs changing
  // the same files never hold one each.
  std::vector<size_t> order(steps_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::vector<CString> locks;
  std::vector<std::string> names;
  for (const Step& step : steps_) {
    locks.push_back(LockOf(step));
    names.push_back(NativePath(locks.back()) + '\n' + NativePath(step.path));
  }
  std::sort(order.begin(), order.end(), [&names](size_t a, size_t b) { return names[a] < names[b]; });
  std::vector<std::string> former(steps_.size());
  CString heldElsewhere;
  for (size_t i : order) {
    Step& step = steps_[i];
    // The record names each file by its data folder.
    if (!shared_change::FolderHolding(step.path) || !shared_change::FolderHolding(locks[i])) {
      refuse(i, SharedSave::kFailed);
      break;
    }
    if (!Holds(locks[i])) {
      auto held = std::make_unique<Held>();
      held->path = locks[i];
      if (!LockSharedFile(held->lock, locks[i], false)) {
        if (held->lock.HeldByOther()) heldElsewhere = locks[i];
        refuse(i, SharedSave::kFailed);
        break;
      }
      locks_.push_back(std::move(held));
    }
    // A new file in the place of one the change sets aside finds its name free then.
    const SharedSave check = !step.aside && !step.read.IsOf(step.path) && FreedBefore(i)
                                 ? SharedSave::kSaved
                                 : CheckAsRead(step.path, step.read, &former[i]);
    if (check != SharedSave::kSaved) {
      refuse(i, check);
      break;
    }
    if (!step.aside) continue;
    // A name taken (a file of that name set aside in the same second) gives a later second's.
    for (int later = 0; later <= shared_change::kLaterSeconds && step.asidePath.IsEmpty(); ++later) {
      const CString aside = step.asideName(step.path, CTime(now.GetTime() + later));
      if (!FileOrFolderExists(aside)) step.asidePath = aside;
    }
    if (step.asidePath.IsEmpty()) {
      refuse(i, SharedSave::kFailed);
      break;
    }
  }
  if (outcome.result == SharedSave::kSaved) outcome = Place(former);
  Release();
  // Who holds the lock refused is said once the locks are released.
  FileLock probe;
  if (!heldElsewhere.IsEmpty() && probe.WaitLockNamed(heldElsewhere + "_lock", GetLocalHostName(), 0, true))
    probe.Unlock();
  return outcome;
}

bool SharedChange::LocksStillHeld(CString& lost) const {
  for (const std::unique_ptr<Held>& held : locks_)
    if (!(held->own ? held->lock.StillHeld() : LockOfFileStillHeld(held->path))) {
      lost = held->path;
      return false;
    }
  return true;
}

SharedTogether SharedChange::Place(std::vector<std::string>& former) {
  using namespace shared_change;
  SharedTogether outcome;
  Record record;
  record.id = NewChangeId();
  for (size_t i = 0; i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    const std::optional<NameBelow> path = BelowDataFolder(step.path), lock = BelowDataFolder(LockOf(step));
    const std::optional<NameBelow> aside = step.aside ? BelowDataFolder(step.asidePath) : std::nullopt;
    if (!path || !lock || (step.aside && !aside)) {
      outcome.result = SharedSave::kFailed;
      outcome.refused = i;
      return outcome;
    }
    const bool fresh = !step.aside && (!step.read.IsOf(step.path) || FreedBefore(i));
    record.entries.push_back({*path, aside, *lock, fresh ? std::string(kNoFile) : Digest(former[i]),
                              step.aside ? std::string() : Digest(step.bytes)});
  }
  CString lost;
  const StillHeld held = [&] { return LocksStillHeld(lost); };
  const auto made = [&] {
    for (Step& step : steps_)
      if (step.stamp && !step.aside) *step.stamp = StampOf(step.path, step.bytes);
    return outcome;
  };
  // A lock lost on the way: nothing more is written, and the change is what is found. It
  // is made when its records are gone and its files hold its bytes (the program that took
  // the lock completed it); otherwise refused, and not as it was while a record stays.
  const auto lostOn = [&](size_t at, bool say) {
    const Judged judged = Judge(record);
    const std::vector<NameBelow> places = record.Places();
    const bool recordsLeft =
        std::any_of(places.begin(), places.end(), [&](const NameBelow& place) { return HasRecord(place, record.id); });
    if (!recordsLeft && std::all_of(judged.stands.begin(), judged.stands.end(),
                                    [](Stand stand) { return stand == Stand::kAfter || stand == Stand::kBoth; }))
      return made();
    outcome.result = SharedSave::kFailed;
    outcome.refused = at;
    outcome.restored = !recordsLeft;
    if (say) SayLockOfFileLost(lost);
    return outcome;
  };
  // A refusal before any file is put in place: the records go (then the copies); while one
  // stays, the files are not said to be as they were.
  const auto refuse = [&](size_t i, SharedSave result) {
    if (!held()) return lostOn(i, true);
    outcome.result = result;
    outcome.refused = i;
    outcome.restored = RemoveRecords(record, held);
    RemoveCopies(record, held);
    return outcome;
  };
  if (std::any_of(record.entries.begin(), record.entries.end(), [](const Record::Entry& e) { return !DigestsOfForm(e); }))
    return refuse(0, SharedSave::kFailed);
  // One file is put in place by one rename: it needs no record.
  const bool recorded = steps_.size() > 1;
  if (recorded) {
    for (size_t i = 0; i < steps_.size(); ++i) {
      if (steps_[i].aside) continue;
      if (!held()) return lostOn(i, true);
      const std::optional<NameBelow> copy = record.Copy(i);
      if (!copy || !WriteWholeFile(*copy, steps_[i].bytes)) return refuse(i, SharedSave::kFailed);
    }
    // A record is made only where none is: one there is another change's.
    const std::string text = RecordText(record);
    std::vector<NameBelow> written;
    for (size_t i = 0; i < steps_.size(); ++i) {
      const NameBelow& place = record.entries[i].lock;
      if (std::any_of(written.begin(), written.end(), [&](const NameBelow& p) { return SamePath(p, place); })) continue;
      if (!held()) return lostOn(i, true);
      const std::optional<NameBelow> name = RecordOf(place);
      if (!name || !WriteNewFile(*name, text)) return refuse(i, SharedSave::kFailed);
      written.push_back(place);
    }
  }
  size_t placed = 0;
  for (; placed < steps_.size(); ++placed) {
    const Step& step = steps_[placed];
    if (recorded && !held()) return lostOn(placed, true);
    const bool fresh = !step.read.IsOf(step.path) || FreedBefore(placed);
    const bool put = step.aside  ? MoveFileNoReplace(step.path, step.asidePath)
                     : fresh     ? WriteNewFile(step.path, step.bytes)
                                 : WriteWholeFile(step.path, step.bytes);
    if (!put) break;
  }
  if (placed == steps_.size()) {
    if (recorded) RemoveMade(record, held);
    return made();
  }
  // The write guard refused the step and has said so.
  const bool guardSaid = errno == ENOLCK;
  if (!held()) return lostOn(placed, !guardSaid);
  const Step& failed = steps_[placed];
  outcome.result = !failed.aside && !failed.read.IsOf(failed.path) && FileExists(failed.path) ? SharedSave::kChanged
                                                                                             : SharedSave::kFailed;
  outcome.refused = placed;
  // The files put in place get their former bytes back, and only then does a record go.
  for (size_t i = placed; i-- > 0;) {
    const Step& step = steps_[i];
    if (!held()) return lostOn(placed, true);
    const bool back = step.aside                                     ? MoveFileNoReplace(step.asidePath, step.path)
                      : step.read.IsOf(step.path) && !FreedBefore(i) ? WriteWholeFile(step.path, former[i])
                                                                     : DeleteFileAt(step.path);
    if (!back) {
      // The records stay: the next program that takes one of the locks completes the change.
      outcome.restored = false;
      return made();
    }
  }
  outcome.restored = !recorded || RemoveRecords(record, held);
  if (outcome.restored) RemoveCopies(record, held);
  return outcome;
}

bool TakeSharedFileLock(FileLock& lock, const char* path, const std::function<bool()>& take) {
  using namespace shared_change;
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!take()) return false;
    const std::optional<NameBelow> record = RecordOfFile(path);
    if (!record || !FileExists(record->FullPath())) return true;
    lock.Unlock();
    if (CompleteLeftChange(path) != Left::kDone) return false;
  }
  return false;
}

void CompleteLeftChangesIn(const CString& folder) {
  using namespace shared_change;
  // A name of the listing is taken only as a bare file name of the folder, and so is the
  // file whose record or copy it is. A change has a record beside each of its files: what
  // became of it is said once, as the last of them left it.
  std::vector<std::pair<CString, CString>> said;  // a change's identity, its text
  for (const FindEntry& entry : FindNames(folder + kPrefix + "*" + kRecordEnd)) {
    const CString inner = InnerName(entry.name, kRecordEnd);
    if (entry.isDirectory || !NameBelow::Bare(folder, entry.name) || !NameBelow::Bare(folder, inner)) continue;
    LeftOutcome outcome = SettleLeftChange(folder + inner);
    if (outcome.text.IsEmpty()) continue;
    const auto same = std::find_if(said.begin(), said.end(), [&](const auto& one) { return one.first == outcome.id; });
    if (same == said.end()) said.emplace_back(outcome.id, std::move(outcome.text));
    else same->second = std::move(outcome.text);
  }
  for (const auto& [id, text] : said) Say(text);
  // A copy beside a file with no record of a change there is one of a change that never
  // had all its records: it goes under the file's lock, while that lock is still held.
  for (const FindEntry& entry : FindNames(folder + kPrefix + "*" + kCopyEnd)) {
    const std::optional<NameBelow> copy = NameBelow::Bare(folder, entry.name);
    const std::optional<NameBelow> target = TargetOfCopy(folder, entry.name);
    FileLock lock;
    if (entry.isDirectory || !copy || !target || !lock.TryLockNamed(target->FullPath() + "_lock", GetLocalHostName()))
      continue;
    const std::optional<NameBelow> record = RecordOf(*target);
    if (record && Look(*record).kind == Seen::kNone && lock.StillHeld()) DeleteFileAt(*copy);
    lock.Unlock();
  }
}

void CompleteLeftChanges() {
  for (const CString& folder : {_base_patch, _base_patch + "log\\", _dog_patch})
    if (!folder.IsEmpty()) CompleteLeftChangesIn(folder);
}
