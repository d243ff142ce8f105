#pragma once
// The inventory calculation report: the stationary-source inventory of a year, or one
// node of it, as an outline of headings at the insertion point, with the block of each
// process's calculation module under the process.

#include <cstdint>
#include <functional>

#include "model/air_inventory.h"
#include "office/word_session.h"

// Writes the module block of a process at the selection; nothing for a process whose
// method has no module.
using InventoryModuleWriter = std::function<void(WordDriver& selection, AirInvVid& process)>;

// The node chosen by its workshop, section, source and process numbers (0: not given):
// the whole year without a workshop, else the deepest level given in order. A null or
// empty year, or numbers that match nothing, write nothing.
void PrintInventoryCalcReport(WordSession& word, AirInventoryYear* year, int32_t ceh, int32_t uch, int32_t vbr,
                              int32_t vid, const InventoryModuleWriter& module);
