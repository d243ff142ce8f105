#include "platform/sys/folder_listing.h"

#include <dirent.h>
#include <endian.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/sys/file_system.h"
#include "platform/sys/fresh_stat.h"
#include "platform/sys/mount_locks.h"
#include "platform/text/cp1251.h"

std::string DiskNameToProgram(const std::string& name) {
  // A name of ASCII alone, as the data files' are, is the same in both.
  if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return name;
  return cp1251::IsValidUtf8(name) ? cp1251::FromUtf8(name) : name;
}

namespace folder_listing {
namespace {

using Clock = std::chrono::steady_clock;

// How long a listing of a folder that changed just before is trusted.
const auto kTrusted = std::chrono::seconds(2);
// Folders whose listings are kept; the least recently used beyond them is dropped.
const size_t kKeptFolders = 32;

// Names by folded name, then by the name on disk; found by a folded prefix too.
struct ListedOrder {
  using is_transparent = void;
  bool operator()(const ListedName& a, const ListedName& b) const {
    const int order = a.folded().compare(b.folded());
    return order != 0 ? order < 0 : a.disk < b.disk;
  }
  bool operator()(const ListedName& a, const std::string& folded) const { return a.folded() < folded; }
  bool operator()(const std::string& folded, const ListedName& b) const { return folded < b.folded(); }
};

struct KeptListing {
  std::string folder;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  bool settled = false;  // the folder had not changed for two seconds when it was listed
  bool onShare = false;  // the folder lies on a file server's share
  Clock::time_point listedAt;
  Clock::time_point usedAt;
  // The names as listed, in ListedOrder: a large folder is sorted once, not built as a tree.
  std::vector<ListedName> names;
  // The names the program created since, walked beside names: each of a run of saves
  // costs a tree insertion, not a move of the whole listing.
  std::set<ListedName, ListedOrder> added;
};

std::mutex g_mutex;
std::vector<std::unique_ptr<KeptListing>> g_kept;


std::string Folded(const std::string& programName) {
  std::string folded = programName;
  for (char& c : folded) c = cp1251::ToLower(c);
  return folded;
}

ListedName MakeListedName(std::string disk) {
  ListedName name;
  name.disk = std::move(disk);
  const bool ascii =
      std::all_of(name.disk.begin(), name.disk.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) {
    std::string program = DiskNameToProgram(name.disk);
    if (program != name.disk) name.ownProgram = std::move(program);
  }
  const std::string& programName = name.program();
  const auto capital = [ascii](char c) { return ascii ? c >= 'A' && c <= 'Z' : cp1251::ToLower(c) != c; };
  if (std::any_of(programName.begin(), programName.end(), capital)) name.ownFolded = Folded(programName);
  return name;
}

const char* StatPath(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

bool SameFolderState(const KeptListing& kept, const struct stat& st) {
  return kept.device == st.st_dev && kept.inode == st.st_ino && kept.modified.tv_sec == st.st_mtim.tv_sec &&
         kept.modified.tv_nsec == st.st_mtim.tv_nsec;
}

void TakeFolderState(KeptListing& kept, const struct stat& st) {
  kept.device = st.st_dev;
  kept.inode = st.st_ino;
  kept.modified = st.st_mtim;
}

// The names of a folder as one listing read them: their bytes one after another, each
// ended by a NUL, with where each begins and its type.
struct NamesRead {
  struct Entry {
    uint32_t at, size;
    unsigned char type;
  };
  std::string bytes;
  std::vector<Entry> entries;

  void Add(std::string_view name, unsigned char type) {
    entries.push_back({static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(name.size()), type});
    bytes.append(name).push_back('\0');
  }
  const char* Name(const Entry& entry) const { return bytes.data() + entry.at; }
};

// Reads the folder's names into the room of read, emptied first. On a share, whose SMB
// client may remove a file a moment before it renames the file's new copy in, a file whose
// temporary replacement lies in the folder is listed as there. False when the folder
// cannot be listed, errno telling why: a listing broken off by its client is no listing.
bool ReadNames(const std::string& folder, bool onShare, NamesRead& read) {
  read.bytes.clear();
  read.entries.clear();
  DIR* dir = opendir(StatPath(folder));
  if (!dir) return false;
  // Room for about what the folder's size tells of its names, so that a large folder's
  // names are not moved as their room grows.
  struct stat st;
  if (fstat(dirfd(dir), &st) == 0 && st.st_size > 0) {
    read.bytes.reserve(static_cast<size_t>(st.st_size));
    read.entries.reserve(static_cast<size_t>(st.st_size) / 24);
  }
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view disk = entry->d_name;
    if (disk != "." && disk != "..") read.Add(disk, entry->d_type);
  }
  const int error = errno;
  closedir(dir);
  if (error != 0) {
    errno = error;
    return false;
  }
  if (!onShare) return true;
  std::unordered_set<std::string_view> listed;
  for (const NamesRead::Entry& entry : read.entries) listed.insert({read.Name(entry), entry.size});
  std::set<std::string> placed;
  for (const NamesRead::Entry& entry : read.entries) {
    std::string target = ReplacedFileName(read.Name(entry));
    if (!target.empty() && !listed.count(target)) placed.insert(std::move(target));
  }
  for (const std::string& target : placed) read.Add(target, DT_REG);
  return true;
}

bool AsciiName(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A name of a listing read on its way into ListedOrder: of ASCII, its bytes are its program
// name and, in lower case, its folded name; any other is made a ListedName at once.
struct Candidate {
  std::string_view disk;
  unsigned char type = 0;
  bool capitals = false;  // of ASCII: its folded name is not its name
  int32_t made = -1;      // its ListedName among those made at once
};

// A candidate's place in the order as far as its folded name's first 24 bytes tell it (a
// byte past its end 0, below any of a name), compared as three numbers.
struct CandidateOrder {
  uint64_t words[3];
  uint32_t index;
};

// The names of the listing read that keep admits, handed to take in ListedOrder (with
// byProgram, the names that fold alike by their program names before their names on
// disk): their places are sorted first, mostly by the numbers of their folded names' first
// bytes, and each is made in that order, so that the names' bytes lie in memory in the
// order they are walked. Take may move what it keeps out of the name.
void OrderNames(const NamesRead& read, const ListedNameFilter& keep, bool byProgram,
                const std::function<void(ListedName&)>& take) {
  std::vector<ListedName> made;
  // The candidates' room is kept from one listing to the next: a large folder's is not
  // asked of the system, and its pages cleared, at each.
  thread_local std::vector<Candidate> candidates;
  thread_local std::vector<CandidateOrder> order;
  candidates.clear();
  order.clear();
  candidates.reserve(read.entries.size());
  order.reserve(read.entries.size());
  std::string folded;
  for (const NamesRead::Entry& entry : read.entries) {
    Candidate candidate{{read.Name(entry), entry.size}, entry.type};
    if (AsciiName(candidate.disk)) {
      if (keep && !keep(candidate.disk, entry.type)) continue;
      folded.assign(candidate.disk);
      for (char& c : folded) c = AsciiLower(c);
      candidate.capitals = folded != candidate.disk;
    } else {
      ListedName name = MakeListedName(std::string(candidate.disk));
      name.type = entry.type;
      if (keep && !keep(name.program(), entry.type)) continue;
      folded = name.folded();
      candidate.made = static_cast<int32_t>(made.size());
      made.push_back(std::move(name));
    }
    char first[24] = {};
    std::memcpy(first, folded.data(), std::min(folded.size(), sizeof first));
    CandidateOrder& place = order.emplace_back();
    for (size_t w = 0; w < 3; ++w) {
      std::memcpy(&place.words[w], first + 8 * w, 8);
      place.words[w] = be64toh(place.words[w]);
    }
    place.index = static_cast<uint32_t>(candidates.size());
    candidates.push_back(candidate);
  }
  const auto foldedOf = [&](const Candidate& c) {
    if (c.made >= 0) return made[static_cast<size_t>(c.made)].folded();
    std::string lower(c.disk);
    for (char& ch : lower) ch = AsciiLower(ch);
    return lower;
  };
  const auto programOf = [&](const Candidate& c) -> std::string_view {
    return c.made >= 0 ? std::string_view(made[static_cast<size_t>(c.made)].program()) : c.disk;
  };
  std::sort(order.begin(), order.end(), [&](const CandidateOrder& x, const CandidateOrder& y) {
    for (size_t w = 0; w < 3; ++w)
      if (x.words[w] != y.words[w]) return x.words[w] < y.words[w];
    const Candidate &a = candidates[x.index], &b = candidates[y.index];
    const int folded = foldedOf(a).compare(foldedOf(b));
    if (folded != 0) return folded < 0;
    if (byProgram && programOf(a) != programOf(b)) return programOf(a) < programOf(b);
    return a.disk < b.disk;
  });
  for (const CandidateOrder& place : order) {
    const Candidate& candidate = candidates[place.index];
    if (candidate.made >= 0) {
      take(made[static_cast<size_t>(candidate.made)]);
      continue;
    }
    ListedName name;
    name.disk.assign(candidate.disk);
    name.type = candidate.type;
    if (candidate.capitals) name.ownFolded = foldedOf(candidate);
    take(name);
  }
}

bool SameName(const ListedName& a, const ListedName& b) { return a.folded() == b.folded() && a.disk == b.disk; }

// Reads the folder's names into the listing; false when it cannot be listed.
// The room of the names read by a listing, kept from one to the next.
NamesRead& ReadRoom() {
  thread_local NamesRead read;
  return read;
}

bool ListInto(KeptListing& kept, const struct stat& st, Clock::time_point now) {
  NamesRead& read = ReadRoom();
  if (!ReadNames(kept.folder, kept.onShare, read)) {
    const int error = errno;
    kept.names.clear();
    errno = error;
    return false;
  }
  kept.names.clear();
  kept.names.reserve(read.entries.size());
  OrderNames(read, {}, false, [&](ListedName& name) { kept.names.push_back(std::move(name)); });
  kept.added.clear();
  TakeFolderState(kept, st);
  timespec wall{};
  clock_gettime(CLOCK_REALTIME, &wall);
  kept.settled = wall.tv_sec - st.st_mtim.tv_sec > 2;
  kept.listedAt = now;
  return true;
}

void Forget(const std::string& folder) {
  std::erase_if(g_kept, [&](const std::unique_ptr<KeptListing>& kept) { return kept->folder == folder; });
}

KeptListing& SlotFor(const std::string& folder) {
  for (auto& kept : g_kept)
    if (kept->folder == folder) return *kept;
  if (g_kept.size() >= kKeptFolders) {
    auto oldest = std::min_element(g_kept.begin(), g_kept.end(),
                                   [](const auto& a, const auto& b) { return a->usedAt < b->usedAt; });
    g_kept.erase(oldest);
  }
  g_kept.push_back(std::make_unique<KeptListing>());
  g_kept.back()->folder = folder;
  return *g_kept.back();
}

// The folder's listing, listed anew when it is not to be trusted (or when asked); none
// when the folder cannot be listed. Called with the mutex held. A listing that its share's
// client fails for a moment is tried again: whether the folder is on a share is judged
// when it is there, and known from its kept listing when it fails.
KeptListing* CurrentListing(const std::string& folder, bool listAnew) {
  bool onShare = false;
  for (const auto& kept : g_kept)
    if (kept->folder == folder) onShare = kept->onShare;
  const Clock::time_point until = Clock::now() + kClientFaultWait;
  for (int attempt = 0;; ++attempt) {
    // The folder's state as its server has it: a share's client would give what it kept.
    struct stat st;
    const bool stated = FreshStat(StatPath(folder), st);
    if (stated && !S_ISDIR(st.st_mode)) {
      errno = ENOTDIR;
    } else if (stated) {
      const Clock::time_point now = Clock::now();
      KeptListing& kept = SlotFor(folder);
      kept.usedAt = now;
      const bool listed = kept.listedAt != Clock::time_point();
      if (listed && !listAnew && SameFolderState(kept, st) && (kept.settled || now - kept.listedAt < kTrusted))
        return &kept;
      // The folder is the one listed before, or its file system is judged again.
      kept.onShare = onShare = FolderOnShareAsOnDisk(StatPath(folder));
      if (ListInto(kept, st, now)) return &kept;
    }
    const int error = errno;
    Forget(folder);
    if (!onShare || !PausedForClientFault(error, attempt, until)) return nullptr;
  }
}

// The first listed name not below the key, a folded name or a whole name.
template <typename Key>
std::vector<ListedName>::iterator LowerBound(KeptListing& kept, const Key& key) {
  return std::lower_bound(kept.names.begin(), kept.names.end(), key, ListedOrder());
}

// The names the program added, put among the listed ones.
std::string LowestSpelling(KeptListing& kept, const std::string& folded) {
  const auto first = LowerBound(kept, folded);
  const auto extra = kept.added.lower_bound(folded);
  const ListedName* lowest = first != kept.names.end() && first->folded() == folded ? &*first : nullptr;
  if (extra != kept.added.end() && extra->folded() == folded && (!lowest || extra->disk < lowest->disk))
    lowest = &*extra;
  return lowest ? lowest->disk : std::string();
}

bool EntryExists(const std::string& folder, const std::string& disk) {
  struct stat st;
  return lstat((folder + disk).c_str(), &st) == 0;
}

}  // namespace

}  // namespace folder_listing

std::string ListedNameNoCase(const std::string& folder, const std::string& programName, bool* listed) {
  using namespace folder_listing;
  const std::string folded = Folded(programName);
  std::lock_guard<std::mutex> lock(g_mutex);
  KeptListing* kept = CurrentListing(folder, false);
  std::string found = kept ? LowestSpelling(*kept, folded) : std::string();
  // A kept spelling that has gone since: the folder is listed anew.
  if (!found.empty() && !EntryExists(folder, found)) {
    kept = CurrentListing(folder, true);
    found = kept ? LowestSpelling(*kept, folded) : std::string();
  }
  if (listed) *listed = kept != nullptr;
  return found;
}

bool ForEachListedName(const std::string& folder, const std::string& programPrefix,
                       const std::function<void(const ListedName&)>& take) {
  using namespace folder_listing;
  const std::string folded = Folded(programPrefix);
  std::lock_guard<std::mutex> lock(g_mutex);
  KeptListing* kept = CurrentListing(folder, false);
  if (!kept) return false;
  // The names listed and those the program created since, walked together in their order:
  // only those that begin with the prefix are looked at.
  auto listed = LowerBound(*kept, folded);
  auto added = kept->added.lower_bound(folded);
  const auto moreListed = [&] { return listed != kept->names.end() && listed->folded().starts_with(folded); };
  const auto moreAdded = [&] { return added != kept->added.end() && added->folded().starts_with(folded); };
  while (moreListed() || moreAdded()) {
    if (!moreAdded() || (moreListed() && ListedOrder()(*listed, *added))) take(*listed++);
    else take(*added++);
  }
  return true;
}

bool ListNamesNow(const std::string& folder, const ListedNameFilter& keep,
                  const std::function<void(ListedName&)>& take) {
  using namespace folder_listing;
  const bool onShare = FolderOnShareAsOnDisk(StatPath(folder));
  const Clock::time_point until = Clock::now() + kClientFaultWait;
  for (int attempt = 0;; ++attempt) {
    NamesRead& read = ReadRoom();
    if (ReadNames(folder, onShare, read)) {
      OrderNames(read, keep, true, take);
      return true;
    }
    if (!onShare || !PausedForClientFault(errno, attempt, until)) return false;
  }
}

void ForgetListedNames(const std::string& nativeFolder) {
  using namespace folder_listing;
  struct stat st;
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_kept.empty() || !FreshStat(StatPath(nativeFolder), st)) return;
  std::erase_if(g_kept, [&](const std::unique_ptr<KeptListing>& kept) {
    return kept->device == st.st_dev && kept->inode == st.st_ino;
  });
}

namespace folder_listing {
namespace {

std::string FolderOfEntry(const std::string& nativePath) {
  const size_t slash = nativePath.rfind('/');
  return slash == std::string::npos ? std::string() : nativePath.substr(0, slash + 1);
}

// The kept listings of the folder follow the entries of it that the program created or
// removed, and take its state st, looked at after them. Called with the mutex held.
void NoteIn(const struct stat& st, const std::string& folder, const std::vector<std::pair<std::string, bool>>& entries) {
  for (auto& kept : g_kept) {
    if (kept->device != st.st_dev || kept->inode != st.st_ino) continue;
    for (const auto& [nativePath, created] : entries) {
      if (FolderOfEntry(nativePath) != folder) continue;
      const ListedName name = MakeListedName(nativePath.substr(folder.size()));
      const auto at = LowerBound(*kept, name);
      const bool listed = at != kept->names.end() && SameName(*at, name);
      if (created && !listed) kept->added.insert(name);
      if (!created && kept->added.erase(name) == 0 && listed) kept->names.erase(at);
    }
    // Another change may have come in the same moment: trusted only within the time left.
    TakeFolderState(*kept, st);
    kept->settled = false;
  }
}

}  // namespace
}  // namespace folder_listing

void NoteListedName(const std::string& nativePath, bool created) { NoteListedNames({{nativePath, created}}); }

void NoteListedNames(const std::vector<std::pair<std::string, bool>>& entries) {
  using namespace folder_listing;
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_kept.empty()) return;
  std::vector<std::string> folders;
  for (const auto& entry : entries) {
    const std::string folder = FolderOfEntry(entry.first);
    if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
    folders.push_back(folder);
    struct stat st;
    if (FreshStat(StatPath(folder), st)) NoteIn(st, folder, entries);
  }
}
