// The summaries of the group jobs over 10,000 generated site files (5,000 enterprises
// of two sites, the quarters of 2024 with waste rows under a permit): the landfill
// summary's collection (at most 5.5x), the district summary's and the waste permit count
// (each at most 3x) against a bare pugixml parse of the same files on the walk's threads;
// and the accrual summary's
// workbook of 10,000 enterprise rows with its coloured quarters, shown, against the same
// cells with their looks written straight into a workbook file (at most 1.5x).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "parse_floor.h"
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

void Ignore(const char*) {}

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
  for (int i = 0; i < 10000; ++i) {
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

void BM_LandfillCollection(benchmark::State& state) {
  const std::vector<std::string>& paths = Base();
  const std::vector<CString> files = Titles();
  for (auto _ : state) {
    size_t lines = 0;
    const auto [floor, figure] = FloorAndFigure([&] { ThreadedBareParse(paths); },
                                                [&] {
                                                  BulkProgress progress;
                                                  uint8_t running = 0;
                                                  GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
                                                  std::vector<_OTH_POLYHON_SUM> found;
                                                  CollectLandfillWaste(job, files, 2024, 2, found);
                                                  lines = found.size();
                                                });
    ReportAgainstFloor(state, floor, figure, 5.5);
    if (lines != 2) state.SkipWithError("wrong line count");
  }
}
BENCHMARK(BM_LandfillCollection)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_DistrictCollection(benchmark::State& state) {
  const std::vector<std::string>& paths = Base();
  const std::vector<CString> files = Titles();
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  for (auto _ : state) {
    size_t districts = 0;
    const auto [floor, figure] = FloorAndFigure([&] { ThreadedBareParse(paths); },
                                                [&] {
                                                  BulkProgress progress;
                                                  uint8_t running = 0;
                                                  GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
                                                  WasteDistrictSummary summary;
                                                  CollectWasteDistricts(job, files, 2024, summary);
                                                  districts = summary.rows.size();
                                                });
    ReportAgainstFloor(state, floor, figure, 3);
    if (districts == 0) state.SkipWithError("no district");
  }
}
BENCHMARK(BM_DistrictCollection)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_WastePermitCount(benchmark::State& state) {
  const std::vector<std::string>& paths = Base();
  const std::vector<CString> files = Titles();
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  for (auto _ : state) {
    WastePermitCount count;
    const auto [floor, figure] = FloorAndFigure([&] { ThreadedBareParse(paths); },
                                                [&] {
                                                  BulkProgress progress;
                                                  uint8_t running = 0;
                                                  GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
                                                  count = CountWastePermits(job, files, 2024);
                                                });
    ReportAgainstFloor(state, floor, figure, 3);
    if (count.active != static_cast<int>(files.size())) state.SkipWithError("wrong permit count");
  }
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

// The cells of the accrual sheet with their looks: the keys as texts, the totals as
// amounts of money, a quarter without a calculation filled; the columns of keys (A) and
// L are in the text format, those of the quarters (B to I) in the money format.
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
    for (size_t r = 2; r < 5; ++r) rows[r][size_t(1 + k)] = FloorNumber(double(r));
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const _PREDPR_KV_SUM& record = records[i];
    std::vector<FloorCell>& row = rows[6 + i];
    row[0] = FloorText(record.key.str());
    row[9] = FloorText(record.YN.str());
    for (int k = 0; k < 8; ++k)
      row[size_t(1 + k)] = record.has_calc[k] ? FloorMoney(record.total[k]) : Looking({}, 0xFFFF00, false);
  }
  return rows;
}

void BM_AccrualWorkbook(benchmark::State& state) {
  const std::string folder = (Root() / "shown").string() + "/";
  fs::create_directories(folder);
  SetDocumentViewer(Ignore);
  SetShownDocumentFolder(folder.c_str());
  const std::vector<_PREDPR_KV_SUM> records = Records();
  const FloorRows cells = FloorOf(records);
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { WriteFloorWorkbook(folder + "floor.xlsx", cells, kColumns); },
        [&] {
          BulkProgress progress;
          uint8_t running = 0;
          ReportSheet sheet(AccrualSheetRows(records.size()), kAccrualSheetColumns);
          {
            GroupJob job(running, progress, "", 0);
            FillAccrualSheet(job, records, 2024, sheet);
          }
          sheet.Show("Начислено");
        });
    ReportAgainstFloor(state, floor, figure, 1.5);
  }
}
BENCHMARK(BM_AccrualWorkbook)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
