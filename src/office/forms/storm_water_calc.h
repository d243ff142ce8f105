#pragma once
// The detailed calculation of one storm-water catchment, "livn_rep.dot": its parameters,
// every step of the runoff formulas with the numbers of the storm-water calculation, and
// the pollutants of the industry, of the background and of the quarter. The quarter's
// rows, those that the section takes, are added by pollutant into a list that the
// catchments of one report share.

#include <vector>

#include "calc/declaration/decl_calc.h"
#include "model/discharge_block.h"
#include "model/storm_catchments.h"

// False after "Ошибка позиционирования в векторе!" when the storm-water reference lacks
// the catchment's kind or industry; nothing is inserted then.
bool PrintStormWaterCalc(_DECL_CALC& decl, const StormCatchment& catchment, std::vector<DischargeRow>& results);
