#pragma once
// The archive windows' lists: each row carries its record's index in its first column.

#include "ui/sel_list_ctrl.h"

namespace archive_lists {

// The record index shown in the row.
int RowIndex(const CSelListCtrl& list, int row);

// Selects as the lists do: a negative selection the last row, one within the rows that
// row, else none.
void SelectRow(CSelListCtrl& list, int selection);

}  // namespace archive_lists
