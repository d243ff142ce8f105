// The summaries of the enterprise data files over a regional base of 20,000 generated
// files (as bench_data_base makes them), for the year 2016: the masses of waste per INN
// (511), the discharges per pollutant (510), the stationary sources by code (500) and
// the waste placed in a district (508, its first quarter), each against a bare parse of
// the same files on the walk's threads in the same run (goal 2). The books hold as many
// pollutants as a region's declarations name, 200 emitted into the air and 100
// discharged, the shipped ones and more like them; each period of the base's texts names
// 9 pollutants of its stationary sources and 5 of its discharges, each of the 53 texts
// pollutants of its own, so that the tables of 500 and 510 grow as over a real region.
// After the turns the last collection is checked against the same files read one by one
// beside the timing: the rows of each code or INN with their masses and sites.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "report_bench.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/startup_loading.h"
#include "refbooks/water_pollutants.h"
#include "reports/register_reports.h"
#include "reports/summary_frame.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 20000;
const int kAirPollutants = 200;
const int kWaterPollutants = 100;
const size_t kStationaryRows = 9;
const size_t kDischargeRows = 5;

fs::path Root() { return BenchFolder("vorun_bench_report_files"); }

// The book's pollutants in use and, after them, more like them under codes above the
// shipped ones, up to `count`; the codes of all of them.
template <typename Book>
std::vector<int32_t> RegionalBook(Book& book, int32_t Book::value_type::*code, int count) {
  std::vector<int32_t> codes;
  const Book shipped = book;
  int32_t next = 0;
  for (const auto& pollutant : shipped)
    if (pollutant.use == 1 && pollutant.*code > 0) {
      codes.push_back(pollutant.*code);
      next = std::max(next, pollutant.*code);
    }
  const size_t inUse = codes.size();
  for (size_t k = 0; codes.size() < static_cast<size_t>(count); ++k) {
    auto like = shipped[k % shipped.size()];
    like.*code = ++next;
    like.use = 1;
    like.name.AppendFormat(" %d", next);
    book.push_back(like);
    codes.push_back(next);
  }
  if (inUse == 0) std::abort();
  return codes;
}

// The block's rows made `count` (copies of its last), given codes of the text's own, in
// turn from the text's place in the list.
template <typename Rows>
void NameOwnCodes(Rows& rows, size_t count, const std::vector<int32_t>& codes, size_t text) {
  if (rows.empty()) return;
  rows.resize(count, rows.back());
  for (size_t r = 0; r < rows.size(); ++r) rows[r].C = codes[(text * count + r) % codes.size()];
}

_REP_FILTER Request(int16_t number) {
  _REP_FILTER request;
  request.req_no = number;
  request.year = 2016;
  request.kv = 1;
  if (number == 508) {
    request.raion = "92701";
  } else {
    request.year2 = 2016;
    request.kv2 = 4;
  }
  return request;
}

// Of each code or INN of a report, what its rows must hold: the mass, and the sites that
// carry it.
struct Expected {
  double mass = 0;
  int32_t sites = 0;
};
using ExpectedRows = std::map<std::string, Expected>;

// The rows each report must give, worked out from every file read in full one by one,
// each listed period recalculated as a report's is: its stationary rows by code (500), their discharges by code (510),
// their waste by INN (511, a row for each site whose listed periods hold waste), and the
// waste of class 4 and above left to place in the first quarter in the sites' own
// district, none of which names a landfill (508).
struct ExpectedReports {
  ExpectedRows stationary, discharges, waste, placed;
};

template <typename Rows>
void AddByCode(const Rows& rows, std::map<std::string, Expected>& site) {
  for (const auto& row : rows) site[std::to_string(row.C)].mass += row.M;
}

void AddSite(const std::map<std::string, Expected>& site, ExpectedRows& rows) {
  for (const auto& [code, figures] : site) {
    Expected& row = rows[code];
    row.mass += figures.mass;
    ++row.sites;
  }
}

ExpectedReports WorkOutReports(const std::vector<std::string>& paths) {
  ExpectedReports expected;
  PeriodRange periods;
  periods.BuildPeriodList(2016, 1, 2016, 4);
  for (const std::string& path : paths) {
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(path.c_str(), false)) std::abort();
    EnterpriseData& site = file.OBJ;
    std::map<std::string, Expected> stationary, discharges;
    bool waste = false;
    double generated = 0;
    ForEachListedPeriod(site, periods, [&](PeriodData& period) {
      RecalcForReport(site, period);
      AddByCode(period.ST.rows, stationary);
      AddByCode(period.LV.rows, discharges);
      AddByCode(period.VD.rows, discharges);
      waste = waste || !period.OT.rows.empty();
      for (const WasteRow& r : period.OT.rows) generated += r.OS + r.OP;
    });
    AddSite(stationary, expected.stationary);
    AddSite(discharges, expected.discharges);
    if (waste) expected.waste[site.INN.str()] = {generated, 1};
    const int32_t first = site.find_OTP(2016, 1, 0xFFFF);
    if (first < 0) continue;
    double left = 0;
    for (const WasteRow& r : site.OTP_v[static_cast<size_t>(first)].OT.rows) {
      if (r.O < 4 || r.PI != 0) continue;
      left += std::max(0.0, r.OS + r.OP - (r.S_I + r.S_O + r.P_I + r.P_O + r.P_H + r.P_Z + r.H3Y));
    }
    if (left != 0) expected.placed[site.INN.str()] = {left, 1};
  }
  return expected;
}

// The files, the register over them and the regional books; the paths of the files.
const std::vector<std::string>& TheBase() {
  static std::vector<std::string> paths;
  if (!paths.empty()) return paths;
  fs::remove_all(Root());
  const std::string folder = (Root() / "data").string() + "/";
  fs::create_directories(folder);
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  const std::vector<int32_t> air = RegionalBook(vozduh_v, &PollutantRef::cod, kAirPollutants);
  const std::vector<int32_t> water = RegionalBook(voda_v, &WaterPollutantRef::ind, kWaterPollutants);
  paths = WriteRegisteredFiles(folder, kFiles, [&](PeriodData& period, int text) {
    NameOwnCodes(period.ST.rows, kStationaryRows, air, static_cast<size_t>(text));
    NameOwnCodes(period.VD.rows, kDischargeRows, water, static_cast<size_t>(text));
  });
  RegisterReports();
  return paths;
}

const ExpectedReports& Expectations() {
  static const ExpectedReports expected = WorkOutReports(TheBase());
  return expected;
}

// Whether the report's rows are the expected ones, each keyed by its code (num 0) or its
// INN (text 0), its mass in amount 0 and, by code, its sites in num 1.
bool SameRows(const CReportBuilder& builder, const ExpectedRows& expected, bool byCode) {
  if (expected.empty() || builder.rows.size() != expected.size()) return false;
  for (const ReportRow& row : builder.rows) {
    const auto found = expected.find(byCode ? std::to_string(row.num[0]) : row.text[0].str());
    if (found == expected.end() || !SameSum(row.amount[0], found->second.mass) ||
        (byCode && row.num[1] != found->second.sites))
      return false;
  }
  return true;
}

void BM_Report(benchmark::State& state, int16_t number, double goal) {
  const std::vector<std::string>& paths = TheBase();
  const ExpectedReports& expected = Expectations();
  const ExpectedRows& rows = number == 500   ? expected.stationary
                             : number == 510 ? expected.discharges
                             : number == 511 ? expected.waste
                                             : expected.placed;
  MeasureReport(
      state, paths, Request(number), goal,
      [&](const CReportBuilder& builder) { return SameRows(builder, rows, number == 500 || number == 510); },
      "the rows of every code or INN, with their masses and sites");
}

}  // namespace

BENCHMARK_CAPTURE(BM_Report, masses_511, 511, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, discharges_510, 510, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, stationary_500, 500, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, waste_placed_508, 508, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
