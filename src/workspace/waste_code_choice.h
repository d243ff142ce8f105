#pragma once
// The waste of a grid row chosen again in the waste catalogue through the code column's
// button, as the waste pages share it.

#include <vector>

#include "model/waste_row.h"
#include "ui/ref_book_host_dlg.h"

// The picker opens on a copy of row r (its current code filled in from the old code);
// after OK a choice that differs from the row, and that the user keeps when another row
// already has the same code, kind and own name, replaces the row, its old code emptied
// when the choice has a current code. True when the row took the choice.
bool ChooseWasteCode(CRefBookHostDlg& picker, std::vector<WasteRow>& rows, int r);
