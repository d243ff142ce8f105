#include "exchange/bulk/period_bulk_lock.h"

#include <functional>
#include <map>
#include <set>
#include <string>

#include "calc/period_amounts.h"
#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "model/enterprise_file.h"
#include "common/shared_file.h"

CTime LockQuarterStart(int year, int quarter) {
  const int month = quarter < 5 ? 3 * quarter - 2 : 3 * quarter - 5;
  return CTime(year, month, 1, 0, 0, 0);
}

namespace period_bulk_lock {

// Locks the periods of the file in range; the number locked.
int LockFile(EnterpriseFile& file, CTime from, CTime to, int32_t userId, CTime now) {
  int locked = 0;
  for (PeriodData& period : file.OBJ.OTP_v) {
    if (period._B != 0) continue;
    if (period.K < 1) period.K = 5;
    const CTime start = LockQuarterStart(period.Y, period.K);
    if (start < from || start > to) continue;
    RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
    period._B = 1;
    period._D = now;
    period._UID = userId;
    period.PARAM.SI = PeriodLineAmount(period, true, 0, 0);
    ++locked;
  }
  return locked;
}

// What saving one file would add to the counts.
struct FileCounts {
  int locked = 0;
  bool givenIds = false;
  bool Saved() const { return givenIds || locked > 0; }
};

// Gives the file read its site number, its missing identifiers and its subject, and
// locks its periods in range.
FileCounts LockRead(EnterpriseFile& file, CTime from, CTime to, int32_t userId, const BulkClock& clock) {
  file.OBJ.___I = SiteNumberOfFile(file.path);
  FileCounts made;
  made.givenIds = file.OBJ.make_IDs();
  file.OBJ.set_S_from_M();
  made.locked = LockFile(file, from, to, userId, clock.now());
  return made;
}

// What a walk's thread made of one file: its locks, the bytes of its save, and the
// messages of its calculation, to be said on the caller's thread.
struct Prepared {
  FileCounts counts;
  bool bytesMade = false;
  std::string bytes;
  CoefficientMessages messages;
};

// The walk reads this many files ahead of the saves, a commit's worth: the files of the
// next commit are read, locked and written out while one is put in place.
constexpr size_t kFilesAhead = 256;

// A file read again this often after another program changed it between its read and
// its commit is left as that program saved it and named as not saved.
constexpr int kReadsOfOneFile = 5;

// The saves of a run, put in place a batch at a time: the files of a batch are flushed
// together, and none waits long between its read and its rename. A file goes in place
// only while it is still the file read; one that another program saved meanwhile is read
// again and locked anew. Each file is old or new whenever the run stops; a cancel keeps
// what was saved. A file counts once it is in place.
class Saves {
 public:
  explicit Saves(BulkLockCounts& counts) : counts_(counts) {}
  // A file read again reads what was saved of it: its batch goes in place first.
  void BeforeRead(const CString& path) {
    if (commit_.Holds(path)) Commit();
  }
  // The file's save of the bytes made of it (when made).
  void Save(EnterpriseFile& file, const FileCounts& counts, const std::string* bytes = nullptr) {
    if (!(bytes ? file.SaveEnterpriseFileBytes(*bytes) : file.SaveEnterpriseFile())) {
      counts_.notSaved.push_back(file.path);
      return;
    }
    waiting_.emplace_back(file.path, counts);
    if (commit_.Full()) Commit();
  }
  // A file that could not be put in place keeps its old contents, is logged as a failed
  // save and counts nothing; one changed meanwhile waits to be read again.
  void Commit() {
    const std::vector<SharedBulkSaves::Outcome> outcomes = commit_.Commit();
    for (size_t i = 0; i < outcomes.size() && i < waiting_.size(); ++i) {
      const auto& [path, counts] = waiting_[i];
      switch (outcomes[i].result) {
        case SharedSave::kSaved:
          counts_.locked += counts.locked;
          if (counts.givenIds) ++counts_.givenIds;
          break;
        case SharedSave::kChanged:
          again_.push_back(path);
          break;
        case SharedSave::kFailed:
          LogEnterpriseSaveFailure(path);
          counts_.notSaved.push_back(path);
          break;
      }
    }
    waiting_.clear();
  }
  // Reads and locks again each file changed meanwhile, until every one is in place or
  // has been read too often; with `last`, commits what waits on the way.
  void LockChangedAgain(const std::function<void(const CString& path, bool again)>& lockFile, bool last) {
    for (;;) {
      if (last) Commit();
      if (again_.empty()) return;
      std::vector<CString> again = std::move(again_);
      again_.clear();
      for (const CString& path : again) {
        if (++reads_[path.str()] >= kReadsOfOneFile) {
          LogEnterpriseSaveFailure(path);
          counts_.notSaved.push_back(path);
          continue;
        }
        lockFile(path, true);
      }
      if (!last) return;
    }
  }

 private:
  SharedBulkSaves commit_;
  BulkLockCounts& counts_;
  std::vector<std::pair<CString, FileCounts>> waiting_;
  std::vector<CString> again_;
  std::map<std::string, int> reads_;
};

}  // namespace period_bulk_lock

BulkLockCounts LockPeriods(const std::vector<CString>& keys, const BulkLockRange& range, int32_t userId,
                           BulkProgress& progress, const BulkClock& clock) {
  using namespace period_bulk_lock;
  BulkLockCounts counts;
  const CTime from = LockQuarterStart(range.yearFrom, range.quarterFrom);
  const CTime to = LockQuarterStart(range.yearTo, range.quarterTo);
  progress.Title("Блокировка периодов...");
  Saves saves(counts);
  const auto lockFile = [&](const CString& path, bool again) {
    saves.BeforeRead(path);
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(path, false)) {
      // A file gone or damaged since its first read keeps what is there, and is named.
      if (again) {
        LogEnterpriseSaveFailure(path);
        counts.notSaved.push_back(path);
      }
      return;
    }
    const FileCounts made = LockRead(file, from, to, userId, clock);
    if (!made.givenIds && !again) ++counts.hadIds;
    if (made.Saved()) saves.Save(file, made);
  };
  // Each file is read, locked and written out on the walk's threads; its save is made in
  // file order on this one. A file met again is read once the saves before it are made.
  ReadyRecalcForThreads();
  const std::vector<CString> paths = EnterpriseFilesOfKeys(keys);
  std::vector<Prepared> prepared(paths.size());
  std::set<std::string> met;
  ForEachFileLoaded(
      paths, nullptr,
      [&](size_t i, EnterpriseFile& file, bool read) {
        if (!progress.Continue()) return false;
        progress.Count(FileNameOf(paths[i]));
        Prepared made = std::move(prepared[i]);
        if (!met.insert(paths[i].str()).second) {
          lockFile(paths[i], false);
        } else if (read) {
          made.messages.Say();
          if (!made.counts.givenIds) ++counts.hadIds;
          if (made.counts.Saved()) saves.Save(file, made.counts, made.bytesMade ? &made.bytes : nullptr);
        }
        saves.LockChangedAgain(lockFile, false);
        return true;
      },
      nullptr,
      [&](size_t i, EnterpriseFile& file) {
        Prepared& made = prepared[i];
        const HeldCoefficientMessages held(made.messages);
        made.counts = LockRead(file, from, to, userId, clock);
        if (made.counts.Saved()) made.bytesMade = file.EnterpriseFileBytes(made.bytes);
      },
      kFilesAhead);
  saves.LockChangedAgain(lockFile, true);
  return counts;
}
