// The boiler-house module: its method file, the emission calculation, the page and the
// extra characteristics dialog.

#include <gtest/gtest.h>

#include <cmath>

#include "common/global_state.h"
#include "common/number_format.h"
#include "inventory/air/methods/boiler_calc.h"
#include "inventory/air/methods/windows/dlg_boiler_extra.h"
#include "inventory/air/methods/windows/dlg_boiler_house.h"
#include "inventory_fixture.h"
#include "platform/sys/file_system.h"
#include "platform/win/combo_box.h"

namespace {

using D = WinTestDriver;

// The method tables of these tests: gas 34 and 35, one deposit, furnaces 22 (gas) and 23 (solid).
const char kBoilerFile[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n"
    "<TAB NAME=\"TGAS\"><E I=\"34\" N=\"Газопровод Ставрополь-Москва\" QR=\"35\" VG=\"10\" VO=\"9\" VH=\"2\"/>"
    "<E I=\"35\" N=\"Природный газ\" QR=\"33,5\" VG=\"10.5\" VO=\"9.25\" VH=\"2.125\"/></TAB>\n"
    "<TAB NAME=\"TTV\"><E I=\"1\" N=\"Кузнецкий\" QR=\"22.5\"/></TAB>\n"
    "<TAB NAME=\"TOPKA\"><E I=\"22\" N=\"Камерная &quot;А&quot;\" Q3=\"0.5\" Q4=\"0\" QM=\"1.25\" IT=\"1\"/>"
    "<E I=\"23\" N=\"Слоевая\" Q3=\"1\" Q4=\"4\" QM=\"0\" IT=\"3\"/></TAB>\n"
    "</SPRAV>\n";

// Base for the calculation and page tests. It points the global table path at a temporary
// directory and records message texts in boxes_. The three method tables are globals too and are
// not read again once filled, so they are emptied before and after each test; otherwise one test
// would compute with the rows of another. The old path is kept in saved_ and put back at the end.
class BoilerTest : public ::testing::Test {
 protected:
  BoilerTest() : saved_(_sprav_patch) {
    _sprav_patch = dir_.path().c_str();
    ClearTables();
  }
  ~BoilerTest() override {
    ClearTables();
    _sprav_patch = saved_;
  }
  static void ClearTables() {
    tgas_v.clear();
    ttv_v.clear();
    topka_v.clear();
  }
  void WriteFile(const std::string& text) { WriteBytes(dir_.file("st_1m.xml"), text); }
  void LoadFixture() {
    WriteFile(kBoilerFile);
    // A fatal assertion in a helper leaves only the helper: the test is marked failed, but its
    // body goes on with whatever tables are there.
    ASSERT_TRUE(LoadBoilerTables());
  }
  // A hot-water gas boiler with the page's defaults and four quarters of consumption.
  static AirInvVid HotWater() {
    AirInvVid p;
    // I3 and I4 are keys into kBoilerFile, furnace 22 and gas 34. Changing the rows there changes
    // the expected numbers of nearly every calculation below.
    p.I1 = 1, p.I2 = 2, p.I3 = 22, p.I4 = 34, p.I5 = 1, p.I6 = 1, p.I7 = 1;
    p.D1 = 3, p.D2 = 5, p.D3 = 1.2, p.D4 = 30, p.D8 = 320, p.D9 = 7;
    // M1 to M4 drive the per-second figures G1 to G4 of the result rows, and K1 to K4 drive the
    // yearly figures M1 to M4. The second quarter is doubled here so that the quarters can be told
    // apart.
    p.M1 = 0.1, p.M2 = 0.2, p.M3 = 0.1, p.M4 = 0.1;
    p.K1 = 10, p.K2 = 20, p.K3 = 30, p.K4 = 40;
    return p;
  }

  TempDir dir_;
  CString saved_;
  MessageRecorder boxes_;
};


TEST_F(BoilerTest, TheMethodFileIsReadByItsRules) {
  WriteFile(
      "<SPRAV><TAB NAME=\"tgas\"><E I=\"1\" QR=\"1\"/></TAB>"
      "<TAB NAME=\"TGAS\"><E I=\"2\" QR=\"1\"/></TAB><TAB NAME=\"TGAS\"><E I=\"34\" QR=\"0,5\"/><E I=\"34\" QR=\"7\"/></TAB>"
      "<TAB NAME=\"TTV\"><E I=\"1\"/></TAB></SPRAV>");
  // No furnaces: the load fails and keeps what it read.
  EXPECT_FALSE(LoadBoilerTables());
  // Two rows prove several rules at once. The lower-case table name is not matched, the second
  // TGAS replaces the first, and both rows numbered 34 are kept.
  ASSERT_EQ(tgas_v.size(), 2u);
  // A decimal comma is accepted: "0,5" reads as 0.5.
  EXPECT_EQ(tgas_v[0].QR, 0.5);
  // With a repeated number the search gives the first row, not the one with QR 7.
  EXPECT_EQ(FindBoilerGasFuel(34), 0);
  EXPECT_EQ(FindBoilerGasFuel(2), -1);
  EXPECT_EQ(FindBoilerFurnace(22), -1);
  // The next page reads the file again; once complete it is not read any more.
  LoadFixture();
  // The rows left by the failed load are replaced, not added to: 2 rows, not 4.
  EXPECT_EQ(tgas_v.size(), 2u);
  EXPECT_EQ(tgas_v[1].QR, 33.5);
  EXPECT_EQ(topka_v[0].N, "Камерная \"А\"");
  WriteFile("broken");
  // All three tables are filled, so the broken file is not noticed. Once they are emptied, the
  // next load does read it and fails.
  EXPECT_TRUE(LoadBoilerTables());
  ClearTables();
  EXPECT_FALSE(LoadBoilerTables());
}

TEST_F(BoilerTest, TheWriterGivesTheGoldenFileAndReadsBack) {
  LoadFixture();
  DeleteFileAt(dir_.file("st_1m.xml").c_str());  // a table gone is written whole
  ASSERT_TRUE(SaveBoilerTables());
  const std::string golden = ReadBytes(FixturePath("inventory/st_1m_golden.xml"));
  // Without this check a missing golden file read as empty text could match an empty output.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadBytes(dir_.file("st_1m.xml")), golden);
  // Emptying the tables forces a real read, so the second save shows that reading and writing
  // together lose nothing, down to the byte.
  ClearTables();
  ASSERT_TRUE(LoadBoilerTables());
  ASSERT_TRUE(SaveBoilerTables());
  EXPECT_EQ(ReadBytes(dir_.file("st_1m.xml")), golden);
}

TEST_F(BoilerTest, AHotWaterBoilerGivesItsFourRows) {
  LoadFixture();
  AirInvVid p = HotWater();
  // A row planted beforehand: the count of 4 below shows that a calculation replaces old rows
  // instead of adding to them.
  p.E_v = {AirInvSubst()};
  ASSERT_TRUE(BoilerHouseCalc(p).Calculate());
  EXPECT_TRUE(boxes_.texts.empty());
  ASSERT_EQ(p.E_v.size(), 4u);
  // The rate per unit of fuel depends on the quarter. Quarter 2 has twice the M of quarter 1, yet
  // its G is 2.34 times as large. Its yearly figure uses the same higher rate: 0.03354 / 20 =
  // 0.001677 against 0.01432 / 10 = 0.001432.
  ExpectSubstanceRow(p.E_v[0], 301, {0.1431930198587638, 0.33542314296416736, 0.1431930198587638, 0.1431930198587638},
            {0.014319301985876378, 0.033542314296416735, 0.04295790595762913, 0.05727720794350551});
  // Row 304 is row 301 times 0.13 / 0.8 in every quarter, for example 0.14319 * 0.1625 = 0.02327.
  ExpectSubstanceRow(p.E_v[1], 304,
            {0.1431930198587638 * 0.13 / 0.8, 0.33542314296416736 * 0.13 / 0.8, 0.1431930198587638 * 0.13 / 0.8,
             0.1431930198587638 * 0.13 / 0.8},
            {0.014319301985876378 * 0.13 / 0.8, 0.033542314296416735 * 0.13 / 0.8, 0.04295790595762913 * 0.13 / 0.8,
             0.05727720794350551 * 0.13 / 0.8});
  // Row 337 is strictly proportional to fuel with factor 8.75: 0.1 * 8.75 = 0.875 for the second,
  // and 10 * 8.75 * 0.001 = 0.0875 for the year.
  ExpectSubstanceRow(p.E_v[2], 337, {0.875, 1.75, 0.875, 0.875}, {0.0875, 0.175, 0.2625, 0.35});
  ExpectSubstanceRow(p.E_v[3], 703, {2.6098534861541078e-08, 5.2197069723082156e-08, 2.6098534861541078e-08, 2.6098534861541078e-08},
            {2.6077672723362385e-09, 5.215534544672477e-09, 7.823301817008715e-09, 1.0431069089344954e-08});
}

TEST_F(BoilerTest, ASteamBoilerOffItsRegimeCard) {
  LoadFixture();
  AirInvVid p = HotWater();
  p.I2 = 1, p.I5 = 3, p.I7 = 0, p.D2 = 4, p.D3 = 1.3, p.D4 = 40;
  ASSERT_TRUE(BoilerHouseCalc(p).Calculate());
  EXPECT_TRUE(boxes_.texts.empty());
  // Here 301 is proportional to fuel, unlike the hot-water boiler: quarter 2 gives exactly twice
  // quarter 1, both per second and, with K2 twice K1, per year.
  ExpectSubstanceRow(p.E_v[0], 301, {0.122451, 0.244902, 0.122451, 0.122451},
            {0.011588887068752333, 0.023177774137504666, 0.03476666120625701, 0.04635554827500933});
  ExpectSubstanceRow(p.E_v[3], 703, {5.536910380361025e-08, 1.107382076072205e-07, 5.536910380361025e-08, 5.536910380361025e-08},
            {5.532484392846747e-09, 1.1064968785693495e-08, 1.659745317854024e-08, 2.212993757138699e-08});
}

TEST_F(BoilerTest, FactorsAndTheirMessages) {
  LoadFixture();
  AirInvVid p = HotWater();
  // The calculator works on p itself. Each change to p below is seen by the next call, and a call
  // can also write back into p, so the order of these steps matters.
  BoilerHouseCalc calc(p);
  // HotWater has I7 set, and then the factor is exactly 1. With I7 and I8 both 0 it is the fixed
  // 1.225.
  EXPECT_EQ(calc.ExcessAirFactor(), 1.0);
  p.I7 = 0;
  p.I8 = 0;
  EXPECT_EQ(calc.ExcessAirFactor(), 1.225);
  // With data the measured value typed beside the box counts: draught 4 for an injection burner.
  p.I8 = 1;
  p.I5 = 2;
  p.D5 = 4;
  EXPECT_NEAR(calc.ExcessAirFactor(), 0.577 * 2, 1e-12);
  p.I5 = 1;
  p.D5 = 5;  // y = 5 - 5 / 0.6 = -3.333...
  // The 0.6 is the load, D1 / D2 = 3 / 5. The terms are 1 + 1 - 1.111, so the factor comes to
  // about 0.889.
  EXPECT_NEAR(calc.ExcessAirFactor(), 1 + 0.3 * (10.0 / 3) - 0.1 * (100.0 / 9), 1e-12);
  p.D4 = 40;
  EXPECT_NEAR(calc.AirTempFactor(), 1.02, 1e-12);
  p.D4 = 25;
  // Air at 25 gives exactly 1, not a value below it.
  EXPECT_EQ(calc.AirTempFactor(), 1.0);
  EXPECT_NEAR(calc.LoadFactor(), 2.2169024, 1e-9);
  p.D1 = 5;
  // D1 equal to D2 is full load. Neither this call nor the one at load 0.6 may raise a message,
  // which the next line checks before the cases that do.
  EXPECT_NEAR(calc.LoadFactor(), 1.012, 1e-9);
  EXPECT_TRUE(boxes_.texts.empty());
  p.D1 = 2;
  // Called only for its message: the load is 2 / 5 = 0.4, below the 0.5 limit.
  calc.LoadFactor();
  p.D2 = 0;
  // A zero D2 would be a division by zero in the load; a message and the fixed factor 2.6 come
  // instead.
  EXPECT_EQ(calc.LoadFactor(), 2.6);
  p.I2 = 1;
  p.D2 = 4;
  EXPECT_NEAR(calc.SpecificNOx(0.1, 35, false), 0.05, 1e-12);
  p.I3 = 99;
  // Furnace 99 is not in the tables. The loss reads as 0, and the process loses its furnace: I3
  // becomes -1, so the lookup changes the data as well.
  EXPECT_EQ(calc.q3(), 0);
  EXPECT_EQ(p.I3, -1);
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{
                              "Относительная нагрузка котла меньше 0.5\n-коэффициент Кд определяется методом интерполяции.",
                              "Ошибка! Не указана нагрузка котла!", "_q3: Не определен тип топки!"}));
}

TEST_F(BoilerTest, NoFurnaceVolumeGivesNoBenzpyreneRatherThanInfinity) {
  LoadFixture();
  AirInvVid p = HotWater();
  p.I6 = 0;
  p.D9 = 0;
  ASSERT_TRUE(BoilerHouseCalc(p).Calculate());
  ASSERT_EQ(p.E_v.size(), 4u);
  // The row stays in the list with zeros, so the process still has four rows and the calculation
  // still succeeds.
  ExpectSubstanceRow(p.E_v[3], 703, {0, 0, 0, 0}, {0, 0, 0, 0});
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Не указан объем топочной камеры! Выброс бенз(а)пирена не рассчитан."});
  // With a volume the largest quarter sets the heat release rate: 35 * 0.2 * 1000 / 20 = 350.
  p.D9 = 20;
  // The recorder collects texts until it is emptied, so the earlier message would otherwise fail
  // the check below.
  boxes_.texts.clear();
  BoilerHouseCalc(p).Calculate();
  EXPECT_TRUE(boxes_.texts.empty());
  EXPECT_GT(p.E_v[3].G1, 0);
}

TEST_F(BoilerTest, OtherFuelsGiveNoRowsAndEmptyTablesChangeNothing) {
  AirInvVid p = HotWater();
  p.E_v = {AirInvSubst()};
  // No tables are loaded and the temporary directory has no method file, so the calculation fails
  // before touching the old row.
  EXPECT_FALSE(BoilerHouseCalc(p).Calculate());
  EXPECT_EQ(p.E_v.size(), 1u);
  LoadFixture();
  // Fuels 2 and 3 count as calculated, yet give no rows. The planted row has to disappear, unlike
  // the failure above, which keeps it.
  for (int fuel : {2, 3}) {
    p.I1 = fuel;
    p.E_v = {AirInvSubst()};
    EXPECT_TRUE(BoilerHouseCalc(p).Calculate());
    EXPECT_TRUE(p.E_v.empty());
  }
  p.I1 = 7;
  BoilerHouseCalc(p).Calculate();
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Не верно указан тип топлива!"});
}

// A gas whose row holds no values is a table not filled in: said, and nothing computed.
TEST_F(BoilerTest, AGasWithoutValuesSaysTheTablesAreNotFilled) {
  WriteFile("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><TAB NAME=\"TGAS\">"
            "<E I=\"34\" N=\"Газопровод (пример)\" QR=\"0\" VG=\"0\" VO=\"0\" VH=\"0\"/></TAB>"
            "<TAB NAME=\"TTV\"><E I=\"1\" N=\"Месторождение\" QR=\"0\"/></TAB>"
            "<TAB NAME=\"TOPKA\"><E I=\"22\" N=\"Топка\" Q3=\"0\" Q4=\"0\" QM=\"0\" IT=\"1\"/></TAB></SPRAV>\n");
  // The load asks only that rows exist, so a file full of zeros loads. The zeros are noticed by
  // the calculation.
  ASSERT_TRUE(LoadBoilerTables());
  AirInvVid p = HotWater();
  p.E_v = {AirInvSubst()};
  EXPECT_TRUE(BoilerHouseCalc(p).Calculate());
  // The planted row survives although the calculation returns true, so the result alone does not
  // tell whether the rows are new.
  EXPECT_EQ(p.E_v.size(), 1u);
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Таблицы методики не заполнены"});
}

// The default data tree's example tables compute the example process.
TEST_F(BoilerTest, TheShippedExampleTablesComputeTheExample) {
  // The shipped directory is found relative to the fixtures. The fixture's destructor restores the
  // path afterwards.
  _sprav_patch = (FixturePath("") + "../../data/base/sprav/").c_str();
  ASSERT_TRUE(LoadBoilerTables());
  AirInvVid p = HotWater();
  EXPECT_TRUE(BoilerHouseCalc(p).Calculate());
  ASSERT_EQ(p.E_v.size(), 4u);
  EXPECT_GT(p.E_v[0].sum_M(), 0);
  EXPECT_TRUE(boxes_.texts.empty());
}

// The boiler page of the only process of a year, opened in the inventory window.
class BoilerPage : public BoilerTest {
 protected:
  // Runs act while the page is open and returns the run, from which Process takes the process as
  // the window left it. The 1 is the method number, the value IM has after a first switch.
  InventoryRun OnPage(AirInvVid process, const std::function<void(CDlg_InvTree&, CDlg_BoilerHouse&)>& act) {
    return RunOnMethodPage<CDlg_BoilerHouse>(driver_, 1, process, act);
  }
  static AirInvVid& Process(InventoryRun& run) { return RunProcess(run); }
  static CString Selected(CWnd* page, int id) {
    auto* list = static_cast<CComboBox*>(page->GetDlgItem(id));
    CString text;
    // Without a selection the text stays empty, so tests can compare with "" to check that nothing
    // is chosen.
    if (list->GetCurSel() >= 0) list->GetLBText(list->GetCurSel(), text);
    return text;
  }
  static bool Shown(CWnd* page, int id) { return IsShown(page, id); }

  WinTestDriver driver_;
};

TEST_F(BoilerPage, AFirstSwitchWritesTheDefaultsAndCalculatesOnce) {
  LoadFixture();
  AirInvVid process;
  // IM is left at 0, which makes this a first switch to the method. The quarters are filled
  // beforehand to show that the defaults do not overwrite them.
  process.K1 = process.K2 = process.K3 = process.K4 = 5;
  InventoryRun run = OnPage(process, [](CDlg_InvTree& tree, CDlg_BoilerHouse& page) {
    EXPECT_EQ(Selected(&page, IDC_BH_FUEL_TYPE), "1. Газ");
    EXPECT_EQ(Selected(&page, IDC_BH_BOILER_TYPE), "2. Водогрейный");
    EXPECT_EQ(Selected(&page, IDC_BH_FURNACE), "22. Камерная \"А\"");
    EXPECT_EQ(Selected(&page, IDC_BH_FUEL), "34. Газопровод Ставрополь-Москва");
    EXPECT_EQ(Selected(&page, IDC_BH_BURNER), "1. Дутевая, напорного типа");
    EXPECT_EQ(D::Text(&page, IDC_BH_AVG), "3");
    EXPECT_EQ(D::Text(&page, IDC_BH_MAX), "5");
    EXPECT_EQ(D::Text(&page, IDC_BH_SECOND), FormatNumber(0.1));
    // The year box shows the sum of the quarters: 4 * 5 = 20.
    EXPECT_EQ(D::Text(&page, IDC_BH_YEAR), "20");
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"301", "304", "337", "703"}));
    // Only gas furnaces are offered.
    EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(IDC_BH_FURNACE))->GetCount(), 1);
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.IM, 1);
  EXPECT_EQ(p.I3, 22);
  EXPECT_EQ(p.D8, 320);
  EXPECT_EQ(p.M4, 0.1);
  EXPECT_EQ(p.K1, 5);
  EXPECT_EQ(p.E_v.size(), 4u);
  // Writing the defaults and calculating count as a single change.
  EXPECT_EQ(run.changed, 1);
}

TEST_F(BoilerPage, TheLayoutFollowsTheFuelType) {
  LoadFixture();
  AirInvVid process = HotWater();
  process.IM = 1;
  OnPage(process, [](CDlg_InvTree&, CDlg_BoilerHouse& page) {
    // Choose takes a list index from 0, while the stored fuel type starts at 1: index 1 is fuel 2,
    // index 2 is fuel 3.
    D::Choose(&page, IDC_BH_FUEL_TYPE, 1);
    EXPECT_EQ(D::Text(&page, IDC_BH_FUEL_LABEL), "Изкотовитель");
    EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(IDC_BH_FUEL))->GetCount(), 0);
    EXPECT_TRUE(Shown(&page, IDC_BH_AVG));
    EXPECT_TRUE(Shown(&page, IDC_BH_BURNER));
    D::Choose(&page, IDC_BH_FUEL_TYPE, 2);
    EXPECT_EQ(D::Text(&page, IDC_BH_FUEL_LABEL), "Месторождение");
    // Fuel 34 is no deposit: the list is filled but keeps no selection.
    EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(IDC_BH_FUEL))->GetCount(), 1);
    EXPECT_EQ(Selected(&page, IDC_BH_FUEL), "");
    EXPECT_FALSE(Shown(&page, IDC_BH_AVG));
    EXPECT_FALSE(Shown(&page, IDC_BH_BOILER_TYPE));
    // The process still names furnace 22, which is for gas and not offered for solid fuel, so
    // nothing is selected.
    EXPECT_EQ(Selected(&page, IDC_BH_FURNACE), "");
    // Gas goes first, because the boiler type is hidden for solid fuel. Index 0 is then the steam
    // boiler, whose load has a label of its own.
    D::Choose(&page, IDC_BH_FUEL_TYPE, 0);
    D::Choose(&page, IDC_BH_BOILER_TYPE, 0);
    EXPECT_EQ(D::Text(&page, IDC_BH_LOAD_LABEL), "Паропроизводительность, т/ч");
  });
}

TEST_F(BoilerPage, AnExistingProcessIsShownUncalculatedAndTypingRecalculates) {
  LoadFixture();
  AirInvVid process = HotWater();
  // With IM already 1 the page takes the process as its own: no defaults are written, and the
  // stored row 2902 stays in the grid until something is typed.
  process.IM = 1;
  process.E_v = {Substance(2902, {1}, {1})};
  InventoryRun run = OnPage(process, [](CDlg_InvTree& tree, CDlg_BoilerHouse& page) {
    EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"2902"});
    // The minus sign is dropped, and the yearly amount is shared equally among the quarters: 8 / 4
    // = 2 in each.
    D::Retype(&page, IDC_BH_YEAR, "-8");
    EXPECT_EQ(D::Text(&page, IDC_BH_YEAR), "8");
    // The quarter boxes have consecutive ids, so K1 + 2 is the third quarter.
    EXPECT_EQ(D::Text(&page, IDC_BH_K1 + 2), "2");
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"301", "304", "337", "703"}));
    D::Retype(&page, IDC_BH_MAX, "-4");
    EXPECT_EQ(D::Text(&page, IDC_BH_MAX), "4");
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.K1, 2);
  EXPECT_EQ(p.K4, 2);
  EXPECT_EQ(p.D2, 4);
  // The 8.75 of row 337 again, now with 2 in the quarter: 8.75 * 0.001 * 2 = 0.0175.
  EXPECT_NEAR(p.E_v[2].M1, 8.75 * 0.001 * 2, 1e-12);
}

TEST_F(BoilerPage, WithoutTablesAFirstSwitchChangesNothing) {
  // A root element without tables makes the load fail.
  WriteFile("<SPRAV/>");
  AirInvVid process;
  process.E_v = {Substance(2902, {1}, {1})};
  InventoryRun run = OnPage(process, [](CDlg_InvTree&, CDlg_BoilerHouse&) {});
  // The process keeps its fuel type 0, which the page names.
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Ошибка загрузки справочника Котельные. Газ.!",
                                                    "Не верно указан тип топлива!", "Не верно указан тип топлива!"}));
  const AirInvVid& p = Process(run);
  // The switch of method is kept even though the tables are missing. The defaults are not written,
  // so I3 stays 0, and the old row survives.
  EXPECT_EQ(p.IM, 1);
  EXPECT_EQ(p.I3, 0);
  ASSERT_EQ(p.E_v.size(), 1u);
  EXPECT_EQ(p.E_v[0].I, 2902);
}

TEST_F(BoilerPage, TheHiddenWriterSaysWhenItFails) {
  LoadFixture();
  AirInvVid process = HotWater();
  process.IM = 1;
  OnPage(process, [this](CDlg_InvTree&, CDlg_BoilerHouse& page) {
    page.OnBtnSaveTables();
    EXPECT_TRUE(boxes_.texts.empty());
    // This directory does not exist, so the file cannot be created.
    _sprav_patch = (dir_.path() + "missing/").c_str();
    page.OnBtnSaveTables();
    // The working path is put back before the page closes, so the rest of the run uses the real
    // directory.
    _sprav_patch = dir_.path().c_str();
  });
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Ошибка записи файла!\n\n" +
                                                    ShownPath(dir_.file("missing/st_1m.xml").c_str()).str()});
}

TEST_F(BoilerPage, TheExtraDialogCopiesBackOnlyAChangeConfirmed) {
  LoadFixture();
  AirInvVid process = HotWater();
  process.IM = 1;
  process.I7 = 0;
  process.I5 = 2;
  // Two answers are queued for the same dialog and used in turn: the first opening is cancelled,
  // the second confirmed.
  driver_.OnModal(IDD_BOILER_EXTRA, [](CDialog& dialog) {
    // An injection burner off its regime card: the draught is asked for.
    EXPECT_EQ(D::Text(&dialog, IDC_BX_O2_BOX), "Имеются данные о разрежение в топке");
    EXPECT_FALSE(dialog.GetDlgItem(IDC_BX_O2)->IsWindowVisible());
    // The heat release box is shown and the volume box hidden because the process has I6 set to 1.
    EXPECT_TRUE(dialog.GetDlgItem(IDC_BX_QV)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_BX_VOLUME)->IsWindowVisible());
    D::Retype(&dialog, IDC_BX_ALPHA, "-1,3");
    // The minus is dropped and the comma taken as the decimal sign, so "-1,3" becomes 1.3.
    EXPECT_EQ(D::Text(&dialog, IDC_BX_ALPHA), FormatNumber(1.3));
    D::Click(&dialog, IDCANCEL);
  });
  driver_.OnModal(IDD_BOILER_EXTRA, [](CDialog& dialog) {
    // The measured value is hidden until this box is ticked, so the click has to come before
    // typing into it.
    D::Click(&dialog, IDC_BX_O2_BOX);
    EXPECT_EQ(D::Text(&dialog, IDC_BX_O2_LABEL), "разрежение в топке, кгс/кв.м (мм. вод. ст.)");
    D::Retype(&dialog, IDC_BX_O2, "4");
    D::Retype(&dialog, IDC_BX_ALPHA, "-1,3");
    D::Click(&dialog, IDOK);
  });
  InventoryRun run = OnPage(process, [](CDlg_InvTree&, CDlg_BoilerHouse& page) {
    D::Click(&page, IDC_BH_EXTRA);
    // After the cancel the process still has 1.2 and no rows: the edit stayed in the dialog, and
    // no calculation was started.
    EXPECT_EQ(page.m_params.process->D3, 1.2);
    EXPECT_TRUE(page.m_params.process->E_v.empty());
    D::Click(&page, IDC_BH_EXTRA);
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.D3, 1.3);
  // The tick is stored as I8 and the draught as D5, the pair that ExcessAirFactor reads when I7 is
  // 0.
  EXPECT_EQ(p.I8, 1);
  EXPECT_EQ(p.D5, 4);
  EXPECT_EQ(p.E_v.size(), 4u);
}

TEST_F(BoilerPage, SolidFuelOffersNeitherHeatReleaseNorVolume) {
  // The dialog is opened without the page, on its own m_vid, so only the fields set here differ
  // from the defaults.
  CDlg_BoilerExtra dialog;
  dialog.m_vid.I1 = 3;
  dialog.m_vid.I7 = 1;
  driver_.OnModal(IDD_BOILER_EXTRA, [](CDialog& shown) {
    for (int id : {IDC_BX_QV, IDC_BX_VOLUME, IDC_BX_O2_BOX, IDC_BX_O2}) EXPECT_FALSE(shown.GetDlgItem(id)->IsWindowVisible()) << id;
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Confirming without an edit does not count as a change, so the caller can tell OK from a real
  // change.
  EXPECT_EQ(dialog.m_bChanged, 0);
}

}  // namespace
