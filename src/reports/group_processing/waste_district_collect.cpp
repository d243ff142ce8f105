#include "reports/group_processing/waste_district_collect.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "calc/declaration/decl_calc.h"
#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "reports/group_processing/calculated_walk.h"
#include "reports/group_processing/group_job.h"

namespace waste_district_collect {

// Fills the share of the file's latest correction of each quarter value of the year: the
// waste groups of its declaration, each row under its quarter value, in the order the
// groups are added. The groups are the period's rows as stored, by disposal place: the
// rest of a declaration, and the coefficients a declaration checks, change none of them.
void ShareOfFile(EnterpriseData& site, int year, WasteDistrictShare& share) {
  int32_t chosen[5];
  for (int16_t q = 1; q <= 5; ++q) chosen[q - 1] = site.find_OTP(static_cast<int16_t>(year), q, 0xFFFF);
  for (uint16_t q = 1; q <= 5; ++q) {
    if (chosen[q - 1] < 0) continue;
    const PeriodData& chosenPeriod = site.OTP_v[static_cast<size_t>(chosen[q - 1])];
    std::vector<WasteGroupRows> groups, groups_89;
    const PeriodData* period =
        _DECL_CALC::WasteGroupsOf(site, static_cast<uint16_t>(chosenPeriod.Y), static_cast<uint16_t>(chosenPeriod.K),
                                  chosenPeriod.N, groups, groups_89);
    for (const auto* list : {&groups, &groups_89})
      for (const WasteGroupRows& group : *list)
        for (const uint32_t r : group.rows) share.add_row(group.place.M, period->OT.rows[r], q);
  }
}

// The shares added already, kept for the walk's threads to fill again: the caller's
// thread frees none of what they allocated, which would wait on their allocator.
class SharePool {
 public:
  WasteDistrictShare Take() {
    const std::lock_guard<std::mutex> held(lock_);
    if (free_.empty()) return {};
    WasteDistrictShare share = std::move(free_.back());
    free_.pop_back();
    return share;
  }
  void Give(WasteDistrictShare& share) {
    share.kinds.clear();
    share.additions.clear();
    const std::lock_guard<std::mutex> held(lock_);
    free_.push_back(std::move(share));
  }

 private:
  std::mutex lock_;
  std::vector<WasteDistrictShare> free_;
};

}  // namespace waste_district_collect

bool CollectWasteDistricts(GroupJob& job, const std::vector<CString>& files_v, int year,
                           WasteDistrictSummary& summary) {
  summary.year = static_cast<uint16_t>(year);
  const int n = static_cast<int>(files_v.size());
  std::vector<WasteDistrictShare> shares(files_v.size());
  waste_district_collect::SharePool pool;
  CString text;
  YearQuarterSet only;
  for (int16_t q = 1; q <= 5; ++q) only.Add(static_cast<int16_t>(year), q);
  // The declarations' shares are gathered on the walk's threads, while the file is held,
  // and added in file order.
  const bool whole = ForEachFileCalculated(
      TitlePaths(files_v), &only,
      [&](size_t i, EnterpriseFile& file) {
        shares[i] = pool.Take();
        waste_district_collect::ShareOfFile(file.OBJ, year, shares[i]);
      },
      [&](size_t i, EnterpriseFile&, bool) {
        const bool going = job.Poll();
        text.Format("%d из %d", static_cast<int>(i), n);
        job.Progress().Count(text);
        if (!going) return false;
        summary.add_share(shares[i]);
        pool.Give(shares[i]);
        return true;
      },
      &job.Unread());
  if (!whole) return false;
  for (WasteDistrictRow& row : summary.rows)
    std::stable_sort(row.kinds.begin(), row.kinds.end(),
                     [](const WasteRow& a, const WasteRow& b) { return a.O < b.O; });
  return true;
}
