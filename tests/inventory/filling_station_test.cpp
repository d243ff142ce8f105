// The filling-station module: its method file, the calculation, the formula log and the page.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/global_state.h"
#include "common/number_format.h"
#include "inventory/air/methods/azs_calc.h"
#include "inventory/air/methods/windows/dlg_filling_station.h"
#include "inventory_fixture.h"
#include "platform/sys/file_system.h"
#include "platform/win/combo_box.h"

namespace {

using D = WinTestDriver;

// The golden file's fuels, read the other way round: CLZONA before CONC, two CONC, another
// root and table name, a second TAB that is not read, names on a pollutant and a zone.
const char kAzsFile[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<ROOT><TAB NAME=\"X\">"
    "<TOPL I=\"1\" N=\"Бензин АИ-92\" J=\"40\">"
    "<CLZONA I=\"2\" N=\"зона\" M=\"3,6\" Z=\"1.5\" L=\"2.5\"><E I=\"2\" N=\"Наземный\" M=\"4\" Z=\"2\" L=\"3\"/>"
    "<E I=\"3\" N=\"Заглубленный\" M=\"1.2\" Z=\"0.5\" L=\"0.75\"/></CLZONA>"
    "<CONC><E I=\"415\" N=\"пары\" C=\"50\"/></CONC><CONC><E I=\"416\" C=\"49.5\"/></CONC>"
    "<CLZONA I=\"3\"/></TOPL>"
    "<TOPL I=\"2\" N=\"Дизельное &quot;Л&quot;\" J=\"50\"/></TAB>"
    "<TAB NAME=\"AZS\"><TOPL I=\"9\" N=\"лишнее\"/></TAB></ROOT>";

// Gives a test its own reference-book folder and an empty azs_topl_v, both reached through
// globals, and restores them afterwards. dir_ is declared first, so the folder exists when the
// constructor body takes its path. The page tests below build on the same fixture.
class AzsTest : public ::testing::Test {
 protected:
  AzsTest() : saved_(_sprav_patch) {
    _sprav_patch = dir_.path().c_str();
    azs_topl_v.clear();
  }
  ~AzsTest() override {
    azs_topl_v.clear();
    _sprav_patch = saved_;
  }
  void WriteFile(const std::string& text) { WriteBytes(dir_.file("st_4m.xml"), text); }
  // A failed ASSERT here returns from this helper alone; the calling test goes on and fails at its
  // own checks.
  void LoadFixture() {
    WriteFile(kAzsFile);
    ASSERT_TRUE(LoadAzsTables("st_4m.xml"));
  }
  // Tank type 2 of zone 2 of fuel 1, quarters of 200 m3.
  static AirInvVid Inputs(int32_t tank, int32_t dispensers) {
    AirInvVid p;
    // Fuel 1, zone 2 and tank type 2 are the numbers written in the file, not positions in the
    // lists. I6 and I7 switch the tank and the dispensers into the calculation.
    p.I1 = 1, p.I2 = 2, p.I3 = 2, p.I6 = tank, p.I7 = dispensers;
    p.K1 = p.K2 = p.K3 = p.K4 = 200;
    // The M values are the quarters' hourly volumes for the tank and the D values those for the
    // dispensers. One quarter differs in both rows, the second in M and the third in D, so
    // mixed-up quarters show in the results.
    p.M1 = 10, p.M2 = 20, p.M3 = 10, p.M4 = 10;
    p.D1 = 0.8, p.D2 = 0.8, p.D3 = 1.6, p.D4 = 0.8;
    return p;
  }

  TempDir dir_;
  CString saved_;
  MessageRecorder boxes_;
};

TEST_F(AzsTest, TheMethodFileReadsAndWritesByItsRules) {
  // A table without a single fuel counts as a failed load.
  WriteFile("<SPRAV><TAB/></SPRAV>");
  EXPECT_FALSE(LoadAzsTables("st_4m.xml"));
  LoadFixture();
  ASSERT_EQ(azs_topl_v.size(), 2u);
  const AzsFuel& petrol = azs_topl_v[0];
  // The two CONC elements of the file end up in one list, in file order.
  ASSERT_EQ(petrol.conc_v.size(), 2u);
  EXPECT_EQ(petrol.conc_v[1].C, 49.5);
  // The file names this pollutant, but the name is not kept.
  EXPECT_EQ(petrol.conc_v[0].N, "");
  // Written with a decimal comma in the file, while its neighbours use a point; both are read.
  EXPECT_EQ(petrol.zone_v[0].M, 3.6);
  EXPECT_EQ(petrol.zone_v[0].tank_v[1].N, "Заглубленный");
  EXPECT_TRUE(azs_topl_v[1].zone_v.empty());
  // The search takes numbers and gives a position: zone 3 stands second in fuel 1, hence 1. An
  // unknown fuel and a fuel without zones both give -1.
  EXPECT_EQ(FindAzsZone(1, 3), 1);
  EXPECT_EQ(FindAzsZone(5, 2), -1);
  EXPECT_EQ(FindAzsZone(2, 2), -1);
  // Type 3 is the second tank type of zone 2, hence 1; zone 3 has no tank types, so nothing is
  // found there.
  EXPECT_EQ(FindAzsTankType(1, 2, 3), 1);
  EXPECT_EQ(FindAzsTankType(1, 3, 2), -1);
  DeleteFileAt(dir_.file("st_4m.xml").c_str());  // a table gone is written whole
  ASSERT_TRUE(SaveAzsTables("st_4m.xml"));
  const std::string golden = ReadBytes(FixturePath("inventory/st_4m_golden.xml"));
  // Guards the comparison below, which two empty strings would satisfy.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadBytes(dir_.file("st_4m.xml")), golden);
  // The second round reads the program's own output and writes it over the existing file; the
  // bytes must stay the same, so saving repeatedly does not drift.
  azs_topl_v.clear();
  ASSERT_TRUE(LoadAzsTables("st_4m.xml"));
  ASSERT_TRUE(SaveAzsTables("st_4m.xml"));
  EXPECT_EQ(ReadBytes(dir_.file("st_4m.xml")), golden);
  // A failed write is told.
  EXPECT_FALSE(SaveAzsTables("missing/st_4m.xml"));
}

TEST_F(AzsTest, TheCalculationByObjectsCounted) {
  LoadFixture();
  // This is 1 / (3600 * 100): an hour to seconds and a percentage to a share. For the tank in
  // quarter 1, 10 m3/h * 4 g/m3 at 50 percent is 500 * 4 * perSecond, about 0.00556 g/s. For the
  // dispensers 0.8 * 50 gives the 40 in front of the zone's 3.6.
  const double perSecond = 2.777777777777778e-06;
  struct Case {
    const char* what;
    int32_t tank, dispensers;
    // Tonnes by quarter. For the tank in quarter 1: (Z 2 + spill 20) * 200 m3 * 0.000001 * 50
    // percent = 0.0022. Quarters 2 and 3 take L instead, (3 + 20) giving 0.0023. With both objects
    // the two masses add up, 0.0022 + 0.00215 = 0.00435, but the g/s stay those of the tank.
    std::vector<double> m415, g415;
  };
  // J = 40 (spill term 20), tank Z = 2 and L = 3, zone Z = 1.5 and L = 2.5, c = 50.
  const Case cases[] = {
      {"tank", 1, 0, {0.0022, 0.0023, 0.0023, 0.0022}, {500 * 4 * perSecond, 1000 * 4 * perSecond, 500 * 4 * perSecond, 500 * 4 * perSecond}},
      {"dispensers", 0, 1, {0.00215, 0.00225, 0.00225, 0.00215},
       {40 * 3.6 * perSecond, 40 * 3.6 * perSecond, 80 * 3.6 * perSecond, 40 * 3.6 * perSecond}},
      {"both", 1, 1, {0.00435, 0.00455, 0.00455, 0.00435}, {500 * 4 * perSecond, 1000 * 4 * perSecond, 500 * 4 * perSecond, 500 * 4 * perSecond}},
      {"neither", 0, 0, {0, 0, 0, 0}, {500 * 4 * perSecond, 1000 * 4 * perSecond, 500 * 4 * perSecond, 500 * 4 * perSecond}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.texts.clear();
    AirInvVid p = Inputs(c.tank, c.dispensers);
    ASSERT_TRUE(CalculateFillingStation(p));
    ASSERT_EQ(p.E_v.size(), 2u);
    ExpectSubstanceRow(p.E_v[0], 415, c.g415, c.m415);
    EXPECT_EQ(p.E_v[1].I, 416);
    // With neither object chosen the masses are zero and a message appears, yet the calculation
    // still succeeds and the g/s follow the tank.
    EXPECT_EQ(boxes_.texts.size(), c.tank == 0 && c.dispensers == 0 ? 1u : 0u);
  }
  // Reads what the last case left, so "neither" has to stay at the end of the table.
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Не выбран объект расчета (резервуар, ТРК)!"});
}

TEST_F(AzsTest, AChoiceNotHeldIsResetAndEmptyTablesChangeNothing) {
  AirInvVid p = Inputs(1, 1);
  p.E_v = {Substance(2902, {1}, {1})};
  // The tables are still empty here: the calculation fails and leaves both the choice and the old
  // substances alone.
  EXPECT_FALSE(CalculateFillingStation(p));
  EXPECT_EQ(p.I1, 1);
  EXPECT_EQ(p.E_v.size(), 1u);
  LoadFixture();
  // Fuel 2 exists but has no zones. The fuel stays, the zone drops to -1 and the old substances
  // go, while the call still returns true.
  p.I1 = 2;
  EXPECT_TRUE(CalculateFillingStation(p));
  EXPECT_EQ(p.I1, 2);
  EXPECT_EQ(p.I2, -1);
  EXPECT_TRUE(p.E_v.empty());
  p = Inputs(1, 1);
  // Zone 2 holds the tank types 2 and 3, so 7 is not found and is reset.
  p.I3 = 7;
  CalculateFillingStation(p);
  EXPECT_EQ(p.I3, -1);
  EXPECT_EQ(boxes_.texts.size(), 2u);
}

TEST_F(AzsTest, TheFormulaLogFollowsTheObjectsCounted) {
  const char tankLine[] = "Mр = Ср.макс * (Vсл / t) / 3600, г/с (7.2.1) [36]";
  const char dispenserLine[] = "Мба = Vч.факт * Cб.а.макс / 3600, г/с (1.38) [3]";
  struct Case {
    int32_t tank, dispensers;
    bool tankShown;
  };
  // The dispenser formula appears for dispensers alone; the other three combinations show the
  // tank's. This is the same choice the calculation makes for its g/s.
  for (const Case& c : {Case{1, 0, true}, Case{0, 1, false}, Case{0, 0, true}, Case{1, 1, true}}) {
    RecordingRange range;
    WordDriver word(&range, false);
    WriteAzsFormulaLog(word, "АЗС", Inputs(c.tank, c.dispensers));
    const std::vector<std::string>& t = range.inserted;
    EXPECT_EQ(t.front(), "Расчетный модуль: АЗС");
    // The heading takes entries 0 to 7, so entry 8 is the first text after it.
    EXPECT_EQ(t.at(8), "G = Gp + Gтрк, т/год (1.37) [3]");
    // Counting whole entries proves that the line is there exactly once, and in the other case
    // that it is absent.
    EXPECT_EQ(std::count(t.begin(), t.end(), tankLine), c.tankShown ? 1 : 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), dispenserLine), c.tankShown ? 0 : 1);
    EXPECT_EQ(t.back(), "¶");
    // Texts and paragraph ends: the heading's 8, then 3 + 3 * 2 + 1 + 3 * 2 + 1 + 10 * 2, and the optional line's 2.
    EXPECT_EQ(t.size(), 8u + 37u + 2u);
  }
}

class AzsPage : public AzsTest {
 protected:
  // The tree finds a module's page by its method number, so the page must be registered before a
  // window opens on a process of method 4.
  AzsPage() { RegisterCalcModulePage(4, &MakeFillingStationPage); }
  InventoryRun OnPage(AirInvVid process, const std::function<void(CDlg_InvTree&, CDlg_FillingStation&)>& act) {
    return RunOnMethodPage<CDlg_FillingStation>(driver_, 4, process, act);
  }
  static AirInvVid& Process(InventoryRun& run) { return RunProcess(run); }
  static bool Shown(CWnd* page, int id) { return IsShown(page, id); }
  static CComboBox* List(CWnd* page, int id) { return static_cast<CComboBox*>(page->GetDlgItem(id)); }

  WinTestDriver driver_;
};

TEST_F(AzsPage, AFirstSwitchWritesTheDefaultsAndTheRateRowsFollowTheBoxes) {
  LoadFixture();
  AirInvVid process;
  // A leftover quantity in a process that has no method yet; choosing the method must still bring
  // in its defaults.
  process.K1 = 7;
  InventoryRun run = OnPage(process, [](CDlg_InvTree& tree, CDlg_FillingStation& page) {
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"415", "416"}));
    EXPECT_EQ(List(&page, IDC_AZ_FUEL)->GetCurSel(), 0);
    ASSERT_EQ(List(&page, IDC_AZ_ZONE)->GetCount(), 2);
    CString zone;
    List(&page, IDC_AZ_ZONE)->GetLBText(1, zone);
    // Zone 3 has no name in the file, so the list builds one from its number.
    EXPECT_EQ(zone, "3 - я зона");
    EXPECT_EQ(List(&page, IDC_AZ_ZONE)->GetCurSel(), 0);
    EXPECT_EQ(List(&page, IDC_AZ_TANK)->GetCurSel(), 0);
    EXPECT_TRUE(Shown(&page, IDC_AZ_M));
    EXPECT_FALSE(Shown(&page, IDC_AZ_D));
    EXPECT_FALSE(Shown(&page, IDC_AZ_T));
    // Each click toggles the tank box. Without the tank the row of its rates gives way to the
    // dispensers' row, and the second click brings it back.
    D::Click(&page, IDC_AZ_RESERVOIR);
    EXPECT_FALSE(Shown(&page, IDC_AZ_M_LABEL));
    EXPECT_TRUE(Shown(&page, IDC_AZ_D + 4));
    EXPECT_EQ(D::Text(&page, IDC_AZ_D), FormatNumber(0.8));
    D::Click(&page, IDC_AZ_RESERVOIR);
    EXPECT_TRUE(Shown(&page, IDC_AZ_M));
    // The sign is dropped, and the year's 400 is split evenly over the quarters, which is why K4
    // is 100 at the end.
    D::Retype(&page, IDC_AZ_K, "-400");
    EXPECT_EQ(D::Text(&page, IDC_AZ_K), "400");
    // This field is the third quarter, checked as M3 below; the row's head field still reads 16
    // and does not take over the value just typed.
    D::Retype(&page, IDC_AZ_M + 3, "10");
    EXPECT_EQ(D::Text(&page, IDC_AZ_M), "16");
    // The list works by position and the process stores the number: position 1 is tank type 3.
    D::Choose(&page, IDC_AZ_TANK, 1);
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.IM, 4);
  EXPECT_EQ(p.I2, 2);
  EXPECT_EQ(p.I3, 3);
  EXPECT_EQ(p.K4, 100);
  EXPECT_EQ(p.M3, 10);
  EXPECT_EQ(p.D4, 0.8);
  EXPECT_EQ(p.I6, 1);
}

TEST_F(AzsPage, AnExistingProcessIsShownUncalculated) {
  LoadFixture();
  AirInvVid process = Inputs(0, 1);
  process.IM = 4;
  process.E_v = {Substance(2902, {1}, {1})};
  InventoryRun run = OnPage(process, [](CDlg_InvTree& tree, CDlg_FillingStation& page) {
    // Code 2902 is no pollutant of the fixture's fuels, so seeing it proves that opening the page
    // did not recalculate.
    EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"2902"});
    EXPECT_TRUE(Shown(&page, IDC_AZ_D));
    // The head field shows the largest quarter: 1.6 out of 0.8, 0.8, 1.6 and 0.8.
    EXPECT_EQ(D::Text(&page, IDC_AZ_D), FormatNumber(1.6));
    // A decimal comma with an exponent is accepted: 1500 for the year makes 375 a quarter.
    D::Retype(&page, IDC_AZ_K, "1,5е3");
    // A fuel without the zone: the zone and tank type are reset, no substances.
    D::Choose(&page, IDC_AZ_FUEL, 1);
    EXPECT_EQ(List(&page, IDC_AZ_ZONE)->GetCount(), 0);
    EXPECT_TRUE(GridColumn(tree, 2).empty());
  });
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.K2, 375);
  EXPECT_EQ(p.I1, 2);
  EXPECT_EQ(p.I2, -1);
  EXPECT_EQ(p.I3, -1);
}

TEST_F(AzsPage, WithoutTablesTheChoicesStay) {
  // This file holds no table, so the load fails. The numbers chosen earlier must survive that
  // instead of being reset to -1, as happens when a loaded table lacks them. The message comes
  // once, even though the calculate button is pressed too.
  WriteFile("<SPRAV/>");
  AirInvVid process = Inputs(1, 1);
  process.IM = 4;
  process.E_v = {Substance(2902, {1}, {1})};
  InventoryRun run = OnPage(process, [](CDlg_InvTree&, CDlg_FillingStation& page) { D::Click(&page, IDC_AZ_CALC); });
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Ошибка загрузки справочника АЗС!"});
  const AirInvVid& p = Process(run);
  EXPECT_EQ(p.I1, 1);
  EXPECT_EQ(p.I2, 2);
  EXPECT_EQ(p.I3, 2);
  EXPECT_EQ(p.E_v.size(), 1u);
}

}  // namespace

namespace {

// The document's whole text, as the office reads it back from the file.
std::string SavedText(const std::string& path) {
  // Opens the file in an application object of its own, so the text comes from the disk and not
  // from the document still held by the writer.
  WordDriver app;
  EXPECT_TRUE(app.CreateDispatch("Word.Application"));
  WordDriver docs(WordDispGet6(app));
  VARIANT name = ArgText(path.c_str());
  VARIANT* o = &g_OptionalArg;
  WordDriver doc(WordDispOpen(docs, &name, o, o, o, o, o, o, o, o, o, o, o));
  // The caller owns the string inside the VARIANT and frees it after the call.
  VariantClear(&name);
  // Leaving out both ends of the range takes the whole document.
  WordDriver range(WordDispRange(doc, o, o));
  // Dispatch id 0 is the object's default member, which for a Word range is its text. If another
  // type comes back, the result is an empty string, and the test below refuses that.
  VARIANT text = range.Invoke(0, DISPATCH_PROPERTYGET);
  std::string result = text.vt == VT_BSTR ? cp1251::FromUtf16(text.bstrVal) : "";
  VariantClear(&text);
  WordDispQuit(app, o, o, o);
  return result;
}

TEST_F(AzsTest, TheFormulaLogReadsBackFromASavedDocument) {
  struct Case {
    int32_t tank, dispensers;
    bool tankLine;
  };
  // A failed automation call throws; the handler turns it into a test failure with the server's
  // own description.
  try {
  for (const Case& c : {Case{1, 0, true}, Case{0, 1, false}, Case{0, 0, true}}) {
    const std::string path = dir_.file("log.odt");
    {
      // The inner block ends before the file is read back, so the writer's objects are released by
      // then.
      WordDriver app;
      ASSERT_TRUE(app.CreateDispatch("Word.Application"));
      WordDriver docs(WordDispGet6(app));
      VARIANT* o = &g_OptionalArg;
      VARIANT templ = ArgText(FixturePath("inventory/report.fodt").c_str());
      WordDriver doc(WordDispAdd(docs, &templ, o, o, o));
      VariantClear(&templ);
      // Start and end are both 0, an empty range at the very beginning, so the log goes in front
      // of the template's text.
      VARIANT start = ArgLong(0);
      WordDriver range(WordDispRange(doc, &start, &start));
      WriteAzsFormulaLog(range, "АЗС", Inputs(c.tank, c.dispensers));
      VARIANT name = ArgText(path.c_str());
      WordDispSaveAs(doc, &name, o, o, o, o, o, o, o, o, o, o);
      VariantClear(&name);
      WordDispQuit(app, o, o, o);
    }
    const std::string text = SavedText(path);
    ASSERT_FALSE(text.empty());
    // Searching backwards from position 0 can match nowhere but at the start, so this means
    // "begins with".
    EXPECT_EQ(text.rfind("Расчетный модуль: АЗС", 0), 0u);
    EXPECT_NE(text.find(std::string(53, '=')), std::string::npos);
    EXPECT_NE(text.find("G = Gp + Gтрк, т/год (1.37) [3]"), std::string::npos);
    EXPECT_NE(text.find("Gб.а. = (Cоз.б * Qоз + Cвл.б * Qвл) * 0.000001, т/год\t(1.34) [3]"), std::string::npos);
    // Checks for the beginning of the formula, which is enough to tell the two variants apart.
    EXPECT_EQ(text.find("Mр = ") != std::string::npos, c.tankLine);
    EXPECT_EQ(text.find("Мба = ") != std::string::npos, !c.tankLine);
  }
  } catch (const COleDispatchException& e) {
    FAIL() << e.m_strDescription.str();
  }
}

}  // namespace
