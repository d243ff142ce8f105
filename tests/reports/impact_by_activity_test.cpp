// The impact by economic activity (523): the payer's first OKVED code, read once per
// INN, the rows per code and kind with their objects counted, the four sheets and
// their order.

#include "office/workbook_texts.h"
#include "payments/c_org.h"
#include "refbooks/classifiers.h"
#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

// Computed values the tests can foresee: stationary and discharge rows 1, 2 and 3 of
// mass and charge per tonne within, temporary and over; mobile 5 a unit; waste placed
// half within and half over the limit, charged 10 and 20 a tonne, by hand 999.
void ActivityStandIn(const EnterpriseData&, PeriodData& p) {
  // The parameter is auto because stationary and discharge rows are different types with the same
  // field names. A mass of 2 gives parts 2, 4 and 6, for mass and for charge alike.
  auto emission = [](auto& r) {
    r.mass_norm = r.M;
    r.mass_temp = 2 * r.M;
    r.mass_over = 3 * r.M;
    r.pay_norm = r.M;
    r.pay_temp = 2 * r.M;
    r.pay_over = 3 * r.M;
  };
  for (StationaryEmissionRow& r : p.ST.rows) emission(r);
  for (DischargeRow& r : p.VD.rows) emission(r);
  for (DischargeRow& r : p.LV.rows) emission(r);
  for (MobileSourceRow& r : p.PRB.rows) r.amount = 5 * r.M;
  for (WasteBlock* block : {&p.OT, &p.TKO})
    for (WasteRow& r : block->rows) {
      r.mass_lim1 = r.OS / 2;
      r.mass_over = r.OS / 2;
      r.pay_lim1 = 10 * r.mass_lim1;
      r.pay_over = 20 * r.mass_over;
    }
}

// The fixture replaces two things the report reads from outside the sites, the recalculation and
// the OKVED classifier, and puts both back to empty in the destructor so that later tests do not
// inherit them.
class ImpactByActivity : public SummaryReportsTest {
 protected:
  ImpactByActivity() {
    SetReportRecalc(ActivityStandIn);
    DropFixtureSites();
    // With a single entry, the name lookup succeeds for exactly "20.14"; any other spelling or
    // code must give an empty name.
    okved2_v = {{"20.14", "Производство прочих основных органических химических веществ"}};
  }
  ~ImpactByActivity() override {
    SetReportRecalc(nullptr);
    okved2_v.clear();
  }
  // The helper returns void because ASSERT_TRUE needs it; a failed save ends only this helper, and
  // the test goes on with the failure recorded.
  static void Payer(const char* inn, const char* okved) {
    C_org payer;
    payer.INN = inn;
    payer.N = "Плательщик";
    payer.OKVED2014 = okved;
    ASSERT_TRUE(payer.Save());
  }
  static std::string Period(const std::string& body) { return "<OTP Y=\"2019\" K=\"1\">" + body + "</OTP>"; }
};

// Two rows in one object, 3 in total mass, which lets the tests tell a count of objects from a
// count of rows.
const char* const kAir = "<ST><E C=\"301\" M=\"1\" /><E C=\"330\" M=\"2\" /></ST>";

TEST_F(ImpactByActivity, RowsByCodeAndKind) {
  // Only the first code of the list matters, and its comma is turned into a point, so this payer
  // and the next one fall into the same "20.14" group.
  Payer("000523000001", "20,14;46.71");
  Payer("000523000002", "20.14;");
  Payer("000523000003", "35.11");
  AddSite("000523000001", 1, "",
          Period(std::string(kAir) + "<PR><E C=\"1\" M=\"4\" /></PR>" +
                 "<VD><E C=\"1\" M=\"1\" KOR=\"0.5\" /></VD><LV><E C=\"2\" M=\"2\" /></LV>" +
                 "<OT><E F4=\"40211001624\" O=\"4\" OS=\"2\" OP=\"1\" H_P=\"1\" S_P=\"999\" /></OT>" +
                 "<TKO><E F4=\"73310001724\" O=\"4\" OS=\"100\" /></TKO>"));
  AddSite("000523000002", 1, "", Period("<ST><E C=\"301\" M=\"10\" /></ST>"));
  AddSite("000523000003", 1, "", Period("<ST><E C=\"301\" M=\"1\" /></ST>"));
  AddSite("000523000004", 1, "", Period("<ST><E C=\"301\" M=\"1\" /></ST>"));  // no payer file
  const CReportBuilder b = Collect(Range(523, 2019, 1, 2019, 4));
  // The map makes the checks independent of row order; its pointers stay valid because b is const
  // and its rows are not touched again.
  std::map<std::pair<std::string, int>, const ReportRow*> rows;
  for (const ReportRow& row : b.rows) rows[{row.text[6].str(), row.num[0]}] = &row;
  // Four kinds for 20.14, and the stationary kind alone for 35.11 and for "-".
  ASSERT_EQ(rows.size(), 6u);
  const ReportRow& air = *rows.at({"20.14", 1});
  // Three stationary rows come from two objects, so the count is 2.
  EXPECT_EQ(air.num[1], 2);
  EXPECT_EQ(air.text[4], "") << "the first payer's \"20,14\" is looked up before its comma becomes a point";
  // The masses are 1 + 2 + 10 = 13. The first value is that plain mass, followed by its three
  // parts 13, 26 and 39; then comes the whole charge 78 = 13 + 26 + 39 and its parts.
  EXPECT_EQ(std::vector<double>(air.amount, air.amount + 8), (std::vector<double>{13, 13, 26, 39, 78, 13, 26, 39}));
  const ReportRow& water = *rows.at({"20.14", 3});
  EXPECT_EQ(water.num[1], 1);
  EXPECT_DOUBLE_EQ(water.amount[0], 3);
  // Masses 1 and 2 from VD and LV are joined in one kind; their charges are 6 and 12, and KOR is
  // taken off the sum.
  EXPECT_DOUBLE_EQ(water.amount[4], 17.5) << "the three parts 18 less KOR 0.5";
  const ReportRow& waste = *rows.at({"20.14", 4});
  // The 2 tonnes split into 1 within and 1 over the limit, charged 10 and 20, hence 30; neither
  // S_P of 999 nor the 100 tonnes of TKO appears.
  EXPECT_EQ(std::vector<double>(waste.amount, waste.amount + 8), (std::vector<double>{2, 1, 1, 3, 30, 10, 20, 0}))
      << "the computed charges, not the one entered by hand; the TKO block adds nothing";
  EXPECT_DOUBLE_EQ(rows.at({"20.14", 2})->amount[4], 20);
  EXPECT_EQ(rows.at({"35.11", 1})->text[4], "");
  // A site without a payer file is kept under "-", which serves as both code and name.
  EXPECT_EQ(rows.at({"-", 1})->text[4], "-");
  EXPECT_EQ(rows.at({"-", 1})->num[1], 1);
}

// The order of codes is not that of plain text, which would put "20.14" before "3.1". The sites
// have stationary rows only, yet the other three sheets are still written with their headings and
// an empty first data row.
TEST_F(ImpactByActivity, FourSheetsInOrder) {
  Payer("000523000001", "20.14");
  Payer("000523000002", "3.1");
  AddSite("000523000001", 1, "", Period(kAir));
  AddSite("000523000002", 1, "", Period(kAir));
  AddSite("000523000003", 1, "", Period(kAir));
  CReportBuilder b = Collect(Range(523, 2019, 1, 2019, 4));
  b.title = "с 2019/1 по 2019/4";
  // Emptied so that the size check below counts only the book shown by this call.
  g_shownBooks.clear();
  b.Make_Rep();
  ASSERT_EQ(g_shownBooks.size(), 1u);
  std::unique_ptr<WorkbookTexts> book = OpenWorkbookTexts(cp1251::FromUtf8(g_shownBooks[0]).c_str());
  ASSERT_TRUE(book);
  const struct {
    int sheet;
    const char* cell;
    const char* text;
  } cells[] = {{1, "A1", "НВОС по ОКВЭД:"}, {1, "C1", "Раздел СТАЦИОНАРНЫЕ"}, {1, "C3", "с 2019/1 по 2019/4"},
               {1, "H7", "Начислено, руб."}, {1, "K8", "Сверх лим."}, {1, "A9", "-"}, {1, "A10", "3.1"},
               {1, "A11", "20.14"}, {1, "C11", "1"}, {1, "D11", "3"}, {1, "A12", ""},
               {2, "A1", "СВОДНЫЙ ОТЧЕТ:"}, {2, "C1", "Раздел ПЕРЕДВИЖНЫЕ"}, {2, "E7", "Начислено, руб."},
               {2, "E8", "Всего"}, {2, "A9", ""}, {3, "C1", "Раздел СБРОСЫ"}, {3, "F8", "ВСС"},
               {4, "C1", "Раздел ОТХОДЫ"}, {4, "E7", "Масса, Т"}, {4, "D8", "Образовано, т"}, {4, "J8", "Сверх лим."},
               {4, "A9", ""}};
  for (const auto& c : cells) EXPECT_EQ(book->Text(c.sheet, c.cell), c.text) << c.sheet << " " << c.cell;
  // The charges are amounts, the masses before them are not.
  const XlsxSheet stationary = ShownCells(1);
  // Rows 9 to 11 are the three codes; column D holds a mass and so stays in the General format.
  EXPECT_TRUE(MoneyCells(stationary, "HIJK", 9, 11));
  EXPECT_EQ(stationary.At("D11").format, "General");
  EXPECT_EQ(ShownName(), "НВОС по ОКВЭД с 2019-1 по 2019-4 от 17.05.2024.xlsx");
}

}  // namespace
