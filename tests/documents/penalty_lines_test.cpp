#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "documents/settlement/enterprise_payment_data.h"
#include "settlement/settlement_fixture.h"

namespace {

// A code the directory does not know, so that every line keeps it.
constexpr char kOktmo[] = "22799000000";

class PenaltyLinesTest : public SettlementTest {
 protected:
  // The year's settlement, made on first use.
  SettlementYear& Year(int16_t year) {
    for (SettlementYear& y : doc_.settlement.year_recs)
      if (y.year == year) return y;
    SettlementYear fresh;
    fresh.year = year;
    doc_.settlement.year_recs.push_back(fresh);
    return doc_.settlement.year_recs.back();
  }
  // Payments of the year before in the basis slot: a quarter of them is each advance.
  void Basis(int16_t year, double paid, const char* kbk = kStac) {
    PaymentRecord p = Payment(kbk, paid, static_cast<int16_t>(year - 1), 4, kOktmo);
    Year(year).quarters[4].AddPayment(p);
  }
  void Declared(int16_t year, double amount) {
    _ACCRUAL_REC r;
    r.M = kOktmo;
    r.VP = amount;
    r.payable = amount;
    Year(year).quarters[3].AddAccrual(r);
  }
  void Paid(double amount, int16_t year, int16_t quarter, CTime date, const char* oktmo = kOktmo) {
    PaymentRecord p = Payment(kStac, amount, year, quarter, oktmo);
    p.T = date;
    p.OS = "платёж";
    doc_.settlement.org.payments.push_back(p);
  }
  void Run(CTime from, CTime to, double rate = 7.5) {
    doc_.DPS = from;
    doc_.DPE = to;
    doc_.ST_REF = rate;
    doc_.BuildPenaltyTimeline();
  }
  static CTime Day(int d, int m, int y) { return CTime(y, m, d, 0, 0, 0); }

  EnterprisePaymentData doc_;
};

}  // namespace

TEST_F(PenaltyLinesTest, AccrualsDueInThePeriodAcrossTheYearBoundary) {
  for (int16_t y : {2021, 2022, 2023}) {
    Basis(y, 400);
    Declared(y, 1000);
  }
  Basis(2022, 800, kMobile);  // kind 2 never accrues
  Run(Day(1, 7, 2022), Day(30, 6, 2023));
  struct Expected {
    CTime date;
    double amount;
    const char* note;
  };
  const Expected expected[] = {
      {Day(20, 7, 2022), 100, "Аванс за 2 кв 2022 года"},
      {Day(20, 10, 2022), 100, "Аванс за 3 кв 2022 года"},
      {Day(1, 3, 2023), 700,
       "Декларация 2022г. За исключением авансовых платежей:  - 100.00 - 100.00 - 100.00"},
      {Day(20, 4, 2023), 100, "Аванс за 1 кв 2023 года"},
  };
  ASSERT_EQ(doc_.debit_lines.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const _HIST_ITEM& line = doc_.debit_lines[i];
    EXPECT_EQ(line.date.GetTime(), expected[i].date.GetTime()) << i;
    EXPECT_DOUBLE_EQ(line.amount, expected[i].amount) << i;
    EXPECT_EQ(line.note, expected[i].note) << i;
    EXPECT_EQ(line.kbk, kStac) << i;
    EXPECT_EQ(line.flag, line.quarter == 4 ? 0 : 1) << i;
  }
  ASSERT_EQ(doc_.penalty_rows.size(), 1u);
  const PenaltyBlock& row = doc_.penalty_rows[0];
  EXPECT_EQ(row.oktmo, kOktmo);
  ASSERT_EQ(row.rows.size(), 5u);
  EXPECT_EQ(row.rows.back().kind, kRowClosing);
  EXPECT_EQ(row.rows.back().date.GetTime(), Day(30, 6, 2023).GetTime() + 300);
  EXPECT_EQ(row.rows.back().note, "На дату подготовки документа");
  EXPECT_DOUBLE_EQ(row.final_balance, 1000);
  EXPECT_DOUBLE_EQ(doc_.arrears_total, 1000);
}

TEST_F(PenaltyLinesTest, PenaltyOfAnAdvanceByPaymentDay) {
  struct Case {
    double paid;  // 0: no payment
    CTime on;
    int days;  // on the payment line
    double penalty, debt, arrears;
  };
  const Case cases[] = {
      {3000, Day(9, 8, 2021), 20, 15.00, 0, 0},
      {3000, Day(20, 7, 2021), 0, 0, 0, 0},
      {5000, Day(25, 7, 2021), 5, 3.75, -2000, 0},  // after the overpayment the base is 0
      {0, CTime(), 0, 15.00, 3000, 3000},
  };
  Basis(2021, 12000);
  for (const Case& c : cases) {
    doc_.settlement.org.payments.clear();
    if (c.paid > 0) Paid(c.paid, 2021, 2, c.on);
    Paid(50, 2021, 4, Day(21, 7, 2021));  // a quarter without accruals in the period
    // Twice: the totals start from 0 at each call.
    Run(Day(1, 7, 2021), Day(9, 8, 2021));
    Run(Day(1, 7, 2021), Day(9, 8, 2021));
    ASSERT_EQ(doc_.penalty_rows.size(), 1u);
    const PenaltyBlock& row = doc_.penalty_rows[0];
    ASSERT_EQ(row.rows.size(), c.paid > 0 ? 3u : 2u);
    if (c.paid > 0) {
      EXPECT_EQ(row.rows[1].kind, kRowPayment);
      EXPECT_EQ(row.rows[1].days, c.days) << c.paid;
      EXPECT_EQ(row.rows[1].note, "Оплата за 2 кв 2021 года; платёж");
    }
    EXPECT_DOUBLE_EQ(row.peni_total, c.penalty) << c.paid;
    EXPECT_DOUBLE_EQ(row.final_balance, c.debt) << c.paid;
    EXPECT_DOUBLE_EQ(doc_.penalty_total, c.penalty) << c.paid;
    EXPECT_DOUBLE_EQ(doc_.arrears_total, c.arrears) << c.paid;
    EXPECT_EQ(doc_.credit_lines.size(), c.paid > 0 ? 1u : 0u);
  }
}

TEST_F(PenaltyLinesTest, SmallBusinessAdvancesBearNoPenalty) {
  Basis(2021, 12000);
  Declared(2020, 10000);
  // A payment of a listed quarter under a code without accruals is listed in no row.
  Paid(70, 2021, 1, Day(10, 4, 2021), "45301000000");
  doc_.MSP = 1;
  Run(Day(1, 1, 2021), Day(31, 12, 2021));
  EXPECT_EQ(doc_.debit_lines.size(), 4u);
  EXPECT_EQ(doc_.credit_lines.size(), 1u);
  ASSERT_EQ(doc_.penalty_rows.size(), 1u);
  const PenaltyBlock& row = doc_.penalty_rows[0];
  EXPECT_EQ(row.nach_rows.size(), 4u);
  EXPECT_TRUE(row.pl_rows.empty());
  ASSERT_EQ(row.rows.size(), 2u);  // the year line and the closing line
  EXPECT_EQ(row.rows[0].date.GetTime(), Day(1, 3, 2021).GetTime());
  EXPECT_DOUBLE_EQ(row.peni_total, 762.50);  // 305 days on 10,000.00 at 7.5
  EXPECT_DOUBLE_EQ(row.final_balance, 10000);

  doc_.MSP = 0;
  Run(Day(1, 1, 2021), Day(31, 12, 2021));
  EXPECT_EQ(doc_.penalty_rows[0].rows.size(), 5u);
  EXPECT_DOUBLE_EQ(doc_.arrears_total, 19000);
}

// Every payment for the accruals due in the period is credited on its date, one whose
// quarter has no line of its own too (a year without advances is paid by its year line);
// a part given to another payer is the other's. The arrears are the accruals less what
// the records of the payer file for those years hold.
TEST_F(PenaltyLinesTest, EveryPaymentForTheAccrualsIsCreditedWhereItWent) {
  Declared(2023, 10000);  // no advances in 2023: its year line alone, due on 1 March 2024
  Basis(2024, 8000);
  Declared(2024, 9000);
  std::vector<PaymentRecord>& payments = doc_.settlement.org.payments;
  Paid(1100, 2023, 3, Day(20, 10, 2023));
  Paid(500, 2022, 4, Day(20, 1, 2023));  // for a year that accrues nothing in the period
  // 2100 split as the registry splits: 800 off it, and 100 off that part, given away.
  Paid(2100, 2024, 1, Day(19, 4, 2024));
  payments.back().ID = "A1";
  payments.back().DS = 800;
  Paid(800, 2024, 1, Day(19, 4, 2024));
  payments.back().ID = "A2";
  payments.back().PID = "A1";
  payments.back().DS = 100;
  Paid(100, 2024, 1, Day(19, 4, 2024));
  payments.back().PID = "A2";
  payments.back().OD = 1;
  payments.back().OPI = "005200000002";
  Paid(0, 2024, 2, Day(1, 8, 2024));  // a refund of 300
  payments.back().U = 4;
  payments.back().DS = 300;
  C_org& payer = doc_.settlement.org;
  payer.INN = kPayerKey;
  ASSERT_TRUE(payer.Save());
  payer = C_org();
  ASSERT_TRUE(payer.Load(kPayerKey));

  pugi::xml_document file;
  ASSERT_TRUE(file.load_file(NativePath(payer.GetFileName()).c_str()));
  double credited = 0;
  size_t lines = 0;
  for (pugi::xml_node e : file.child("FP").children("E")) {
    const int year = e.attribute("YR").as_int();
    if (e.attribute("OD").as_int() == 1 || year < 2023 || year > 2024) continue;
    credited += e.attribute("DP").as_double() - e.attribute("DS").as_double();
    ++lines;
  }
  EXPECT_DOUBLE_EQ(credited, 1100 + 1300 + 700 - 300);
  Run(Day(1, 1, 2023), Day(31, 12, 2026));
  double accrued = 0;
  for (const _HIST_ITEM& line : doc_.debit_lines) accrued += line.amount;
  EXPECT_DOUBLE_EQ(accrued, 10000 + 8000 * 0.75 + 3000);
  EXPECT_EQ(doc_.credit_lines.size(), lines);
  double paid = 0;
  for (const _HIST_ITEM& line : doc_.credit_lines) paid += line.amount;
  EXPECT_DOUBLE_EQ(paid, credited);
  ASSERT_EQ(doc_.penalty_rows.size(), 1u);
  EXPECT_DOUBLE_EQ(doc_.penalty_rows[0].final_balance, accrued - credited);
  EXPECT_DOUBLE_EQ(doc_.arrears_total, accrued - credited);
}
