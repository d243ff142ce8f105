#pragma once
// The emissions of oil-product vapour at a filling station: the storage tank while it is
// filled and the dispensers while they fill vehicle tanks; and the module's formula log.

#include "inventory/air/methods/azs_tables.h"
#include "model/air_inventory.h"
#include "office/word_disp.h"

// The filling-station defaults of a process that has just been given the method.
void WriteAzsDefaults(AirInvVid& process);
// Only the dispensers counted: their rate row is shown and their rule gives the g/s.
inline bool AzsDispensersOnly(const AirInvVid& p) { return p.I6 == 0 && p.I7 != 0; }

// Replaces the substances of the process (fuel I1, zone I2, tank type I3). False, the
// process untouched, while the table is empty; a choice the table does not hold is set
// to -1 with "Ошибка позиционирования в векторе!" and leaves no substances.
bool CalculateFillingStation(AirInvVid& process, bool asked = true);

// The module's part of the inventory calculation report, as plain text.
void WriteAzsFormulaLog(WordDriver& range, const CString& moduleName, const AirInvVid& process);
