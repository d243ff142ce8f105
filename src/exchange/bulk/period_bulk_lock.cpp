#include "exchange/bulk/period_bulk_lock.h"

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "model/enterprise_file.h"
#include "platform/sys/bulk_commit.h"

CTime LockQuarterStart(int year, int quarter) {
  const int month = quarter < 5 ? 3 * quarter - 2 : 3 * quarter - 5;
  return CTime(year, month, 1, 0, 0, 0);
}

namespace period_bulk_lock {

// Locks the periods of the file in range; true when one was locked.
bool LockFile(EnterpriseFile& file, CTime from, CTime to, int32_t userId, CTime now, BulkLockCounts& counts) {
  bool changed = false;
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
    changed = true;
    ++counts.locked;
  }
  return changed;
}

// The saves of a run, put in place a batch at a time: the files of a batch are flushed
// together, and none waits long between its read and its rename. Each file is old or new
// whenever the run stops; a cancel keeps what was saved.
class Saves {
 public:
  // A file read again reads what was saved of it: its batch goes in place first.
  void BeforeRead(const CString& path) {
    if (commit_.Holds(path.str())) Commit();
  }
  void Saved() {
    if (commit_.Waiting() >= kFilesPerCommit) Commit();
  }
  // A file that could not be put in place keeps its old contents and is logged as a
  // failed save.
  void Commit() {
    commit_.Commit();
    for (const std::string& path : commit_.Failed()) LogEnterpriseSaveFailure(path.c_str());
  }

 private:
  static constexpr size_t kFilesPerCommit = 256;
  BulkCommit commit_;
};

}  // namespace period_bulk_lock

BulkLockCounts LockPeriods(const std::vector<CString>& keys, const BulkLockRange& range, int32_t userId,
                           BulkProgress& progress, const BulkClock& clock) {
  BulkLockCounts counts;
  const CTime from = LockQuarterStart(range.yearFrom, range.quarterFrom);
  const CTime to = LockQuarterStart(range.yearTo, range.quarterTo);
  progress.Title("Блокировка периодов...");
  period_bulk_lock::Saves saves;
  for (const CString& path : EnterpriseFilesOfKeys(keys)) {
    if (!progress.Continue()) break;
    progress.Count(FileNameOf(path));
    saves.BeforeRead(path);
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(path, false)) continue;
    file.OBJ.___I = SiteNumberOfFile(path);
    bool changed = file.OBJ.make_IDs();
    ++(changed ? counts.givenIds : counts.hadIds);
    file.OBJ.set_S_from_M();
    if (period_bulk_lock::LockFile(file, from, to, userId, clock.now(), counts)) changed = true;
    if (changed && file.SaveEnterpriseFile()) saves.Saved();
  }
  saves.Commit();
  return counts;
}
