#include "office/sheet_blocks.h"

#include <map>
#include <utility>

#include "common/number_format.h"
#include "office/excel_disp.h"
#include "office/report_sheet.h"
#include "platform/office/ole_dispatch_driver.h"

// The cells of consecutive rows over the same columns.
struct SheetBlocks::Block {
  long firstRow, lastRow;
  int firstColumn, lastColumn;
  std::vector<const Cell*> cells;  // by row, then column
};

void SheetBlocks::Number(long row, int column, double value) { cells_.push_back({row, column, false, value, {}}); }

void SheetBlocks::Text(long row, int column, const CString& text) { cells_.push_back({row, column, true, 0, text}); }

void SheetBlocks::Write(COleDispatchDriver& sheet) const {
  // The last value given of each cell, in row and column order.
  std::map<std::pair<long, int>, const Cell*> cells;
  for (const Cell& cell : cells_) cells[{cell.row, cell.column}] = &cell;
  const auto write = [&](const Block& block) {
    const long rows = block.lastRow - block.firstRow + 1;
    const int columns = block.lastColumn - block.firstColumn + 1;
    const SAFEARRAYBOUND bounds[2] = {{static_cast<uint32_t>(rows), 1}, {static_cast<uint32_t>(columns), 1}};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (size_t i = 0; i < block.cells.size(); ++i) {
      const Cell& cell = *block.cells[i];
      VARIANT& value = array->data[i];
      if (cell.text) {
        value = ArgText(cell.value);
      } else {
        value.vt = VT_R8;
        value.dblVal = CellNumber(cell.number);
      }
    }
    COleDispatchDriver range(ExcelDispRange(sheet, ReportSheet::CellName(block.firstRow, block.firstColumn),
                                            ReportSheet::CellName(block.lastRow, block.lastColumn)));
    ExcelDispValue(range, array);
  };
  // Runs of neighbouring cells in one row; a run over the same columns as a run of the
  // row above joins that run's block, also where other runs lie between them.
  std::map<std::pair<int, int>, Block> open;  // by first and last column
  for (auto run = cells.begin(); run != cells.end();) {
    const long row = run->first.first;
    const int first = run->first.second;
    std::vector<const Cell*> values;
    auto end = run;
    for (; end != cells.end() && end->first.first == row && end->first.second == first + int(values.size()); ++end)
      values.push_back(end->second);
    const int last = first + int(values.size()) - 1;
    Block& block = open[{first, last}];
    if (!block.cells.empty() && row != block.lastRow + 1) {
      write(block);
      block.cells.clear();
    }
    if (block.cells.empty()) block = Block{row, row, first, last, {}};
    block.lastRow = row;
    block.cells.insert(block.cells.end(), values.begin(), values.end());
    run = end;
  }
  for (const auto& [columns, block] : open)
    if (!block.cells.empty()) write(block);
}
