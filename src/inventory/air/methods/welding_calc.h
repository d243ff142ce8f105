#pragma once
// The emissions of a welding or cutting process: one row per substance of the chosen
// material, by the formula group of the welding process.

#include "inventory/air/methods/welding_tables.h"
#include "model/air_inventory.h"

enum class WeldingGroup { kConsumption, kCutting, kMetalCutting, kEquipmentTime, kJoints, kPower, kNone };

WeldingGroup WeldingGroupOf(int32_t process);

// The welding defaults of a process that has just been given the method.
void WriteWeldingDefaults(AirInvVid& process);

// Replaces the substances of the process (PR, MT) from the welding tables. False, the
// process untouched, while the tables are not loaded; a pair not in the tables empties
// the substances with "Ошибка позиционирования в векторе!".
bool CalculateWelding(AirInvVid& process, bool asked = true);
