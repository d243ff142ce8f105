#pragma once
// The quarterly rows of the method pages' templates: a label line over a unit, the first
// edit and the four quarter edits, with consecutive ids from the label's.

#include <array>
#include <vector>

#include "platform/win/dialog_template.h"

// Ids from labelId: label, unit, first edit, quarters I to IV.
void AddQuarterRowItems(std::vector<DialogItem>& items, int labelId, const char* label, const char* unit, int y);
// The headings "I кв" to "IV кв" over the quarter columns.
void AddQuarterHeadings(std::vector<DialogItem>& items, int y);
// The quarter edits of the row whose first edit has the id.
std::array<int, 4> QuarterIds(int firstEditId);
