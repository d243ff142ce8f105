#pragma once
// The reconciliation act by KBK (document type 21): a header with the payment kinds of
// the payer, then one section per kind with its balance at the start, the quarters of
// the act by OKTMO, the turnovers, the balance at the end and the closing sentence.
// The payer's history is collected into the document's three history tables first.

#include "platform/text/cstring.h"

class EnterprisePaymentData;
class WordSession;

class WriterWait;

// Fills the incoming (0), period (1) and whole-range (2) history tables of the document
// for its period, and with checkAccruals notes the quarters of the whole range paid but
// not accrued; false when the wait window's "Отмена" stopped it. The step texts go to
// the wait window.
bool CollectDocumentHistory(EnterprisePaymentData& doc, WriterWait* wait, bool checkAccruals);
// The same on the summary's payment history as it stands (no check, no reload: the
// sites' calculations are reused).
bool BuildDocumentTables(EnterprisePaymentData& doc, WriterWait* wait, bool checkAccruals);

void MakeReconciliationAct(EnterprisePaymentData& doc, const CString& templatePath, const CString& savePath,
                           bool save);
// The header's tags and its table of the payer's payment kinds.
void FillActHeader(EnterprisePaymentData& doc);
// One section of the kind (1, 2, 3, 4, 5 or 7); false when none was written or it stopped.
bool FillActKindSection(EnterprisePaymentData& doc, int kind, WriterWait* wait);
// Every "#NL#" of the document becomes its page count.
void WordFillPageCount(WordSession& word);
