/*
 * Turns the tree of a history table (kind, OKTMO, KPP, then quarters with their accrual and
 * payment lines) into text rows, and works out the starting values of a new document. Each deeper
 * list is opened by positions in the level above it, taken from the same table; a position out of
 * range gives an empty list. The functions for defaults read the document's settlement block and
 * write into the document itself, so the block has to be computed before they run.
 */
#include "documents/settlement/kbk_act_lists.h"

#include <cmath>

#include "common/number_format.h"
#include "common/period_dates.h"
#include "common/text_utils.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "payments/settlement/c_as2_history.h"
#include "payments/settlement/kbk_summary.h"
#include "payments/stuff_reference.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"

namespace kbk_act_lists {

// Entry positions of the kinds: 0 "ПНВОС 2011", 1 to 7 their kind codes.
constexpr int kIncomingOrder[] = {0, 1, 2, 3, 4, 7, 5};
// Positions in groups, in the order the rows appear. Position 6 stands in none of the three lists,
// and 7 is missing from kCodeKinds, so an entry shows up only where it is listed.
constexpr int kKindOrder[] = {1, 3, 4, 7, 5, 0, 2};
constexpr int kCodeKinds[] = {0, 1, 2, 3, 4, 5};

CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

// Accrued, paid and debt of a level of the tree, each "Н/Д" without data.
template <class Node>
void AddTotals(ListRow& row, const Node& node, double* debtOut = nullptr) {
  double accrued = 0, paid = 0, debt = 0;
  const bool hasAccrued = node.sum_nach(accrued, 0, 0);
  const bool hasPaid = node.sum_pl(paid, 0, 0);
  const bool hasDebt = node.sum_balance(debt, 0, 0);
  row.push_back(TotalText(hasAccrued, accrued));
  row.push_back(TotalText(hasPaid, paid));
  row.push_back(TotalText(hasDebt, debt));
  // The debt is handed out even when its cell reads "Н/Д", so a caller's total takes in each row
  // it adds.
  if (debtOut) *debtOut = debt;
}

template <class Node>
double Debt(const Node& node) {
  // The has-data result is ignored here; the sum starts from 0.
  double debt = 0;
  node.sum_balance(debt, 0, 0);
  return debt;
}

const _HIST_KBK* Entry(const C_AS2_History& table, int kind) {
  // Code 100 stands for position 0, the other codes for their own position: 100 gives groups[0], 3
  // gives groups[3], while 0 and 8 give null. The pointer leads into the table and lasts only as
  // long as the table is unchanged.
  if (kind == 100) return &table.groups[0];
  if (kind >= 1 && kind <= 7) return &table.groups[kind];
  return nullptr;
}

const _HIST_OKTMO* OktmoRow(const C_AS2_History& table, int kind, int oktmo) {
  const _HIST_KBK* entry = Entry(table, kind);
  // The size is cast to int so that the comparison stays signed; a negative position, such as no
  // selection, is refused before it.
  if (entry == nullptr || oktmo < 0 || oktmo >= static_cast<int>(entry->nodes.size())) return nullptr;
  return &entry->nodes[static_cast<size_t>(oktmo)];
}

// "%d%d" of a year and a quarter read as a number.
int PeriodOrder(int year, int quarter) { return year * 10 + quarter; }

}  // namespace kbk_act_lists

CString TotalText(bool hasData, double value) { return hasData ? FormatMoney(value) : CString("Н/Д"); }

std::vector<ListRow> IncomingBalanceRows(const C_AS2_History& incoming, double& total) {
  using namespace kbk_act_lists;
  std::vector<ListRow> rows;
  total = 0;
  for (int e : kIncomingOrder) {
    const _HIST_KBK& entry = incoming.groups[e];
    for (const _HIST_OKTMO& node : entry.nodes) {
      // The absolute value keeps overpayments in the list. Debts of 120.50, 0.004 and -30.00 give
      // two rows, numbered 0 and 1, and a total of 90.50. The number counts listed rows, so it is
      // not the position of the node in its entry.
      if (std::fabs(Debt(node)) < 0.01) continue;
      ListRow row = {Number(static_cast<long>(rows.size())), entry.kbk, node.oktmo, entry.short_name};
      double debt = 0;
      AddTotals(row, node, &debt);
      total += debt;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<ListRow> KindRows(const C_AS2_History& period, double& total) {
  using namespace kbk_act_lists;
  std::vector<ListRow> rows;
  total = 0;
  for (int e : kKindOrder) {
    const _HIST_KBK& entry = period.groups[e];
    // The first cell is the entry's own kind, not a running number, so it does not depend on the
    // display order. No entry is skipped, even one without data.
    ListRow row = {Number(entry.kind), entry.kbk, entry.short_name};
    double debt = 0;
    AddTotals(row, entry, &debt);
    total += debt;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ListRow> KindOktmoRows(const C_AS2_History& period, int kind) {
  using namespace kbk_act_lists;
  std::vector<ListRow> rows;
  const _HIST_KBK* entry = Entry(period, kind);
  if (entry == nullptr) return rows;
  for (const _HIST_OKTMO& node : entry->nodes) {
    // No node is skipped, so the number equals the node's position, which is what KindKppRows and
    // KindLineRows take as oktmo. Filtering rows here would break that match.
    ListRow row = {Number(static_cast<long>(rows.size())), node.oktmo,
                   OKTMO_SPR.FindMunicipality(node.oktmo, true).head_N};
    AddTotals(row, node);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ListRow> KindKppRows(const C_AS2_History& period, int kind, int oktmo) {
  using namespace kbk_act_lists;
  std::vector<ListRow> rows;
  const _HIST_OKTMO* node = OktmoRow(period, kind, oktmo);
  if (node == nullptr) return rows;
  for (const _HIST_KPP& kpp : node->kpps) {
    ListRow row = {Number(static_cast<long>(rows.size())), kpp.kpp, Number(kpp.nach_count), Number(kpp.PaymentCount())};
    AddTotals(row, kpp);
    rows.push_back(std::move(row));
  }
  return rows;
}

void KindLineRows(const C_AS2_History& period, int kind, int oktmo, int kpp, std::vector<ListRow>& accruals,
                  std::vector<ListRow>& payments) {
  using namespace kbk_act_lists;
  // Cleared before the checks, so that a position out of range leaves empty lists and not the rows
  // of an earlier call.
  accruals.clear();
  payments.clear();
  const _HIST_OKTMO* node = OktmoRow(period, kind, oktmo);
  if (node == nullptr || kpp < 0 || kpp >= static_cast<int>(node->kpps.size())) return;
  const std::vector<_HIST_PERIOD>& quarters = node->kpps[static_cast<size_t>(kpp)].periods;
  // The quarters stand latest first.
  for (auto q = quarters.rbegin(); q != quarters.rend(); ++q) {
    CString when;
    when.Format("%d/%d", q->year, q->quarter);
    // The number restarts in each quarter: quarters with three and two accruals are numbered 0, 1,
    // 2, 0, 1. The payments below are numbered in the same way.
    for (size_t j = 0; j < q->nach_items.size(); ++j) {
      const _HIST_ITEM& line = q->nach_items[j];
      CString object;
      object.Format("%ld. %s", static_cast<long>(line.src_number), line.src_text.GetString());
      accruals.push_back({Number(static_cast<long>(j)), when, object, FormatMoney(line.amount)});
    }
    for (size_t j = 0; j < q->pl_items.size(); ++j) {
      const _HIST_ITEM& line = q->pl_items[j];
      CString order;
      order.Format("№%ld от %s", static_cast<long>(line.number), line.date.Format("%d.%m.%Y").GetString());
      payments.push_back({Number(static_cast<long>(j)), when, order, FormatMoney(line.amount)});
    }
  }
}

double SpanDebt(const C_AS2_History& whole) {
  double total = 0;
  // Runs over the whole groups array and not over an order list, so position 6 counts here though
  // the row lists omit it; the result can differ from the total of KindRows.
  for (const _HIST_KBK& entry : whole.groups) total += kbk_act_lists::Debt(entry);
  return total;
}

KbkActCodes CollectKbkActCodes(const C_AS2_History& whole) {
  KbkActCodes codes;
  for (int e : kbk_act_lists::kCodeKinds) {
    for (const _HIST_OKTMO& node : whole.groups[e].nodes) {
      // Codes that share their first five characters give one entry: "12345000" and "12345678"
      // both become "12345". KPP codes are compared whole.
      AddUniqueString(codes.oktmo, node.oktmo.Left(5));
      for (const _HIST_KPP& kpp : node.kpps) AddUniqueString(codes.kpp, kpp.kpp);
    }
  }
  return codes;
}

void IncomingBalanceStart(const KbkSummary& summary, bool compareHistory, int16_t& year, int16_t& quarter) {
  using kbk_act_lists::PeriodOrder;
  int16_t regYear = 0, regQuarter = 0;
  // The fallback is set first, so each early return below leaves 2010/3 in place.
  year = 2010;
  quarter = 3;
  if (summary.reg_date.GetTime() == 0 ||
      !MonthToQuarter(summary.reg_date.GetYear(), summary.reg_date.GetMonth(), regYear, regQuarter))
    return;
  PeriodRange range;
  if (range.BuildPeriodList(2010, 3, regYear, regQuarter) == 0) return;
  // Registration in May 2015 gives 2015/2, compared as 20152. With a history starting in 2014/4
  // (20144) the registration is later and 2010/3 stays; with one starting in 2016/1 (20161) the
  // result is 2015/2.
  if (compareHistory &&
      PeriodOrder(regYear, regQuarter) > PeriodOrder(summary.hist_first_year, summary.hist_first_quarter))
    return;
  year = regYear;
  quarter = regQuarter;
}

void ApplyNewKbkActDefaults(EnterprisePaymentData& doc) {
  const KbkSummary& s = doc.settlement;
  // Both ends take the same year, so the period never spans two: a history ending in 2019/3 gives
  // 2019/1 to 2019/3. When the last year is 0, S_AK keeps the value it had.
  doc.S_AY = doc.E_AY = s.hist_last_year;
  doc.E_AK = s.hist_last_quarter;
  if (s.hist_last_year != 0) doc.S_AK = 1;
  doc.N10 = _PODRINFO.ubp_ruk_dol;
  doc.N11 = _PODRINFO.ubp_ruk;
  IncomingBalanceStart(s, true, doc.YSS, doc.KSS);
  doc.YBP = 2011;
  doc.KBP = 4;
}

void ApplyClaimDefaults(EnterprisePaymentData& doc) {
  const C_AS2_History& whole = doc.settlement.hist_tables[2];
  bool paidAbove = false, paidBelow = false;
  for (int e : kbk_act_lists::kCodeKinds) {
    double paid = 0;
    whole.groups[e].sum_pl(paid, 0, 0);
    // Each kind is judged alone and the sums are not netted: 500 paid under one kind and -500
    // under another raise both flags.
    paidAbove = paidAbove || paid > 0.01;
    paidBelow = paidBelow || paid < -0.01;
  }
  g_StuffReference.LoadStuffReference();
  CString* texts[] = {&doc.N1, &doc.N2, &doc.N3, &doc.N4, &doc.N5, &doc.N6, &doc.N7};
  // The reference has to be loaded before this lookup. Its paragraphs are numbered from 1, so
  // texts[0], which is N1, takes paragraph 1.
  for (int n = 0; n < 7; ++n) *texts[n] = g_StuffReference.FindStuffRpnText(static_cast<int16_t>(n + 1));
  doc.uN1 = 0;
  doc.uN2 = 1;
  // uN3, uN4 and uN5 are only raised here, never lowered, so the record is expected to arrive
  // cleared.
  if (paidAbove) doc.uN3 = doc.uN4 = 1;
  if (paidBelow) doc.uN5 = 1;
  doc.uN6 = doc.uN7 = 1;
}
