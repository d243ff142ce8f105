// Report 528, the treasury receipts of a range of treasury dates by budget code: which
// payments are taken, their notes and periods, the groups' sums and order, and the
// workbook read back.

#include <string>
#include <vector>

#include "payment_statistics_fixture.h"

namespace {

// What Colour gives for a cell without the header fill, as G10 and N15 in the workbook test.
inline constexpr sal_Int32 kNoColour = -1;
inline constexpr char kGeneral[] = "04811201000010000120";
inline constexpr char kPayer[] = "005260000001";

// Builds March 2022 requests over one payer. Tests add payments through Credited, then either
// inspect what the collector groups or run the report and read the saved workbook.
class TreasuryReceipts : public PaymentStatistics {
 protected:
  TreasuryReceipts() : payer_(AddPayer(kPayer, "Завод")) {}
  // A payment credited on the day.
  PaymentRecord& Credited(double amount, CTime treasuryDate, const char* kbk = kStationary) {
    // The payment date lies before the requested March, so it can't bring a payment into the range
    // by itself.
    PaymentRecord& p = Pay(payer_, kbk, kSettlement, amount, Midnight(2022, 2, 1));
    p.TV = treasuryDate;
    // Tests finish changing this record before adding the next payment, so they don't rely on the
    // reference surviving growth of the list.
    return p;
  }
  static _REP_FILTER Request(uint16_t detail = 0) {
    // The qualification is needed: this overload hides the base one, and a plain Request(528)
    // would call itself with 528 as the detail.
    _REP_FILTER request = PaymentStatistics::Request(528);
    request.title = "дата ФК 01.03.2022 - 31.03.2022";
    request.post_from = Midnight(2022, 3, 1);
    request.post_to = Midnight(2022, 3, 31);
    request.detail = detail;
    return request;
  }
  // The payment numbers the collector took, group by group.
  static std::vector<int32_t> Taken(const _REP_FILTER& request) {
    // Numbers come out in group order, then in payment order within a group. The expected lists
    // rely on Pay numbering the payments from 1 as they are added.
    std::vector<int32_t> numbers;
    for (const KbkGroupTable& g : Collected(request).groups)
      for (const PaymentRecord& p : g.payments) numbers.push_back(p.PN);
    return numbers;
  }
  C_org& payer_;
};

TEST_F(TreasuryReceipts, WhichPaymentsAreTaken) {
  Credited(1, Midnight(2022, 3, 1));                       // 1: the first day
  Credited(1, Midnight(2022, 3, 31));                      // 2: the last day
  Credited(1, Midnight(2022, 4, 1));                       // 3: a day after
  Credited(1, Midnight(2022, 2, 28));                      // 4: a day before
  PaymentRecord& byTv = Credited(1, Midnight(2022, 3, 5));  // 5: a notice without DO, by TV
  byTv.U = 3;
  // With TV empty, T of 9 March brings the payment into the range.
  PaymentRecord& byT = Credited(1, CTime());               // 6: a notice without dates, by T
  byT.U = 3;
  byT.T = Midnight(2022, 3, 9);
  // DO lies in March but TV in April, so this payment stays out.
  PaymentRecord& request = Credited(1, Midnight(2022, 4, 5));  // 7: kind 1 by TV, not by DO
  request.U = 1;
  request.DO = Midnight(2022, 3, 5);
  Credited(1, Midnight(2022, 3, 5)).OD = 1;                // 8: passed on
  PaymentRecord& attributed = Credited(1, Midnight(2022, 3, 5));  // 9
  attributed.OD = 2;
  attributed.OPI = "005260000099";
  attributed.EN = "прежнее";
  Credited(1, Midnight(2022, 3, 5), "10011201010016000120");  // 10: "100..." never
  // Taken although its code is not the usual one; it forms the second group, and its 1.0 appears
  // there as amount3.
  Credited(1, Midnight(2022, 3, 5), kForeign).U = 2;          // 11: a clarification of another code
  EXPECT_EQ(Taken(Request()), (std::vector<int32_t>{1, 2, 5, 6, 9, 11}));
  const CReportBuilder b = Collected(Request());
  // Index 4 of the first group is payment 9, after 1, 2, 5 and 6. Its OPI 005260000099 is shown
  // without the two leading zeros.
  EXPECT_EQ(b.groups[0].payments[4].EN, "Отнесение платежа от ИНН 5260000099") << "the INN, not the key";
  EXPECT_EQ(b.groups[1].amount3, 1.0);
  EXPECT_EQ(payer_.payments[8].EN, "прежнее") << "the payer list keeps its notes";
  EXPECT_EQ(b.counters[1], 6);
  EXPECT_EQ(b.counters[2], 1);

  _REP_FILTER pnvos = Request();
  // A nonzero amount1 narrows the request: payment 11 drops out, and no remaining group has an
  // amount3.
  pnvos.amount1 = 1.0;
  EXPECT_EQ(Taken(pnvos), (std::vector<int32_t>{1, 2, 5, 6, 9}));
  for (const KbkGroupTable& g : Collected(pnvos).groups) EXPECT_EQ(g.amount3, 0.0);
}

TEST_F(TreasuryReceipts, PeriodTextsOfADetailedReport) {
  const CTime day = Midnight(2022, 3, 5);
  PaymentRecord& stated = Credited(1, day);
  stated.KV = 2;
  stated.YR = 2019;
  // TV still puts this payment in March, while T gives the period: 20 July yields 2022 / 2, the
  // quarter before July's.
  Credited(1, day).T = Midnight(2022, 7, 20);
  // A date in the purpose text that can't be a real one gives the undetermined period.
  Credited(1, day).OS = "Уточнение невыясненного платежа от 99.99.99";
  Credited(1, day, kForeign).SS = "свой";
  // Fourth in its group, since the kForeign payment goes to another. Only the run without detail
  // checks it, where SS must stay as it was.
  Credited(1, day).SS = "не тронут";
  const char* expected[] = {"2019 / 2", "2022 / 2", "не определен", "свой"};
  const CReportBuilder detailed = Collected(Request(1));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(detailed.groups[0].payments[i].SS, expected[i]) << i;
  EXPECT_EQ(detailed.groups[1].payments[0].SS, expected[3]);
  EXPECT_EQ(Collected(Request()).groups[0].payments[3].SS, "не тронут");
}

// Codes that a double reads as one value keep the order of their digits, run after run.
TEST_F(TreasuryReceipts, GroupsInTheOrderOfTheirCodes) {
  // Near 4.8e18 neighbouring doubles are 1024 apart, so codes ending in 410 and 120 can collapse
  // into one value. They are added out of order so that insertion order can't pass for sorting.
  const char* codes[] = {"04811201010016000410", "04811201010016000120", "04811201010010000120", kGeneral};
  for (const char* code : codes) Credited(1, Midnight(2022, 3, 5), code);
  const std::vector<std::string> expected = {kGeneral, "04811201010010000120", "04811201010016000120",
                                             "04811201010016000410"};
  std::vector<std::string> order;
  // In this report the group's oktmo field carries the budget code.
  for (const KbkGroupTable& g : Collected(Request()).groups) order.push_back(g.oktmo.GetString());
  EXPECT_EQ(order, expected);
}

TEST_F(TreasuryReceipts, EveryBaseSumIsRounded) {
  // Each 10.004 must become 10.00 before adding, giving 20.00; rounding only the total 20.008
  // would give 20.01. DPO takes the place of the amount in the other sum: 12 + 12 = 24.
  for (int i = 0; i < 2; ++i) Credited(10.004, Midnight(2022, 3, 5)).DPO = 12;
  const CReportBuilder b = Collected(Request());
  ASSERT_EQ(b.groups.size(), 1u);
  EXPECT_DOUBLE_EQ(b.groups[0].amount2, 20.0);
  EXPECT_DOUBLE_EQ(b.amounts[1], 20.0);
  EXPECT_DOUBLE_EQ(b.groups[0].amount1, 24.0);
  EXPECT_DOUBLE_EQ(b.amounts[0], 24.0);
}

TEST_F(TreasuryReceipts, DetailedWorkbook) {
  // DS reduces the base: 100 - 10 = 90 in B16 and D11. The totals are then 100 + 7 + 3 = 110 in C4
  // and 90 + 7 + 3 = 100 in C5.
  PaymentRecord& first = Credited(100, Midnight(2022, 3, 5), kGeneral);
  first.U = 5;
  first.DS = 10;
  Credited(7, Midnight(2022, 3, 6)).U = 9;
  PaymentRecord& third = Credited(3, Midnight(2022, 3, 7));
  third.EN = "примечание";
  for (PaymentRecord& p : payer_.payments) p.plat_inn = kPayer;  // as the loader leaves it
  EXPECT_EQ(Run(Request(1)), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('C', 2), "дата ФК 01.03.2022 - 31.03.2022");
  EXPECT_DOUBLE_EQ(book.Number('C', 4), 110);
  EXPECT_DOUBLE_EQ(book.Number('C', 5), 100);
  EXPECT_DOUBLE_EQ(book.Number('C', 6), 3);
  EXPECT_DOUBLE_EQ(book.Number('C', 7), 1);
  EXPECT_EQ(book.Text('A', 9), "Сводная таблица:");
  for (char column = 'A'; column <= 'F'; ++column) EXPECT_EQ(book.Colour(column, 10), kBlue) << column;
  EXPECT_EQ(book.Colour('G', 10), kNoColour);
  // Summary rows follow code order, so kGeneral takes row 11 and kStationary row 12 with 7 + 3 =
  // 10. The detail rows 16 to 18 follow the same group order.
  EXPECT_EQ(book.Text('A', 11), kGeneral);
  // Text format keeps the leading zero and all 20 digits, which a spreadsheet number would lose.
  EXPECT_EQ(book.Format('A', 11), "@");
  EXPECT_EQ(book.Text('B', 11), "");
  EXPECT_EQ(book.Text('A', 12), kStationary);
  EXPECT_EQ(book.Text('B', 12), "Плата за выбросы стационарными объектами");
  EXPECT_DOUBLE_EQ(book.Number('D', 11), 90);
  EXPECT_DOUBLE_EQ(book.Number('C', 12), 10);
  EXPECT_EQ(book.Text('A', 13), "");
  EXPECT_EQ(book.Text('A', 14), "Детально:");
  EXPECT_EQ(book.Text('A', 15), "Сумма ФК");
  EXPECT_EQ(book.Text('N', 15), "Назначение платежа");
  EXPECT_EQ(book.Colour('M', 15), kBlue);
  EXPECT_EQ(book.Colour('N', 15), kNoColour);
  EXPECT_EQ(book.Text('F', 16), "-");
  EXPECT_EQ(book.Text('H', 16), kGeneral);
  EXPECT_EQ(book.Text('C', 16), "05.03.2022");
  EXPECT_EQ(book.Text('D', 16), "01.02.2022");
  EXPECT_DOUBLE_EQ(book.Number('B', 16), 90);
  EXPECT_EQ(book.Text('F', 17), "-");
  EXPECT_EQ(book.Text('H', 18), kStationary);
  EXPECT_EQ(book.Text('L', 18), "примечание");
  EXPECT_EQ(book.Text('M', 18), "Завод");
  for (int row = 16; row <= 18; ++row) EXPECT_EQ(book.Text('J', row), "") << row;  // not the owner's key
  for (int row = 14; row <= 18; ++row)
    for (char column = 'G'; column <= 'K'; ++column) EXPECT_EQ(book.Format(column, row), "@") << column << row;
  const XlsxSheet cells = ShownCells();
  EXPECT_TRUE(MoneyCells(cells, "C", 4, 5));
  EXPECT_TRUE(MoneyCells(cells, "CDE", 11, 12));
  EXPECT_TRUE(MoneyCells(cells, "AB", 16, 18));
  // Counts must not take the money format of the sums above them.
  for (const char* count : {"C6", "C7", "E16"}) EXPECT_EQ(cells.At(count).format, "General") << count;
  EXPECT_EQ(ShownName(), "Поступления ФК дата ФК 01.03.2022 - 31.03.2022 от " +
                             std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

TEST_F(TreasuryReceipts, NothingTakenShowsNoWorkbook) {
  // The only payment is credited after the range, so the run ends with a message and opens no
  // workbook.
  Credited(1, Midnight(2022, 5, 1));
  EXPECT_EQ(Run(Request()), "Данные отсутствуют!");
  EXPECT_TRUE(g_shownBooks.empty());
}

}  // namespace
