// The example method tables of the default data tree: the methods that have values
// emit only pollutants of the default pollutant book, and those whose tables are
// empty say so.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/global_state.h"
#include "inventory/air/methods/azs_calc.h"
#include "inventory/air/methods/boiler_calc.h"
#include "inventory/air/methods/obrmet_calc.h"
#include "inventory/air/methods/paint_calc.h"
#include "inventory/air/methods/welding_calc.h"
#include "inventory_fixture.h"
#include "refbooks/air_pollutants.h"

namespace {

// The tables are globals that outlive a test, so the fixture empties them before it loads and
// again when it ends; a table left filled would let a calculation pass on another test's data.
void ClearMethodTables() {
  tgas_v.clear();
  ttv_v.clear();
  topka_v.clear();
  svar_v.clear();
  omt_v.clear();
  lkm_v.clear();
  lkmproc_v.clear();
  azs_topl_v.clear();
  obrmet_v.clear();
  sojtype_v.clear();
  vozduh_v.clear();
}

// Points the reference-book path at the default data tree for the length of one test. saved_ takes
// the old path in the initialiser list, before the body overwrites it, and the destructor puts it
// back.
class ExampleMethodTables : public ::testing::Test {
 protected:
  ExampleMethodTables() : saved_(_sprav_patch) {
    _sprav_patch = (FixturePath("") + "../../data/base/sprav/").c_str();
    ClearMethodTables();
    // Has to follow the clearing, which empties vozduh_v as well.
    LoadVozduh();
  }
  ~ExampleMethodTables() override {
    ClearMethodTables();
    _sprav_patch = saved_;
  }

  CString saved_;
  MessageRecorder boxes_;
};

// A process of the method with its page's starting values and a year's quantities.
AirInvVid Process(void (*defaults)(AirInvVid&)) {
  AirInvVid p;
  // The quantities below are set after the defaults, so they hold whatever the defaults wrote.
  if (defaults) defaults(p);
  p.K1 = 10, p.K2 = 20, p.K3 = 30, p.K4 = 40;
  p.DT1 = p.DT2 = p.DT3 = p.DT4 = 100;
  return p;
}

TEST_F(ExampleMethodTables, FilledMethodsEmitBookPollutantsAndEmptyOnesSaySo) {
  AirInvVid gasBoiler;
  gasBoiler.I1 = 1, gasBoiler.I2 = 2, gasBoiler.I3 = 22, gasBoiler.I4 = 34, gasBoiler.I5 = 1, gasBoiler.I6 = 1,
  gasBoiler.I7 = 1;
  gasBoiler.D1 = 3, gasBoiler.D2 = 5, gasBoiler.D3 = 1.2, gasBoiler.D4 = 30, gasBoiler.D8 = 320, gasBoiler.D9 = 7;
  gasBoiler.M1 = gasBoiler.M2 = gasBoiler.M3 = gasBoiler.M4 = 0.1;
  gasBoiler.K1 = 10, gasBoiler.K2 = 20, gasBoiler.K3 = 30, gasBoiler.K4 = 40;
  const struct {
    const char* method;
    std::function<bool()> load;
    AirInvVid process;
    std::function<bool(AirInvVid&, bool)> calculate;
    bool filled;
  } methods[] = {
      {"котельная", [] { return LoadBoilerTables(); }, gasBoiler,
       [](AirInvVid& p, bool asked) { return BoilerHouseCalc(p, asked).Calculate(); }, true},
      {"сварка", [] { return LoadSvarTables("st_2m.xml"); }, Process(&WriteWeldingDefaults), &CalculateWelding, true},
      {"окраска", [] { return LoadLkmTables("st_3m.xml"); }, Process(&WritePaintDefaults), &CalculatePaintCoating,
       false},
      {"АЗС", [] { return LoadAzsTables("st_4m.xml"); }, Process(&WriteAzsDefaults), &CalculateFillingStation, false},
      {"мехобработка", [] { return LoadObrMetTables("st_5m.xml"); }, Process(&WriteMachiningDefaults),
       &CalculateMetalMachining, false},
  };
  // With an empty book the membership checks below would fail for a reason that has nothing to do
  // with the methods, so the load is checked first.
  ASSERT_FALSE(vozduh_v.empty());
  for (const auto& m : methods) {
    SCOPED_TRACE(m.method);
    boxes_.texts.clear();
    ASSERT_TRUE(m.load());
    // A copy, because the table of cases is const and the calculation writes its results into the
    // process.
    AirInvVid p = m.process;
    // Run again at a change of an input, an empty table computes nothing without a word;
    // asked for, it says so.
    ASSERT_TRUE(m.calculate(p, false));
    EXPECT_TRUE(boxes_.texts.empty());
    ASSERT_TRUE(m.calculate(p, true));
    if (!m.filled) {
      EXPECT_EQ(boxes_.texts, std::vector<std::string>{"Таблицы методики не заполнены"});
      // A method without values must not leave rows of zeros behind either.
      EXPECT_TRUE(p.E_v.empty());
      continue;
    }
    EXPECT_TRUE(boxes_.texts.empty());
    ASSERT_FALSE(p.E_v.empty());
    for (const AirInvSubst& row : p.E_v) {
      const bool inBook = std::any_of(vozduh_v.begin(), vozduh_v.end(),
                                      [&](const PollutantRef& ref) { return ref.cod == row.I; });
      EXPECT_TRUE(inBook) << row.I;
      // A code found in the book is not enough: the row must also resolve to a name other than the
      // dash.
      EXPECT_NE(row.display_name(), "-") << row.I;
    }
  }
}

// A process keeps its substances when its tables turn out empty.
TEST_F(ExampleMethodTables, AnEmptyTableKeepsTheProcessSubstances) {
  ASSERT_TRUE(LoadLkmTables("st_3m.xml"));
  ASSERT_TRUE(LoadAzsTables("st_4m.xml"));
  // Both functions have one signature, so the loop holds plain pointers and picks the matching
  // defaults by comparing them.
  for (auto calculate : {&CalculatePaintCoating, &CalculateFillingStation}) {
    AirInvVid p = Process(calculate == &CalculatePaintCoating ? &WritePaintDefaults : &WriteAzsDefaults);
    AirInvSubst kept;
    // The code is a marker: the calculation returns true although its tables are empty, and the
    // list put in beforehand must come back as it was, one row with the same code.
    kept.I = 616;
    p.E_v = {kept};
    EXPECT_TRUE(calculate(p, true));
    ASSERT_EQ(p.E_v.size(), 1u);
    EXPECT_EQ(p.E_v[0].I, 616);
  }
}

}  // namespace
