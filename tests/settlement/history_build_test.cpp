#include "payments/settlement/kbk_summary.h"

#include "settlement_fixture.h"

namespace {

double PaidIn(const C_AS2_History& h, int group) {
  double v = 0;
  h.groups[group].sum_pl(v, 0, 0);
  return v;
}

}  // namespace

TEST_F(SettlementTest, BuildModesChooseThePayments) {
  PaymentRecord debt = Payment(kStac, 40, 0, 0);
  debt.U = 6;
  PaymentRecord request = Payment(kStac, 25, 2015, 2);
  request.U = 1;
  request.PN = 9;
  request.T = Midnight(2015, 5, 6);
  PaymentRecord notice = Payment(kStac, 30, 2015, 3);
  notice.U = 2;  // an unconfirmed notice: no payment, but warned of like a request
  notice.PN = 10;
  notice.T = Midnight(2015, 8, 7);
  PaymentRecord attributed = Payment(kStac, 1000, 2015, 1);
  attributed.OD = 1;
  SavePayer({debt, request, notice, attributed, Payment(kStac, 10, 2015, 1), Payment(kStac, 1, 2014, 4)}, "ООО Ромашка",
            Midnight(2010, 7, 1), 100);
  KbkSummary s;
  s.CheckPaymentHistory(kPayerKey, 0);
  const size_t warnings = s.warnings.size();
  struct Case {
    int32_t mode;
    double paid;
    size_t warnings51;
  };
  // The opening record of the debt (3/2010) is no payment against it: only mode 7 takes it.
  const Case cases[] = {{0, 50, 0}, {1, 10, 0}, {2, 10, 2}, {7, 50 - 100 + 1, 0}};
  for (const Case& c : cases) {
    s.warnings.resize(warnings);
    s.make_history(s.hist_tables[0], 2015, 1, 2015, 4, 0, 0, "", {}, c.mode, 0, 0);
    double paid = PaidIn(s.hist_tables[0], 1) + PaidIn(s.hist_tables[0], 0);
    EXPECT_DOUBLE_EQ(paid, c.paid) << c.mode;
    ASSERT_EQ(s.warnings.size(), warnings + c.warnings51) << c.mode;
    if (c.warnings51 != 0) {
      EXPECT_EQ(s.warnings[warnings], "51. ПП не подтверждено № 9 от 06.05.2015 сумма 25.00 руб.");
      EXPECT_EQ(s.warnings.back(), "51. ПП не подтверждено № 10 от 07.08.2015 сумма 30.00 руб.");
    }
  }
  // A range whose first quarter is after its last: only what mode 0 takes anyway.
  s.make_history(s.hist_tables[1], 2015, 4, 2015, 1, 0, 0, "", {}, 0, 0, 0);
  EXPECT_DOUBLE_EQ(PaidIn(s.hist_tables[1], 1) + PaidIn(s.hist_tables[1], 0), 40);
}

TEST_F(SettlementTest, BuildTakesTheLatestDeclarationOfEachQuarter) {
  // Of equal numbers the first counts; a year before the range is not looked at.
  SaveSite(1, "22701000000",
           {Period(2017, 4, 50), Period(2018, 1, 100, 0), Period(2018, 1, 200, 1), Period(2018, 1, 300, 1), Period(2018, 3)});
  SaveSite(2, "22702000001", {Period(2018, 2)});
  PaymentRecord mobile = Payment(kMobile, 5, 2018, 1);
  SavePayer({mobile}, "ООО Ромашка", Midnight(2017, 1, 1));
  KbkSummary s;
  s.CheckPaymentHistory(kPayerKey, 0);
  split_by_kbk = 0;
  s.make_history(s.hist_tables[2], 2018, 1, 2018, 2, 0, 0, "", {}, 2, 0, 0);
  EXPECT_EQ(split_by_kbk, 0);
  const _HIST_KBK& group = s.hist_tables[2].groups[2];
  double v = 0;
  ASSERT_TRUE(group.sum_nach(v, 2018, 1));
  EXPECT_DOUBLE_EQ(v, 240);
  ASSERT_TRUE(group.sum_nach(v, 2018, 2));
  EXPECT_DOUBLE_EQ(v, 120);
  EXPECT_TRUE(group.sum_nach(v, 2018, 3));  // outside the range
  EXPECT_EQ(v, 0);
  // Merged kinds move the mobile payment to the stationary code in the summary's copy.
  s.make_history(s.hist_tables[0], 2018, 1, 2018, 2, 0, 0, "", {}, 2, 1, 0);
  EXPECT_EQ(s.org.payments[0].KB, kStac);
  EXPECT_DOUBLE_EQ(PaidIn(s.hist_tables[0], 1), 5);
}

TEST_F(SettlementTest, AccrualGapsAreNoted) {
  SaveSite(1, "22701000000", {Period(2018, 1), Period(2018, 2)});
  SavePayer({Payment(kMobile, 5, 2018, 1), Payment(kWasteKbk, 7, 2018, 2)}, "ООО Ромашка", Midnight(2017, 1, 1));
  KbkSummary s;
  s.CheckPaymentHistory(kPayerKey, 0);
  s.make_history(s.hist_tables[2], 2018, 1, 2018, 2, 0, 0, "", {}, 2, 0, 0);
  s.check_nach(2018, 1, 2018, 2);
  ASSERT_EQ(s.notes.size(), 1u);
  EXPECT_EQ(s.notes[0], "Период 2018/2 кв. КБК 04811201041016000120 Отходы. Нет данных начисления");
  // Only the third table is looked at.
  s.hist_tables[2].init();
  s.check_nach(2018, 1, 2018, 2);
  EXPECT_TRUE(s.notes.empty());
}

// A payment split into parts, one of them given to another payer, is one payment of its
// KPP; another payment is one more.
TEST_F(SettlementTest, ASplitIsOnePaymentOfItsKpp) {
  PaymentRecord order = Payment(kStac, 100, 2015, 1);
  order.ID = "P1";
  order.DS = 60;
  PaymentRecord part = Payment(kStac, 60, 2015, 2);
  part.ID = "P2";
  part.PID = "P1";
  part.DS = 10;
  PaymentRecord given = Payment(kStac, 10, 2015, 2);
  given.PID = "P2";
  given.OD = 1;
  SavePayer({order, part, given, Payment(kStac, 5, 2015, 3)});
  KbkSummary s;
  s.CheckPaymentHistory(kPayerKey, 0);
  s.make_history(s.hist_tables[0], 2015, 1, 2015, 4, 0, 0, "", {}, 0, 0, 0);
  const _HIST_KBK& stationary = s.hist_tables[0].groups[1];
  ASSERT_EQ(stationary.nodes.size(), 1u);
  ASSERT_EQ(stationary.nodes[0].kpps.size(), 1u);
  EXPECT_EQ(stationary.nodes[0].kpps[0].PaymentCount(), 2);
  EXPECT_DOUBLE_EQ(PaidIn(s.hist_tables[0], 1), 40 + 50 + 5);
}
