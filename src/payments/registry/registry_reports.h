#pragma once
// The report buttons of the payer registry: which report each asks for, who may ask,
// what the collected request must satisfy, and what is set on it before it is sent.

#include <cstdint>

#include "model/rep_filter.h"
#include "platform/text/cstring.h"

// Whether a user of the role may ask the registry for the report: the matching reports
// 132 and 133 and the re-refinement 534 the administrator alone, 142 everybody, the
// others the roles 1 to 3.
bool RegistryReportAllowed(int16_t number, int16_t role);
// The checks, settings and title of the report on a collected request. The key 1 of
// report 132 is the direction (1 from the payer, 2 to the recipient); the task text is
// the title of report 220. False with the message of the failed check, the request
// then unchanged.
bool PrepareRegistryReport(int16_t number, int direction, const CString& taskText, _REP_FILTER& request,
                           CString& error);
// The title of the re-refinement of the 2018 waste payments (operation 534).
extern const char kReRefinementTitle[];
