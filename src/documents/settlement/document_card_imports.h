#pragma once
// What the document card takes from the enterprise's own data for one reporting period
// (year and quarter; in each site the period of the highest number): the errors recorded
// for it, and its charges by OKTMO as declared and as calculated anew. Nothing is written
// to the enterprise's files.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

class EnterprisePaymentData;

// The error texts of the period in every site of the payer, site by site, in order.
std::vector<CString> CollectPeriodErrors(const CString& key, int16_t year, int16_t quarter);

// Replaces the document's rows by OKTMO with the period's charges: the declared sums (SZ)
// of each site's accrual records, or its SI + SI1 under the site's OKTMO when it has none
// and they are above 0, and the sums of a fresh calculation (SP). One row per OKTMO, in
// the order the codes first occur, declared rows first; SI stays 0.
void ImportPeriodCharges(EnterprisePaymentData& doc, int16_t year, int16_t quarter);
