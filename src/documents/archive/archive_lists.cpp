/*
 * Links list rows to records through the text of the first column, which atoi reads as 0 when it
 * holds no number.
 */
#include "documents/archive/archive_lists.h"

#include <cstdlib>

namespace archive_lists {

int RowIndex(const CSelListCtrl& list, int row) { return std::atoi(list.GetItemText(row, 0)); }

void SelectRow(CSelListCtrl& list, int selection) {
  const int rows = list.GetItemCount();
  // With 5 rows, -1 selects row 4, 2 selects row 2 and 5 selects nothing; an empty list is left
  // alone.
  if (selection < 0 && rows > 0)
    list.SelectItem(rows - 1);
  else if (selection >= 0 && selection < rows)
    list.SelectItem(selection);
}

}  // namespace archive_lists
