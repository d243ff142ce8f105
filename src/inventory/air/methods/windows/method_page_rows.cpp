/*
 * Builds the template items of a page's quarterly rows and gives back the ids of their quarter
 * edits. AddQuarterRowItems and AddQuarterHeadings share kQuarterX, so headings and edits stay in
 * line.
 */
#include "inventory/air/methods/windows/method_page_rows.h"

namespace method_page_rows {

// Each column starts 48 units after the last: an edit of 46 and a gap of 2.
const int kQuarterX[] = {92, 140, 188, 236};
const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

}  // namespace method_page_rows

void AddQuarterRowItems(std::vector<DialogItem>& items, int labelId, const char* label, const char* unit, int y) {
  using method_page_rows::kQuarterX;
  items.push_back({labelId, "STATIC", label, SS_LEFT, 1, y, 284, 8});
  items.push_back({labelId + 1, "STATIC", unit, SS_LEFT, 1, y + 11, 40, 8});
  // With labelId 1000 this edit is 1002 and the quarters 1003 to 1006, just what QuarterIds(1002)
  // returns.
  items.push_back({labelId + 2, "EDIT", "", method_page_rows::kNumber, 44, y + 9, 44, 12});
  for (int q = 0; q < 4; ++q)
    items.push_back({labelId + 3 + q, "EDIT", "", method_page_rows::kNumber, kQuarterX[q], y + 9, 46, 12});
}

void AddQuarterHeadings(std::vector<DialogItem>& items, int y) {
  const char* headings[] = {"I кв", "II кв", "III кв", "IV кв"};
  for (int q = 0; q < 4; ++q) items.push_back({-1, "STATIC", headings[q], SS_CENTER, method_page_rows::kQuarterX[q], y, 46, 8});
}

std::array<int, 4> QuarterIds(int firstEditId) { return {firstEditId + 1, firstEditId + 2, firstEditId + 3, firstEditId + 4}; }
