/*
 * Checks how payments and accruals are filed into the history tree and how its sums are read back.
 * A push turns its input into items, drops those the filters refuse, and files the rest by payment
 * kind, OKTMO, KPP and period; sums are then asked for by year and quarter at different levels.
 * The tree grows with the accepted pushes until init empties it, so expected sums depend on what
 * was pushed before. The trace pointer p_DebugDlg and the loaded old OKTMO rules live outside the
 * tree, and the tests that change them put them back.
 */
#include "payments/settlement/c_as2_history.h"

#include "common/action_log.h"
#include "settlement_fixture.h"

namespace {

class TraceList : public DebugTraceList {
 public:
  void SetListCount(int) override {}
};

// Type 1 is filed as a payment and type 2 as an accrual.
_HIST_ITEM Item(uint16_t type, double amount, const char* oktmo, const char* kpp = "520101001",
                const char* kbk = kStac, uint16_t year = 2018, uint16_t quarter = 1) {
  _HIST_ITEM item;
  item.type = type;
  item.amount = amount;
  item.oktmo = oktmo;
  item.kpp = kpp;
  item.kbk = kbk;
  item.year = year;
  item.quarter = quarter;
  return item;
}

// One charge with everything fixed but its period, code and amount. decl_pered and decl_tko add up
// to 7, which a test can tell from the payable amount.
_DECL_OBJ_CALC DeclItem(int16_t year, int16_t quarter, const char* kbk, double amount) {
  _DECL_OBJ_CALC item;
  item.Y = year;
  item.K = quarter;
  _ACCRUAL_REC r;
  r.kbk = kbk;
  r.parent_oktmo = "22701000002";
  r.ent_k = "520101001";
  r.payable = amount;
  r.decl_pered = 3;
  r.decl_tko = 4;
  item.charges.push_back(r);
  return item;
}

}  // namespace

TEST_F(SettlementTest, HistoryItemsAreFiledByGroupOktmoKppAndPeriod) {
  C_AS2_History h;
  EXPECT_EQ(h.groups[0].kind, 100);
  EXPECT_EQ(h.groups[7].short_name, "ТКО");
  // The first two items meet in one node because the OKTMO is cut to eight characters, though
  // their KPPs differ. The short KPP is padded with zeros to nine, and the third item's empty
  // OKTMO becomes eight zeros.
  EXPECT_TRUE(h.push_org_pl(Item(1, 100, "22701000"), "", {}));
  EXPECT_TRUE(h.push_org_pl(Item(2, 250, "22701000002", "1234567"), "", {}));
  EXPECT_TRUE(h.push_org_pl(Item(2, 30, "", "520101001", kStac, 2018, 2), "", {}));
  const _HIST_KBK& stac = h.groups[1];
  ASSERT_EQ(stac.nodes.size(), 2u);
  EXPECT_EQ(stac.nodes[0].oktmo, "22701000");
  EXPECT_EQ(stac.nodes[1].oktmo, "00000000");
  ASSERT_EQ(stac.nodes[0].kpps.size(), 2u);
  EXPECT_EQ(stac.nodes[0].kpps[1].kpp, "001234567");
  EXPECT_EQ(stac.nodes[0].pl_total, 100);
  EXPECT_EQ(stac.nodes[0].nach_total, 250);

  // The KPP filter sees the padded KPP; the OKTMO filter any of its prefixes.
  EXPECT_TRUE(h.push_org_pl(Item(1, 1, "22701000", "1234567"), "00123", {}));
  EXPECT_FALSE(h.push_org_pl(Item(1, 1, "22701000", "1234567"), "12", {}));
  EXPECT_FALSE(h.push_org_pl(Item(1, 1, "22702000"), "", {"45", "22701"}));
  EXPECT_TRUE(h.push_org_pl(Item(1, 1, "22702000"), "", {"45", "22702"}));
  // A code of no payment kind is dropped with a trace.
  TraceList trace;
  // The pointer is global and refers to a local object, so it has to be cleared before the test
  // ends.
  p_DebugDlg = &trace;
  EXPECT_FALSE(h.push_org_pl(Item(1, 1, "22701000", "", "18210102010011000110"), "", {}));
  p_DebugDlg = nullptr;
  ASSERT_EQ(trace.Entries().size(), 1u);
  EXPECT_EQ(trace.Entries()[0].text, "КБК 18210102010011000110 не определено. C_AS2_History::push_org_pl");
  EXPECT_FALSE(h.push_org_pl(Item(1, 1, "22701000", "", ""), "", {}));

  double v = 0;
  // Year and quarter 0 take in all periods: 250 + 30 = 280. The payments of the first quarter are
  // 100 plus the two items of 1 that passed their filters, 102, so refused items left nothing
  // behind.
  EXPECT_TRUE(stac.sum_nach(v, 0, 0));
  EXPECT_EQ(v, 280);
  EXPECT_TRUE(stac.sum_nach(v, 2018, 2));
  EXPECT_EQ(v, 30);
  EXPECT_TRUE(stac.sum_pl(v, 2018, 1));
  EXPECT_EQ(v, 102);
  // Payments alone: no accrual answered, the balance negative.
  const _HIST_KPP& payments = h.groups[1].nodes.back().kpps[0];
  EXPECT_FALSE(payments.sum_balance(v, 0, 0));
  EXPECT_EQ(v, -1);
  h.init();
  EXPECT_TRUE(h.groups[1].nodes.empty());
  EXPECT_FALSE(h.groups[1].sum_pl(v, 0, 0));
}

// Sums are rounded to kopecks once, where a lookup gives them out, not at every level:
// 0.005 accrued under one KPP and 0.004 paid under another leave 0.001, no debt.
TEST_F(SettlementTest, LookupsRoundOnceNotLevelByLevel) {
  C_AS2_History h;
  ASSERT_TRUE(h.push_org_pl(Item(2, 0.005, "22701000", "520101001"), "", {}));
  ASSERT_TRUE(h.push_org_pl(Item(1, 0.004, "22701000", "520102001"), "", {}));
  for (uint16_t quarter : {1, 2, 3})
    ASSERT_TRUE(h.push_org_pl(Item(2, 0.004, "22702000", "520101001", kStac, 2018, quarter), "", {}));
  const _HIST_KBK& stac = h.groups[1];
  double v = -1;
  // Rounding each level first would turn 0.005 into 0.01 and 0.004 into 0, and report a debt of
  // 0.01 that doesn't exist.
  EXPECT_TRUE(stac.nodes[0].sum_balance(v, 0, 0));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(stac.sum_balance(v, 0, 0));
  EXPECT_DOUBLE_EQ(v, 0.01);  // 0.005 - 0.004 + 0.012
  EXPECT_TRUE(stac.nodes[1].sum_nach(v, 0, 0));
  EXPECT_DOUBLE_EQ(v, 0.01);  // three cells of 0.004
  EXPECT_TRUE(stac.nodes[1].kpps[0].periods[0].sum_nach(v, 0, 0));
  EXPECT_EQ(v, 0);
}

TEST_F(SettlementTest, PaymentItemsAndTheWasteCutOff) {
  C_AS2_History h;
  PaymentRecord p = Payment(kStac, 100, 2011, 4, "22701000002");
  p.U = 4;
  p.K = "520101001";
  // The cut-off is year 2011, quarter 4, inclusive. The 100 of that quarter and the 20 without a
  // period go to waste, 120 together, while the 50 of 2012 keeps its own code.
  ASSERT_TRUE(h.push_pp(p, 0, 2011, 4, "", {}));
  ASSERT_TRUE(h.push_pp(Payment(kStac, 50, 2012, 1), 0, 2011, 4, "", {}));
  ASSERT_TRUE(h.push_pp(Payment(kStac, 20, 0, 0), 0, 2011, 4, "", {}));
  ASSERT_EQ(h.groups[4].nodes.size(), 1u);
  const _HIST_OKTMO& waste = h.groups[4].nodes[0];
  EXPECT_EQ(waste.oktmo, "22701000");  // the formation's code
  EXPECT_EQ(waste.pl_total, 120);
  const _HIST_ITEM& refund = waste.kpps[0].periods[0].pl_items[0];
  EXPECT_EQ(refund.doc_text, "Возврат. ПП № ");
  EXPECT_EQ(refund.kbk, kWasteKbk);
  EXPECT_EQ(h.groups[1].nodes[0].pl_total, 50);
  // Without the cut-off every payment keeps its code.
  h.init();
  // A cut-off year of 0 switches the rule off, even with a quarter of 4 given.
  ASSERT_TRUE(h.push_pp(Payment(kStac, 100, 2011, 4), 0, 0, 4, "", {}));
  EXPECT_TRUE(h.groups[4].nodes.empty());
}

// The same texts are filed under the filters of each push, and a code of no payment kind
// is traced at every item.
TEST_F(SettlementTest, RepeatedTextsAreFiledUnderTheirOwnFilters) {
  C_AS2_History h;
  PaymentRecord p = Payment(kStac, 10, 2019, 1);
  p.K = "520101001";
  // The same record is pushed five times with changing filters. Three pushes pass and leave 3 * 10
  // = 30, so an earlier answer for the same texts must not be reused once the filters change.
  EXPECT_TRUE(h.push_pp(p, 0, 0, 0, "", {}));
  EXPECT_FALSE(h.push_pp(p, 0, 0, 0, "77", {}));
  EXPECT_TRUE(h.push_pp(p, 0, 0, 0, "52", {}));
  EXPECT_FALSE(h.push_pp(p, 0, 0, 0, "52", {"45"}));
  EXPECT_TRUE(h.push_pp(p, 0, 0, 0, "52", {"22701"}));
  ASSERT_EQ(h.groups[1].nodes.size(), 1u);
  EXPECT_EQ(h.groups[1].nodes[0].pl_total, 30);
  EXPECT_EQ(h.groups[1].nodes[0].kpps[0].periods[0].pl_items[2].kpp, "520101001");
  const PaymentRecord unknown = Payment("18210102010011000110", 1, 2019, 1);
  TraceList trace;
  p_DebugDlg = &trace;
  EXPECT_FALSE(h.push_pp(unknown, 0, 0, 0, "", {}));
  EXPECT_FALSE(h.push_pp(unknown, 0, 0, 0, "", {}));
  p_DebugDlg = nullptr;
  EXPECT_EQ(trace.Entries().size(), 2u);
}

// Items that follow one another with the same texts go where the first went, also after
// items of other entries and nodes, and a table filled again makes its nodes anew.
TEST_F(SettlementTest, RepeatedTextsFindTheirEntryAmongOthers) {
  C_AS2_History h;
  const auto push = [&](const char* kpp, const char* oktmo, double amount) {
    PaymentRecord p = Payment(kStac, amount, 2019, 1, oktmo);
    p.K = kpp;
    return h.push_pp(p, 0, 0, 0, "", {});
  };
  const struct {
    const char *kpp, *oktmo;
  } pushes[] = {{"520101001", "22701000000"}, {"520101001", "22701000000"}, {"520102001", "22701000000"},
                {"520101001", "22701000000"}, {"520101001", "22702000001"}, {"520101001", "22702000001"},
                {"520102001", "22702000001"}, {"520101001", "22701000002"}};
  // The amounts are powers of two, so a sum shows exactly which pushes it holds: the last one,
  // 128, has another OKTMO ending but lands in the first node with 1, 2, 4 and 8.
  for (size_t i = 0; i < std::size(pushes); ++i) ASSERT_TRUE(push(pushes[i].kpp, pushes[i].oktmo, 1 << i));
  const _HIST_KBK& stac = h.groups[1];
  ASSERT_EQ(stac.nodes.size(), 2u);
  EXPECT_EQ(stac.nodes[0].oktmo, "22701000");
  EXPECT_EQ(stac.nodes[0].pl_total, 1 + 2 + 4 + 8 + 128);
  EXPECT_EQ(stac.nodes[1].oktmo, "22702000");
  EXPECT_EQ(stac.nodes[1].pl_total, 16 + 32 + 64);
  const auto paid = [](const _HIST_KPP& entry) {
    double sum = 0;
    for (const _HIST_ITEM& item : entry.periods.at(0).pl_items) sum += item.amount;
    return std::pair(entry.kpp, sum);
  };
  ASSERT_EQ(stac.nodes[0].kpps.size(), 2u);
  EXPECT_EQ(paid(stac.nodes[0].kpps[0]), std::pair(CString("520101001"), 1.0 + 2 + 8 + 128));
  EXPECT_EQ(paid(stac.nodes[0].kpps[1]), std::pair(CString("520102001"), 4.0));
  ASSERT_EQ(stac.nodes[1].kpps.size(), 2u);
  EXPECT_EQ(paid(stac.nodes[1].kpps[0]), std::pair(CString("520101001"), 16.0 + 32));
  EXPECT_EQ(paid(stac.nodes[1].kpps[1]), std::pair(CString("520102001"), 64.0));
  h.init();
  // After init, a place remembered from before would point to a node that is gone, so the first
  // push has to create its node and the second has to find it: 5 + 6 = 11.
  ASSERT_TRUE(push("520102001", "22702000001", 5));
  ASSERT_TRUE(push("520102001", "22702000001", 6));
  ASSERT_EQ(h.groups[1].nodes.size(), 1u);
  EXPECT_EQ(h.groups[1].nodes[0].oktmo, "22702000");
  EXPECT_EQ(paid(h.groups[1].nodes[0].kpps.at(0)), std::pair(CString("520102001"), 11.0));
}

TEST_F(SettlementTest, AccrualItemsOfADeclaration) {
  C_AS2_History h;
  EXPECT_FALSE(h.push_decl(_DECL_OBJ_CALC(), 0, 0, "", {}, 0, 0));
  // Quarter 5 is filed under quarter 4, and the sort key is year * 10 + quarter: 2019 * 10 + 4 =
  // 20194.
  ASSERT_TRUE(h.push_decl(DeclItem(2019, 5, kMobile, 90), 0, 0, "", {}, 0, 0));
  ASSERT_EQ(h.groups[2].nodes.size(), 1u);
  const _HIST_PERIOD& cell = h.groups[2].nodes[0].kpps[0].periods[0];
  EXPECT_EQ(cell.year, 2019);
  EXPECT_EQ(cell.quarter, 4);
  EXPECT_EQ(cell.sort_key, 20194);
  EXPECT_EQ(cell.nach_items[0].amount, 90);
  // Merged kinds file the mobile charge as stationary; the detail sums the extras.
  ASSERT_TRUE(h.push_decl(DeclItem(2019, 1, kMobile, 90), 0, 0, "", {}, 1, 1));
  ASSERT_EQ(h.groups[1].nodes.size(), 1u);
  EXPECT_EQ(h.groups[1].nodes[0].nach_total, 7);
  // Cells of an entry sort latest first.
  ASSERT_TRUE(h.push_decl(DeclItem(2018, 2, kMobile, 1), 0, 0, "", {}, 0, 0));
  ASSERT_TRUE(h.push_decl(DeclItem(2020, 1, kMobile, 1), 0, 0, "", {}, 0, 0));
  h.groups[2].sort_periods();
  const std::vector<_HIST_PERIOD>& cells = h.groups[2].nodes[0].kpps[0].periods;
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].sort_key, 20201);
  EXPECT_EQ(cells[1].sort_key, 20194);
  EXPECT_EQ(cells[2].sort_key, 20182);
}

TEST_F(SettlementTest, OldOktmoRulesApplyInOrderBeforeTheFilter) {
  WriteBytes(program_.file("base/sprav/old_oktmo.xml"),
             "<SPRAV><TAB NAME=\"OLD_OKTMO\">"
             "<E P=\"22799\" M=\"22788000\"/><E P=\"22611\" M=\"22610000\"/><E P=\"22612\" M=\"22610000\"/>"
             "<E P=\"22613\" M=\"22610000\"/><E P=\"22614\" M=\"22610000\"/>"
             "<E P=\"22788000\" M=\"22701000\"/><E P=\"22615\" M=\"22610000\"/>"
             "</TAB></SPRAV>");
  LoadOldOktmoRules();
  // The first rule matches on 22799 and gives 22788000, which the sixth matches in full and turns
  // into 22701000.
  CString code = "22799123";
  ApplyOldOktmoRules(code);
  EXPECT_EQ(code, "22701000");  // the sixth rule sees what the first made
  code = "22615000";  // a rule after the fifth compares eight characters
  ApplyOldOktmoRules(code);
  EXPECT_EQ(code, "22615000");
  C_AS2_History h;
  EXPECT_TRUE(h.push_org_pl(Item(1, 1, "22799555"), "", {"22701"}));
  EXPECT_EQ(h.groups[1].nodes[0].oktmo, "22701000");
  // The shipped file holds no rules.
  WriteBytes(program_.file("base/sprav/old_oktmo.xml"),
             ReadBytes(FixturePath("") + "../../data/base/sprav/old_oktmo.xml"));
  // Loading again replaces the earlier list, which also keeps these rules from reaching later
  // tests.
  LoadOldOktmoRules();
  code = "22799123";
  ApplyOldOktmoRules(code);
  EXPECT_EQ(code, "22799123");
}

TEST(TextToNumber, PlainNumbersOnly) {
  // Leading zeros don't make a number octal, and a leading space or minus is accepted. Text that
  // isn't a number to its end gives 0 as a whole, so 7a isn't read as 7, and a result of 0 can't
  // be told from a failure.
  const std::pair<const char*, int32_t> cases[] = {
      {"007", 7}, {"0012", 12}, {"12", 12}, {"7a", 0}, {"", 0}, {"0", 0}, {"12 345", 0}, {" 42", 42}, {"-5", -5},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TextToNumber(text), value) << text;
}
