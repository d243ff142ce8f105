#pragma once
// "Отходы по районам": the year's waste of the base by the district of the disposal
// place, one column per quarter and one for the whole-year period. Each site file is
// read into a file of the run's own: the main window's file, period and flags stay as
// they were.

#include <vector>

#include "calc/waste_district_summary.h"
#include "platform/text/cstring.h"

class GroupJob;

// Per file the latest correction of each quarter value 1 to 5 of the year, declared
// with its coefficients checked, every waste group added under its quarter value; each
// district's kinds then in class order (stable). False when the job was stopped.
bool CollectWasteDistricts(GroupJob& job, const std::vector<CString>& files_v, int year,
                           WasteDistrictSummary& summary);
