/*
 * Prints values into the cells of a Word table and builds the fixed-width strings for boxed
 * fields. WordPutCell and WordPutCellRow1 share PutCell and differ in how they treat a text that
 * is short enough; each writer reaches a cell through its range, with drivers that live for one
 * cell only. The overlay functions work on strings alone and never touch Word.
 */
#include "office/word_cell_writers.h"

#include <algorithm>

#include "platform/ui_services.h"

namespace {

enum class Fit { kAlways, kOnlyLonger };

// A fitLength of 0 leaves the cell's fitting alone. Otherwise a longer text is squeezed onto one
// line by fitting on and wrapping off; a shorter one turns fitting off under kAlways and changes
// nothing under kOnlyLonger. Wrapping is not turned back on.
void PutCell(WordDriver& table, const CString& text, int column, int row, int fitLength, Fit fit,
             int bold, int italic, int underline, unsigned char newParagraph) {
  WordDriver cell(WordDispCell(table, row, column));
  WordDriver range(WordDispGet0(cell));
  if (fitLength != 0) {
    if (text.GetLength() > fitLength) {
      WordDispPut110(cell, 1);
      WordDispPut108(cell, 0);
    } else if (fit == Fit::kAlways) {
      WordDispPut110(cell, 0);
    }
  }
  // Inserted before the text, so that the text follows the new paragraph mark.
  if (newParagraph) WordDispInsertParagraphAfter(range);
  if (bold) WordDispPut130(range, 1);
  if (italic) WordDispPut131(range, 1);
  if (underline) WordDispPut139(range, 1);
  WordDispInsertAfter(range, text);
}

}  // namespace

void WordPutCell(WordDriver& table, CString text, int column, int row, int fitLength, int bold, int italic,
                 int underline, unsigned char newParagraph) {
  PutCell(table, text, column, row, fitLength, Fit::kAlways, bold, italic, underline, newParagraph);
}

void WordPutCellRow1(WordDriver& table, CString text, int column, int fitLength, unsigned char newParagraph) {
  PutCell(table, text, column, 1, fitLength, Fit::kOnlyLonger, 0, 0, 0, newParagraph);
}

void WordClearCell(WordDriver& table, int column, int row) {
  WordDriver cell(WordDispCell(table, row, column));
  WordDriver range(WordDispGet0(cell));
  WordDispSetText(range, "");
}

void WordPutCharsInCells(WordDriver& table, CString text, int startColumn, int row) {
  WordDriver columns(WordDispGet100(table));
  // The start column itself counts: 10 columns from column 8 leave 10 - 8 + 1 = 3 cells. A start
  // beyond the table gives 0 or less, which max below turns into no cells.
  const int available = static_cast<int>(WordDispGetCount(columns)) - startColumn + 1;
  int count = text.GetLength();
  if (available < count) {
    CString message;
    message.Format("количество колонок на позиции %d меньше количества символов в строке: %s", row,
                   text.GetString());
    AfxMessageBox(message, MB_OK);
    count = std::max(available, 0);
  }
  for (int i = 0; i < count; ++i) {
    WordDriver cell(WordDispCell(table, row, startColumn + i));
    WordDriver range(WordDispGet0(cell));
    WordDispInsertAfter(range, CString(text[i]));
  }
}

CString OverlayText(CString text, CString filler) {
  text.Trim(' ');
  CString result = filler;
  const int n = std::min(text.GetLength(), filler.GetLength());
  for (int i = 0; i < n; ++i) result.SetAt(i, text[i]);
  return result;
}

// With a width of 6, 42 goes into positions 4 and 5 and the filler shows before it. A minus sign
// takes a place like a digit.
CString OverlayNumberRight(int number, CString filler) {
  CString digits;
  digits.Format("%d", number);
  CString result = filler;
  const int width = filler.GetLength();
  if (digits.GetLength() > width) return CString(' ', width);
  for (int i = 0; i < digits.GetLength(); ++i) result.SetAt(width - digits.GetLength() + i, digits[i]);
  return result;
}
