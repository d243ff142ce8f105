#pragma once
// Cells a job writes into a worksheet open in the spreadsheet, gathered and written in
// one Range.Value2 call per block: the runs of neighbouring cells of a row, joined with
// the same runs of the rows next to it. Only the cells given are written; the others keep
// what the sheet has. Texts always go in as texts, never as formulas.

#include <vector>

#include "platform/text/cstring.h"

class COleDispatchDriver;

class SheetBlocks {
 public:
  // Rows and columns from 1; a cell given again keeps its last value.
  void Number(long row, int column, double value);
  void Text(long row, int column, const CString& text);
  bool Empty() const { return cells_.empty(); }
  // Writes the cells into the sheet; a failing call throws COleDispatchException.
  void Write(COleDispatchDriver& sheet) const;

 private:
  struct Cell {
    long row;
    int column;
    bool text;
    double number;
    CString value;
  };
  struct Block;
  std::vector<Cell> cells_;
};
