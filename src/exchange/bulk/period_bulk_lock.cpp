#include "exchange/bulk/period_bulk_lock.h"

#include <algorithm>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "model/enterprise_file.h"
#include "platform/sys/bulk_commit.h"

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
};

// The saves of a run, put in place a batch at a time: the files of a batch are flushed
// together, and none waits long between its read and its rename. Each file is old or new
// whenever the run stops; a cancel keeps what was saved. A file counts once it is in
// place.
class Saves {
 public:
  explicit Saves(BulkLockCounts& counts) : counts_(counts) {}
  // A file read again reads what was saved of it: its batch goes in place first.
  void BeforeRead(const CString& path) {
    if (commit_.Holds(path.str())) Commit();
  }
  void Save(EnterpriseFile& file, const FileCounts& counts) {
    if (!file.SaveEnterpriseFile()) {
      counts_.notSaved.push_back(file.path);
      return;
    }
    waiting_.emplace_back(file.path, counts);
    if (commit_.Waiting() >= kFilesPerCommit) Commit();
  }
  // A file that could not be put in place keeps its old contents, is logged as a failed
  // save and counts nothing.
  void Commit() {
    commit_.Commit();
    const std::vector<std::string>& failed = commit_.Failed();
    for (const auto& [path, counts] : waiting_) {
      if (std::find(failed.begin(), failed.end(), path.str()) != failed.end()) {
        LogEnterpriseSaveFailure(path);
        counts_.notSaved.push_back(path);
        continue;
      }
      counts_.locked += counts.locked;
      if (counts.givenIds) ++counts_.givenIds;
    }
    waiting_.clear();
  }

 private:
  static constexpr size_t kFilesPerCommit = 256;
  BulkCommit commit_;
  BulkLockCounts& counts_;
  std::vector<std::pair<CString, FileCounts>> waiting_;
};

}  // namespace period_bulk_lock

BulkLockCounts LockPeriods(const std::vector<CString>& keys, const BulkLockRange& range, int32_t userId,
                           BulkProgress& progress, const BulkClock& clock) {
  BulkLockCounts counts;
  const CTime from = LockQuarterStart(range.yearFrom, range.quarterFrom);
  const CTime to = LockQuarterStart(range.yearTo, range.quarterTo);
  progress.Title("Блокировка периодов...");
  period_bulk_lock::Saves saves(counts);
  for (const CString& path : EnterpriseFilesOfKeys(keys)) {
    if (!progress.Continue()) break;
    progress.Count(FileNameOf(path));
    saves.BeforeRead(path);
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(path, false)) continue;
    file.OBJ.___I = SiteNumberOfFile(path);
    period_bulk_lock::FileCounts made;
    made.givenIds = file.OBJ.make_IDs();
    if (!made.givenIds) ++counts.hadIds;
    file.OBJ.set_S_from_M();
    made.locked = period_bulk_lock::LockFile(file, from, to, userId, clock.now());
    if (made.givenIds || made.locked > 0) saves.Save(file, made);
  }
  saves.Commit();
  return counts;
}
