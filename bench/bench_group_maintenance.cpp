// The maintenance walks of the group-processing window and its form report, each against
// a floor of the same run that calls nothing of the program: the waste-code check over
// 10,000 generated site files, against a bare parse on the walk's threads (goal 3); the
// waste-code clean-up over them, one file in 100 with a code typed with spaces, which
// alone are written, against a parse of every file on the walk's threads and, for those,
// the parse again in place under the least lock, the code's spaces taken out and the file
// written one element a line into a temporary file beside it, flushed and renamed on as
// many threads as the program's commit, the folder flushed once and the locks let go
// (goal 6); both
// list the base first, and so does their floor, with the least listing (readdir, the
// data files' names and each key once); the listing the program keeps of an unchanged
// folder is forgotten before each figure, untimed, so that it lists the base as a job
// over a base that other workstations change does. Form report 516
// with a 2,000-row form (goal 3) against a parse of the site and payer files it reads on
// the walk's threads, plus the least work the office must do for any program that fills
// the form: the form loaded hidden as a template, the end of its used area found and
// column D read in one call, the totals (G to I) and the notes (M) of every row put in
// one data-array call each, the workbook stored as the shown Excel 97 file and closed;
// its share of the floor is shown beside it as office_ms. After the turns what the last
// timed call did is checked: the spaced codes found, the files written without them, the
// shown form's totals and notes of every row as the floor puts them.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "floor_io.h"
#include "office_floor.h"
#include "parse_floor.h"
#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/period_dates.h"
#include "office/excel_disp.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_process.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/folder_listing.h"
#include "platform/text/cp1251.h"
#include "refbooks/startup_loading.h"
#include "reports/group_processing/form_report_516.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/group_maintenance.h"
#include "reports/group_processing/predpr_kv_sum.h"

namespace fs = std::filesystem;

namespace {

fs::path Root() { return BenchFolder("vorun_bench_group_maintenance"); }

// The i-th valid ten-digit INN of region 52.
CString Inn(int i) {
  static const int weights[] = {2, 4, 10, 3, 5, 9, 4, 6, 8};
  CString inn;
  inn.Format("52%07d", i);
  int sum = 0;
  for (int d = 0; d < 9; ++d) sum += (inn[d] - '0') * weights[d];
  inn += static_cast<char>('0' + sum % 11 % 10);
  return inn;
}
// Its enterprise key.
CString KeyOf(int i) { return "00" + Inn(i); }

// One site's text: the quarters of 2022 to 2024, each with a stationary, a discharge and
// two waste rows, one of them without a current code; spaced gives the first waste code
// in digit groups.
std::string SiteText(const CString& key, bool spaced) {
  std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN V=\"5.02.36\">\n<OBJ INN=\"";
  text += key.GetString();
  text += "\" N=\"Площадка\" S=\"52\" M=\"22701000001\" O=\"22401000000\" KT=\"2\">\n";
  const std::string code = spaced ? "402 110 01 62 4" : "40211001624";
  for (int year = 2022; year <= 2024; ++year)
    for (int quarter = 1; quarter <= 4; ++quarter)
      text += "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(quarter) +
              "\" N=\"0\"><ST><E C=\"301\" M=\"1.5\" /><E C=\"330\" M=\"0.2\" /></ST><VD><E C=\"12\" M=\"3\" /></VD>"
              "<OT><E F4=\"" + code + "\" O=\"4\" OS=\"10\" P_Z=\"10\" PI=\"44\" />"
              "<E F=\"1410020001004\" O=\"4\" OS=\"1\" /></OT></OTP>\n";
  return text + "</OBJ>\n</VORUN>\n";
}

std::string SitePath(const std::string& folder, int i) { return folder + KeyOf(i).GetString() + "_0001.xml"; }

// A data folder of `files` site files, one per key; every 100th with a spaced code.
std::vector<std::string> MakeBase(const char* name, int files) {
  const std::string folder = (Root() / name).string() + "/";
  fs::create_directories(folder);
  std::vector<std::string> paths;
  for (int i = 0; i < files; ++i) {
    paths.push_back(SitePath(folder, i));
    std::ofstream(paths.back(), std::ios::binary) << SiteText(KeyOf(i), i % 100 == 0);
  }
  _base_patch = folder.c_str();
  return paths;
}

void LoadBooks() {
  _sprav_patch = VORUN_DATA "base/sprav/";
  LoadStartupBooks(StartupBookSteps());
  g_bBatchMode = 1;
}

void BM_WasteCodeCheck(benchmark::State& state) {
  static const std::vector<std::string> paths = MakeBase("check", 10000);
  _base_patch = (Root() / "check").string().append("/").c_str();
  LoadBooks();
  size_t entries = 0;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] {
          benchmark::DoNotOptimize(FloorDataTitles(_base_patch.GetString()).keys.size());
          ThreadedBareParse(paths);
        },
        [&] {
          uint8_t running = 0;
          BulkProgress progress;
          GroupJob job(running, progress, "", 0);
          std::vector<CString> files, keys;
          CollectEnterpriseFiles({}, files, keys);
          entries = CheckWasteCodes(files, keys, job).size();
        },
        [&] {
          entries = 0;
          ForgetListedNames(_base_patch.GetString());
        });
    ReportAgainstFloor(state, floor, figure, 3);
  }
  // The spaced current codes, one per period of every hundredth file; the former code
  // of the other waste row is mapped.
  CheckDone(state, entries == paths.size() / 100 * 12, "the spaced codes of every period");
}
BENCHMARK(BM_WasteCodeCheck)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The current waste codes of the document's periods that hold a space.
std::vector<pugi::xml_attribute> SpacedCodes(const pugi::xml_document& doc) {
  std::vector<pugi::xml_attribute> spaced;
  for (pugi::xml_node period : doc.child("VORUN").child("OBJ").children("OTP"))
    for (pugi::xml_node row : period.child("OT").children("E"))
      if (const pugi::xml_attribute code = row.attribute("F4"); std::strchr(code.value(), ' ')) spaced.push_back(code);
  return spaced;
}

// The least a clean-up must do: the listing; on the walk's threads every file parsed,
// and one with a spaced code (here every hundredth) parsed again in place under its
// least lock, as the file then stored, its codes' spaces taken out and the file written
// one element a line into a temporary file beside it; then those flushed and renamed on
// as many threads as the program's commit, the folder flushed once and the locks let go.
void CleanUpBare(const std::vector<std::string>& paths) {
  const std::string folder = _base_patch.GetString();
  benchmark::DoNotOptimize(FloorDataTitles(folder).keys.size());
  std::vector<char> cleaned(paths.size());
  FloorOnThreads(
      paths.size(),
      [&](size_t i) {
        thread_local FloorBytes bytes;
        thread_local std::string saved, code;
        pugi::xml_document doc;
        FloorParse(paths[i], bytes, doc);
        if (SpacedCodes(doc).empty()) return;
        FloorLock(paths[i]);
        FloorParse(paths[i], bytes, doc);
        for (pugi::xml_attribute spaced : SpacedCodes(doc)) {
          code = spaced.value();
          std::erase(code, ' ');
          spaced.set_value(code.c_str());
        }
        FloorXmlText(doc, saved);
        FloorWriteBeside(paths[i], saved);
        cleaned[i] = 1;
      },
      FloorWalkThreads());
  std::vector<std::string> written;
  for (size_t i = 0; i < paths.size(); ++i)
    if (cleaned[i]) written.push_back(paths[i]);
  FloorPutInPlace(written, folder, BulkCommit::kFlushThreads);
  FloorUnlockAll(written, BulkCommit::kFlushThreads);
}

// Whether no file holds a code with spaces.
bool NoSpacedCode(const std::vector<std::string>& paths) {
  FloorBytes bytes;
  for (const std::string& path : paths) {
    if (!FloorRead(path, bytes)) return false;
    if (bytes.view().find("402 110") != std::string_view::npos) return false;
  }
  return true;
}

void BM_WasteCodeCleanup(benchmark::State& state) {
  static const std::vector<std::string> paths = MakeBase("cleanup", 10000);
  _base_patch = (Root() / "cleanup").string().append("/").c_str();
  LoadBooks();
  // The spaced codes again, as the last run left them corrected.
  const auto spaceCodes = [&] {
    for (size_t i = 0; i < paths.size(); i += 100)
      std::ofstream(paths[i], std::ios::binary) << SiteText(KeyOf(static_cast<int>(i)), true);
  };
  double floor = 1e9, figure = 1e9;
  long corrected = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < kTurns; ++turn) {
      spaceCodes();
      floor = std::min(floor, Seconds([&] { CleanUpBare(paths); }));
      spaceCodes();
      corrected = 0;
      ForgetListedNames(_base_patch.GetString());
      figure = std::min(figure, Seconds([&] {
                          uint8_t running = 0;
                          BulkProgress progress;
                          GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
                          std::vector<CString> files, keys;
                          CollectEnterpriseFiles({}, files, keys);
                          corrected = CleanWasteCodes(files, job).corrected;
                        }));
    }
  }
  ReportAgainstFloor(state, floor, figure, 6);
  CheckDone(state, corrected == static_cast<long>(paths.size() / 100) && NoSpacedCode(paths),
            "every spaced code written without its spaces");
}
BENCHMARK(BM_WasteCodeCleanup)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

std::string g_shown;
void KeepShown(const char* path) { g_shown = path; }

// The first sheet of a spreadsheet document the office holds.
css::uno::Reference<css::sheet::XSpreadsheet> FirstSheet(const css::uno::Reference<css::lang::XComponent>& document) {
  using namespace css;
  return uno::Reference<sheet::XSpreadsheet>(
      uno::Reference<container::XIndexAccess>(
          uno::Reference<sheet::XSpreadsheetDocument>(document, uno::UNO_QUERY_THROW)->getSheets(),
          uno::UNO_QUERY_THROW)->getByIndex(0),
      uno::UNO_QUERY_THROW);
}

// The block of the sheet's cells, columns and rows from 0, of the workbook opened hidden
// and read-only in the office.
css::uno::Sequence<css::uno::Sequence<css::uno::Any>> CellsOf(const std::string& path, sal_Int32 column,
                                                              sal_Int32 row, sal_Int32 lastColumn, sal_Int32 lastRow) {
  using namespace css;
  const uno::Reference<lang::XComponent> document = FloorLoadHidden(path, false, true);
  const uno::Reference<sheet::XSpreadsheet> sheet = FirstSheet(document);
  const auto cells = uno::Reference<sheet::XCellRangeData>(
                         sheet->getCellRangeByPosition(column, row, lastColumn, lastRow), uno::UNO_QUERY_THROW)
                         ->getDataArray();
  FloorClose(document);
  return cells;
}

// Whether the shown form holds in every row the totals and the note the floor puts there.
bool FormFilled(const std::string& shown, int rows, const std::string& note) {
  if (shown.empty()) return false;
  const auto cells = CellsOf(shown, 6, 7, 12, 7 + rows - 1);
  const double totals[] = {13.6, 24.0, 88.0};
  const rtl::OUString text = rtl::OStringToOUString(note.c_str(), RTL_TEXTENCODING_MS_1251);
  if (cells.getLength() != rows) return false;
  for (const auto& row : cells) {
    double value = 0;
    rtl::OUString written;
    for (int c = 0; c < 3; ++c)
      if (!(row[c] >>= value) || !SameSum(value, totals[c])) return false;
    if (!(row[6] >>= written) || written != text) return false;
  }
  return true;
}

// The form: "ИНН" in D5 and the keys' INNs from row 8, made and saved by the spreadsheet.
std::string MakeForm(int rows) {
  ExcelDriver application;
  if (!application.CreateDispatch("Excel.Application")) return std::string();
  ExcelDriver workbooks(ExcelDispWorkbooks(application));
  ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
  ExcelDriver worksheets(ExcelDispWorksheets(workbook));
  ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
  ExcelDriver header(ExcelDispRange(sheet, "D5"));
  ExcelDispValue(header, "ИНН");
  for (int i = 0; i < rows; ++i) {
    CString cell;
    cell.Format("D%d", 8 + i);
    ExcelDriver range(ExcelDispRange(sheet, cell));
    ExcelDispValue(range, Inn(i).GetString());
  }
  ExcelDispVisible(application, 1);
  VARIANT quit = application.Invoke(0x12E, DISPATCH_METHOD);
  VariantClear(&quit);
  return g_shown;
}

// The least the office must do for the form, in its own API: the form loaded hidden as a
// template with macros off, the used area's end found and column D read in one call, the
// three totals and the note of every row put in one call per block, as many cells as the
// report writes, the workbook stored as an Excel 97 file into the shown folder, and closed.
void FillFormInOffice(const std::string& form, const std::string& shown, int rows, const std::string& note) {
  using namespace css;
  const uno::Reference<lang::XComponent> document = FloorLoadHidden(form, true, true);
  const uno::Reference<sheet::XSpreadsheet> sheet = FirstSheet(document);
  const uno::Reference<sheet::XSheetCellCursor> cursor = sheet->createCursor();
  uno::Reference<sheet::XUsedAreaCursor>(cursor, uno::UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
  const sal_Int32 end =
      uno::Reference<sheet::XCellRangeAddressable>(cursor, uno::UNO_QUERY_THROW)->getRangeAddress().EndRow;
  const auto inns = uno::Reference<sheet::XCellRangeData>(sheet->getCellRangeByPosition(3, 4, 3, end),
                                                          uno::UNO_QUERY_THROW)->getDataArray();
  benchmark::DoNotOptimize(inns.getLength());
  uno::Sequence<uno::Sequence<uno::Any>> totals(rows);
  const uno::Any row[] = {uno::Any(13.6), uno::Any(24.0), uno::Any(88.0)};
  for (sal_Int32 r = 0; r < rows; ++r) totals.getArray()[r] = uno::Sequence<uno::Any>(row, 3);
  uno::Reference<sheet::XCellRangeData>(sheet->getCellRangeByPosition(6, 7, 8, 7 + rows - 1), uno::UNO_QUERY_THROW)
      ->setDataArray(totals);
  const uno::Any text(rtl::OStringToOUString(note.c_str(), RTL_TEXTENCODING_MS_1251));
  uno::Sequence<uno::Sequence<uno::Any>> notes(rows);
  for (sal_Int32 r = 0; r < rows; ++r) notes.getArray()[r] = uno::Sequence<uno::Any>(&text, 1);
  uno::Reference<sheet::XCellRangeData>(sheet->getCellRangeByPosition(12, 7, 12, 7 + rows - 1), uno::UNO_QUERY_THROW)
      ->setDataArray(notes);
  FloorStore(document, shown + "/least.xls", "MS Excel 97");
  FloorClose(document);
}

void BM_FormReport516(benchmark::State& state) {
  constexpr int kRows = 2000;
  static const std::vector<std::string> sites = MakeBase("form", kRows);
  _base_patch = (Root() / "form").string().append("/").c_str();
  const std::string payerFolder = (Root() / "payers").string() + "/";
  fs::create_directories(payerFolder);
  _pl_fact_patch = payerFolder.c_str();
  std::vector<std::string> payers;
  for (int i = 0; i < kRows; ++i) {
    payers.push_back(payerFolder + KeyOf(i).GetString() + "_fpl.xml");
    std::ofstream(payers.back(), std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<FP INN=\"" << KeyOf(i).GetString() << "\" S=\"0\" />\n";
  }
  LoadBooks();
  SetDocumentViewer(KeepShown);
  SetShownDocumentFolder((Root() / "shown").string().c_str());
  fs::create_directories(Root() / "shown");
  const std::string form = MakeForm(kRows);
  // The floor's office calls go over the office that made the form.
  if (form.empty() || !OfficeProcess::Get().Start()) {
    state.SkipWithError("no spreadsheet");
    return;
  }
  PeriodRange periods;
  periods.BuildPeriodList(2023, 1, 2024, 4);
  // The sites have the eight quarters of the range, not its two whole years.
  const std::string note = "Данные за 8 из " + std::to_string(periods.periods.size()) + " кварталов";
  const std::string shown = (Root() / "shown").string();
  std::vector<CString> errors;
  for (auto _ : state) {
    double office = 1e9;
    const auto [floor, figure] = FloorAndFigure(
        [&] {
          ThreadedBareParse(sites);
          ThreadedBareParse(payers);
          office = std::min(office, Seconds([&] { FillFormInOffice(form, shown, kRows, note); }));
        },
        [&] {
          BulkProgress progress;
          FillForm516(cp1251::FromUtf8(form).c_str(), periods, "Отчет 516", progress, errors);
        },
        [&] {
          errors.clear();
          g_shown.clear();
        });
    ReportAgainstFloor(state, floor, figure, 3);
    state.counters["office_ms"] = office * 1e3;
  }
  // Every row's payer has its file and its sites; the empty rows after the form's last
  // are passed over unnamed: the report has nothing to say.
  CheckDone(state, errors.empty() && FormFilled(g_shown, kRows, note), "the form's totals and notes, shown");
}
BENCHMARK(BM_FormReport516)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
