#pragma once
// The demands to pay a payer's debts: the demand letter (type 1) with its balance
// table and debt sentence, and the itemised demand (types 2 and 3) with one numbered
// line per debt and the composed document number, type 3 saved for a batch.

#include "platform/text/cstring.h"

class EnterprisePaymentData;

// The itemised demands (types 2 and 3) of a document without a number are refused, type 2
// with the message, type 3 silently.
void PrintDemand(EnterprisePaymentData& doc, const CString& templatePath, const CString& outputPath, int type,
                 bool save);
// Each fills the open demand; false when its template holds no table.
bool FillDemandLetter(EnterprisePaymentData& doc);
bool FillItemisedDemand(EnterprisePaymentData& doc);

// The number texts of an itemised demand, in the order of their tags.
struct DemandNumbers {
  CString TN, TY, T4Y, DN, D4N, D_NOM;
};
DemandNumbers ComposeDemandNumbers(const EnterprisePaymentData& doc);
