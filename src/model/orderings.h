#pragma once
// The fixed orderings of the record lists, each ascending by its key. The sorts are
// unstable: records with equal keys come out in any order.

#include <vector>

#include "model/air_inventory.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "model/period_data.h"
#include "model/waste_row.h"

// By site number.
void SortEnterpriseList(std::vector<EnterpriseData>& list);
void SortEnterpriseFiles(std::vector<EnterpriseFile>& list);
// By year, then quarter (the whole year after the fourth quarter), then number N.
void SortPeriods(std::vector<PeriodData>& list);
// By year, and the tree nodes by number.
void SortAirInventoryYears(std::vector<AirInventoryYear>& list);
void SortAirInvCeh(std::vector<AirInvCeh>& list);
void SortAirInvUch(std::vector<AirInvUch>& list);
void SortAirInvVbr(std::vector<AirInvVbr>& list);
void SortAirInvVid(std::vector<AirInvVid>& list);
// By emission source, then pollutant: the key NI * 10000 + C, taken as a double.
void SortStationaryRows(std::vector<StationaryEmissionRow>& rows);
// By hazard class; by the number the waste code text starts with (C atof, so a code
// that begins with a letter counts as 0).
void SortWasteRowsByClass(std::vector<WasteRow>& list);
void SortWasteRowsByCode(std::vector<WasteRow>& list);
