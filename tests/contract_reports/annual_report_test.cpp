// "Годовой отчет": the person blocks and their month figures, and the workbook's layout
// read back.

#include "contract_reports/annual_report.h"
#include "contract_reports_test_base.h"

namespace annual_report_test {

using AnnualReport = ContractReportsTest;

// The palette's 27 (yellow) and 28 (cyan) repeat its 6 and 8, which the sheet reads back.
const long kYellow = 6, kCyan = 8;

CTime Day(int year, int month, int day) { return Midnight(year, month, day); }

_PLATA_REC Line(int32_t bn, CTime date, double sum, int32_t person = 5) {
  _PLATA_REC line;
  line.bn = bn;
  line.data = date;
  line.sum = sum;
  line.iotv = person;
  line.otv = "Иванов И.И.";
  return line;
}
_PLATA_REC Paid(_PLATA_REC line, CTime date, double sum) {
  line.bn_pp = 1;
  line.data_pp = date;
  line.sum_bn = sum;
  return line;
}
_PLATA_REC Acted(_PLATA_REC line, CTime date) {
  line.act = 1;
  line.act_data = date;
  return line;
}

void Add(ContractReportBase& base, _DOG_REC dog, std::vector<_PLATA_REC> lines = {}) {
  for (_PLATA_REC& line : lines) line.d_type = dog.type;
  dog.plata_v = std::move(lines);
  base.dog_v.push_back(dog);
}

// Person 5 with a contract of type 1 and its lines, a lineless contract of type 2; a
// contract of person 6, who has no line; person 8 of the same name with one line.
ContractReportBase Base() {
  ContractReportBase base;
  Add(base, Contract(1, Day(2024, 3, 1), 1, 5),
      {
          Paid(Line(1, Day(2024, 11, 10), 100.0), Day(2025, 2, 5), 100.0),  // invoiced November, paid next year
          Acted(Line(0, Day(2024, 3, 5), 30.0), Day(2024, 5, 10)),            // paid March, closed May
          Acted(Line(0, Day(2024, 3, 6), 7.0), Day(2025, 3, 1)),              // closed next year
          Acted(Line(1, Day(2024, 4, 1), 50.0), Day(2024, 4, 2)),             // act without a payment order
          Acted(Line(0, Day(2023, 12, 20), 9.0), Day(2024, 1, 15)),           // paid last year, closed January
          Line(0, Day(2022, 1, 1), 1.0),                                      // of no date in the year
      });
  Add(base, Contract(2, Day(2024, 6, 1), 2, 5));
  Add(base, Contract(3, Day(2024, 2, 1), 1, 6));
  Add(base, Contract(4, Day(2023, 2, 1), 1, 8), {Line(0, Day(2024, 8, 1), 4.0, 8)});
  return base;
}

const _YEAR_MONTH_SUMS& Month(const _YEAR_TYPE_ROW& row, int month) {
  return row.months[static_cast<size_t>(month - 1)];
}

TEST_F(AnnualReport, MonthFigures) {
  const auto groups = CollectAnnualGroups(Base(), 2024, 3000, 3000, -1);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].iotv, 5);
  EXPECT_EQ(groups[1].iotv, 8);
  EXPECT_EQ(groups[1].otv, groups[0].otv);
  ASSERT_EQ(groups[0].rows.size(), 2u);
  const _YEAR_TYPE_ROW& first = groups[0].rows[0];
  EXPECT_EQ(first.name, "Расчет платы за НВОС");
  EXPECT_DOUBLE_EQ(Month(first, 11).vyst_bn, 100.0);
  EXPECT_DOUBLE_EQ(Month(first, 11).opl_bn, 0.0);
  EXPECT_DOUBLE_EQ(Month(first, 2).opl_all, 0.0);
  EXPECT_DOUBLE_EQ(Month(first, 3).opl_nal, 37.0);
  EXPECT_DOUBLE_EQ(Month(first, 3).opl_all, 37.0);
  EXPECT_DOUBLE_EQ(Month(first, 3).act_sum, 0.0);
  EXPECT_DOUBLE_EQ(Month(first, 5).act_sum, 30.0);
  EXPECT_DOUBLE_EQ(Month(first, 4).vyst_bn, 50.0);
  EXPECT_DOUBLE_EQ(Month(first, 4).act_sum, 0.0);
  EXPECT_DOUBLE_EQ(Month(first, 1).act_sum, 9.0);
  EXPECT_DOUBLE_EQ(Month(first, 12).opl_all, 0.0);
  EXPECT_EQ(first.cnt, (std::array<int32_t, 12>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const _YEAR_TYPE_ROW& second = groups[0].rows[1];
  EXPECT_EQ(second.type, 2);
  EXPECT_EQ(second.name, "Проект НООЛР");
  EXPECT_EQ(second.cnt[5], 1);
  EXPECT_DOUBLE_EQ(Month(second, 6).opl_all, 0.0);
  // The contract of 2023 is not counted; person 6 has no block.
  EXPECT_EQ(groups[1].rows[0].cnt, (std::array<int32_t, 12>{}));

  const auto next = CollectAnnualGroups(Base(), 2025, 3000, 3000, -1);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_DOUBLE_EQ(Month(next[0].rows[0], 2).opl_bn, 100.0);
  EXPECT_DOUBLE_EQ(Month(next[0].rows[0], 2).opl_all, 100.0);
  EXPECT_DOUBLE_EQ(Month(next[0].rows[0], 3).act_sum, 7.0);
}

TEST_F(AnnualReport, Filters) {
  struct Case {
    int16_t user;
    int32_t type, subdivision;
    std::vector<int32_t> persons;
    size_t firstRows;
  };
  const Case cases[] = {
      {3000, 1, -1, {5, 8}, 2},  // the type-2 contract still counted in its own row
      {8, 3000, -1, {8}, 1},   {-1, 3000, -1, {}, 0}, {3000, -1, -1, {}, 0},
      {3000, 3000, 2, {}, 0},  {3000, 2, -1, {}, 0},
  };
  for (const Case& c : cases) {
    const auto groups = CollectAnnualGroups(Base(), 2024, c.user, c.type, c.subdivision);
    std::vector<int32_t> persons;
    for (const auto& group : groups) persons.push_back(group.iotv);
    EXPECT_EQ(persons, c.persons) << c.user << " " << c.type << " " << c.subdivision;
    if (!groups.empty()) {
      EXPECT_EQ(groups[0].rows.size(), c.firstRows) << c.user << " " << c.type;
    }
  }
}

TEST_F(AnnualReport, EmptyWorkbook) {
  // No person chosen is said, and no sheet of zeros follows the word.
  MakeAnnualReport(Base(), 2024, -1, 3000, -1);
  EXPECT_TRUE(g_shownReports.empty());
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Данные отсутствуют!\n\nНе выбран исполнитель (поле «Исп.»)."});
  MakeAnnualReport(Base(), 2030, 3000, 3000, -1);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 1, 1), std::vector<std::string>{"Отчетный год: 2030"});
  EXPECT_EQ(RowOf(*book, 2, 4), (std::vector<std::string>{"Месяц:", "1", "", "2"}));
  EXPECT_EQ(CellOf(book->sheet, "X2"), "12");
  EXPECT_EQ(RowOf(*book, 3, 4), (std::vector<std::string>{"", "сумма", "шт.", "сумма"}));
  EXPECT_EQ(RowOf(*book, 4, 4), (std::vector<std::string>{"Всего договоров:", "", "0", ""}));
  EXPECT_EQ(CellOf(book->sheet, "Y4"), "0");
  const char* labels[] = {"закрыто актом:", "оплачено всего:", "оплачено нал:", "оплачено безнал:",
                          "выставлено безнал:"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(RowOf(*book, 5 + i, 3), (std::vector<std::string>{labels[i], "0", ""}));
    EXPECT_EQ(CellOf(book->sheet, ("X" + std::to_string(5 + i)).c_str()), "0");
  }
  EXPECT_EQ(CellOf(book->sheet, "A12"), "");
  struct Fill {
    const char* cell;
    long colour;
  };
  for (const Fill& f : {Fill{"A4", 24}, Fill{"A5", kYellow}, Fill{"D5", kYellow}, Fill{"X5", kYellow}, Fill{"Y5", -4142},
                        Fill{"B2", 40}, Fill{"C12", 40}, Fill{"W12", 40}, Fill{"B13", -4142}, Fill{"D2", -4142},
                        Fill{"B5", kYellow}, Fill{"A6", -4142}})
    EXPECT_EQ(ColourOf(book->sheet, f.cell), f.colour) << f.cell;
}

TEST_F(AnnualReport, PersonBlocks) {
  MakeAnnualReport(Base(), 2024, 3000, 3000, -1);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(CellOf(book->sheet, "G4"), "1");   // March
  EXPECT_EQ(CellOf(book->sheet, "M4"), "1");   // June
  EXPECT_EQ(CellOf(book->sheet, "E4"), "0");   // person 6's February contract
  EXPECT_EQ(CellOf(book->sheet, "J5"), "30");  // May, closed by act
  EXPECT_EQ(CellOf(book->sheet, "F6"), "37");
  EXPECT_EQ(CellOf(book->sheet, "P7"), "4");  // person 8, August
  EXPECT_EQ(CellOf(book->sheet, "V9"), "100");
  // Person 5: name, closed by act, two types of seven rows each.
  EXPECT_EQ(RowOf(*book, 12, 1), std::vector<std::string>{"Иванов И.И."});
  EXPECT_EQ(RowOf(*book, 13, 2), (std::vector<std::string>{"Закрыто актом", "9"}));
  EXPECT_EQ(RowOf(*book, 14, 7), (std::vector<std::string>{"Расчет платы за НВОС", "", "0", "", "0", "", "1"}));
  EXPECT_EQ(CellOf(book->sheet, "A15"), "закрыто актом:");
  EXPECT_EQ(CellOf(book->sheet, "A19"), "выставлено безнал:");
  EXPECT_EQ(CellOf(book->sheet, "V19"), "100");
  EXPECT_EQ(CellOf(book->sheet, "A20"), "");
  EXPECT_EQ(RowOf(*book, 21, 1), std::vector<std::string>{"Проект НООЛР"});
  EXPECT_EQ(CellOf(book->sheet, "M21"), "1");
  EXPECT_EQ(CellOf(book->sheet, "A28"), "");
  // Person 8 from row 29; the stripes end at row 39, where a next block would begin.
  EXPECT_EQ(RowOf(*book, 29, 1), std::vector<std::string>{"Иванов И.И."});
  EXPECT_EQ(CellOf(book->sheet, "P33"), "4");
  // Each month's sums are amounts, its counts beside them whole numbers.
  const XlsxSheet cells(g_shownReports[0]);
  EXPECT_TRUE(MoneyCells(cells, "BDFHJLNPRTVX", 5, 9));
  EXPECT_EQ(cells.At("G4").format, "General");
  EXPECT_EQ(ShownFileName(g_shownReports[0]),
            "Годовой отчет по договорам от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  struct Fill {
    const char* cell;
    long colour;
  };
  for (const Fill& f : {Fill{"A12", 24}, Fill{"B12", 40}, Fill{"D12", -4142}, Fill{"D13", kYellow}, Fill{"Y13", kYellow},
                        Fill{"C13", 40}, Fill{"D14", kCyan}, Fill{"Y21", kCyan}, Fill{"D15", -4142}, Fill{"A29", 24},
                        Fill{"V39", 40}, Fill{"V40", -4142}})
    EXPECT_EQ(ColourOf(book->sheet, f.cell), f.colour) << f.cell;
}

}  // namespace annual_report_test
