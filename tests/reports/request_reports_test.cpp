// The treasury-request payments counted by state (14), listed as a workbook (15), and
// one year's payments per OKTMO code and quarter (17).

#include "common/number_format.h"
#include "payments/treasury/uf_data.h"
#include "payments/treasury/uf_export.h"
#include "refbooks/podr_info.h"
#include "reports_fixture.h"
#include "saved_book.h"

namespace {

// Runs the treasury-request reports against payments built in memory. The fixture sets up one
// payer, and its helpers add payments with chosen dates and fill in a report filter. Each test
// adds its payments first, then has a CReportBuilder fill its amounts, counters and rows from the
// global g_Payers, so the order of those two steps matters. Workbook checks go one step further:
// the builder makes the book, and the saved copy is read back cell by cell. One test also sends a
// payment out to a notice file and merges it back before counting.
class RequestReports : public ReportsTest {
 protected:
  // The helpers and tests address this payer as g_Payers[0], so it must exist before the first
  // payment is added.
  RequestReports() { AddPayer(kA, "Завод"); }
  // CTime(0) stands for a date that is not set. The returned reference points into the payer's
  // payment vector, so finish with it before adding another payment, which may move the elements.
  static PaymentRecord& Requested(CTime requested, CTime noticed, CTime confirmed) {
    PaymentRecord& p = Pay(g_Payers[0], kStationary, kSettlement, 100, Midnight(2024, 2, 1));
    p.U = 1;
    p.DZ = requested;
    p.DU = noticed;
    p.DO = confirmed;
    return p;
  }
  // Fills the fields that move an unanswered request from amounts[0] to amounts[1] in the
  // statistics, and from mode 1 to mode 11 in the list.
  static void Complete(PaymentRecord& p) {
    p.U_M = kSettlement;
    p.U_KB = "04811201030016000120";
    p.U_IP = "5260000001";
    p.U_KP = "526001001";
    p.U_DP = p.DP;
  }
  // The range is March 2024 with both end days included: a request dated 31 March is counted, one
  // dated 1 April is not. The title becomes the start of the workbook's file name.
  static _REP_FILTER Range(int16_t number) {
    _REP_FILTER request;
    request.req_no = number;
    request.title = "Запросы";
    request.per_from = Midnight(2024, 3, 1);
    request.per_to = Midnight(2024, 3, 31);
    return request;
  }
};

TEST_F(RequestReports, StatesCountedIndependently) {
  CReportBuilder b;
  b.Fill_RequestStats(Range(14));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b.amounts[i], 0) << "none in range";
  Requested(Midnight(2024, 3, 1), CTime(0), Midnight(2024, 4, 1));  // no notice, yet confirmed: twice
  // Dated on the last day of the range, so it also proves that the upper bound is inclusive.
  Complete(Requested(Midnight(2024, 3, 31), CTime(0), CTime(0)));
  Requested(Midnight(2024, 3, 10), Midnight(2024, 3, 20), CTime(0));
  Requested(Midnight(2024, 4, 1), CTime(0), CTime(0));  // after the range
  Pay(g_Payers[0], kStationary, kSettlement, 5, Midnight(2024, 3, 5)).DZ = Midnight(2024, 3, 5);  // no request
  b.Fill_RequestStats(Range(14));
  // The first payment gives the 1 at index 0 and the 1 at index 4, the completed one index 1, the
  // noticed one index 2. The 1 April request and the plain payment add nothing.
  const double expected[] = {1, 1, 1, 0, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b.amounts[i], expected[i]) << i;
}

// Two requests answered with notices this program sent, the treasury confirming one: its
// confirmation, read back from the notice file, takes the request's place and keeps what
// the file does not carry; the statistics count two requests and one confirmed.
TEST_F(RequestReports, ARequestKeepsItsDataThroughItsConfirmation) {
  // _PODRINFO is global, so its value is copied here and put back at the end of the test.
  const PodrInfo saved = _PODRINFO;
  _PODRINFO.ubp_kod = "40012";
  _PODRINFO.ubp_name = "Управление";
  _PODRINFO.orfk_kod = "4800";
  _PODRINFO.orfk_name = "УФК по области";
  for (int i = 0; i < 2; ++i) {
    // The two requests differ by a day, 5 and 6 March, and share the notice date; neither is
    // confirmed yet.
    PaymentRecord& p = Requested(Midnight(2024, 3, 5 + i), Midnight(2024, 3, 20), CTime(0));
    Complete(p);
    p.U = 2;
    p.KB = "04811201010016000120";  // refined within the administrator: the file leaves the request out
    // Numbers and identifiers differ between the two payments, so the checks below can tell which
    // of them was replaced.
    p.NZ.Format("Z%d", i + 1);
    p.NU.Format("%d", i + 1);
    p.PU = Midnight(2024, 3, 20);
    p.GUID.Format("pay-%d", i);
    p.GUID_FK.Format("req-%d", i);
    p.NLP = "КВ.01.2024";
    p.KV = 1;
    p.YR = 2024;
    p.TV = Midnight(2024, 2, 2);
    p.FN = 3;
    p.FD = Midnight(2024, 3, 20);
  }
  // A copy, not a reference: the merge below replaces a record in the payer, and the checks need
  // the values as they were before it.
  const std::vector<PaymentRecord> sent = g_Payers[0].payments;
  _UF_EXPORT confirmation;
  ASSERT_TRUE(confirmation.InitHeader());
  // Only the first payment goes into the file, so the second must come through the merge
  // untouched.
  confirmation.AddPayment(sent[0]);
  // The treasury's answer is imitated by setting this date by hand; after the merge it is expected
  // back as DO of the first payment.
  confirmation.notices[0].uf.d35 = Midnight(2024, 3, 25);
  const std::string path = program_.file("40012k01.uf3");
  ASSERT_TRUE(confirmation.WriteFile(path.c_str()));
  _UF_DATA back;
  CReportBuilder merge;
  ASSERT_TRUE(back.ReadTreasuryUfFile(path.c_str(), 0));
  back.ConvertUfNotices(&merge, "", 0, CTime());
  ASSERT_EQ(back.ORG_v.size(), 1u);
  // Each record read back is moved into the merge, so back.ORG_v[0].payments is spent after this
  // loop.
  for (PaymentRecord& d : back.ORG_v[0].payments) g_Payers[0].sinhr_doc(std::move(d), &merge, 0);

  // Still two: the confirmation took the place of its request and was not added as a third
  // payment. The check also guards the indexing below.
  ASSERT_EQ(g_Payers[0].payments.size(), 2u);
  const PaymentRecord& confirmed = g_Payers[0].payments[0];
  EXPECT_EQ(confirmed.U, 3);
  EXPECT_EQ(confirmed.DO, Midnight(2024, 3, 25));
  EXPECT_EQ(confirmed.NZ, "Z1");
  EXPECT_EQ(confirmed.DZ, sent[0].DZ);
  EXPECT_EQ(confirmed.GUID, "pay-0");
  EXPECT_EQ(confirmed.GUID_FK, "req-0");
  EXPECT_EQ(confirmed.NLP, "КВ.01.2024");
  EXPECT_EQ(confirmed.KV, 1);
  EXPECT_EQ(confirmed.YR, 2024);
  EXPECT_EQ(confirmed.TV, sent[0].TV);
  EXPECT_EQ(confirmed.FN, 3);
  EXPECT_EQ(confirmed.FD, sent[0].FD);
  EXPECT_EQ(g_Payers[0].payments[1].U, 2);

  CReportBuilder stats;
  stats.Fill_RequestStats(Range(14));
  // The sum is 0 + 0 + 1 + 1. A confirmed request that has a notice lands in one state only,
  // unlike the confirmed one without a notice in the test above, which counts twice.
  EXPECT_EQ(stats.amounts[0] + stats.amounts[1] + stats.amounts[2] + stats.amounts[4], 2);
  EXPECT_EQ(stats.amounts[2], 1);  // sent, not confirmed
  EXPECT_EQ(stats.amounts[4], 1);  // confirmed
  _PODRINFO = saved;
}

TEST_F(RequestReports, ListModes) {
  Requested(Midnight(2024, 3, 2), CTime(0), CTime(0));                          // 1
  Complete(Requested(Midnight(2024, 3, 3), CTime(0), CTime(0)));                // 11
  Requested(Midnight(2024, 3, 4), Midnight(2024, 3, 6), CTime(0));              // 2
  Requested(Midnight(2024, 3, 5), Midnight(2024, 3, 6), Midnight(2024, 3, 9));  // 3
  Requested(Midnight(2024, 5, 5), CTime(0), CTime(0));                          // out of range
  // Has no request date at all; mode 4 finds it by its confirmation of 15 March, which lies in the
  // range.
  PaymentRecord& booked = Requested(CTime(0), Midnight(2023, 9, 1), Midnight(2024, 3, 15));
  booked.U = 3;
  booked.T = Midnight(2023, 8, 20);  // a payment of the year before: mode 4
  // The same kind of payment confirmed on 15 April, after the range: mode 4 counts it but does not
  // take it.
  PaymentRecord& late = Requested(CTime(0), Midnight(2023, 9, 1), Midnight(2024, 4, 15));
  late.U = 3;
  late.T = Midnight(2023, 8, 20);
  // counted is the total the mode looked at, taken the payments it listed; together they make the
  // text "1 из 4".
  struct Case {
    uint16_t mode;
    int32_t counted, taken;
  };
  // Modes 1, 2, 3 and 11 count the four requests dated in March and take the one in their state.
  // Mode 4 counts the two payments of the year before. Modes 0 and 7 take all seven, whatever
  // their dates, and count none.
  const Case cases[] = {{1, 4, 1}, {2, 4, 1}, {3, 4, 1}, {11, 4, 1}, {4, 2, 1}, {0, 0, 7}, {7, 0, 7}};
  for (const Case& c : cases) {
    _REP_FILTER request = Range(15);
    request.only_sel = c.mode;
    CReportBuilder b;
    b.Fill_RequestList(request);
    EXPECT_EQ(b.counters[0], c.counted) << c.mode;
    EXPECT_EQ(b.counters[1], c.taken) << c.mode;
    // Each listed payment takes a block of eight rows.
    EXPECT_EQ(b.rows.size(), 8u * static_cast<size_t>(c.taken)) << c.mode;
    EXPECT_DOUBLE_EQ(b.amounts[0], 100.0 * c.taken) << c.mode;
    CString count;
    count.Format("%d из %d", c.taken, c.counted);
    EXPECT_EQ(b.count_text, count) << c.mode;
  }
}

TEST_F(RequestReports, BlockMarksCorrectionsAndNamesTheFirstMunicipality) {
  // The municipality name checked below is looked up in this registry, so it is loaded first.
  OKTMO_SPR._loadSubjRf();
  PaymentRecord& plain = Requested(Midnight(2024, 3, 2), CTime(0), CTime(0));
  plain._M = kSettlement;
  plain.U_O = plain._O = "22207812001";
  PaymentRecord& corrected = Requested(Midnight(2024, 3, 3), CTime(0), CTime(0));
  // Differs from _O below, which is what marks the block as a correction; the first payment has
  // both equal.
  corrected.U_O = "22207000000";
  corrected.U_M = "22607000";
  corrected._O = "22207812001";
  _REP_FILTER request = Range(15);
  request.only_sel = 1;
  CReportBuilder b;
  b.Fill_RequestList(request);
  ASSERT_EQ(b.rows.size(), 16u);
  EXPECT_EQ(b.rows[0].text[0], "5260000001");  // the INN, not the file key
  EXPECT_EQ(b.rows[0].text[1], "02.03.2024");
  EXPECT_EQ(b.rows[0].text[3], "№ 1 от 01.02.24");
  EXPECT_EQ(b.rows[2].text[2], FormatMoney(100));
  EXPECT_EQ(b.rows[4].text[1], "ОКТМО");
  EXPECT_EQ(b.rows[4].text[0], "") << "the same OKATO is no correction";
  // The expected name comes from the registry itself, so the next check is needed: two empty names
  // would also be equal.
  EXPECT_EQ(b.rows[4].text[3], OKTMO_SPR.FindMunicipality(kSettlement, false).N) << "the first municipality's name";
  EXPECT_FALSE(b.rows[4].text[3].IsEmpty());
  // The second block starts at row 8, so row 12 is its counterpart of row 4. Here the code itself
  // is shown, not a name.
  EXPECT_EQ(b.rows[12].text[0], "корр.");
  EXPECT_EQ(b.rows[12].text[3], "22607000");
  EXPECT_EQ(b.rows[15].text[1], "Основание");
}

TEST_F(RequestReports, ListWorkbookHeaderAndTextColumns) {
  _REP_FILTER request = Range(15);
  request.only_sel = 1;
  CReportBuilder empty;
  empty.Fill_RequestList(request);
  // An empty list still gives a workbook with its headings; it is the first of the two books.
  empty.Make_RequestList();
  // The leading zeros show whether the number is written as text: as a number it would come back
  // as 12.
  Requested(Midnight(2024, 3, 2), CTime(0), CTime(0)).NZ = "0012";
  CReportBuilder one;
  one.Fill_RequestList(request);
  one.Make_RequestList();
  ASSERT_EQ(g_shownBooks.size(), 2u);
  {
    SavedBook book(g_shownBooks[0]);
    EXPECT_EQ(book.Text('A', 6), "ИНН");
    EXPECT_EQ(book.Text('C', 3), "0 из 0");
    EXPECT_EQ(book.Text('A', 7), "");
  }
  SavedBook book(g_shownBooks[1]);
  const char* labels[] = {"Сформирован:", "Отчет:", "Выборка:", "Сумма:"};
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(book.Text('A', row), labels[row - 1]);
  EXPECT_DOUBLE_EQ(book.Number('C', 4), 100);
  EXPECT_EQ(book.Text('E', 6), "Сумма");
  EXPECT_EQ(book.Colour('E', 6), 0x99CCFF);
  EXPECT_EQ(book.Text('A', 7), "5260000001");
  EXPECT_EQ(book.Text('C', 7), "0012");
  EXPECT_EQ(book.Format('C', 7), "@");
  // Row 14 is the eighth and last row of the block that starts in row 7.
  EXPECT_EQ(book.Format('E', 14), "@");
  EXPECT_EQ(book.Text('B', 14), "Основание");
  // The payment's sums are amounts a recipient can add, among the texts of its block.
  const XlsxSheet cells = ShownCells();
  EXPECT_TRUE(IsMoney(cells, "C4", 100));
  EXPECT_TRUE(IsMoney(cells, "E7", 100));
  EXPECT_TRUE(MoneyCells(cells, "CDE", 9, 9));
  EXPECT_EQ(cells.At("B9").text, "Сумма");
  EXPECT_EQ(ShownName(), "Запросы от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + " (2).xlsx")
      << "the second of the name";
}

TEST_F(RequestReports, OktmoQuartersByPrefix) {
  C_org& a = g_Payers[0];
  Pay(a, kStationary, "52701000", 100, Midnight(2024, 11, 5));
  // 30 less 50 gives -20, and the first quarter is expected to keep the minus sign.
  Pay(a, kStationary, "52701000", 30, Midnight(2024, 2, 5)).DS = 50;   // returned more than paid
  Pay(a, kStationary, kSettlement, 7, Midnight(2024, 5, 5));
  Pay(a, kStationary, "52701000", 1000, Midnight(2023, 5, 5));           // another year
  Pay(a, kStationary, "52701000", 1000, Midnight(2024, 5, 5)).OD = 1;    // passed on
  Pay(a, kForeign, "52701000", 1000, Midnight(2024, 5, 5));              // no payment kind
  _REP_FILTER request;
  request.req_no = 17;
  request.year = 2024;
  // Trailing zeros are dropped before matching: "52000" and "520" both act as "52" and find
  // 52701000, while "00000" leaves no prefix and takes every code.
  request.list_v = {"52000", "520", "00000"};
  CReportBuilder b;
  b.Fill_OktmoQuarters(request);
  EXPECT_EQ(b.counters[0], 2024);
  ASSERT_EQ(b.rows.size(), 3u);
  // The 7 of the second quarter belongs to the other municipality, so it appears only in the row
  // that takes all codes. The three payments of 1000 would stand out in any sum they entered.
  const double quarters[3][4] = {{-20, 0, 0, 100}, {-20, 0, 0, 100}, {-20, 7, 0, 100}};
  for (size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(b.rows[r].text[5], request.list_v[r]);
    for (int q = 0; q < 4; ++q) EXPECT_DOUBLE_EQ(b.rows[r].amount[q], quarters[r][q]) << r << " " << q;
  }
}

}  // namespace
