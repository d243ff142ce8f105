// The older per-region reference: its files and its OKATO and facility lookups.

#include "refbooks/region_old_ref.h"

#include <chrono>
#include <thread>

#include "regional_fixture.h"

namespace {

using RegionOldRefTest = RegionalTest;

// LoadRegionList fills the subjects alone, so the list can be searched by number while raion_v is
// still empty; a number it lacks, such as 99, gives -1, because 0 is a valid index.
TEST_F(RegionOldRefTest, SubjectListKeepsD) {
  ASSERT_TRUE(LoadRegionList());
  ASSERT_EQ(region_v.size(), 4u);
  EXPECT_EQ(region_v[0].D, 7);
  EXPECT_EQ(region_v[0].P, 22);
  EXPECT_EQ(FindRegionIndex(33), 1);
  EXPECT_EQ(FindRegionIndex(99), -1);
  EXPECT_TRUE(region_v[0].raion_v.empty());
  // The first two digits of a district code are compared with P: "22203" starts with 22, the P of
  // the first region, and yields its subject number 52. This lookup is also what brings the
  // districts into memory, as the next line shows. No region has P 55, which gives 0.
  EXPECT_EQ(SubjCodeFromCodeR("22203"), 52);
  EXPECT_FALSE(region_v[0].raion_v.empty());
  EXPECT_EQ(SubjCodeFromCodeR("55203"), 0);
}

TEST_F(RegionOldRefTest, SubjectFileRoundTrips) {
  LoadRegionFile(52);
  const _REGION_REC& r = *FindRegionRec(52);
  ASSERT_EQ(r.raion_v.size(), 3u);
  EXPECT_EQ(r.raion_v[0].okato_v.size(), 3u);
  EXPECT_EQ(r.polyhon_v.size(), 3u);
  EXPECT_EQ(r.torg_v.size(), 2u);
  EXPECT_EQ(r.polyhon_v[0].subj, 52);
  // Without the deletion the comparison below could pass on the copy made by the fixture, even if
  // the save wrote nothing.
  DeleteFileAt(dir_.file("r52.xml").c_str());
  SaveRegionFile(52);
  EXPECT_EQ(ReadFile("r52.xml"), FixtureText("r52.xml"));
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(RegionOldRefTest, WriterDropsZeroDAndWritesEveryTable) {
  // The input has one table, no SUBJ and zero D attributes. The expected output has SUBJ="33" on
  // each table, no D at all, and empty polyhon and torg elements for the tables the input lacked.
  WriteFile("r33.xml",
            "<SPRAV><TAB NAME=\"okato\"><R N=\"a\" O=\"17401\" D=\"0\"><O N=\"b\" O=\"17401000000\" D=\"0\" />"
            "</R></TAB></SPRAV>");
  LoadRegionFile(33);
  DeleteFileAt(dir_.file("r33.xml").c_str());  // written whole
  SaveRegionFile(33);
  EXPECT_EQ(ReadFile("r33.xml"), std::string(kDeclaration) +
                                     "\n<SPRAV>\n<TAB SUBJ=\"33\" NAME=\"okato\">\n"
                                     "<R N=\"a\" O=\"17401\">\n<O N=\"b\" O=\"17401000000\" />\n</R>\n"
                                     "</TAB>\n<TAB SUBJ=\"33\" NAME=\"polyhon\" />\n"
                                     "<TAB SUBJ=\"33\" NAME=\"torg\" />\n</SPRAV>\n");
}

// Two programs rename settlements of one subject in turn, each from the file it read:
// both names stay, and so does the settlement the other added.
TEST_F(RegionOldRefTest, TwoProgramsEditingOneSubjectKeepBothChanges) {
  // This load has to come before the other program's save: memory here then holds the old name in
  // the first district and knows nothing of the added settlement, which is what makes the later
  // save a real conflict.
  LoadRegionFile(52);
  {
    // The callback edits and saves in round 0 only; later rounds just sleep, so the file is
    // changed once however many rounds run.
    OtherProgram other([](int round) {
      if (round == 0) {
        _REGION_REC& region = *FindRegionRec(52);
        region.raion_v[0].okato_v[0].N = "Арзамас там";
        _OKATO_REC added;
        added.N = "Новое";
        added.O = "22242813009";
        region.raion_v[1].okato_v.push_back(added);
        SaveRegionFile(52);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    // The first round must be over before this program saves, otherwise the order of the two
    // writes would be left to chance.
    ASSERT_TRUE(other.WaitForRounds(1));
  }
  FindRegionRec(52)->raion_v[1].okato_v[0].N = "Грудцино здесь";
  SaveRegionFile(52);
  // Emptying the tables makes the next load take its data from the file, so the checks see what
  // was written and not what this program remembers.
  ClearTables();
  LoadRegionFile(52);
  const _REGION_REC& region = *FindRegionRec(52);
  EXPECT_EQ(region.raion_v[0].okato_v[0].N, "Арзамас там");
  // One settlement was there before and one came from the other program; the rename made here and
  // the addition made there touch the same district and must both survive.
  ASSERT_EQ(region.raion_v[1].okato_v.size(), 2u);
  EXPECT_EQ(region.raion_v[1].okato_v[0].N, "Грудцино здесь");
  EXPECT_EQ(region.raion_v[1].okato_v[1].N, "Новое");
  EXPECT_EQ(region.polyhon_v.size(), 3u);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(RegionOldRefTest, AnUnreadableFileIsNeverReplaced) {
  // The text breaks off inside a tag, so the load cannot parse it. The save that follows must
  // leave these bytes alone, and load and save together show exactly one message.
  WriteFile("r33.xml", "<SPRAV><TAB");
  LoadRegionFile(33);
  SaveRegionFile(33);
  EXPECT_EQ(ReadFile("r33.xml"), "<SPRAV><TAB");
  ASSERT_EQ(messages_.texts.size(), 1u);
  // A subject never read, whose file exists, is refused too.
  ClearTables();
  // The tables are empty here, so a save that went ahead would replace the districts and
  // facilities of subject 52 with nothing. The refusal adds the second message.
  SaveRegionFile(52);
  EXPECT_EQ(ReadFile("r52.xml"), FixtureText("r52.xml"));
  EXPECT_EQ(messages_.texts.size(), 2u);
}

TEST_F(RegionOldRefTest, LandfillReadBeforeTheDistrictsDoesNotLoop) {
  // Subject 40 has a landfill but no districts, so raion_v stays empty even after a complete load.
  // A lookup that took an empty raion_v for "not read yet" would start the load again; here the
  // load must return with the landfill present once.
  LoadRegionFile(40);
  ASSERT_EQ(region_v[2].polyhon_v.size(), 1u);
  EXPECT_EQ(region_v[2].polyhon_v[0].n, "Полигон Калуга");
}

// Writing a landfill fills its OKTMO code through the municipality directory, which
// looks the code up in this reference; subject 40 has no districts, so that lookup
// used to read its file anew in the middle of the save.
TEST_F(RegionOldRefTest, SavingASubjectWithoutDistrictsWritesWhatMemoryHolds) {
  LoadRegionFile(40);
  const int index = FindRegionIndex(40);
  ASSERT_EQ(region_v[index].polyhon_v.size(), 1u);
  region_v[index].polyhon_v[0].n = "Изменено";
  // The copies get the numbers 2 to 5 beside the existing number 1, so after the reload each row
  // can be matched by position: saved[k].i is k + 1.
  for (int i = 2; i <= 5; ++i) {
    _WSO_REC added = region_v[index].polyhon_v[0];
    added.i = static_cast<uint16_t>(i);
    region_v[index].polyhon_v.push_back(added);
  }
  SaveRegionFile(40);
  EXPECT_TRUE(messages_.texts.empty());
  // A reread during the save would have put the file's single landfill back in place of these
  // five.
  EXPECT_EQ(region_v[index].polyhon_v.size(), 5u);

  ClearTables();
  LoadRegionFile(40);
  const std::vector<_WSO_REC>& saved = region_v[FindRegionIndex(40)].polyhon_v;
  ASSERT_EQ(saved.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(saved[k].i, k + 1);
    EXPECT_EQ(saved[k].n, "Изменено");
  }
}

// The level tells how far the code was resolved: 1 for the subject alone, 2 for a settlement in
// its own district, 3 for one filed in the catch-all district, 0 when no settlement was found. At
// level 0 the district may still be named, as for "22203111111". DisplayName cuts "Выездное, село"
// at the comma, but keeps the name that begins with one and puts "(-) " before level 3.
TEST_F(RegionOldRefTest, GetRegionRecord) {
  struct Case {
    uint16_t S;
    const char* code;
    const char* name;
    const char* raion;
    uint16_t level;
    const char* display;
  } const cases[] = {
      {52, "", "", "", 1, ""},
      {52, "222035010", "Арзамас", "Арзамасский район", 2, "Арзамас"},  // padded with "0"
      {52, "22203804001", "Выездное, село", "Арзамасский район", 2, "Выездное"},
      // Filed in the catch-all district: named after the code's own district.
      {52, "22203999001", ",Новый", "Арзамасский район", 3, "(-) ,Новый"},
      {52, "22203111111", "", "Арзамасский район", 0, ""},
      {52, "22888999001", "", "", 0, ""},
      {98, "22203501000", "", "", 0, ""},
  };
  for (const Case& c : cases) {
    const _OKATO_REC r = GetRegionRecord(c.S, c.code);
    EXPECT_EQ(r.N, c.name) << c.code;
    EXPECT_EQ(r.raion_N, c.raion) << c.code;
    EXPECT_EQ(r.level, c.level) << c.code;
    EXPECT_EQ(r.DisplayName(), c.display) << c.code;
    // The subject name is left empty at level 0 even where the subject is known and the district
    // name is filled in.
    EXPECT_EQ(r.subj_N, c.level != 0 ? "Нижегородская область" : "") << c.code;
  }
}

TEST_F(RegionOldRefTest, GetRegionRecordPtrPointsIntoTheReferenceOnlyForASettlement) {
  _OKATO_REC own;
  // The caller's own record is the fallback: the function returns its address when there is no
  // settlement to point to, so comparing the pointer with &own tells the two outcomes apart.
  _OKATO_REC* found = GetRegionRecordPtr(52, "22203999001", own);
  ASSERT_NE(found, &own);
  // The settlement sits in the third district of the table, yet its raion_N is that of district
  // 22203, taken from the code and not from where the record is filed.
  EXPECT_EQ(found, &region_v[0].raion_v[2].okato_v[0]);
  EXPECT_EQ(found->level, 3);
  EXPECT_EQ(found->raion_N, "Арзамасский район");

  _OKATO_REC* none = GetRegionRecordPtr(52, "22203111111", own);
  EXPECT_EQ(none, &own);
  EXPECT_EQ(own.raion_N, "Арзамасский район");
  EXPECT_EQ(GetRegionRecordPtr(98, "1", own), &own);
  EXPECT_EQ(own.level, 0);
  // Only the unknown subject 98 shows a message; the missing settlement of subject 52 just before
  // it stays silent.
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "pos_subj < 0");
}

TEST_F(RegionOldRefTest, FacilityLookups) {
  // Zero and negative numbers are misses. The record lookup reports a miss with found 0, the index
  // lookup with -1, since index 0 is a real row.
  EXPECT_EQ(FindPolyhonR(52, 0).found, 0);
  EXPECT_EQ(FindPolyhonR(52, -5).found, 0);
  const _WSO_REC landfill = FindPolyhonR(52, 6);
  EXPECT_EQ(landfill.n, "Свалка спец.");
  EXPECT_EQ(landfill.found, 2);
  EXPECT_EQ(FindPolyhonIndexR(52, 7), 2);
  EXPECT_EQ(FindPolyhonIndexR(98, 7), -1);

  EXPECT_EQ(FindTorgIndexR(52, "1234567890", "22203", false), 0);  // stored as ten digits
  // Ten digits and the same INN padded with two zeros to twelve must reach the same row, whichever
  // form is stored.
  EXPECT_EQ(FindTorgIndexR(52, "001234567890", "22203", false), 0);
  EXPECT_EQ(FindTorgIndexR(52, "1234567890", "22203", true), -1);
  EXPECT_EQ(FindTorgR(52, "1234567890", "22203501000").n, "ООО Без нулей");
  EXPECT_EQ(FindTorgR(52, "", "22203501000").found, 0);
  EXPECT_EQ(FindTorgR(0, "1234567890", "22203501000").found, 0);
}

TEST_F(RegionOldRefTest, LandfillThatServesAPlace) {
  struct Case {
    const char* code;
    const char* id;
    const char* groro;
    bool ok;
    uint16_t number;
    double coef;
  } const cases[] = {
      {"22207501000", "WSO-6", "", true, 6, 0.3},
      {"22207501000", "", "52-р-1", true, 5, 1.0},
      {"22203501777", "", "", true, 5, 1.0},  // eight characters and a register number
      // An OKTMO code turns into its OKATO code; specialised landfills first.
      {"22607101001", "", "", true, 7, 1.0},
      {"22603101001", "", "", true, 6, 0.3},
      {"22203777000", "", "", true, 5, 1.0},  // five characters
      {"22999101001", "", "", false, 0, -1.0},
      {"55203501000", "", "", false, 0, -1.0},
  };
  LoadRegionList();
  for (const Case& c : cases) {
    // The values 99 are there to be overwritten: on a miss number and subject come back as 0.
    uint16_t number = 99, subject = 99, razm = 99;
    double coef = -1.0;
    EXPECT_EQ(FindPolyhonParamsR(c.code, c.id, c.groro, number, subject, razm, coef), c.ok) << c.code;
    EXPECT_EQ(number, c.number) << c.code;
    EXPECT_EQ(subject, c.ok ? 52 : 0) << c.code;
    // Unlike the numbers, coef keeps the caller's value on a miss, here -1.0, so it means
    // something only when the function returned true.
    EXPECT_EQ(coef, c.coef) << c.code;
  }
}

}  // namespace
