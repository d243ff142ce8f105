// The payments list of the registry: the filters, the marks, the sum and the order.

#include <gtest/gtest.h>

#include "payments/registry/payment_rows.h"
#include "payments/stuff_reference.h"

namespace {

// This is the one code the fixture registers in g_StuffReference.kbk, so a payment with this KB is
// listed with the registered name after the code.
const char kAir[] = "04811201010010000120";

// The day is used twice: as the day of March 2023 in T and as the number PN. Payments made for the
// same day therefore share both, and tests that need a distinct date or number set it afterwards.
PaymentRecord Payment(double amount, int day, int16_t kind = 0) {
  PaymentRecord payment;
  payment.DP = amount;
  payment.T = CTime(2023, 3, day, 0, 0, 0);
  payment.U = kind;
  payment.PN = day;
  return payment;
}

// Replaces the code list in the global g_StuffReference for each test and puts the whole object
// back afterwards, so no test leaves its codes to the next.
class PaymentRows : public ::testing::Test {
 protected:
  PaymentRows() {
    // The copy has to be taken before the next line overwrites kbk, otherwise the destructor would
    // restore the test's own list.
    saved_ = g_StuffReference;
    g_StuffReference.kbk = {{kAir, "", "Плата за выбросы", 0}};
    request_.SetDefaultFlags();
  }
  ~PaymentRows() override { g_StuffReference = saved_; }

  // The amounts come back in row order, so comparing them checks the sorting as well as the
  // filter. The sum is thrown away here.
  std::vector<double> Amounts(const PaymentFilter& filter) {
    double sum = 0;
    std::vector<double> amounts;
    for (const RegistryPaymentRow& row : BuildPaymentRows(payer_, filter, request_, sum)) amounts.push_back(row.amount);
    return amounts;
  }

  C_org payer_;
  _REP_FILTER request_;
  StuffReference saved_;
};

TEST_F(PaymentRows, NoPaymentsGiveNoRowsAndAZeroSum) {
  // Starts at 1 so that the zero below shows BuildPaymentRows writes the sum even when there is
  // nothing to add.
  double sum = 1;
  EXPECT_TRUE(BuildPaymentRows(payer_, {}, request_, sum).empty());
  EXPECT_EQ(sum, 0.0);
  EXPECT_EQ(RowToSelect({}, 3), -1);
}

TEST_F(PaymentRows, AmountStartNumberAndRequestFilters) {
  // 312 contains "12" but does not start with it, so it is dropped, while 12, 120.5 and 1234 stay.
  // All four share one date and keep the order in which they were added.
  for (double amount : {12.0, 120.5, 1234.0, 312.0}) payer_.payments.push_back(Payment(amount, 1));
  PaymentFilter filter;
  filter.amountStart = "12";
  EXPECT_EQ(Amounts(filter), (std::vector<double>{12.0, 120.5, 1234.0}));

  payer_.payments.clear();
  // The request filter matches anywhere in NZ, unlike the amount filter: "15" is found in "115"
  // and "15/2" but not in "51". The spaces in the typed " 1 5 " are ignored.
  for (const char* request : {"15", "115", "15/2", "51", ""}) {
    payer_.payments.push_back(Payment(1, 2, 1));
    payer_.payments.back().NZ = request;
  }
  filter = PaymentFilter();
  filter.request = " 1 5 ";
  double sum = 0;
  std::vector<CString> kept;
  for (const RegistryPaymentRow& row : BuildPaymentRows(payer_, filter, request_, sum))
    kept.push_back(payer_.payments[row.index].NZ);
  EXPECT_EQ(kept, (std::vector<CString>{"15", "115", "15/2"}));

  // The other payments have PN 2, taken from their day, so exactly one row can match 77.
  payer_.payments[1].PN = 77;
  filter = PaymentFilter();
  filter.number = "77";
  EXPECT_EQ(BuildPaymentRows(payer_, filter, request_, sum).size(), 1u);
}

// An empty bound of "Платеж:" is no bound: "от" alone lists everything from it up.
TEST_F(PaymentRows, EmptyAmountBoundIsNoBound) {
  for (double amount : {50.0, 100.0, 999.99, 1000.0, 1500.0}) payer_.payments.push_back(Payment(amount, 3));
  // Both bounds are inclusive: 100 and 1000 stay when they are the limits themselves. A comma is
  // read as the decimal point, so "100,5" drops 100 but keeps 999.99.
  const struct {
    const char* from;
    const char* to;
    std::vector<double> kept;
  } cases[] = {{"100", "", {100.0, 999.99, 1000.0, 1500.0}},
               {"", "1000", {50.0, 100.0, 999.99, 1000.0}},
               {"0", "1000", {50.0, 100.0, 999.99, 1000.0}},
               {"100,5", "1000", {999.99, 1000.0}},
               {"", "", {50.0, 100.0, 999.99, 1000.0, 1500.0}}};
  for (const auto& c : cases) {
    PaymentFilter filter;
    filter.amountFrom = c.from;
    filter.amountTo = c.to;
    EXPECT_EQ(Amounts(filter), c.kept) << c.from << " - " << c.to;
  }
}

TEST_F(PaymentRows, KindMarks) {
  PaymentRecord request = Payment(1, 1, 1);
  EXPECT_EQ(PaymentKindMark(request), "З");
  // With these five fields filled in, the mark of a request gains a "+". They are set together, so
  // the test does not tell which of them the mark depends on.
  request.U_M = "22701000";
  request.U_KB = kAir;
  request.U_IP = "5260000001";
  request.U_KP = "526001001";
  request.U_DP = 1;
  EXPECT_EQ(PaymentKindMark(request), "З+");
  // The record is still of kind 1, yet UR replaces "З" with "АРВ", so it has to be looked at
  // before the kind. PDZ then only adds " Д".
  PaymentRecord advance = Payment(1, 1);
  advance.UR = 1;
  EXPECT_EQ(PaymentKindMark(advance), "АРВ");
  advance.PDZ = 1;
  EXPECT_EQ(PaymentKindMark(advance), "АРВ Д");
  // A kind without a mark of its own, such as 7, is shown as its number, while kind 0 stays blank.
  const struct {
    int16_t kind;
    const char* mark;
  } kinds[] = {{0, ""}, {2, "УН"}, {3, "У"}, {4, "В"}, {6, "Р"}, {101, "Спис."}, {7, "7"}};
  for (const auto& k : kinds) EXPECT_EQ(PaymentKindMark(Payment(1, 1, k.kind)), k.mark);
  // Indexed by the certainty from 0 to 5. The value 5 gives the same mark as 0, and 1 gives none.
  const char* marks[] = {"?!", "", "!", "+?", "??", "?!"};
  for (int certainty = 0; certainty <= 5; ++certainty) EXPECT_EQ(PeriodCertaintyMark(certainty), marks[certainty]);
}

TEST_F(PaymentRows, RowsShowPeriodKindAndAssignmentSortedByDate) {
  // The three payments are added in the reverse of their date order (20 April, 5 March, 1 March),
  // so the sorted rows must carry the indexes 2, 1, 0.
  PaymentRecord guessed = Payment(10, 20);
  guessed.T = CTime(2023, 4, 20, 0, 0, 0);
  guessed.KB = kAir;
  PaymentRecord fixed = Payment(20, 5);
  fixed.KB = kAir;
  fixed.KV = 2;
  fixed.YR = 2022;
  // DS is taken off the amount in the sum: 10 + (20 - 5) = 25, with the advance of 30 left out.
  fixed.DS = 5;
  PaymentRecord advance = Payment(30, 1, 102);
  advance.OD = 1;
  advance.OPI = "005260000002";
  payer_.payments = {guessed, fixed, advance};
  PaymentFilter filter;
  double sum = 0;
  std::vector<RegistryPaymentRow> rows = BuildPaymentRows(payer_, filter, request_, sum);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(sum, 25.0) << "the advance given to another payer is listed, not held";
  EXPECT_EQ((std::vector<uint32_t>{rows[0].index, rows[1].index, rows[2].index}), (std::vector<uint32_t>{2, 1, 0}));
  EXPECT_EQ(PaymentCellText(rows[2], 7), "+?");
  EXPECT_EQ(PaymentCellText(rows[2], 5), "");
  EXPECT_EQ(PaymentCellText(rows[1], 5), "2022");
  EXPECT_EQ(PaymentCellText(rows[1], 6), "2");
  EXPECT_EQ(PaymentCellText(rows[1], 9), CString(kAir) + " - Плата за выбросы");
  EXPECT_EQ(PaymentCellText(rows[0], 8), "АРВ");
  // The leading zeros of OPI are dropped for display: "005260000002" becomes "5260000002".
  EXPECT_EQ(PaymentCellText(rows[0], 10), "к --> 5260000002");
  EXPECT_EQ(PaymentCellText(rows[0], 2), "01.03.2023");
  EXPECT_EQ(PaymentCellText(rows[0], 1), "01.03.2023");
  filter.guessPeriod = true;
  rows = BuildPaymentRows(payer_, filter, request_, sum);
  // Without a year of its own, the payment of 20 April 2023 is now shown under 2023 and 1. Before
  // guessPeriod was set, its year column was empty.
  EXPECT_EQ(PaymentCellText(rows[2], 5), "2023");
  EXPECT_EQ(PaymentCellText(rows[2], 6), "1");
  // A payment the filters hide selects the last row.
  EXPECT_EQ(RowToSelect(rows, 1), 1);
  EXPECT_EQ(RowToSelect(rows, 7), 2);
}

TEST_F(PaymentRows, OnlySelectedKindsWithinTheKindPeriod) {
  PaymentRecord order = Payment(1, 10, 0), request = Payment(2, 10, 1), notice = Payment(3, 10, 3);
  request.DZ = CTime(2023, 5, 1, 0, 0, 0);
  notice.DO = CTime(2023, 6, 1, 0, 0, 0);
  payer_.payments = {order, request, notice};
  request_.only_sel = 1;
  EXPECT_EQ(Amounts({}).size(), 3u);
  request_.d_rasch = request_.d_uved = 0;
  EXPECT_EQ(Amounts({}), (std::vector<double>{2, 3}));
  // The period is compared with the date of the kind, not with T, which is 10 March for all three.
  // The request's DZ of 1 May falls before 15 May and is dropped, and the notice's DO of 1 June is
  // inside.
  request_.per_from = CTime(2023, 5, 15, 0, 0, 0);
  request_.per_to = CTime(2023, 6, 30, 0, 0, 0);
  EXPECT_EQ(Amounts({}), (std::vector<double>{3}));
}

}  // namespace
