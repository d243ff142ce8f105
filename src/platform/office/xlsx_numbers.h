#pragma once
// The numbers of a written xlsx file in their shortest form. The workbook writer prints a
// number with sixteen significant digits, so 99620.85 goes into the cell as
// "99620.85000000001"; the shortest text that reads back as the same number is what a
// reader of the file's XML should see.

#include <string>

// Copies the xlsx file at from to the new file at to, with the values of its worksheets'
// number cells rewritten; false when either file failed.
bool CopyWithShortestNumbers(const std::string& from, const std::string& to);
