// The site history of an opened enterprise file.
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/shared_change.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "model/enterprise_file.h"
#include "model/xml_attrs.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace {

// Actions recorded even when the period's amount did not change: deleting, locking,
// unlocking, exporting, a municipality change.
bool RecordedAlways(int32_t code) {
  const int32_t codes[] = {3, 5, 6, 18, 19, 20};
  for (int32_t c : codes)
    if (c == code) return true;
  return false;
}

// The period's amount now; the solid municipal waste is not counted.
double PeriodAmount(const PeriodData& p) {
  return p.ST.SL + p.ST.SV + p.ST.SS + p.PRB.S + p.VD.SL + p.VD.SV + p.VD.SS + p.LV.SL + p.LV.SV +
         p.LV.SS + p.OT.line_sum(0, 0);
}

void ReadLogNodes(const pugi::xml_document& doc, std::vector<HistoryRecord>& entries) {
  for (pugi::xml_node e : doc.first_child().children("E")) {
    HistoryRecord entry;
    int32_t moment = 0;
    XmlAttrInt("T", &moment, e);
    entry.T = moment;
    XmlAttrInt("U", &entry.U, e);
    entry.Y = XmlAttrInt16("Y", e);
    entry.K = XmlAttrInt16("K", e);
    entry.N = XmlAttrInt16("N", e);
    XmlAttrDouble("P", &entry.P, e);
    XmlAttrDouble("S", &entry.S, e);
    XmlAttrInt("C", &entry.C, e);
    XmlAttrStr("PR", &entry.PR, e);
    entries.push_back(entry);
  }
}

bool ReadLogEntries(const char* path, std::vector<HistoryRecord>& entries) {
  entries.clear();
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return false;
  ReadLogNodes(doc, entries);
  return true;
}

void WriteEntry(pugi::xml_node e, const HistoryRecord& entry) {
  XmlAddAttr(e, "T", entry.T.GetTime());
  XmlAddAttr(e, "U", entry.U);
  XmlAddAttr(e, "Y", entry.Y);
  XmlAddAttr(e, "K", entry.K);
  XmlAddAttr(e, "N", entry.N);
  if (entry.P) XmlAddDouble(e, "P", entry.P);
  if (entry.S) XmlAddDouble(e, "S", entry.S);
  XmlAddAttr(e, "C", entry.C);
  if (!entry.PR.IsEmpty()) XmlAddAttr(e, "PR", entry.PR);
}

void WriteLogNodes(pugi::xml_document& doc, const std::vector<HistoryRecord>& entries) {
  pugi::xml_node root = doc.append_child("LOG");
  for (const HistoryRecord& entry : entries) WriteEntry(root.append_child("E"), entry);
}

// An empty list is written too, so that deleting every entry stays deleted.
bool WriteLogEntries(const char* path, const std::vector<HistoryRecord>& entries) {
  pugi::xml_document doc;
  WriteLogNodes(doc, entries);
  return SaveXmlFile(doc, path, "", XmlLineEnd::CrLf);
}

void SayUnreadLog(const char* path) {
  AfxMessageBox("История изменений не прочитана:\n" + ShownPath(path), MB_OK | MB_ICONWARNING);
}

// A history as stored now, under the change's lock of it: its entries and the stamp of
// its bytes (of no file when there is none). False, after the message, when its lock
// cannot be had or a file there does not read.
bool ReadLockedLog(SharedChange& change, const CString& path, std::vector<HistoryRecord>& entries, FileStamp& read) {
  entries.clear();
  read = FileStamp();
  if (!change.Lock(path)) return false;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    if (!FileExists(path)) return true;
    SayUnreadLog(path);
    return false;
  }
  read = StampOf(path, bytes);
  pugi::xml_document doc;
  if (!LoadXmlBuffer(doc, bytes.data(), bytes.size())) {
    SayUnreadLog(path);
    return false;
  }
  ReadLogNodes(doc, entries);
  return true;
}

// What identifies an entry: its stored fields together, as the log writes them. The
// log's entries have no number of their own, and two entries alike in every field are
// the same to anyone who reads the log, so deleting either deletes the one chosen.
std::string StoredFields(const HistoryRecord& entry) {
  pugi::xml_document doc;
  pugi::xml_node e = doc.append_child("E");
  WriteEntry(e, entry);
  std::string text;
  for (const pugi::xml_attribute& a : e.attributes())
    text.append(a.name()).append("=").append(a.value()).append(1, '\0');
  return text;
}

const char kLogHolder[] = "История изменений";

}  // namespace

CString HistoryPathOf(const CString& inn, int32_t number) {
  CString path;
  if (DirectoryExists(_base_patch + "log") && IsSafePathKey(inn, 12) && IsSafeSiteNumber(number))
    path.Format("%slog\\%s_%.4d_log.xml", _base_patch.GetString(), inn.GetString(), number);
  return path;
}

bool MoveHistoryWith(SharedChange& change, const EnterpriseData& from, const EnterpriseData& to) {
  const CString fromPath = HistoryPathOf(from.INN, from.___I), toPath = HistoryPathOf(to.INN, to.___I);
  if (fromPath.IsEmpty() || toPath.IsEmpty()) return true;
  std::vector<HistoryRecord> moved, kept;
  FileStamp movedRead, keptRead;
  if (!ReadLockedLog(change, fromPath, moved, movedRead)) return false;
  if (!movedRead.IsOf(fromPath)) return true;  // the site has no history
  if (!ReadLockedLog(change, toPath, kept, keptRead)) return false;
  kept.insert(kept.end(), moved.begin(), moved.end());
  std::stable_sort(kept.begin(), kept.end(),
                   [](const HistoryRecord& a, const HistoryRecord& b) { return a.T.GetTime() < b.T.GetTime(); });
  pugi::xml_document doc;
  WriteLogNodes(doc, kept);
  change.Write(toPath, XmlFileText(doc, "", XmlLineEnd::CrLf), keptRead);
  change.SetAside(fromPath, movedRead);
  return true;
}

bool SetHistoryAsideWith(SharedChange& change, const EnterpriseData& site) {
  const CString path = HistoryPathOf(site.INN, site.___I);
  if (path.IsEmpty()) return true;
  std::vector<HistoryRecord> entries;
  FileStamp read;
  if (!ReadLockedLog(change, path, entries, read)) return false;
  if (read.IsOf(path)) change.SetAside(path, read);
  return true;
}

void EnterpriseFile::load_log() {
  log_path = HistoryPathOf(OBJ.INN, OBJ.___I);
  bLog = !log_path.IsEmpty();
  if (bLog) read_log();
}

bool EnterpriseFile::read_log() { return ReadLogEntries(log_path, history); }

bool EnterpriseFile::save_log() { return bLog && WriteLogEntries(log_path, history); }

bool EnterpriseFile::change_log(const HistoryChange& change) {
  if (!bLog) return false;
  FileLock lock;
  if (!TakeSharedFileLock(lock, log_path, [&] { return lock.LockAfterWait(log_path, kLogHolder); })) return false;
  std::vector<HistoryRecord> entries;
  // A log that is there but does not read is never written over.
  if (!ReadLogEntries(log_path, entries) && FileExists(log_path)) {
    lock.Unlock();
    SayUnreadLog(log_path);
    return false;
  }
  if (!change(entries)) {
    lock.Unlock();
    history = std::move(entries);
    return false;
  }
  const bool saved = WriteLogEntries(log_path, entries);
  // The entries as the file now holds them, so that a later delete finds them there.
  std::vector<HistoryRecord> written;
  if (saved && ReadLogEntries(log_path, written)) entries = std::move(written);
  lock.Unlock();
  if (!saved) {
    AfxMessageBox("История изменений не записана:\n" + ShownPath(log_path), MB_OK | MB_ICONWARNING);
    return false;
  }
  history = std::move(entries);
  return true;
}

bool EnterpriseFile::log_action(int32_t code, int32_t user, const PeriodData* period,
                                const char* text) {
  if (!bLog) return true;
  HistoryRecord entry;
  entry.T = CTime::GetCurrentTime();
  entry.C = code;
  entry.U = user;
  entry.PR = text;
  if (period) {
    entry.Y = period->Y;
    entry.K = period->K;
    entry.N = period->N;
    entry.P = period->total;
    entry.S = PeriodAmount(*period);
  }
  if (entry.P == entry.S && !RecordedAlways(code)) return true;
  return change_log([&](std::vector<HistoryRecord>& entries) {
    entries.push_back(entry);
    return true;
  });
}

bool EnterpriseFile::delete_log_entries(const std::vector<HistoryRecord>& entries, size_t* missing) {
  std::unordered_map<std::string, size_t> wanted;
  for (const HistoryRecord& entry : entries) ++wanted[StoredFields(entry)];
  size_t removed = 0;
  bool read = false;
  const bool saved = change_log([&](std::vector<HistoryRecord>& stored) {
    read = true;
    std::vector<HistoryRecord> kept;
    kept.reserve(stored.size());
    for (HistoryRecord& entry : stored) {
      const auto found = wanted.find(StoredFields(entry));
      if (found != wanted.end() && found->second > 0) {
        --found->second;
        ++removed;
      } else {
        kept.push_back(std::move(entry));
      }
    }
    stored = std::move(kept);
    return removed > 0;
  });
  if (missing) *missing = read ? entries.size() - removed : 0;
  return saved;
}
