// What the reconciliation act windows list of a settlement: the year, quarter,
// municipality and KBK rows of the older act, and the kind, municipality, KPP and line
// rows of the act by KBK with their debt totals and the codes of the pickers.

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "documents/settlement/act_lists.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "documents/settlement/kbk_act_lists.h"
#include "documents/settlement/reconciliation_act.h"
#include "documents/settlement_writers_test.h"
#include "payments/kbk_codes.h"

namespace {

// Records made in memory are put into the structures behind the two acts, and the rows each list
// function returns are compared cell by cell. The older act reads a KbkSummary of years, each with
// four quarters and a fifth block for the whole year. The act by KBK reads a C_AS2_History, which
// files items by KBK, then OKTMO, KPP and quarter, and its lists go down that tree by index. The
// last fixture starts from saved payer files instead and lets CollectDocumentHistory build the
// tables, so there the files must be saved before the document is collected.
std::string Money(double x) { return FormatMoney(x).GetString(); }

PaymentRecord Paid(const char* kbk, double amount, const char* oktmo = "22701000000", const char* kpp = "526001001") {
  PaymentRecord p;
  p.KB = kbk;
  p.DP = amount;
  p.M = oktmo;
  p.K = kpp;
  p.O = "22401000000";
  return p;
}

// The defaults share the municipality with Paid but differ in KPP and O, so a list of codes shows
// whether payments and charges were both read and equal codes merged.
_ACCRUAL_REC Accrued(double amount, const char* oktmo = "22701000000", const char* kpp = "526001002") {
  _ACCRUAL_REC r;
  r.kbk = g_KbkAirStationary;
  r.M = oktmo;
  r.ent_k = kpp;
  r.O = "22401000002";
  r.payable = amount;
  return r;
}

// ---- The older act's lists ----

// The municipalities of the settlement tests name the districts.
class ActLists : public SettlementTest {};

TEST_F(ActLists, NoYearsLeaveEveryListEmpty) {
  KbkSummary s;
  EXPECT_TRUE(ActYearRows(s).empty());
  // Index 0 is already past the end here, as there are no years; the lists answer with no rows.
  EXPECT_TRUE(ActQuarterRows(s, 0).empty());
  EXPECT_TRUE(ActOktmoRows(s, 0, 0).empty());
  EXPECT_TRUE(ActKbkRows(s, 0, 0, "22701000000").empty());
  const ActCodes codes = CollectActCodes(s);
  EXPECT_TRUE(codes.kpp.empty() && codes.okato.empty() && codes.oktmo.empty());
}

TEST_F(ActLists, BalancesOfEqualTotalsStayEmpty) {
  KbkSummary s;
  SettlementYear y;
  y.year = 2020;
  PaymentRecord p = Paid(g_KbkAirStationary, 100);
  y.quarters[0].AddPayment(p);
  y.quarters[0].AddAccrual(Accrued(100));
  // Nine tenths of a kopeck, which the lower lists pass over.
  PaymentRecord q = Paid(g_KbkAirStationary, 0.009);
  y.quarters[1].AddPayment(q);
  s.year_recs.push_back(y);

  const std::vector<ListRow> years = ActYearRows(s);
  ASSERT_EQ(years.size(), 1u);
  // The cells are index, year, charged, paid and balance. The year row still fills the balance for
  // 100.009 - 100 = 0.009, while the municipality and KBK rows below leave it empty for the same
  // amount.
  EXPECT_EQ(years[0], (ListRow{"0", "2020", Money(100), Money(100.009), Money(0.009)}));
  const std::vector<ListRow> quarters = ActQuarterRows(s, 0);
  ASSERT_EQ(quarters.size(), 4u);
  EXPECT_EQ(quarters[0], (ListRow{"2020/1", Money(100), Money(100), ""}));
  // A quarter without records keeps its row and prints zeros. In the municipality row below, a
  // missing charge is an empty cell instead.
  EXPECT_EQ(quarters[2], (ListRow{"2020/3", Money(0), Money(0), ""}));
  // Both indexes count from zero, so 0 and 1 select the second quarter of the first year, where
  // only the 0.009 was paid.
  const std::vector<ListRow> municipalities = ActOktmoRows(s, 0, 1);
  ASSERT_EQ(municipalities.size(), 1u);
  EXPECT_EQ(municipalities[0], (ListRow{"22701000000", "Город", "", Money(0.009), ""}));
  const std::vector<ListRow> kbks = ActKbkRows(s, 0, 1, "22701000000");
  ASSERT_EQ(kbks.size(), 1u);
  EXPECT_EQ(kbks[0][4], "");
  // An OKTMO of eight digits selects nothing.
  EXPECT_TRUE(ActKbkRows(s, 0, 1, "22701000").empty());
}

TEST_F(ActLists, MunicipalWasteAndGasHaveNoKbkRow) {
  KbkSummary s;
  SettlementYear y;
  y.year = 2021;
  for (const char* kbk : {g_KbkMunicipalWaste, g_KbkAssociatedGas, g_KbkWaste}) {
    PaymentRecord p = Paid(kbk, 10);
    y.quarters[2].AddPayment(p);
  }
  s.year_recs.push_back(y);
  const std::vector<ListRow> kbks = ActKbkRows(s, 0, 2, "22701000000");
  // Of three payments of 10 only one has a KBK row, while the municipality row gives 10 + 10 = 20.
  // The rows of the lower list therefore need not add up to the upper one.
  ASSERT_EQ(kbks.size(), 1u);
  EXPECT_EQ(kbks[0][0], g_KbkWaste);
  // The municipality still counts the municipal waste, not the gas.
  EXPECT_EQ(ActOktmoRows(s, 0, 2)[0][3], Money(20));
}

TEST_F(ActLists, WholeYearBlockCountsNowhere) {
  KbkSummary s;
  SettlementYear y;
  y.year = 2019;
  PaymentRecord p = Paid(g_KbkAirStationary, 75, "45301000000", "770101001");
  // Index 4 is the block for the whole year, behind the four quarters. The codes here differ from
  // the defaults, so any that leaked into the lists would be seen.
  y.quarters[4].AddPayment(p);
  y.quarters[4].AddAccrual(Accrued(30, "45301000000", "770101002"));
  s.year_recs.push_back(y);
  EXPECT_EQ(ActYearRows(s)[0][2], Money(0));
  EXPECT_EQ(ActYearRows(s)[0][3], Money(0));
  // Row 3 is the fourth quarter, the neighbour of the annual block; it must not take in the 75 or
  // the 30.
  EXPECT_EQ(ActQuarterRows(s, 0)[3][2], Money(0));
  const ActCodes codes = CollectActCodes(s);
  EXPECT_TRUE(codes.kpp.empty() && codes.okato.empty() && codes.oktmo.empty());
  // The argument picks the side: 1 gives the charges, 0 the payments. The amounts are stored, even
  // though the lists above pass over them.
  EXPECT_DOUBLE_EQ(s.year_recs[0].AnnualBlockTotal(1), 30);
  EXPECT_DOUBLE_EQ(s.year_recs[0].AnnualBlockTotal(0), 75);
}

TEST_F(ActLists, CodesOfPaymentsThenAccrualsOnce) {
  KbkSummary s;
  SettlementYear y;
  y.year = 2022;
  PaymentRecord a = Paid(g_KbkAirStationary, 1), b = Paid(g_KbkWaste, 2);
  y.quarters[0].AddPayment(a);
  y.quarters[1].AddPayment(b);
  y.quarters[1].AddAccrual(Accrued(5));
  s.year_recs.push_back(y);
  const ActCodes codes = CollectActCodes(s);
  // Two payments with the same KPP give one entry, and the charge adds the second after it,
  // although it sits in the same quarter as the later payment.
  EXPECT_EQ(codes.kpp, (std::vector<CString>{"526001001", "526001002"}));
  EXPECT_EQ(codes.okato, (std::vector<CString>{"22401000000", "22401000002"}));
  EXPECT_EQ(codes.oktmo, (std::vector<CString>{"22701000000"}));
}

// ---- The act by KBK's lists ----

class KbkActLists : public SettlementTest {};

// Type 1 is a payment and type 2 a charge. The default OKTMO has eight digits here, against eleven
// in the records of the older act.
_HIST_ITEM Line(uint16_t type, const char* kbk, double amount, uint16_t year, uint16_t quarter,
                const char* oktmo = "22701000", const char* kpp = "526001001") {
  _HIST_ITEM item;
  item.type = type;
  item.kbk = kbk;
  item.amount = amount;
  item.year = year;
  item.quarter = quarter;
  item.oktmo = oktmo;
  item.kpp = kpp;
  return item;
}

// Charges go in through push_org_pl as well as payments; the item's type decides which they are.
void Push(C_AS2_History& table, const _HIST_ITEM& item) { table.push_org_pl(item, "", {}); }

TEST_F(KbkActLists, IncomingRowsFromAKopeckOfDebt) {
  C_AS2_History incoming;
  // A debt of a fraction of a kopeck is skipped; an overpayment of two kopecks is listed.
  Push(incoming, Line(2, g_KbkAirStationary, 100.004, 2019, 1));
  // Against the charge of 100.004 this leaves a debt of 0.004, below a kopeck, so the stationary
  // kind gets no row.
  Push(incoming, Line(1, g_KbkAirStationary, 100, 2019, 1));
  Push(incoming, Line(1, g_KbkWaste, 0.02, 2019, 2, "22702000"));
  Push(incoming, Line(2, g_KbkDischarge, 40, 2019, 2));
  Push(incoming, Line(2, g_KbkAssociatedGas, 500, 2019, 2));
  double total = 0;
  const std::vector<ListRow> rows = IncomingBalanceRows(incoming, total);
  ASSERT_EQ(rows.size(), 2u);
  // Rows are numbered after the skipped kinds are dropped and follow the order of the kinds, not
  // of filing: the discharge was pushed after the waste. The last three cells are charged, paid
  // and debt, and an overpayment leaves the debt as "Н/Д".
  EXPECT_EQ(rows[0], (ListRow{"0", g_KbkDischarge, "22701000", "Сбросы", Money(40), "Н/Д", Money(40)}));
  EXPECT_EQ(rows[1], (ListRow{"1", g_KbkWaste, "22702000", "Отходы", "Н/Д", Money(0.02), "Н/Д"}));
  // The total holds the listed rows only: 40 - 0.02 = 39.98, without the 0.004 that was skipped
  // and the 500 of gas.
  EXPECT_DOUBLE_EQ(total, 39.98);
}

TEST_F(KbkActLists, SevenKindsAndTheirDebts) {
  C_AS2_History period;
  Push(period, Line(1, g_KbkAirMobile, 250, 2020, 1));
  Push(period, Line(2, g_KbkAssociatedGas, 70, 2020, 1));
  double total = 0;
  const std::vector<ListRow> rows = KindRows(period, total);
  ASSERT_EQ(rows.size(), 7u);
  // The first cell is the kind's number, not a running index; mobile sources are kind 2 but stand
  // last. Kinds without records keep their rows.
  const char* order[] = {"1", "3", "4", "7", "5", "100", "2"};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(rows[i][0], order[i]) << i;
  EXPECT_EQ(rows[0], (ListRow{"1", g_KbkAirStationary, "Стационарные", "Н/Д", "Н/Д", "Н/Д"}));
  EXPECT_EQ(rows[6], (ListRow{"2", g_KbkAirMobile, "Передвижные", "Н/Д", Money(250), "Н/Д"}));
  // The payment without accruals counts, the gas does not.
  EXPECT_DOUBLE_EQ(total, -250);
  // Unlike the total of the rows, SpanDebt takes in the gas: 70 - 250 = -180.
  EXPECT_DOUBLE_EQ(SpanDebt(period), -180);
  EXPECT_TRUE(KindOktmoRows(period, 3).empty());
  // 8 is none of the listed kinds. It gives an empty list, just as kind 3 does for want of
  // records.
  EXPECT_TRUE(KindOktmoRows(period, 8).empty());
}

TEST_F(KbkActLists, TreeRowsAndLinesEarliestQuarterFirst) {
  C_AS2_History period;
  _HIST_ITEM a = Line(2, g_KbkAirStationary, 10, 2020, 3), b = Line(2, g_KbkAirStationary, 20, 2020, 3),
             c = Line(2, g_KbkAirStationary, 30, 2020, 4);
  a.src_number = 1;
  a.src_text = "Котельная";
  b.src_number = 2;
  b.src_text = "Склад";
  c.src_number = 1;
  c.src_text = "Котельная";
  _HIST_ITEM paid = Line(1, g_KbkAirStationary, 45, 2020, 4);
  paid.number = 77;
  paid.date = CTime(2020, 11, 2, 0, 0, 0);
  for (const _HIST_ITEM& item : {a, b, c, paid}) Push(period, item);
  // Sorting comes after the last push, when all the periods of a group are in place.
  for (_HIST_KBK& g : period.groups) g.sort_periods();

  // The charges 10 + 20 + 30 make 60, and 45 paid leaves a debt of 15.
  EXPECT_EQ(KindOktmoRows(period, 1),
            (std::vector<ListRow>{{"0", "22701000", "Центр", Money(60), Money(45), Money(15)}}));
  // The third and fourth cells count the lines beneath: three charges and one payment.
  EXPECT_EQ(KindKppRows(period, 1, 0),
            (std::vector<ListRow>{{"0", "526001001", "3", "1", Money(60), Money(45), Money(15)}}));
  EXPECT_TRUE(KindKppRows(period, 1, 1).empty());
  std::vector<ListRow> accruals, payments;
  KindLineRows(period, 1, 0, 0, accruals, payments);
  // The first cell is the position within the quarter and starts again at 0 in 2020/4, so it
  // identifies a line only together with its quarter.
  EXPECT_EQ(accruals, (std::vector<ListRow>{{"0", "2020/3", "1. Котельная", Money(10)},
                                            {"1", "2020/3", "2. Склад", Money(20)},
                                            {"0", "2020/4", "1. Котельная", Money(30)}}));
  EXPECT_EQ(payments, (std::vector<ListRow>{{"0", "2020/4", "№77 от 02.11.2020", Money(45)}}));
}

TEST_F(KbkActLists, PickerCodesOfTheWholeSpan) {
  C_AS2_History whole;
  Push(whole, Line(1, g_KbkAirStationary, 1, 2020, 1, "22701000", "526001001"));
  Push(whole, Line(1, g_KbkWaste, 1, 2020, 1, "22701001", "526001002"));
  Push(whole, Line(1, g_KbkMunicipalWaste, 1, 2020, 1, "45301000", "770101001"));
  const KbkActCodes codes = CollectKbkActCodes(whole);
  // 22701000 and 22701001 are cut to their first five digits and merge into one code, while KPPs
  // stay whole. The municipal waste adds neither its OKTMO nor its KPP.
  EXPECT_EQ(codes.oktmo, (std::vector<CString>{"22701"}));
  EXPECT_EQ(codes.kpp, (std::vector<CString>{"526001001", "526001002"}));
}

// The tables the act by KBK builds from the payer's files.
class KbkActTables : public WriterTest {
 protected:
  EnterprisePaymentData Doc() {
    EnterprisePaymentData doc = Document(2012, 1, 2012, 4);
    // Counting starts in 2011/1 and the act covers 2012, so 2011 falls into the incoming table and
    // 2012 into the period's.
    doc.YSS = 2011;
    doc.KSS = 1;
    return doc;
  }
  // Table 0 is the incoming balance and table 1 the period. The entry is a position among the
  // groups: 1 stationary, 2 mobile, 4 waste. The result refers into the document, so it is taken
  // after the tables are built.
  static const _HIST_KBK& Group(const EnterprisePaymentData& doc, int table, int entry) {
    return doc.settlement.hist_tables[table].groups[entry];
  }
  static double PaidIn(const _HIST_KBK& g) {
    double v = 0;
    // With both last arguments 0 the sum runs over the quarters: 200 of 2012/1 and 5 of 2012/2
    // give 205 below.
    g.sum_pl(v, 0, 0);
    return v;
  }
};

TEST_F(KbkActTables, WasteUpToTheQuarterAndMergedKinds) {
  SaveSite(1, "22701000000", {Period(2012, 1)});
  SavePayer({Payment(kStac, 100, 2011, 4), Payment(kStac, 200, 2012, 1), Payment(kMobile, 5, 2012, 2),
             Payment(kKbkOtherKinds, 7, 2012, 3)});
  EnterprisePaymentData doc = Doc();
  // Payments under the stationary code up to and including 2011/4 are filed as waste; from 2012/1
  // they keep their own kind.
  doc.YBP = 2011;
  doc.KBP = 4;
  ASSERT_TRUE(CollectDocumentHistory(doc, nullptr, true));
  EXPECT_DOUBLE_EQ(PaidIn(Group(doc, 0, 4)), 100);  // 2011/4 under "Отходы"
  EXPECT_DOUBLE_EQ(PaidIn(Group(doc, 1, 1)), 200);  // 2012/1 under "Стационарные"

  doc.PTS = 1;
  // Collecting again on the same document has to replace the tables. Had it added to them, the
  // stationary kind would hold more than 200 + 5.
  ASSERT_TRUE(CollectDocumentHistory(doc, nullptr, true));
  const _HIST_KBK& mobile = Group(doc, 1, 2);
  EXPECT_TRUE(mobile.nodes.empty());
  EXPECT_DOUBLE_EQ(PaidIn(Group(doc, 1, 1)), 205);
  EXPECT_DOUBLE_EQ(PaidIn(Group(doc, 1, 4)), 7);
  // The mobile charges of the site go under the stationary code too.
  double accrued = 0;
  EXPECT_TRUE(Group(doc, 1, 1).sum_nach(accrued, 0, 0));
  EXPECT_GT(accrued, 0);
}

// Every item of a table with where it is filed, in filing order.
std::vector<std::string> FiledItems(const C_AS2_History& table) {
  // Within a quarter payments come before charges. The order is part of the comparison, so two
  // tables are equal only if they were filed alike.
  std::vector<std::string> items;
  for (const _HIST_KBK& g : table.groups)
    for (const _HIST_OKTMO& node : g.nodes)
      for (const _HIST_KPP& entry : node.kpps)
        for (const _HIST_PERIOD& cell : entry.periods)
          for (const std::vector<_HIST_ITEM>* list : {&cell.pl_items, &cell.nach_items})
            for (const _HIST_ITEM& item : *list) {
              // The group's KBK is printed beside the item's own because merging can file an item
              // under another kind. Amounts are compared to the kopeck.
              CString text;
              text.Format("%s %s %s %d/%d %d %s %.2f %ld", g.kbk.GetString(), node.oktmo.GetString(),
                          entry.kpp.GetString(), cell.year, cell.quarter, item.type, item.kbk.GetString(),
                          item.amount, static_cast<long>(item.number));
              items.push_back(text.GetString());
            }
  return items;
}

// The builds after the incoming table change nothing it holds: it is what building it
// again gives, kinds merged and the charges of the sites reused.
TEST_F(KbkActTables, IncomingTableAsAnotherBuildGivesIt) {
  SaveSite(1, "22701000000", {Period(2011, 2), Period(2012, 1)});
  PaymentRecord againstDebt = Payment(kMobile, 300, 2014, 2), unconfirmed = Payment(kMobile, 9, 2011, 3);
  againstDebt.U = 6;
  unconfirmed.U = 1;
  // The 5 and 7 fall into the incoming span, and the 300 joins them although its quarter is
  // 2014/2. The 11 belongs to the period of the act, and the unconfirmed 9 is left out.
  SavePayer({Payment(kMobile, 5, 2011, 2), Payment(kKbkOtherKinds, 7, 2011, 4), Payment(kMobile, 11, 2012, 2),
             againstDebt, unconfirmed},
            "ООО Ромашка", CTime(2010, 5, 1, 0, 0, 0), 1000);
  EnterprisePaymentData doc = Doc();
  doc.PTS = 1;
  ASSERT_TRUE(CollectDocumentHistory(doc, nullptr, true));
  KbkSummary& block = doc.settlement;
  C_AS2_History again;
  // The end of the span is read from the document after collecting, as the test does not set it.
  // The call runs on the same summary, so it works with whatever the earlier builds left there.
  block.make_history(again, 2011, 1, static_cast<uint16_t>(doc.prev_year), static_cast<uint16_t>(doc.prev_quarter),
                     0, 0, doc.KPP, {}, 0, 1, 0);
  const std::vector<std::string> items = FiledItems(block.hist_tables[0]);
  EXPECT_EQ(items.size(), 4u);  // the two payments of 2011, the one against the debt and the charge
  EXPECT_EQ(items, FiledItems(again));
}

TEST_F(KbkActTables, PaymentAgainstTheRegisteredDebtOnlyIncoming) {
  PaymentRecord againstDebt = Payment(kStac, 300, 2019, 2);
  againstDebt.U = 6;
  SavePayer({againstDebt}, "ООО Ромашка", CTime(2010, 5, 1, 0, 0, 0), 1000);
  EnterprisePaymentData doc = Doc();
  // No starting quarter is set. The payment is for 2019/2, long after the act's 2012, and must
  // still appear in the incoming table and not in the period's.
  doc.YSS = doc.KSS = 0;
  ASSERT_TRUE(CollectDocumentHistory(doc, nullptr, true));
  EXPECT_DOUBLE_EQ(PaidIn(Group(doc, 0, 1)), 300);
  EXPECT_DOUBLE_EQ(PaidIn(Group(doc, 1, 1)), 0);
}

TEST_F(KbkActTables, RebuildsListUnconfirmedPaymentsOnce) {
  PaymentRecord unconfirmed = Payment(kStac, 40, 2012, 2);
  unconfirmed.U = 1;
  SavePayer({unconfirmed});
  EnterprisePaymentData doc = Doc();
  ASSERT_TRUE(CollectDocumentHistory(doc, nullptr, true));
  const size_t once = doc.settlement.warnings.size();
  ASSERT_TRUE(BuildDocumentTables(doc, nullptr, true));
  EXPECT_EQ(doc.settlement.warnings.size(), once);
  // Equal sizes alone would also hold if the warning had never been given, so its number is
  // counted as well.
  EXPECT_EQ(std::count_if(doc.settlement.warnings.begin(), doc.settlement.warnings.end(),
                          [](const CString& w) { return w.Left(4) == "51. "; }),
            1);
}

}  // namespace
