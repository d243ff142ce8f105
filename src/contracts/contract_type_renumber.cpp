#include "contracts/contract_type_renumber.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/shared_change.h"
#include "common/xml_value.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
#include "platform/ui_services.h"

namespace contract_type_renumber {

bool HoldsType(const _DOG_LIST& contracts, int32_t type) {
  for (const _DOG_REC& contract : contracts.dog_v)
    if (contract.type == type) return true;
  return false;
}

// The characters an element or attribute name may hold besides letters and digits; every
// byte from 0x80 on is taken as one, as the parser takes them.
bool IsNameChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x80 || std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == ':';
}

size_t SkipXmlSpace(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at;
}

// Whether a contract file's text may give a contract of the type, without parsing it:
// every "type" that no name character precedes, followed by "=" and a quoted value,
// whatever element or text it stands in, is read as the reader reads the attribute
// (line breaks and tabs read as blanks); a value with an escape counts as the type. So a
// file the reader finds holding the type is never passed over; one taken wrongly is
// found out when it is read.
bool MayHoldType(std::string_view text, int32_t type) {
  // A contract without the attribute, or with a value that is no number, reads as 0.
  if (type == 0) return true;
  constexpr std::string_view kName = "type";
  std::string value;
  for (size_t at = text.find(kName); at != std::string_view::npos; at = text.find(kName, at + 1)) {
    if (at > 0 && IsNameChar(text[at - 1])) continue;  // another name ending so, "d_type"
    size_t i = SkipXmlSpace(text, at + kName.size());
    if (i == text.size() || text[i] != '=') continue;
    i = SkipXmlSpace(text, i + 1);
    if (i == text.size() || (text[i] != '"' && text[i] != '\'')) continue;
    const size_t end = text.find(text[i], i + 1);
    if (end == std::string_view::npos) return true;
    value.assign(text, i + 1, end - i - 1);
    if (value.find('&') != std::string::npos) return true;
    for (char& c : value)
      if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (xml_text::Int32(value.c_str()) == type) return true;
  }
  return false;
}

// The files whose texts are scanned together before the walk takes them in turn: enough
// to share among a few threads, few enough that the progress moves on between blocks.
constexpr size_t kScanBlock = 1024;

// Which files of [begin, end) may hold the type, read and scanned on a few threads: the
// time goes into opening and reading each small file, which the threads do side by side.
std::vector<char> ScanBlock(const FolderFiles& files, size_t begin, size_t end, int32_t type) {
  std::vector<char> may(end - begin, 0);
  RunOnIoThreads(
      end - begin,
      [&](size_t i) {
        std::string bytes;
        may[i] = files.Read(begin + i, bytes) && MayHoldType(bytes, type);
      },
      kRenumberScanThreads);
  return may;
}

// The files written since the last commit, each with its lock and its changed contracts.
// The saves go before the locks, whenever the run ends.
struct Rewritten {
  std::deque<FileLock> locks;
  std::vector<std::pair<std::string, int>> changes;
  BulkCommit saves;
};

// Puts the rewritten files in place, counts their contracts (a file that could not be put
// in place is listed instead), then lets their locks go.
void Commit(Rewritten& rewritten, TypeRenumbering& result) {
  rewritten.saves.Commit();
  const std::vector<std::string>& failed = rewritten.saves.Failed();
  for (const auto& [path, changed] : rewritten.changes) {
    if (std::find(failed.begin(), failed.end(), path) == failed.end()) result.changed += changed;
    else result.outcome.failed.push_back(path.c_str());
  }
  rewritten.changes.clear();
  FileLock::UnlockTogether(rewritten.locks);
  rewritten.locks.clear();
}

// Takes the file's lock. A file held by another is told and listed only when it holds
// the type as read without the lock: the scan may have taken a file that does not.
bool TakeLock(FileLock& lock, const CString& path, int32_t type, const char* holder, TypeRenumbering& result) {
  if (TakeSharedFileLock(lock, path, [&] { return lock.TryLock(path, holder); })) return true;
  _DOG_LIST contracts;
  if (!contracts.LoadContracts(path) || !HoldsType(contracts, type)) return false;
  if (TakeSharedFileLock(lock, path, [&] { return lock.Lock(path, holder); })) return true;
  result.outcome.held.push_back(path);
  return false;
}

// Reads the file under its lock and renumbers it; the lock is kept until the commit,
// so nobody writes the file before the new version is in its place. A file that turns
// out not to hold the type is let go unwritten.
void RenumberFile(const CString& path, int32_t from, int32_t to, const char* holder, Rewritten& rewritten,
                  TypeRenumbering& result) {
  FileLock& lock = rewritten.locks.emplace_back();
  if (!TakeLock(lock, path, from, holder, result)) {
    rewritten.locks.pop_back();
    return;
  }
  _DOG_LIST contracts;
  const bool read = contracts.LoadContracts(path);
  if (!read) result.outcome.failed.push_back("Файл не прочитан и не изменен: " + path);
  if (!read || !HoldsType(contracts, from)) {
    lock.Unlock();
    rewritten.locks.pop_back();
    return;
  }
  int changed = 0;
  for (_DOG_REC& contract : contracts.dog_v)
    if (contract.type == from) contract.type = to, ++changed;
  if (contracts.SaveContracts()) rewritten.changes.emplace_back(contracts.file.str(), changed);
  else result.outcome.failed.push_back(path);
}

}  // namespace contract_type_renumber

// A file's text is first scanned without its lock: only the files that may hold the
// type are locked, read and written, so the walk neither parses every file nor makes
// and deletes a lock file per client. The files are read through their folder opened
// once, without a status call each, a block of them at a time on a few threads while
// the files of the block before are taken in turn.
// The rewritten files are put in place together, every few hundred and at the end.
TypeRenumbering RenumberContractType(int32_t from, int32_t to, const char* holder, BulkProgress* progress) {
  using namespace contract_type_renumber;
  TypeRenumbering result;
  Rewritten rewritten;
  if (progress) progress->Step("список файлов", 0);
  int count = 0;
  const FolderFiles files(_dog_patch + "????????????_dog.xml");
  // Each next block is scanned while the files of the one before are taken in turn.
  const auto scan = [&](size_t begin) {
    return std::async(std::launch::async, ScanBlock, std::cref(files), begin,
                      std::min(files.Count(), begin + kScanBlock), from);
  };
  std::future<std::vector<char>> next = scan(0);
  for (size_t begin = 0; begin < files.Count(); begin += kScanBlock) {
    const size_t end = std::min(files.Count(), begin + kScanBlock);
    const std::vector<char> may = next.get();
    if (end < files.Count()) next = scan(end);
    for (size_t i = begin; i < end; ++i) {
      UiPumpMessages();
      ++count;
      if (progress) {
        CString text;
        text.Format("Обрабатывается %s", files.Name(i).GetString());
        progress->Step(text, count);
      }
      if (!may[i - begin]) continue;
      RenumberFile(_dog_patch + files.Name(i), from, to, holder, rewritten, result);
      if (rewritten.locks.size() >= LocksPerCommit()) Commit(rewritten, result);
    }
  }
  Commit(rewritten, result);
  return result;
}
