#pragma once
// The emissions of applying and drying paint: the aerosol (9001) and the components of
// the material's volatile part.

#include "inventory/air/methods/paint_tables.h"
#include "model/air_inventory.h"

// The paint defaults of a process that has just been given the method.
void WritePaintDefaults(AirInvVid& process);

// Replaces the substances of the process (method PR, material MT). False, the process
// untouched, while the tables are not loaded; a method or material not in the tables
// empties the substances with "Ошибка позиционирования в векторе!".
bool CalculatePaintCoating(AirInvVid& process, bool asked = true);
