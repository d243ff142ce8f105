#pragma once
// The service commands of the reference pages read a list of numbers from a workbook
// the user chooses: the shown texts of one column of its first sheet.

#include <vector>

#include "platform/text/cstring.h"

// Reads the texts of the column from the row down, each once, through a hidden
// spreadsheet that is left out of the user's control; the first cell whose text reads
// as the number 0 (an empty one) ends the list and is itself in it. Without a
// spreadsheet: "Ошибка запуска: Excel.", the continue flag cleared, false. A call the
// spreadsheet refuses is shown and ends the reading, false.
bool ReadWorkbookColumn(const CString& path, char column, int firstRow, std::vector<CString>& texts);
