// The operations behind the data-exchange window: the bulk lock, the separate and the
// packet exports, the order of a folder import and the two workbooks.

#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "exchange/bulk/bulk_export.h"
#include "exchange/engine/vorun_xml_export.h"
#include "exchange/bulk/exchange_file_import.h"
#include "exchange/bulk/packet_export.h"
#include "exchange/bulk/payer_workbooks.h"
#include "exchange/bulk/period_bulk_lock.h"
#include "exchange_xml_test_support.h"
#include "office/sheet_table.h"
#include "payments/c_org.h"

namespace {

using T = ExchangeTree;

// A period as an earlier run would have left it, with its own lock date and amount, so a test can
// see whether a new run overwrites them.
PeriodData Locked(int year, int quarter, CTime when, double si) {
  PeriodData period = T::Period(year, quarter);
  period._B = 1;
  period._D = when;
  period.PARAM.SI = si;
  return period;
}

// Every run made through Lock is for user 7 and the enterprise kExInn, at a fixed time in March
// 2024, so the user and date written into a file can be compared exactly.
class BulkLock : public ::testing::Test {
 protected:
  BulkLockCounts Lock(int y1, int k1, int y2, int k2, BulkProgress& progress) {
    BulkLockRange range{static_cast<int16_t>(y1), static_cast<int16_t>(k1), static_cast<int16_t>(y2),
                        static_cast<int16_t>(k2)};
    BulkClock clock;
    // The clock captures the fixture and reads now at each call, so no copy of the time is frozen
    // when the clock is made.
    clock.now = [this] { return now; };
    return LockPeriods({kExInn}, range, 7, progress, clock);
  }
  ExchangeTree tree;
  MessageRecorder boxes;
  CTime now = CTime(2024, 3, 1, 12, 0, 0);
};

TEST_F(BulkLock, LocksTheQuarterAndTheYearStartingInRangeForTheUser) {
  const CTime earlier(2020, 1, 10, 0, 0, 0);
  // The range is the single quarter 4 of 2019. Quarter 3 lies before it and quarter 1 of 2020
  // after it. Quarter 4 fits, and so does 5, the year, which starts with the fourth quarter. The
  // period written with quarter 0 reads back as 5 and is locked too, which makes three. The last
  // one is locked already and is not counted.
  T::WriteSite(kExInn, 1,
               {T::Period(2019, 3), T::Period(2019, 4), T::Period(2019, 5), T::Period(2020, 1), T::Period(2019, 0),
                Locked(2019, 4, earlier, 12.5)});
  BulkProgress progress;
  const BulkLockCounts counts = Lock(2019, 4, 2019, 4, progress);
  EXPECT_EQ(counts.locked, 3);
  EXPECT_EQ(counts.hadIds, 1);
  EXPECT_EQ(counts.givenIds, 0);
  const EnterpriseFile file = T::ReadSite(kExInn, 1);
  const struct {
    int quarter;
    int locked;
  } expected[] = {{3, 0}, {4, 1}, {5, 1}, {1, 0}, {5, 1}};
  // Only the first five are compared in the loop. The sixth was locked before the run and has its
  // own checks below, as its date must not become the run's.
  for (size_t i = 0; i < 5; ++i) {
    const PeriodData& period = file.OBJ.OTP_v[i];
    EXPECT_EQ(period.K, expected[i].quarter) << i;
    EXPECT_EQ(period._B, expected[i].locked) << i;
    if (period._B) {
      EXPECT_EQ(period._UID, 7) << i;
      EXPECT_EQ(period._D.Format("%d.%m.%Y"), now.Format("%d.%m.%Y")) << i;
    }
  }
  // A period locked before keeps its date and its amount.
  EXPECT_EQ(file.OBJ.OTP_v[5]._D.Format("%d.%m.%Y"), earlier.Format("%d.%m.%Y"));
  EXPECT_DOUBLE_EQ(file.OBJ.OTP_v[5].PARAM.SI, 12.5);
}

TEST_F(BulkLock, UpsideDownRangeOnlyGivesIdentifiersAndLeavesCompleteFilesUntouched) {
  // The last argument decides whether the site is written with identifiers: the first site lacks
  // them, the second has them.
  T::WriteSite(kExInn, 1, {T::Period(2019, 4)}, false);
  T::WriteSite(kExInn, 2, {T::Period(2019, 4)}, true);
  const std::string untouched = ReadBytes(T::SitePath(kExInn, 2));
  BulkProgress progress;
  // The start, quarter 1 of 2020, lies after the end, quarter 4 of 2019, so no period can fit and
  // nothing is locked. The run still visits the files and gives identifiers where they are
  // missing.
  const BulkLockCounts counts = Lock(2020, 1, 2019, 4, progress);
  EXPECT_EQ(counts.locked, 0);
  EXPECT_EQ(counts.givenIds, 1);
  EXPECT_EQ(counts.hadIds, 1);
  const EnterpriseFile given = T::ReadSite(kExInn, 1);
  EXPECT_FALSE(given.OBJ.ID_EO.IsEmpty());
  EXPECT_EQ(given.OBJ.OTP_v[0]._B, 0);
  // Comparing bytes is stricter than comparing values: a file with nothing to lock and its
  // identifiers in place must not even be written again.
  EXPECT_EQ(ReadBytes(T::SitePath(kExInn, 2)), untouched);
}

TEST_F(BulkLock, StopsBeforeTheNextFile) {
  T::WriteSite(kExInn, 1, {T::Period(2019, 4)});
  T::WriteSite(kExInn, 2, {T::Period(2019, 4)});
  // The run is stopped after one file. What was done before the stop is still saved and counted,
  // and the second file keeps its unlocked period.
  StoppingProgress progress(1);
  EXPECT_EQ(Lock(2019, 1, 2019, 5, progress).locked, 1);
  EXPECT_EQ(T::ReadSite(kExInn, 1).OBJ.OTP_v[0]._B, 1);
  EXPECT_EQ(T::ReadSite(kExInn, 2).OBJ.OTP_v[0]._B, 0);
}

TEST_F(BulkLock, AKeyGivenTwiceFindsItsFileLockedTheSecondTime) {
  T::WriteSite(kExInn, 1, {T::Period(2019, 4)}, false);
  BulkProgress progress;
  BulkLockRange range{2019, 1, 2019, 5};
  // On the first pass the file gets its lock and its identifiers. On the second it is found locked
  // and complete, so it adds only to hadIds. The totals 1, 1 and 1 thus come from two visits to
  // one file.
  const BulkLockCounts counts = LockPeriods({kExInn, kExInn}, range, 7, progress);
  EXPECT_EQ(counts.locked, 1);
  EXPECT_EQ(counts.givenIds, 1);
  EXPECT_EQ(counts.hadIds, 1);
  EXPECT_EQ(T::ReadSite(kExInn, 1).OBJ.OTP_v[0]._B, 1);
  EXPECT_EQ(FindFiles(_base_patch + "*").size(), 1u);
}

// Turns the first site's file into a folder once the run has gone past it, so that its
// new version cannot take its place.
class BlockingProgress : public BulkProgress {
 public:
  bool Continue() override {
    // The second question comes when the first file has been read and changed but not yet put in
    // place, because files are replaced in batches. A block set up at the first question would be
    // met by the reading instead.
    if (++steps_ == 2) {
      std::filesystem::remove(T::SitePath(kExInn, 1));
      // The folder is given something inside it, as an empty one might still be replaced by a
      // rename.
      std::filesystem::create_directories(T::SitePath(kExInn, 1) + "/held");
    }
    return true;
  }

 private:
  int steps_ = 0;
};

TEST_F(BulkLock, AFileThatCannotBeReplacedCountsNothingAndIsNamed) {
  T::WriteSite(kExInn, 1, {T::Period(2019, 4)}, false);
  T::WriteSite(kExInn, 2, {T::Period(2019, 4)});
  BlockingProgress progress;
  const BulkLockCounts counts = Lock(2019, 1, 2019, 5, progress);
  // Only the second file reached the disk: its lock counts, the first file's lock and
  // identifiers do not.
  EXPECT_EQ(counts.locked, 1);
  EXPECT_EQ(counts.givenIds, 0);
  EXPECT_EQ(counts.hadIds, 1);
  ASSERT_EQ(counts.notSaved.size(), 1u);
  EXPECT_EQ(counts.notSaved[0], _base_patch + kExInn + "_0001.xml");
  // The failed save must not have cleared away what stood in its place.
  EXPECT_TRUE(std::filesystem::is_directory(T::SitePath(kExInn, 1) + "/held"));
  EXPECT_EQ(T::ReadSite(kExInn, 2).OBJ.OTP_v[0]._B, 1);
  // No temporary file is left, and the failed save is in the error files.
  EXPECT_EQ(FindFiles(_base_patch + "*.tmp").size(), 0u);
  std::string logged;
  // The log's name is not assumed: all log files are joined and the text is looked for in the
  // whole.
  for (const FindEntry& entry : FindFiles(g_LogFolder + "*.log")) {
    std::string text;
    ReadWholeFile(g_LogFolder + entry.name, text);
    logged += text;
  }
  const CString failed = _base_patch + kExInn + "_0001.xml";
  EXPECT_NE(logged.find("Ошибка записи файла " + failed.str()), std::string::npos) << logged;
}

// Another workstation saves the first site once the run has read it and before its batch
// is put in place: the run reads the file again and locks what the other saved, so both
// changes are in the file.
class SavingElsewhereProgress : public BulkProgress {
 public:
  bool Continue() override {
    // Another program's save, outside the run's thread.
    if (++steps_ == 2) std::thread([] {
        // This save adds a name and a second period, quarter 1 of 2019, which also lies in the
        // range. The thread is joined at once, so the file is complete on disk before the run goes
        // on and has to notice that its own copy is outdated.
        EnterpriseFile other = T::ReadSite(kExInn, 1);
        other.OBJ.A = "saved elsewhere";
        other.OBJ.OTP_v.push_back(T::Period(2019, 1, 1));
        EXPECT_TRUE(other.SaveEnterpriseFile());
      }).join();
    return true;
  }

 private:
  int steps_ = 0;
};

TEST_F(BulkLock, AFileSavedElsewhereMeanwhileIsReadAgainAndLocked) {
  T::WriteSite(kExInn, 1, {T::Period(2019, 4)});
  T::WriteSite(kExInn, 2, {T::Period(2019, 4)});
  SavingElsewhereProgress progress;
  const BulkLockCounts counts = Lock(2019, 1, 2019, 5, progress);
  const EnterpriseFile first = T::ReadSite(kExInn, 1);
  EXPECT_EQ(first.OBJ.A, "saved elsewhere");
  ASSERT_EQ(first.OBJ.OTP_v.size(), 2u);
  for (const PeriodData& period : first.OBJ.OTP_v) EXPECT_EQ(period._B, 1) << period.K << " " << period.N;
  EXPECT_EQ(T::ReadSite(kExInn, 2).OBJ.OTP_v[0]._B, 1);
  // Two periods of the first file, the original and the one added elsewhere, and one of the second
  // make three. The first reading of the first file is not counted on top of that.
  EXPECT_EQ(counts.locked, 3);
  EXPECT_TRUE(counts.notSaved.empty());
  // The files that guard a save are gone as well, so a later save is not held up by this run.
  EXPECT_EQ(FindFiles(_base_patch + "*_lock").size(), 0u);
}

TEST(BulkLockQuarter, TheYearStartsWithTheFourthQuarter) {
  // Quarter 5 means the whole year. It has the same start as quarter 4, so a range is compared by
  // one start date for quarters and years alike.
  EXPECT_EQ(LockQuarterStart(2019, 5).GetTime(), LockQuarterStart(2019, 4).GetTime());
  EXPECT_EQ(LockQuarterStart(2019, 2).GetTime(), CTime(2019, 4, 1, 0, 0, 0).GetTime());
}

TEST(SeparateExport, AFilePerSiteAndPeriodInRangeWithoutExcludedPeriods) {
  ExchangeTree tree;
  MessageRecorder boxes;
  PeriodData excluded = T::Period(2020, 4, 1);
  // This period lies in the range and would be exported but for NV, so its absence tests the
  // exclusion and not the range.
  excluded.PARAM.NV = 1;
  const std::vector<PeriodData> periods = {T::Period(2020, 3), T::Period(2020, 4), T::Period(2020, 5),
                                           T::Period(2021, 1), T::Period(2021, 2), excluded};
  T::WriteSite(kExInn, 1, periods, true, "Площадка");
  T::WriteSite(kExInn, 2, periods, true, "");
  ExchangeExportOptions options;
  options.yearFrom = 2020;
  options.quarterFrom = 4;
  options.yearTo = 2021;
  options.quarterTo = 1;
  BulkClock clock;
  clock.now = [] { return CTime(1700000000); };
  // The list starts with a foreign key to show that the export replaces its contents and does not
  // add to them.
  std::vector<CString> innList = {"123"};
  BulkProgress progress;
  // The range runs from quarter 4 of 2020 to quarter 1 of 2021. It takes 2020_4, the year 2020_5
  // and 2021_1; 2020_3 and 2021_2 fall outside and one period is excluded. Three periods for each
  // of two sites make six files.
  EXPECT_EQ(ExportSeparately(options, kExInn, innList, progress, clock), 6);
  ASSERT_EQ(innList.size(), 1u);
  EXPECT_EQ(innList[0], kExInn);
  // The folder is named after the clock's time in seconds, which is why the clock is fixed.
  const std::string run = "base/Data/Xml_rep/es_1700000000/";
  std::vector<std::string> expected;
  for (const char* site : {"1", "2"})
    for (const char* period : {"2020_4_0", "2020_5_0", "2021_1_0"})
      expected.push_back(std::string(kExInn) + "_" + site + "_" + period + ".xml");
  // The names were built site by site, so they are sorted to match the order in which the folder
  // is listed.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(tree.Files(run), expected);
  // A site without a name carries the first site's.
  _VORUN_XML_EXPORT read;
  ASSERT_EQ(read._import((tree.dir.path() + run + kExInn + "_2_2021_1_0.xml").c_str(), 0, 1, 0, 0, true),
            ImportResult::Taken);
  ASSERT_EQ(read.zERA_v.size(), 1u);
  EXPECT_EQ(read.zERA_v[0].OBJ.N, "Площадка");
  // Each file carries only the period in its name, although the site has six.
  EXPECT_EQ(read.zERA_v[0].OBJ.OTP_v.size(), 1u);
}

TEST(SeparateExport, ASiteThatCannotKeepItsNewIdentifiersIsNotExported) {
  ExchangeTree tree;
  MessageRecorder boxes;
  // Both sites lack identifiers, so the export has to save each site before it can write its
  // files. That save fails for the first site only, and an export with identifiers the base does
  // not hold is left out.
  T::WriteSite(kExInn, 1, {T::Period(2020, 4)}, false);
  T::WriteSite(kExInn, 2, {T::Period(2020, 4)}, false);
  // The first site's file is read through a link, which no save writes through.
  const std::string elsewhere = tree.dir.path() + "elsewhere.xml";
  std::filesystem::rename(T::SitePath(kExInn, 1), elsewhere);
  std::filesystem::create_symlink(elsewhere, T::SitePath(kExInn, 1));
  ExchangeExportOptions options;
  options.yearFrom = options.yearTo = 2020;
  options.quarterFrom = 1;
  options.quarterTo = 5;
  BulkClock clock;
  clock.now = [] { return CTime(1700000000); };
  std::vector<CString> innList;
  BulkProgress progress;
  // One failure does not end the run: the second site is saved, exported and counted.
  EXPECT_EQ(ExportSeparately(options, kExInn, innList, progress, clock), 1);
  EXPECT_EQ(tree.Files("base/Data/Xml_rep/es_1700000000/"),
            std::vector<std::string>{std::string(kExInn) + "_2_2020_4_0.xml"});
}

TEST(SeparateExport, AnInnThatIsNoKeyNamesNoFile) {
  ExchangeTree tree;
  MessageRecorder boxes;
  EnterpriseFile file;
  // The INN inside the file disagrees with the file's own name, which is a proper key, so the site
  // is found but its INN cannot serve as part of an export name.
  file.OBJ.INN = "..\\..\\x";
  file.OBJ.___I = 1;
  // The identifiers are filled in so that the site needs no save first; the result 0 then comes
  // from the INN alone.
  file.OBJ.ID_EO = file.OBJ.ID_WO = file.OBJ.ID_WSO = "id";
  file.OBJ.OTP_v = {T::Period(2020, 4)};
  file.path = _base_patch + kExInn + "_0001.xml";
  ASSERT_TRUE(file.SaveEnterpriseFile());
  ExchangeExportOptions options;
  options.yearFrom = options.yearTo = 2020;
  options.quarterFrom = 1;
  options.quarterTo = 5;
  std::vector<CString> innList;
  BulkProgress progress;
  EXPECT_EQ(ExportSeparately(options, kExInn, innList, progress), 0);
  // Nothing was written into base/ itself, above the Data folder, where a name made of "..\" parts
  // might have led.
  EXPECT_TRUE(tree.Files("base/").empty());
}

TEST(FolderImport, WorkbooksFirstThenTheExchangeFiles) {
  TempDir dir;
  // The names run against the expected order: by name, x.xml would come second and z.ods last. The
  // result w, z, y, x therefore shows the grouping by type, xls, ods, xlsx and then xml, with
  // v.txt left out.
  for (const char* name : {"x.xml", "y.xlsx", "z.ods", "w.xls", "v.txt"}) WriteBytes(dir.file(name), "");
  const CString folder = dir.path().c_str();
  std::vector<std::string> names;
  for (const CString& path : ExchangeFilesOf(folder, false)) names.push_back(FileNameOf(path).GetString());
  EXPECT_EQ(names, (std::vector<std::string>{"w.xls", "z.ods", "y.xlsx", "x.xml"}));
}

TEST(PacketExport, TwoPacketsOfOneNameInOneSecondBothStay) {
  ExchangeTree tree;
  MessageRecorder boxes;
  for (const char* inn : {kExInn, kExInn2}) T::WriteSite(inn, 1, {T::Period(2023, 2)});
  time_t now = CTime(2024, 5, 6, 10, 0, 0).GetTime();
  int waits = 0;
  BulkClock clock;
  clock.now = [&now] { return CTime(now); };
  // Waiting moves the test's time on by one second instead of sleeping, so the test takes no real
  // time and can count the waits.
  clock.waitNextSecond = [&] {
    ++waits;
    ++now;
  };
  BulkProgress progress;
  const PacketExportResult result = ExportPackets("", 2023, 2, progress, clock);
  EXPECT_EQ(result.tried, 2);
  EXPECT_EQ(result.exported, 2);
  // The two packets would have the same name within one second. The first is written at once and
  // the second after a single wait. The folder keeps the time of the start, 10:00:00, so both lie
  // in it.
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(NativePath(result.folder), NativePath(_base_patch + "Xml_rep\\PTK_20240506T100000_2023_2\\"));
  EXPECT_EQ(tree.Files("base/Data/Xml_rep/PTK_20240506T100000_2023_2/").size(), 2u);
}

TEST(PacketExport, CancelAfterTheFirstEnterpriseWritesAndCountsItsPacket) {
  ExchangeTree tree;
  MessageRecorder boxes;
  for (const char* inn : {kExInn, kExInn2}) T::WriteSite(inn, 1, {T::Period(2023, 2)});
  struct StopAfterFirst : BulkProgress {
    int asked = 0;
    // Continue is true for the first question only. The packet of the first enterprise is still
    // completed, and the second is not even counted as tried.
    bool Continue() override { return ++asked == 1; }
  } progress;
  const PacketExportResult result = ExportPackets("", 2023, 2, progress);
  EXPECT_EQ(result.tried, 1);
  EXPECT_EQ(result.exported, 1);
  EXPECT_EQ(FindFiles(result.folder + "*.xml").size(), 1u);
}

TEST(PacketExport, PacketsThatCannotBeWrittenAreTriedNotExported) {
  ExchangeTree tree;
  MessageRecorder boxes;
  for (const char* inn : {kExInn, kExInn2}) T::WriteSite(inn, 1, {T::Period(2023, 2)});
  BulkClock clock;
  clock.now = [] { return CTime(2024, 5, 6, 10, 0, 0); };
  // A file where the run's folder would be: no packet can be made in it.
  CreateFolderTree(_base_patch + "Xml_rep\\");
  // The name can be given in advance because the clock is fixed: it is the run's start time
  // followed by the year and the quarter. With a file there, the folder cannot be created.
  WriteBytes(NativePath(_base_patch + "Xml_rep\\PTK_20240506T100000_2023_2").c_str(), "");
  BulkProgress progress;
  const PacketExportResult result = ExportPackets("", 2023, 2, progress, clock);
  // Both enterprises are attempted although the first has failed already; only exported tells how
  // many packets exist.
  EXPECT_EQ(result.tried, 2);
  EXPECT_EQ(result.exported, 0);
}

// Workbooks: the sheet as the test makes it.
SheetTable g_sheet;
// The path and the limits are ignored and a copy of g_sheet is handed over, so names such as
// "list.xls" need no file behind them.
SheetReadResult ReadTestSheet(const CString&, SheetTable& table, const SheetLimits&) {
  table = g_sheet;
  return SheetReadResult::kRead;
}

class Workbooks : public ::testing::Test {
 protected:
  // SetSheetReader returns the reader it replaces, which the destructor puts back. g_sheet is
  // emptied each time, since it is a global and would carry cells from one test to the next.
  Workbooks() : previous_(SetSheetReader(ReadTestSheet)) { g_sheet = SheetTable(); }
  ~Workbooks() override { SetSheetReader(previous_); }
  MessageRecorder boxes;
  BulkProgress progress;

 private:
  SheetReader previous_;
};

TEST_F(Workbooks, InnListPadsSkipsShortOnesAndKeepsEachOnce) {
  g_sheet.SetText("A", 1, "инн");
  // Ten digits are padded to the twelve of a key, so 7707083893 becomes 007707083893. Row 3 is too
  // short and is named with its row number, and row 5 repeats row 2 and is dropped without a
  // message. Row 6 is blank and ends the list, so the nine digits in row 7 are neither kept nor
  // named.
  g_sheet.SetNumber("A", 2, 7707083893, "7707083893");
  g_sheet.SetText("A", 3, "12345");
  g_sheet.SetText("A", 4, "500100732259");
  g_sheet.SetNumber("A", 5, 7707083893, "7707083893");
  g_sheet.SetText("A", 7, "770101001");
  std::vector<CString> keys;
  EXPECT_EQ(ReadInnListWorkbook("list.xls", keys, progress), WorkbookRead::Read);
  EXPECT_EQ(keys, (std::vector<CString>{"007707083893", "500100732259"}));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не верный номер ИНН: 12345 в строке 3"}));
}

// A line whose check digits do not hold is named and left out, as the registry's INN
// filter refuses it; nine digits are an INN whose leading "0" a number cell dropped, and
// are kept only when that INN holds its check digit.
TEST_F(Workbooks, InnListRefusesAndNamesWrongCheckDigits) {
  g_sheet.SetText("A", 1, "ИНН");
  // This number differs from the one in row 6 only in its last digit. The weighted sum of the
  // first nine is 267, which leaves 3 on division by 11, so 7707083893 holds and 7707083894 does
  // not.
  g_sheet.SetText("A", 2, "7707083894");
  g_sheet.SetText("A", 3, "770101001");
  // With its leading zero the number is 0105001234. Its weighted sum 59 leaves 4, equal to the
  // last digit, so it is kept, padded to 000105001234. The nine digits of row 3 give 107, which
  // leaves 8 and not 1, and are refused.
  g_sheet.SetNumber("A", 4, 105001234, "105001234");
  g_sheet.SetText("A", 5, "500100732250");
  g_sheet.SetText("A", 6, "7707083893");
  std::vector<CString> keys;
  EXPECT_EQ(ReadInnListWorkbook("list.xls", keys, progress), WorkbookRead::Read);
  EXPECT_EQ(keys, (std::vector<CString>{"000105001234", "007707083893"}));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не верный номер ИНН: 7707083894 в строке 2",
                                                   "Не верный номер ИНН: 770101001 в строке 3",
                                                   "Не верный номер ИНН: 500100732250 в строке 5"}));
}

TEST_F(Workbooks, WrongHeadersRefuseBothWorkbooks) {
  g_sheet.SetText("A", 1, "Номер");
  // A valid INN stands below the wrong heading, so the empty results show that the heading is
  // checked before any row is taken.
  g_sheet.SetText("A", 2, "7707083893");
  std::vector<CString> keys;
  EXPECT_EQ(ReadInnListWorkbook("list.xls", keys, progress), WorkbookRead::BadFormat);
  std::vector<C_org> payers;
  EXPECT_EQ(ReadPayerRegisterWorkbook("reg.xls", payers, progress), WorkbookRead::BadFormat);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(payers.empty());
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0].rfind("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nДолжна быть первая колонка", 0), 0u);
  EXPECT_EQ(boxes.texts[1].rfind("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать", 0), 0u);
}

TEST_F(Workbooks, RegisterEndsAtTheFirstShortInn) {
  const char* headers[] = {"ИНН", "Название", "Адрес", "Телефон", "e-mail", "примечания"};
  const char* columns[] = {"A", "B", "C", "D", "E", "F"};
  for (int i = 0; i < 6; ++i) g_sheet.SetText(columns[i], 1, headers[i]);
  // Spaces inside the number are removed here, as is the leading apostrophe in the next filled
  // row, before the length is judged and the key padded.
  g_sheet.SetText("A", 2, "77 0708 3893");
  g_sheet.SetText("B", 2, "ООО \"Заря\"");
  g_sheet.SetText("E", 2, "zarya@example.ru");
  g_sheet.SetText("A", 3, "'500100732259");
  g_sheet.SetText("A", 4, "5001007322");
  // Row 5 has no INN and ends the register, so this valid row is not read and three payers remain.
  g_sheet.SetText("A", 6, "7707083893");
  std::vector<C_org> payers;
  EXPECT_EQ(ReadPayerRegisterWorkbook("reg.xls", payers, progress), WorkbookRead::Read);
  ASSERT_EQ(payers.size(), 3u);
  EXPECT_EQ(payers[0].INN, "007707083893");
  EXPECT_EQ(payers[0].N, "ООО \"Заря\"");
  EXPECT_EQ(payers[0].EM, "zarya@example.ru");
  EXPECT_EQ(payers[1].INN, "500100732259");
  // The register does not apply the check digits: 5001007322 gives the sum 75, which leaves 9 and
  // not 2, yet it is taken and padded without a message. The INN list would name and refuse it.
  EXPECT_EQ(payers[2].INN, "005001007322");
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
