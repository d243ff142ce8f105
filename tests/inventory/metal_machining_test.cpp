// The metal-machining module: its method file, the calculation, the page, the process
// choice and the method editor.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/number_format.h"
#include "inventory/air/methods/obrmet_calc.h"
#include "inventory/air/methods/welding_tables.h"
#include "inventory/air/methods/windows/dlg_machining_process_pick.h"
#include "inventory/air/methods/windows/dlg_metal_machining.h"
#include "inventory/air/methods/windows/dlg_obr_met_editor.h"
#include "inventory_fixture.h"
#include "platform/sys/file_system.h"
#include "platform/win/combo_box.h"

namespace {

using D = WinTestDriver;

// Process 1 / operation 1 with a lathe (9, not grinding) and a grinder (10); process 5, a bath.
const char kMachiningFile[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<ROOT>"
    "<TAB NAME=\"SOJTYPE\"><E I=\"2\" N=\"Эмульсол\" V=\"2868\" T=\"0,5\" S=\"2\"/></TAB>"
    "<TAB NAME=\"OBRMET\"><E I=\"1\" N=\"ТОКАРНАЯ ОБРАБОТКА\"><E I=\"1\" N=\"Точение\">"
    "<E I=\"9\" N=\"Токарный станок\" S=\"0\"><E I=\"5\" N=\"Мощность 10 кВт\"><E I=\"10000\" C=\"0,01\"/><E I=\"2902\" C=\"0.002\"/><E I=\"2930\"/></E></E>"
    "<E I=\"10\" N=\"Шлифовальный станок\" S=\"1\"><E I=\"1\" N=\"Круг 300\"><E I=\"2902\" C=\"0.02\"/></E></E>"
    "</E></E>"
    "<E I=\"5\" N=\"Гальваника\"><E I=\"1\" N=\"Ванна\"><E I=\"1\" N=\"Ванна\" S=\"0\"><E I=\"1\" N=\"Хром\"><E I=\"203\" C=\"1\"/></E></E></E></E>"
    "<E I=\"6\" N=\"Пустой\"/></TAB><TAB NAME=\"X\"><E I=\"99\"/></TAB></ROOT>";

// The metals come from the OMT table of this second file, which the machining load reads as well.
// The SVAR entry gives the welding tables one process, so that they are not empty after the load.
const char kMetalsFile[] =
    "<R><TAB NAME=\"SVAR\"><E I=\"1\"><E I=\"84\"/></E></TAB>"
    "<TAB NAME=\"OMT\"><E I=\"123\" N=\"Железо\"/><E I=\"150\" N=\"Алюминий\"/></TAB></R>";

// Keeps the tests apart although the method tables and the reference path are globals: the path
// points at a temporary folder for the length of one test and the tables are empty before and
// after it. Members are built in the order declared, so dir_ exists when the constructor body
// takes its path.
class MachiningTest : public ::testing::Test {
 protected:
  // The old path is copied before it is overwritten. st_2m.xml is written here and st_5m.xml is
  // left to LoadFixture, so a test that skips LoadFixture runs the calculation on empty tables.
  MachiningTest() : saved_(_sprav_patch) {
    _sprav_patch = dir_.path().c_str();
    ClearTables();
    WriteBytes(dir_.file("st_2m.xml"), kMetalsFile);
  }
  // Tables left filled would let a later test calculate with this test's data instead of its own
  // file.
  ~MachiningTest() override {
    ClearTables();
    _sprav_patch = saved_;
  }
  // All four vectors go together, because one load fills the machining, coolant, welding and metal
  // tables.
  static void ClearTables() {
    obrmet_v.clear();
    sojtype_v.clear();
    svar_v.clear();
    omt_v.clear();
  }
  // A failed ASSERT here leaves this helper alone; the calling test goes on and fails at its own
  // checks.
  void LoadFixture() {
    WriteBytes(dir_.file("st_5m.xml"), kMachiningFile);
    ASSERT_TRUE(LoadObrMetTables("st_5m.xml"));
  }
  // A process that calculates without further input: path 1/1/9/5 of the fixture, metal 150,
  // coolant type 2, one unit and 250 hours in each quarter. At 0.01 g/s that is 0.01 * 250 * 3600
  // / 1e6 = 0.009 t a quarter.
  static AirInvVid Lathe() {
    AirInvVid p;
    p.PR = 1, p.MT = 1, p.I1 = 9, p.I2 = 5, p.I4 = 150, p.I5 = 2;
    p.N1 = p.N2 = p.N3 = p.N4 = 1;
    p.DT1 = p.DT2 = p.DT3 = p.DT4 = 250;
    return p;
  }

  TempDir dir_;
  CString saved_;
  MessageRecorder boxes_;
};

// Covers the decimal comma and dot, the search by codes, the byte-exact writing and the cases in
// which a load reads the file again.
TEST_F(MachiningTest, TheMethodFileReadsAndWritesByItsRules) {
  LoadFixture();
  EXPECT_EQ(omt_v.size(), 2u);  // the welding file came along for the metals
  // Entry 99 of table X stands after OBRMET and is not counted, so the table ends at its own
  // closing tag.
  ASSERT_EQ(obrmet_v.size(), 3u);
  EXPECT_TRUE(obrmet_v[2].operations.empty());
  // The file holds "0,5" here and "0.002" further on; both separators are read as decimal.
  EXPECT_EQ(sojtype_v.at(0).T, 0.5);
  EXPECT_EQ(obrmet_v[0].operations[0].equipment[0].characteristics[0].substances[0].C, 0.01);
  // The finders take codes and return a position: code 10 is the second machine of operation 1,
  // hence 1. The whole path must match, so the same code under process 5 gives -1.
  EXPECT_EQ(FindObrMetEquipment(1, 1, 10), 1);
  EXPECT_EQ(FindObrMetEquipment(5, 1, 10), -1);
  EXPECT_EQ(FindObrMetEquipment(1, 2, 9), -1);
  EXPECT_EQ(FindObrMetSubstance(1, 1, 9, 5, 2930), 2);
  DeleteFileAt(dir_.file("st_5m.xml").c_str());  // a table gone is written whole
  ASSERT_TRUE(SaveObrMetTables("st_5m.xml"));
  const std::string golden = ReadBytes(FixturePath("inventory/st_5m_golden.xml"));
  // Without this check an empty golden file would equal an empty output and the comparison below
  // would prove nothing.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadBytes(dir_.file("st_5m.xml")), golden);
  // Reading back what was just written and saving it again must not change a byte, so repeated
  // saves by the editor do not drift.
  ASSERT_TRUE(ReloadObrMetTables("st_5m.xml"));
  ASSERT_TRUE(SaveObrMetTables("st_5m.xml"));
  EXPECT_EQ(ReadBytes(dir_.file("st_5m.xml")), golden);
  // Without coolant types the next load reads the file again.
  WriteBytes(dir_.file("st_5m.xml"), "<SPRAV><TAB NAME=\"OBRMET\"><E I=\"4\"/></TAB></SPRAV>");
  // With the coolant vector empty the machining table is replaced, not extended: the three
  // processes give way to the single process 4. The file has no SOJTYPE table, and the load still
  // succeeds.
  sojtype_v.clear();
  EXPECT_TRUE(LoadObrMetTables("st_5m.xml"));
  EXPECT_EQ(obrmet_v.size(), 1u);
  // The previous file brought no coolant types, so this load reads again too. Unreadable text
  // makes it fail and leaves no processes of the earlier file behind.
  WriteBytes(dir_.file("st_5m.xml"), "broken");
  EXPECT_FALSE(LoadObrMetTables("st_5m.xml"));
  EXPECT_TRUE(obrmet_v.empty());
}

// Compares whole result rows, in order, for the dry and the cooled branches, then varies one input
// at a time: hours, run length, metal and process.
TEST_F(MachiningTest, TheCalculationByCoolant) {
  LoadFixture();
  struct Case {
    const char* what;
    int32_t equipment, characteristic, coolant, tea;
    double power;
    std::vector<AirInvSubst> rows;
  };
  // 250 hours and one unit a quarter.
  const Case cases[] = {
      {"no coolant", 9, 5, 0, 0, 0,
       {Substance(150, {0.01, 0.01, 0.01, 0.01}, {0.009, 0.009, 0.009, 0.009}),
        Substance(2902, {0.002, 0.002, 0.002, 0.002}, {0.0018, 0.0018, 0.0018, 0.0018})}},
      {"coolant, power 0", 9, 5, 1, 1, 0,
       {Substance(150, {0.01, 0.01, 0.01, 0.01}, {0.009, 0.009, 0.009, 0.009}),
        Substance(2902, {0.002, 0.002, 0.002, 0.002}, {0.0018, 0.0018, 0.0018, 0.0018})}},
      {"coolant on a lathe", 9, 5, 1, 1, 4,
       {Substance(2868, {2e-5, 2e-5, 2e-5, 2e-5}, {1.8e-5, 1.8e-5, 1.8e-5, 1.8e-5}),
        Substance(1864, {4 * 8.333333333333334e-10, 4 * 8.333333333333334e-10, 4 * 8.333333333333334e-10,
                         4 * 8.333333333333334e-10},
                  {3e-9, 3e-9, 3e-9, 3e-9})}},
      {"coolant on a grinder", 10, 1, 1, 0, 4,
       {Substance(2902, {0.002, 0.002, 0.002, 0.002}, {0.0018, 0.0018, 0.0018, 0.0018}),
        Substance(2868, {8e-5, 8e-5, 8e-5, 8e-5}, {7.2e-5, 7.2e-5, 7.2e-5, 7.2e-5})}},
  };
  // In the rows above, 10000 is replaced by the process's metal 150, and 2930, which has no C,
  // yields no row. With coolant on the lathe the table substances give way to the coolant's T: 0.5
  // * 4 * 1e-5 = 2e-5 g/s. The grinder uses S, 2 * 4 * 1e-5 = 8e-5, and keeps a tenth of its dust,
  // 0.02 becoming 0.002. At power 0 the coolant changes nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AirInvVid p = Lathe();
    // I6 adds the 1864 row on the lathe: 4 * 3e-6 / 3600 g/s, which over 250 hours makes 3e-9 t.
    p.I1 = c.equipment, p.I2 = c.characteristic, p.I3 = c.coolant, p.I6 = c.tea, p.D1 = c.power;
    ASSERT_TRUE(CalculateMetalMachining(p));
    // Fatal, because the loop below indexes E_v by the expected rows.
    ASSERT_EQ(p.E_v.size(), c.rows.size());
    for (size_t k = 0; k < c.rows.size(); ++k) {
      const AirInvSubst& w = c.rows[k];
      ExpectSubstanceRow(p.E_v[k], w.I, {w.G1, w.G2, w.G3, w.G4}, {w.M1, w.M2, w.M3, w.M4});
    }
  }
  // Without hours every mass is 0 and no row is kept; a short run scales the g/s.
  AirInvVid p = Lathe();
  p.DT1 = p.DT2 = p.DT3 = p.DT4 = 0;
  CalculateMetalMachining(p);
  EXPECT_TRUE(p.E_v.empty());
  p = Lathe();
  // A run shorter than 1200 s is averaged over 1200 s: 0.01 * 600 / 1200 = 0.005 g/s.
  p.T1 = 600;
  p.I4 = 999;  // a metal not in the list still replaces 10000
  CalculateMetalMachining(p);
  EXPECT_EQ(p.E_v[0].I, 999);
  EXPECT_NEAR(p.E_v[0].G1, 0.005, 1e-15);
  // Process 5: the table substances give nothing; the coolant of the bath area does.
  p = Lathe();
  // Substance 203 has C = 1 in the table and still gives no row here. D1 is read as the bath area,
  // so the one row is the coolant's.
  p.PR = 5, p.MT = 1, p.I1 = 1, p.I2 = 1, p.I3 = 1, p.D1 = 2;
  CalculateMetalMachining(p);
  ASSERT_EQ(p.E_v.size(), 1u);
  EXPECT_EQ(p.E_v[0].I, 2868);
  // None of the cases above is an error to the user, the unlisted metal 999 included.
  EXPECT_TRUE(boxes_.texts.empty());
}

// Separates two kinds of failure: with empty tables the call returns false and leaves the old
// rows, with a code not found it returns true, shows a message and keeps what could be calculated.
TEST_F(MachiningTest, AMissingPathOrCoolantStopsAndEmptyTablesKeep) {
  AirInvVid p = Lathe();
  p.E_v = {Substance(2902, {1}, {1})};
  EXPECT_FALSE(CalculateMetalMachining(p));
  EXPECT_EQ(p.E_v.size(), 1u);
  LoadFixture();
  // The lathe has characteristic 5 alone, so the path breaks at its last step and the earlier 2902
  // row is cleared.
  p.I2 = 6;
  EXPECT_TRUE(CalculateMetalMachining(p));
  EXPECT_TRUE(p.E_v.empty());
  p = Lathe();
  // The path is valid and coolant type 7 is not in the table: the coolant row is left out.
  p.I1 = 10, p.I2 = 1, p.I3 = 1, p.D1 = 1, p.I5 = 7;
  EXPECT_TRUE(CalculateMetalMachining(p));
  EXPECT_EQ(p.E_v.size(), 1u);  // the grinder's table substance stays
  // Two messages for three calls: the call on empty tables said nothing.
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Ошибка позиционирования в векторе!", "Ошибка позиционирования в векторе!"}));
}

// Adds the real page to the fixture. Tests hand OnPage a process and an action, and read the
// process back from the returned run once the window is done.
class MachiningPage : public MachiningTest {
 protected:
  // The page factory has to be registered before a window asks for the page of method 5.
  MachiningPage() { RegisterCalcModulePage(5, &MakeMetalMachiningPage); }
  InventoryRun OnPage(AirInvVid process, const std::function<void(CDlg_InvTree&, CDlg_MetalMachining&)>& act) {
    return RunOnMethodPage<CDlg_MetalMachining>(driver_, 5, process, act);
  }
  static AirInvVid& Process(InventoryRun& run) { return RunProcess(run); }
  static bool Shown(CWnd* page, int id) { return IsShown(page, id); }

  WinTestDriver driver_;
};

// A new process gets the first entry of every list, and each edit recalculates at once, which the
// grid of the tree shows.
TEST_F(MachiningPage, AFirstSwitchWritesTheDefaultsAndTypedValuesCalculate) {
  LoadFixture();
  InventoryRun run = OnPage(AirInvVid(), [](CDlg_InvTree& tree, CDlg_MetalMachining& page) {
    EXPECT_EQ(D::Text(&page, IDC_MM_NAMES), "ТОКАРНАЯ ОБРАБОТКА");
    // The four names have consecutive control ids, from the process to the characteristic.
    EXPECT_EQ(D::Text(&page, IDC_MM_NAMES + 3), "Мощность 10 кВт");
    EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(IDC_MM_METAL))->GetCurSel(), 0);
    EXPECT_EQ(D::Text(&page, IDC_MM_N), "1");
    EXPECT_FALSE(Shown(&page, IDC_MM_COOLANT_TYPE));
    EXPECT_TRUE(GridColumn(tree, 2).empty());  // no hours yet: nothing kept
    // The comma and the exponent are accepted together: the value is 150, and the year's hours are
    // spread evenly, 150 / 4 = 37.5 a quarter.
    D::Retype(&page, IDC_MM_DT, "1,5е2");
    EXPECT_EQ(D::Text(&page, IDC_MM_DT + 1), FormatNumber(37.5));
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"123", "2902"}));
    // A minus sign is dropped rather than refused, in the yearly field and in the quarter fields
    // alike.
    D::Retype(&page, IDC_MM_N, "-2");
    EXPECT_EQ(D::Text(&page, IDC_MM_N), "2");
    D::Retype(&page, IDC_MM_T + 1, "-5");
    EXPECT_EQ(D::Text(&page, IDC_MM_T + 1), "5");
    D::Click(&page, IDC_MM_COOLANT);
    EXPECT_TRUE(Shown(&page, IDC_MM_COOLANT_TYPE));
    EXPECT_TRUE(Shown(&page, IDC_MM_TEA));
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.IM, 5);
  EXPECT_EQ(p.I1, 9);
  EXPECT_EQ(p.I4, 123);
  // The third quarter was never typed; its value comes from the yearly field, as does the 2 in N4.
  EXPECT_EQ(p.DT3, 37.5);
  EXPECT_EQ(p.N4, 2);
  EXPECT_EQ(p.T1, 5);
  EXPECT_EQ(p.I3, 1);
}

// Typing hours into a process whose tables hold no values says nothing at each digit
// (the box would take the next keys); "Рассчитать" says it, once.
TEST_F(MachiningPage, EmptyTablesAreSaidOnlyWhenTheCalculationIsAskedFor) {
  LoadFixture();
  // The structure stays and the values go, so the path is still found and the emptiness of the
  // values is what the page has to notice.
  for (ObrMetProcess& process : obrmet_v)
    for (ObrMetOperation& operation : process.operations)
      for (ObrMetEquipment& equipment : operation.equipment)
        for (ObrMetCharacteristic& characteristic : equipment.characteristics)
          for (ObrMetSubstance& substance : characteristic.substances) substance.C = 0;
  OnPage(AirInvVid(), [this](CDlg_InvTree&, CDlg_MetalMachining& page) {
    // Drops whatever was said while the page opened, so the checks below count messages from the
    // typing on.
    boxes_.texts.clear();
    D::Retype(&page, IDC_MM_DT, "100");
    EXPECT_EQ(D::Text(&page, IDC_MM_DT), "100");
    EXPECT_TRUE(boxes_.texts.empty());
    D::Click(&page, IDC_MM_CALC);
    EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Таблицы методики не заполнены"});
  });
}

TEST_F(MachiningPage, AnExistingProcessIsShownUncalculatedAndTheBathHidesTheMetal) {
  LoadFixture();
  AirInvVid process = Lathe();
  // IM already names this method, so the page neither writes defaults nor calculates, and the
  // stored 2902 row must survive the opening.
  process.IM = 5;
  process.PR = 5, process.MT = 1, process.I1 = 1, process.I2 = 1;
  process.E_v = {Substance(2902, {1}, {1})};
  OnPage(process, [](CDlg_InvTree& tree, CDlg_MetalMachining& page) {
    EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"2902"});
    EXPECT_FALSE(Shown(&page, IDC_MM_METAL));
    EXPECT_FALSE(Shown(&page, IDC_MM_COOLANT));
    EXPECT_TRUE(Shown(&page, IDC_MM_VALUE));
    // For the bath the same value field is labelled as an area, and it is visible although the
    // coolant box is hidden.
    EXPECT_EQ(D::Text(&page, IDC_MM_VALUE_LABEL), "Площадь ванны, м2");
  });
}

TEST_F(MachiningPage, ThePickFiltersAndAppliesOnlyAPick) {
  LoadFixture();
  AirInvVid process = Lathe();
  process.IM = 5;
  // The three handlers are queued in advance and answer the three openings of the dialog in this
  // order.
  driver_.OnModal(IDD_MACHINING_PICK, [](CDialog& dialog) {
    auto& pick = static_cast<CDlg_MachiningProcessPick&>(dialog);
    // The fixture has three characteristics; the bath belongs to process 5 and is not listed while
    // process 1 is chosen.
    EXPECT_EQ(pick.m_list.GetItemCount(), 2);
    EXPECT_EQ(pick.m_list.GetSelected(), 0);
    EXPECT_EQ(pick.m_list.GetItemText(0, 4), "Токарный станок (Мощность 10 кВт)");
    D::Click(&dialog, IDOK);
  });
  driver_.OnModal(IDD_MACHINING_PICK, [](CDialog& dialog) {
    auto& pick = static_cast<CDlg_MachiningProcessPick&>(dialog);
    // Lower-case Cyrillic finds upper case, "#" joins the names.
    D::Retype(&dialog, IDC_MP_FILTER, "обработка#точение#шлиф");
    EXPECT_EQ(pick.m_list.GetItemCount(), 1);
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(IDC_MP_PROCESS))->GetCurSel(), 0);
    // The grinder was the one row left by the previous filter. Emptying the list does not lose
    // that pick, so OK applies code 10.
    D::Retype(&dialog, IDC_MP_FILTER, "ъ");
    EXPECT_EQ(pick.m_list.GetItemCount(), 0);
    D::Click(&dialog, IDOK);
  });
  driver_.OnModal(IDD_MACHINING_PICK, [](CDialog& dialog) {
    // A different process is chosen and then cancelled: the page must keep the grinder.
    D::Choose(&dialog, IDC_MP_PROCESS, 2);
    D::Click(&dialog, IDCANCEL);
  });
  InventoryRun run = OnPage(process, [](CDlg_InvTree&, CDlg_MetalMachining& page) {
    D::Click(&page, IDC_MM_PICK);
    EXPECT_EQ(page.m_params.process->I1, 9);
    D::Click(&page, IDC_MM_PICK);
    EXPECT_EQ(page.m_params.process->I1, 10);
    D::Click(&page, IDC_MM_PICK);
  });
  EXPECT_EQ(Process(run).I1, 10);
  EXPECT_EQ(Process(run).I2, 1);
  // The grinder's 2902 row shows that the pick also recalculated the process.
  EXPECT_EQ(Process(run).E_v.size(), 1u);
}

// Runs the editor modally under a script. Answers to nested dialogs are queued with Props before
// Run, since Run returns after the editor has closed.
class ObrMetEditor : public MachiningTest {
 protected:
  // Runs the editor; act works on it while it is shown.
  void Run(const std::function<void(CDlg_ObrMetEditor&)>& act) {
    driver_.OnModal(IDD_OBR_MET_EDITOR, [&act](CDialog& dialog) {
      act(static_cast<CDlg_ObrMetEditor&>(dialog));
      // Closes an editor that the script left open, as DoModal would not return otherwise.
      // IsWindow comes first, because the script may have closed it already.
      if (IsWindow(&dialog) && !dialog.IsEnded()) dialog.EndDialog(IDCANCEL);
    });
    CDlg_ObrMetEditor editor;
    editor.DoModal();
  }
  // The properties dialog, answered: number and name typed, then OK.
  void Props(const char* number, const char* name) {
    driver_.OnModal(IDD_OBR_MET_ITEM_PROPS, [number, name](CDialog& dialog) {
      // An empty argument leaves the field as the dialog shows it.
      if (*number) D::Retype(&dialog, IDC_OMI_NUMBER, number);
      if (*name) D::Retype(&dialog, IDC_OMI_NAME, name);
      D::Click(&dialog, IDOK);
      // Still open after OK means the number was refused; cancelling returns control to the
      // editor.
      if (IsWindow(&dialog) && !static_cast<CDialog&>(dialog).IsEnded()) dialog.EndDialog(IDCANCEL);
    });
  }
  // Levels count from 1, the process, to 5, the substance; the array counts from 0.
  static CSelListCtrl& List(CDlg_ObrMetEditor& e, int level) { return e.m_lists[level - 1]; }

  WinTestDriver driver_;
};

TEST_F(ObrMetEditor, TheFirstRowsCascadeAndTheButtonsFollowTheList) {
  LoadFixture();
  Run([](CDlg_ObrMetEditor& e) {
    EXPECT_EQ(List(e, 1).GetItemCount(), 3);
    // The mark in the third column stands for S = 1, which the grinder has and the lathe does not.
    EXPECT_EQ(List(e, 3).GetItemText(1, 2), "+");
    EXPECT_EQ(List(e, 5).GetItemCount(), 3);
    EXPECT_EQ(List(e, 5).GetItemText(0, 0), "10000");
    D::ClickListItem(&e, IDC_OME_LIST + 2, 1);
    EXPECT_EQ(List(e, 4).GetItemText(0, 1), "Круг 300");
    // The three buttons serve whichever list has the focus and move beside it, 5 pixels to the
    // right and 29 pixels apart.
    List(e, 4).SetFocus();
    CRect list, add, props, remove;
    List(e, 4).GetWindowRect(&list);
    e.GetDlgItem(IDC_OME_ADD)->GetWindowRect(&add);
    e.GetDlgItem(IDC_OME_PROPS)->GetWindowRect(&props);
    e.GetDlgItem(IDC_OME_DELETE)->GetWindowRect(&remove);
    EXPECT_EQ(add.top, list.top);
    EXPECT_EQ(props.top, list.top + 29);
    EXPECT_EQ(remove.top, list.top + 58);
    EXPECT_EQ(add.left, list.right + 5);
  });
}

TEST_F(ObrMetEditor, NumbersStayUniqueAmongSiblingsAndNewElementsComeLast) {
  LoadFixture();
  boxes_.AnswerTo("Сохранить изменения?", IDYES);
  Props("5", "Фрезерная");  // taken by a process: refused, the dialog stays; then cancelled
  Props("7", "Фрезерная");
  Props("9", "");           // an operation 9 under process 1
  Run([](CDlg_ObrMetEditor& e) {
    // The focus decides the level to which Add applies.
    List(e, 1).SetFocus();
    D::Click(&e, IDC_OME_ADD);
    EXPECT_EQ(List(e, 1).GetItemCount(), 3);
    D::Click(&e, IDC_OME_ADD);
    ASSERT_EQ(List(e, 1).GetItemCount(), 4);
    EXPECT_EQ(List(e, 1).GetItemText(3, 1), "Фрезерная");
    // The new process becomes the selection, so the lists below it are emptied until it has
    // children.
    EXPECT_EQ(List(e, 1).GetSelected(), 3);
    EXPECT_EQ(List(e, 2).GetItemCount(), 0);
    D::ClickListItem(&e, IDC_OME_LIST, 0);
    List(e, 2).SetFocus();
    // Code 9 is already used by the lathe, but at another level, so it is accepted.
    D::Click(&e, IDC_OME_ADD);
    EXPECT_EQ(List(e, 2).GetItemCount(), 2);
    D::Click(&e, IDOK);
  });
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Такой код уже существует!", "Сохранить изменения?"}));
  // Without clearing, the checks could pass on the tables in memory instead of the saved file.
  ClearTables();
  ASSERT_TRUE(LoadObrMetTables("st_5m.xml"));
  ASSERT_EQ(obrmet_v.size(), 4u);
  EXPECT_EQ(obrmet_v[3].I, 7);
  EXPECT_EQ(obrmet_v[0].operations.at(1).I, 9);
}

TEST_F(ObrMetEditor, DeletionIsRefusedWithChildrenAndNoDropsTheEdits) {
  LoadFixture();
  boxes_.AnswerTo("Удалить процесс: Пустой?", IDYES);
  boxes_.AnswerTo("Сохранить изменения?", IDNO);
  const std::string before = ReadBytes(dir_.file("st_5m.xml"));
  Run([](CDlg_ObrMetEditor& e) {
    List(e, 1).SetFocus();
    // Process 1 has an operation below it, so the deletion is refused before any question is
    // asked.
    D::Click(&e, IDC_OME_DELETE);
    EXPECT_EQ(List(e, 1).GetItemCount(), 3);
    D::ClickListItem(&e, IDC_OME_LIST, 2);
    D::Click(&e, IDC_OME_DELETE);
    EXPECT_EQ(List(e, 1).GetItemCount(), 2);
    // After the last row is deleted the selection returns to the first.
    EXPECT_EQ(List(e, 1).GetSelected(), 0);
    D::PressKey(&e, 27);  // Escape after a change: asked, No keeps the editor open
    EXPECT_FALSE(e.IsEnded());
    D::Click(&e, IDOK);
  });
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Удаление запрещено. Предварительно удалите подчиненные элементы!",
                                                    "Удалить процесс: Пустой?", "Данные изменены!\n\nВыйти без схранения?",
                                                    "Сохранить изменения?"}));
  // The answer No on OK must leave the file byte for byte as it was.
  EXPECT_EQ(ReadBytes(dir_.file("st_5m.xml")), before);
  // The tables are read again: the deleted process is back for the calculations.
  EXPECT_EQ(obrmet_v.size(), 3u);
}

}  // namespace
