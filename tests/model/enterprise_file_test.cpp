/*
 * Checks how an enterprise file is loaded, saved, named and found on disk. The fixture gives each
 * test its own program folder, with site files in base/Data and error files in log. A full load
 * ties the object to the file it read, and a save replaces that file only while it is still the
 * one on disk; a header, a partial load or a new object can only create a file. ReadEnterpriseXml
 * fills OBJ, SaveEnterpriseFile writes it to path, and ChangedElsewhere tells a refused save from
 * a failed write. The remaining tests cover loading all sites of a key and restoring one period
 * from the saved file.
 */
#include "model/enterprise_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "model/enterprise_titles.h"
#include "platform/sys/file_system.h"
#include "refbooks/oktmo_spr.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// The layout matches what a save produces: one test compares a saved file with this text byte for
// byte, so the line breaks and the declaration matter.
std::string SiteFile(const std::string& obj, const std::string& version = "1") {
  return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN V=\"" + version + "\">\n" +
         obj + "\n</VORUN>\n";
}

// Points the program's global folders at a temporary one, so loads by key, which take no path,
// find the files a test writes to data.
class EnterpriseFileTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    data = program.file("base/Data/");
    fs::create_directories(data);
    // Saved files carry this version, and the expected texts spell it out, so it is fixed here.
    g_VersionText = "5.02.36";
  }
  // Joins the contents of all files in the log folder. The iterator gives no particular order and
  // throws if the folder is missing, so a test that may meet several files should search the text,
  // not compare it whole.
  std::string ErrorFiles() {
    std::string all;
    for (const auto& entry : fs::directory_iterator(program.file("log")))
      all += ReadBytes(entry.path().string());
    return all;
  }
  TempDir program;
  std::string data;
};

}  // namespace

TEST_F(EnterpriseFileTest, GoldenFileLoadsAndSavesBackByteForByte) {
  const std::string golden = FixturePath("model/enterprise_golden_0003.xml");
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(golden.c_str(), false));
  const EnterpriseData& obj = file.OBJ;
  // The site number 3 comes from the 0003 in the file's name.
  EXPECT_EQ(obj.___I, 3);
  EXPECT_EQ(obj.path, golden.c_str());
  EXPECT_EQ(obj.RG, 0);
  ASSERT_EQ(obj.OTP_v.size(), 2u);
  // The first period is locked and carries frozen values in the fields with a leading underscore;
  // UnlockedPeriodDropsFrozenRatesAndCoefficients shows them vanish once _B is 0.
  const PeriodData& locked = obj.OTP_v[0];
  EXPECT_EQ(locked._V, 1.5);
  EXPECT_EQ(locked.PRB.rows[0].UC, -1);
  EXPECT_EQ(locked.PRB.rows[0]._N, 2.7);
  EXPECT_EQ(locked.ST.rows[0]._N, 52);
  EXPECT_EQ(locked.VD.rows[0].KVO, 0);
  EXPECT_EQ(locked.VD.rows[1].KVO, 0.5);
  EXPECT_EQ(locked.VD.rows[2].KVO, 1.3);
  EXPECT_EQ(locked.OT.rows[0].DT.GetTime(), 0);
  EXPECT_EQ(locked.OT.rows[1].K03, 1.0);
  EXPECT_EQ(locked.inn, "001655012345");
  EXPECT_EQ(obj.OTP_v[1].VK, 1.0);
  ASSERT_EQ(obj.INV_OTH.size(), 2u);
  EXPECT_EQ(obj.INV_OTH[0].IST_v[0].E_v.size(), 2u);
  ASSERT_EQ(obj.INV.size(), 2u);
  const AirInvVid& vid = obj.INV[0].CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0];
  EXPECT_EQ(vid.kind, 4);
  EXPECT_EQ(vid.T2, -5);
  EXPECT_EQ(vid.E_v[0].I, 301);
  ASSERT_EQ(obj.LIVN.size(), 2u);
  EXPECT_EQ(obj.LIVN[1].RM, 0.0);

  // The new path leads to a file that does not exist yet, which a save may create. The byte
  // comparison then covers what the field checks above do not: attribute order, number formats,
  // encoding and line breaks.
  file.path = (data + "001655012345_0003.xml").c_str();
  ASSERT_TRUE(file.SaveEnterpriseFile());
  EXPECT_EQ(ReadBytes(data + "001655012345_0003.xml"), ReadBytes(golden));
}

// Dates that read as no date, a damaged text or a year past the 32-bit time, are saved
// as they were read, never as 01.01.1970; a date set since is saved as set.
TEST_F(EnterpriseFileTest, DatesThatDoNotReadAreSavedAsTheyWereRead) {
  const std::string fixture = FixturePath("model/damaged_dates_0001.xml");
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(fixture.c_str(), false));
  file.path = (data + "001655012345_0001.xml").c_str();
  ASSERT_TRUE(file.SaveEnterpriseFile());
  EXPECT_EQ(ReadBytes(data + "001655012345_0001.xml"), ReadBytes(fixture));

  // Setting DV overrides the text kept from the file, and the date is written day first: 1
  // February 2020 becomes 01.02.2020. This second save to the same path is allowed because the
  // file there is the object's own last save.
  file.OBJ.DV = CTime(2020, 2, 1, 0, 0, 0);
  ASSERT_TRUE(file.SaveEnterpriseFile());
  EXPECT_NE(ReadBytes(data + "001655012345_0001.xml").find(" DV=\"01.02.2020\""), std::string::npos);
}

TEST_F(EnterpriseFileTest, UnlockedPeriodDropsFrozenRatesAndCoefficients) {
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(FixturePath("model/enterprise_golden_0003.xml").c_str(), false));
  // Clearing _B unlocks the period. The frozen values are still in memory, so it is the save that
  // must leave them out.
  file.OBJ.OTP_v[0]._B = 0;
  file.path = (data + "x_0001.xml").c_str();
  ASSERT_TRUE(file.SaveEnterpriseFile());
  const std::string saved = ReadBytes(data + "x_0001.xml");
  // The whole text is searched, so a frozen attribute left in any section is caught, the lock mark
  // _B included.
  for (const char* frozen : {"_B=", "_D=", "_UID=", "_V=", "_I2005=", "_N=", "_Y=", "_KLOP=", "_TKO="})
    EXPECT_EQ(saved.find(frozen), std::string::npos) << frozen;

  EnterpriseFile back;
  back.path = (data + "x_0001.xml").c_str();
  ASSERT_TRUE(back.ReadEnterpriseXml(back.path, false));
  // With the attributes gone from the file, the frozen fields read back as 0.
  EXPECT_EQ(back.OBJ.OTP_v[0]._V, 0);
  EXPECT_EQ(back.OBJ.OTP_v[0].ST.rows[0]._N, 0);
}

TEST_F(EnterpriseFileTest, RootMustBeVorunAndObjIsOptional) {
  // The root's name must match exactly, case included, and a file cut off inside its tag fails. A
  // root without OBJ still loads, leaving the enterprise empty with srcKind 0.
  struct Case {
    const char* text;
    bool loads;
  } cases[] = {
      {"<vorun V=\"1\"><OBJ INN=\"1\"/></vorun>", false},
      {"<VORUN2 V=\"1\"><OBJ INN=\"1\"/></VORUN2>", false},
      {"<VORUN V=\"2\"/>", true},
      {"<VORUN", false},
  };
  for (const Case& c : cases) {
    WriteBytes(data + "a_0001.xml", c.text);
    EnterpriseFile file;
    // A value from before the load must be gone afterwards, even when the load fails, so that the
    // old enterprise is not taken for the one in the file.
    file.OBJ.N = "old";
    EXPECT_EQ(file.ReadEnterpriseXml((data + "a_0001.xml").c_str(), false), c.loads) << c.text;
    EXPECT_TRUE(file.OBJ.N.IsEmpty());
    EXPECT_EQ(file.OBJ.srcKind, 0);
  }
  EnterpriseFile missing;
  EXPECT_FALSE(missing.ReadEnterpriseXml((data + "none_0001.xml").c_str(), false));
}

TEST_F(EnterpriseFileTest, SiteNumberComesFromTheFileName) {
  // The attribute says 12, but the digits in the name decide: 0007 gives 7, and abcd gives 0
  // rather than falling back to the attribute.
  const std::string text = SiteFile("<OBJ ___I=\"12\" INN=\"001655012345\"/>");
  WriteBytes(data + "001655012345_0007.xml", text);
  WriteBytes(data + "001655012345_abcd.xml", text);
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml((data + "001655012345_0007.xml").c_str(), true));
  EXPECT_EQ(file.OBJ.___I, 7);
  // The name is built from the INN and the number padded to four digits, so 7 leads back to 0007.
  EXPECT_EQ(file.EnterpriseFileName(), "001655012345_0007.xml");
  ASSERT_TRUE(file.ReadEnterpriseXml((data + "001655012345_abcd.xml").c_str(), true));
  EXPECT_EQ(file.OBJ.___I, 0);
}

TEST_F(EnterpriseFileTest, FileNameNeedsASafeKeyAndSiteNumber) {
  EnterpriseFile file;
  // A key with a path separator would lead out of the data folder, so no name is made of it.
  file.OBJ.INN = "..\\x";
  EXPECT_TRUE(file.EnterpriseFileName().IsEmpty());
  file.OBJ.INN = "001655012345";
  // Site numbers have four digits in the name, so 9999 is the highest that fits and 10000 gives an
  // empty name.
  file.OBJ.___I = 10000;
  EXPECT_TRUE(file.EnterpriseFileName().IsEmpty());
}

TEST_F(EnterpriseFileTest, HeaderOnlyReadsRequisitesUpToOktmo) {
  EnterpriseFile file;
  // A header load stops after the code M. RN, KO, the identifiers, inventories and periods stay
  // empty although the file has them, so such an object must not be used as the whole enterprise.
  ASSERT_TRUE(file.ReadEnterpriseXml(FixturePath("model/enterprise_golden_0003.xml").c_str(), true));
  EXPECT_EQ(file.OBJ.INN, "001655012345");
  EXPECT_EQ(file.OBJ.M, "92701000001");
  EXPECT_EQ(file.OBJ.S, 16);
  EXPECT_TRUE(file.OBJ.RN.IsEmpty());
  EXPECT_TRUE(file.OBJ.KO.IsEmpty());
  EXPECT_TRUE(file.OBJ.ID_EO.IsEmpty());
  EXPECT_TRUE(file.OBJ.INV_OTH.empty());
  EXPECT_TRUE(file.OBJ.INV.empty());
  EXPECT_TRUE(file.OBJ.LIVN.empty());
  EXPECT_EQ(file.OBJ.KT, 0);
  EXPECT_EQ(file.OBJ.DV.GetTime(), 0);
  EXPECT_TRUE(file.OBJ.OTP_v.empty());
}

// A header is read from the file's beginning alone: a period damaged after it does not
// keep the register from its requisites, while a full load of that file fails.
TEST_F(EnterpriseFileTest, HeaderBeforeADamagedPeriodStillReads) {
  const std::string damaged = FixturePath("model/header_damaged_period_0001.xml");
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(damaged.c_str(), true));
  // The version comes from the root element, so a header load gives it as well.
  EXPECT_EQ(file.V, "5.02.36");
  EXPECT_EQ(file.OBJ.INN, "001655012345");
  EXPECT_EQ(file.OBJ.YN, "ООО Ромашка");
  EXPECT_EQ(file.OBJ.M, "92701000001");
  EXPECT_EQ(file.OBJ.___I, 1);
  EXPECT_FALSE(file.ReadEnterpriseXml(damaged.c_str(), false));
}

namespace {

// What a load gives of a file's header: its result and the fields a header holds.
std::string HeaderOf(const std::string& path, bool headerOnly) {
  // Joins the result and the header fields with a separator, so a value that slips into the
  // neighbouring field changes the text. The result is part of it: both ways of loading must also
  // agree on which files fail.
  EnterpriseFile file;
  const bool loaded = file.ReadEnterpriseXml(path.c_str(), headerOnly);
  const EnterpriseData& o = file.OBJ;
  return std::string(loaded ? "loaded" : "failed") + "|" + file.V.str() + "|" + o.INN.str() + "|" + o.YN.str() +
         "|" + o.N.str() + "|" + o.O.str() + "|" + o.M.str() + "|" + std::to_string(o.S) + "|" +
         std::to_string(o.RG) + "|" + std::to_string(o.srcKind);
}

}  // namespace

// However the beginning of a well-formed or damaged file is laid out, the header read
// from it alone is the header of the whole file.
TEST_F(EnterpriseFileTest, HeaderFromTheFileStartEqualsTheWholeFile) {
  // This header needs real parsing: entities to decode, a value in single quotes and a > inside a
  // value that does not end the tag.
  const std::string obj = "<OBJ YN=\"ООО &quot;Ромашка&quot; &amp; К&#176;\" N='a > b' INN=\"001655012345\" S=\"16\" "
                          "RG=\"3\" O=\"92401000000\" M=\"92701000001\"";
  // The same requisites without entities or single quotes, though the > inside a value stays. Both
  // strings leave the tag open, so each case can add attributes or choose how it ends.
  const std::string plain = "<OBJ YN=\"ООО Ромашка\" N=\"a > b\" INN=\"001655012345\" S=\"16\" RG=\"3\" "
                            "O=\"92401000000\" M=\"92701000001\"";
  const std::string periods = "<OTP Y=\"2020\" K=\"1\"><ST R=\"1\"/></OTP>";
  // The cases vary what a reader of the file's beginning could mistake. Some repeat attributes,
  // leave out or add spaces, or put a zero byte in a value. Others place a false OBJ in a comment,
  // a CDATA section, an attribute or a nested element, or start with a byte order mark. One value
  // of 9000 characters pushes the INN far from the start, and the last ones have a wrong root, no
  // OBJ, a cut-off tag or no text at all.
  const std::string cases[] = {
      SiteFile(plain + ">" + periods + "</OBJ>"),
      SiteFile(plain + "\n>" + periods + "</OBJ>"),
      SiteFile(plain + " YN=\"second\" INN=\"000000000009\">" + periods + "</OBJ>"),
      SiteFile("<OBJ YN = \"a\" INN='001655012345' S=\"-1\" _x1=\"\">" + periods + "</OBJ>"),
      SiteFile("<OBJ S=\"1\"M=\"2\">" + periods + "</OBJ>"),
      SiteFile("<OBJ YN=\"a" + std::string(1, '\0') + "b\" INN=\"001655012345\">" + periods + "</OBJ>"),
      "<?xml version=\"1.0\"?><VORUN V=\"<OBJ x\">" + plain + ">" + periods + "</OBJ></VORUN>",
      " <VORUN V=\"2\" V=\"3\">" + plain + ">" + periods + "</OBJ></VORUN>",
      "\xEF\xBB\xBF" + SiteFile(plain + ">" + periods + "</OBJ>"),
      SiteFile(obj + ">" + periods + "</OBJ>"),
      SiteFile(obj + "/>"),
      SiteFile(obj + "\n\t>" + periods + "</OBJ>"),
      SiteFile("<X A=\"1\"/><OBJX INN=\"000000000009\"/>" + obj + ">" + periods + "</OBJ>"),
      SiteFile("<!-- <OBJ INN=\"000000000009\"> -->" + obj + ">" + periods + "</OBJ>"),
      SiteFile("<X><OBJ INN=\"000000000009\"/></X>" + obj + ">" + periods + "</OBJ>"),
      SiteFile("<![CDATA[<OBJ INN=\"000000000009\">]]>" + obj + ">" + periods + "</OBJ>"),
      SiteFile("<OBJ YN=\"" + std::string(9000, 'x') + "\" INN=\"001655012345\">" + periods + "</OBJ>"),
      SiteFile("<OBJ YN=\"a\tb\r\nc\" INN=\"001655012345\">" + periods + "</OBJ>"),
      "<VORUN V=\"&lt;OBJ a='1'&gt;\" W=\"<OBJ a='1'>\">" + obj + ">" + periods + "</OBJ></VORUN>",
      SiteFile("<X/>"),
      SiteFile(obj + " YR=>" + periods + "</OBJ>"),
      "<vorun V=\"1\">" + obj + "/></vorun>",
      "<VORUN V=\"1\"/>",
      "<VORUN V=\"1\">" + obj,
      "",
  };
  // Every case is written to the same name, so the loads compared differ in their mode alone.
  const std::string path = data + "001655012345_0001.xml";
  for (const std::string& text : cases) {
    WriteBytes(path, text);
    // No expected header is spelled out: the full load is the reference, so a new case needs
    // nothing but its text.
    EXPECT_EQ(HeaderOf(path, true), HeaderOf(path, false)) << text;
  }
}

TEST_F(EnterpriseFileTest, FullLoadFillsOktmoFromOkato) {
  // The directories must be in place before the first lookup. OKTMO_SPR is global and may hold
  // what an earlier test loaded, so it is cleared to show which load fills it.
  CopyTree(FixturePath("regional").c_str(), _sprav_patch);
  OKTMO_SPR.clear();
  // The directory translates the first file's code, 22207501000, into 22607101001, and has nothing
  // for 22888000000 in the second.
  const std::string known = data + "001655012345_0001.xml";
  const std::string unknown = data + "001655012345_0002.xml";
  WriteBytes(known, SiteFile("<OBJ INN=\"001655012345\" O=\"22207501000\"/>"));
  WriteBytes(unknown, SiteFile("<OBJ INN=\"001655012345\" O=\"22888000000\"/>"));

  // The register scan's load on a worker thread: no lookup, not even the subject list.
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(known.c_str(), true));
  EXPECT_TRUE(file.OBJ.M.IsEmpty());
  EXPECT_TRUE(OKTMO_SPR.empty());

  ASSERT_TRUE(file.ReadEnterpriseXml(known.c_str(), false));
  EXPECT_EQ(file.OBJ.M, "22607101001");
  EXPECT_EQ(file.OBJ.O, "22207501000");
  file.OBJ.O = "22888000000";
  // The new O is one the directory does not know, yet no error file appears: with M present the
  // call returns false without reporting the code.
  EXPECT_FALSE(file.translate_O());  // M is kept once it is there
  EXPECT_EQ(file.OBJ.M, "22607101001");
  EXPECT_TRUE(fs::is_empty(program.file("log")));

  // A code that cannot be translated does not fail the load. M stays empty and the log gets
  // exactly one file.
  ASSERT_TRUE(file.ReadEnterpriseXml(unknown.c_str(), false));
  EXPECT_TRUE(file.OBJ.M.IsEmpty());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(program.file("log")))
    names.push_back(entry.path().filename().string());
  ASSERT_EQ(names.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the name open.
  EXPECT_EQ(names[0].rfind("0320_0000_", 0), 0u);
  EXPECT_EQ(ErrorFiles(), "TRANSL_O INN=001655012345 O=22888000000");
  // Empties the global list again, so that a later test does not find this folder's entries.
  OKTMO_SPR.clear();
}

TEST_F(EnterpriseFileTest, FailedSaveKeepsTheOldFileAndWritesTheErrorFile) {
  const std::string target = data + "001655012345_0001.xml";
  // The old content is kept in memory, so the file can be compared after the failed save.
  const std::string old = ReadBytes(FixturePath("model/enterprise_golden_0003.xml"));
  WriteBytes(target, old);
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(target.c_str(), false));
  file.OBJ.N = "changed";

  // Files may not grow beyond a few bytes while saving.
  bool saved;
  {
    // The limit lasts as long as this block, so the checks below run without it; saved is declared
    // outside to carry the result out.
    FileSizeLimit limit(400);
    saved = file.SaveEnterpriseFile();
  }

  EXPECT_FALSE(saved);
  // The file on disk is still the one that was read, so this counts as a failed write and not as a
  // change made elsewhere. The two lead to different messages for the user.
  EXPECT_FALSE(file.ChangedElsewhere());
  EXPECT_EQ(ReadBytes(target), old);
  EXPECT_NE(ErrorFiles().find("CLIENT_EDITION Ошибка записи файла " + target), std::string::npos);
}

TEST_F(EnterpriseFileTest, SaveNeedsAPathAndCreatesTheDataFolder) {
  EnterpriseFile file;
  // A new object has no path and the save does not make one up, so it fails.
  EXPECT_FALSE(file.SaveEnterpriseFile());
  // With the folder gone, the save has to create it before it can write.
  fs::remove_all(data);
  file.path = (data + "001655012345_0001.xml").c_str();
  EXPECT_TRUE(file.SaveEnterpriseFile());
  // An empty enterprise is still written with an OBJ and an empty ID, under the version set in
  // SetUp.
  EXPECT_EQ(ReadBytes(data + "001655012345_0001.xml"),
            SiteFile("<OBJ>\n<ID />\n</OBJ>", "5.02.36"));
}

// Two workstations hold one site open: the save of the copy loaded before the other's
// save is refused with the message, writes nothing and keeps its data; read again, it
// saves. A file gone since it was read is not made again.
TEST_F(EnterpriseFileTest, ACopyReplacesOnlyTheFileItRead) {
  const std::string path = data + "001655012345_0001.xml";
  WriteBytes(path, SiteFile("<OBJ INN=\"001655012345\" N=\"first\"/>"));
  EnterpriseFile a, b;
  ASSERT_TRUE(a.ReadEnterpriseXml(path.c_str(), false));
  ASSERT_TRUE(b.ReadEnterpriseXml(path.c_str(), false));
  b.OBJ.A = "saved by b";
  ASSERT_TRUE(b.SaveEnterpriseFile());
  b.OBJ.R = "saved by b again";
  ASSERT_TRUE(b.SaveEnterpriseFile());  // its own save is the file it read now
  // Taken after both saves by b, this is what the refused save must leave untouched.
  const std::string stored = ReadBytes(path);

  a.OBJ.N = "saved by a";
  EXPECT_FALSE(a.SaveEnterpriseFile());
  EXPECT_TRUE(a.ChangedElsewhere());
  // The text passed in is the general one; after a refusal the caller gets the message naming the
  // file instead.
  EXPECT_EQ(a.SaveFailureText("Ошибка записи файла!"),
            "Файл предприятия изменен на другом рабочем месте: " + CString(ShownPath(path.c_str())));
  EXPECT_EQ(a.OBJ.N, "saved by a");
  EXPECT_EQ(ReadBytes(path), stored);
  // A refused save must not leave its lock file behind.
  EXPECT_FALSE(fs::exists(path + "_lock"));

  // Reading again ties a to the file as b left it. The save then succeeds and keeps b's R beside
  // a's new N.
  ASSERT_TRUE(a.ReadEnterpriseXml(path.c_str(), false));
  a.OBJ.N = "saved by a";
  ASSERT_TRUE(a.SaveEnterpriseFile());
  EnterpriseFile check;
  ASSERT_TRUE(check.ReadEnterpriseXml(path.c_str(), false));
  EXPECT_EQ(check.OBJ.N, "saved by a");
  EXPECT_EQ(check.OBJ.R, "saved by b again");

  fs::remove(path);
  // A deleted file counts as changed elsewhere: the save is refused instead of bringing the site
  // back.
  EXPECT_FALSE(a.SaveEnterpriseFile());
  EXPECT_TRUE(a.ChangedElsewhere());
  EXPECT_FALSE(fs::exists(path));

  // A folder put at the name since is a file that cannot be written, and stays.
  fs::create_directory(path);
  EXPECT_FALSE(a.SaveEnterpriseFile());
  // The answer belongs to the latest save: it was true after the refusal above and is false now
  // that the write itself failed.
  EXPECT_FALSE(a.ChangedElsewhere());
  EXPECT_TRUE(fs::is_directory(path));
}

// A file object that read no file of its path (a new site, a site under a changed INN, a
// header or a part of the periods) makes only a new file: whatever is there stays.
TEST_F(EnterpriseFileTest, ASiteNotReadIsSavedOnlyAsANewFile) {
  const std::string path = data + "001655012345_0001.xml";
  WriteBytes(path, SiteFile("<OBJ INN=\"001655012345\" N=\"first\"/>"));
  const std::string stored = ReadBytes(path);
  EnterpriseFile fresh;
  fresh.path = path.c_str();
  EnterpriseFile header;
  ASSERT_TRUE(header.ReadEnterpriseXml(path.c_str(), true));
  EnterpriseFile part;
  // An empty set asks for no periods, so this object lacks what the file may hold, and saving it
  // over the file would drop periods.
  const YearQuarterSet periods;
  ASSERT_TRUE(part.ReadForWalk(path.c_str(), &periods));
  // None of the three has read the whole file at this path, so each is refused as if the file had
  // been changed elsewhere.
  for (EnterpriseFile* file : {&fresh, &header, &part}) {
    EXPECT_FALSE(file->SaveEnterpriseFile());
    EXPECT_TRUE(file->ChangedElsewhere());
  }
  EXPECT_EQ(ReadBytes(path), stored);

  // Saved under another name, the copy is of that file: the one it came from stays.
  EnterpriseFile moved;
  ASSERT_TRUE(moved.ReadEnterpriseXml(path.c_str(), false));
  // The name 0002 is not taken, so the save creates it and the object now belongs to that file.
  // Going back to 0001 is refused, although the object was once read from there.
  moved.path = (data + "001655012345_0002.xml").c_str();
  EXPECT_TRUE(moved.SaveEnterpriseFile());
  moved.path = path.c_str();
  EXPECT_FALSE(moved.SaveEnterpriseFile());
  EXPECT_EQ(ReadBytes(path), stored);
}

// A job's save that meets another program's change reads the file again and applies its
// change to what is there.
TEST_F(EnterpriseFileTest, AJobAppliesItsChangeAgainToAFreshRead) {
  const std::string path = data + "001655012345_0001.xml";
  WriteBytes(path, SiteFile("<OBJ INN=\"001655012345\" N=\"first\"/>"));
  EnterpriseFile job, other;
  ASSERT_TRUE(job.ReadEnterpriseXml(path.c_str(), false));
  ASSERT_TRUE(other.ReadEnterpriseXml(path.c_str(), false));
  other.OBJ.A = "other's address";
  ASSERT_TRUE(other.SaveEnterpriseFile());
  // The change works on the file it is handed, not on a captured one, because it may be applied to
  // a copy read anew.
  const auto change = [](EnterpriseFile& file) {
    file.OBJ.R = "job's head";
    return true;
  };
  // The job has made its change before it saves. As the file has changed since, the first attempt
  // is refused and the change runs a second time, so it must give the right result when repeated
  // on fresh data.
  change(job);
  ASSERT_TRUE(SaveApplyingAgain(job, change));
  EnterpriseFile check;
  ASSERT_TRUE(check.ReadEnterpriseXml(path.c_str(), false));
  // Both edits are there: the other program's address came in with the second read, and the job's
  // own field was set again on top of it.
  EXPECT_EQ(check.OBJ.A, "other's address");
  EXPECT_EQ(check.OBJ.R, "job's head");
}

TEST_F(EnterpriseFileTest, SitesLoadInNumberOrderAndUnreadableFilesAreLeftOut) {
  // Written out of order, so the order 1, 2, 3 below does not come from the order of creation.
  for (const char* number : {"0003", "0001", "0002"})
    WriteBytes(data + "001655012345_" + number + ".xml",
               SiteFile(std::string("<OBJ INN=\"001655012345\" N=\"site ") + number + "\"/>"));
  // The first of these files cannot be parsed and the second has one digit instead of four.
  // Neither adds to the count of 3, and the log names the unreadable one.
  WriteBytes(data + "001655012345_0004.xml", "<VORUN");
  WriteBytes(data + "001655012345_1.xml", SiteFile("<OBJ INN=\"001655012345\"/>"));

  std::vector<EnterpriseData> sites;
  ASSERT_EQ(LoadEnterpriseFile("001655012345", sites), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sites[i].___I, i + 1);
    // The first site in number order is marked as the main one, the others are not.
    EXPECT_EQ(sites[i].bMainSite, i == 0 ? 1 : 0);
    EXPECT_EQ(sites[i].INN, "001655012345");
  }
  EXPECT_NE(ErrorFiles().find("001655012345_0004.xml"), std::string::npos);

  fs::remove(data + "001655012345_1.xml");
  std::vector<EnterpriseFile> files;
  // The key is given without its leading zeros and still finds the files named 001655012345.
  ASSERT_EQ(LoadEnterpriseFiles("1655012345", files), 3);
  EXPECT_EQ(files[2].OBJ.N, "site 0003");

  EXPECT_EQ(LoadEnterpriseFile("009999999999", sites), 0);
  // An asterisk would match every name if it went into the file search, so it is not taken as a
  // key and loads nothing.
  EXPECT_EQ(LoadEnterpriseFile("*", sites), 0);
}

// Only "<key>_<four digits>.xml" names a site: a name the wildcard also matches, whose
// four characters merely start with digits, is skipped, never loaded as site 1 again.
TEST_F(EnterpriseFileTest, OnlyNamesWithFourDigitsAreSites) {
  // A site of -1 marks a name that must be skipped; any other value is the number expected from
  // it.
  struct Case { const char* name; int site; };
  // The first four have four characters after the underscore but not four digits. The last shows
  // that the extension may be in capitals.
  const Case cases[] = {
      {"001655012345_1xyz.xml", -1}, {"001655012345_1 23.xml", -1}, {"001655012345_1-23.xml", -1},
      {"001655012345_1.23.xml", -1}, {"001655012345_0012.XML", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is made anew for each case, so the file of the case before does not add to the
    // counts.
    fs::remove_all(data);
    fs::create_directories(data);
    WriteBytes(data + "001655012345_0001.xml", SiteFile("<OBJ INN=\"001655012345\" N=\"site 1\"/>"));
    WriteBytes(data + c.name, SiteFile("<OBJ INN=\"001655012345\" N=\"other\"/>"));
    std::vector<EnterpriseData> sites;
    ASSERT_EQ(LoadEnterpriseFile("001655012345", sites), c.site < 0 ? 1 : 2);
    EXPECT_EQ(sites[0].N, "site 1");
    // A skipped name leaves one site in the list, so the checks of the second would reach past its
    // end.
    if (c.site < 0) continue;
    EXPECT_EQ(sites[1].___I, c.site);
    EXPECT_EQ(sites[1].N, "other");
  }
  // The load of whole files, the listing of the group jobs and the data files the
  // exchange gathers take the same names.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data);
    fs::create_directories(data);
    WriteBytes(data + "001655012345_0001.xml", SiteFile("<OBJ INN=\"001655012345\" N=\"site 1\"/>"));
    WriteBytes(data + c.name, SiteFile("<OBJ INN=\"001655012345\" N=\"other\"/>"));
    std::vector<EnterpriseFile> files;
    EXPECT_EQ(LoadEnterpriseFiles("1655012345", files), c.site < 0 ? 1 : 2);
    // An empty list of keys stands for all enterprises. The folder holds a single key, so the
    // count equals that of the call naming it.
    EXPECT_EQ(ListEnterpriseTitles({}).size(), c.site < 0 ? 1u : 2u);
    EXPECT_EQ(ListEnterpriseTitles({"001655012345"}).size(), c.site < 0 ? 1u : 2u);
    EXPECT_EQ(EnterpriseFilesOf("001655012345").size(), c.site < 0 ? 1u : 2u);
    EXPECT_EQ(EnterpriseFilesOfKeys({"001655012345"}).size(), c.site < 0 ? 1u : 2u);
  }
}

TEST_F(EnterpriseFileTest, LoadEnterprisePeriodRestoresTheSavedSection) {
  const std::string path = data + "001655012345_0003.xml";
  fs::copy_file(FixturePath("model/enterprise_golden_0003.xml"), path);
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(path.c_str(), false));
  EnterpriseData& obj = file.OBJ;
  // This reference points into the vector of periods. It is not used after the push_back further
  // down, which may move the elements.
  PeriodData& period = obj.OTP_v[0];
  period.ST.rows.clear();
  period.VD.rows.clear();
  period.PARAM.N = "changed";

  // The arguments are the year, the quarter, N and the section. Section 1 brings back the two ST
  // rows from the file and leaves VD as emptied in memory.
  EXPECT_TRUE(obj.LoadEnterprisePeriod(2019, 4, 0, 1));
  EXPECT_EQ(period.ST.rows.size(), 2u);
  EXPECT_TRUE(period.VD.rows.empty());
  EXPECT_TRUE(obj.LoadEnterprisePeriod(2019, 4, 0, 6));
  EXPECT_TRUE(period.VD.rows.empty());
  // Section 0 restores the whole period: the three VD rows and the note in PARAM return, and the
  // text changed in memory is lost.
  EXPECT_TRUE(obj.LoadEnterprisePeriod(2019, 4, 0, 0));
  EXPECT_EQ(period.VD.rows.size(), 3u);
  EXPECT_EQ(period.PARAM.N, "Примечание");

  // This period exists in memory but not in the saved file, so there is nothing to restore and the
  // call returns false.
  obj.OTP_v.push_back(PeriodData());
  obj.OTP_v.back().Y = 2021;
  obj.OTP_v.back().K = 2;
  EXPECT_FALSE(obj.LoadEnterprisePeriod(2021, 2, 0, 0));

  MessageRecorder messages;
  // The period is read from the file at path, so pointing it at a missing file makes the load
  // fail, with exactly one message to the user.
  obj.path = (data + "gone_0001.xml").c_str();
  EXPECT_FALSE(obj.LoadEnterprisePeriod(2019, 4, 0, 1));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Ошибка загрузки файла");
}
