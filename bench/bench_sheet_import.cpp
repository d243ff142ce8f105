// A calculation workbook of 5,000 lines read by the stationary page's import (the sheet
// reader's two bulk reads, then the rows of one object) against the office's own one
// call that reads the same used range. Compare the times of the two in one run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include "bench_floor.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "workspace/stac_xls_import.h"

using namespace css;

namespace {

// Counts the data lines only: four heading rows stand above them, so every range over the sheet
// spans kLines + 4 rows, indexes 0 to 5003.
const int kLines = 5000;
const int kColumns = 33;  // A to AG

// Takes the sheet at index 0 of an open book. UNO_QUERY_THROW makes a document that isn't a
// spreadsheet raise an exception here, so callers never get an empty reference.
uno::Reference<sheet::XSpreadsheet> FirstSheet(const uno::Reference<lang::XComponent>& book) {
  uno::Reference<sheet::XSpreadsheetDocument> doc(book, uno::UNO_QUERY_THROW);
  uno::Reference<container::XIndexAccess> sheets(doc->getSheets(), uno::UNO_QUERY_THROW);
  return uno::Reference<sheet::XSpreadsheet>(sheets->getByIndex(0), uno::UNO_QUERY_THROW);
}

// Made once per run: the heading, then lines of one object with its rows' amounts.
const std::string& Workbook() {
  // The static is built on the first call, so both benchmarks read the same file and neither times
  // its making. The office must already be running, as the book is created and stored through it.
  static const std::string path = [] {
    std::filesystem::create_directories(BenchFolder("vorun_bench_ksv"));
    const std::string file = (BenchFolder("vorun_bench_ksv") / "ksv.xls").string();
    uno::Reference<lang::XComponent> book = LoadHidden("private:factory/scalc", false, false);
    uno::Sequence<uno::Sequence<uno::Any>> data(kLines + 4);
    auto* rows = data.getArray();
    for (int r = 0; r < kLines + 4; ++r) {
      rows[r].realloc(kColumns);
      auto* cells = rows[r].getArray();
      // Every cell first gets an empty text, so the ones not set below still hold a string value,
      // as do the unused cells of the heading rows.
      for (int c = 0; c < kColumns; ++c) cells[c] <<= rtl::OUString();
      if (r == 2) cells[18] <<= ToOU(std::string("Установленные выбросы(тонн) ВРВ"));
      if (r < 4) continue;
      cells[1] <<= ToOU(std::string("расчет"));
      // Each line carries the same object number, the one ImportReads asks for.
      cells[2] <<= rtl::OUString("52-0152-000001-P");
      cells[3] <<= 2.0;
      cells[12] <<= ToOU(std::string("Котельная"));
      // The remainders make the values repeat: this column runs from 1 to 50, so r = 4 gives 5 and
      // r = 50 gives 1.
      cells[13] <<= double(r % 50 + 1);
      cells[15] <<= double(300 + r % 40);
      for (int c = 17; c < 22; ++c) cells[c] <<= r * 0.001 + c;
      cells[32] <<= r * 1.5;
    }
    // The corners are left, top, right, bottom, counted from 0 and inclusive. setDataArray demands
    // an array of exactly the range's size, hence the - 1 and + 3.
    uno::Reference<sheet::XCellRangeData> range(
        FirstSheet(book)->getCellRangeByPosition(0, 0, kColumns - 1, kLines + 3), uno::UNO_QUERY_THROW);
    range->setDataArray(data);
    StoreCopy(book, file);
    CloseDocument(book);
    return file;
  }();
  return path;
}

void ImportReads(benchmark::State& state) {
  if (!OfficeProcess::Get().Start()) return state.SkipWithError("no office");
  const std::string& path = Workbook();
  for (auto _ : state) {
    // A fresh table for each turn, so no turn starts with rows left by the one before.
    SheetTable table;
    if (ReadFirstSheet(path.c_str(), table, SheetLimits()) != SheetReadResult::kRead) return state.SkipWithError("not read");
    benchmark::DoNotOptimize(ReadCalculationObject(table, "52-0152-000001-P").rows.size());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void OfficeOneCall(benchmark::State& state) {
  if (!OfficeProcess::Get().Start()) return state.SkipWithError("no office");
  const std::string& path = Workbook();
  for (auto _ : state) {
    // Opening and closing the book are inside the timed loop, so the figure is for the whole path
    // from file to values, not for getDataArray alone.
    uno::Reference<lang::XComponent> book = LoadHidden(NativeFileUrl(path), false, true);
    uno::Reference<sheet::XCellRangeData> range(
        FirstSheet(book)->getCellRangeByPosition(0, 0, kColumns - 1, kLines + 3), uno::UNO_QUERY_THROW);
    benchmark::DoNotOptimize(range->getDataArray().getLength());
    CloseDocument(book);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(ImportReads)->Unit(benchmark::kMillisecond);
BENCHMARK(OfficeOneCall)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, BenchFolder("vorun_bench_ksv")); }
