// The rows the penalties window shows and the defaults it takes: the years and
// quarters with their advance basis, the lines with and without the advances, the day
// by day calculation, the period of a new calculation and the typed rate.

#include <gtest/gtest.h>

#include <vector>

#include "common/number_format.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "documents/settlement/penalty_lists.h"
#include "settlement/settlement_fixture.h"

namespace {

// The rows are built from a KbkSummary filled in memory, so the expected cells follow from the
// amounts given to AddYear.
class PenaltyListsTest : public SettlementTest {
 protected:
  // A year whose quarters take in and charge 100.00 each and whose whole-year block
  // holds the charges and the payments given.
  void AddYear(int16_t year, double blockCharged, double blockPaid) {
    SettlementYear y;
    y.year = year;
    for (int q = 0; q < 4; ++q) {
      Charge(y.quarters[q], 100);
      PaymentRecord p = Payment(kStac, 100, year, static_cast<int16_t>(q + 1));
      y.quarters[q].AddPayment(p);
    }
    // A zero adds no accrual at all. The payments of the block carry the year before, since a
    // quarter of them is the advance of this year.
    if (blockCharged > 0) Charge(y.quarters[4], blockCharged);
    PaymentRecord p = Payment(kStac, blockPaid, static_cast<int16_t>(year - 1), 4);
    y.quarters[4].AddPayment(p);
    summary_.year_recs.push_back(y);
  }
  static void Charge(SettlementQuarter& quarter, double amount) {
    _ACCRUAL_REC r;
    r.M = "22701000000";
    r.VP = amount;
    r.payable = amount;
    quarter.AddAccrual(r);
  }
  static std::string Cell(const std::vector<ListRow>& rows, size_t row, size_t column) {
    return rows.at(row).at(column).GetString();
  }
  static std::string Money(double x) { return FormatMoney(x).GetString(); }

  KbkSummary summary_;
};

}  // namespace

TEST_F(PenaltyListsTest, YearsShowTheBlockByTheSwitchQuartersByTheYear) {
  // 2016 and 2021 lie on both sides of 2017, the first year whose basis can be the declaration.
  AddYear(2016, 1000, 400);
  AddYear(2021, 1000, 400);
  const std::vector<ListRow> byDeclaration = PenaltyYearRows(summary_, 1), byPayments = PenaltyYearRows(summary_, 0);
  ASSERT_EQ(byDeclaration.size(), 2u);
  // The first cell is the zero-based index of the year. Four quarters of 100.00 give 400.00
  // charged and 400.00 paid, the equal totals leave the balance empty, and the basis is the
  // 1000.00 charged in the block.
  EXPECT_EQ(byDeclaration[1], (ListRow{"1", "2021", FormatMoney(400), FormatMoney(400), "", FormatMoney(1000)}));
  EXPECT_EQ(Cell(byDeclaration, 0, 5), Money(400));  // before 2017 always the payments
  EXPECT_EQ(Cell(byPayments, 1, 5), Money(400));

  // The quarters take the year's basis whatever the switch: from 2017 the declaration.
  const struct {
    // The advance is a quarter of the basis: 1000.00 / 4 for 2021, at index 1, and 400.00 / 4 for
    // 2016, at index 0.
    int year;
    double advance;
  } cases[] = {{1, 250}, {0, 100}};
  for (const auto& c : cases) {
    const std::vector<ListRow> quarters = PenaltyQuarterRows(summary_, c.year);
    ASSERT_EQ(quarters.size(), 4u);
    for (size_t q = 0; q < 3; ++q) EXPECT_EQ(Cell(quarters, q, 4), Money(c.advance)) << c.year;
    EXPECT_EQ(Cell(quarters, 3, 4), "");
    EXPECT_EQ(Cell(quarters, 0, 3), "");  // equal totals leave the balance empty
  }
  EXPECT_TRUE(PenaltyQuarterRows(summary_, 2).empty());
  EXPECT_TRUE(PenaltyQuarterRows(summary_, -1).empty());
}

TEST_F(PenaltyListsTest, LinesAndTheDayByDayCalculation) {
  _HIST_ITEM advance, rest, payment, closing;
  // The flag marks an advance. The line rest leaves it unset, so it is the one that stays when
  // advances are filtered out.
  advance.flag = 1;
  advance.kind = kRowAccrual;
  advance.amount = 3000;
  advance.date = CTime(2021, 7, 20, 0, 0, 0);
  advance.note = "Аванс за 2 кв 2021 года";
  rest.kind = kRowAccrual;
  rest.amount = 500;
  rest.date = CTime(2022, 3, 1, 0, 0, 0);
  payment.kind = kRowPayment;
  payment.amount = 3000;
  // The time of day orders lines of one date: accruals at midnight, the payment at 0:01:40, the
  // closing line at 0:05. The extra 100 seconds must not add a day to the 20 counted.
  payment.date = CTime(2021, 8, 9, 0, 1, 40);
  payment.note = "Оплата за 2 кв 2021 года; платёж";
  closing.kind = kRowClosing;
  closing.date = CTime(2021, 8, 9, 0, 5, 0);
  for (_HIST_ITEM* line : {&advance, &rest, &payment, &closing}) {
    line->oktmo = "22701000000";
    line->kbk = kStac;
  }
  EXPECT_EQ(PenaltyLineRows({advance, rest}, false).size(), 2u);
  const std::vector<ListRow> withoutAdvances = PenaltyLineRows({advance, rest}, true);
  ASSERT_EQ(withoutAdvances.size(), 1u);
  EXPECT_EQ(withoutAdvances[0], (ListRow{"22701000000", kStac, "01.03.2022", FormatMoney(500), ""}));

  PenaltyBlock row;
  row.oktmo = "22701000000";
  row.kbk = kStac;
  row.rows = {advance, payment, closing};
  // Must come before the lists below, which show the days, balances and penalties it fills in. A
  // day costs 1/300 of the rate: 3000.00 * 7.5 % / 300 * 20 days is 15.00.
  row.ComputePenalty(7.5);
  const std::vector<ListRow> detail = PenaltyDetailRows({row}, 0);
  ASSERT_EQ(detail.size(), 3u);
  EXPECT_EQ(detail[0], (ListRow{"22701000000", kStac, "20.07.21", FormatMoney(3000), "Аванс за 2 кв 2021 года", "",
                                "", "", FormatMoney(3000), "0", FormatMoney(0), FormatMoney(0)}));
  // The last four cells are the debt after the line, the days since the line before, the debt
  // those days ran on and the penalty, so the payment shows 0 owed yet 15.00 on 3000.00.
  EXPECT_EQ(detail[1], (ListRow{"22701000000", kStac, "", "", "", "09.08.21", FormatMoney(3000),
                                "Оплата за 2 кв 2021 года; платёж", FormatMoney(0), "20", FormatMoney(3000),
                                FormatMoney(15)}));
  EXPECT_EQ(Cell(detail, 2, 5), "09.08.21");  // the closing line goes with the credit side
  EXPECT_TRUE(PenaltyDetailRows({row}, 1).empty());
  EXPECT_TRUE(PenaltyDetailRows({row}, -1).empty());

  const std::vector<ListRow> rows = PenaltyRowRows({row});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Cell(rows, 0, 5), Money(15));
  EXPECT_EQ(Cell(rows, 0, 6), Money(0));
}

TEST_F(PenaltyListsTest, NewPeriodStartsNoEarlierThan2016) {
  // The start is the earlier of the two markers: 2017/4 wins over 2018/3. A year before 2016 is
  // raised to 2016 with its quarter kept, so 2013/2 gives 2016/2. The end is the quarter of now,
  // its year raised in the same way: May 2015 gives 2016/2.
  const struct {
    int16_t accrualYear, accrualQuarter, paymentYear, paymentQuarter;
    CTime now;
    int16_t fromYear, fromQuarter, toYear, toQuarter;
  } cases[] = {
      {2013, 2, 2014, 1, CTime(2023, 8, 15, 0, 0, 0), 2016, 2, 2023, 3},
      {2018, 3, 2017, 4, CTime(2023, 12, 1, 0, 0, 0), 2017, 4, 2023, 4},
      {3000, 100, 3000, 100, CTime(2023, 2, 1, 0, 0, 0), 2019, 3, 2023, 1},  // no markers: the start stays
      {2013, 1, 3000, 100, CTime(2015, 5, 1, 0, 0, 0), 2016, 1, 2016, 2},
  };
  for (const auto& c : cases) {
    EnterprisePaymentData doc;
    doc.S_AY = 2019;
    doc.S_AK = 3;
    doc.settlement.rep_first_year = c.accrualYear;
    doc.settlement.rep_first_quarter = c.accrualQuarter;
    doc.settlement.pay_first_year = c.paymentYear;
    doc.settlement.pay_first_quarter = c.paymentQuarter;
    ApplyNewPenaltyPeriod(doc, c.now);
    EXPECT_EQ(doc.S_AY, c.fromYear) << c.accrualYear;
    EXPECT_EQ(doc.S_AK, c.fromQuarter) << c.accrualYear;
    EXPECT_EQ(doc.E_AY, c.toYear) << c.accrualYear;
    EXPECT_EQ(doc.E_AK, c.toQuarter) << c.accrualYear;
  }
}

// Comma and point both separate the fraction; outer spaces, a percent sign and a leading minus are
// dropped, and empty text reads as 0. Forms that a C number parser would accept, such as nan and
// 1e-5, are refused.
TEST_F(PenaltyListsTest, TypedRate) {
  const struct {
    const char* text;
    bool reads;
    double rate;  // 9 when refused: the rate stays
  } cases[] = {{"6,25", true, 6.25}, {" 7.5 ", true, 7.5}, {"-7,5", true, 7.5}, {"8.25%", true, 8.25},
               {"", true, 0},        {"ставка", false, 9}, {"nan", false, 9},   {"abc", false, 9},
               {"7,5 годовых", false, 9}, {"1e-5", false, 9}, {"7-5", false, 9}};
  for (const auto& c : cases) {
    double rate = 9;
    EXPECT_EQ(ReadPenaltyRate(c.text, rate), c.reads) << c.text;
    EXPECT_DOUBLE_EQ(rate, c.rate) << c.text;
  }
}
