// Report 533, the arrears and penalties of the selected payers: the record each payer's
// calculation gets, the rows it leaves, the sheet; and one payer through the real
// penalty calculation.

#include <filesystem>
#include <map>
#include <string>

#include "documents/settlement/arrears_report.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "reports/reports_fixture.h"
#include "platform/text/cp1251.h"
#include "saved_book.h"

namespace {

struct Totals {
  double penalties, arrears;
};
// The stand-in's totals by payer key, and the records it was given.
std::map<std::string, Totals> g_totals;
std::vector<EnterprisePaymentData> g_records;

// Stores the record before filling in any totals, so g_records shows what the report handed over,
// not what the calculation answered. A payer without an entry in g_totals keeps its record
// unchanged.
void StandIn(EnterprisePaymentData& record) {
  g_records.push_back(record);
  const auto found = g_totals.find(record.key.GetString());
  if (found == g_totals.end()) return;
  record.penalty_total = found->second.penalties;
  record.arrears_total = found->second.arrears;
}

class ArrearsReport : public ReportsTest {
 protected:
  // Both globals outlive a test, so they are emptied here; otherwise one test's records would be
  // counted in the next.
  ArrearsReport() {
    RegisterArrearsReport();
    SetArrearsCalculation(StandIn);
    g_totals.clear();
    g_records.clear();
  }
  ~ArrearsReport() override { SetArrearsCalculation(nullptr); }

  static _REP_FILTER Span(CTime from, CTime to) {
    _REP_FILTER request = Request(533);
    request.post_from = from;
    request.post_to = to;
    request.title = "Максимальные Пени за период";
    return request;
  }
};

// Five payers are in the list and four are selected. The fifth has large totals, so it would show
// up at once if the selection were ignored. The first is selected and calculated, but both its
// amounts are below one kopeck and it leaves no row.
TEST_F(ArrearsReport, RowsAndTheRecordOfEachPayer) {
  const struct {
    const char* key;
    const char* name;
    const char* address;
    const char* actual;
    Totals totals;
  } payers[] = {
      {kA, "Завод", "Адрес", "Фактический", {0.009, 0.004}},  // no row
      {kB, "", "Город", "", {5, 0}},
      {kC, "Фабрика", "", "", {0, 0.02}},
      {"005260000004", "Комбинат", "", "", {12.5, 300}},
      {"005260000005", "Не выбран", "", "", {99, 99}},
  };
  for (const auto& p : payers) {
    // The reference is used only until the next AddPayer call, so it does not matter whether that
    // call moves the payers added earlier.
    C_org& payer = AddPayer(p.key, p.name);
    payer.A = p.address;
    payer._A = p.actual;
    g_totals[p.key] = p.totals;
  }
  _REP_FILTER request = Span(Midnight(2019, 1, 1), Midnight(2019, 12, 31));
  request.list_v = {kA, kB, kC, "005260000004"};
  const CReportBuilder b = Collected(request);
  EXPECT_EQ(b.number, 533);
  EXPECT_EQ(b.title, "Максимальные Пени за период");
  EXPECT_EQ(b.count_text, "4 из 5");
  EXPECT_EQ(b.counters[0], 5);
  // Counts the payers calculated, not the rows: four here, though only three rows remain.
  EXPECT_EQ(b.counters[1], 4);
  ASSERT_EQ(g_records.size(), 4u);
  for (size_t i = 0; i < g_records.size(); ++i) {
    const EnterprisePaymentData& r = g_records[i];
    // The selected payers are the first four of the table in the same order, so one index serves
    // both.
    EXPECT_EQ(r.key, payers[i].key);
    EXPECT_EQ(r.DPS, Midnight(2019, 1, 1));
    EXPECT_EQ(r.DPE, Midnight(2019, 12, 31));
    EXPECT_DOUBLE_EQ(r.ST_REF, 8.25);
    EXPECT_EQ(r.UPP, 1);
    EXPECT_EQ(r.AFD, 1);
    EXPECT_TRUE(r.M.IsEmpty() && r.OKATO.IsEmpty() && r.KPP.IsEmpty());
    EXPECT_DOUBLE_EQ(r.penalty_total, 0) << "a fresh record for each payer";
  }
  // By penalties, the smallest first.
  ASSERT_EQ(b.rows.size(), 3u);
  // Added as 5, 0 and 12.5 in penalties, the rows come out as 0, 5 and 12.5. An empty name or
  // address is shown as a dash, and arrears of 0.02 are enough for a row without penalties.
  const struct {
    const char *key, *name, *address;
    double penalties, arrears;
  } expected[] = {{kC, "Фабрика", "-", 0, 0.02}, {kB, "-", "Город", 5, 0}, {"005260000004", "Комбинат", "-", 12.5, 300}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(b.rows[i].text[0], expected[i].key) << i;
    EXPECT_EQ(b.rows[i].text[1], expected[i].name) << i;
    EXPECT_EQ(b.rows[i].text[2], expected[i].address) << i;
    EXPECT_DOUBLE_EQ(b.rows[i].amount[0], expected[i].penalties) << i;
    EXPECT_DOUBLE_EQ(b.rows[i].amount[1], expected[i].arrears) << i;
  }
}

// The request is built just as in the tests below, where the one payer added does get a row or is
// counted. Here no payer is added, so the calculation is not called even once.
TEST_F(ArrearsReport, WithoutSelectionNothingIsCalculated) {
  const CReportBuilder b = Collected(Span(Midnight(2019, 1, 1), Midnight(2019, 12, 31)));
  EXPECT_TRUE(b.rows.empty());
  EXPECT_TRUE(b.count_text.IsEmpty());
  EXPECT_EQ(b.counters[0], 0);
  EXPECT_TRUE(g_records.empty());
}

TEST_F(ArrearsReport, Workbook) {
  C_org& a = AddPayer(kA, "Завод");
  a._A = "Улица";
  // Money cells hold kopecks, whatever decimals the calculation left.
  g_totals[kA] = {8.2512, 2999.996};
  EXPECT_EQ(Run(Span(Midnight(2019, 1, 1), Midnight(2019, 12, 31))), "");
  const std::string shown = Shown();
  // The name on disk is UTF-8 and is converted to compare with the expected text. Its date is the
  // day of the run, not a day of the period.
  EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(shown).filename().string()),
            "Пени и недоимка от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  SavedBook book(shown);
  const char* labels[] = {"Сформирован:", "Период:", "Выборка:"};
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(book.Text('A', row), labels[row - 1]);
  EXPECT_EQ(book.Text('C', 2), "Максимальные Пени за период");
  EXPECT_EQ(book.Text('C', 3), "1 из 1");
  const char* headers[] = {"ИНН", "Название", "Адрес", "Пени", "Недоимка"};
  for (char column = 'A'; column <= 'E'; ++column) EXPECT_EQ(book.Text(column, 5), headers[column - 'A']);
  // Column H lies past the last header, in E, so the header colour runs on beyond the table's
  // columns.
  EXPECT_EQ(book.Colour('H', 5), 0x99CCFF);
  EXPECT_TRUE(book.IsText('A', 6));
  // Skips the two leading characters of the key: a key like 005260000004 would be shown as
  // 5260000004.
  EXPECT_EQ(book.Text('A', 6), kA + 2) << "the INN, not the padded key";
  EXPECT_EQ(book.Text('C', 6), "Улица");
  EXPECT_EQ(book.Number('D', 6), 8.25);
  EXPECT_EQ(book.Number('E', 6), 3000);
  EXPECT_EQ(book.Format('B', 6), "@");
}

// The advance of the first quarter of 2016, a quarter of the payments of 2015, due on
// 20 April and unpaid for ten days at 8.25 percent a year.
TEST_F(ArrearsReport, PenaltiesOfTheSettlementCalculation) {
  SetArrearsCalculation(nullptr);
  C_org& a = AddPayer(kA, "Завод");
  PaymentRecord& basis = Pay(a, kStationary, kSettlement, 12000, Midnight(2015, 12, 10));
  basis.KV = 4;
  basis.YR = 2015;
  // Dated after the end of the requested period; the arrears below stay at the full 3000, so this
  // payment does not reduce them.
  PaymentRecord& later = Pay(a, kStationary, kSettlement, 1, Midnight(2016, 10, 10));
  later.KV = 3;
  later.YR = 2016;
  // Comes after the quarters and years are set, so that the saved payments carry them.
  SavePayers();
  const CReportBuilder b = Collected(Span(Midnight(2016, 4, 1), Midnight(2016, 4, 30)));
  ASSERT_EQ(b.rows.size(), 1u);
  // The advance is 12000 / 4 = 3000. Ten days at one three-hundredth of 8.25 percent a day give
  // 3000 * 0.0825 / 300 * 10 = 8.25; that the penalty equals the rate is a coincidence of these
  // numbers.
  EXPECT_DOUBLE_EQ(b.rows[0].amount[0], 8.25);
  EXPECT_DOUBLE_EQ(b.rows[0].amount[1], 3000);
}

}  // namespace
