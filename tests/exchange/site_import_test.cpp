// The import of one site into the enterprise's data files: a new enterprise, a new
// site, a merge into the matching site, the questions and the refusals.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "exchange/engine/site_import.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

// Also the first part of the data file names, which FileOf builds the same way the import does.
const char kInn[] = "005260000001";

// DI is the time of the last change, which decides between two copies of the same period. The
// source text goes into LF, where a test can use it to tell which copy ended up in the file.
PeriodData Period(int year, int quarter, int number, CTime changed, const char* source = "") {
  PeriodData period;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(quarter);
  period.N = static_cast<int16_t>(number);
  period.DI = changed;
  period.PARAM.LF = source;
  return period;
}

// All sites get the same INN and the same M, so a test meets a question about ОКТМО only when it
// changes M itself.
EnterpriseData Site(int number, const char* name, const char* address) {
  EnterpriseData site;
  site.INN = kInn;
  site.___I = number;
  site.N = name;
  site.A = address;
  site.M = "22607101001";
  return site;
}

// Looks through all notes of the period, so a note with another code beside the wanted one does no
// harm.
bool HasNote(const PeriodData& period, int code) {
  for (const PeriodError& note : period.PARAM._notes)
    if (note.I == code) return true;
  return false;
}

// Gives each test an empty enterprise base: the global base path points to a temporary folder and
// the global register is emptied. Tests lay out site files with Write, run the import, and look at
// the result with Read.
class SiteImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedBase_ = _base_patch;
    _base_patch = dir.path().c_str();
    savedRegister_ = g_EnterpriseRegister;
    g_EnterpriseRegister.clear();
  }
  // Runs after a failed assertion too, so the globals never stay pointed at a folder that is about
  // to go. The folder itself lives until the fixture is destroyed, after this.
  void TearDown() override {
    _base_patch = savedBase_;
    g_EnterpriseRegister = savedRegister_;
  }

  // The number is padded to four digits: site 7 gives 005260000001_0007.xml.
  std::string FileOf(int number) const {
    CString name;
    name.Format("%s_%.4d.xml", kInn, number);
    return dir.file(name.str());
  }
  // Returns void because the ASSERT macros need it; Read has a result and so uses EXPECT.
  void Write(const EnterpriseData& site) {
    EnterpriseFile file;
    file.OBJ = site;
    file.path = FileOf(site.___I).c_str();
    ASSERT_TRUE(file.SaveEnterpriseFile());
  }
  // Reads the file again from disk, so the checks see what was really saved and not what the
  // import holds in memory.
  EnterpriseData Read(int number) {
    EnterpriseFile file;
    EXPECT_TRUE(file.ReadEnterpriseXml(FileOf(number).c_str(), false));
    return file.OBJ;
  }

  TempDir dir;
  MessageRecorder messages;
  SiteImport import;

 private:
  CString savedBase_;
  std::vector<EnterpriseData> savedRegister_;
};

}  // namespace

TEST_F(SiteImportTest, EnterpriseWithoutFilesIsSavedUnderTheSiteNumber) {
  EnterpriseData imported = Site(7, "Цех", "ул. 1");
  // The later year stands first on purpose, to show that the order of the periods is kept as
  // given.
  imported.OTP_v = {Period(2024, 2, 0, Midnight(2024, 7, 1)), Period(2023, 5, 0, Midnight(2024, 1, 1))};
  import._byName = import._noReplace = 1;  // no check without files
  EXPECT_EQ(import.Run(imported), IDOK);
  const EnterpriseData saved = Read(7);
  ASSERT_EQ(saved.OTP_v.size(), 2u);
  EXPECT_EQ(saved.OTP_v[0].Y, 2024);  // unsorted
  // The import marks the caller's own periods with the file they were saved into.
  for (const PeriodData& period : imported.OTP_v) EXPECT_EQ(period.PARAM._baseFile.str(), FileOf(7));
  ASSERT_EQ(g_EnterpriseRegister.size(), 1u);
  EXPECT_EQ(g_EnterpriseRegister[0].___I, 7);
  // The register takes the site's requisites without its periods.
  EXPECT_TRUE(g_EnterpriseRegister[0].OTP_v.empty());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(SiteImportTest, NameKeyIgnoresCaseBlanksStopsAndQuotes) {
  // Both names reduce to one key: without case, blanks, stops and quotes this is "ооозаряцеха",
  // and so is "ооо заря цеха" below.
  EnterpriseData existing = Site(3, "ООО \"Заря\". Цех 'А'", "ул. 1");
  existing.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1))};
  Write(existing);
  import._byName = 1;
  EnterpriseData same = Site(1, "ооо заря цеха", "ул. 2");
  same.OTP_v = {Period(2024, 2, 0, Midnight(2024, 7, 1))};
  // The match by name outweighs the different number and address: the quarter joins site 3, no
  // question is asked, and no file 0001 appears.
  EXPECT_EQ(import.Run(same), IDOK);
  EXPECT_EQ(Read(3).OTP_v.size(), 2u);
  EXPECT_FALSE(FileExists(FileOf(1).c_str()));

  // A hyphen counts: a new site, numbered above every existing one.
  EnterpriseData other = Site(1, "ООО Заря - Цех А", "ул. 2");
  other.OTP_v = {Period(2024, 2, 0, Midnight(2024, 7, 1))};
  EXPECT_EQ(import.Run(other), IDOK);
  // The highest existing number is 3, so the new site gets 4. The number is written back into the
  // caller's record in place of its own 1.
  EXPECT_EQ(other.___I, 4);
  EXPECT_TRUE(FileExists(FileOf(4).c_str()));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(SiteImportTest, SameRegistrationNumberMergesUnasked) {
  EnterpriseData existing = Site(2, "Котельная", "ул. 1");
  existing.RG = 15;
  Write(existing);
  // A file with the imported site's own number exists as well. The equal RG has to win over it:
  // the period goes to site 2, and site 5 stays without periods.
  Write(Site(5, "Склад", "ул. 9"));
  EnterpriseData imported = Site(5, "Другое имя", "Другой адрес");
  imported.RG = 15;
  imported.YB = "Сидорова";
  imported.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1))};
  g_EnterpriseRegister = {Site(2, "Котельная", "ул. 1")};
  EXPECT_EQ(import.Run(imported), IDOK);
  const EnterpriseData merged = Read(2);
  // A filled requisite of the base is kept, although the imported name differs.
  EXPECT_EQ(merged.N, "Котельная");
  EXPECT_EQ(merged.YB, "Сидорова");  // an empty requisite is filled
  EXPECT_EQ(merged.OTP_v.size(), 1u);
  EXPECT_TRUE(Read(5).OTP_v.empty());
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(g_EnterpriseRegister[0].N, "Котельная");
}

TEST_F(SiteImportTest, SameNumberAsksOnlyWhatDiffers) {
  Write(Site(2, "Котельная", "ул. Ленина, 1"));
  // The name differs by case alone, which does not count as a difference, so the address is the
  // single question. The answer YES takes the imported address.
  EnterpriseData imported = Site(2, "КОТЕЛЬНАЯ", "ул. Мира, 5");
  imported.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1))};
  messages.answers = {IDYES};
  EXPECT_EQ(import.Run(imported), IDOK);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("В экспортируемом отличается адрес:"), std::string::npos);
  EXPECT_EQ(Read(2).A, "ул. Мира, 5");

  // ОТМЕНА stops the site: nothing is written.
  messages.texts.clear();
  // The base now has the imported address from the first run, so ОКТМО is the one difference left
  // to ask about.
  imported.M = "22603101001";
  imported.OTP_v = {Period(2024, 2, 0, Midnight(2024, 7, 1))};
  messages.answers = {IDCANCEL};
  EXPECT_EQ(import.Run(imported), IDCANCEL);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("отличается ОКТМО"), std::string::npos);
  // Still the one quarter of the first run: the second quarter was not added.
  EXPECT_EQ(Read(2).OTP_v.size(), 1u);
}

TEST_F(SiteImportTest, NoReplaceRefusals) {
  EnterpriseData existing = Site(2, "Котельная", "ул. 1");
  existing.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1), "vXML C:\\in\\calc.xml")};
  Write(existing);
  // Kept as bytes, so that even a rewrite with equal content but another layout would show below.
  const std::string before = ReadBytes(FileOf(2));
  import._noReplace = 1;

  // A workbook's quarter beside the same quarter read from XML.
  EnterpriseData workbook = Site(2, "Котельная", "ул. 1");
  // The same year and quarter as in the base, but N is 1 and the source is a workbook. The
  // prefixes "Excel" and "vXML" of the source texts tell the two kinds apart.
  workbook.OTP_v = {Period(2024, 1, 1, Midnight(2024, 5, 1))};
  workbook.OTP_v[0].PARAM._srcFile = "Excel C:\\in\\calc.xlsx";
  EXPECT_EQ(import.Run(workbook), IDCANCEL);
  EXPECT_TRUE(HasNote(workbook.OTP_v[0], 16));

  // A period that exists: note 17, OK, nothing written, the others not taken either.
  EnterpriseData again = Site(2, "Котельная", "ул. 1");
  // One new and one existing period: the existing one holds back the whole site, and the new one
  // gets neither a note nor a base file. Unlike the workbook case, the result is IDOK, so the
  // return value alone does not say that anything was written.
  again.OTP_v = {Period(2024, 2, 0, Midnight(2024, 7, 1)), Period(2024, 1, 0, Midnight(2024, 5, 1))};
  again.OTP_v[1].PARAM._srcFile = "vXML C:\\in\\other.xml";
  EXPECT_EQ(import.Run(again), IDOK);
  EXPECT_FALSE(HasNote(again.OTP_v[0], 17));
  ASSERT_TRUE(HasNote(again.OTP_v[1], 17));
  EXPECT_EQ(ReadBytes(FileOf(2)), before);
  EXPECT_TRUE(again.OTP_v[0].PARAM._baseFile.IsEmpty());
}

// Only the periods that go into the file name it: a later base period stays.
TEST_F(SiteImportTest, KeptBasePeriodIsNotMarkedAsImported) {
  EnterpriseData existing = Site(2, "Котельная", "ул. 1");
  // Changed on 1 June, later than the imported copy of 1 April, so the base copy wins for this
  // quarter.
  existing.OTP_v = {Period(2024, 1, 0, Midnight(2024, 6, 1), "newer")};
  Write(existing);
  EnterpriseData imported = Site(2, "Котельная", "ул. 1");
  imported.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1), "older"), Period(2024, 2, 0, Midnight(2024, 7, 1))};
  EXPECT_EQ(import.Run(imported), IDOK);
  EXPECT_TRUE(imported.OTP_v[0].PARAM._baseFile.IsEmpty());
  EXPECT_EQ(imported.OTP_v[1].PARAM._baseFile.str(), FileOf(2));
  const EnterpriseData merged = Read(2);
  // Two quarters: the kept first one and the added second one, with no duplicate of the first.
  ASSERT_EQ(merged.OTP_v.size(), 2u);
  EXPECT_EQ(merged.OTP_v[0].PARAM.LF, "newer");
}

TEST_F(SiteImportTest, FailedWriteIsNoSuccess) {
  // A folder in the place of the data file: the write cannot succeed.
  ASSERT_TRUE(CreateFolderTree(FileOf(3).c_str()));
  EnterpriseData imported = Site(3, "Цех", "ул. 1");
  imported.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1))};
  // The marks follow a successful write: after this failure the period names no file, carries note
  // 18, and the register gains no entry.
  EXPECT_EQ(import.Run(imported), IDCANCEL);
  EXPECT_TRUE(imported.OTP_v[0].PARAM._baseFile.IsEmpty());
  EXPECT_TRUE(HasNote(imported.OTP_v[0], 18));
  EXPECT_TRUE(g_EnterpriseRegister.empty());
}

TEST_F(SiteImportTest, InnThatCannotNameAFileWritesNothing) {
  EnterpriseData imported = Site(3, "Цех", "ул. 1");
  // The INN becomes part of the file name, so one with path characters has to be refused before a
  // name is built from it.
  imported.INN = "..\\0052600";
  imported.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1))};
  EXPECT_EQ(import.Run(imported), IDCANCEL);
  EXPECT_TRUE(HasNote(imported.OTP_v[0], 9));
  // Searches the whole folder, because a file written by mistake could have any name.
  EXPECT_TRUE(FindFiles((dir.path() + "*").c_str()).empty());
  EXPECT_TRUE(g_EnterpriseRegister.empty());
}

// A site file of the enterprise that does not read is neither taken for a missing site
// nor written over: the import is refused with a note that names it.
TEST_F(SiteImportTest, ADamagedSiteFileIsRefusedAndNamed) {
  EnterpriseData existing = Site(2, "Котельная", "ул. 1");
  existing.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1))};
  Write(existing);
  // Cut off inside the OTP tag, so the file exists but cannot be parsed. Site 2 beside it is
  // intact, which shows that one unreadable file is enough to refuse the import.
  WriteBytes(FileOf(1), "<VORUN><OBJ INN=\"005260000001\"><OTP Y=\"2023\"");
  const std::string damaged = ReadBytes(FileOf(1));
  EnterpriseData imported = Site(1, "Цех", "ул. 2");
  imported.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1))};
  EXPECT_EQ(import.Run(imported), IDCANCEL);
  EXPECT_EQ(ReadBytes(FileOf(1)), damaged);
  // Exactly one note: the refusal is reported once, with the file it concerns.
  ASSERT_EQ(imported.OTP_v[0].PARAM._notes.size(), 1u);
  EXPECT_EQ(imported.OTP_v[0].PARAM._notes[0].I, 18);
  EXPECT_EQ(imported.OTP_v[0].PARAM._notes[0].N, "Файл предприятия не прочитан: " + ShownPath(FileOf(1).c_str()));
  EXPECT_TRUE(imported.OTP_v[0].PARAM._baseFile.IsEmpty());
  EXPECT_TRUE(g_EnterpriseRegister.empty());
}

// The site changed on another workstation after the import read it: the merge is
// refused with a note and what the other saved stays.
TEST_F(SiteImportTest, ASiteChangedSinceTheImportReadItIsNotWrittenOver) {
  Write(Site(1, "Цех", "ул. 1"));
  EnterpriseData imported = Site(1, "Цех", "ул. 1");
  imported.OTP_v = {Period(2024, 1, 0, Midnight(2024, 4, 1))};
  import.OBJ_v = {Read(1)};
  // Plays the other workstation: it saves the site after the import's copy was taken into OBJ_v.
  // MergeSite is then called directly, so that this save falls between the read and the merge.
  EnterpriseFile other;
  ASSERT_TRUE(other.ReadEnterpriseXml(FileOf(1).c_str(), false));
  other.OBJ.A = "saved elsewhere";
  ASSERT_TRUE(other.SaveEnterpriseFile());
  EXPECT_EQ(import.MergeSite(imported), IDCANCEL);
  EXPECT_EQ(Read(1).A, "saved elsewhere");
  // The refused merge added no period either, so the other save is intact as a whole.
  EXPECT_TRUE(Read(1).OTP_v.empty());
  ASSERT_EQ(imported.OTP_v[0].PARAM._notes.size(), 1u);
  EXPECT_EQ(imported.OTP_v[0].PARAM._notes[0].N,
            "Файл предприятия изменен на другом рабочем месте: " + ShownPath(FileOf(1).c_str()));
}
