#pragma once
// The report of the catchment inventory: the detailed runoff calculation of every
// catchment from the template livn.dot, with the enterprise in the page header and a
// summary of the pollutant masses of all catchments split against the norm and limit.

#include <functional>
#include <vector>

#include "model/discharge_block.h"
#include "model/enterprise_data.h"
#include "model/storm_catchments.h"

// The part of a summary row's mass within the permitted discharge and within the limit.
struct LivnSummarySplit {
  double within_norm = 0;
  double within_limit = 0;
};
LivnSummarySplit SplitSummaryRow(const DischargeRow& row);

// The two names of the header: YN or N, and N or YN.
CString LivnHeaderName(const EnterpriseData& ent, bool legal);

// Prints the report into a new document shown to the user. compute brings catchment i
// up to date before it is printed; between catchments the pending messages run, and a
// cleared g_bKeepRunning ends the report there, showing what was printed. False when
// the word processor could not be started (nothing is said then), and after "Файл
// шаблона отсутствует!" when livn.dot is missing.
bool PrintLivnReport(std::vector<StormCatchment>& list, const EnterpriseData& ent,
                     const std::function<void(int index)>& compute);
