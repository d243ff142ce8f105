// The newer regional reference's files: the subject list, a subject's municipality,
// landfill and receiver files, and the writers of the last two.

#include "refbooks/oktmo_spr.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/file_lock.h"
#include "refbooks/facility_edits.h"

#include "regional_fixture.h"

namespace {

using OktmoSprTest = RegionalTest;

_SUBJ& Subject(int16_t S) { return *OKTMO_SPR.GetSubject(S); }

TEST_F(OktmoSprTest, ReadsOnlyTheExactSubjectTableInFileOrder) {
  ASSERT_TRUE(OKTMO_SPR._loadSubjRf());
  ASSERT_EQ(OKTMO_SPR.size(), 4u);
  EXPECT_EQ(OKTMO_SPR[0].N, "Нижегородская область");
  EXPECT_EQ(OKTMO_SPR[0].S, 52);
  EXPECT_EQ(OKTMO_SPR[0].P, 22);
  EXPECT_EQ(OKTMO_SPR[3].S, 7);
  EXPECT_TRUE(OKTMO_SPR[0].raion_v.empty());
}

TEST_F(OktmoSprTest, MissingSubjectListFailsAndIsTriedAgain) {
  DeleteFileAt(dir_.file("subj_rf.xml").c_str());
  EXPECT_FALSE(OKTMO_SPR._loadSubjRf());
  CopyFileTo(FixturePath("regional/subj_rf.xml").c_str(), dir_.file("subj_rf.xml").c_str(), false);
  EXPECT_TRUE(OKTMO_SPR._loadSubjRf());
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(OktmoSprTest, LoadsSubjectFilesOnceWithAnyCaseOfTheMunicipalityTable) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  const _SUBJ& s = Subject(52);
  ASSERT_EQ(s.raion_v.size(), 6u);
  EXPECT_EQ(s.raion_v[0].N, "Арзамасский район");
  EXPECT_EQ(s.raion_v[0].M1, "22633");
  ASSERT_EQ(s.raion_v[0].oktmo_v.size(), 2u);
  EXPECT_EQ(s.raion_v[0].oktmo_v[1].D, 5);
  EXPECT_EQ(s.raion_v[0].oktmo_v[0].B, 1);
  EXPECT_EQ(s.polyhon_v.size(), 4u);
  EXPECT_EQ(s.torg_v.size(), 4u);
  EXPECT_EQ(s.polyhon_v[0].subj, 52);

  // Loaded: the files are not read again.
  DeleteFileAt(dir_.file("m52.xml").c_str());
  EXPECT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  EXPECT_EQ(Subject(52).raion_v.size(), 6u);
}

TEST_F(OktmoSprTest, SubjectsThatCannotLoad) {
  EXPECT_FALSE(OKTMO_SPR._loadOktmoSpr(99));  // not in the list
  // No municipality file: its landfill file is never read.
  EXPECT_FALSE(OKTMO_SPR._loadOktmoSpr(7));
  EXPECT_TRUE(OKTMO_SPR[3].polyhon_v.empty());
  // Facility tables whose names differ in letter case are not taken.
  EXPECT_TRUE(OKTMO_SPR._loadOktmoSpr(33));
  EXPECT_EQ(Subject(33).raion_v.size(), 1u);
  EXPECT_TRUE(Subject(33).polyhon_v.empty());
  EXPECT_TRUE(Subject(33).torg_v.empty());
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(OktmoSprTest, LandfillOfASubjectWithoutDistrictsConvertsItsOwnCodesWithoutLooping) {
  // The operator's OKATO code asks for subject 40 while its files are being read.
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(40));
  ASSERT_EQ(Subject(40).polyhon_v.size(), 1u);
  EXPECT_EQ(Subject(40).polyhon_v[0].OC, "29401000000");
  EXPECT_TRUE(Subject(40).polyhon_v[0].MC.IsEmpty());
}

TEST_F(OktmoSprTest, LandfillTakesTheOperatorsOktmoFromItsOkatoCode) {
  // 22258553 is renumbered to 22458553000, the OKATO code of Берендеевка.
  WriteFile("p52.xml",
            "<SPRAV><TAB NAME=\"polyhon\"><E i=\"1\" IC=\"5200000000\" OC=\"22258553\" />"
            "<E i=\"2\" IC=\"5200000000\" OC=\"22999999999\" /></TAB></SPRAV>");
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  const std::vector<_WSO_REC>& landfills = Subject(52).polyhon_v;
  ASSERT_EQ(landfills.size(), 2u);
  EXPECT_EQ(landfills[0].OC, "22458553000");
  EXPECT_EQ(landfills[0].MC, "22639000106");
  EXPECT_EQ(landfills[1].OC, "22999999999");
  EXPECT_TRUE(landfills[1].MC.IsEmpty());
}

TEST_F(OktmoSprTest, FacilityFilesRoundTripByteForByte) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _SUBJ& s = Subject(52);
  // An unset date, a date after 2034 and a date in January 2038 come back as they were.
  EXPECT_EQ(s.polyhon_v[0].goro_v[1].PT.GetTime(), 0);
  EXPECT_EQ(s.polyhon_v[0].goro_v[1].PTE.Format("%d.%m.%Y"), "31.12.2037");
  EXPECT_EQ(s.torg_v[0].lic.LE.Format("%d.%m.%Y"), "31.12.2037");
  ASSERT_EQ(s.torg_v[0].lic.fkko_v.size(), 1u);
  EXPECT_EQ(s.torg_v[0].lic.fkko_v[0].ai_v[0].L4, 1);
  EXPECT_TRUE(s.torg_v[1].lic.LN.IsEmpty());
  EXPECT_EQ(s.torg_v[1].lic.fkko_v.size(), 1u);

  DeleteFileAt(dir_.file("p52.xml").c_str());
  DeleteFileAt(dir_.file("t52.xml").c_str());
  EXPECT_TRUE(OKTMO_SPR.SavePolyhon(s));
  EXPECT_TRUE(OKTMO_SPR.SaveTorg(s));
  EXPECT_EQ(ReadFile("p52.xml"), FixtureText("p52.xml"));
  EXPECT_EQ(ReadFile("t52.xml"), FixtureText("t52.xml"));
  EXPECT_TRUE(messages_.texts.empty());
}

// Late dates read as far as a time value holds them; a date that does not read, late or
// damaged, is written back as it was read, never as 01.01.1970.
TEST_F(OktmoSprTest, LateDates) {
  struct Case {
    const char* text;
    const char* read;  // "" for no date
  } const cases[] = {
      {"01.01.2035", "01.01.2035"},
      {"18.01.2038", "18.01.2038"},
      {"20.01.2038", ""},  // past what a time value holds
      {"01.01.2039", ""},
      {"2036-05-01", ""},
      {"32.01.2036", ""},
      {"10.01.20..", ""},
  };
  for (const Case& c : cases) {
    WriteFile("p52.xml", std::string("<SPRAV><TAB NAME=\"polyhon\"><E i=\"1\"><GORO PT=\"") +
                             c.text + "\" PNE=\"1\" PTE=\"" + c.text + "\" /></E></TAB></SPRAV>");
    ClearTables();
    ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
    _SUBJ& s = Subject(52);
    const CTime date = s.polyhon_v[0].goro_v[0].PT;
    EXPECT_EQ(date == 0 ? CString() : date.Format("%d.%m.%Y"), c.read) << c.text;
    EXPECT_TRUE(OKTMO_SPR.SavePolyhon(s));
    const std::string saved = ReadFile("p52.xml");
    for (const char* name : {" PT=\"", " PTE=\""})
      EXPECT_NE(saved.find(name + std::string(c.text) + "\""), std::string::npos) << saved;
  }
}

TEST_F(OktmoSprTest, WritersFillAnEmptyOktmoCodeFromTheOkatoCode) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _SUBJ& s = Subject(52);
  s.polyhon_v.resize(1);
  s.polyhon_v[0].M.Empty();
  s.polyhon_v[0].o = "22207501000";
  s.polyhon_v[0].goro_v.resize(1);
  s.polyhon_v[0].goro_v[0].PNE.Empty();
  EXPECT_TRUE(OKTMO_SPR.SavePolyhon(s));
  EXPECT_EQ(s.polyhon_v[0].M, "22607101001");
  const std::string saved = ReadFile("p52.xml");
  EXPECT_NE(saved.find("o=\"22207501000\" M=\"22607101001\""), std::string::npos);
  EXPECT_EQ(saved.find("PNE="), std::string::npos);
  EXPECT_EQ(saved.find("PTE="), std::string::npos);
}

TEST_F(OktmoSprTest, DeletingTheLastFacilitiesStaysDeletedAfterARestart) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  Subject(52).polyhon_v.clear();
  Subject(52).torg_v.clear();
  EXPECT_TRUE(OKTMO_SPR.SavePolyhon(Subject(52)));
  EXPECT_TRUE(OKTMO_SPR.SaveTorg(Subject(52)));
  EXPECT_EQ(ReadFile("p52.xml"), std::string(kDeclaration) +
                                     "\r\n<SPRAV>\r\n<TAB SUBJ=\"52\" NAME=\"polyhon\" LAST_I=\"323\" />\r\n</SPRAV>\r\n");
  ClearTables();
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  EXPECT_TRUE(Subject(52).polyhon_v.empty());
  EXPECT_TRUE(Subject(52).torg_v.empty());
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(OktmoSprTest, SavingWithoutAFileWritesTheEmptyTable) {
  DeleteFileAt(dir_.file("t33.xml").c_str());
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(33));
  EXPECT_TRUE(OKTMO_SPR.SaveTorg(Subject(33)));
  EXPECT_NE(ReadFile("t33.xml").find("<TAB SUBJ=\"33\" NAME=\"torg\" />"), std::string::npos);
}

TEST_F(OktmoSprTest, AnUnreadableFileIsNeverReplaced) {
  const std::string broken = "<SPRAV><TAB NAME=\"polyhon\"><E i=\"1\"";
  WriteFile("p52.xml", broken);
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _SUBJ& s = Subject(52);
  EXPECT_TRUE(s.polyhon_v.empty());
  EXPECT_FALSE(OKTMO_SPR.SavePolyhon(s));  // the last one deleted, as it seems
  s.polyhon_v.emplace_back();
  EXPECT_FALSE(OKTMO_SPR.SavePolyhon(s));  // one added
  EXPECT_EQ(ReadFile("p52.xml"), broken);
  ASSERT_EQ(messages_.texts.size(), 2u);
  EXPECT_NE(messages_.texts[0].find("не перезаписан"), std::string::npos);
}

TEST_F(OktmoSprTest, AFailedWriteIsShown) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _sprav_patch = (dir_.path() + "missing/").c_str();
  EXPECT_FALSE(OKTMO_SPR.SavePolyhon(Subject(52)));
  EXPECT_FALSE(OKTMO_SPR.SaveTorg(Subject(52)));
  ASSERT_EQ(messages_.texts.size(), 2u);
  EXPECT_EQ(messages_.texts[0], "Ошибка сохранения справочника polyhon!");
  EXPECT_EQ(messages_.texts[1], "Ошибка сохранения справочника torg!");
}

// A page's change whose file could not be written is put back, so the page shows what
// the files hold; the list whose file was written keeps its change.
TEST_F(OktmoSprTest, AChangeWhoseFileCouldNotBeWrittenIsPutBack) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _SUBJ& s = Subject(52);
  const size_t landfills = s.polyhon_v.size(), receivers = s.torg_v.size();
  const FacilityLists before = KeepFacilities(s);
  s.polyhon_v.emplace_back();
  s.torg_v.emplace_back();
  // The landfills' file cannot be replaced: a folder holds its name.
  DeleteFileAt(dir_.file("p52.xml").c_str());
  std::filesystem::create_directories(dir_.file("p52.xml") + "/held");
  SaveSubjectFacilities(s, before);
  EXPECT_EQ(s.polyhon_v.size(), landfills);
  EXPECT_EQ(s.torg_v.size(), receivers + 1);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Ошибка сохранения справочника polyhon!"});
  const std::vector<_WSO_REC> kept = s.polyhon_v;
  s.polyhon_v.clear();
  SaveSubjectLandfills(s, kept);
  EXPECT_EQ(s.polyhon_v.size(), landfills);
}

_WSO_REC NewLandfill(const _SUBJ& subject, const char* name) {
  _WSO_REC rec;
  rec.subj = subject.S;
  rec.i = NextPolyhonNumber(subject);
  rec.n = name;
  rec.o = "22401000000";
  rec.M = "22701000001";
  return rec;
}

// Two administrators on one region, each from the lists it read: each adds a landfill and
// changes one of its own, the other's save first; both are kept, with numbers of their own.
TEST_F(OktmoSprTest, TwoProgramsEditingTheLandfillsOfOneRegionKeepBoth) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  {
    OtherProgram other([](int round) {
      if (round == 0) {
        _SUBJ& s = Subject(52);
        EXPECT_EQ(AddSubjectLandfill(s, NewLandfill(s, "Полигон там")), 324);
        const FacilityLists before = KeepFacilities(s);
        s.polyhon_v[static_cast<size_t>(s.FindPolyhonIndex(55))].n = "Изменен там";
        SaveSubjectFacilities(s, before);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    ASSERT_TRUE(other.WaitForRounds(1));
  }
  _SUBJ& s = Subject(52);
  const uint16_t number = AddSubjectLandfill(s, NewLandfill(s, "Полигон здесь"));
  EXPECT_EQ(number, 325) << "the file gives the number past the other program's";
  const FacilityLists before = KeepFacilities(s);
  s.polyhon_v[static_cast<size_t>(s.FindPolyhonIndex(323))].n = "Изменен здесь";
  SaveSubjectFacilities(s, before);
  EXPECT_EQ(ReadFile("t52.xml"), FixtureText("t52.xml")) << "the receivers were not changed";

  ClearTables();
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  const _SUBJ& read = Subject(52);
  ASSERT_EQ(read.polyhon_v.size(), 6u);
  EXPECT_EQ(read.FindPolyhonByNo(324).n, "Полигон там");
  EXPECT_EQ(read.FindPolyhonByNo(325).n, "Полигон здесь");
  EXPECT_EQ(read.FindPolyhonByNo(55).n, "Изменен там");
  EXPECT_EQ(read.FindPolyhonByNo(323).n, "Изменен здесь");
  EXPECT_TRUE(messages_.texts.empty());
}

// A deleted landfill's number, the highest one too, is never issued again, after a
// restart as well; a number a stale list would give is replaced by the file's.
TEST_F(OktmoSprTest, LandfillNumbersAreNeverIssuedTwice) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _SUBJ& s = Subject(52);
  const _WSO_REC stale = NewLandfill(s, "Из старого списка");  // number 324
  const std::vector<_WSO_REC> before = s.polyhon_v;
  s.polyhon_v.erase(s.polyhon_v.begin() + s.FindPolyhonIndex(323));
  SaveSubjectLandfills(s, before);
  EXPECT_NE(ReadFile("p52.xml").find("LAST_I=\"323\""), std::string::npos);
  ClearTables();
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  EXPECT_EQ(NextPolyhonNumber(Subject(52)), 324);
  EXPECT_EQ(AddSubjectLandfill(Subject(52), NewLandfill(Subject(52), "Первый")), 324);
  EXPECT_EQ(AddSubjectLandfill(Subject(52), stale), 325);
  EXPECT_EQ(Subject(52).FindPolyhonByNo(325).n, "Из старого списка");
  EXPECT_EQ(Subject(52).FindPolyhonByNo(324).n, "Первый");
}

// The program read the file keeping 324, the number of a deleted landfill; a program of
// the previous version then saves the file whole without it. The number stays issued:
// a save puts it back, and a new landfill takes the next one.
TEST_F(OktmoSprTest, ANumberAnOlderProgramsSaveLeftOutIsNotIssuedAgain) {
  std::string kept = FixtureText("p52.xml");
  kept.replace(kept.find("NAME=\"polyhon\""), 14, "NAME=\"polyhon\" LAST_I=\"324\"");
  WriteFile("p52.xml", kept);
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _SUBJ& s = Subject(52);
  WriteFile("p52.xml", FixtureText("p52.xml"));
  const FacilityLists before = KeepFacilities(s);
  s.polyhon_v[static_cast<size_t>(s.FindPolyhonIndex(55))].n = "Изменен здесь";
  SaveSubjectFacilities(s, before);
  EXPECT_NE(ReadFile("p52.xml").find("LAST_I=\"324\""), std::string::npos);
  WriteFile("p52.xml", FixtureText("p52.xml"));
  EXPECT_EQ(AddSubjectLandfill(s, NewLandfill(s, "Новый")), 325);
  EXPECT_TRUE(messages_.texts.empty());
}

// A kept number at the top of the range, as a damaged or hand-made file holds it: no
// landfill is added, and none takes a number below.
TEST_F(OktmoSprTest, NoLandfillNumberPastTheLargest) {
  std::string top = FixtureText("p52.xml");
  top.replace(top.find("NAME=\"polyhon\""), 14, "NAME=\"polyhon\" LAST_I=\"2147483647\"");
  WriteFile("p52.xml", top);
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _SUBJ& s = Subject(52);
  EXPECT_EQ(AddSubjectLandfill(s, NewLandfill(s, "Новый")), 0);
  EXPECT_EQ(ReadFile("p52.xml"), top);
  EXPECT_EQ(s.polyhon_v.size(), 4u);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Нет свободного номера для новой записи: n=\"Новый\"\n\n" +
                                                       ShownPath(dir_.file("p52.xml").c_str()).str()});
}

// Another workstation holds the landfills' file: nothing is added, and the page is told.
TEST_F(OktmoSprTest, ALandfillFileHeldElsewhereIsLeftAsItIs) {
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52));
  _SUBJ& s = Subject(52);
  FileLock held;
  ASSERT_TRUE(held.Lock(dir_.file("p52.xml").c_str(), "Другое место"));
  EXPECT_EQ(AddSubjectLandfill(s, NewLandfill(s, "Новый")), 0);
  held.Unlock();
  EXPECT_EQ(s.polyhon_v.size(), 4u);
  EXPECT_EQ(ReadFile("p52.xml"), FixtureText("p52.xml"));
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Занят: Другое место"});
}

}  // namespace
