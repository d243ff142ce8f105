// The welding module: its method file, the calculation by formula group, the page and
// the process choice.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/number_format.h"
#include "inventory/air/methods/welding_calc.h"
#include "inventory/air/methods/windows/dlg_welding.h"
#include "inventory/air/methods/windows/dlg_welding_process_pick.h"
#include "inventory_fixture.h"
#include "platform/win/combo_box.h"

namespace {

using D = WinTestDriver;

// One process per formula group; a second process 1 holds material 85.
const char kWeldingFile[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<ROOT>\n"
    "<TAB NAME=\"svar\"><E I=\"99\" N=\"x\"><E I=\"1\"/></E></TAB>\n"
    "<TAB NAME=\"SVAR\">"
    "<E I=\"1\" N=\"РУЧНАЯ ДУГОВАЯ СВАРКА\"><E I=\"84\" N=\"Электроды УОНИ-13/45\"><E I=\"123\" C=\"10\"/><E I=\"143\" C=\"0,5\"/></E></E>"
    "<E I=\"1\" N=\"Сварка повторная\"><E I=\"85\" N=\"Проволока\"><E I=\"123\" C=\"2\"/></E></E>"
    "<E I=\"14\" N=\"Газовая резка\"><E I=\"1\" N=\"Кислород\"><E I=\"9002\" C=\"2\"/><E I=\"337\" C=\"1\"/></E></E>"
    "<E I=\"36\" N=\"Полуавтомат\"><E I=\"1\" N=\"Аппарат\"><E I=\"123\" C=\"3\"/></E></E>"
    "<E I=\"42\" N=\"Контактная сварка\"><E I=\"1\" N=\"Стык\"><E I=\"123\" C=\"4\"/></E></E>"
    "<E I=\"43\" N=\"Плазменная резка\"><E I=\"1\" N=\"Установка\"><E I=\"123\" C=\"6\"/></E></E>"
    "<E I=\"44\" N=\"Лазерная резка\"><E I=\"1\" N=\"Установка\"><E I=\"123\" C=\"6\"/><E I=\"143\" C=\"6\"/></E></E>"
    "<E I=\"31\" N=\"Прочее\"><E I=\"1\" N=\"Флюс\"><E I=\"123\" C=\"5\"/><E I=\"143\"/></E></E>"
    "</TAB>\n"
    "<TAB NAME=\"OMT\"><E IND=\"7\" I=\"123\" N=\"Железо\"/><E IND=\"8\" I=\"150\" N=\"Алюминий\"/></TAB>\n"
    "</ROOT>\n";

// Keeps the welding tables and the reference folder private to one test: the folder is temporary,
// and the global tables are emptied before and after, since they outlive the fixture.
class WeldingTest : public ::testing::Test {
 protected:
  WeldingTest() : saved_(_sprav_patch) {
    _sprav_patch = dir_.path().c_str();
    ClearTables();
  }
  ~WeldingTest() override {
    ClearTables();
    _sprav_patch = saved_;
  }
  static void ClearTables() {
    svar_v.clear();
    omt_v.clear();
  }
  void WriteFile(const std::string& text) { WriteBytes(dir_.file("st_2m.xml"), text); }
  // ASSERT_TRUE needs a void function and leaves only this helper, so a failed load is reported
  // here while the calling test runs on.
  void LoadFixture() {
    WriteFile(kWeldingFile);
    ASSERT_TRUE(LoadSvarTables("st_2m.xml"));
  }
  // Inputs for all formula groups at once, with quarters that differ so that a mixed-up quarter
  // shows. The periods T1 to T4 are not set, so no averaging applies unless a test fills them.
  static AirInvVid Inputs(int32_t pr, int32_t mt) {
    AirInvVid p;
    p.PR = pr, p.MT = mt;
    p.K1 = 10, p.K2 = 20, p.K3 = 30, p.K4 = 40;
    p.M1 = 1, p.M2 = 2, p.M3 = 1, p.M4 = 1;
    p.DT1 = 100, p.DT2 = 200, p.DT3 = 300, p.DT4 = 400;
    p.N1 = 1, p.N2 = 2, p.N3 = 3, p.N4 = 4;
    p.D1 = 5, p.D2 = 2;
    return p;
  }

  TempDir dir_;
  CString saved_;
  MessageRecorder boxes_;
};


TEST_F(WeldingTest, TheMethodFileIsReadByItsRules) {
  // A file with SVAR but no OMT makes the load return false, yet the process it read stays in
  // svar_v.
  WriteFile("<R><TAB NAME=\"SVAR\"><E I=\"1\"><E I=\"84\"><E I=\"123\" C=\"1\"/></E></E></TAB></R>");
  EXPECT_FALSE(LoadSvarTables("st_2m.xml"));
  EXPECT_EQ(svar_v.size(), 1u);
  LoadFixture();
  ASSERT_EQ(svar_v.size(), 8u);  // the lower-case "svar" is skipped, the second SVAR replaced the first
  EXPECT_EQ(svar_v[0].material_v[0].subst_v[1].C, 0.5);
  // The last substance of the file has no C attribute, which reads as 0.
  EXPECT_EQ(svar_v[7].material_v[0].subst_v[1].C, 0);
  EXPECT_EQ(omt_v[1].kind, 8);
  EXPECT_EQ(omt_v[1].N, "Алюминий");
  EXPECT_EQ(FindSvarProcess(14), 2);
  // The position counts within the process that owns the material, so 84 and 85 both give 0
  // although they belong to different entries numbered 1. FindSvarProcessWithMaterial tells which
  // entry it is.
  EXPECT_EQ(FindSvarMaterial(1, 84), 0);
  EXPECT_EQ(FindSvarMaterial(1, 85), 0);  // within the second process 1
  EXPECT_EQ(FindSvarProcessWithMaterial(1, 85), &svar_v[1]);
  EXPECT_EQ(FindSvarMaterial(14, 84), -1);
  // Metals are found by the substance code in I, not by the IND value kept in kind.
  EXPECT_EQ(FindOmtMetal(150), 1);
  EXPECT_EQ(FindOmtMetal(9), -1);
}

// G1 to G4 are rates per second and M1 to M4 quarterly masses, traced with the numbers of Inputs.
// Group 1 with C = 10 gives 10 * M1 / 3600 and 10 * K1 / 1e6 = 10e-5. Group 36 uses N for the
// rate, 3 * 1 / 3600, and DT for the mass, 3 * 100 / 1e6 = 3e-4. Group 42 is group 1 multiplied by
// D2 = 2.
TEST_F(WeldingTest, EachFormulaGroup) {
  LoadFixture();
  const double h = 1 / 3600.0;
  struct Case {
    int32_t pr;
    int32_t metal;
    std::vector<AirInvSubst> rows;
  };
  auto Row = [](int32_t code, std::vector<double> g, std::vector<double> m) { return Substance(code, g, m); };
  // Groups 43 and 44 multiply C by D1, 6 * 5 = 30, and divide by 3600 * 75 for the rate, which is
  // therefore equal in all quarters. In group 44 substance 123 divides by 50 instead of 75, so
  // equal factors give different rows. Group 31 has factors but no formula, and its rows stay in
  // the list with zeros.
  const Case cases[] = {
      {1, 0,
       {Row(123, {10 * h, 20 * h, 10 * h, 10 * h}, {10e-5, 20e-5, 30e-5, 40e-5}),
        Row(143, {0.5 * h, 1 * h, 0.5 * h, 0.5 * h}, {0.5e-5, 1e-5, 1.5e-5, 2e-5})}},
      // The processed metal replaces 9002 when it is in the list.
      {14, 150,
       {Row(150, {2 * h, 4 * h, 2 * h, 2 * h}, {2e-5, 4e-5, 6e-5, 8e-5}),
        Row(337, {1 * h, 2 * h, 1 * h, 1 * h}, {1e-5, 2e-5, 3e-5, 4e-5})}},
      {14, 151, {Row(9002, {2 * h, 4 * h, 2 * h, 2 * h}, {2e-5, 4e-5, 6e-5, 8e-5}), Row(337, {h, 2 * h, h, h}, {1e-5, 2e-5, 3e-5, 4e-5})}},
      {36, 0, {Row(123, {3 * h, 6 * h, 9 * h, 12 * h}, {3e-4, 6e-4, 9e-4, 12e-4})}},
      {42, 0, {Row(123, {8 * h, 16 * h, 8 * h, 8 * h}, {80e-6, 160e-6, 240e-6, 320e-6})}},
      {43, 0, {Row(123, {30 / 270000.0, 30 / 270000.0, 30 / 270000.0, 30 / 270000.0}, {3000 / 75e6, 6000 / 75e6, 9000 / 75e6, 12000 / 75e6})}},
      {44, 0,
       {Row(123, {30 / 180000.0, 30 / 180000.0, 30 / 180000.0, 30 / 180000.0}, {3000 / 5e7, 6000 / 5e7, 9000 / 5e7, 12000 / 5e7}),
        Row(143, {30 / 270000.0, 30 / 270000.0, 30 / 270000.0, 30 / 270000.0}, {3000 / 75e6, 6000 / 75e6, 9000 / 75e6, 12000 / 75e6})}},
      {31, 0, {Row(123, {0, 0, 0, 0}, {0, 0, 0, 0}), Row(143, {0, 0, 0, 0}, {0, 0, 0, 0})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pr);
    // Process 1 needs material 84 to hit its first entry; every other process in the cases has its
    // single material numbered 1.
    AirInvVid p = Inputs(c.pr, c.pr == 1 ? 84 : 1);
    p.I1 = c.metal;
    ASSERT_TRUE(CalculateWelding(p));
    ASSERT_EQ(p.E_v.size(), c.rows.size());
    for (size_t k = 0; k < c.rows.size(); ++k) {
      const AirInvSubst& w = c.rows[k];
      ExpectSubstanceRow(p.E_v[k], w.I, {w.G1, w.G2, w.G3, w.G4}, {w.M1, w.M2, w.M3, w.M4});
    }
  }
  EXPECT_TRUE(boxes_.texts.empty());
}

// A period shorter than 1200 scales the rate by period / 1200: 900 gives 0.75 and 600 gives 0.5. A
// period of 0 means not given and leaves the rate whole, as 1200 does. The masses never change,
// because the period concerns only the rate.
TEST_F(WeldingTest, TheAveragingPeriodScalesShortRuns) {
  LoadFixture();
  AirInvVid p = Inputs(1, 84);
  p.T1 = 900, p.T2 = 0, p.T3 = 1200, p.T4 = 600;
  ASSERT_TRUE(CalculateWelding(p));
  ExpectSubstanceRow(p.E_v[0], 123, {10 / 3600.0 * 0.75, 20 / 3600.0, 10 / 3600.0, 10 / 3600.0 * 0.5}, {10e-5, 20e-5, 30e-5, 40e-5});
}

TEST_F(WeldingTest, AnUnknownPairEmptiesTheSubstancesAndEmptyTablesKeepThem) {
  AirInvVid p = Inputs(1, 84);
  p.E_v = {Substance(2902, {1}, {1})};
  // With the tables empty the call returns false and leaves the old rows alone, so a failed load
  // does not wipe a process's results.
  EXPECT_FALSE(CalculateWelding(p));
  EXPECT_EQ(p.E_v.size(), 1u);
  LoadFixture();
  // Material 85 exists, but under process 1, so the pair 14/85 matches nothing. The call still
  // returns true, and the stale 2902 row is removed.
  p.MT = 85;
  p.PR = 14;
  EXPECT_TRUE(CalculateWelding(p));
  EXPECT_TRUE(p.E_v.empty());
  // One message for the two calls together; the text is compared as a whole list, so an extra box
  // would fail the test.
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Ошибка позиционирования в векторе!"});
  // The second process 1 gives its own material's rows.
  p.PR = 1;
  EXPECT_TRUE(CalculateWelding(p));
  ExpectSubstanceRow(p.E_v.at(0), 123, {2 / 3600.0, 4 / 3600.0, 2 / 3600.0, 2 / 3600.0}, {2e-5, 4e-5, 6e-5, 8e-5});
}

// A material whose factors are all 0 is a table not filled in: said, and nothing computed.
TEST_F(WeldingTest, AMaterialWithoutFactorsSaysTheTablesAreNotFilled) {
  WriteFile("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><TAB NAME=\"SVAR\">"
            "<E I=\"1\" N=\"Процесс\"><E I=\"84\" N=\"Материал\"><E I=\"123\" C=\"0\"/></E></E></TAB>"
            "<TAB NAME=\"OMT\"><E IND=\"1\" I=\"123\" N=\"Металл\"/></TAB></SPRAV>\n");
  ASSERT_TRUE(LoadSvarTables("st_2m.xml"));
  AirInvVid p = Inputs(1, 84);
  p.E_v = {Substance(2902, {1}, {1})};
  // The return value is true although nothing was computed, so the kept row and the message are
  // what tell this case apart. Group 31 differs: its material has a factor of 5, passes this check
  // and gets zero rows.
  EXPECT_TRUE(CalculateWelding(p));
  EXPECT_EQ(p.E_v.size(), 1u);
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Таблицы методики не заполнены"});
}

// The default data tree's example tables compute the example process.
TEST_F(WeldingTest, TheShippedExampleTablesComputeTheExample) {
  // This turns the folder away from the temporary one; the fixture's destructor restores the saved
  // value, so later tests do not see it.
  _sprav_patch = (FixturePath("") + "../../data/base/sprav/").c_str();
  ASSERT_TRUE(LoadSvarTables("st_2m.xml"));
  AirInvVid p = Inputs(1, 84);
  EXPECT_TRUE(CalculateWelding(p));
  ASSERT_EQ(p.E_v.size(), 2u);
  EXPECT_GT(p.E_v[0].sum_M(), 0);
  EXPECT_TRUE(boxes_.texts.empty());
}

// Adds the dialog side: the page is registered as calculation module 2, and OnPage opens it inside
// the inventory tree, runs the given steps and returns the run, from which Process takes the
// stored process. A test that wants an existing welding process must set IM to 2 first; otherwise
// the page opens as on a first switch.
class WeldingPage : public WeldingTest {
 protected:
  WeldingPage() { RegisterCalcModulePage(2, &MakeWeldingPage); }
  InventoryRun OnPage(AirInvVid process, const std::function<void(CDlg_InvTree&, CDlg_Welding&)>& act) {
    return RunOnMethodPage<CDlg_Welding>(driver_, 2, process, act);
  }
  static AirInvVid& Process(InventoryRun& run) { return RunProcess(run); }
  static bool Shown(CWnd* page, int id) { return IsShown(page, id); }

  WinTestDriver driver_;
};

TEST_F(WeldingPage, AFirstSwitchWritesTheDefaultsAndCalculatesOnce) {
  LoadFixture();
  InventoryRun run = OnPage(AirInvVid(), [](CDlg_InvTree& tree, CDlg_Welding& page) {
    // The process passed in is blank, so the description shows the first process and material of
    // the loaded table, written in as defaults.
    EXPECT_EQ(D::Text(&page, IDC_WD_DESC), "РУЧНАЯ ДУГОВАЯ СВАРКА. Материал: Электроды УОНИ-13/45");
    EXPECT_EQ(D::Text(&page, IDC_WD_M), "1");
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"123", "143"}));
    // An annual consumption typed negative: a quarter each, the year shown positive.
    D::Retype(&page, IDC_WD_K, "-20");
    EXPECT_EQ(D::Text(&page, IDC_WD_K), "20");
    EXPECT_EQ(D::Text(&page, IDC_WD_K + 3), "5");
    // Typed into the second quarter with a decimal comma and an exponent, it reads as 1500. The
    // year box of M shows the largest quarter, not a sum, so it becomes 1500 too.
    D::Retype(&page, IDC_WD_M + 2, "1,5е3");
    EXPECT_EQ(D::Text(&page, IDC_WD_M), "1500");
    // A period typed for the year is copied whole into each quarter, and 600 / 1200 halves the
    // rates below.
    D::Retype(&page, IDC_WD_T, "600");
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.IM, 2);
  EXPECT_EQ(p.NM, 1);
  EXPECT_EQ(p.PR, 1);
  EXPECT_EQ(p.MT, 84);
  EXPECT_EQ(p.K4, 5);
  EXPECT_EQ(p.M2, 1500);
  EXPECT_EQ(p.T3, 600);
  // Second quarter: 10 * 1500 / 3600 * 0.5. The masses come from K alone, 10 * 5 / 1e6 = 5e-5, so
  // the large M2 does not reach them.
  ExpectSubstanceRow(p.E_v.at(0), 123, {10 / 3600.0 * 0.5, 15000 / 3600.0 * 0.5, 10 / 3600.0 * 0.5, 10 / 3600.0 * 0.5},
            {5e-5, 5e-5, 5e-5, 5e-5});
}

// The two captions are shared between groups: the M caption also names joints or power, and the DT
// caption also names the metal or the joint area. Each case therefore checks the caption text as
// well as the visibility, and a null text means that it is not compared.
TEST_F(WeldingPage, TheLayoutFollowsTheGroup) {
  LoadFixture();
  struct Case {
    int32_t pr, mt;
    const char* mLabel;
    const char* dtLabel;
    std::vector<int> shown, hidden;
  };
  const Case cases[] = {
      {1, 84, "Макс. расход материала, кг", nullptr, {IDC_WD_K, IDC_WD_M, IDC_WD_T}, {IDC_WD_DT, IDC_WD_N, IDC_WD_METAL, IDC_WD_DT_LABEL}},
      {14, 1, "Макс. расход материала, кг", "Обрабатываемый металл", {IDC_WD_METAL, IDC_WD_DT_LABEL}, {IDC_WD_DT, IDC_WD_AREA}},
      {36, 1, nullptr, "Общее время процесса в год", {IDC_WD_DT, IDC_WD_N}, {IDC_WD_K, IDC_WD_M, IDC_WD_M_LABEL}},
      {42, 1, "Макс. количество стыков, шт", "Площадь стыка, кв.см", {IDC_WD_K, IDC_WD_AREA}, {IDC_WD_DT, IDC_WD_POWER}},
      {43, 1, "Мощность оборудования, кВт:", "Общее время процесса в год", {IDC_WD_POWER, IDC_WD_M_LABEL, IDC_WD_DT}, {IDC_WD_M, IDC_WD_K}},
      {31, 1, nullptr, nullptr, {IDC_WD_DESC}, {IDC_WD_T, IDC_WD_K, IDC_WD_M_LABEL, IDC_WD_DT_LABEL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pr);
    AirInvVid process = Inputs(c.pr, c.mt);
    // Marks the process as already belonging to this module, so the page takes the given process
    // and material for its layout.
    process.IM = 2;
    OnPage(process, [&c](CDlg_InvTree&, CDlg_Welding& page) {
      for (int id : c.shown) EXPECT_TRUE(Shown(&page, id)) << id;
      for (int id : c.hidden) EXPECT_FALSE(Shown(&page, id)) << id;
      if (c.mLabel) {
        EXPECT_EQ(D::Text(&page, IDC_WD_M_LABEL), c.mLabel);
      }
      if (c.dtLabel) {
        EXPECT_EQ(D::Text(&page, IDC_WD_DT_LABEL), c.dtLabel);
      }
    });
  }
}

TEST_F(WeldingPage, AnExistingProcessIsShownUncalculated) {
  LoadFixture();
  AirInvVid process = Inputs(14, 1);
  process.IM = 2;
  process.I1 = 150;
  process.E_v = {Substance(2902, {1}, {1})};
  InventoryRun run = OnPage(process, [](CDlg_InvTree& tree, CDlg_Welding& page) {
    // Opening shows the stored 2902 row as it is. Only an edit calculates: choosing another metal
    // replaces the row with those of process 14.
    EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"2902"});
    // The box follows the order of omt_v, so code 150 is entry 1. Choosing entry 0 stores 123, and
    // that code then stands in for 9002 in the grid.
    EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(IDC_WD_METAL))->GetCurSel(), 1);
    D::Choose(&page, IDC_WD_METAL, 0);
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"123", "337"}));
  });
  EXPECT_EQ(Process(run).I1, 123);
}

TEST_F(WeldingPage, UnitsTypedNegativeAreStoredPositive) {
  LoadFixture();
  AirInvVid process = Inputs(36, 1);
  process.IM = 2;
  InventoryRun run = OnPage(process, [](CDlg_InvTree&, CDlg_Welding& page) {
    D::Retype(&page, IDC_WD_N, "-2");
    EXPECT_EQ(D::Text(&page, IDC_WD_N), "2");
    // Unlike K, the number of units is not divided: the fourth quarter also gets the full 2, with
    // the sign dropped.
    EXPECT_EQ(D::Text(&page, IDC_WD_N + 4), "2");
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.N3, 2);
  EXPECT_GT(p.E_v.at(0).G1, 0);
}

TEST_F(WeldingPage, WithoutTablesTheProcessKeepsItsChoices) {
  WriteFile("<R/>");
  // IM is not set here, so this is a first switch; without tables the page must not write its
  // defaults over 36/1 or the typed inputs.
  AirInvVid process = Inputs(36, 1);
  process.E_v = {Substance(2902, {1}, {1})};
  InventoryRun run = OnPage(process, [](CDlg_InvTree&, CDlg_Welding& page) { page.Calculate(); });
  // The first message comes from the failed load, the second from the calculation, which finds no
  // process and leaves the old row in place.
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Ошибка загрузки справочника Сварочные работы!",
                                                    "Ошибка позиционирования в векторе!"}));
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.PR, 36);
  EXPECT_EQ(p.M2, 2);
  EXPECT_EQ(p.E_v.size(), 1u);
}

// The four handlers are queued in advance and used one per opened dialog, in this order, so their
// number must match the clicks on the pick button below: three in the loop and one after it.
TEST_F(WeldingPage, ThePickAppliesOnlyAChoiceMade) {
  LoadFixture();
  AirInvVid process = Inputs(1, 84);
  process.IM = 2;
  // Opened on 1/84: that row is selected; OK untouched changes nothing.
  driver_.OnModal(IDD_WELDING_PICK, [](CDialog& dialog) {
    auto& pick = static_cast<CDlg_WeldingProcessPick&>(dialog);
    EXPECT_EQ(pick.m_list.GetSelected(), 0);
    EXPECT_EQ(pick.m_list.GetItemCount(), 2);  // both processes numbered 1
    EXPECT_EQ(D::Text(&dialog, IDC_WP_DESC), "РУЧНАЯ ДУГОВАЯ СВАРКА: Электроды УОНИ-13/45");
    D::Click(&dialog, IDOK);
  });
  // A lower-case filter finds the upper-case process name; a filter matching nothing
  // keeps the last pick.
  driver_.OnModal(IDD_WELDING_PICK, [](CDialog& dialog) {
    auto& pick = static_cast<CDlg_WeldingProcessPick&>(dialog);
    // The # separates words that must all match, and they may be in different columns: one is in
    // the material name, the other in the process name. Filtering also moves the process box back
    // to entry 0, which lists every process.
    D::Retype(&dialog, IDC_WP_FILTER, "кислород#газ");
    EXPECT_EQ(pick.m_list.GetItemCount(), 1);
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(IDC_WP_PROCESS))->GetCurSel(), 0);
    D::Retype(&dialog, IDC_WP_FILTER, "ручная");
    EXPECT_EQ(pick.m_list.GetItemText(0, 2), "Электроды УОНИ-13/45");
    D::Retype(&dialog, IDC_WP_FILTER, "нет такого");
    EXPECT_EQ(pick.m_list.GetItemCount(), 0);
    // The list is empty, so the click has no row to select and the pick stays as it was.
    D::ClickListItem(&dialog, IDC_WP_LIST, 0);
    D::Click(&dialog, IDOK);
  });
  driver_.OnModal(IDD_WELDING_PICK, [](CDialog& dialog) {
    D::Choose(&dialog, IDC_WP_PROCESS, 0);
    // Each of the eight processes in the test file has one material, so the full list has eight
    // rows.
    EXPECT_EQ(static_cast<CDlg_WeldingProcessPick&>(dialog).m_list.GetItemCount(), 8);
    // A choice made before Cancel must not reach the process.
    D::Choose(&dialog, IDC_WP_PROCESS, 3);
    D::Click(&dialog, IDCANCEL);
  });
  driver_.OnModal(IDD_WELDING_PICK, [](CDialog& dialog) {
    // Entry 0 stands for all processes, so entry 4 is svar_v[3], process 36. No row is clicked:
    // choosing the process picks its material 1 by itself.
    D::Choose(&dialog, IDC_WP_PROCESS, 4);
    D::Click(&dialog, IDOK);
  });
  InventoryRun run = OnPage(process, [](CDlg_InvTree&, CDlg_Welding& page) {
    // Untouched OK, a filter without matches and Cancel: after each of these three dialogs the
    // process must still be 1/84.
    for (int k = 0; k < 3; ++k) {
      D::Click(&page, IDC_WD_PICK);
      EXPECT_EQ(page.m_params.process->PR, 1) << k;
      EXPECT_EQ(page.m_params.process->MT, 84) << k;
    }
    D::Click(&page, IDC_WD_PICK);
    EXPECT_TRUE(Shown(&page, IDC_WD_N));
  });
  EXPECT_EQ(Process(run).PR, 36);
  EXPECT_EQ(Process(run).MT, 1);
  // The process started without rows, so the single row of process 36 shows that an applied pick
  // also calculates.
  EXPECT_EQ(Process(run).E_v.size(), 1u);
}

}  // namespace
