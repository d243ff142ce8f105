#include "reports/group_processing/waste_district_collect.h"

#include <algorithm>
#include <utility>

#include "calc/declaration/decl_calc.h"
#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "reports/group_processing/calculated_walk.h"
#include "reports/group_processing/group_job.h"

namespace waste_district_collect {

// The waste groups of one file, each with its quarter value, in the order they are added.
using FileGroups = std::vector<std::pair<uint16_t, WasteGroup>>;

// The waste groups of the declarations of the file's latest correction of each quarter
// value of the year. The groups are the period's rows as stored, by disposal place: the
// rest of a declaration, and the coefficients a declaration checks, change none of them.
FileGroups GroupsOfFile(EnterpriseData& site, int year) {
  FileGroups groups;
  int32_t chosen[5];
  for (int16_t q = 1; q <= 5; ++q) chosen[q - 1] = site.find_OTP(static_cast<int16_t>(year), q, 0xFFFF);
  for (uint16_t q = 1; q <= 5; ++q) {
    if (chosen[q - 1] < 0) continue;
    const PeriodData& period = site.OTP_v[static_cast<size_t>(chosen[q - 1])];
    _DECL_OBJ_CALC item;
    _DECL_CALC::WasteGroupsOf(site, static_cast<uint16_t>(period.Y), static_cast<uint16_t>(period.K), period.N,
                              item);
    for (WasteGroup& group : item.waste_groups) groups.emplace_back(q, std::move(group));
    for (WasteGroup& group : item.waste_groups_89) groups.emplace_back(q, std::move(group));
  }
  return groups;
}

}  // namespace waste_district_collect

bool CollectWasteDistricts(GroupJob& job, const std::vector<CString>& files_v, int year,
                           WasteDistrictSummary& summary) {
  using waste_district_collect::FileGroups;
  summary.year = static_cast<uint16_t>(year);
  const int n = static_cast<int>(files_v.size());
  std::vector<FileGroups> groups(files_v.size());
  CString text;
  YearQuarterSet only;
  for (int16_t q = 1; q <= 5; ++q) only.Add(static_cast<int16_t>(year), q);
  // The declarations are made on the walk's threads; their groups are added in file order.
  const bool whole = ForEachFileCalculated(
      TitlePaths(files_v), &only,
      [&](size_t i, EnterpriseFile& file) { groups[i] = waste_district_collect::GroupsOfFile(file.OBJ, year); },
      [&](size_t i, EnterpriseFile&, bool) {
        const bool going = job.Poll();
        text.Format("%d из %d", static_cast<int>(i), n);
        job.Progress().Count(text);
        if (!going) return false;
        for (auto& [q, group] : groups[i]) summary.add_group(std::move(group), q);
        FileGroups().swap(groups[i]);
        return true;
      },
      &job.Unread());
  if (!whole) return false;
  for (WasteDistrictRow& row : summary.rows)
    std::stable_sort(row.kinds.begin(), row.kinds.end(),
                     [](const WasteRow& a, const WasteRow& b) { return a.O < b.O; });
  return true;
}
