// The paint-coating module: its method file, the calculation, the page and the material
// choice.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "inventory/air/methods/paint_calc.h"
#include "inventory/air/methods/windows/dlg_paint_coating.h"
#include "inventory/air/methods/windows/dlg_paint_material_pick.h"
#include "inventory_fixture.h"
#include "platform/win/combo_box.h"

namespace {

using D = WinTestDriver;

// Three materials for three cases: the first is wholly volatile (L = 100), the second has two
// components, the third has none. The second method has A = 0 and so forms no aerosol.
const char kPaintFile[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n"
    "<TAB NAME=\"LKM\"><E I=\"1\" N=\"ЛАК БТ-577\" L=\"100\"><E I=\"616\" N=\"Ксилол\" C=\"100\"/></E>"
    "<E I=\"62\" N=\"Эмаль ПФ-115\" L=\"40\"><E I=\"616\" N=\"Ксилол\" C=\"60\"/><E I=\"2752\" N=\"Уайт-спирит\" C=\"40\"/></E>"
    "<E I=\"70\" N=\"Грунтовка\" L=\"0,5\"/></TAB>\n"
    "<TAB NAME=\"LKM_PROC\"><E I=\"1\" N=\"Пневматическое\" A=\"30\" O=\"20\" S=\"80\"/>"
    "<E I=\"2\" N=\"Кистью\" A=\"0\" O=\"50\" S=\"50\"/></TAB>\n"
    "</SPRAV>\n";

// Points the reference path at a temporary folder and empties the two global paint tables around
// each test, so that no test calculates with another's data.
class PaintTest : public ::testing::Test {
 protected:
  PaintTest() : saved_(_sprav_patch) {
    _sprav_patch = dir_.path().c_str();
    ClearTables();
  }
  ~PaintTest() override {
    ClearTables();
    _sprav_patch = saved_;
  }
  static void ClearTables() {
    lkm_v.clear();
    lkmproc_v.clear();
  }
  // Separate from LoadFixture, so that a test can supply an incomplete file of its own.
  void WriteFile(const std::string& text) { WriteBytes(dir_.file("st_3m.xml"), text); }
  void LoadFixture() {
    WriteFile(kPaintFile);
    ASSERT_TRUE(LoadLkmTables("st_3m.xml"));
  }
  // The K values are kilograms a quarter and differ from each other, so a swapped quarter would
  // show in the masses. M2 is 2 while the others are 1, which doubles the second quarter's g/s
  // alone.
  static AirInvVid Inputs(int32_t method, int32_t material, int32_t apply, int32_t dry) {
    AirInvVid p;
    p.PR = method, p.MT = material, p.I3 = apply, p.I4 = dry;
    p.K1 = 10, p.K2 = 20, p.K3 = 30, p.K4 = 40;
    p.M1 = 1, p.M2 = 2, p.M3 = 1, p.M4 = 1;
    return p;
  }

  TempDir dir_;
  CString saved_;
  MessageRecorder boxes_;
};

TEST_F(PaintTest, TheMethodFileIsReadByItsRules) {
  // LKM_PROCX must not pass for LKM_PROC. With one table missing the load reports failure but
  // keeps the material that it did read.
  WriteFile("<R><TAB NAME=\"LKM\"><E I=\"5\"/></TAB><TAB NAME=\"LKM_PROCX\"><E I=\"1\"/></TAB></R>");
  EXPECT_FALSE(LoadLkmTables("st_3m.xml"));
  EXPECT_EQ(lkm_v.size(), 1u);
  EXPECT_TRUE(lkmproc_v.empty());
  // One table was still empty, so this load reads the new file and replaces the single material
  // instead of adding to it.
  LoadFixture();
  ASSERT_EQ(lkm_v.size(), 3u);
  EXPECT_EQ(lkm_v[2].L, 0.5);
  EXPECT_EQ(lkm_v[1].subst_v[1].N, "Уайт-спирит");
  EXPECT_EQ(lkmproc_v[0].S, 80);
  // Codes in, positions out: method 2 stands second, hence 1, and an unknown code gives -1.
  EXPECT_EQ(CDlg_PaintCoating::FindMethod(2), 1);
  EXPECT_EQ(CDlg_PaintCoating::FindMaterial(62), 1);
  EXPECT_EQ(CDlg_PaintCoating::FindMaterial(63), -1);
}

// The mass adds up the stages that are switched on, while the g/s takes the larger of them, since
// both are not counted at once.
TEST_F(PaintTest, TheCalculationByStagesCounted) {
  LoadFixture();
  // Converts kg/h to g/s: 1000 / 3600.
  const double h = 0.2777777777777778;
  struct Case {
    const char* what;
    AirInvVid inputs;
    std::vector<AirInvSubst> rows;
  };
  // Material 62: volatile 40 %, xylene 60 % and white spirit 40 % of it; method 1: aerosol
  // 30 % of the rest, 20 % released applying and 80 % drying.
  const Case cases[] = {
      {"both",
       Inputs(1, 62, 1, 1),
       {Substance(9001, {0.18 * h, 0.36 * h, 0.18 * h, 0.18 * h}, {0.0018, 0.0036, 0.0054, 0.0072}),
        Substance(616, {0.192 * h, 0.384 * h, 0.192 * h, 0.192 * h}, {0.0024, 0.0048, 0.0072, 0.0096}),
        Substance(2752, {0.128 * h, 0.256 * h, 0.128 * h, 0.128 * h}, {0.0016, 0.0032, 0.0048, 0.0064})}},
      {"drying only",
       Inputs(1, 62, 0, 1),
       {Substance(616, {0.192 * h, 0.384 * h, 0.192 * h, 0.192 * h}, {0.00192, 0.00384, 0.00576, 0.00768}),
        Substance(2752, {0.128 * h, 0.256 * h, 0.128 * h, 0.128 * h}, {0.00128, 0.00256, 0.00384, 0.00512})}},
      {"applying only",
       Inputs(1, 62, 1, 0),
       {Substance(9001, {0.18 * h, 0.36 * h, 0.18 * h, 0.18 * h}, {0.0018, 0.0036, 0.0054, 0.0072}),
        Substance(616, {0.048 * h, 0.096 * h, 0.048 * h, 0.048 * h}, {0.00048, 0.00096, 0.00144, 0.00192}),
        Substance(2752, {0.032 * h, 0.064 * h, 0.032 * h, 0.032 * h}, {0.00032, 0.00064, 0.00096, 0.00128})}},
      {"neither", Inputs(1, 62, 0, 0), {Substance(616, {0}, {0}), Substance(2752, {0}, {0})}},
      {"L = 100", Inputs(1, 1, 1, 1), {Substance(616, {0.8 * h, 1.6 * h, 0.8 * h, 0.8 * h}, {0.01, 0.02, 0.03, 0.04})}},
      {"A = 0",
       Inputs(2, 62, 1, 1),
       {Substance(616, {0.12 * h, 0.24 * h, 0.12 * h, 0.12 * h}, {0.0024, 0.0048, 0.0072, 0.0096}),
        Substance(2752, {0.08 * h, 0.16 * h, 0.08 * h, 0.08 * h}, {0.0016, 0.0032, 0.0048, 0.0064})}},
  };
  // For 10 kg of material 62 the volatile part is 4 kg, xylene 2.4 kg of it, or 0.0024 t. Applying
  // takes 20 % and drying 80 %, so the rates are 0.048 and 0.192, and "both" shows 0.192. The
  // aerosol is 30 % of the remaining 6 kg, 0.0018 t, and appears when applying is on. With neither
  // stage the components stay as zero rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AirInvVid p = c.inputs;
    ASSERT_TRUE(CalculatePaintCoating(p));
    ASSERT_EQ(p.E_v.size(), c.rows.size());
    for (size_t k = 0; k < c.rows.size(); ++k) {
      const AirInvSubst& w = c.rows[k];
      ExpectSubstanceRow(p.E_v[k], w.I, {w.G1, w.G2, w.G3, w.G4}, {w.M1, w.M2, w.M3, w.M4});
    }
  }
  // A run of 300 s quarters that quarter's g/s, the aerosol's too.
  AirInvVid p = Inputs(1, 62, 1, 1);
  // Below 1200 s the rate is averaged over 1200 s: 300 / 1200 is a quarter. The other quarters
  // have no run time and keep the full rate.
  p.T2 = 300;
  CalculatePaintCoating(p);
  EXPECT_NEAR(p.E_v[0].G2, 0.36 * h / 4, 1e-15);
  EXPECT_NEAR(p.E_v[1].G2, 0.384 * h / 4, 1e-15);
  EXPECT_NEAR(p.E_v[1].G1, 0.192 * h, 1e-15);
  EXPECT_TRUE(boxes_.texts.empty());
}

// Empty tables return false and leave the stored rows. An unknown material returns true, clears
// them and shows a message.
TEST_F(PaintTest, AnUnknownMaterialEmptiesAndEmptyTablesKeep) {
  AirInvVid p = Inputs(1, 62, 1, 1);
  p.E_v = {Substance(2902, {1}, {1})};
  EXPECT_FALSE(CalculatePaintCoating(p));
  EXPECT_EQ(p.E_v.size(), 1u);
  LoadFixture();
  p.MT = 63;
  EXPECT_TRUE(CalculatePaintCoating(p));
  EXPECT_TRUE(p.E_v.empty());
  // One message for two calls: the one on empty tables was silent.
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Ошибка позиционирования в векторе!"});
}

class PaintPage : public PaintTest {
 protected:
  // The factory must be known before the window opens the page of method 3.
  PaintPage() { RegisterCalcModulePage(3, &MakePaintCoatingPage); }
  InventoryRun OnPage(AirInvVid process, const std::function<void(CDlg_InvTree&, CDlg_PaintCoating&)>& act) {
    return RunOnMethodPage<CDlg_PaintCoating>(driver_, 3, process, act);
  }
  static AirInvVid& Process(InventoryRun& run) { return RunProcess(run); }

  WinTestDriver driver_;
};

TEST_F(PaintPage, AFirstSwitchWritesTheDefaultsAndCalculatesOnce) {
  LoadFixture();
  InventoryRun run = OnPage(AirInvVid(), [](CDlg_InvTree& tree, CDlg_PaintCoating& page) {
    // The default material is number 62, although it is second in the table; the default method is
    // the first one.
    EXPECT_EQ(D::Text(&page, IDC_PC_MATERIAL), "Эмаль ПФ-115");
    EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(IDC_PC_METHOD))->GetCurSel(), 0);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_PC_APPLY), BST_CHECKED);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_PC_DRY), BST_CHECKED);
    EXPECT_FALSE(page.GetDlgItem(IDC_PC_WASTE)->IsWindowVisible());
    // The defaults are enough for a result, so the grid is filled before anything is typed.
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"9001", "616", "2752"}));
    // Without applying there is no aerosol, and row 9001 leaves the grid.
    D::Click(&page, IDC_PC_APPLY);
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"616", "2752"}));
    // The sign is dropped and the yearly 20 is spread over the quarters, 5 in each, as K2 shows
    // below.
    D::Retype(&page, IDC_PC_K, "-20");
    EXPECT_EQ(D::Text(&page, IDC_PC_K), "20");
    // The choice is a position in the list; the process stores the code, so position 1 becomes PR
    // = 2.
    D::Choose(&page, IDC_PC_METHOD, 1);
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.IM, 3);
  EXPECT_EQ(p.PR, 2);
  EXPECT_EQ(p.MT, 62);
  EXPECT_EQ(p.I3, 0);
  EXPECT_EQ(p.K2, 5);
  EXPECT_EQ(p.M4, 1);
}

TEST_F(PaintPage, AnExistingProcessIsShownUncalculatedAndEmptyTablesKeepIt) {
  LoadFixture();
  AirInvVid process = Inputs(2, 70, 1, 0);
  // With IM already set the page shows the process as stored. A calculation would have replaced
  // row 2902.
  process.IM = 3;
  process.E_v = {Substance(2902, {1}, {1})};
  OnPage(process, [](CDlg_InvTree& tree, CDlg_PaintCoating& page) {
    EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"2902"});
    EXPECT_EQ(D::Text(&page, IDC_PC_MATERIAL), "Грунтовка");
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_PC_DRY), BST_UNCHECKED);
  });
  ClearTables();
  // A file without tables: the load fails, the user is told once, and neither the defaults nor the
  // explicit Calculate add a second message.
  WriteFile("<R/>");
  InventoryRun run = OnPage(AirInvVid(), [](CDlg_InvTree&, CDlg_PaintCoating& page) { page.Calculate(); });
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Ошибка загрузки справочника Нанесение лакокрасочных материалов!"});
  // The material stayed at 0, so no defaults were written without tables to take them from.
  EXPECT_EQ(Process(run).MT, 0);
}

TEST_F(PaintPage, ThePickAppliesOnlyAChoiceMade) {
  LoadFixture();
  AirInvVid process = Inputs(1, 62, 1, 1);
  process.IM = 3;
  driver_.OnModal(IDD_PAINT_PICK, [](CDialog& dialog) {
    // The dialog opens on the process's own material, 62, in the second row.
    EXPECT_EQ(static_cast<CDlg_PaintMaterialPick&>(dialog).m_list.GetSelected(), 1);
    D::Click(&dialog, IDOK);
  });
  driver_.OnModal(IDD_PAINT_PICK, [](CDialog& dialog) {
    // The filter empties the list before anything was chosen, so OK has nothing to apply.
    D::Retype(&dialog, IDC_PP_FILTER, "ъ");
    EXPECT_EQ(static_cast<CDlg_PaintMaterialPick&>(dialog).m_list.GetItemCount(), 0);
    D::Click(&dialog, IDOK);
  });
  driver_.OnModal(IDD_PAINT_PICK, [](CDialog& dialog) {
    D::Retype(&dialog, IDC_PP_FILTER, "лак");  // lower case finds "ЛАК"
    D::Click(&dialog, IDCANCEL);
  });
  driver_.OnModal(IDD_PAINT_PICK, [](CDialog& dialog) {
    // The first filter leaves the primer as the pick, and emptying the list afterwards does not
    // undo it, so OK applies material 70.
    D::Retype(&dialog, IDC_PP_FILTER, "грунт");
    D::Retype(&dialog, IDC_PP_FILTER, "ъ");
    D::Click(&dialog, IDOK);
  });
  InventoryRun run = OnPage(process, [](CDlg_InvTree&, CDlg_PaintCoating& page) {
    // The first three openings end with the same material, with no choice and with Cancel; none of
    // them may change the process.
    for (int k = 0; k < 3; ++k) {
      D::Click(&page, IDC_PC_PICK);
      EXPECT_EQ(page.m_params.process->MT, 62) << k;
    }
    D::Click(&page, IDC_PC_PICK);
    EXPECT_EQ(D::Text(&page, IDC_PC_MATERIAL), "Грунтовка");
  });
  EXPECT_EQ(Process(run).MT, 70);
  // A material without components gives the aerosol row alone.
  ASSERT_EQ(Process(run).E_v.size(), 1u);
  EXPECT_EQ(Process(run).E_v[0].I, 9001);
}

}  // namespace
