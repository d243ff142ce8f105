#pragma once
// The test driver's steps on the kit's own controls, which the window layer's driver
// does not know: each acts as the user would, through the mouse and the keys.

#include "platform/win/test_driver.h"
#include "ui/grid_edit.h"
#include "ui/virtual_grid_ctrl.h"

namespace kit_driver {

// Clicks the grid's cell, opens its editor with F2, types the text over the cell's text
// and presses Enter; false when no editor opened (a read-only grid, a refused cell).
inline bool EditGridCell(CVirtualGridCtrl& grid, GridCell cell, const char* text) {
  CRect r = grid.GetCellRect(cell);
  if (r.IsRectEmpty()) return false;
  WinTestDriver::Mouse(&grid, WM_LBUTTONDOWN, r.left + 3, r.top + 3);
  WinTestDriver::Mouse(&grid, WM_LBUTTONUP, r.left + 3, r.top + 3);
  if (grid.GetFocusCell() != cell) return false;
  WinTestDriver::PressKey(&grid, VK_F2);
  CGridEdit* edit = grid.GetEdit();
  if (!grid.IsEditing() || !edit) return false;
  edit->SetSel(0, -1);
  WinTestDriver::TypeHere(&grid, text);
  WinTestDriver::PressKey(&grid, VK_RETURN);
  return true;
}

}  // namespace kit_driver
