#include "common/shared_change.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <pugixml.hpp>

#include "common/action_log.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/xml_file.h"
#include "platform/sys/file_system.h"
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

thread_local SharedChange* g_collecting = nullptr;

// The folder part of a path (with its closing separator) and the name after it.
size_t NameStart(const CString& path) {
  const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  return static_cast<size_t>(cut + 1);
}
CString FolderOf(const CString& path) { return path.Left(static_cast<int>(NameStart(path))); }
CString NameOf(const CString& path) { return path.Mid(static_cast<int>(NameStart(path))); }

// The record of a change beside the file whose lock it is made under.
CString RecordPath(const CString& path) { return FolderOf(path) + kPrefix + NameOf(path) + kRecordEnd; }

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
void NamePortably(const CString& path, pugi::xml_node entry, const char* key, const char* rest) {
  const DataFolder* within = FolderHolding(path);
  XmlAddAttr(entry, key, within->key);
  CString below = path.Mid(within->folder->GetLength());
  below.Replace("/", "\\");
  XmlAddAttr(entry, rest, below);
}

// Whether a record's text names a file below its folder: names that are not empty, "."
// or "..", separated by backslashes.
bool StaysBelow(const CString& rest) {
  if (rest.IsEmpty() || rest.Find('/') >= 0 || rest.Find(':') >= 0) return false;
  int start = 0;
  for (;;) {
    const int end = rest.Find('\\', start);
    const CString part = rest.Mid(start, end < 0 ? rest.GetLength() - start : end - start);
    if (part.IsEmpty() || part == "." || part == "..") return false;
    if (end < 0) return true;
    start = end + 1;
  }
}

// The file a record's entry names inside the data folder of its key; empty for an entry
// that names none there.
CString PathNamed(pugi::xml_node entry, const char* keyName, const char* restName) {
  const std::string_view key = entry.attribute(keyName).value();
  const CString rest = entry.attribute(restName).value();
  for (const DataFolder& folder : DataFolders())
    if (!folder.folder->IsEmpty() && key == folder.key && StaysBelow(rest)) return *folder.folder + rest;
  return CString();
}

// A change's name as this program makes them: hexadecimal digits.
bool IsChangeId(const CString& id) {
  return !id.IsEmpty() && std::all_of(id.GetString(), id.GetString() + id.GetLength(),
                                      [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool SamePath(const CString& a, const CString& b) { return a == b || NativePath(a) == NativePath(b); }

// What a record holds: the change's name and each of its files, with the name a file set
// aside goes to (empty for a file written from its copy) and the file whose lock it is
// changed under (itself, or its list).
struct Record {
  CString id;
  struct Entry {
    CString path;
    CString aside;
    CString lock;
  };
  std::vector<Entry> entries;

  // The files beside which its records lie: those whose locks it is made under.
  std::vector<CString> Places() const {
    std::vector<CString> places;
    for (const Entry& entry : entries)
      if (std::none_of(places.begin(), places.end(), [&](const CString& p) { return SamePath(p, entry.lock); }))
        places.push_back(entry.lock);
    return places;
  }
  // The copy that replaces the i-th file: named after the file whose lock guards it (and
  // the entry, for a file under its list's lock).
  CString CopyPath(size_t i) const {
    const Entry& entry = entries[i];
    if (SamePath(entry.lock, entry.path)) return FolderOf(entry.path) + kPrefix + NameOf(entry.path) + "." + id + kCopyEnd;
    CString which;
    which.Format("-%d", static_cast<int>(i));
    return FolderOf(entry.lock) + kPrefix + NameOf(entry.lock) + "." + id + which + kCopyEnd;
  }
};

std::string RecordText(const Record& record) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("CHANGE");
  XmlAddAttr(root, "ID", record.id);
  for (const Record::Entry& e : record.entries) {
    pugi::xml_node entry = root.append_child("F");
    NamePortably(e.path, entry, "D", "N");
    if (!e.aside.IsEmpty()) XmlAddAttr(entry, "A", NameOf(e.aside));
    if (!SamePath(e.lock, e.path)) NamePortably(e.lock, entry, "LD", "LN");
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

enum class RecordRead { missing, unread, foreign, read };

// The record at recordPath: missing, unread (it is there and its read failed), foreign
// (not a record this program writes: a name that leaves its data folder, a set-aside name
// of another form) or read.
RecordRead ReadRecord(const CString& recordPath, Record& record) {
  std::string text;
  pugi::xml_document doc;
  if (!FileExists(recordPath)) return RecordRead::missing;
  if (!ReadWholeFile(recordPath, text)) return FileExists(recordPath) ? RecordRead::unread : RecordRead::missing;
  if (!LoadXmlBufferInPlace(doc, text)) return RecordRead::foreign;
  const pugi::xml_node root = doc.child("CHANGE");
  record.id = root.attribute("ID").value();
  record.entries.clear();
  for (pugi::xml_node entry = root.child("F"); entry; entry = entry.next_sibling("F")) {
    const CString path = PathNamed(entry, "D", "N");
    const CString aside = entry.attribute("A").value();
    const CString lock = entry.attribute("LN") ? PathNamed(entry, "LD", "LN") : path;
    if (path.IsEmpty() || lock.IsEmpty() || !(aside.IsEmpty() || IsAsideNameOf(NameOf(path), aside)))
      return RecordRead::foreign;
    record.entries.push_back({path, aside.IsEmpty() ? CString() : FolderOf(path) + aside, lock});
  }
  return IsChangeId(record.id) && !record.entries.empty() ? RecordRead::read : RecordRead::foreign;
}

// Whether the record beside the file is one of the change so named.
bool RecordOf(const CString& path, const CString& id) {
  Record found;
  return ReadRecord(RecordPath(path), found) == RecordRead::read && found.id == id;
}

bool RemoveIfThere(const CString& path) { return !FileExists(path) || DeleteFileAt(path); }

bool RemoveCopies(const Record& record) {
  bool removed = true;
  for (size_t i = 0; i < record.entries.size(); ++i)
    if (record.entries[i].aside.IsEmpty()) removed = RemoveIfThere(record.CopyPath(i)) && removed;
  return removed;
}

bool RemoveRecords(const Record& record) {
  bool removed = true;
  for (const CString& place : record.Places())
    if (RecordOf(place, record.id)) removed = DeleteFileAt(RecordPath(place)) && removed;
  return removed;
}

// A change put in place loses its copies, then its records; one taken back (its files as
// before it) its records, then its copies. So a change whose records are not all there has
// either every copy, its files untouched, or none and every file put in place.
bool RemoveMade(const Record& record) { return RemoveCopies(record) && RemoveRecords(record); }
bool RemoveTakenBack(const Record& record) { return RemoveRecords(record) && RemoveCopies(record); }

// Whether the files of a change whose records are not all there were put in place: no
// copy is left and every file to be set aside is under its new name (which was free).
bool WasMade(const Record& record) {
  for (size_t i = 0; i < record.entries.size(); ++i) {
    const Record::Entry& entry = record.entries[i];
    if (entry.aside.IsEmpty() ? FileExists(record.CopyPath(i)) : !FileExists(entry.aside)) return false;
  }
  return true;
}

// Whether an entry after the i-th writes a new file where the i-th is set aside from.
bool WrittenAfter(const Record& record, size_t i) {
  return std::any_of(record.entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, record.entries.end(),
                     [&](const Record::Entry& e) { return e.aside.IsEmpty() && SamePath(e.path, record.entries[i].path); });
}

bool SameBytes(const CString& a, const CString& b) {
  std::string one, other;
  return ReadWholeFile(a, one) && ReadWholeFile(b, other) && one == other;
}

// Puts in place what a change whose records are all there has not, in the order of the
// change: each file to be set aside that is not under its new name yet goes there, each
// file whose copy is still there gets its bytes.
bool CompleteRecorded(const Record& record) {
  for (size_t i = 0; i < record.entries.size(); ++i) {
    const Record::Entry& entry = record.entries[i];
    if (!entry.aside.IsEmpty()) {
      const bool there = FileExists(entry.path);
      if (!FileExists(entry.aside)) {
        if (there && !MoveFileNoReplace(entry.path, entry.aside)) return false;
      } else if (there && !WrittenAfter(record, i) && SameBytes(entry.path, entry.aside) &&
                 !DeleteFileAt(entry.path)) {
        // A move cut short between its link and its unlink left the file under both names.
        return false;
      }
      continue;
    }
    const CString copy = record.CopyPath(i);
    std::string bytes;
    if (FileExists(copy) && !(ReadWholeFile(copy, bytes) && WriteWholeFile(entry.path, bytes))) return false;
  }
  return true;
}

CString ListedPaths(const Record& record) {
  CString list;
  for (const Record::Entry& entry : record.entries) list += "\n" + ShownPath(entry.path);
  return list;
}

void Say(const CString& text) {
  WriteErrorLog(0, 0, text);
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

// Takes the lock of each file in the order of the names, without looking for records
// beside them; false when one cannot be had (the others then let go).
bool LockAll(const std::vector<CString>& paths, std::vector<std::unique_ptr<FileLock>>& locks) {
  std::vector<std::string> names;
  for (const CString& path : paths) names.push_back(NativePath(path));
  std::vector<size_t> order(paths.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&names](size_t a, size_t b) { return names[a] < names[b]; });
  for (size_t i : order) {
    locks.push_back(std::make_unique<FileLock>());
    if (!locks.back()->WaitLockNamed(paths[i] + "_lock", GetLocalHostName(), kLockWaitMs, true)) {
      locks.pop_back();
      return false;
    }
  }
  return true;
}

// Completes or takes back the change whose record lies beside the file, under the locks
// of all its files, and says which; false when that could not be done now.
bool CompleteLeftChange(const CString& path) {
  Record record;
  const RecordRead read = ReadRecord(RecordPath(path), record);
  if (read == RecordRead::missing) return true;
  if (read == RecordRead::unread) {
    Say("Запись прерванного изменения файлов не прочитана:\n" + ShownPath(RecordPath(path)));
    return false;
  }
  // A record that names no change of this file is none this program wrote: it goes, said.
  if (read == RecordRead::foreign ||
      std::none_of(record.entries.begin(), record.entries.end(),
                   [&path](const Record::Entry& e) { return SamePath(e.lock, path); })) {
    const bool removed = DeleteFileAt(RecordPath(path));
    Say("Запись изменения файлов не этой программы удалена:\n" + ShownPath(RecordPath(path)));
    return removed;
  }
  const std::vector<CString> places = record.Places();
  std::vector<std::unique_ptr<FileLock>> locks;
  if (!LockAll(places, locks)) {
    for (const std::unique_ptr<FileLock>& lock : locks) lock->Unlock();
    return false;
  }
  // Another program may have completed it or taken it back meanwhile.
  const bool left = RecordOf(path, record.id);
  const bool whole = left && std::all_of(places.begin(), places.end(),
                                         [&record](const CString& place) { return RecordOf(place, record.id); });
  const bool made = whole || (left && WasMade(record));
  const bool done = !left || (whole ? CompleteRecorded(record) && RemoveMade(record) : RemoveTakenBack(record));
  for (const std::unique_ptr<FileLock>& lock : locks) lock->Unlock();
  if (!left) return true;
  Say((!done  ? "Прерванное изменение файлов не завершено:"
       : made ? "Прерванное изменение файлов завершено:"
              : "Прерванное изменение файлов отменено, файлы остались прежними:") +
      ListedPaths(record));
  return done;
}

// Removes the copies named after the file of changes that never had all their records:
// the caller holds the file's lock, found no record beside it, so no change under that
// lock is under way.
void RemoveCopiesLeft(const CString& path) {
  for (const FindEntry& entry : FindNames(FolderOf(path) + kPrefix + NameOf(path) + ".*" + kCopyEnd))
    if (!entry.isDirectory) DeleteFileAt(FolderOf(path) + entry.name);
}

// The file a copy left in the folder replaces: "<prefix><name>.<id>.new".
CString TargetOfCopy(const CString& folder, const CString& copyName) {
  const CString inner = copyName.Mid(static_cast<int>(sizeof kPrefix - 1),
                                     copyName.GetLength() - static_cast<int>(sizeof kPrefix - 1 + sizeof kCopyEnd - 1));
  const int dot = inner.ReverseFind('.');
  return dot > 0 ? folder + inner.Left(dot) : CString();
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

SharedTogether SharedChange::Place(std::vector<std::string>& former) {
  using namespace shared_change;
  SharedTogether outcome;
  Record record;
  record.id = NewChangeId();
  for (const Step& step : steps_) record.entries.push_back({step.path, step.aside ? step.asidePath : CString(), LockOf(step)});
  const auto refuse = [&](size_t i, SharedSave result) {
    outcome.result = result;
    outcome.refused = i;
    RemoveTakenBack(record);
    return outcome;
  };
  // One file is put in place by one rename: it needs no record.
  const bool recorded = steps_.size() > 1;
  if (recorded) {
    for (const CString& place : record.Places()) RemoveCopiesLeft(place);
    for (size_t i = 0; i < steps_.size(); ++i)
      if (!steps_[i].aside && !WriteWholeFile(record.CopyPath(i), steps_[i].bytes)) return refuse(i, SharedSave::kFailed);
    const std::string text = RecordText(record);
    std::vector<CString> written;
    for (size_t i = 0; i < steps_.size(); ++i) {
      const CString& place = record.entries[i].lock;
      if (std::any_of(written.begin(), written.end(), [&](const CString& p) { return SamePath(p, place); })) continue;
      if (!WriteWholeFile(RecordPath(place), text)) return refuse(i, SharedSave::kFailed);
      written.push_back(place);
    }
  }
  size_t placed = 0;
  for (; placed < steps_.size(); ++placed) {
    const Step& step = steps_[placed];
    const bool fresh = !step.read.IsOf(step.path) || FreedBefore(placed);
    const bool put = step.aside  ? MoveFileNoReplace(step.path, step.asidePath)
                     : fresh     ? WriteNewFile(step.path, step.bytes)
                                 : WriteWholeFile(step.path, step.bytes);
    if (!put) break;
  }
  if (placed < steps_.size()) {
    const Step& failed = steps_[placed];
    outcome.result = !failed.aside && !failed.read.IsOf(failed.path) && FileExists(failed.path) ? SharedSave::kChanged
                                                                                               : SharedSave::kFailed;
    outcome.refused = placed;
    // The files put in place get their former bytes back, and only then does a record go.
    bool back = true;
    for (size_t i = placed; i-- > 0;) {
      const Step& step = steps_[i];
      back = back && (step.aside                                     ? MoveFileNoReplace(step.asidePath, step.path)
                      : step.read.IsOf(step.path) && !FreedBefore(i) ? WriteWholeFile(step.path, former[i])
                                                                     : DeleteFileAt(step.path));
    }
    outcome.restored = back;
    if (back) {
      if (recorded) RemoveTakenBack(record);
      return outcome;
    }
  } else if (recorded) {
    RemoveMade(record);
  }
  // The files hold the bytes written, or will once the change left is completed.
  for (Step& step : steps_)
    if (step.stamp && !step.aside) *step.stamp = StampOf(step.path, step.bytes);
  return outcome;
}

bool TakeSharedFileLock(FileLock& lock, const char* path, const std::function<bool()>& take) {
  using namespace shared_change;
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!take()) return false;
    if (!FileExists(RecordPath(path))) return true;
    lock.Unlock();
    if (!CompleteLeftChange(path)) return false;
  }
  return false;
}

void CompleteLeftChangesIn(const CString& folder) {
  using namespace shared_change;
  for (const FindEntry& entry : FindNames(folder + kPrefix + "*" + kRecordEnd))
    if (!entry.isDirectory)
      CompleteLeftChange(folder + entry.name.Mid(static_cast<int>(sizeof kPrefix - 1),
                                                 entry.name.GetLength() - static_cast<int>(sizeof kPrefix - 1) -
                                                     static_cast<int>(sizeof kRecordEnd - 1)));
  for (const FindEntry& entry : FindNames(folder + kPrefix + "*" + kCopyEnd)) {
    const CString target = TargetOfCopy(folder, entry.name);
    FileLock lock;
    if (entry.isDirectory || target.IsEmpty() || !lock.TryLockNamed(target + "_lock", GetLocalHostName())) continue;
    if (!FileExists(RecordPath(target))) DeleteFileAt(folder + entry.name);
    lock.Unlock();
  }
}

void CompleteLeftChanges() {
  for (const CString& folder : {_base_patch, _base_patch + "log\\", _dog_patch})
    if (!folder.IsEmpty()) CompleteLeftChangesIn(folder);
}
