// The revenue plan without its window: the file read and written, the plans split and
// summed, the percentages and colours of execution, and the facts of report 17.

#include "common/file_lock.h"
#include "payments/report_builder.h"
#include "reports/revenue_plan.h"
#include "reports_fixture.h"

namespace revenue_plan_test {

// Exercises the revenue plan as data: a file is loaded into districts that hold yearly records,
// edited, and saved back. Setting an annual plan splits it into quarters, and setting a quarter
// sums the year again; Recalc then derives the percentages and colours from plans and facts. The
// facts come from report rows, matched to districts by code. The tests that save raise the changed
// flag by hand first, and that flag falls only when a save succeeds. Message boxes are collected
// in boxes.texts, so a test can also prove that none was shown.
const COLORREF kWindow = 0xFFFFFF;

class RevenuePlanTest : public ReportsTest {
 protected:
  static std::string PlanPath() { return RevenuePlan::FilePath().GetString(); }
  // Puts a prepared plan where RevenuePlan looks for its file, so a following Load reads it.
  static void PutFile(const std::string& name) {
    EXPECT_TRUE(WriteWholeFile(PlanPath().c_str(), ReadBytes(FixturePath("revenue_plan/" + name))));
  }
};

TEST_F(RevenuePlanTest, LoadsAsWrittenAndSavesTheGoldenFile) {
  PutFile("rep_143_data.xml");
  RevenuePlan plan;
  // Raised beforehand, so the check after Load proves that loading clears it.
  plan.changed = true;
  ASSERT_TRUE(plan.Load());
  EXPECT_FALSE(plan.changed);
  EXPECT_DOUBLE_EQ(plan.PR_PLAN, 85.5);
  // The OKTMO without M and the one with an empty M are gone with their years; the
  // duplicate code and the district without years stay.
  ASSERT_EQ(plan.districts.size(), 4u);
  const char* codes[] = {"22607000", "22637", "22607000", "a&b<c\"d"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(plan.districts[i].M, codes[i]) << i;
  const PlanDistrict& first = plan.districts[0];
  ASSERT_EQ(first.years.size(), 1u) << "the years 1999 and without Y are dropped";
  EXPECT_EQ(first.years[0].Y, 2024);
  // FK and K are indexed from 0, so this is the second quarter. PlanOf, PercentOf and ColourOf
  // count quarters from 1 and use 0 for the whole year.
  EXPECT_DOUBLE_EQ(first.years[0].FK[1], 0.125);
  EXPECT_TRUE(plan.districts[1].years.empty());
  // A lookup by code finds the first of the two.
  EXPECT_EQ(plan.FindDistrict("22607000"), &plan.districts[0]);
  // Codes are compared whole: a shorter code that begins the same finds nothing.
  EXPECT_EQ(plan.FindDistrict("22607"), nullptr);

  // What is computed and shown is never written.
  for (PlanDistrict& d : plan.districts) {
    // The name and the results of Recalc are filled in on purpose; if Save wrote any of them, the
    // comparison with the golden file would fail.
    d.name = "Богородский м/р";
    d.Recalc(2024, plan.PR_PLAN);
  }
  plan.changed = true;
  ASSERT_TRUE(plan.Save());
  EXPECT_FALSE(plan.changed);
  EXPECT_EQ(FileText(PlanPath().c_str()), ReadBytes(FixturePath("revenue_plan/saved.xml")));
  EXPECT_TRUE(boxes.texts.empty());

  RevenuePlan again;
  ASSERT_TRUE(again.Load());
  ASSERT_EQ(again.districts.size(), 4u);
  // The code holds characters that XML must escape, so this proves that writing and reading undo
  // each other.
  EXPECT_EQ(again.districts[3].M, "a&b<c\"d");
  // A very small fact must survive the file without being rounded to 0.
  EXPECT_DOUBLE_EQ(again.districts[2].years[0].FK[3], 1e-5);
}

TEST_F(RevenuePlanTest, UnreadableFilesGiveAnEmptyPlanWithoutABox) {
  // The cases are no file, broken XML, sound XML under another root element, and a readable plan.
  // The last has no percentage, which reads as 0, and a year that is not a number, which is
  // dropped while its district stays.
  struct {
    const char* text;  // nullptr: no file
    bool read;
    double percent;
  } cases[] = {{nullptr, false, 0},
               {"<REP143 PR_PLAN=\"5\"><OKTMO", false, 0},
               {"<PLAN PR_PLAN=\"5\"><OKTMO M=\"1\"/></PLAN>", false, 0},
               {"<REP143><OKTMO M=\"22607\"><YEAR Y=\"x\" YA=\"1\"/></OKTMO></REP143>", true, 0}};
  for (const auto& c : cases) {
    // Removes the file of the case before, which the case without a file depends on.
    DeleteFileAt(PlanPath().c_str());
    if (c.text) {
      ASSERT_TRUE(WriteWholeFile(PlanPath().c_str(), c.text));
    }
    RevenuePlan plan;
    // The old percentage and districts are there to be cleared: a failed Load must leave an empty
    // plan, not the former one.
    plan.PR_PLAN = 3;
    plan.districts.resize(2);
    EXPECT_EQ(plan.Load(), c.read) << (c.text ? c.text : "no file");
    EXPECT_DOUBLE_EQ(plan.PR_PLAN, c.percent);
    EXPECT_EQ(plan.districts.size(), c.read ? 1u : 0u);
    if (c.read) {
      EXPECT_TRUE(plan.districts[0].years.empty()) << "a non-numeric year reads 0";
    }
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(RevenuePlanTest, AFailedSaveSaysSoAndKeepsTheChanges) {
  // With a folder under that name the file cannot be written, which forces the failure without
  // touching access rights.
  ASSERT_TRUE(CreateFolderTree(RevenuePlan::FilePath()));  // a folder in the file's place
  RevenuePlan plan;
  plan.districts.emplace_back().M = "22607";
  plan.changed = true;
  EXPECT_FALSE(plan.Save());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка сохранения справочника!"});
  // The flag stays up after a failure, so the changes still count as unsaved.
  EXPECT_TRUE(plan.changed);
}

// Two windows open on one plan save in turn: each saves what it changed into the file
// as the other left it, rows found by their code.
TEST_F(RevenuePlanTest, TwoWindowsSaveTheirOwnDistrictsIntoOnePlan) {
  RevenuePlan setup;
  for (const char* code : {"22607000", "22637000"}) setup.districts.emplace_back().M = code;
  ASSERT_TRUE(setup.districts[0].SetYearPlan(2024, 400));
  setup.changed = true;
  ASSERT_TRUE(setup.Save());
  // Both plans load the same state before either saves, so each later holds figures the other has
  // replaced.
  RevenuePlan first, second;
  ASSERT_TRUE(first.Load());
  ASSERT_TRUE(second.Load());
  ASSERT_TRUE(first.districts[0].SetYearPlan(2024, 1000));
  first.districts.emplace_back().M = "22701000";
  first.changed = true;
  ASSERT_TRUE(first.Save());
  // This plan still holds 400 for the first district and knows nothing of the third. Writing its
  // memory out whole would undo the other's save; only the second district and the percentage may
  // reach the file.
  ASSERT_TRUE(second.districts[1].SetQuarterPlan(2024, 2, 50));
  second.PR_PLAN = 90;
  second.changed = true;
  ASSERT_TRUE(second.Save());
  // The window shows the plan as saved, with the other's rows.
  ASSERT_EQ(second.districts.size(), 3u);
  EXPECT_DOUBLE_EQ(second.districts[0].PlanOf(2024, 0), 1000);
  // A row removed goes from the file; the figures saved by the other stay.
  first.districts.erase(first.districts.begin() + 2);
  first.changed = true;
  ASSERT_TRUE(first.Save());
  RevenuePlan stored;
  ASSERT_TRUE(stored.Load());
  ASSERT_EQ(stored.districts.size(), 2u);
  EXPECT_DOUBLE_EQ(stored.districts[0].PlanOf(2024, 0), 1000);
  // 1000 split into four equal quarters.
  EXPECT_DOUBLE_EQ(stored.districts[0].PlanOf(2024, 1), 250);
  EXPECT_DOUBLE_EQ(stored.districts[1].PlanOf(2024, 2), 50);
  EXPECT_DOUBLE_EQ(stored.PR_PLAN, 90);
  EXPECT_TRUE(boxes.texts.empty());
}

// A file that does not read, or whose lock another holds, is never written over.
TEST_F(RevenuePlanTest, AnUnreadableOrHeldFileIsLeftAsItIs) {
  RevenuePlan plan;
  plan.districts.emplace_back().M = "22607";
  plan.changed = true;
  // Not XML, and an element that holds an attribute twice, which no row can be told by.
  for (const char* text : {"<REP143><OKTMO", "<REP143><OKTMO M=\"22607\" M=\"22609\" /></REP143>"}) {
    ASSERT_TRUE(WriteWholeFile(PlanPath().c_str(), text));
    EXPECT_FALSE(plan.Save()) << text;
    // The refused save must leave the content exactly as it was, byte for byte.
    EXPECT_EQ(FileText(PlanPath().c_str()), text);
  }
  // With the file gone, its absence after the next save proves that nothing was written while the
  // lock was held.
  DeleteFileAt(PlanPath().c_str());
  FileLock held;
  ASSERT_TRUE(held.Lock(PlanPath().c_str(), "Петрова"));
  EXPECT_FALSE(plan.Save());
  held.Unlock();
  EXPECT_FALSE(FileExists(PlanPath().c_str()));
  EXPECT_TRUE(plan.changed);
  const std::string unread = "Файл не прочитан: " + ShownPath(PlanPath().c_str()).str();
  // One message for each unreadable text, then one that names the holder of the lock.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{unread, unread, "Занят: Петрова"}));
}

TEST_F(RevenuePlanTest, AnnualPlansSplitIntoQuarters) {
  // The last quarter takes what the first three leave, so the four add up to the year exactly: 3 ×
  // 25 + 25.01 = 100.01, and 3 × 500.01 + 500.00 = 2000.03. A negative plan is stored as 0 in the
  // year and its quarters.
  struct {
    double annual;
    double quarters[4];
    double stored;
  } cases[] = {{2000.03, {500.01, 500.01, 500.01, 500.00}, 2000.03},
               {1.00, {0.25, 0.25, 0.25, 0.25}, 1},
               {100.01, {25, 25, 25, 25.01}, 100.01},
               {0.03, {0, 0, 0, 0.03}, 0.03},
               {-50, {0, 0, 0, 0}, 0}};
  for (const auto& c : cases) {
    PlanDistrict d;
    ASSERT_TRUE(d.SetYearPlan(2024, c.annual)) << c.annual;
    ASSERT_EQ(d.years.size(), 1u);
    EXPECT_DOUBLE_EQ(d.years[0].YA, c.stored) << c.annual;
    for (int q = 0; q < 4; ++q) EXPECT_DOUBLE_EQ(d.years[0].K[q], c.quarters[q]) << c.annual << " " << q;
  }
  PlanDistrict d;
  // Year 0 is refused and leaves no record behind.
  EXPECT_FALSE(d.SetYearPlan(0, 100));
  EXPECT_TRUE(d.years.empty());
  ASSERT_TRUE(d.SetYearPlan(2024, 1000));
  // The result tells whether anything changed, so entering an equal value is not an edit.
  EXPECT_FALSE(d.SetYearPlan(2024, 1000)) << "the same value again";
  EXPECT_TRUE(d.SetYearPlan(2025, 4));
  EXPECT_EQ(d.years.size(), 2u);
}

TEST_F(RevenuePlanTest, QuarterPlansSumToTheAnnualPlan) {
  PlanDistrict d;
  const double quarters[] = {5, 15, 25, 35};
  // Each quarter set sums the year again: 5 + 15 + 25 + 35 = 80.
  for (int q = 1; q <= 4; ++q) EXPECT_TRUE(d.SetQuarterPlan(2024, q, quarters[q - 1]));
  ASSERT_EQ(d.years.size(), 1u);
  EXPECT_DOUBLE_EQ(d.years[0].YA, 80);
  EXPECT_FALSE(d.SetQuarterPlan(2024, 2, 15)) << "the same value again";
  // Quarters run from 1 to 4; 5 is refused just like the year 0 below.
  EXPECT_FALSE(d.SetQuarterPlan(2024, 5, 1));
  EXPECT_FALSE(d.SetQuarterPlan(0, 1, 1));
  EXPECT_DOUBLE_EQ(d.PlanOf(2024, 0), 80);
  EXPECT_DOUBLE_EQ(d.PlanOf(2024, 3), 25);
  EXPECT_DOUBLE_EQ(d.PlanOf(2023, 3), 0);
  EXPECT_EQ(d.ColourOf(2023, 1), kWindow) << "a year the district lacks";
  // A quarter out of range gives colour 0, not the window colour that a missing year gives.
  EXPECT_EQ(d.ColourOf(2024, 5), 0u);
}

TEST_F(RevenuePlanTest, PercentagesAndColoursOfExecution) {
  struct {
    const char* name;
    double plan;
    double facts[4];
    // The plan is divided by this percentage: 800 at 25 becomes 3200, so a fact of 200 is 6.25
    // percent of it. Both 0 and 250 count as 100 and leave the plan at 800.
    double P;
    double adjusted;      // of the year
    double percent;       // of the year
    // Chosen from the percentage after rounding to two places: 999.96 of 1000 is 99.996, rounds to
    // 100 and counts as met. Without a plan or without facts there is no data, but refunds of -30
    // are data: 0 percent and behind.
    COLORREF colour;      // of the year
    // The first quarter is measured against a quarter of the plan: 1000.04 against 250 gives
    // 400.02.
    double quarterPercent;  // of the first quarter
    COLORREF quarterColour;
  } cases[] = {
      {"met", 800, {200, 200, 200, 200}, 100, 800, 100, kPlanMet, 100, kPlanMet},
      {"scaled", 800, {200, 0, 0, 0}, 25, 3200, 6.25, kPlanBehind, 25, kPlanBehind},
      {"P 0 is 100", 800, {200, 0, 0, 0}, 0, 800, 25, kPlanBehind, 100, kPlanMet},
      {"P 250 is 100", 800, {200, 0, 0, 0}, 250, 800, 25, kPlanBehind, 100, kPlanMet},
      {"no plan", 0, {500, 0, 0, 0}, 100, 0, 0, kPlanNoData, 0, kPlanNoData},
      {"no fact", 500, {0, 0, 0, 0}, 100, 500, 0, kPlanNoData, 0, kPlanNoData},
      {"refunds", 800, {-30, 0, 0, 0}, 100, 800, 0, kPlanBehind, 0, kPlanBehind},
      {"rounded up", 1000, {1000.04, 0, 0, 0}, 100, 1000, 100, kPlanMet, 400.02, kPlanMet},
      {"just below", 1000, {999.96, 0, 0, 0}, 100, 1000, 100, kPlanMet, 399.98, kPlanMet},
  };
  for (const auto& c : cases) {
    PlanDistrict d;
    d.SetYearPlan(2024, c.plan);
    // A plan of 0 on a new district may leave it without a year record. Setting a quarter makes
    // one even for 0, and the lines below need years[0].
    if (d.years.empty()) d.SetQuarterPlan(2024, 1, 0);
    for (int q = 0; q < 4; ++q) d.years[0].FK[q] = c.facts[q];
    d.Recalc(2024, c.P);
    const PlanYear& y = d.years[0];
    EXPECT_DOUBLE_EQ(y.adjPlan[0], c.adjusted) << c.name;
    EXPECT_DOUBLE_EQ(d.PercentOf(2024, 0), c.percent) << c.name;
    EXPECT_EQ(d.ColourOf(2024, 0), c.colour) << c.name;
    EXPECT_DOUBLE_EQ(d.PercentOf(2024, 1), c.quarterPercent) << c.name;
    EXPECT_EQ(d.ColourOf(2024, 1), c.quarterColour) << c.name;
  }
}

// Holds a plan of three districts, two with leftover facts or plans and one without years, and an
// empty report of 2024 to apply to it.
class PlanFacts : public RevenuePlanTest {
 protected:
  PlanFacts() {
    for (const char* code : {"22607000", "22637", "22639"}) plan.districts.emplace_back().M = code;
    plan.districts[0].SetYearPlan(2024, 400);
    plan.districts[1].SetYearPlan(2024, 400);
    for (double& fact : plan.districts[1].years[0].FK) fact = 77;  // an earlier refresh
    // Added after 2024, so it is years[1]; the tests rely on that order.
    plan.districts[1].SetYearPlan(2023, 100);
    for (double& fact : plan.districts[1].years[1].FK) fact = 55;
    // The facts go into the year the report carries here, the same counter that Fill_OktmoQuarters
    // sets.
    report.counters[0] = 2024;
  }
  // Builds a row the way report 17 does, with the code in text[5] and the quarters in amount. The
  // third and fourth quarters are left unset and are expected to read 0.
  void Row(const char* code, double q1, double q2) {
    ReportRow& row = report.rows.emplace_back();
    row.text[5] = code;
    row.amount[0] = q1;
    row.amount[1] = q2;
  }
  RevenuePlan plan;
  CReportBuilder report;
};

TEST_F(PlanFacts, TheReportReplacesTheFactsOfItsYear) {
  // Old facts stand in all four quarters, so the zeros expected in the last two prove replacement,
  // not addition.
  for (double& fact : plan.districts[0].years[0].FK) fact = 1000;
  Row("22607000", 10, 20);
  // The plan has no such district: its row is reported in a message box and the others are still
  // applied.
  Row("77701", 1.5, 2.25);
  plan.ApplyReportFacts(report);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Y = 2024, M = 77701, d1 = 1.500000, d2 = 2.250000"});
  const PlanYear& first = plan.districts[0].years[0];
  const double replaced[] = {10, 20, 0, 0};
  for (int q = 0; q < 4; ++q) EXPECT_DOUBLE_EQ(first.FK[q], replaced[q]) << q;
  EXPECT_TRUE(plan.changed);
}

TEST_F(PlanFacts, ADistrictWithoutPaymentsShowsNoFacts) {
  Row("22607000", 10, 20);
  plan.ApplyReportFacts(report);
  // The earlier refresh's facts of 2024 are gone, those of 2023 stay.
  for (int q = 0; q < 4; ++q) {
    EXPECT_DOUBLE_EQ(plan.districts[1].years[0].FK[q], 0) << q;
    EXPECT_DOUBLE_EQ(plan.districts[1].years[1].FK[q], 55) << q;
  }
  EXPECT_TRUE(plan.districts[2].years.empty()) << "no year record is made for a district without a row";
  // A new record for a row of a district without the year.
  report.rows.clear();
  Row("22639", 5, 0);
  plan.ApplyReportFacts(report);
  ASSERT_EQ(plan.districts[2].years.size(), 1u);
  EXPECT_EQ(plan.districts[2].years[0].Y, 2024);
  EXPECT_DOUBLE_EQ(plan.districts[2].years[0].FK[0], 5);
  // The second report has no row for this district, so the 10 that the first one brought is
  // cleared.
  EXPECT_DOUBLE_EQ(plan.districts[0].years[0].FK[0], 0);
}

TEST_F(PlanFacts, ARefreshThatChangesNothingLeavesThePlanUnchanged) {
  // A fresh record has no facts, so clearing the district's 77s is no longer a change. With no
  // rows in the report nothing differs, and the flag must stay down.
  plan.districts[1].years[0] = PlanYear();
  plan.districts[1].years[0].Y = 2024;
  plan.ApplyReportFacts(report);
  EXPECT_FALSE(plan.changed);
}

TEST(PlanDisplayName, ShortensTheLongWords) {
  EXPECT_EQ(PlanDisplayName("Богородский муниципальный район"), "Богородский м/р");
  EXPECT_EQ(PlanDisplayName("рабочий поселок Вача"), "рп Вача");
  // A name without one of the long words comes back as it was.
  EXPECT_EQ(PlanDisplayName("г Кстово"), "г Кстово");
}

}  // namespace revenue_plan_test
