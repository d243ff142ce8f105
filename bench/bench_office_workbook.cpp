// A report workbook of 20 columns written cell by cell, as the report writers write
// one (a shaded heading row, a column of texts in the text format, the amounts in the
// money format), and shown by the report sheet writer, which writes the file itself,
// against the same cells written straight into a workbook file (goal 2); beside it the same cells
// through the Excel stand-in, whose sheets keep the values and write them in range calls
// through the office, with the direct file's time beside it, and one UNO call per cell.
// After the turns the workbook the last report sheet showed must hold the floor's cells.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/text/XText.hpp>

#include "bench_floor.h"
#include "office/report_sheet.h"
#include "workbook_check.h"
#include "workbook_floor.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/office/uno_text.h"

using namespace css;

namespace {

const int kColumns = 20;

std::string Folder() {
  static const std::string folder = [] {
    const std::string f = BenchFolder("vorun_bench_office").string() + "/";
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

std::string CellName(int row, int column) {
  std::string name(1, char('A' + column));
  name += std::to_string(row + 1);
  return name;
}

COleDispatchDriver Get(const COleDispatchDriver& d, DISPID id, std::initializer_list<VARIANT> args = {}) {
  VARIANT v = d.Invoke(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
  return COleDispatchDriver(v.vt == VT_DISPATCH ? v.pdispVal : nullptr);
}

// Even columns hold texts, odd ones numbers.
VARIANT CellValue(int row, int column) {
  if (column % 2 == 0) return ArgText("Оксид углерода");
  VARIANT v;
  v.vt = VT_R8;
  v.dblVal = row * 0.5 + column;
  return v;
}

// The looks of the report's cells: its first row shaded as a heading (the palette's 37),
// its first column in the text format, its amounts in the money format.
constexpr long kShade = 37;
constexpr int32_t kShadeColour = 0x99CCFF;

// The same cells as the floor makes them from their values, in its timing.
FloorRows FloorCells(int rows) {
  FloorRows cells = FloorRows(size_t(rows), std::vector<FloorCell>(kColumns));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      FloorCell& cell = cells[size_t(r)][size_t(c)];
      cell = c % 2 ? FloorMoney(r * 0.5 + c) : FloorText("Оксид углерода");
      if (r == 0) cell.fill = kShadeColour;
    }
  return cells;
}

// The floor's columns: the first a text one, the others of amounts.
FloorColumns FloorLooks() {
  FloorColumns columns{{0}, {}};
  for (size_t c = 1; c < kColumns; ++c) columns.money.push_back(c);
  return columns;
}

// The direct file's time, the lowest of kTurns, taken in turn with the figure's; what the
// figure showed is taken before each of its turns.
std::pair<double, double> DirectAndFigure(int rows, const std::function<void()>& figure) {
  SetShownDocumentFolder(Folder().c_str());
  return FloorAndFigure([&] { WriteFloorWorkbook(Folder() + "floor.xlsx", FloorCells(rows), FloorLooks()); }, figure,
                        [] { ShownDocuments::Take(); });
}

void ReportWorkbook(benchmark::State& state) {
  const int rows = int(state.range(0));
  const ShownDocuments shown;
  for (auto _ : state) {
    const auto [floor, figure] = DirectAndFigure(rows, [rows] {
      ReportSheet sheet(rows, kColumns);
      sheet.Colour(1, 1, 1, kColumns, kShade);
      sheet.TextColumns(1, 1);
      sheet.MoneyColumns(2, kColumns - 1);
      for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kColumns; ++c)
          if (c % 2) sheet.Text(r, c, "Оксид углерода");
          else sheet.Number(r, c, (r - 1) * 0.5 + c - 1);
      sheet.Show("Отчет");
    });
    ReportAgainstFloor(state, floor, figure, 2);
  }
  state.SetItemsProcessed(state.iterations() * rows * kColumns);
  const std::vector<std::string> books = ShownDocuments::Take();
  CheckDone(state, books.size() == 1 && SameCells(FiguresOfWorkbook(books[0]), FiguresOfWorkbook(Folder() + "floor.xlsx")),
            "the workbook, shown with the floor's cells");
}

// The office's work has no floor here: the direct file is what the office is spared.
void StandIn(benchmark::State& state) {
  const int rows = int(state.range(0));
  if (!OfficeProcess::Get().Start()) return state.SkipWithError("no office");
  const ShownDocuments shown;
  for (auto _ : state) {
    const auto [direct, figure] = DirectAndFigure(rows, [rows] {
      COleDispatchDriver app;
      app.CreateDispatch("Excel.Application");
      COleDispatchDriver sheet = Get(Get(Get(Get(app, 0x23C), 0xB5), 0x1EE), 0xAA, {ArgLong(1)});
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
          COleDispatchDriver cell = Get(sheet, 0xC5, {ArgText(CellName(r, c).c_str())});
          cell.Invoke(0x56C, DISPATCH_PROPERTYPUT, {CellValue(r, c)});
        }
      app.Invoke(0x22E, DISPATCH_PROPERTYPUT, {ArgBool(true)});
      app.Invoke(0x12E, DISPATCH_METHOD);
    });
    state.SetIterationTime(figure);
    state.counters["direct_file_ms"] = direct * 1e3;
  }
  state.SetItemsProcessed(state.iterations() * rows * kColumns);
}

void UnoCellByCell(benchmark::State& state) {
  const int rows = int(state.range(0));
  if (!OfficeProcess::Get().Start()) return state.SkipWithError("no office");
  for (auto _ : state) {
    uno::Reference<lang::XComponent> document = LoadHidden("private:factory/scalc", false, false);
    uno::Reference<sheet::XSpreadsheetDocument> doc(document, uno::UNO_QUERY_THROW);
    uno::Reference<sheet::XSpreadsheet> sheet(
        uno::Reference<container::XIndexAccess>(doc->getSheets(), uno::UNO_QUERY_THROW)->getByIndex(0), uno::UNO_QUERY_THROW);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        uno::Reference<table::XCell> cell = sheet->getCellByPosition(c, r);
        if (c % 2) cell->setValue(r * 0.5 + c);
        else uno::Reference<text::XText>(cell, uno::UNO_QUERY_THROW)->setString(ToOU(std::string("Оксид углерода")));
      }
    StoreCopy(document, Folder() + "uno.xls");
    CloseDocument(document);
  }
  state.SetItemsProcessed(state.iterations() * rows * kColumns);
}

// Cell by cell through UNO takes about a millisecond a cell: a tenth of the rows tells its rate.
BENCHMARK(ReportWorkbook)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(StandIn)->Arg(5000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(UnoCellByCell)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The folder serves every benchmark of the run and goes with it.
int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Folder()); }
