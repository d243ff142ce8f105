#pragma once
// The writers through which every value is printed into a form's table cells, and the
// overlays that lay a text or a number over a fixed-width filler for boxed fields.
// Rows and columns are Word's, from 1; note the column before the row.

#include "office/word_disp.h"
#include "platform/text/cstring.h"

void WordPutCell(WordDriver& table, CString text, int column, int row, int fitLength, int bold, int italic,
                 int underline, unsigned char newParagraph);
void WordPutCellRow1(WordDriver& table, CString text, int column, int fitLength, unsigned char newParagraph);
// Empties a cell of the table: a label of the template that is not to be printed.
void WordClearCell(WordDriver& table, int column, int row);
// One character per cell from startColumn on; what does not fit is dropped after a message.
void WordPutCharsInCells(WordDriver& table, CString text, int startColumn, int row);

// The filler with its first characters replaced by the text trimmed of blanks.
CString OverlayText(CString text, CString filler);
// The filler with the number right-aligned in it; all blanks when the number does not fit.
CString OverlayNumberRight(int number, CString filler);
