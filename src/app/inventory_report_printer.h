#pragma once
// The printer of the air inventory's calculation report: the report's outline with the
// block of every process's calculation module.

#include "model/air_inventory.h"
#include "office/word_disp.h"

// Gives the inventory windows their report printer.
void InstallInventoryReportPrinter();
// The block of the process's calculation module at the selection: the module's own, on
// a page made without an owner and never shown; a module not yet among the pages writes
// its heading, the filling station its formulas; nothing for a method without a module.
void WriteInventoryModuleBlock(WordDriver& selection, AirInvVid& process);
