#pragma once
// What the reconciliation act by KBK window shows of its three history tables
// (incoming balance, act period, whole span): the rows of its six lists, the debt
// totals, the codes of its KPP and OKTMO pickers, and the defaults of a new document.

#include <vector>

#include "documents/settlement/act_lists.h"
#include "platform/text/cstring.h"

class C_AS2_History;
class EnterprisePaymentData;
class KbkSummary;

// An amount, or "Н/Д" when the total has no data.
CString TotalText(bool hasData, double value);

// The incoming table's OKTMO rows whose debt is a kopeck or more, kinds "ПНВОС 2011" to
// "Отходы", "ТКО", "Иные Виды": "#", "КБК", "ОКТМО", "Раздел", accrued, paid, debt.
// total: the sum of the listed debts.
std::vector<ListRow> IncomingBalanceRows(const C_AS2_History& incoming, double& total);
// Seven kinds of the period table, "Стационарные" first, "ПНГ" left out: "#" (the kind
// code), "КБК", "Раздел", accrued, paid, debt. total: the seven debts, those without data too.
std::vector<ListRow> KindRows(const C_AS2_History& period, double& total);
// The OKTMO rows of a kind (100, 1 to 7): "#", "ОКТМО", "Бюджетополучатель", accrued, paid, debt.
std::vector<ListRow> KindOktmoRows(const C_AS2_History& period, int kind);
// The KPP rows of an OKTMO row: "#", "КПП", "Начислений", "Платежей", accrued, paid, debt.
std::vector<ListRow> KindKppRows(const C_AS2_History& period, int kind, int oktmo);
// The accrual lines ("#", "Период", "Объект", "Начислено") and payment lines ("#",
// "Период", "П/П", "Исполнено") of a KPP row, the earliest quarter first.
void KindLineRows(const C_AS2_History& period, int kind, int oktmo, int kpp, std::vector<ListRow>& accruals,
                  std::vector<ListRow>& payments);
// The debts of all eight kinds of the whole-span table.
double SpanDebt(const C_AS2_History& whole);

// The KPP codes and five-character OKTMO prefixes of the whole-span table, kinds
// "ПНВОС 2011" to "Иные Виды", in the order first met.
struct KbkActCodes {
  std::vector<CString> kpp, oktmo;
};
KbkActCodes CollectKbkActCodes(const C_AS2_History& whole);

// The incoming balance a document takes when asked for one: the quarter of the
// payer's registration when it is not before 2010/3, else 2010/3; with compareHistory
// also 2010/3 when the registration comes after the start of the payment history.
void IncomingBalanceStart(const KbkSummary& summary, bool compareHistory, int16_t& year, int16_t& quarter);
// A new document's act period (the last year of the history, to its last quarter),
// signer, incoming balance and waste date.
void ApplyNewKbkActDefaults(EnterprisePaymentData& doc);
// A new document's claim letter: the paragraphs of stuff.xml and the switches that
// the whole-span payments call for.
void ApplyClaimDefaults(EnterprisePaymentData& doc);
