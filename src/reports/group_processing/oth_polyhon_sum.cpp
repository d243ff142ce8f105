/*
 * Splits the waste of one period into masses within and beyond the permit limit, sums them per
 * municipality code and lays the sums out on a sheet. CollectLandfillWaste walks the files, finds
 * or creates the line of the file's code and lets AddRow add each waste row to it.
 * FillLandfillSheet then prints the lines in the order they were created, two sheet rows apiece.
 */
#include "reports/group_processing/oth_polyhon_sum.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "common/period_dates.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "office/report_sheet.h"
#include "refbooks/oktmo_spr.h"
#include "reports/group_processing/group_job.h"

namespace oth_polyhon_sum {

const char* const kClasses[] = {"I кл", "II кл", "III кл", "IV кл", "V кл (проч)", "V кл (доб)", "V кл (пер)"};
constexpr long kOddClasses = 40;

// The row's masses within and beyond the permit's limit, its share of the period applied.
void AddRow(const WasteRow& row, double share, _OTH_POLYHON_SUM& line) {
  // A code outside 1 to 7 would index past the 14 amounts; code 7 uses the last two, 12 and 13.
  if (row.O < 1 || row.O > 7) return;
  const double S = row.S_Z;
  // With LR 12, RP 4 and a share of 0.5 the limit is 4. A mass of 10 then gives 4 within and 6
  // beyond, which for code 2 go to amounts[3] and amounts[2]. An RP above LR leaves a limit of 0,
  // so the whole mass is beyond.
  const double L = std::max(row.LR - row.RP, 0.0) * share;
  const double within = L >= S ? S : L;
  line.amounts[2 * (row.O - 1)] += S - within;
  line.amounts[2 * (row.O - 1) + 1] += within;
}

}  // namespace oth_polyhon_sum

using namespace oth_polyhon_sum;

bool CollectLandfillWaste(GroupJob& job, const std::vector<CString>& files_v, int year, int quarter,
                          std::vector<_OTH_POLYHON_SUM>& lines) {
  // Maps a municipality code to its index in lines. An index stays valid when push_back moves the
  // vector's elements; a pointer would not.
  std::unordered_map<std::string, size_t> lineOf;
  YearQuarterSet only;
  only.Add(static_cast<int16_t>(year), static_cast<int16_t>(quarter));
  return ForEachFileLoaded(TitlePaths(files_v), &only, [&](size_t i, EnterpriseFile& file, bool read) {
    if (!job.Poll()) return false;
    job.Progress().Position(static_cast<int>(i));
    if (!read) return true;
    const CString& M = file.OBJ.M;
    // The period's latest version: a correction replaces the versions before it.
    const int32_t latest = file.OBJ.find_OTP(static_cast<int16_t>(year), static_cast<int16_t>(quarter), 0xFFFF);
    if (latest < 0) return true;
    const WasteBlock& ot = file.OBJ.OTP_v[static_cast<size_t>(latest)].OT;
    const double share = PeriodCoverShare(year, quarter, static_cast<uint16_t>(ot.R), ot.RS, ot.RE);
    for (const WasteRow& row : ot.rows) {
      // Skipped before the lookup, so a municipality without a positive mass gets no line.
      if (row.S_Z <= 0) continue;
      auto found = lineOf.find(M.str());
      if (found == lineOf.end()) {
        _OTH_POLYHON_SUM line;
        line.M = M;
        line.name = OKTMO_SPR.FindMunicipality(M, false).N;
        // The size before push_back is the index the new line will get, so the emplace has to come
        // first.
        found = lineOf.emplace(M.str(), lines.size()).first;
        lines.push_back(line);
      }
      AddRow(row, share, lines[found->second]);
    }
    return true;
  }, &job.Unread());
}

long LandfillSheetRows(size_t lines) { return 6 + 2 * static_cast<long>(lines); }

void FillLandfillSheet(const std::vector<_OTH_POLYHON_SUM>& lines, int year, int quarter, size_t enterprises,
                       size_t sites, ReportSheet& sheet) {
  sheet.Text(1, 1, "Год:");
  sheet.Integer(1, 4, year);
  CString text;
  text.Format("квартал %d", quarter);
  sheet.Text(1, 5, text);
  sheet.Text(2, 1, "Предприятий:");
  sheet.Integer(2, 4, static_cast<int32_t>(enterprises));
  sheet.Text(3, 1, "Промплощадок:");
  sheet.Integer(3, 4, static_cast<int32_t>(sites));
  for (int c = 0; c < 7; ++c) {
    sheet.Text(5, 2 + 2 * c, kClasses[c]);
    sheet.Text(6, 2 + 2 * c, "лим.");
    sheet.Text(6, 3 + 2 * c, "св.лим.");
  }
  const long last = LandfillSheetRows(lines.size()) + 1;
  sheet.TextFormat(1, 1, last, 1);
  // The column pairs of codes 1, 3, 5 and 7 start at 2, 6, 10 and 14.
  for (int column : {2, 6, 10, 14}) sheet.Colour(5, column, last - 4, 2, kOddClasses);
  long r = 7;
  for (const _OTH_POLYHON_SUM& line : lines) {
    sheet.Text(r, 1, line.name);
    sheet.Text(r + 1, 1, line.M);
    for (int code = 1; code <= 7; ++code) {
      // The sheet shows the mass within the limit first, the reverse of the order in amounts. Code
      // 7 fills columns 14 and 15.
      sheet.Number(r + 1, 2 * code, line.within(code));
      sheet.Number(r + 1, 2 * code + 1, line.beyond(code));
    }
    r += 2;
  }
}
