// The count of entered reports: which periods of the base an inspector entered within
// the days, their balances, and the cells of the workbook written from them.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/period_recalc.h"
#include "common/bulk_progress.h"
#include "model/enterprise_file.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/fuels.h"
#include "refbooks/waste_catalog.h"
#include "workspace/period_cells.h"
#include "platform/sys/file_system.h"
#include "reports/group_processing/entered_reports.h"
#include "reports_window_fixture.h"

namespace entered_reports_test {

// The rate of the fuel as topl.xml gives it.
double FuelRate(int16_t code) {
  for (const FuelRef& fuel : topl_v)
    if (fuel.ind == code) return fuel.norm_pl;
  return 0;
}

// A stop after the given number of polls.
class StopAfter : public BulkProgress {
 public:
  explicit StopAfter(int polls) : polls_(polls) {}
  bool Continue() override { return polls_-- > 0; }

 private:
  int polls_;
};

class EnteredReports : public ReportsWindowTest {
 protected:
  static EnteredReportsFilter March2024(int32_t inspector) {
    EnteredReportsFilter filter;
    filter.date_from = CTime(2024, 3, 1, 0, 0, 0);
    filter.date_to = CTime(2024, 3, 31, 0, 0, 0);
    filter.inspector = inspector;
    return filter;
  }
  static std::vector<ReportPeriodEntry> Collect(const EnteredReportsFilter& filter) {
    BulkProgress progress;
    std::vector<ReportPeriodEntry> entries;
    std::vector<CString> unread;
    EXPECT_TRUE(CollectEnteredReports(filter, progress, entries, unread));
    EXPECT_TRUE(unread.empty());
    return entries;
  }
  // The years of the entries, in order: each test period has a year of its own.
  static std::vector<int> Years(const std::vector<ReportPeriodEntry>& entries) {
    std::vector<int> years;
    for (const ReportPeriodEntry& entry : entries) years.push_back(entry.period.Y);
    return years;
  }
};

TEST_F(EnteredReports, WhoEnteredThePeriodAndWhen) {
  AddSite("005260000001", 1,
          // No date of entry at all: counts for any days.
          "<OTP Y=\"2001\" K=\"1\" UID=\"8\"/>"
          // LD before the start wins over a DS inside: skipped.
          "<OTP Y=\"2002\" K=\"1\" UID=\"8\" DS=\"10.03.2024\"><PARAM LD=\"28.02.2024\"/></OTP>"
          // No LD: DS inside counts; the end day itself counts.
          "<OTP Y=\"2003\" K=\"1\" DS=\"31.03.2024\"><PARAM UID=\"8\"/></OTP>"
          // PARAM UID 0: the period's own UID is the enterer.
          "<OTP Y=\"2004\" K=\"1\" UID=\"8\"><PARAM UID=\"0\" LD=\"01.03.2024\"/></OTP>"
          // PARAM UID names another user, whatever the period's own.
          "<OTP Y=\"2005\" K=\"1\" UID=\"8\"><PARAM UID=\"7\"/></OTP>"
          // The day after the end.
          "<OTP Y=\"2006\" K=\"1\" UID=\"8\"><PARAM LD=\"01.04.2024\"/></OTP>",
          "YN=\"ООО Заря\" O=\"22401000000\"");
  const std::vector<ReportPeriodEntry> entries = Collect(March2024(8));
  EXPECT_EQ(Years(entries), (std::vector<int>{2001, 2003, 2004}));
  ASSERT_FALSE(entries.empty());
  const ReportPeriodEntry& first = entries[0];
  EXPECT_EQ(first.name, "ООО Заря");
  EXPECT_EQ(first.o_code, "22401000000");
  EXPECT_EQ(first.m_code, "22701000001");
  EXPECT_EQ(first.inn, "005260000001");
  EXPECT_EQ(first.site, 1);

  EnteredReportsFilter everybody = March2024(-1);
  everybody.all_users = true;
  EXPECT_EQ(Years(Collect(everybody)), (std::vector<int>{2001, 2003, 2004, 2005}));
  // A start after the end is taken as it is: only the undated period is left.
  EnteredReportsFilter reversed = March2024(8);
  std::swap(reversed.date_from, reversed.date_to);
  EXPECT_EQ(Years(Collect(reversed)), std::vector<int>{2001});
}

TEST_F(EnteredReports, TheBalanceAndTheErrorsOfTheAccrual) {
  // Computed from 40 t of diesel in each, 100 at the rate of topl.xml; declared 0 with LF
  // ZeRa, 99.8, 125, 96, 75, nothing from a calculation file, and 90.
  const double computed = 40 * FuelRate(2);
  ASSERT_DOUBLE_EQ(computed, 100);
  const std::string fuel = "<PR><E C=\"2\" M=\"40\"/></PR></OTP>";
  AddSite("005260000001", 1,
          "<OTP Y=\"2016\" K=\"1\"><PARAM LF=\"ZeRa\"/>" + fuel + "<OTP Y=\"2017\" K=\"1\"><PARAM SI=\"99.8\"/>" + fuel +
              "<OTP Y=\"2018\" K=\"1\"><PARAM SI=\"125\"/>" + fuel + "<OTP Y=\"2019\" K=\"1\"><PARAM SI=\"96\"/>" + fuel +
              "<OTP Y=\"2020\" K=\"1\"><PARAM SI=\"75\"/>" + fuel + "<OTP Y=\"2021\" K=\"1\"><PARAM LF=\"rasch_1.xml\"/>" +
              fuel + "<OTP Y=\"2022\" K=\"1\"><PARAM SI=\"90\"/>" + fuel);
  EnteredReportsFilter filter = March2024(-1);
  filter.all_users = true;
  const std::vector<ReportPeriodEntry> entries = Collect(filter);
  ASSERT_EQ(entries.size(), 7u);
  const double balances[] = {0, 0, computed - 125, computed - 96, computed - 75, computed, computed - 90};
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_NEAR(entries[i].balance, balances[i], 1e-9) << i;
  // Only beyond 10 roubles, largest first.
  filter.accrual_only = true;
  EXPECT_EQ(Years(Collect(filter)), (std::vector<int>{2021, 2020, 2018}));
}

// "Сумма расчета" of a period that holds no sums, as a period typed in and never saved
// by this program: what the periods page shows, the stationary, mobile and waste rows
// at the rates of the reference books.
TEST_F(EnteredReports, TheSumOfTheCalculationIsThePeriodsPages) {
  AddSite("005260000001", 1,
          "<OTP Y=\"2023\" K=\"5\"><ST><E NI=\"1\" C=\"301\" M=\"2\"/></ST><PR><E C=\"1\" M=\"10\"/></PR>"
          "<OT><E F4=\"40211001624\" O=\"4\" OS=\"1.5\" S_Z=\"1.5\"/></OT></OTP>");
  // From the files: none of it within a permit, at 2023's factor 1.26 and multiplier 25;
  // the fuel at its rate alone.
  double air = 0;
  for (const PollutantRef& entry : vozduh_v)
    if (entry.cod == 301) air = entry.p_18pdv;
  const double waste = FindFkko("40211001624", 4).n_18pl;
  ASSERT_GT(air * waste, 0);
  const double expected = 2 * air * 1.26 * 25 + 10 * FuelRate(1) + 1.5 * waste * 1.26 * 25;
  EnteredReportsFilter filter = March2024(-1);
  filter.all_users = true;
  const std::vector<ReportPeriodEntry> entries = Collect(filter);
  ASSERT_EQ(entries.size(), 1u);
  CaughtCells cells;
  ASSERT_TRUE(WriteCountCells(cells, CountLayout::Workbook, entries, {}, g_Users.users, false, nullptr));
  EXPECT_NEAR(std::atof(cells["G10"].c_str()), expected, 0.015);

  // The periods page's "К оплате" of the same period.
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(_base_patch + "005260000001_0001.xml", false));
  PeriodData& period = file.OBJ.OTP_v.at(0);
  RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
  CString payable = PeriodRowCells(period, 0)[kColPayable];
  payable.Replace(",", ".");
  EXPECT_EQ(cells["G10"], payable.str());
}

TEST_F(EnteredReports, AStopLeavesNoEntries) {
  for (int site = 1; site <= 3; ++site) AddSite("005260000001", site, "<OTP Y=\"2024\" K=\"1\"/>");
  EnteredReportsFilter filter = March2024(-1);
  filter.all_users = true;
  StopAfter stop(0);
  std::vector<ReportPeriodEntry> entries(2);
  std::vector<CString> unread;
  EXPECT_FALSE(CollectEnteredReports(filter, stop, entries, unread));
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(Collect(filter).size(), 3u);
}

// The files that are there and do not read, empty or cut, are named; the others count.
TEST_F(EnteredReports, FilesThatDoNotReadAreNamed) {
  for (int site = 1; site <= 3; ++site) AddSite("005260000001", site, "<OTP Y=\"2024\" K=\"1\"/>");
  const std::string cut = NativePath(_base_patch + "005260000001_0002.xml");
  WriteBytes(cut, ReadBytes(cut).substr(0, 30));
  WriteBytes(NativePath(_base_patch + "005260000001_0003.xml"), "");
  EnteredReportsFilter filter = March2024(-1);
  filter.all_users = true;
  BulkProgress progress;
  std::vector<ReportPeriodEntry> entries;
  std::vector<CString> unread;
  ASSERT_TRUE(CollectEnteredReports(filter, progress, entries, unread));
  EXPECT_EQ(entries.size(), 1u);
  std::sort(unread.begin(), unread.end(), [](const CString& a, const CString& b) { return a.str() < b.str(); });
  EXPECT_EQ(unread, (std::vector<CString>{"005260000001_0002.xml", "005260000001_0003.xml"}));
}

ReportPeriodEntry Entry(const char* inn, int site, double balance) {
  ReportPeriodEntry entry;
  entry.inn = inn;
  entry.m_code = "22701000";
  entry.name = "ООО Заря";
  entry.site = site;
  entry.balance = balance;
  entry.period.Y = 2024;
  entry.period.K = 1;
  entry.period.N = 2;
  entry.period.ST.SL = 150.5;
  return entry;
}

TEST_F(EnteredReports, TheCountWorkbookCells) {
  std::vector<ReportPeriodEntry> entries = {Entry("005260000001", 1, 0.5), Entry("005260000001", 2, -3),
                                            Entry("005260000002", 1, 1.0)};
  PeriodParams& params = entries[0].period.PARAM;
  params.UID = 8;
  params.LD = CTime(2024, 3, 5, 0, 0, 0);
  params.add_ERR(3, "Не указан тер. орган", 7, CTime(2024, 1, 10, 0, 0, 0), false);
  params.add_ERR(3, "Ошибка КБК", 0, CTime(), false);
  params.add_ERR(9, "Ошибка в ИНН", 0, CTime(), false);
  entries[1].period.DS = CTime(2024, 3, 6, 0, 0, 0);
  entries[1].period.PARAM.UID = 55;  // nobody of the list
  const CountSheetHeader header{"01.03.2024 -- 31.03.2024", "Петров"};

  CaughtCells cells;
  EXPECT_TRUE(WriteCountCells(cells, CountLayout::Workbook, entries, header, g_Users.users, true, nullptr));
  const std::pair<const char*, const char*> expected[] = {
      {"A1", "Период:"}, {"B1", "01.03.2024 -- 31.03.2024"}, {"A2", "Исполнитель:"}, {"B2", "Петров"},
      {"G8", "Сумма"}, {"H8", "Сальдо"}, {"E9", "Корр. №"}, {"K9", "Предприятие"},
      {"A10", "5260000001"}, {"B10", "22701000"}, {"C10", "2024"}, {"D10", "1"}, {"E10", "2"}, {"F10", "1"},
      {"G10", "150.50"}, {"H10", "0.50"}, {"I10", "05.03.2024"}, {"J10", "Петров"}, {"K10", "ООО Заря"},
      // Its three errors: the dated one with its user, the others marked.
      {"B11", "10.01.2024"}, {"C11", "Иванов"}, {"D11", "Не указан тер. орган"},
      {"B12", ""}, {"C12", "ОШИБКА:"}, {"D12", "Ошибка КБК"}, {"C13", "ОШИБКА:"}, {"D13", "Ошибка в ИНН"},
      {"F14", "2"}, {"H14", "-3.00"}, {"I14", "06.03.2024"}, {"J14", ""},
      {"I15", "-"}, {"A16", ""},
      // Two INNs, three periods, one balance beyond a rouble.
      {"A3", "Предприятий:"}, {"B3", "2"}, {"A4", "Отч.периодов:"}, {"B4", "3"}, {"A5", "С ошибками:"}, {"B5", "1"}};
  for (const auto& [cell, text] : expected) EXPECT_EQ(cells[cell], text) << cell;
  // The sums and balances are amounts, the other figures texts.
  EXPECT_TRUE(cells.numbers.empty());
  EXPECT_EQ(cells.amounts, (std::vector<std::string>{"G10", "H10", "G14", "H14", "G15", "H15"}));
  EXPECT_EQ(CountSheetRows(entries, true), 15);

  // Without error rows the entries follow each other.
  CaughtCells plain;
  WriteCountCells(plain, CountLayout::Workbook, entries, header, g_Users.users, false, nullptr);
  EXPECT_EQ(plain["A11"], "5260000001");
  EXPECT_EQ(plain["F11"], "2");
  EXPECT_EQ(CountSheetRows(entries, false), 12);

  // The office suite's eight columns.
  CaughtCells twin;
  WriteCountCells(twin, CountLayout::Calc, entries, header, g_Users.users, false, nullptr);
  const std::pair<const char*, const char*> twinCells[] = {
      {"E9", "Пл."}, {"F9", "САЛЬДО"}, {"G9", "Исполнитель"}, {"H9", "Предприятие"}, {"I9", ""}, {"G8", ""},
      {"E10", "1"}, {"F10", "0.50"}, {"G10", "Петров"}, {"H10", "ООО Заря"}, {"I10", ""}, {"B5", "1"}};
  for (const auto& [cell, text] : twinCells) EXPECT_EQ(twin[cell], text) << cell;
  EXPECT_EQ(twin.amounts, (std::vector<std::string>{"F10", "F11", "F12"}));

  // Stopped at the first poll: the heads stay, no row and no totals.
  StopAfter stop(0);
  CaughtCells stopped;
  EXPECT_FALSE(WriteCountCells(stopped, CountLayout::Workbook, entries, header, g_Users.users, true, &stop));
  EXPECT_EQ(stopped["A9"], "ИНН");
  EXPECT_FALSE(stopped.Has("A10"));
  EXPECT_FALSE(stopped.Has("B3"));
}

}  // namespace entered_reports_test
