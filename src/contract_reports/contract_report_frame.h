#pragma once
// The frame the contract reports write their rows in: the wait window, a new workbook
// with the header in row 1 and one row per item from row 2, each row written whole,
// filled with the report's colour; a cancel keeps the rows written before it.

#include <string>
#include <vector>

#include "common/bulk_progress.h"
#include "office/output_name.h"
#include "office/report_sheet.h"

struct ContractReportFrame {
  std::vector<const char*> header;
  CString title;          // the wait window's text
  const char* book = "";  // what the workbook holds: it is named after it, with the day
  int textColumn = 1;     // the columns formatted as text
  int textColumns = 16;
  std::vector<int> money = {};  // the columns of amounts, each a number with two decimals
  long colour = 36;       // the palette index of the rows' fill; 0: none
  bool countRows = true;  // the wait window counts the rows every 500

  // Opens the wait window, fills the sheet with writeRow(sheet, row, i) for the items
  // 0 to count - 1 while the user lets it go on, shows the workbook.
  template <class WriteRow>
  void Write(size_t count, BulkProgress& progress, WriteRow writeRow) const {
    progress.Open(title);
    const int columns = static_cast<int>(header.size());
    ReportSheet sheet(static_cast<long>(count) + 1, columns);
    sheet.TextColumns(textColumn, textColumns);
    for (int column : money) sheet.MoneyColumns(column);
    for (int column = 1; column <= columns; ++column) sheet.Text(1, column, header[column - 1]);
    long written = 0;
    for (size_t i = 0; i < count && progress.Continue(); ++i) {
      if (countRows && i % 500 == 0) progress.Count(CString(std::to_string(i)));
      writeRow(sheet, static_cast<long>(i) + 2, i);
      ++written;
    }
    if (written > 0 && colour != 0) sheet.Colour(2, 1, written, columns, colour);
    sheet.Show(OutputName(book, "", "", CTime::GetCurrentTime()));
    progress.Close();
  }

  // "Обработка данных. %d позиций".
  static CString ItemsTitle(size_t count);
};
