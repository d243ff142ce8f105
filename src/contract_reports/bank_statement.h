#pragma once
// The bank statement of the office's account: the payments received on it, read into a
// list of payment records (date, amount, document number, purpose, payer text and the
// payer's enterprise key in plat_inn). Sources: the client-bank exchange text of the
// accounting program (read by its keys, or by the older fixed line positions), and a
// statement workbook read by fixed cells. When a document of a text fails, the list keeps
// the documents before it, after the message.

#include <vector>

#include "payments/payment_record.h"
#include "platform/text/cstring.h"

// The office's own INNs, whose documents (its outgoing payments and transfers between
// its accounts) the exchange text import leaves out: vorun.ini, section CONTRACTS, key
// own_inn, 12-character keys separated by ";".
std::vector<CString> OwnInns();

// An amount of a statement ("Сумма" of the text, "Кредит" of the workbook): "," as ".",
// the leading decimal number. False, after "Недопустимая сумма платежа: %s", for a
// number beyond the double range or not below the largest amount, 1e12.
bool ReadStatementAmount(CString value, double& amount);
// A document number of a statement: 1 to 2147483647 as read, any other number 0, the
// number a payment record keeps for it (it stores only a positive one), so that the same
// statement loaded again meets the payment it gave the first time.
int32_t StatementDocNumber(const CString& text);

// The line split at its first "=": key before, value after, untrimmed; a line without
// "=" has an empty key and the whole line as value.
void SplitKeyValue(const CString& line, CString& key, CString& value);

// The exchange text read by its keys in any order; documents of the own INNs and
// without a positive amount are left out. The text is in the code page its header
// "Кодировка" names, Windows or DOS; one in another, or a text without a single section,
// is refused with its path. version: the
// "ВерсияФормата" of the file, kept when the file has none. True when the whole file was
// read.
bool ReadBankStatement1C(const CString& path, const std::vector<CString>& ownInns, CString& version,
                         std::vector<PaymentRecord>& statement);
// The older layout, each document by the fixed positions of versions "1.01" and "1.02".
bool ReadBankStatement1COld(const CString& path, CString& version, std::vector<PaymentRecord>& statement);

// The statement workbook: the header "Кредит" in U11 or U12, the rows below it.
bool ReadStatementXls(const CString& path, std::vector<PaymentRecord>& statement);
