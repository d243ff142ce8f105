#include "reports/group_processing/permit_counts.h"

#include "calc/period_recalc.h"
#include "common/bulk_progress.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/period_dates.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "model/enterprise_register.h"
#include "model/enterprise_titles.h"
#include "payments/report_row.h"
#include "platform/sys/file_system.h"
#include "reports/group_processing/calculated_walk.h"
#include "reports/group_processing/group_job.h"
#include "reports/summary_frame.h"

namespace permit_counts {

constexpr size_t kCountEvery = 500;

// Quarters 1 to last of the year.
YearQuarterSet QuartersOfYear(int year, int16_t last) {
  YearQuarterSet periods;
  for (int16_t q = 1; q <= last; ++q) periods.Add(static_cast<int16_t>(year), q);
  return periods;
}

void ShowPosition(GroupJob& job, size_t i) {
  if (i % kCountEvery != 0) return;
  CString text;
  text.Format("%d", static_cast<int>(i));
  job.Progress().Count(text);
}

// A waste permit in force for every day of the period of the year.
bool WholePeriodPermit(const PeriodData& period, int year) {
  const WasteBlock& ot = period.OT;
  if (period.Y != year || ot.R == 0) return false;
  if (ot.RE.GetYear() < year || ot.RS.GetYear() > year) return false;
  return PeriodCoverShare(period.Y, period.K, static_cast<uint16_t>(ot.R), ot.RS, ot.RE) >= 1;
}

// The permit and rows of the section, as the count reads them.
struct SectionPermit {
  bool declared;
  int16_t R;
  CTime RS, RE;
  double SS;
};

template <class Block>
SectionPermit PermitOf(const Block& block) {
  return {!block.rows.empty(), block.R, block.RS, block.RE, block.SS};
}

SectionPermit PermitOf(const PeriodData& period, PermitSection section) {
  switch (section) {
    case PermitSection::Stationary: return PermitOf(period.ST);
    case PermitSection::Discharge: return PermitOf(period.VD);
    case PermitSection::Storm: break;
  }
  return PermitOf(period.LV);
}

}  // namespace permit_counts

using namespace permit_counts;

const SectionPermitVariant kPdvVariant = {
    PermitSection::Stationary, "Отчет: ПДВ %d год. Групповые обработки",
    "СТАЦИОНАРНЫЕ. Год: %d\n\nПредприятий с ПДВ: %u\nОбъектов с ПДВ: %u\nОбъектов с превышением лимита: "
    "%u\n\nПредприятий с стационарными: %u\nОбъектов с стационарными: %u\n"};
const SectionPermitVariant kOrgSbrosVariant = {
    PermitSection::Discharge, "Отчет: Орг. Сброс %d год. Групповые обработки",
    "ОРГ. СБРОС. Год: %d\n\nПредприятий с НДС: %u\nОбъектов с НДС: %u\nОбъектов с превышением лимита: "
    "%u\n\nПредприятий с орг. сбросом: %u\nОбъектов с орг. сбросом: %u\n"};
const SectionPermitVariant kLivnevkaVariant = {
    PermitSection::Storm, nullptr,
    "ЛИВНЕВКА. Год: %d\n\nПредприятий с НДС: %u\nОбъектов с НДС: %u\nОбъектов с превышением лимита: "
    "%u\n\nПредприятий с поверхн. стоком: %u\nОбъектов с поверхн. стоком: %u\n"};

WastePermitCount CountWastePermits(GroupJob& job, const std::vector<CString>& files_v, int year) {
  WastePermitCount count;
  // Of each file that read: whether it has a whole-period permit, and whether it went over.
  struct FileCount {
    bool permit = false, exceeded = false;
  };
  std::vector<FileCount> counted(files_v.size());
  // The year's periods alone are read and recalculated, on the walk's threads.
  const YearQuarterSet periods = QuartersOfYear(year, 5);
  ForEachFileCalculated(
      TitlePaths(files_v), &periods,
      [&](size_t i, EnterpriseFile& file) {
        EnterpriseData& site = file.OBJ;
        FileCount& c = counted[i] = FileCount();
        for (PeriodData& period : site.OTP_v) {
          if (!WholePeriodPermit(period, year)) continue;
          c.permit = true;
          // What a correction replaced went over no more.
          if (!IsLatestVersion(site, period)) continue;
          // The waste totals are not stored: the period's waste is recalculated for the
          // test, until one period of the file went over.
          RecalcPeriodWaste(period, site.M, site.S);
          if (period.OT.sum_b + period.OT.sum_e > 0) {
            c.exceeded = true;
            break;
          }
        }
      },
      [&](size_t i, EnterpriseFile&, bool) {
        if (!job.Poll()) return false;
        ShowPosition(job, i);
        count.active += counted[i].permit;
        count.exceeded += counted[i].exceeded;
        return true;
      });
  return count;
}

CString WastePermitMessage(int year, const WastePermitCount& count) {
  CString text;
  text.Format("Год: %d\n\nДействующих разрешений: %d\nПревышений: %d", year, count.active, count.exceeded);
  return text;
}

SectionPermitCount CountSectionPermits(GroupJob& job, PermitSection section, int year) {
  SectionPermitCount count;
  ReportRow inns;
  // The file of each entry whose key passes the check (the others read nothing), the
  // quarters of the year alone, on the walk's threads.
  std::vector<CString> names(g_EnterpriseRegister.size()), paths(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const EnterpriseData& entry = g_EnterpriseRegister[i];
    if (!IsSafePathKey(entry.INN) || !IsSafeSiteNumber(entry.___I)) continue;
    names[i] = MakeNumberedXmlName(entry.INN, entry.___I);
    paths[i] = _base_patch + names[i];
  }
  const YearQuarterSet periods = QuartersOfYear(year, 4);
  const bool whole = ForEachFileLoaded(paths, &periods, [&](size_t i, EnterpriseFile& file, bool read) {
    if (!job.Poll()) return false;
    ShowPosition(job, i);
    const EnterpriseData& entry = g_EnterpriseRegister[i];
    // A file that does not load has no periods; one that is there and does not read is
    // named at the end.
    if (!read && !paths[i].IsEmpty() && FileExists(paths[i])) job.Unread().push_back(names[i]);
    const EnterpriseData& site = file.OBJ;
    bool declared = false, permit = false, exceeded = false;
    for (int16_t q = 1; q <= 4; ++q) {
      const int32_t index = site.find_OTP(static_cast<int16_t>(year), q, 0xFFFF);
      if (index < 0) continue;
      const PeriodData& period = site.OTP_v[static_cast<size_t>(index)];
      const SectionPermit p = PermitOf(period, section);
      if (!p.declared) continue;
      declared = true;
      const double share = PeriodCoverShare(period.Y, period.K, static_cast<uint16_t>(p.R), p.RS, p.RE);
      if (share > 0) permit = true;
      if (share == 1 && p.SS > 0) exceeded = true;
    }
    if (!declared) return true;
    ++count.objectsWithSection;
    inns.push_unique(entry.INN, 0);
    if (!permit) return true;
    inns.push_unique(entry.INN, 1);
    ++count.objectsWithPermit;
    if (exceeded) ++count.objectsExceeding;
    return true;
  });
  if (whole)
    for (const CString& name : g_RegisterUnreadFiles)
      if (FileExists(_base_patch + name)) job.Unread().push_back(name);
  count.enterprisesWithSection = inns.list1.size();
  count.enterprisesWithPermit = inns.list2.size();
  return count;
}

CString SectionPermitMessage(const SectionPermitVariant& variant, int year, const SectionPermitCount& count) {
  CString text;
  text.Format(variant.message, year, static_cast<unsigned>(count.enterprisesWithPermit),
              static_cast<unsigned>(count.objectsWithPermit), static_cast<unsigned>(count.objectsExceeding),
              static_cast<unsigned>(count.enterprisesWithSection), static_cast<unsigned>(count.objectsWithSection));
  return text;
}
