#pragma once
// One opened enterprise data file "<key>_<site>.xml" of the data folder: the root VORUN
// with the enterprise record, and the site's history.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/enterprise_data.h"
#include "model/history_record.h"
#include "model/period_data.h"
#include "platform/text/cstring.h"

struct EnterpriseFile {
  CString V;  // the root's version attribute as last loaded
  CString path;
  CString log_path;  // the site's history file
  bool bLog = false;  // changes are recorded in the history
  EnterpriseData OBJ;
  std::vector<HistoryRecord> history;
  SharedSave lastSave = SharedSave::kSaved;

  // Made anew in place: no temporary file is moved over it member by member.
  void Clear() {
    std::destroy_at(this);
    std::construct_at(this);
  }
  // A header-only load reads the requisites up to M, writes nothing but this object,
  // and may run on any thread. A full load fills a missing M from O through the
  // municipality directory, so it runs on the main thread only.
  bool ReadEnterpriseXml(const char* filePath, bool headerOnly);
  // The full load of a walk over the base: with a period set only its periods, and M is
  // left as the file has it, so that it may run on any thread; the walk calls
  // translate_O after it on the main thread.
  bool ReadForWalk(const char* filePath, const YearQuarterSet* onlyPeriods);
  // M from the municipality of O when M is empty; true when it was filled. An O that
  // the directory does not know is written to the error file.
  bool translate_O();
  // Whether M is still to be filled from O, which only the main thread may do.
  bool NeedsTranslation() const { return OBJ.M.IsEmpty() && !OBJ.O.IsEmpty(); }
  // Replaces the file read (OBJ.stamp) only while it is as read, and writes any other
  // path only as a new file; false otherwise, and ChangedElsewhere then tells a file that
  // another program changed, made or removed from a failed write.
  [[nodiscard]] bool SaveEnterpriseFile();
  // The bytes SaveEnterpriseFile would write, made of this object alone, so on any thread;
  // false when the file has no path or its record cannot be written.
  [[nodiscard]] bool EnterpriseFileBytes(std::string& bytes);
  // SaveEnterpriseFile with the bytes EnterpriseFileBytes made of this object as it is.
  [[nodiscard]] bool SaveEnterpriseFileBytes(std::string_view bytes);
  bool ChangedElsewhere() const { return lastSave == SharedSave::kChanged; }
  // The message of a save that returned false: "Файл предприятия изменен на другом
  // рабочем месте: <path>" when ChangedElsewhere, else the text given.
  CString SaveFailureText(const char* failedText) const;
  // "%s_%.4d.xml" of INN and ___I; empty when they cannot name a file.
  CString EnterpriseFileName() const;

  // History ("%slog\\%s_%.4d_log.xml" of the data folder, INN and ___I), kept only
  // when the data folder has a subfolder "log". Several workstations write one site's
  // log: each change goes through change_log. save_log writes history whole, for a job
  // that holds the log's lock itself.
  void load_log();
  bool read_log();
  bool save_log();
  // Changes the log as its file holds it now: under the log's lock (waited for a few
  // seconds) the file is read again (a missing one holds no entries), change is applied
  // and the log saved; history then holds the entries as saved. A change that returns
  // false saves nothing and leaves history as read. False too, after the message, when
  // the lock is held, the log there does not read or it could not be saved; history
  // stays as it was then.
  using HistoryChange = std::function<bool(std::vector<HistoryRecord>& entries)>;
  bool change_log(const HistoryChange& change);
  // Appends one action on the period (or none) to the log; a save that did not change
  // the period's amount records nothing. False only when an entry was due and is not
  // in the log (said by change_log).
  bool log_action(int32_t code, int32_t user, const PeriodData* period, const char* text);
  // Deletes the entries (as read from the log) from the log as it is now, each found by
  // its stored fields together; *missing gets how many were no longer there (deleted or
  // changed on another workstation). False when nothing was deleted.
  bool delete_log_entries(const std::vector<HistoryRecord>& entries, size_t* missing);
};

class SharedChange;

// The history file of the site of that key and number ("%slog\\%s_%.4d_log.xml" of the
// data folder); empty when the data folder has no folder "log" or they cannot name a file.
CString HistoryPathOf(const CString& inn, int32_t number);
// A site's history goes with it, in the change that moves the site: under the locks of
// both histories, the history of `from` (its key and number) joins that of `to` (the
// entries of both in the order of their moments) and is set aside. True when there is
// nothing to move; false, after the message, when a lock cannot be had or a history there
// does not read.
[[nodiscard]] bool MoveHistoryWith(SharedChange& change, const EnterpriseData& from, const EnterpriseData& to);
// The same for a site set aside: its history, when it has one, is set aside with it.
[[nodiscard]] bool SetHistoryAsideWith(SharedChange& change, const EnterpriseData& site);

// Saves the files whole or not at all (SaveSharedFilesTogether): each only while it is
// still the file read. The file refused has lastSave of its refusal; the others were not
// changed, or are completed with it by the next program that takes one of their locks
// (`restored` false).
SharedTogether SaveEnterpriseFilesTogether(const std::vector<EnterpriseFile*>& files);

// The site number of a data file, as its reader sets ___I: the digits among the four
// characters before ".xml".
int32_t SiteNumberOfPath(const CString& filePath);

// What a job changes in a data file it has read; false when the file needs no change.
using EnterpriseFileChange = std::function<bool(EnterpriseFile& file)>;
// Saves the file, into which the job has made its change; while another program changes
// the file in between, reads it again whole and applies the change anew before the next
// save, a few times. A fresh read that needs no change is taken as it is. False when it
// was not saved (ChangedElsewhere after the last try) or could not be read again.
bool SaveApplyingAgain(EnterpriseFile& file, const EnterpriseFileChange& change);

// Writes the failed save of a data file to the error file.
void LogEnterpriseSaveFailure(const char* path);

// The site the user works on, and the file of an import.
extern EnterpriseFile g_CurEnterpriseFile;
extern EnterpriseFile g_ImportEnterpriseFile;

// Loads every site of the enterprise in full, ordered by site number; the first is the
// main site. Files that cannot be loaded are left out, their names appended to `unread`
// when it is given. Returns the count.
int LoadEnterpriseFile(const char* key, std::vector<EnterpriseData>& list, std::vector<CString>* unread = nullptr);
// Each file of the paths loaded in full as ReadEnterpriseXml loads it (with a period set,
// only its periods), the reads made on the walk's threads; the visitor is given each file,
// with whether it read, on the caller's thread in order, and stops the walk by returning
// false (false then). An empty path reads nothing. The name of each file that is there
// and did not read is appended to `unread` when it is given.
// `prepare`, when given, is called with each file that read, after its M is filled and
// before its visit: on the walk's thread that read it where the file needs no
// translation of O, else on the caller's. It may compute from the file and the
// reference books (what the calculation's lookups read), never from what the visits
// change. The reads run up to `ahead` files past the last visit (0: 32 a thread).
using LoadedFileVisitor = std::function<bool(size_t index, EnterpriseFile& file, bool read)>;
using LoadedFilePrepare = std::function<void(size_t index, EnterpriseFile& file)>;
bool ForEachFileLoaded(const std::vector<CString>& paths, const YearQuarterSet* onlyPeriods,
                       const LoadedFileVisitor& visit, std::vector<CString>* unread = nullptr,
                       const LoadedFilePrepare& prepare = {}, size_t ahead = 0);
// LoadEnterpriseFile of each key (with a period set, only its periods), the data folder
// searched once and the files read on the walk's threads; the visitor is given the sites
// of each key that has any, on the caller's thread in key order, and stops the walk by
// returning false (false then). `alongside`, when given, is called with the index of each
// key on the walk's thread after its sites are read, for the key's other reads.
using EnterpriseVisitor = std::function<bool(const CString& key, std::vector<EnterpriseData>& sites)>;
bool ForEachEnterpriseLoaded(const std::vector<CString>& keys, const YearQuarterSet* onlyPeriods,
                             const EnterpriseVisitor& visit, std::vector<CString>* unread,
                             const std::function<void(size_t)>& alongside = {});
// The same walk with the sites of each key that has any first handed to `prepare`, as
// ForEachFileLoaded hands its files; both are given the key's index.
using PlacedEnterpriseVisitor = std::function<bool(size_t index, const CString& key, std::vector<EnterpriseData>& sites)>;
using EnterprisePrepare = std::function<void(size_t index, std::vector<EnterpriseData>& sites)>;
bool ForEachEnterprisePrepared(const std::vector<CString>& keys, const YearQuarterSet* onlyPeriods,
                               const EnterprisePrepare& prepare, const PlacedEnterpriseVisitor& visit,
                               std::vector<CString>* unread, const std::function<void(size_t)>& alongside = {});
// The same for whole file objects; the key is left-padded with "0" to 12 characters.
int LoadEnterpriseFiles(const char* key, std::vector<EnterpriseFile>& list);
// The data files "<key>_NNNN.xml" of the data folder, in name order; none for a key
// that fails the common key check.
std::vector<CString> EnterpriseFilesOf(const CString& key);
// The data files of each key in turn, from one listing of the data folder, so that a
// run over the whole base does not list the folder once per key.
std::vector<CString> EnterpriseFilesOfKeys(const std::vector<CString>& keys);
