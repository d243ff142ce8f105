// Forty calculation workbooks of seven sheets imported quietly, through the Excel
// route, against the floor of opening each workbook and reading every sheet's used
// area in one office call, in the office's own API (goal 1.5). After the turns the last
// import must hold every workbook's enterprise with its emissions and discharges.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>

#include "bench_floor.h"
#include "office_floor.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "refbooks/classifiers.h"

using namespace css;
namespace fs = std::filesystem;

namespace {

// Each workbook adds one enterprise and kRows rows to each of the two sheets, so
// EveryBookImported's expected counts and sums follow from these two constants.
const int kBooks = 40;
const int kRows = 30;  // pollutant rows of the stationary and discharge sheets

// Asked for afresh at each call, so Books and main rely on BenchFolder giving the same path for
// the same name.
fs::path Root() { return BenchFolder("vorun_bench_calc_workbook"); }

using Row = std::vector<uno::Any>;

uno::Any Text(const char* text) { return uno::Any(ToOU(std::string(text))); }

// A sheet's cells from the first row and column: texts and numbers.
void Fill(const uno::Reference<sheet::XSpreadsheet>& sheet, std::vector<Row> rows) {
  // The rows may differ in length, but setDataArray takes only an array of exactly the range's
  // size, so the widest row sets the width. At least one cell must be present: with none, the last
  // column and row below would come to -1.
  size_t width = 0;
  for (const Row& r : rows) width = std::max(width, r.size());
  uno::Sequence<uno::Sequence<uno::Any>> data(sal_Int32(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    // Pads with empty texts; a row that Set passed over has no cells yet and becomes a whole row
    // of them. The rows are the function's own copy, so the caller's stay as they were.
    rows[r].resize(width, uno::Any(rtl::OUString()));
    data.getArray()[r] = uno::Sequence<uno::Any>(rows[r].data(), sal_Int32(width));
  }
  uno::Reference<sheet::XCellRangeData>(
      sheet->getCellRangeByPosition(0, 0, sal_Int32(width) - 1, sal_Int32(rows.size()) - 1), uno::UNO_QUERY_THROW)
      ->setDataArray(data);
}

// The zero-based index of a column from its capital letters, read as base 26 digits running from 1
// to 26: "AL" gives 1 * 26 + 12 = 38, less one is 37.
int Column(const char* letters) {
  int c = 0;
  for (; *letters; ++letters) c = c * 26 + (*letters - 'A' + 1);
  return c - 1;
}

// Takes the address as a sheet shows it, the row counted from 1: "AL", 9 lands in rows[8][37].
// Rows and cells are added as needed and never cut, so cells can be set in any order.
void Set(std::vector<Row>& rows, const char* column, int row, uno::Any value) {
  if (int(rows.size()) < row) rows.resize(row);
  // Taken after the resize above, which may move the rows and leave an earlier reference dangling.
  Row& r = rows[row - 1];
  const int c = Column(column);
  if (int(r.size()) <= c) r.resize(c + 1, uno::Any(rtl::OUString()));
  r[c] = std::move(value);
}

// A title sheet, a stationary sheet, a discharge sheet and the two waste sheets, each
// row with its amounts, plus two sheets of no kind.
void MakeBook(const std::string& path, int number) {
  uno::Reference<lang::XComponent> book = LoadHidden("private:factory/scalc", false, false);
  uno::Reference<sheet::XSpreadsheets> sheets = uno::Reference<sheet::XSpreadsheetDocument>(book, uno::UNO_QUERY_THROW)->getSheets();
  // The new document brings its first sheet itself; the six others go in at positions 1 to 6, so
  // that sheet i takes content[i].
  for (int i = 1; i < 7; ++i) sheets->insertNewByName(ToOU("Лист" + std::to_string(i + 1)), sal_Int16(i));
  uno::Reference<container::XIndexAccess> list(sheets, uno::UNO_QUERY_THROW);
  auto sheetAt = [&](int i) { return uno::Reference<sheet::XSpreadsheet>(list->getByIndex(i), uno::UNO_QUERY_THROW); };
  std::vector<std::vector<Row>> content(7);
  Set(content[0], "A", 7, Text("Расчет"));
  // Runs through 1 to 4 over the workbooks: number 5 gives 2.
  Set(content[0], "AL", 9, uno::Any(double(1 + number % 4)));
  Set(content[0], "BP", 9, uno::Any(20.0));
  Set(content[0], "AE", 17, Text("ООО Предприятие"));
  // Ten digits, different for each workbook: number 3 gives 7710000003.
  Set(content[0], "BG", 23, Text(("77" + std::to_string(10000000 + number)).c_str()));
  Set(content[1], "A", 5, Text("Раздел 1. Выбросы загрязняющих веществ в атмосферный воздух стационарными объектами"));
  Set(content[2], "A", 5, Text("Раздел 3. Сбросы загрязняющих веществ в водные объекты"));
  for (int r = 0; r < kRows; ++r) {
    Set(content[1], "E", 20 + r, Text(r % 2 ? "Азота диоксид" : "Углерод оксид"));
    Set(content[2], "E", 21 + r, Text("Взвешенные вещества"));
    // All six columns of a row get the same amount: row r = 3 holds 2.5 here and 1.75 on the
    // discharge sheet. EveryBookImported works out its sums from these two formulas, so they must
    // change together.
    for (const char* c : {"AF", "AM", "AT", "CC", "DX", "EZ"}) Set(content[1], c, 20 + r, uno::Any(r * 0.5 + 1));
    for (const char* c : {"Y", "AF", "AM", "BV", "DR", "ET"}) Set(content[2], c, 21 + r, uno::Any(r * 0.25 + 1));
  }
  Set(content[3], "A", 3, Text("Раздел 4. Размещение отходов производства и потребления"));
  Set(content[4], "A", 3, Text("Раздел 4. Размещение отходов производства и потребления, лист 2"));
  for (int r = 0; r < 10; ++r) {
    Set(content[3], "Y", 30 + r, Text("4 71 101 01 52 1"));
    Set(content[3], "AL", 30 + r, Text("1"));
    for (const char* c : {"AU", "BF", "CF", "DH"}) Set(content[3], c, 30 + r, uno::Any(r + 2.0));
    // The second waste sheet holds row r sixteen rows higher than the first: r = 2 is in row 32
    // there and in row 16 here.
    for (const char* c : {"P", "BC", "CV", "ET"}) Set(content[4], c, 14 + r, uno::Any(r + 3.0));
  }
  Set(content[5], "A", 1, Text("Пояснения"));
  Set(content[6], "B", 2, uno::Any(1.0));
  for (int i = 0; i < 7; ++i) Fill(sheetAt(i), content[i]);
  StoreCopy(book, path);
  CloseDocument(book);
}

// The workbooks are made on the first call only, and later calls return the same paths. The office
// must be running by then, as MakeBook builds them in it.
const std::vector<std::string>& Books() {
  static const std::vector<std::string> books = [] {
    fs::create_directories(Root());
    std::vector<std::string> paths;
    for (int i = 0; i < kBooks; ++i) {
      paths.push_back((Root() / ("calc_" + std::to_string(i) + ".xlsx")).string());
      MakeBook(paths.back(), i);
    }
    return paths;
  }();
  return books;
}

// The floor: each workbook opened and every sheet's used area read in one call.
void OpenAndReadUsedAreas(const std::vector<std::string>& books) {
  for (const std::string& path : books) {
    uno::Reference<lang::XComponent> book = FloorLoadHidden(path, false, true);
    uno::Reference<container::XIndexAccess> list(
        uno::Reference<sheet::XSpreadsheetDocument>(book, uno::UNO_QUERY_THROW)->getSheets(), uno::UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < list->getCount(); ++i) {
      uno::Reference<sheet::XSpreadsheet> sheet(list->getByIndex(i), uno::UNO_QUERY_THROW);
      uno::Reference<sheet::XSheetCellCursor> cursor = sheet->createCursor();
      // Without expanding, the cursor shrinks to the last used cell, whose address then bounds the
      // area read from A1. On the title sheet that is BP23, so columns 0 to 67 and rows 0 to 22.
      uno::Reference<sheet::XUsedAreaCursor>(cursor, uno::UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
      const table::CellRangeAddress end =
          uno::Reference<sheet::XCellRangeAddressable>(cursor, uno::UNO_QUERY_THROW)->getRangeAddress();
      uno::Reference<sheet::XCellRangeData> used(sheet->getCellRangeByPosition(0, 0, end.EndColumn, end.EndRow),
                                                 uno::UNO_QUERY_THROW);
      benchmark::DoNotOptimize(used->getDataArray().getLength());
    }
    FloorClose(book);
  }
}

// Whether the set holds an enterprise of each workbook, its stationary and discharge rows
// with the masses of their first column: r * 0.5 + 1 and r * 0.25 + 1 tonnes of row r.
bool EveryBookImported(const _VORUN_XML_EXPORT& set) {
  size_t stationary = 0, discharges = 0;
  double emitted = 0, discharged = 0;
  for (const _ZERA_ITEM& item : set.zERA_v)
    for (const PeriodData& period : item.OBJ.OTP_v) {
      // Rows are counted over every period of every enterprise, so a row lost or taken twice
      // changes the total.
      stationary += period.ST.rows.size();
      discharges += period.VD.rows.size();
      for (const StationaryEmissionRow& row : period.ST.rows) emitted += row.M;
      for (const DischargeRow& row : period.VD.rows) discharged += row.M;
    }
  // The sum of r over 0 to 29, 435. A workbook's emissions are then 0.5 * 435 + 30 = 247.5 and its
  // discharges 0.25 * 435 + 30 = 138.75, or 9900 and 5550 for all forty.
  const double rowSum = kRows * (kRows - 1) / 2.0;
  return set.zERA_v.size() == size_t(kBooks) && stationary == size_t(kBooks * kRows) &&
         discharges == size_t(kBooks * kRows) && SameSum(emitted, kBooks * (0.5 * rowSum + kRows)) &&
         SameSum(discharged, kBooks * (0.25 * rowSum + kRows));
}

void BM_QuietWorkbookImport(benchmark::State& state) {
  if (!OfficeProcess::Get().Start()) return state.SkipWithError("no office");
  // The names must match those MakeBook writes into column E of the two sheets, letter for letter.
  sinhr_xc_vz_v = {{301, 301, "Азота диоксид"}, {337, 337, "Углерод оксид"}};
  sinhr_xc_vd_v = {{5, 5, "Взвешенные вещества"}};
  // Fetched before the loop, so that making the workbooks is not part of any timed call.
  const std::vector<std::string>& books = Books();
  std::optional<_VORUN_XML_EXPORT> imported;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure([&] { OpenAndReadUsedAreas(books); },
                                          [&] {
                                            // Starts each turn with an empty set; the forty
                                            // imports then gather in that one set, which the check
                                            // after the loop reads.
                                            imported.emplace();
                                            for (const std::string& path : books)
                                              imported->_import(path.c_str(), 1, 0, 0, 0, true);
                                          },
                                          [&] { imported.reset(); });
    ReportAgainstFloor(state, floor, figure, 1.5);
  }
  // The optional is tested first, as it is empty if no import ran, and dereferencing it then would
  // be undefined.
  CheckDone(state, imported && EveryBookImported(*imported), "every workbook's enterprise with its rows");
}

}  // namespace

// One iteration is enough, since FloorAndFigure repeats the floor and the import in turns itself.
BENCHMARK(BM_QuietWorkbookImport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
