#pragma once
// The emissions of metal machining: the specific emissions of the chosen characteristic
// per working unit, the coolant aerosol per kW and triethanolamine.

#include "inventory/air/methods/obrmet_tables.h"
#include "model/air_inventory.h"

// The machining defaults of a process that has just been given the method.
void WriteMachiningDefaults(AirInvVid& process);

// Replaces the substances of the process (PR, MT, I1, I2). False, the process untouched,
// while the machining tables are empty; a path or coolant type not in the tables ends
// the calculation with "Ошибка позиционирования в векторе!".
bool CalculateMetalMachining(AirInvVid& process, bool asked = true);
