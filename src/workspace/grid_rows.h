#pragma once
// Removing the current row of a section page's grid.

#include <vector>

#include "platform/ui_services.h"
#include "ui/virtual_grid_ctrl.h"

// Removes the grid's current row from rows once question(row, index) is answered Yes,
// and puts the current row on the one before it; false when nothing was removed.
template <class Row, class Question>
bool EraseCurrentGridRow(CVirtualGridCtrl& grid, std::vector<Row>& rows, Question question) {
  const int current = grid.GetCurRow();
  if (current < 0 || current >= static_cast<int>(rows.size())) return false;
  if (AfxMessageBox(question(rows[static_cast<size_t>(current)], current), MB_YESNO) != IDYES) return false;
  rows.erase(rows.begin() + current);
  grid.SetRowCount(static_cast<int>(rows.size()));
  grid.SetCurRowValue(current > 0 ? current - 1 : 0);
  return true;
}
