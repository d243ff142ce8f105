#pragma once
// A workbook the program writes itself, as an xlsx file, without the office: its sheets
// in order, each written row by row, a row's cells left to right (texts, numbers, and
// blank cells that carry only a look), the look of a cell being its fill (an index of
// Excel's palette), the text format "@" or the money format "0.00", and the widths and
// looks of columns. Numbers go into the file in their shortest text (the file is written
// again for the sheets whose numbers the library prints longer). Texts are always
// texts, never formulas. The file is written beside the target and renamed over it once
// whole, so a failed write leaves what was there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// Excel's default palette: the colour (0xRRGGBB) of index 1 to 56.
int32_t ExcelPaletteColour(int index);

class WorkbookFile {
 public:
  // A cell's look: the fill's palette index (1 to 56, 0 for none) and the text format,
  // else the money format.
  static uint8_t Look(int colour, bool textFormat, bool money = false) {
    return static_cast<uint8_t>((colour >= 1 && colour <= 56 ? colour : 0) | (textFormat ? kTextFormat : 0) |
                                (money ? kMoneyFormat : 0));
  }

  // Nothing is written before Close; the target is the native path.
  explicit WorkbookFile(std::string target);
  ~WorkbookFile();
  WorkbookFile(const WorkbookFile&) = delete;
  WorkbookFile& operator=(const WorkbookFile&) = delete;

  // The next sheet, named so (cp1251); the cells that follow go into it.
  void AddSheet(std::string_view name);
  // Rows and columns from 0; a row's cells come after those of the rows above it.
  // The column's width (0: the standard one) and the look of its cells that are not
  // written. A cell written into it has its own look, the plain one too.
  void ColumnWidth(int column, double characters, uint8_t look = 0);
  void Text(uint32_t row, int column, std::string_view cp1251, uint8_t look);
  void Number(uint32_t row, int column, double value, uint8_t look);
  void Blank(uint32_t row, int column, uint8_t look);
  // Writes the file; false, with what went wrong, when any step failed.
  bool Close(std::string& error);

 private:
  static const uint8_t kColourBits = 0x3F, kTextFormat = 0x40, kMoneyFormat = 0x80;
  lxw_format* Format(uint8_t look);
  // The format of a cell of the look in the column: the plain one where the column has
  // a look of its own, which the library would give the cell in place of none.
  lxw_format* CellFormat(uint8_t look, int column);
  lxw_format* Plain();
  void Check(int result);
  void ShortenNumbers();
  // The result of a cell's write: a cell written counts for the sheet.
  void Written(int result);
  void FinishSheet();
  // A new sheet of the name (UTF-8; null: the library's default) takes the cells that follow.
  void StartSheet(const char* utf8Name);

  std::string target_, temp_;
  lxw_workbook* book_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format* formats_[256] = {};
  lxw_format* plain_ = nullptr;  // no look: of the cell an empty sheet gets, of a cell in a column with one
  bool sheetHasCells_ = false;
  std::vector<int> lookedColumns_;  // the current sheet's columns with a look
  // By sheet: it holds a number that the library prints longer than its shortest text.
  std::vector<bool> longNumbers_;
  int error_ = 0;  // the first step that failed
  std::string utf8_;
};
