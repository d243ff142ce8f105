#include "payments/settlement/kbk_summary.h"

#include "settlement_fixture.h"

namespace {

_ACCRUAL_REC Charge(double stationary, double mobile, const char* oktmo = "22701000000") {
  _ACCRUAL_REC r;
  r.M = oktmo;
  r.VP = stationary;
  r.P = mobile;
  r.payable = stationary + mobile;
  return r;
}

}  // namespace

TEST_F(SettlementTest, QuarterSharesOfThePaymentsUpTo2016) {
  SettlementYear year;
  year.year = 2016;
  SettlementQuarter& fifth = year.quarters[4];
  PaymentRecord older = Payment(kStac, 900, 2015, 4, "22701000999");  // the older code
  older.DS = 300;                                                      // refunded: 600 paid
  fifth.AddPayment(older);
  PaymentRecord current = Payment(kStac, 200, 2015, 4, "22701000002");
  fifth.AddPayment(current);
  fifth.AddAccrual(Charge(1000, 0, "22701000999"));
  std::vector<_HIST_ITEM> shares, decl;
  // The flag counts only after 2016.
  EXPECT_TRUE(year.BuildPenaltyTimeline(shares, decl, 1));
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_DOUBLE_EQ(shares[0].amount, 200);
  EXPECT_EQ(shares[0].oktmo, "22701000");  // keyed by the formation, as the payment lines are
  EXPECT_EQ(shares[0].kbk, kStac);
  EXPECT_EQ(shares[0].year, 2016);
  EXPECT_EQ(shares[0].type, 0);
  EXPECT_TRUE(shares[0].note.IsEmpty());
  EXPECT_TRUE(decl.empty());

  // A year without tables empties both lists.
  SettlementYear empty;
  empty.year = 2018;
  EXPECT_TRUE(empty.BuildPenaltyTimeline(shares, decl, 1));
  EXPECT_TRUE(shares.empty());
  EXPECT_TRUE(decl.empty());
}

TEST_F(SettlementTest, DeclarationRowsAndSharesOfTheDeclaration) {
  SettlementYear year;
  year.year = 2018;
  year.quarters[3].AddAccrual(Charge(100, 0));
  year.quarters[3].AddAccrual(Charge(60, 0));
  year.quarters[3].AddAccrual(Charge(0, 500));  // mobile: never in the timeline
  year.quarters[4].AddAccrual(Charge(400, 0));
  PaymentRecord paid = Payment(kStac, 80, 2017, 4);
  year.quarters[4].AddPayment(paid);
  std::vector<_HIST_ITEM> shares, decl;
  year.BuildPenaltyTimeline(shares, decl, 1);
  ASSERT_EQ(decl.size(), 1u);
  EXPECT_DOUBLE_EQ(decl[0].amount, 160);
  EXPECT_EQ(decl[0].oktmo, "22701000");  // the code the directory keeps in P
  EXPECT_EQ(decl[0].kbk, kStac);
  EXPECT_EQ(decl[0].note, "Декларация 2018г. За исключением авансовых платежей: ");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_DOUBLE_EQ(shares[0].amount, 100);
  EXPECT_TRUE(shares[0].note.IsEmpty());
  // Without the flag the shares come from the payments.
  year.BuildPenaltyTimeline(shares, decl, 0);
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_DOUBLE_EQ(shares[0].amount, 20);
}
