#pragma once
// The debt letter (template rpn_t2111.dot) and the balance table it shares with the
// demand letter: the payer's debts of the closing history table by OKTMO code and
// payment kind, the debt sentence, the detail of each debt by KBK and OKTMO. Every paper
// of a settlement document owes the same total, the debts it lists: an overpayment of one
// code or OKTMO pays no debt of another budget.

#include <vector>

#include "office/word_disp.h"
#include "platform/text/cstring.h"

class C_AS2_History;
class EnterprisePaymentData;
class WordSession;

// The columns of a balance table from column 2 on: the groups whose debts (balances of a
// kopeck or more) each holds, added up; hidden groups count in the totals but have no
// column. Rows from 3, one per code that owes; the total row below them. Returns the
// grand total, the sum of the rows.
struct BalanceColumns {
  std::vector<std::vector<int>> columns;
  std::vector<int> hidden;
  const char* total_label;
};
double FillBalanceTable(WordSession& word, WordDriver& table, const C_AS2_History& closing,
                        const BalanceColumns& layout);

// The debt sentence of a total of debts: none, or the debt "в том числе:".
CString DebtSentence(const CString& dateInWords, const CString& name, double total);

void PrintDebtLetter(EnterprisePaymentData& doc);
// Each debt of 0.01 or more by KBK and OKTMO, or the no-debt sentence.
CString BuildDebtDetailText(const EnterprisePaymentData& doc);
