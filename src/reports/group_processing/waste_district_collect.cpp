#include "reports/group_processing/waste_district_collect.h"

#include <algorithm>

#include "calc/declaration/decl_calc.h"
#include "calc/period_coefficients.h"
#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "reports/group_processing/group_job.h"

bool CollectWasteDistricts(GroupJob& job, const std::vector<CString>& files_v, int year,
                           WasteDistrictSummary& summary) {
  summary.year = static_cast<uint16_t>(year);
  // The periods checked are the run's copies: nothing of them is told.
  QuietCoefficientChecks quiet;
  const int n = static_cast<int>(files_v.size());
  _DECL_CALC decl;
  CString text;
  YearQuarterSet only;
  for (int16_t q = 1; q <= 5; ++q) only.Add(static_cast<int16_t>(year), q);
  const bool whole = ForEachFileLoaded(TitlePaths(files_v), &only, [&](size_t i, EnterpriseFile& file, bool read) {
    const bool going = job.Poll();
    text.Format("%d из %d", static_cast<int>(i), n);
    job.Progress().Count(text);
    if (!going) return false;
    if (!read) return true;
    EnterpriseData& site = file.OBJ;
    int32_t chosen[5];
    for (int16_t q = 1; q <= 5; ++q) chosen[q - 1] = site.find_OTP(static_cast<int16_t>(year), q, 0xFFFF);
    for (uint16_t q = 1; q <= 5; ++q) {
      if (chosen[q - 1] < 0) continue;
      PeriodData& period = site.OTP_v[static_cast<size_t>(chosen[q - 1])];
      CheckPeriodCoefficients(period);
      decl.clear();
      decl.CalcDeclaration(site, static_cast<uint16_t>(period.Y), static_cast<uint16_t>(period.K), period.N, 0,
                           false);
      for (_DECL_OBJ_CALC& item : decl.items) {
        for (WasteGroup& group : item.waste_groups) summary.add_group(std::move(group), q);
        for (WasteGroup& group : item.waste_groups_89) summary.add_group(std::move(group), q);
      }
    }
    return true;
  }, &job.Unread());
  if (!whole) return false;
  for (WasteDistrictRow& row : summary.rows)
    std::stable_sort(row.kinds.begin(), row.kinds.end(),
                     [](const WasteRow& a, const WasteRow& b) { return a.O < b.O; });
  return true;
}
