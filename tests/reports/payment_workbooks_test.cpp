// The workbooks of the payments by district, by district and payment kind, by code and
// month and by payment kind per enterprise, read back from the file the user is shown.

#include "payments/report_builder.h"
#include "reports_fixture.h"
#include "saved_book.h"

namespace {

constexpr sal_Int32 kShaded = 0x99CCFF;  // palette entry 37
constexpr sal_Int32 kNone = -1;

// Two districts: three payments in 22607, one in 22637.
class PaymentWorkbooks : public ReportsTest {
 protected:
  PaymentWorkbooks() {
    C_org& a = AddPayer("005260000001", "Завод");
    Pay(a, kStationary, "22607101001", 100, Midnight(2019, 3, 1));
    Pay(a, kWaste, "22607000121", 50, Midnight(2019, 12, 31)).DS = 10;
    C_org& b = AddPayer("005260000002", "Фабрика");
    Pay(b, kStationary, "22637101001", 30, Midnight(2019, 5, 15));
    Pay(b, kWaste, "22607101001", 20, Midnight(2019, 2, 10)).DS = 20;
  }

  static CReportBuilder Collected(uint16_t detail, double pnvos, const char* kbk = "") {
    _REP_FILTER request = Request(120);
    request.detail = detail;
    request.amount1 = pnvos;
    request.kbk = kbk;
    CReportBuilder b;
    b._120_Fill_Rep_Data(request);
    return b;
  }
};

TEST_F(PaymentWorkbooks, DistrictsWithoutDetail) {
  CReportBuilder b = Collected(0, 0, kStationary);
  b._120_Make_Rep();
  SavedBook book(Shown());
  const char* labels[] = {"Сформирован:", "Период:", "Выборка:", "КБК:", "Сумма:", "Платежей:", "Плательщиков:"};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(book.Text('A', row), labels[row - 1]) << row;
  EXPECT_EQ(book.Text('C', 1), CTime::GetCurrentTime().Format("%d.%m.%Y").GetString());
  EXPECT_EQ(book.Text('C', 2), "2019 год");
  EXPECT_EQ(book.Text('C', 3), "2 из 2");
  EXPECT_TRUE(book.IsText('C', 4)) << "a twenty-digit code stays as typed";
  EXPECT_EQ(book.Text('C', 4), kStationary);
  EXPECT_DOUBLE_EQ(book.Number('C', 5), 130);
  EXPECT_DOUBLE_EQ(book.Number('C', 6), 2);
  EXPECT_EQ(book.Text('A', 9), "По районам:");
  const char* headings[] = {"Сумма", "Платежей", "Плательщиков", "Октмо", "Район"};
  for (char column = 'A'; column <= 'E'; ++column) {
    EXPECT_EQ(book.Text(column, 10), headings[column - 'A']);
    EXPECT_EQ(book.Colour(column, 10), kShaded);
  }
  EXPECT_EQ(book.Colour('F', 10), kNone);
  EXPECT_DOUBLE_EQ(book.Number('A', 11), 100);
  EXPECT_DOUBLE_EQ(book.Number('B', 11), 1);
  EXPECT_EQ(book.Text('D', 11), "22607");
  EXPECT_EQ(book.Text('E', 11), "Богородский район");
  EXPECT_EQ(book.Text('D', 12), "22637");
  EXPECT_EQ(book.Text('A', 13), "");
  EXPECT_EQ(book.Text('A', 14), "") << "no detail without the request's detail";
  const XlsxSheet cells = ShownCells();
  EXPECT_TRUE(IsMoney(cells, "C5", 130));
  EXPECT_EQ(cells.At("C6").format, "General") << "a count";
  EXPECT_TRUE(MoneyCells(cells, "A", 11, 12));
  EXPECT_EQ(ShownName(), "Платежи по районам от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

TEST_F(PaymentWorkbooks, DetailBelowTheDistricts) {
  CReportBuilder b = Collected(1, 0);
  ASSERT_EQ(b.number, 121);
  b._120_Make_Rep();
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('E', 12), "Кстовский район");
  EXPECT_EQ(book.Text('A', 14), "Детально:");
  const char* headings[] = {"Сумма", "Дата ПП", "№ ПП", "ОКТМО", "КБК", "Период", "ИНН", "КПП", "Плательщик",
                            "Назначение платежа"};
  for (char column = 'A'; column <= 'J'; ++column) {
    EXPECT_EQ(book.Text(column, 15), headings[column - 'A']) << column;
    EXPECT_EQ(book.Colour(column, 15), kShaded) << column;
  }
  EXPECT_EQ(book.Colour('A', 14), kNone);
  // The district's payments in their order, then the next district's.
  EXPECT_DOUBLE_EQ(book.Number('A', 16), 100);
  EXPECT_EQ(book.Text('B', 16), "01.03.2019");
  EXPECT_DOUBLE_EQ(book.Number('C', 16), 1);
  EXPECT_EQ(book.Text('D', 16), "22607101001");
  EXPECT_EQ(book.Text('E', 16), kStationary);
  EXPECT_EQ(book.Text('F', 16), "не определен");
  EXPECT_EQ(book.Text('G', 16), "5260000001") << "the INN of the payer's key";
  EXPECT_TRUE(book.IsText('G', 16));
  EXPECT_EQ(book.Text('H', 16), "526001001");
  EXPECT_TRUE(book.IsText('H', 16));
  EXPECT_EQ(book.Text('I', 16), "Завод");
  EXPECT_EQ(book.Text('J', 16), "Плата за НВОС");
  EXPECT_DOUBLE_EQ(book.Number('A', 18), 0) << "a payment taken back in full";
  EXPECT_EQ(book.Text('I', 18), "Фабрика");
  EXPECT_EQ(book.Text('D', 19), "22637101001");
  EXPECT_EQ(book.Format('D', 19), "@");
  EXPECT_EQ(book.Text('A', 20), "");
  EXPECT_TRUE(MoneyCells(ShownCells(), "A", 16, 19));
}

TEST_F(PaymentWorkbooks, KindColumnsAndTheirDetail) {
  CReportBuilder b = Collected(1, 1.0);
  ASSERT_EQ(b.number, 122);
  b._122_Make_Rep();
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('C', 4), "Все КБК. ПНВОС");
  const char* headings[] = {"Сумма",    "КБК2011",      "стац.", "передв.", "сбросы", "отходы",
                            "прочие",   "Платежей",     "Плательщиков", "ОКТМО", "Район"};
  for (char column = 'A'; column <= 'K'; ++column) {
    EXPECT_EQ(book.Text(column, 10), headings[column - 'A']) << column;
    EXPECT_EQ(book.Colour(column, 10), kShaded) << column;
  }
  // Each kind's sum in its column.
  EXPECT_DOUBLE_EQ(book.Number('A', 11), 140);
  EXPECT_DOUBLE_EQ(book.Number('C', 11), 100);
  EXPECT_DOUBLE_EQ(book.Number('F', 11), 40);
  EXPECT_DOUBLE_EQ(book.Number('B', 11), 0);
  EXPECT_DOUBLE_EQ(book.Number('H', 11), 3);
  EXPECT_DOUBLE_EQ(book.Number('I', 11), 2);
  EXPECT_EQ(book.Text('J', 11), "22607");
  EXPECT_DOUBLE_EQ(book.Number('C', 12), 30);
  EXPECT_EQ(book.Text('A', 14), "Детально:");
  EXPECT_EQ(book.Text('G', 15), "ИНН");
  EXPECT_EQ(book.Text('H', 15), "Плательщик");
  EXPECT_EQ(book.Colour('I', 15), kShaded);
  EXPECT_EQ(book.Colour('J', 15), kNone);
  for (int row = 14; row <= 19; ++row)
    for (char column : {'D', 'G'}) EXPECT_EQ(book.Format(column, row), "@") << column << row;
  EXPECT_NE(book.Format('H', 16), "@");
  EXPECT_EQ(book.Text('H', 16), "Завод");
  EXPECT_EQ(book.Text('A', 20), "");
  const XlsxSheet cells = ShownCells();
  EXPECT_TRUE(MoneyCells(cells, "ABCDEFG", 11, 12));
  EXPECT_TRUE(MoneyCells(cells, "A", 16, 19));
  EXPECT_EQ(cells.At("H11").format, "General") << "a count";
  EXPECT_EQ(ShownName(),
            "Платежи ПНВОС по районам от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  EXPECT_TRUE(b.groups.empty()) << "the writer empties the builder";
  EXPECT_EQ(b.title, "");
}

TEST_F(PaymentWorkbooks, KindReportWithoutDetail) {
  struct Case {
    uint16_t detail;
    int16_t number;
  };
  for (const Case c : {Case{0, 122}, Case{1, 123}}) {
    g_shownBooks.clear();
    CReportBuilder b = Collected(c.detail, 1.0);
    b.number = c.number;
    b.Make_Rep();
    SavedBook book(Shown());
    EXPECT_EQ(book.Text('J', 12), "22637") << c.number;
    EXPECT_EQ(book.Text('A', 14), "") << c.number;
  }
}

TEST_F(PaymentWorkbooks, NothingToWriteOrNoOffice) {
  for (const int16_t number : {120, 121, 122, 123}) {
    CReportBuilder empty;
    empty.number = number;
    empty.Make_Rep();
  }
  EXPECT_EQ(boxes.texts, std::vector<std::string>(4, "Данные отсутствуют!"));
  EXPECT_TRUE(g_shownBooks.empty());

  boxes.texts.clear();
  OfficeProcess::SetMissing(true);
  CReportBuilder b = Collected(0, 0);
  b._120_Make_Rep();
  b._131_Make_Rep();
  b._103_Make_Rep();
  EXPECT_EQ(boxes.texts, std::vector<std::string>(3, "Ошибка запуска: Excel."));
  EXPECT_TRUE(g_shownBooks.empty());
}

TEST_F(PaymentWorkbooks, CodesByMonth) {
  _REP_FILTER request = Request(131);
  CReportBuilder b;
  b._131_Fill_Rep_Data(request);
  b._131_Make_Rep();
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('A', 2), "Год отчета:");
  EXPECT_EQ(book.Text('C', 3), "2 из 2");
  EXPECT_EQ(book.Text('A', 6), "КБК");
  EXPECT_EQ(book.Text('B', 6), "Наименование");
  EXPECT_EQ(book.Text('C', 6), "1 месяц");
  EXPECT_EQ(book.Text('N', 6), "12 месяц");
  EXPECT_EQ(book.Colour('O', 6), kShaded);
  EXPECT_EQ(book.Colour('P', 6), kNone);
  EXPECT_TRUE(book.IsText('A', 7));
  EXPECT_EQ(book.Text('A', 7), kStationary);
  EXPECT_EQ(book.Text('B', 7), "Плата за выбросы стационарными объектами");
  EXPECT_DOUBLE_EQ(book.Number('E', 7), 100);
  EXPECT_DOUBLE_EQ(book.Number('G', 7), 30);
  EXPECT_DOUBLE_EQ(book.Number('N', 8), 40);
  EXPECT_EQ(book.Format('A', 9), "@");
  EXPECT_TRUE(MoneyCells(ShownCells(), "CDEFGHIJKLMN", 7, 8));
  EXPECT_EQ(ShownName(), "Поступления по КБК по месяцам 2019 год от " +
                             std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");

  // Without rows the header alone.
  g_shownBooks.clear();
  request.year = 0;
  b._131_Fill_Rep_Data(request);
  b._131_Make_Rep();
  SavedBook empty(Shown());
  EXPECT_EQ(empty.Text('A', 6), "КБК");
  EXPECT_EQ(empty.Text('A', 7), "");
}

TEST_F(PaymentWorkbooks, AccrualsByKindOfAHandFilledBuilder) {
  CReportBuilder b;
  b.number = 103;
  b.title = "2019";
  b.count_text = "1 из 5";
  for (int k = 0; k < 12; ++k) b.amounts[k] = k + 1;
  b.Make_Rep();
  {
    SavedBook book(Shown());
    // The title without an OKATO, the headings.
    const struct {
      char column;
      int row;
      const char* text;
    } texts[] = {{'C', 2, "2019"},      {'E', 2, ""},         {'F', 2, ""},          {'C', 3, "1 из 5"},
                 {'I', 5, "Иные виды"}, {'L', 5, "За период"}, {'B', 7, "начисл."}, {'K', 7, ""},
                 {'N', 7, "Название"},  {'A', 8, ""}};
    for (const auto& t : texts) EXPECT_EQ(book.Text(t.column, t.row), t.text) << t.column << t.row;
    // The totals: paid and accrued of each kind side by side.
    const struct {
      char column;
      double number;
    } totals[] = {{'A', 1}, {'B', 6}, {'C', 2}, {'J', 10}, {'L', 12}};
    for (const auto& t : totals) EXPECT_DOUBLE_EQ(book.Number(t.column, 6), t.number) << t.column;
    // The bands from the totals down; the headings' shade is laid over them last.
    const struct {
      char column;
      int row;
      sal_Int32 colour;
    } colours[] = {{'D', 6, 0xCCFFCC}, {'G', 6, 0xCCFFCC}, {'K', 6, 0xFF99CC}, {'L', 6, 0xFFFF99}, {'E', 6, kNone},
                   {'A', 7, kShaded},  {'D', 7, kShaded},  {'K', 7, kShaded},  {'N', 7, kShaded},  {'O', 7, kNone},
                   {'C', 8, kNone}};
    for (const auto& c : colours) EXPECT_EQ(book.Colour(c.column, c.row), c.colour) << c.column << c.row;
  }
  g_shownBooks.clear();
  b.number = 105;
  b.filter_text = "22401";
  ReportRow row;
  row.text[0] = "005260000001";
  row.text[1] = "Завод";
  row.amount[3] = 7.5;
  b.rows = {row};
  b.Make_Rep();
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('E', 2), "OKATO:");
  EXPECT_TRUE(book.IsText('F', 2));
  EXPECT_EQ(book.Text('F', 2), "22401");
  EXPECT_TRUE(book.IsText('M', 8));
  EXPECT_EQ(book.Text('M', 8), "5260000001");
  EXPECT_EQ(book.Text('N', 8), "Завод");
  EXPECT_DOUBLE_EQ(book.Number('G', 8), 7.5);
  EXPECT_EQ(book.Colour('C', 9), kNone);
  EXPECT_EQ(book.Colour('C', 8), 0xCCFFCC);
  EXPECT_TRUE(MoneyCells(ShownCells(), "ABCDEFGHIJKL", 8, 8));
  EXPECT_EQ(ShownName(), "Оплачено и начислено по видам платежа 2019 от " +
                             std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + " (2).xlsx")
      << "the second of its name";
}

}  // namespace
