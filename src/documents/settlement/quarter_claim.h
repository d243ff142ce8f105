#pragma once
// The older quarter claim (document type 2): the payment for negative impact of one
// quarter claimed per OKTMO from the document's own amounts, with its grounds.

#include "platform/text/cstring.h"

class EnterprisePaymentData;

void WriteQuarterClaim(EnterprisePaymentData& doc, const CString& templatePath, const CString& outputPath, bool save);
// The claimed total: SP less SZ over the document's OPL lines.
double QuarterClaimTotal(const EnterprisePaymentData& doc);
