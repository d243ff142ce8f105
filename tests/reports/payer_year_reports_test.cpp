// The three-year reports of the selected payers (538 by reporting year, 540 by treasury
// date, 541 by budget recipient) and the removal of liquidated payers' files (539):
// collectors over payers made here, workbooks read back from the file the user is shown.

#include <string>
#include <vector>

#include "payment_statistics_fixture.h"
#include "payments/c_org.h"

namespace {

inline constexpr sal_Int32 kTurquoise = 0xCCFFFF;  // palette entry 34

class ThreeYearReports : public PaymentStatistics {
 protected:
  // Hides the base function of the same name, so the tests of this fixture and of those derived
  // from it get the title that cell C2 must show. The base call needs its qualifier, or the
  // function would call itself.
  static _REP_FILTER Request(int16_t number) {
    _REP_FILTER request = PaymentStatistics::Request(number);
    request.title = "2017, 2018, 2019 годы";
    return request;
  }
};

TEST_F(ThreeYearReports, ThresholdKeepsPayersAboveIt) {
  // The three payers come to 0, to 10 - 15 = -5 and to 0.01. Neither zero nor a negative sum is
  // enough for a row; one kopeck is.
  Pay(AddPayer(kA, "Ноль"), kStationary, kSettlement, 0, Midnight(2019, 5, 1));
  Pay(AddPayer(kB, "Минус"), kStationary, kSettlement, 10, Midnight(2018, 5, 1)).DS = 15;
  Pay(AddPayer(kC, "Копейка"), kStationary, kSettlement, 0.01, Midnight(2017, 5, 1));
  for (int16_t number : {538, 540}) {
    _REP_FILTER request = Request(number);
    // The payments have no reporting year, and 538 leaves such payments out unless it may guess
    // the period.
    request.guess_period = 1;
    const CReportBuilder b = Collected(request);
    ASSERT_EQ(b.rows.size(), 1u) << number;
    EXPECT_EQ(b.rows[0].text[0], kC);
    EXPECT_EQ(b.rows[0].text[1], "Копейка");
    // The amounts run backwards from the last year: index 0 is 2019, 1 is 2018 and 2 is 2017. The
    // workbook shows them the other way round, with 2017 in column A.
    EXPECT_DOUBLE_EQ(b.rows[0].amount[2], 0.01) << number;
    // The first number counts the payers that got a row, the second those selected.
    EXPECT_EQ(b.count_text, "1 из 3");
  }
}

TEST_F(ThreeYearReports, TheYearOfAPayment) {
  C_org& a = AddPayer(kA, "Завод");
  a.K2 = 1;
  a.K4 = 1;
  Pay(a, kStationary, kSettlement, 100, Midnight(2019, 4, 10));  // no YR: period 2019 / 1 when guessed
  // Paid in December 2017, dated by the treasury in January 2018 and reported for the fourth
  // quarter of 2017, so that the two reports must put it in different years.
  PaymentRecord& late = Pay(a, kStationary, kSettlement, 7, Midnight(2017, 12, 30));
  late.TV = Midnight(2018, 1, 11);
  late.YR = 2017;
  late.KV = 4;
  struct Case {
    int16_t number;
    uint16_t guess;
    double y, y1, y2;
  };
  // In 538 the 7 belongs to 2017 by its YR, and the 100 appears in 2019 only once guessing is on.
  // In 540 the 7 moves to 2018 by its treasury date, and the 100 counts without guessing.
  const Case cases[] = {{538, 0, 0, 0, 7}, {538, 1, 100, 0, 7}, {540, 0, 100, 7, 0}};
  for (const Case& c : cases) {
    _REP_FILTER request = Request(c.number);
    request.guess_period = c.guess;
    const CReportBuilder b = Collected(request);
    ASSERT_EQ(b.rows.size(), 1u) << c.number << " " << c.guess;
    EXPECT_DOUBLE_EQ(b.rows[0].amount[0], c.y) << c.number << " " << c.guess;
    EXPECT_DOUBLE_EQ(b.rows[0].amount[1], c.y1) << c.number << " " << c.guess;
    EXPECT_DOUBLE_EQ(b.rows[0].amount[2], c.y2) << c.number << " " << c.guess;
    // Built from the K fields that are set, here K2 and K4, joined by a comma.
    EXPECT_EQ(b.rows[0].text[6], "2,4");
  }
}

TEST_F(ThreeYearReports, Workbook) {
  C_org& a = AddPayer(kA, "Завод");
  a.A = "г Богородск";
  a.K1 = 1;
  a.K3 = 1;
  Pay(a, kStationary, kSettlement, 100, Midnight(2019, 5, 1));
  Pay(a, kStationary, "40000000001", 1000, Midnight(2019, 5, 1));  // outside the OKTMO filter
  Pay(a, kWaste, kSettlement, 5, Midnight(2018, 5, 1));
  // The two filters leave one payment of the three: the OKTMO drops the 1000, the KBK drops the 5.
  _REP_FILTER request = Request(540);
  request.kbk = kStationary;
  request.oktmo = "22";
  // Run gives back the text of the message; an empty one means that the report ended without any.
  EXPECT_EQ(Run(request), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('A', 1), "Сформирован:");
  EXPECT_EQ(book.Text('C', 1), Today());
  EXPECT_EQ(book.Text('A', 2), "Период:");
  EXPECT_EQ(book.Text('C', 2), "2017, 2018, 2019 годы");
  EXPECT_EQ(book.Text('E', 2), "ОКТМО:");
  EXPECT_EQ(book.Text('F', 2), "22");
  EXPECT_EQ(book.Text('C', 3), "1 из 1");
  EXPECT_EQ(book.Text('A', 4), "КБК");
  EXPECT_EQ(book.Text('C', 4), "Стационарные");
  // The years are numeric cells, in ascending order from A to C.
  for (char column : {'A', 'B', 'C'}) EXPECT_DOUBLE_EQ(book.Number(column, 7), 2017 + (column - 'A'));
  const char* heads[] = {"Кат.", "ИНН", "Название", "Адрес"};
  for (char column = 'D'; column <= 'G'; ++column) EXPECT_EQ(book.Text(column, 7), heads[column - 'D']);
  EXPECT_DOUBLE_EQ(book.Number('A', 8), 0);
  EXPECT_DOUBLE_EQ(book.Number('B', 8), 0);  // the waste payment is another code
  EXPECT_DOUBLE_EQ(book.Number('C', 8), 100);
  EXPECT_EQ(book.Text('D', 8), "1,3");
  EXPECT_EQ(book.Text('E', 8), "5260000001");  // the INN, not the file key
  EXPECT_EQ(book.Text('F', 8), "Завод");
  EXPECT_EQ(book.Text('G', 8), "г Богородск");
  EXPECT_EQ(book.Colour('E', 8), kGreen);
  EXPECT_EQ(book.Format('E', 8), "@");
  EXPECT_EQ(book.Colour('A', 7), kBlue);
  // The blue band goes on past G, the last heading compared above.
  EXPECT_EQ(book.Colour('J', 7), kBlue);
  const XlsxSheet cells = ShownCells();
  EXPECT_TRUE(MoneyCells(cells, "ABC", 8, 8));
  // The years stand in the same columns as the sums, so the money format must begin below the head
  // row.
  EXPECT_EQ(cells.At("A7").format, "General") << "a year";
  EXPECT_EQ(ShownName(), "ПНВОС за 3 года (ФК) 2017-2019 от " + Today() + ".xlsx");
}

TEST_F(ThreeYearReports, WithoutAKbkEveryKindCountsAsПНВОС) {
  C_org& a = AddPayer(kA, "Завод");
  Pay(a, kStationary, kSettlement, 100, Midnight(2019, 5, 1));
  Pay(a, kWaste, kSettlement, 5, Midnight(2019, 5, 1));
  EXPECT_EQ(Run(Request(540)), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('C', 4), "ПНВОС");
  // Without an OKTMO filter the label disappears along with its value.
  EXPECT_EQ(book.Text('E', 2), "");
  EXPECT_EQ(book.Text('F', 2), "");
  EXPECT_DOUBLE_EQ(book.Number('C', 8), 105);
}

// Payers selected, no payment passing: the heads and no row, counted as none.
TEST_F(ThreeYearReports, NobodyQualifiesGivesHeadsOnly) {
  // With OD set to 1 the payment counts in none of the three reports, and the second payer has no
  // payment. Both are still selected, which is why the count reads 0 of 2 and a workbook appears.
  Pay(AddPayer(kA, "Завод"), kStationary, kSettlement, 100, Midnight(2019, 5, 1)).OD = 1;
  AddPayer(kB, "Без платежей");
  for (int16_t number : {538, 540, 541}) {
    // Emptied on each pass, so that Shown() cannot hand back the workbook of the previous number.
    g_shownBooks.clear();
    EXPECT_TRUE(Collected(Request(number)).rows.empty()) << number;
    EXPECT_EQ(Run(Request(number)), "") << number;
    SavedBook book(Shown());
    EXPECT_EQ(book.Text('C', 3), "0 из 2") << number;
    // In 541 a refund column follows each year, so column F holds another heading than in the two
    // lists of payers.
    EXPECT_EQ(book.Text('F', 7), number == 541 ? "Возврат" : "Название") << number;
    EXPECT_EQ(book.Text('A', 8), "") << number;
    // A cell holding an empty string would pass the check above; this one also rules that out.
    EXPECT_FALSE(book.IsText('A', 8)) << number << ": no data row";
  }
}

TEST_F(ThreeYearReports, NoPayerSelectedShowsNoWorkbook) {
  Pay(AddPayer(kA, "Завод"), kStationary, kSettlement, 100, Midnight(2019, 5, 1));
  for (int16_t number : {538, 540, 541}) {
    _REP_FILTER request = Request(number);
    // Selects nobody, which is a different case from payers without a passing payment: here a
    // message appears and no workbook, not even its heads.
    request.inn = "7777";
    EXPECT_EQ(Run(request), "Данные отсутствуют!") << number;
  }
  EXPECT_TRUE(g_shownBooks.empty());
}

// ---- 541 ----

class RecipientReport : public ThreeYearReports {
 protected:
  // Extends the OKTMO table on disk, so it has to run before a report of the test reads that
  // table.
  RecipientReport() {
    // A district whose two recipients share their first eight digits.
    const CString path = _sprav_patch + "m52.xml";
    std::string text;
    ReadWholeFile(path, text);
    // A settlement is tied to its town by an equal P, and the town carries B="1". The code
    // 22699000101 thus leads through 22699000 to "г Первый", whose own code 22699101001 gives the
    // printed 22699101. The second pair leads to "г Второй", which has the same eight digits.
    const std::string district =
        "<R N=\"Тестовый район\" M=\"22699\" O=\"22499\">\n"
        "<E N=\"г Первый\" M=\"22699101001\" O=\"22499501000\" P=\"22699000\" B=\"1\" />\n"
        "<E N=\"с Первое\" M=\"22699000101\" O=\"22499801000\" P=\"22699000\" />\n"
        "<E N=\"г Второй\" M=\"22699101002\" O=\"22499502000\" P=\"22699100\" B=\"1\" />\n"
        "<E N=\"с Второе\" M=\"22699000102\" O=\"22499802000\" P=\"22699100\" />\n"
        "</R>\n";
    // The district has to stand inside the table, before its closing tag. If the tag were not
    // found, insert would throw.
    text.insert(text.find("</TAB>"), district);
    // EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(WriteWholeFile(path, text));
  }
};

TEST_F(RecipientReport, RowsByRecipient) {
  C_org& a = AddPayer(kA, "Завод");
  Pay(a, kStationary, "22699000101", 100, Midnight(2019, 5, 1));
  // The refund has no amount of its own: its DS of 30 goes as -30 into the refund column and does
  // not reduce the 100 beside it.
  PaymentRecord& refund = Pay(a, kStationary, "22699000101", 0, Midnight(2019, 5, 2));
  refund.U = 4;
  refund.DS = 30;
  Pay(a, kStationary, "22637000101", 5, Midnight(2010, 5, 1));  // outside the years: a zero row
  C_org& b = AddPayer(kB, "Цех");
  // Goes to "г Второй", yet ends up in the row of "г Первый", since the recipients agree in the
  // eight digits that make a row.
  PaymentRecord& shared = Pay(b, kStationary, "22699000102", 22, Midnight(2017, 3, 1));
  shared.TV = Midnight(2018, 1, 9);  // the treasury date's year
  shared.DS = 2;  // split off: what came in is what it kept
  PaymentRecord& back = Pay(b, kStationary, "22699000102", 0, Midnight(2017, 3, 1));
  back.TV = Midnight(2018, 1, 9);
  back.U = 4;
  back.DS = 2;
  // Neither this payment nor the next may count, one for its OD, the other for its U. Either would
  // show as 1 in the 2017 column, which must be 0.
  Pay(b, kStationary, "22699000102", 1, Midnight(2017, 3, 1)).OD = 1;
  Pay(b, kStationary, "22699000102", 1, Midnight(2017, 3, 1)).U = 2;
  Pay(b, kStationary, "22699000101", 4, Midnight(2019, 6, 1));  // a code met before: its recipient's row
  const CReportBuilder built = Collected(Request(541));
  ASSERT_EQ(built.rows.size(), 2u);
  EXPECT_EQ(built.count_text, "2 из 2");
  EXPECT_EQ(Run(Request(541)), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('C', 4), "ПНВОС");
  const char* heads[] = {"2017", "Возврат", "2018", "Возврат", "2019", "Возврат", "ОКТМО", "Бюджетополучатель"};
  for (char column = 'A'; column <= 'H'; ++column) {
    // The year heads are numbers and are turned into text for the comparison; the other heads are
    // read as text.
    EXPECT_EQ(column == 'A' || column == 'C' || column == 'E' ? std::to_string(static_cast<int>(book.Number(column, 7)))
                                                              : book.Text(column, 7),
              heads[column - 'A']);
    EXPECT_EQ(book.Colour(column, 7), kBlue) << column;
  }
  // For 2018: 22 - 2 = 20 received and 2 refunded. For 2019: 100 + 4 = 104 received and 30
  // refunded.
  const double first[] = {0, 0, 20, -2, 104, -30};
  for (char column = 'A'; column <= 'F'; ++column) EXPECT_DOUBLE_EQ(book.Number(column, 8), first[column - 'A']);
  EXPECT_EQ(book.Text('G', 8), "22699101");
  EXPECT_EQ(book.Text('H', 8), "г Первый");
  for (char column = 'A'; column <= 'F'; ++column) EXPECT_DOUBLE_EQ(book.Number(column, 9), 0);
  // The rows do not follow the codes: 22637101 stands below 22699101.
  EXPECT_EQ(book.Text('G', 9), "22637101");
  EXPECT_EQ(book.Text('H', 9), "г Кстово");
  for (int row : {8, 9}) {
    EXPECT_EQ(book.Colour('G', row), kGreen);
    EXPECT_EQ(book.Format('G', row), "@");
    for (char column : {'A', 'C', 'E'}) EXPECT_EQ(book.Colour(column, row), kTurquoise) << column << row;
  }
  EXPECT_TRUE(MoneyCells(ShownCells(), "ABCDEF", 8, 9));
  EXPECT_EQ(ShownName(), "Поступления ФК по ОКТМО 2017-2019 от " + Today() + ".xlsx");
}

TEST_F(RecipientReport, AKbkFilterTakesOnlyItsCode) {
  C_org& a = AddPayer(kA, "Завод");
  Pay(a, kStationary, "22699000101", 100, Midnight(2019, 5, 1));
  Pay(a, kWaste, "22699000101", 3, Midnight(2019, 5, 1));
  _REP_FILTER request = Request(541);
  request.kbk = kWaste;
  EXPECT_EQ(Run(request), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('C', 4), "Отходы производства");
  // Column E holds the receipts of 2019; with the other code included it would be 103.
  EXPECT_DOUBLE_EQ(book.Number('E', 8), 3);
}

// ---- 539 ----

class LiquidatedPayers : public ReportsTest {
 protected:
  // The status decides who may be moved: in these tests payers with 1 or 2 can go, those with 0 or
  // 5 stay.
  static C_org& Payer(const char* key, int16_t status) {
    C_org& payer = AddPayer(key, "Плательщик");
    payer.S = status;
    return payer;
  }
  static bool InPayments(const char* key) { return FileExists(_pl_fact_patch + key + "_fpl.xml"); }
  // A removed file keeps its name and changes its folder, so a file of the same name can already
  // be in the way there.
  static bool Removed(const char* key) { return FileExists(_pl_fact_patch + "LIKV\\" + key + "_fpl.xml"); }
};

TEST_F(LiquidatedPayers, OnlyLiquidatedPayersWithoutPaymentsAndFilesMove) {
  Payer("005260000010", 0);
  Payer("005260000015", 5);
  Pay(Payer("005260000011", 1), kStationary, kSettlement, 1, Midnight(2019, 1, 1));
  Payer("005260000012", 1);  // a data file of site 0001
  Payer("005260000013", 1);  // the removal folder already holds its name
  Payer("005260000014", 2);
  Payer("005260000016", 1);
  // The report works on stored files, so the payers made in memory must be written first.
  SavePayers();
  CreateFolderTree(_base_patch);
  ASSERT_TRUE(WriteWholeFile(_base_patch + "005260000012_0001.xml", std::string("<VORUN/>")));
  CreateFolderTree(_pl_fact_patch + "LIKV\\");
  // The content differs from that of a payer file, so an overwritten file would show in the check
  // further down.
  ASSERT_TRUE(WriteWholeFile(_pl_fact_patch + "LIKV\\005260000013_fpl.xml", std::string("older")));

  // The two are 014 and 016. Of the others with status 1, 011 is kept by its payment, 012 by its
  // data file and 013 by the name already taken.
  EXPECT_EQ(Run(Request(539)), "Удалено 2 предприятий");
  for (const char* kept : {"005260000010", "005260000015", "005260000011", "005260000012", "005260000013"})
    EXPECT_TRUE(InPayments(kept)) << kept;
  for (const char* moved : {"005260000014", "005260000016"}) {
    EXPECT_FALSE(InPayments(moved)) << moved;
    EXPECT_TRUE(Removed(moved)) << moved;
  }
  EXPECT_EQ(FileText(_pl_fact_patch + "LIKV\\005260000013_fpl.xml"), "older");
  EXPECT_EQ(g_Payers.size(), 7u) << "the list in memory stays";

  // All seven payers are still in memory, but the two that could move have no file left, and what
  // kept the others still holds.
  EXPECT_EQ(Run(Request(539)), "Удалено 0 предприятий") << "the files are gone already";
  g_Payers.clear();
  // An empty list gives the same message with a zero, not the one about missing data.
  EXPECT_EQ(Run(Request(539)), "Удалено 0 предприятий");
}

// Judged by the files as stored now: a payment another program stored after this one
// loaded its list keeps the file, and a payer open in a window stays where it is.
TEST_F(LiquidatedPayers, StoredPaymentsAndHeldPayersKeepTheirFiles) {
  Payer("005260000020", 1);
  Payer("005260000021", 1);
  Payer("005260000022", 1);
  SavePayers();
  // A second object for the same payer, loaded from the file. Its payment reaches the disk through
  // Save, while the entry in g_Payers goes on having none.
  C_org other;
  ASSERT_TRUE(other.Load("005260000020"));
  Pay(other, kStationary, kSettlement, 1, Midnight(2019, 1, 1));
  ASSERT_TRUE(other.Save());
  // Marks 005260000021 as open in a window; 0 already counts as held.
  g_Payers[1].holder = 0;
  // The held payer is named in the message. The one kept for its stored payment is not mentioned.
  EXPECT_EQ(Run(Request(539)), "Удалено 1 предприятий\n\nЗаняты, не изменены: 005260000021");
  EXPECT_TRUE(InPayments("005260000020"));
  EXPECT_TRUE(InPayments("005260000021"));
  EXPECT_TRUE(Removed("005260000022"));
  // The lock file must not be left behind once the payer file has moved.
  EXPECT_FALSE(FileExists(_pl_fact_patch + "_lock_005260000022_fpl.xml"));
}

}  // namespace
