#pragma once
// The numbers of a written xlsx file in their shortest form. The workbook writer prints a
// number with sixteen significant digits, so 99620.85 goes into the cell as
// "99620.85000000001"; the shortest text that reads back as the same number is what a
// reader of the file's XML should see.

#include <string>
#include <vector>

// The writer's sixteen-digit text of the value is not the shortest text of the number it
// reads back as, so the file needs the rewrite for it.
bool PrintedLonger(double value);

// Copies the xlsx file at from to the new file at to, with the values of the number cells
// of the worksheets marked in rewrite (by their number from 1) in their shortest texts;
// every other entry is copied as it is stored. False when either file failed.
bool CopyWithShortestNumbers(const std::string& from, const std::string& to, const std::vector<bool>& rewrite);
