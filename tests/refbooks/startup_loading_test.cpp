/*
 * Runs the loading of the reference books at startup with recording callbacks and then with none.
 * The progress callback gets each step's number before that step's work, so the log shows the
 * subjects inside step 1 and the contract types inside step 7, and the global tables must be
 * filled afterwards.
 */
#include "refbooks/startup_loading.h"

#include "book_fixture.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/classifiers.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

namespace {

class StartupLoadingTest : public BookTest {};

TEST_F(StartupLoadingTest, RunsTheEightStepsInOrder) {
  _sprav_patch = FixturePath("refbooks/sprav/").c_str();
  std::vector<std::string> log;
  StartupBookSteps steps;
  steps.progress = [&](int step) { log.push_back(std::to_string(step)); };
  steps.loadSubjects = [&] { log.push_back("subjects"); };
  steps.loadContractTypes = [&] { log.push_back("contracts"); };
  LoadStartupBooks(steps);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "subjects", "2", "3", "4", "5", "6", "7",
                                           "contracts", "8"}));
  EXPECT_FALSE(ec_reg_v.empty());
  EXPECT_FALSE(vozduh_v.empty());
  EXPECT_FALSE(topl_ts_v.empty());
  EXPECT_FALSE(voda_v.empty());
  EXPECT_FALSE(FKKO_SPR.fkko2017_v.empty());
  EXPECT_FALSE(okved2_v.empty());
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(StartupLoadingTest, RunsWithoutCallbacks) {
  // An empty callback has to be skipped, since calling an empty function object would fail.
  LoadStartupBooks({});
  EXPECT_TRUE(vozduh_v.empty());
  EXPECT_TRUE(messages_.texts.empty());
}

}  // namespace
