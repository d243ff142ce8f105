#pragma once
// The older-form reconciliation act with its claim text (document type 20): the
// payer's accruals and payments by quarter in one numbered table, with balances by
// OKTMO and KBK as its level asks, turnovers, an optional breakdown of the period, the
// closing balance and the paragraphs that claim a debt or note an overpayment.

#include "platform/text/cstring.h"

class EnterprisePaymentData;

// Builds the act from the template and shows it; saved under the output path when the
// document keeps its own file and save is set.
void WriteOlderFormAct(EnterprisePaymentData& doc, const CString& templatePath, const CString& outputPath, bool save);
