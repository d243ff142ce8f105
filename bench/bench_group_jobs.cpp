// The summaries of the group jobs over 10,000 generated site files (5,000 enterprises
// of two sites, the quarters of 2024 with waste rows under a permit): the landfill
// summary's collection (at most 5.5x), the district summary's and the waste permit count
// (each at most 3x) against a bare pugixml parse of the same files on the walk's threads;
// and the accrual summary's
// workbook of 10,000 enterprise rows with its coloured quarters, shown, against the same
// cells with their looks written straight into a workbook file (at most 1.5x). After the
// turns the last timed call's result is checked against what the sites hold: the
// landfill masses of each municipality, the districts' waste of the quarters, the
// permits in force, and the shown workbook's cells against the floor's file.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "parse_floor.h"
#include "workbook_check.h"
#include "workbook_floor.h"
#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/report_sheet.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "platform/sys/file_system.h"
#include "refbooks/startup_loading.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/oth_polyhon_sum.h"
#include "reports/group_processing/permit_counts.h"
#include "reports/group_processing/predpr_kv_sum.h"
#include "reports/group_processing/quarter_summaries.h"
#include "reports/group_processing/waste_district_collect.h"

namespace fs = std::filesystem;

namespace {

fs::path Root() { return BenchFolder("vorun_bench_group_jobs"); }

constexpr int kSites = 10000;

// One site's text: the four quarters of 2024, each with stationary and waste rows.
std::string SiteText(const CString& key, int site) {
  std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN V=\"5.02.36\">\n<OBJ INN=\"";
  text += key.GetString();
  text += "\" N=\"Площадка " + std::to_string(site) + "\" S=\"52\" M=\"2270" + std::to_string(site) +
          "000001\" O=\"22401000000\">\n";
  for (int quarter = 1; quarter <= 4; ++quarter)
    text += "<OTP Y=\"2024\" K=\"" + std::to_string(quarter) +
            "\" N=\"0\"><ST><E C=\"301\" M=\"1.5\" /></ST><OT R=\"1\" RN=\"O-1\" RS=\"01.03.2024\" "
            "RE=\"31.12.2025\"><E F4=\"40211001624\" O=\"4\" OS=\"10\" S_Z=\"6\" LR=\"4\" RP=\"1\" />"
            "<E F4=\"73310001724\" O=\"5\" OS=\"3\" S_Z=\"2\" LR=\"10\" /></OT></OTP>\n";
  return text + "</OBJ>\n</VORUN>\n";
}

std::vector<std::string> MakeBase() {
  const std::string folder = (Root() / "sites").string() + "/";
  fs::create_directories(folder);
  std::vector<std::string> paths;
  for (int i = 0; i < kSites; ++i) {
    const CString key = Key(i / 2);
    CString file;
    file.Format("%s_%.4d.xml", key.GetString(), i % 2 + 1);
    paths.push_back(folder + file.GetString());
    std::ofstream(paths.back(), std::ios::binary) << SiteText(key, i % 2 + 1);
  }
  _base_patch = folder.c_str();
  return paths;
}

const std::vector<std::string>& Base() {
  static const std::vector<std::string> paths = MakeBase();
  return paths;
}

std::vector<CString> Titles() {
  std::vector<CString> files, keys;
  CollectEnterpriseFiles({}, files, keys);
  return files;
}

// Whether each of the two municipalities of the sites has its line, with the masses
// placed at the sites' own landfills (S_Z 6 and 2 of each site's quarter) within and
// beyond the limit.
bool LandfillLines(const std::vector<_OTH_POLYHON_SUM>& lines) {
  if (lines.size() != 2) return false;
  for (const _OTH_POLYHON_SUM& line : lines) {
    double placed = 0;
    for (const double amount : line.amounts) placed += amount;
    if (!SameSum(placed, kSites / 2 * 8.0)) return false;
  }
  return true;
}

void BM_LandfillCollection(benchmark::State& state) {
  const std::vector<std::string>& paths = Base();
  const std::vector<CString> files = Titles();
  std::vector<_OTH_POLYHON_SUM> lines;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { ThreadedBareParse(paths); },
                                                [&] {
                                                  BulkProgress progress;
                                                  uint8_t running = 0;
                                                  GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
                                                  std::vector<_OTH_POLYHON_SUM> found;
                                                  CollectLandfillWaste(job, files, 2024, 2, found);
                                                  lines.swap(found);
                                                },
                                                [&] { lines.clear(); });
    ReportAgainstFloor(state, floor, figure, 5.5);
  }
  CheckDone(state, LandfillLines(lines), "the landfill masses of each municipality");
}
BENCHMARK(BM_LandfillCollection)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// Whether the districts' waste is that of the sites: each quarter of 2024 of every site
// forms 10 and 3 tonnes, in two kinds.
bool DistrictWaste(const WasteDistrictSummary& summary) {
  double formed = 0;
  size_t kinds = 0;
  for (const WasteDistrictRow& row : summary.rows) {
    kinds += row.kinds.size();
    for (const WasteRow& kind : row.kinds) formed += kind.M1 + kind.M2 + kind.M3 + kind.M4;
  }
  return !summary.rows.empty() && kinds == 2 * summary.rows.size() && SameSum(formed, kSites * 4 * 13.0);
}

void BM_DistrictCollection(benchmark::State& state) {
  const std::vector<std::string>& paths = Base();
  const std::vector<CString> files = Titles();
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  WasteDistrictSummary collected;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { ThreadedBareParse(paths); },
                                                [&] {
                                                  BulkProgress progress;
                                                  uint8_t running = 0;
                                                  GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
                                                  WasteDistrictSummary summary;
                                                  CollectWasteDistricts(job, files, 2024, summary);
                                                  std::swap(collected, summary);
                                                },
                                                [&] { collected = {}; });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  CheckDone(state, DistrictWaste(collected), "the districts' waste of the quarters");
}
BENCHMARK(BM_DistrictCollection)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_WastePermitCount(benchmark::State& state) {
  const std::vector<std::string>& paths = Base();
  const std::vector<CString> files = Titles();
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  WastePermitCount count;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure([&] { ThreadedBareParse(paths); },
                                                [&] {
                                                  BulkProgress progress;
                                                  uint8_t running = 0;
                                                  GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
                                                  count = CountWastePermits(job, files, 2024);
                                                },
                                                [&] { count = {}; });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  // Every site's permit is in force over 2024.
  CheckDone(state, count.active == static_cast<int>(files.size()), "the files with a permit in force");
}
BENCHMARK(BM_WastePermitCount)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// 10,000 enterprises, every third quarter without a calculation.
std::vector<_PREDPR_KV_SUM> Records() {
  std::vector<_PREDPR_KV_SUM> records(10000);
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].key = Key(static_cast<int>(i));
    records[i].YN = "ООО Предприятие";
    for (int k = 0; k < 8; ++k) {
      records[i].has_calc[k] = (i + static_cast<size_t>(k)) % 3 != 0;
      records[i].total[k] = static_cast<double>(i) * 0.5 + k;
    }
  }
  return records;
}

// The cells of the accrual sheet with their looks: of each quarter the records with a
// calculation, those new since the quarter before and those lost; the INNs of the keys as
// texts, the totals as amounts of money, a quarter without a calculation filled; the
// columns of keys (A) and L are in the text format, those of the quarters (B to I) in the
// money format.
const FloorColumns kColumns = {{0, 11}, {1, 2, 3, 4, 5, 6, 7, 8}};
FloorRows FloorOf(const std::vector<_PREDPR_KV_SUM>& records) {
  const char* const quarters[] = {"1 кв", "2 кв", "3 кв", "4 кв"};
  FloorRows rows(6 + records.size(), std::vector<FloorCell>(12));
  rows[1][1] = FloorText("Год: 2023");
  rows[1][5] = FloorText("Год: 2024");
  rows[2][0] = FloorText("Расчетов");
  rows[3][0] = FloorText("Новых");
  rows[4][0] = FloorText("Потеряно");
  rows[5][0] = FloorText("ИНН");
  rows[5][9] = FloorText("Предприятие");
  for (int k = 0; k < 8; ++k) {
    rows[5][size_t(1 + k)] = FloorText(quarters[k % 4]);
    double counted = 0, fresh = 0, lost = 0;
    for (const _PREDPR_KV_SUM& record : records) {
      const bool before = k > 0 && record.has_calc[k - 1];
      counted += record.has_calc[k];
      fresh += record.has_calc[k] && k > 0 && !before;
      lost += !record.has_calc[k] && before;
    }
    rows[2][size_t(1 + k)] = FloorNumber(counted);
    rows[3][size_t(1 + k)] = FloorNumber(fresh);
    rows[4][size_t(1 + k)] = FloorNumber(lost);
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const _PREDPR_KV_SUM& record = records[i];
    std::vector<FloorCell>& row = rows[6 + i];
    row[0] = FloorText(std::string(FloorInnOfKey(record.key.str())));
    row[9] = FloorText(record.YN.str());
    for (int k = 0; k < 8; ++k)
      row[size_t(1 + k)] = record.has_calc[k] ? FloorMoney(record.total[k]) : Looking({}, 0xFFFF00, false);
  }
  return rows;
}

void BM_AccrualWorkbook(benchmark::State& state) {
  const std::string folder = (Root() / "shown").string() + "/";
  fs::create_directories(folder);
  const ShownDocuments shown;
  SetShownDocumentFolder(folder.c_str());
  const std::vector<_PREDPR_KV_SUM> records = Records();
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { WriteFloorWorkbook(folder + "floor.xlsx", FloorOf(records), kColumns); },
        [&] {
          BulkProgress progress;
          uint8_t running = 0;
          ReportSheet sheet(AccrualSheetRows(records.size()), kAccrualSheetColumns);
          {
            GroupJob job(running, progress, "", 0);
            FillAccrualSheet(job, records, 2024, sheet);
          }
          sheet.Show("Начислено");
        },
        [] { ShownDocuments::Take(); });
    ReportAgainstFloor(state, floor, figure, 1.5);
  }
  const std::vector<std::string> books = ShownDocuments::Take();
  CheckDone(state, books.size() == 1 && SameCells(FiguresOfWorkbook(books[0]), FiguresOfWorkbook(folder + "floor.xlsx")),
            "the accrual workbook, shown with the floor's cells");
}
BENCHMARK(BM_AccrualWorkbook)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
