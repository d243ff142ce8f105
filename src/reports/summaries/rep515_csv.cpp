/*
 * Exports the selected enterprises as two semicolon-separated files, one with every loaded site
 * and one with the leaders by air, fuel, discharge and waste totals. Recalculated periods are
 * folded into a work site, which is copied into the list once per site. The list is then numbered,
 * each site makes its lines, and the second file is attempted only after the first is written.
 * Numbering has to come before the leader sorts, which reorder the list. Paths and results reach
 * the closing message through the builder's texts and counters.
 */
#include "reports/summaries/rep515_csv.h"

#include <algorithm>
#include <string>

#include "calc/period_amounts.h"
#include "common/codes.h"
#include "common/free_name.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "payments/merge_lines.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "reports/sheet_header.h"
#include "reports/summaries/register_keys.h"
#include "reports/summary_frame.h"

namespace rep515_csv {

// The order of the headings is the order of the nine fields filled in make_lines; the two must
// change together.
const CString kHeadings[9] = {
    "Наименование, адрес местонахождения, ИНН, ОКАТО природопользователя",
    "Номер, срок действия разрешения на выброс в атмосферный воздух от стационарных объектов",
    "Фактический/разрешенный выброс каждого загрязняющего вещества от стационарных объектов, всего тонн - первые "
    "10 веществ с максимальным выбросом",
    "Фактическое количество израсх.топлива (по каждому виду топлива) для расчета выбросов от передвижных объектов",
    "Выбросы вредных (загрязняющих веществ) в атмосферный воздух при сжигании на факельных установках и (или) "
    "рассеивании попутного нефтяного газа, всего, тонн",
    "Номер, срок действия разрешения на сброс в загрязняющих веществ в водные объекты",
    "Фактический/разрешенный сброс каждого загрязняющего вещества, всего тонн - первые 10 веществ с максимальным "
    "сбросом по всем выпускам",
    "Лимит на размещение отходов, номкр, срок действия",
    "Фактический объем/установленный лимит на размещение отходов по каждому наименованию отхода (с кодом ФККО) - "
    "первые 10 наименований с максимальным объемом",
};

// The block's permit taken over when it starts later than the one held.
void TakeLaterPermit(CString& number, CTime& start, CTime& end, const CString& rn, CTime rs, CTime re) {
  // The comparison is strict, so on equal starts the permit already held stays. Holding one from
  // 2019, a block from 2021 replaces it and a later block from 2020 does not.
  if (rs.GetTime() <= start.GetTime()) return;
  number = rn;
  start = rs;
  end = re;
}

// The row of the code in the list, appended as a copy of the period's row when missing.
template <typename Row, typename Same>
Row& RowOfCode(std::vector<Row>& rows, const Row& from, Same same, bool& added) {
  // A linear search by the caller's comparison. The reference returned points into the vector, so
  // it holds only until the next row is appended to that list.
  for (Row& row : rows)
    if (same(row, from)) {
      added = false;
      return row;
    }
  // The copy already carries the masses of the period's row. The flag tells the caller so, or the
  // first period would be counted twice.
  rows.push_back(from);
  added = true;
  return rows.back();
}

// "№ <number> с <start> по <end>"; "-" without a start.
CString PermitText(const CString& number, CTime start, CTime end) {
  // A start time of zero stands for no permit, whatever the number says.
  if (start.GetTime() == 0) return "-";
  return "№ " + number + " с " + start.Format("%d.%m.%Y") + " по " + end.Format("%d.%m.%Y");
}

// "<name>: <mass> / <permitted>" of a pollutant row.
CString MassText(const CString& name, double mass, double permitted) {
  return name + ": " + FormatNumber(mass) + " / " + FormatNumber(permitted);
}

// The permitted figure shown for a waste is the part placed within its two limits; the actual
// figure adds the part above them.
double PlacedInLimit(const WasteRow& row) { return row.mass_lim1 + row.mass_lim2; }
double Placed(const WasteRow& row) { return row.mass_over + PlacedInLimit(row); }

// The text as a quoted field: a leading "'" keeps a spreadsheet from taking it for a
// formula, inner quotes are doubled.
std::string QuotedField(const CString& text) {
  // A lone dash marks a field without data and goes out unchanged; every other text passes through
  // FormulaSafeText first.
  const CString safe = text == "-" ? text : FormulaSafeText(text);
  std::string out = "\"";
  for (char c : safe.str()) {
    // A text such as a "b" c leaves as "a ""b"" c", so the inner quotes do not end the field.
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Each line already ends with its own line break, so the lines are simply joined. The headings
// pass through the same quoting as the data.
CString Lines(const std::vector<CString>& lines) {
  CString all = Rep515Line(kHeadings);
  for (const CString& line : lines) all += line;
  return all;
}

// The sites' indices by a total, largest first, the first `count` added to the leaders.
template <typename Total>
void AddLeaders(std::vector<_REP515_SITE>& sites, Total total, size_t count, std::vector<CString>& leaders) {
  // Reorders the caller's list itself, so positions in it are not valid after this call. The order
  // among equal totals is not defined.
  std::sort(sites.begin(), sites.end(),
            [&](const _REP515_SITE& a, const _REP515_SITE& b) { return total(a) > total(b); });
  for (size_t k = 0; k < sites.size() && k < count; ++k) {
    // The site's lasting index is noted, not its present position k, because the next total sorts
    // the list again.
    CString index;
    index.Format("%d", static_cast<int>(sites[k].index));
    // A site that leads in several totals is listed once, at the place where it first came up.
    AddUniqueString(leaders, index);
  }
}

// The keys of the request's INN list, else of the register, that pass the INN check,
// each once in the order first met.
std::vector<CString> CheckedKeys(const _REP_FILTER& request) {
  std::vector<CString> keys;
  for (const CString& key : RequestOrRegisterKeys(request))
    if (CheckInn(key)) keys.push_back(key);
  return keys;
}

}  // namespace rep515_csv

// Builds one finished line of nine fields. In the first field double quotes become apostrophes
// before quoting, so names there show single marks; in the other fields they are doubled.
CString Rep515Line(const CString (&fields)[9]) {
  CString first = fields[0];
  first.Replace('"', '\'');
  std::string line = rep515_csv::QuotedField(first);
  for (int k = 1; k < 9; ++k) line += ";" + rep515_csv::QuotedField(fields[k]);
  return CString(line + "\r\n");
}

// Folds one recalculated period into the site: the latest permit of each kind, one row per code
// with summed masses, and the totals used to rank the sites.
void _REP515_SITE::add_period(const PeriodData& period) {
  using namespace rep515_csv;
  TakeLaterPermit(air.RN, air.RS, air.RE, period.ST.RN, period.ST.RS, period.ST.RE);
  TakeLaterPermit(discharge.RN, discharge.RS, discharge.RE, period.VD.RN, period.VD.RS, period.VD.RE);
  // The LV permit is held apart from the VD one. It is used only when no VD permit with a start
  // date turned up, which is decided in make_lines.
  TakeLaterPermit(storm_number, storm_start, storm_end, period.LV.RN, period.LV.RS, period.LV.RE);
  TakeLaterPermit(waste.RN, waste.RS, waste.RE, period.OT.RN, period.OT.RS, period.OT.RE);
  bool added = false;
  for (const StationaryEmissionRow& r : period.ST.rows) {
    StationaryEmissionRow& row = RowOfCode(air.rows, r, [](auto& a, auto& b) { return a.C == b.C; }, added);
    if (!added) {
      row.M += r.M;
      row.mass_norm += r.mass_norm;
      row.mass_temp += r.mass_temp;
    }
    // The total takes the period's own mass, not that of the merged row. For periods of 3 t and 4
    // t the merged row reaches 7 and so does the total; adding the merged row each time would give
    // 10.
    air_total += r.M;
  }
  for (const MobileSourceRow& r : period.PRB.rows) {
    MobileSourceRow& row = RowOfCode(mobile.rows, r, [](auto& a, auto& b) { return a.C == b.C; }, added);
    if (!added) row.M += r.M;
    fuel_total += r.M;
  }
  // Both discharge blocks share one list. VD comes first, so within a period a new code found in
  // both keeps the name from the VD row, and the LV masses are added to it.
  for (const DischargeBlock* block : {&period.VD, &period.LV})
    for (const DischargeRow& r : block->rows) {
      DischargeRow& row = RowOfCode(discharge.rows, r, [](auto& a, auto& b) { return a.C == b.C; }, added);
      if (!added) {
        row.M += r.M;
        row.mass_norm += r.mass_norm;
        row.mass_temp += r.mass_temp;
      }
      discharge_total += r.M;
    }
  for (const WasteRow& r : period.OT.rows) {
    // Waste rows are matched by F, the code later printed before the waste's name.
    WasteRow& row = RowOfCode(waste.rows, r, [](auto& a, auto& b) { return a.F == b.F; }, added);
    if (!added) {
      row.OS += r.OS;
      row.OP += r.OP;
      row.mass_over += r.mass_over;
      row.mass_lim1 += r.mass_lim1;
      row.mass_lim2 += r.mass_lim2;
    }
    // Sites are ranked by placed waste, within and above the limits, not by the generated mass in
    // OS and OP.
    waste_total += Placed(r);
  }
}

// Has to run before the lists are cut to ten rows, or the lines would show the first rows met and
// not the largest.
void _REP515_SITE::sort_rows() {
  auto byMass = [](const auto& a, const auto& b) { return a.M > b.M; };
  std::sort(air.rows.begin(), air.rows.end(), byMass);
  std::sort(mobile.rows.begin(), mobile.rows.end(), byMass);
  std::sort(discharge.rows.begin(), discharge.rows.end(), byMass);
  std::sort(waste.rows.begin(), waste.rows.end(),
            [](const WasteRow& a, const WasteRow& b) { return a.OS + a.OP > b.OS + b.OP; });
}

unsigned _REP515_SITE::make_lines() {
  using namespace rep515_csv;
  // write_files calls this a second time for each leader, so the earlier lines are dropped first
  // and do not appear twice.
  lines.clear();
  sort_rows();
  const size_t airCount = std::min<size_t>(air.rows.size(), 10);
  const size_t fuelCount = std::min<size_t>(mobile.rows.size(), 10);
  const size_t dischargeCount = std::min<size_t>(discharge.rows.size(), 10);
  const size_t wasteCount = std::min<size_t>(waste.rows.size(), 10);
  CString fields[9];
  fields[0].Format("%s, %s [%ld], %s, %s", name.GetString(), address.GetString(), static_cast<long>(site_number),
                   inn.GetString(), oktmo.GetString());
  // The four lists are printed side by side, their k-th rows sharing a line without being related.
  // With 3 air rows, 1 fuel row, no discharges and 5 wastes the site gets five lines.
  for (size_t k = 0; k < 10; ++k) {
    // The fields are reset for each line, so a list that has run out shows dashes and not its
    // previous row.
    for (int f = 1; f < 9; ++f) fields[f] = "-";
    if (k < airCount) {
      const StationaryEmissionRow& r = air.rows[k];
      fields[1] = PermitText(air.RN, air.RS, air.RE);
      fields[2] = MassText(r.ref_name, r.M, r.mass_norm + r.mass_temp);
    }
    if (k < fuelCount) {
      const MobileSourceRow& r = mobile.rows[k];
      fields[3] = r.fuel_name + ": " + FormatNumber(r.M) + " " + r.fuel_unit;
    }
    if (k < dischargeCount) {
      // Without a dated VD permit the LV one takes its place. The change stays in the site, so
      // later lines and a second call show the same permit.
      if (discharge.RS.GetTime() == 0) {
        discharge.RN = storm_number;
        discharge.RS = storm_start;
        discharge.RE = storm_end;
      }
      // A permit with a start date but no number is printed with a dash for the number.
      if (discharge.RS.GetTime() != 0 && discharge.RN.IsEmpty()) discharge.RN = "-";
      const DischargeRow& r = discharge.rows[k];
      fields[5] = PermitText(discharge.RN, discharge.RS, discharge.RE);
      fields[6] = MassText(r.ref_name, r.M, r.mass_norm + r.mass_temp);
    }
    if (k < wasteCount) {
      const WasteRow& r = waste.rows[k];
      fields[7] = PermitText(waste.RN, waste.RS, waste.RE);
      fields[8] = r.F + " " + MassText(r.fkko_name, Placed(r), PlacedInLimit(r));
    }
    // A site without rows in all four lists gets no line at all.
    if (k < airCount || k < fuelCount || k < dischargeCount || k < wasteCount) lines.push_back(Rep515Line(fields));
  }
  return static_cast<unsigned>(lines.size());
}

namespace rep515_csv {

// Writes the text as a new file at the path, or, when another program took that name,
// at "<name>_2.csv" and so on; path becomes the one written, or the last one tried.
bool WriteNew(CString& path, const std::string& text) {
  // Cuts off the four characters of ".csv"; the path passed in has to end with that extension.
  const CString stem = path.Left(path.GetLength() - 4);
  CString tried = path;
  // The function given here also records each name it hands out. When no name can be written the
  // result is empty, and the last one tried is still known for the message.
  const CString written = WriteUnderFreeName([&](int n) { return tried = NumberedName(stem, n, ".csv"); }, text);
  path = written.IsEmpty() ? tried : written;
  return !written.IsEmpty();
}

}  // namespace rep515_csv

bool _REP515_CSV::open_files() {
  // The clock is read once, so both file names carry the same time and can be recognised as a
  // pair.
  const LocalTimeMs now = ReportNowMs();
  const CString folder = _base_patch + "Xml_rep\\";
  for (auto [path, file] : {std::pair{&path1, 1}, {&path2, 2}})
    path->Format("%s_rep515_%d_%04d%02d%02d_%0d%02d%02d_%04d.csv", folder.GetString(), file, now.year, now.month,
                 now.day, now.hour, now.minute, now.second, now.milliseconds);
  // The paths are set before the folder is created, so they can be named in the message even when
  // this fails.
  return CreateFolderTree(folder);
}

void _REP515_CSV::write_files() {
  std::vector<CString> all;
  for (size_t k = 0; k < sites.size(); ++k) {
    // The index is the site's position before any sorting. The leaders are remembered by it and
    // found again through find_site.
    sites[k].index = static_cast<int32_t>(k);
    sites[k].make_lines();
    all.insert(all.end(), sites[k].lines.begin(), sites[k].lines.end());
  }
  written1 = rep515_csv::WriteNew(path1, rep515_csv::Lines(all).str());
  // Without the first file the second is not tried, and written2 is left as it was.
  if (!written1) return;
  std::vector<CString> leaders;
  rep515_csv::AddLeaders(sites, [](const _REP515_SITE& s) { return s.air_total; }, 10, leaders);
  rep515_csv::AddLeaders(sites, [](const _REP515_SITE& s) { return s.fuel_total; }, 10, leaders);
  rep515_csv::AddLeaders(sites, [](const _REP515_SITE& s) { return s.discharge_total; }, 10, leaders);
  // Waste takes up to 50 sites and the other totals 10 each, so the second file covers at most 80
  // sites, fewer when the same ones lead in several.
  rep515_csv::AddLeaders(sites, [](const _REP515_SITE& s) { return s.waste_total; }, 50, leaders);
  std::vector<CString> lines;
  for (const CString& text : leaders) {
    // The four sorts have moved the sites, so the stored index is translated into the present
    // position first.
    _REP515_SITE& site = sites.at(find_site(std::stoi(text.str())));
    site.make_lines();
    lines.insert(lines.end(), site.lines.begin(), site.lines.end());
  }
  written2 = rep515_csv::WriteNew(path2, rep515_csv::Lines(lines).str());
}

unsigned _REP515_CSV::find_site(int32_t index) const {
  for (size_t k = 0; k < sites.size(); ++k)
    if (sites[k].index == index) return static_cast<unsigned>(k);
  // An index that no site carries also gives 0, the same as a match at the first place, so callers
  // may pass only indices that write_files has assigned.
  return 0;
}

void CReportBuilder::_515_Fill_Rep_Data(_REP_FILTER request) {
  clear();
  number = request.req_no;
  title = request.title;
  const std::vector<CString> keys = rep515_csv::CheckedKeys(request);
  // The first counter holds the number of keys that passed the check; zero tells _515_Make_Rep
  // that there was nothing to export.
  counters[0] = static_cast<int32_t>(keys.size());
  if (keys.empty()) return;
  PeriodRange range;
  range.BuildPeriodList(static_cast<int16_t>(request.year), static_cast<int16_t>(request.kv),
                        static_cast<int16_t>(request.year2), static_cast<int16_t>(request.kv2));
  _REP515_CSV csv;
  const bool opened = csv.open_files();
  // The planned paths are stored before the result of open_files is looked at, so the failure
  // message can name the file.
  count_text = csv.path1;
  filter_text = csv.path2;
  if (!opened) return;
  _REP515_SITE work;
  const YearQuarterSet listed = PeriodsToRead(range);
  ForEachEnterpriseLoaded(keys, &listed, [&](const CString&, std::vector<EnterpriseData>& sites) {
    for (EnterpriseData& site : sites) {
      // One work object serves all sites. Without the clearing, permits, rows and totals of the
      // previous site would run into the next.
      work.clear();
      work.name = site.N;
      work.address = site.A;
      work.inn = site.INN;
      work.oktmo = site.M;
      work.site_number = site.___I;
      ForEachListedPeriod(site, range, [&](PeriodData& period) {
        RecalcForReport(site, period);
        // With no_errors set, a period that DiffersFromDeclared reports against the limit 300.0 is
        // left out. The comparison comes after the recalculation because it concerns the
        // recalculated figures.
        if (request.no_errors != 0 && DiffersFromDeclared(period, 300.0)) return;
        work.add_period(period);
      });
      // The list receives a copy, so the work object can be reused. A site with no period taken is
      // added as well, but makes no lines.
      csv.sites.push_back(work);
    }
    return true;
  }, &unread_files);
  csv.write_files();
  // The paths are read again because writing may have ended on another name, such as one with _2
  // at its end.
  count_text = csv.path1;
  filter_text = csv.path2;
  counters[1] = csv.written1 ? 1 : 0;
  counters[2] = csv.written2 ? 1 : 0;
}

// Only reports the outcome, as the files are written in the fill step. The counters are tested in
// the order the work was done: keys, first file, second file.
void CReportBuilder::_515_Make_Rep() {
  CString text;
  if (counters[0] == 0) {
    text = "Нет предприятий с верным ИНН: файлы отчетов не созданы.";
  } else if (counters[1] == 0) {
    text.Format("Не удалось создать файл отчета:\n%s\n\nФайлы отчетов не созданы.", count_text.GetString());
  } else if (counters[2] == 0) {
    text.Format("Не удалось создать файл отчета:\n%s\n\nСохранен в Папке отчетов только файл:\n%s",
                filter_text.GetString(), count_text.GetString());
  } else {
    text.Format("Выгрузка отчетов завершена. Файлы сохранены в Папке отчетов: \n%s\n%s", count_text.GetString(),
                filter_text.GetString());
    // Full success shows a plain message and returns; the three other outcomes share the box with
    // the exclamation mark below.
    AfxMessageBox(text, MB_OK);
    return;
  }
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
