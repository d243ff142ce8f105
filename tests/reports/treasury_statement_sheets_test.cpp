// The workbooks of a treasury statement of the archive: all its operations (20) and
// those without source documents (19).

#include "reports_fixture.h"
#include "saved_book.h"

namespace {

class StatementSheets : public ReportsTest {
 protected:
  // Puts the records into a single group, so a statement with no records still has one table. The
  // number picks between the two layouts, and count_text is the date that comes back in C2 and in
  // the file name.
  static CReportBuilder Statement(int16_t number, std::vector<PaymentRecord> records) {
    CReportBuilder b;
    b.number = number;
    b.count_text = "05.04.2024";
    KbkGroupTable table;
    table.payments = std::move(records);
    b.groups.push_back(table);
    return b;
  }
  // The three amounts are the only values that differ between the operations built here. DU stays
  // unset, which leaves column G empty unless a test fills it.
  static PaymentRecord Operation(double in, double out, double offset) {
    PaymentRecord p;
    p.GUID = "0a1b";
    p.SS = "01";
    p.PN = 17;
    p.T = Midnight(2024, 4, 1);
    p.DP = in;
    p.DS = out;
    p.DPO = offset;
    p.KB = "04811201010016000120";
    p.M = "0022607000";
    p.plat_inn = "005260000001";
    p.K = "026001001";
    p.TV = Midnight(2024, 4, 5);
    return p;
  }
};

TEST_F(StatementSheets, EmptyStatementHoldsTheHeaderOnly) {
  Statement(20, {}).Make_Rep();
  SavedBook book(g_shownBooks.at(0));
  EXPECT_EQ(book.SheetName(), "Отсутствуют");
  EXPECT_EQ(book.Text('A', 1), "Отчет: Выписка ФК");
  EXPECT_EQ(book.Text('C', 2), "05.04.2024");
  EXPECT_EQ(book.Text('A', 5), "Данные ФК");
  for (char column = 'C'; column <= 'F'; ++column) {
    EXPECT_DOUBLE_EQ(book.Number(column, 5), 0) << column;
    EXPECT_EQ(book.Colour(column, 4), 0x99CCFF) << column;
  }
  EXPECT_EQ(book.Text('M', 8), "OKTМO");
  EXPECT_EQ(book.Colour('N', 8), 0x99CCFF);
  // Column N is the last heading of layout 20, and a cell without a fill reads back as -1.
  EXPECT_EQ(book.Colour('O', 8), -1);
  EXPECT_EQ(book.Format('A', 8), "@");
  EXPECT_EQ(book.Text('A', 9), "");
  EXPECT_TRUE(CReportBuilder().groups.empty());
  // This builder has no group at all, unlike the empty statement above with its one empty group,
  // so the count of shown books must stay at 1.
  CReportBuilder().WriteTreasuryStatementSheet();
  EXPECT_EQ(g_shownBooks.size(), 1u) << "no table, no workbook";
}

TEST_F(StatementSheets, OperationsTotalsAndTheTwoLayouts) {
  PaymentRecord noticed = Operation(40, 0, 0);
  noticed.DU = Midnight(2024, 4, 3);
  // Each record fills a different amount, so a mixed-up column would show: C5 is 40 + 5 + 2.5 =
  // 47.5, while D5, E5 and F5 hold one part each.
  Statement(20, {noticed, Operation(0, 5, 0), Operation(0, 0, 2.5)}).Make_Rep();
  Statement(19, {Operation(10, 0, 0)}).Make_Rep();
  ASSERT_EQ(g_shownBooks.size(), 2u);
  {
    SavedBook book(g_shownBooks[0]);
    EXPECT_DOUBLE_EQ(book.Number('C', 5), 47.5);
    EXPECT_DOUBLE_EQ(book.Number('D', 5), 40);
    EXPECT_DOUBLE_EQ(book.Number('E', 5), 5);
    EXPECT_DOUBLE_EQ(book.Number('F', 5), 2.5);
    EXPECT_EQ(book.Text('A', 9), "0a1b");
    EXPECT_EQ(book.Text('B', 9), "01");
    EXPECT_DOUBLE_EQ(book.Number('C', 9), 17);
    EXPECT_EQ(book.Text('D', 9), "01.04.2024");
    EXPECT_EQ(book.Text('G', 9), "03.04.2024");
    EXPECT_EQ(book.Text('G', 10), "") << "no notice date";
    EXPECT_EQ(book.Text('M', 9), "0022607000");
    EXPECT_EQ(book.Text('N', 8), "DATE_OTCH");
    EXPECT_EQ(book.Text('N', 9), "05.04.2024");
    EXPECT_EQ(book.Text('O', 9), "");
    EXPECT_EQ(book.Format('P', 11), "@");
    // A second reader of the same file checks the formats: row 5 holds the totals and rows 9 to 11
    // the three operations.
    const XlsxSheet cells(g_shownBooks[0]);
    EXPECT_TRUE(MoneyCells(cells, "CDEF", 5, 5));
    EXPECT_TRUE(MoneyCells(cells, "HIJ", 9, 11));
    EXPECT_EQ(cells.At("C9").format, "General") << "the document's number";
    EXPECT_EQ(ShownFileName(g_shownBooks[0]), "Выписка ФК 05.04.2024 от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  }
  SavedBook book(g_shownBooks[1]);
  EXPECT_EQ(book.SheetName(), "Отсутствуют");
  EXPECT_EQ(book.Text('A', 1), "Отчет: Отсутствующие исходные данные");
  EXPECT_EQ(book.Text('A', 5), "Данные УФК");
  const char* headings[] = {"INN плательщика", "KPP плательщика", "DATE_OTCH"};
  // Layout 19 puts two payer columns ahead of DATE_OTCH, which moves from N to P, and the filled
  // heading cells end at P instead of N.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(book.Text(static_cast<char>('N' + i), 8), headings[i]);
  EXPECT_EQ(book.Colour('P', 8), 0x99CCFF);
  EXPECT_EQ(book.Colour('Q', 8), -1);
  EXPECT_EQ(book.Text('N', 9), "005260000001");
  EXPECT_EQ(book.Text('O', 9), "026001001");
  EXPECT_EQ(book.Text('P', 9), "05.04.2024");
  EXPECT_EQ(ShownFileName(g_shownBooks[1]), "Отсутствующие исходные данные 05.04.2024 от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

}  // namespace
