// The operations of the XML data import window: loading calculation files into sets by
// INN, the blocking checks, the search, the transfer with its pass over the base and the
// removal of what reached it, and the rows of the error report.

#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/engine/source_copy.h"
#include "exchange/import_xml/imp_zr_xml_report.h"
#include "exchange/import_xml/imp_zr_xml_sets.h"
#include "exchange/import_xml/imp_zr_xml_transfer.h"
#include "exchange/imp_zr_xml_files.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace imp_zr_xml_test {

// Everything but the three period fields stays at its default, so a test sets just the amounts or
// notes it is about. The casts narrow int to int16_t, so the arguments must fit that range.
PeriodData Period(int year, int quarter, int number) {
  PeriodData period;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(quarter);
  period.N = static_cast<int16_t>(number);
  return period;
}

// Keeps the order in which the notes were added and any repeats, so a comparison with {21, 15}
// also checks that 21 came before 15.
std::vector<int> NoteCodes(const PeriodData& period) {
  std::vector<int> codes;
  for (const PeriodError& note : period.PARAM._notes) codes.push_back(note.I);
  return codes;
}

// Stops at the file of the given running number.
class CancelAt : public BulkProgress {
 public:
  // Step stores the count last reported and Continue compares it with the limit. CancelAt(2) lets
  // count 1 through (1 < 2) and stops at 2. CancelAt(0) refuses from the start, because count_
  // begins at 0 and 0 < 0 is false.
  explicit CancelAt(int at) : at_(at) {}
  void Step(const CString&, int count) override { count_ = count; }
  bool Continue() override { return count_ < at_; }

 private:
  int at_;
  int count_ = 0;
};

// The code under test works on globals: the two folder paths, the batch flag, the municipality
// directory, the services and the current enterprise file. SetUp points them at a temporary folder
// and fixed values, and TearDown puts them back, so a new global touched here needs a line in
// both.
class ImpZrXml : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must run before the two assignments below, otherwise TearDown would restore the temporary
    // paths instead of the earlier ones.
    saved_ = {_base_patch, _ex_data_patch};
    // The trailing backslash matters: WriteBase joins the folder and the file name by plain
    // concatenation, with no separator of its own.
    _base_patch = (dir.path() + "Data\\").c_str();
    _ex_data_patch = (dir.path() + "Ext\\").c_str();
    // Creates just the base folder. The Ext folder is left absent on purpose for the test of the
    // INN that is no path key, which asserts that it still does not exist after the pass.
    CreateFolderTree(_base_patch);
    g_bBatchMode = 1;
    AddImportMunicipality();
    ImpZrXmlServices& services = GetImpZrXmlServices();
    // A fixed clock and tick make the names of source copies predictable: 15 January 2024 gives
    // 150124 and the tick gives 98765, so the tests can compare whole paths.
    services.now = [] { return CTime(2024, 1, 15, 10, 0, 0); };
    services.tick = [] { return 98765L; };
  }
  void TearDown() override {
    _base_patch = saved_.first;
    _ex_data_patch = saved_.second;
    g_bBatchMode = 0;
    // AddImportMunicipality appends to this list, so without the clearing each further test would
    // add one more copy of the same subject.
    OKTMO_SPR.clear();
    // Drops the fixed clock and tick and also a mergeSite set by a test. That lambda captures a
    // local vector by reference, which no longer exists once the test body has returned.
    GetImpZrXmlServices() = ImpZrXmlServices();
    g_CurEnterpriseFile.Clear();
  }

  std::string Write(const std::string& name, const std::string& text) {
    // Writing a name a second time replaces the content, which the test of a replaced source
    // relies on. The returned path is the one a loader or a removal is then given.
    WriteBytes(dir.file(name), text);
    return dir.file(name);
  }

  // A base site file of the enterprise with its reports; its path.
  CString WriteBase(const CString& inn, int site, const std::vector<PeriodData>& periods) {
    EnterpriseFile file;
    file.OBJ.INN = inn;
    file.OBJ.___I = site;
    file.OBJ.N = "Цех";
    file.OBJ.OTP_v = periods;
    file.path = _base_patch + file.EnterpriseFileName();
    // The amount test calls this helper once per case with the same INN, site and name, so the
    // file of the previous case may be lying at this path.
    DeleteFileAt(file.path);  // the set-up's own file, made anew
    // EXPECT and not ASSERT, because the fatal googletest macros need a function returning void
    // and this one returns the path.
    EXPECT_TRUE(file.SaveEnterpriseFile());
    return file.path;
  }

  static EnterpriseFile ReadBase(const CString& path) {
    EnterpriseFile file;
    EXPECT_TRUE(file.ReadEnterpriseXml(path, false));
    return file;
  }

  // One organisation of one object with one imported report that reached the base file.
  static std::vector<_VORUN_XML_EXPORT> Imported(const CString& baseFile, const CString& source, double declared,
                                                 int number = 0) {
    _ZERA_ITEM object;
    object.OBJ.INN = "005260000001";
    object.OBJ.M = "22701000000";
    PeriodData period = Period(2023, 4, number);
    // The amount the calculation declares. The pass over the base compares it with the sum held in
    // the base report and notes an error when they are too far apart.
    period.PARAM.SI = declared;
    // Ties the report to the base file it reached. The pass opens the file by this path, and the
    // removal test empties the field to represent a report that the merge refused.
    period.PARAM._baseFile = baseFile;
    period.PARAM._srcFile = source;
    object.OBJ.OTP_v.push_back(period);
    _VORUN_XML_EXPORT org;
    org.INN = object.OBJ.INN;
    org.zERA_v.push_back(object);
    // The source as the loading read it.
    org.KeepSource(StampOf(source, ReadBytes(NativePath(source))));
    return {org};
  }

  TempDir dir;
  MessageRecorder boxes;

 private:
  std::pair<CString, CString> saved_;
};

}  // namespace imp_zr_xml_test

using namespace imp_zr_xml_test;

// Files are taken from the end of the list: c.xml opens the set of kInnA, b.xml the set of kInnB,
// and a.xml joins the first set. Hence Котельная stands before Цех. The sets hold the ten-digit
// INN padded with zeros to twelve: 5260000001 becomes 005260000001.
TEST_F(ImpZrXml, AFolderOfThreeFilesOfTwoInnsGivesTwoSetsInTheOrderTakenFromTheEnd) {
  CreateFolderTree(dir.file("in/sub").c_str());
  Write("in/a.xml", Rasch(kInnA, Object("Цех")));
  Write("in/b.xml", Rasch(kInnB, Object("Склад")));
  Write("in/c.xml", Rasch(kInnA, Object("Котельная")));
  Write("in/notes.txt", "no calculation");
  Write("in/sub/d.xml", Rasch(kInnB, Object("Гараж")));
  const CString folder = dir.file("in").c_str();
  // With subfolders the list has a, b, c and sub/d. Without them it has the first three. The text
  // file is left out both times.
  EXPECT_EQ(CalcXmlFolderFiles(folder, true).size(), 4u);
  const std::vector<CString> files = CalcXmlFolderFiles(folder, false);
  ASSERT_EQ(files.size(), 3u);

  std::vector<_VORUN_XML_EXPORT> orgs(1);  // a load replaces what was there
  ASSERT_TRUE(LoadCalcXmlFiles(orgs, files, ImpZrXmlChecks{}, nullptr));
  ASSERT_EQ(orgs.size(), 2u);
  EXPECT_EQ(orgs[0].INN, "005260000001");
  EXPECT_EQ(orgs[1].INN, "007707083893");
  ASSERT_EQ(orgs[0].zERA_v.size(), 2u);
  EXPECT_EQ(orgs[0].zERA_v[0].OBJ.N, "Котельная");
  EXPECT_EQ(orgs[0].zERA_v[1].OBJ.N, "Цех");
  const PeriodParams& read = orgs[0].zERA_v[1].OBJ.OTP_v.at(0).PARAM;
  EXPECT_TRUE(read._notes.empty());
  EXPECT_EQ(read._srcFile, files[0]);

  // "Отмена" before the second file leaves nothing.
  CancelAt cancel(2);
  // orgs still holds the two sets of the successful load at this point, so the check below shows
  // that a cancelled load drops the earlier content as well as what it has read itself.
  EXPECT_FALSE(LoadCalcXmlFiles(orgs, files, ImpZrXmlChecks{}, &cancel));
  EXPECT_TRUE(orgs.empty());
}

// What the loading read is what the removal may delete: the sets keep their files as
// read, by the calculation files' reader and by the import dispatcher alike.
TEST_F(ImpZrXml, TheSetsKeepTheirFilesAsRead) {
  const std::string a = Write("a.xml", Rasch(kInnA, Object("Цех"))), b = Write("b.xml", Rasch(kInnB, Object("Склад")));
  std::vector<_VORUN_XML_EXPORT> orgs;
  ASSERT_TRUE(LoadCalcXmlFiles(orgs, {a.c_str(), b.c_str()}, ImpZrXmlChecks{}, nullptr));
  ASSERT_EQ(orgs.size(), 2u);
  // The set is orgs[1] because b.xml, the last in the list, was read first and took index 0. A
  // source has to be removed through the set that kept it.
  EXPECT_TRUE(orgs[1].RemoveSourceAsRead(a.c_str()));
  EXPECT_FALSE(FileExists(a.c_str()));
  _VORUN_XML_EXPORT set;
  ASSERT_EQ(set._import(b.c_str(), 1, 1, 1, 1, true), ImportResult::Taken);
  EXPECT_TRUE(set.RemoveSourceAsRead(b.c_str()));
  EXPECT_FALSE(FileExists(b.c_str()));
}

// The INN differs from kInnA in its last digit only. The check sum is 5*2 + 2*4 + 6*10 = 78, and
// 78 mod 11 = 1, so the last digit has to be 1 and the 2 fails.
TEST_F(ImpZrXml, ACriticalNoteBlocksEveryReportOfTheOrganisation) {
  // A wrong INN check digit: the reading notes it, every report gets note 15 too.
  const std::string path = Write("bad.xml", Rasch("5260000002", Object("Цех") + Object("Склад")));
  std::vector<_VORUN_XML_EXPORT> orgs;
  ASSERT_TRUE(LoadCalcXmlFiles(orgs, {path.c_str()}, ImpZrXmlChecks{}, nullptr));
  ASSERT_EQ(orgs.size(), 1u);
  ASSERT_EQ(orgs[0].zERA_v.size(), 2u);
  for (const _ZERA_ITEM& object : orgs[0].zERA_v)
    EXPECT_EQ(NoteCodes(object.OBJ.OTP_v.at(0)), (std::vector<int>{21, 15}));
}

// The two names are equal once letter case, quotes, spaces and punctuation are disregarded. A
// duplicate also needs the same KPP and a shared period: in the second case the quarters are 4 and
// 3, in the third the KPP differs. The 2022 periods differ in their number, 0 against 1, so they
// do not count as shared.
TEST_F(ImpZrXml, ObjectsOfOneKeyWithAReportOfTheSamePeriodAreDuplicates) {
  struct Case {
    int secondQuarter;
    const char* secondKpp;
    bool duplicate;
  } cases[] = {{4, "526001001", true}, {3, "526001001", false}, {4, "526001002", false}};
  for (const Case& c : cases) {
    _VORUN_XML_EXPORT org;
    const char* names[] = {"Цех \"Север\"", "ЦЕХ'СЕВЕР'."};
    for (int j = 0; j < 2; ++j) {
      _ZERA_ITEM object;
      object.OBJ.N = names[j];
      object.OBJ.M = "22701000000";
      object.OBJ.O = "22401000000";
      object.OBJ.K = j == 0 ? "526001001" : c.secondKpp;
      object.OBJ.OTP_v = {Period(2023, j == 0 ? 4 : c.secondQuarter, 0), Period(2022, 5, j)};
      org.zERA_v.push_back(object);
    }
    std::vector<_VORUN_XML_EXPORT> orgs{org, org};
    orgs[1].zERA_v.resize(1);  // alone in its organisation: no duplicate
    CheckCritical(orgs);
    SCOPED_TRACE(c.secondQuarter);
    for (const _ZERA_ITEM& object : orgs[0].zERA_v)
      for (const PeriodData& period : object.OBJ.OTP_v) {
        // One shared period is enough to mark both reports of both objects, the 2022 ones
        // included, with a single note each. The note carries the first object's spelling of the
        // name, also on the second object.
        ASSERT_EQ(period.PARAM._notes.size(), c.duplicate ? 1u : 0u);
        if (c.duplicate) {
          EXPECT_EQ(period.PARAM._notes[0].I, 14);
          EXPECT_EQ(period.PARAM._notes[0].N, "Дублирование наименований объектов: Цех \"Север\"");
        }
      }
    EXPECT_TRUE(orgs[1].zERA_v[0].OBJ.OTP_v[0].PARAM._notes.empty());
  }
}

// The filter is raised to upper case and sought in the name and the INN joined by "#". So
// "\"#0052" matches across the joint, while "заря#1" fails: a quote follows ЗАРЯ in the name, and
// the INN begins with 0.
TEST_F(ImpZrXml, TheSearchMatchesNameAndInnUpperCase) {
  _VORUN_XML_EXPORT org;
  org.YN = "ООО \"ЗАРЯ\"";
  org.INN = "005260000001";
  const struct {
    const char* filter;
    bool matches;
  } cases[] = {{"", true}, {"526000", true}, {"заря", true}, {"\"#0052", true}, {"заря#1", false}, {"восход", false}};
  for (const auto& c : cases) EXPECT_EQ(OrgMatchesFilter(org, c.filter), c.matches) << c.filter;
}

// Numbering restarts for the errors, so two notes and three errors give 1, 2, 1, 2, 3. Notes get
// the prefix "ОШИБКА: " and errors are shown as they are.
TEST_F(ImpZrXml, ErrorsListNotesThenErrorsEachNumberedFromOne) {
  PeriodData period;
  period.PARAM.add_note(9, "Ошибка в ИНН: 1", 0, CTime());
  period.PARAM.add_note(15, "Для загрузки устраните критические ошибки!", 0, CTime());
  for (const char* text : {"первая", "вторая", "третья"}) period.PARAM.add_ERR(3, text, 0, CTime(), false);
  const std::vector<_ID_NAME_ITEM> entries = PeriodMessageEntries(period);
  ASSERT_EQ(entries.size(), 5u);
  const int numbers[] = {1, 2, 1, 2, 3};
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(entries[k].i, numbers[k]);
  EXPECT_EQ(entries[0].ni, "ОШИБКА: Ошибка в ИНН: 1");
  EXPECT_EQ(entries[4].ni, "третья");
}

// A file of two objects leaves open which one is meant, so the call returns false and the object
// keeps its old name. On success the object's data, including the source path of its report, come
// from the file.
TEST_F(ImpZrXml, ReReadingTakesOnlyAFileOfOneObject) {
  const CString one = Write("one.xml", Rasch(kInnA, Object("Котельная"))).c_str();
  const CString two = Write("two.xml", Rasch(kInnA, Object("Цех") + Object("Склад"))).c_str();
  _VORUN_XML_EXPORT org;
  _ZERA_ITEM object;
  object.OBJ.N = "Старое";
  EXPECT_FALSE(ReloadObjectFromFile(org, object, 0, two));
  EXPECT_EQ(object.OBJ.N, "Старое");
  ASSERT_TRUE(ReloadObjectFromFile(org, object, 0, one));
  EXPECT_EQ(object.OBJ.N, "Котельная");
  EXPECT_EQ(object.OBJ.OTP_v.at(0).PARAM._srcFile, one);
}

TEST_F(ImpZrXml, TheTransferHandsOnlyMarkedObjectsWithoutNotes) {
  std::vector<CString> merged;
  // Stands in for the real merge and records the name of each object handed over, in order.
  GetImpZrXmlServices().mergeSite = [&](_ZERA_ITEM& object) { merged.push_back(object.OBJ.N); };
  std::vector<_VORUN_XML_EXPORT> orgs(2);
  const char* names[2][2] = {{"Цех", "Склад"}, {"Котельная", "Гараж"}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      _ZERA_ITEM object;
      object.OBJ.N = names[i][j];
      object.OBJ.OTP_v = {Period(2023, 4, 0)};
      orgs[i].zERA_v.push_back(object);
    }
  orgs[0].zERA_v[1].OBJ.OTP_v[0].PARAM.add_note(16, "отказ", 0, CTime());
  OrgMark(orgs[0]) = 1;
  ASSERT_TRUE(TransferMarkedOrgs(orgs, 7, nullptr));
  EXPECT_EQ(merged, std::vector<CString>{"Цех"});
  // The refused object Склад is not merged, yet its report gets the user number and the time, as
  // the stamp goes to the whole marked organisation. The unmarked one keeps UID 0.
  const PeriodParams& stamped = orgs[0].zERA_v[1].OBJ.OTP_v[0].PARAM;
  EXPECT_EQ(stamped.UID, 7);
  EXPECT_EQ(stamped.LD, CTime(2024, 1, 15, 10, 0, 0));
  EXPECT_EQ(orgs[1].zERA_v[0].OBJ.OTP_v[0].PARAM.UID, 0);
  CancelAt cancel(0);
  EXPECT_FALSE(TransferMarkedOrgs(orgs, 7, &cancel));
  EXPECT_EQ(merged.size(), 1u);
}

// The base holds two reports for quarter 4 of 2023, numbers 0 and 1. The imported report has
// number 0, but year and quarter decide and the later base report, index 1, is locked. The copy's
// name therefore carries 2023_4_1, the base number and not the imported one.
TEST_F(ImpZrXml, ThePassLocksTheLatestBaseReportOfTheQuarterAndKeepsACopy) {
  const CString base = WriteBase("005260000001", 1, {Period(2023, 4, 0), Period(2023, 4, 1), Period(2024, 1, 0)});
  const CString source = Write("rasch.XML", "<RASCH/>").c_str();
  std::vector<_VORUN_XML_EXPORT> orgs = Imported(base, source, 0);
  ASSERT_TRUE(PostImport(orgs, false, 12, nullptr));
  const EnterpriseFile file = ReadBase(base);
  const std::vector<PeriodData>& periods = file.OBJ.OTP_v;
  EXPECT_EQ(periods[0]._B, 0);
  EXPECT_EQ(periods[1]._B, 1);
  EXPECT_EQ(periods[1]._UID, 12);
  EXPECT_EQ(periods[1]._D.Format("%d.%m.%Y"), "15.01.2024");
  const std::string copy = dir.path() + "Ext/005260000001/op_005260000001_2023_4_1_150124_98765.XML";
  EXPECT_EQ(periods[1].PARAM.LF, _ex_data_patch + "005260000001\\op_005260000001_2023_4_1_150124_98765.XML");
  EXPECT_EQ(ReadBytes(copy), "<RASCH/>");
  EXPECT_TRUE(periods[0].PARAM.LF.IsEmpty());
  // The pass leaves the base file and the index of the locked report in the globals, which is why
  // TearDown clears g_CurEnterpriseFile.
  EXPECT_EQ(g_CurEnterpriseFile.path, base);
  EXPECT_EQ(g_CurPeriodIndex, 1);

  // A second copy of the same tick takes the next one, and goes into LF1.
  ASSERT_TRUE(PostImport(orgs, false, 12, nullptr));
  const EnterpriseFile reread = ReadBase(base);
  const PeriodParams& again = reread.OBJ.OTP_v[1].PARAM;
  EXPECT_EQ(again.LF, periods[1].PARAM.LF);
  EXPECT_NE(again.LF1.Find("_98766.XML"), -1);
}

TEST_F(ImpZrXml, ABaseFileThatCannotBeWrittenKeepsTheReportAndItsSource) {
  const CString base = WriteBase("005260000001", 1, {Period(2023, 4, 0)});
  // Read through a link, which no save writes through.
  const std::string elsewhere = dir.file("elsewhere.xml");
  // With the file moved and a link left in its place, the base can still be read but the save
  // fails. Comparing the bytes before and after shows that nothing was written through the link.
  ASSERT_TRUE(MoveFileTo(base, elsewhere.c_str()));
  ASSERT_EQ(symlink(elsewhere.c_str(), NativePath(base).c_str()), 0);
  const std::string before = ReadBytes(elsewhere);
  const CString source = Write("rasch.xml", "<RASCH/>").c_str();
  std::vector<_VORUN_XML_EXPORT> orgs = Imported(base, source, 0);
  // A failed save does not make the call fail. It still returns true, and the failure shows up as
  // a note on the report, which stays in the set together with its source file.
  ASSERT_TRUE(PostImport(orgs, true, 12, nullptr));
  EXPECT_EQ(ReadBytes(elsewhere), before);
  ASSERT_EQ(orgs.size(), 1u);
  const PeriodData& kept = orgs[0].zERA_v.at(0).OBJ.OTP_v.at(0);
  ASSERT_EQ(kept.PARAM._notes.size(), 1u);
  EXPECT_EQ(kept.PARAM._notes[0].N, "Ошибка записи файла " + base);
  EXPECT_TRUE(FileExists(source));
}

TEST_F(ImpZrXml, AnInnThatIsNoPathKeyGetsNoCopy) {
  const CString base = WriteBase("005260000001", 1, {Period(2023, 4, 0)});
  const CString source = Write("rasch.xml", "<RASCH/>").c_str();
  std::vector<_VORUN_XML_EXPORT> orgs = Imported(base, source, 0);
  // The INN names a subfolder of the Ext folder, and this value would lead out of it. The copy is
  // skipped without a message and LF stays empty, while the base report is locked as usual.
  orgs[0].zERA_v[0].OBJ.INN = "..\\..\\x";
  ASSERT_TRUE(PostImport(orgs, false, 12, nullptr));
  const EnterpriseFile file = ReadBase(base);
  EXPECT_EQ(file.OBJ.OTP_v[0]._B, 1);
  EXPECT_TRUE(file.OBJ.OTP_v[0].PARAM.LF.IsEmpty());
  EXPECT_FALSE(DirectoryExists(_ex_data_patch));
  EXPECT_TRUE(boxes.texts.empty());
}

// The extension is passed without its dot and keeps its case. The date is written as day, month
// and two-digit year, and the hour does not appear in the name.
TEST_F(ImpZrXml, TheCopyNameCarriesKeyPeriodDateTickAndExtension) {
  EXPECT_EQ(SourceCopyName("1234567890", Period(2023, 4, 0), CTime(2024, 1, 15, 9, 0, 0), 98765, "XML"),
            "op_1234567890_2023_4_0_150124_98765.XML");
}

// The base sum is 350 + 150 = 500. A declared 501.50 is off by 1.50 and is an error, 501.00 is off
// by exactly 1 and passes, and 498.99 is off by 1.01 downwards and is an error too. With LF
// already set, 501.50 is accepted.
TEST_F(ImpZrXml, AnAmountDifferingByMoreThanOneIsAnErrorOfTheReportAndTheBase) {
  const struct {
    double declared;
    bool baseImported;  // LF set: the base report took an import before
    bool error;
  } cases[] = {{501.50, false, true}, {501.00, false, false}, {498.99, false, true}, {501.50, true, false}};
  for (const auto& c : cases) {
    PeriodData stored = Period(2023, 4, 0);
    stored.ST.SL = 350;
    stored.ST.SV = 150;
    stored.ST.rows.emplace_back();  // a section without rows is not written
    if (c.baseImported) stored.PARAM.LF = "earlier.xml";
    const CString base = WriteBase("005260000001", 1, {stored});
    std::vector<_VORUN_XML_EXPORT> orgs = Imported(base, "", c.declared);
    ASSERT_TRUE(PostImport(orgs, false, 12, nullptr));
    const PeriodParams& imported = orgs[0].zERA_v[0].OBJ.OTP_v[0].PARAM;
    const PeriodParams stored2 = ReadBase(base).OBJ.OTP_v[0].PARAM;
    SCOPED_TRACE(c.declared);
    ASSERT_EQ(imported.ERR.size(), c.error ? 1u : 0u);
    EXPECT_EQ(stored2.ERR.size(), c.error ? 1u : 0u);
    if (!c.error) continue;
    EXPECT_EQ(imported.ERR[0].I, 1);
    CString text;
    text.Format("Сумма импортированного расчета: %.2f отличается от суммы в базе: 500.00", c.declared);
    EXPECT_EQ(imported.ERR[0].N.str(), text.str());
    EXPECT_EQ(stored2.ERR[0].N.str(), text.str());
  }
}

// Both reports lie in one base file. The first declares 700 against 500 and gets the difference
// error. The second declares 200 against 200, so the error it already had must survive the same
// save.
TEST_F(ImpZrXml, OnlyAReportOfItsOwnDifferenceReplacesTheBaseErrors) {
  PeriodData first = Period(2023, 4, 0);
  first.ST.SL = 500;
  first.ST.rows.emplace_back();
  PeriodData second = Period(2024, 1, 0);
  second.ST.SL = 200;
  second.ST.rows.emplace_back();
  second.PARAM.add_ERR(5, "Своя ошибка базы", 0, CTime(), false);
  const CString base = WriteBase("005260000001", 1, {first, second});
  std::vector<_VORUN_XML_EXPORT> orgs = Imported(base, "", 700);  // differs
  PeriodData agrees = Period(2024, 1, 0);
  agrees.PARAM.SI = 200;
  agrees.PARAM._baseFile = base;
  orgs[0].zERA_v[0].OBJ.OTP_v.push_back(agrees);
  ASSERT_TRUE(PostImport(orgs, false, 12, nullptr));
  const EnterpriseFile file = ReadBase(base);
  EXPECT_EQ(file.OBJ.OTP_v[0].PARAM.ERR.size(), 1u);
  ASSERT_EQ(file.OBJ.OTP_v[1].PARAM.ERR.size(), 1u);
  EXPECT_EQ(file.OBJ.OTP_v[1].PARAM.ERR[0].N.str(), "Своя ошибка базы");
}

// The first organisation loses its imported object but keeps the refused one, which still names
// shared.xml, so that file stays. The second is emptied, because both its reports reached the
// base, and own.xml goes with it.
TEST_F(ImpZrXml, RemovalDeletesASourceOnlyWhenNoReportLeftCarriesIt) {
  const CString base = WriteBase("005260000001", 1, {Period(2023, 4, 0), Period(2024, 1, 0)});
  const CString shared = Write("shared.xml", "<RASCH/>").c_str();
  const CString own = Write("own.xml", "<RASCH/>").c_str();
  std::vector<_VORUN_XML_EXPORT> orgs = Imported(base, shared, 0);
  // Before it in the set, an object of the same file refused by the merge.
  _ZERA_ITEM refused = orgs[0].zERA_v[0];
  refused.OBJ.OTP_v[0].PARAM._baseFile.Empty();
  refused.OBJ.OTP_v[0].PARAM.add_note(16, "Отчет уже имеется", 0, CTime());
  orgs[0].zERA_v.insert(orgs[0].zERA_v.begin(), refused);
  // A second organisation whose object's two reports both reached the base.
  std::vector<_VORUN_XML_EXPORT> whole = Imported(base, own, 0);
  PeriodData next = whole[0].zERA_v[0].OBJ.OTP_v[0];
  next.K = 1;
  next.Y = 2024;
  whole[0].zERA_v[0].OBJ.OTP_v.push_back(next);
  orgs.push_back(whole[0]);

  RemoveImported(orgs);
  ASSERT_EQ(orgs.size(), 1u);
  ASSERT_EQ(orgs[0].zERA_v.size(), 1u);
  EXPECT_EQ(NoteCodes(orgs[0].zERA_v[0].OBJ.OTP_v.at(0)), std::vector<int>{16});
  EXPECT_TRUE(FileExists(shared));
  EXPECT_FALSE(FileExists(own));
}

// Another workstation put a new version of the source in its place after this window
// read it: the new file stays and is named; an untouched source of the same run goes.
TEST_F(ImpZrXml, RemovalKeepsASourceReplacedSinceItWasRead) {
  const CString base = WriteBase("005260000001", 1, {Period(2023, 4, 0)});
  const CString replaced = Write("replaced.xml", "<RASCH/>").c_str();
  const CString untouched = Write("untouched.xml", "<RASCH/>").c_str();
  std::vector<_VORUN_XML_EXPORT> orgs = Imported(base, replaced, 0);
  std::vector<_VORUN_XML_EXPORT> second = Imported(base, untouched, 0);
  second[0].INN = "005260000002";
  orgs.push_back(second[0]);
  // Has to come after Imported, which stamps the content as it is at that moment. The longer text
  // written here no longer agrees with that stamp.
  Write("replaced.xml", "<RASCH NPR=\"182\"/>");
  RemoveImported(orgs);
  // The reports leave the sets even where the source stays: they are in the base already, and just
  // the deletion of the file is held back.
  EXPECT_TRUE(orgs.empty());
  EXPECT_EQ(ReadBytes(NativePath(replaced)), "<RASCH NPR=\"182\"/>");
  EXPECT_FALSE(FileExists(untouched));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{ChangedElsewhereText("Файл загрузки", replaced).str() +
                                                  "\nФайл не удален."});
}

// Three reports give two rows, since the one without messages is skipped. In a row the notes are
// appended to the error list, so the 2023 report shows 3, 9, 15. With the flag set, a report needs
// a note to appear, which leaves that one alone.
TEST_F(ImpZrXml, TheErrorReportGivesAnEntryPerReportErrorsBeforeNotes) {
  std::vector<_VORUN_XML_EXPORT> orgs(2);
  _ZERA_ITEM object;
  object.OBJ.YN = "ООО Заря";
  object.OBJ.INN = "005260000001";
  object.OBJ.M = "22701000000";
  PeriodData noted = Period(2023, 4, 0);
  noted.PARAM.add_note(9, "Ошибка в ИНН: 1", 0, CTime());
  noted.PARAM.add_note(15, "Для загрузки устраните критические ошибки!", 0, CTime());
  noted.PARAM.add_ERR(3, "Не указан тер. орган", 3, CTime(2024, 1, 10, 0, 0, 0), false);
  PeriodData erred = Period(2024, 1, 0);
  erred.PARAM.add_ERR(3, "Ошибка КБК", 0, CTime(), false);
  object.OBJ.OTP_v = {noted, erred, Period(2024, 2, 0)};
  orgs[0].zERA_v.push_back(object);

  std::vector<ReportPeriodEntry> rows = CollectErrorReportRows(orgs, false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].period.Y, 2024);  // the last report first
  const std::vector<PeriodError>& lines = rows[1].period.PARAM.ERR;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].N, "Не указан тер. орган");
  EXPECT_EQ(lines[1].I, 9);
  EXPECT_EQ(lines[2].I, 15);
  EXPECT_EQ(CollectErrorReportRows(orgs, true).size(), 1u);  // errors alone make no row
  EXPECT_TRUE(CollectErrorReportRows({}, false).empty());
}
