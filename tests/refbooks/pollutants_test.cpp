/*
 * Runs the air book (vozduh.xml, held in vozduh_v) and the water book (voda.xml, held in voda_v)
 * through their loaders and writers. A test either writes a file and checks the loaded rows, or
 * fills the global vector, saves it and checks which attributes reach the file. The two books
 * share most rules, but a negative use is kept in the water book and dropped from the air one.
 * What a load or save reports to the user is read from messages_.texts.
 */
#include "refbooks/air_pollutants.h"
#include "refbooks/water_pollutants.h"

#include "book_fixture.h"

namespace {

class PollutantsTest : public BookTest {};

// One saved row with every attribute present, and one with what the writer leaves out.
const char kVozduh[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
    "<SPRAV>\r\n"
    "<TAB NAME=\"vozduh\">\r\n"
    "<E cod=\"301\" name=\"Азота диоксид;Азот (IV) оксид\" formula=\"NO2\" use=\"1\" pdv=\"138.8\" "
    "vsv=\"694\" year=\"2016\" p_16pdv=\"138.8\" p_17pdv=\"145.2\" p_18pdv=\"138.8\" pdkmr=\"0.2\" "
    "pdkss=\"0.04\" obuv=\"0.5\" kl=\"3\" cod_pnv=\"3\" name_pnv=\"Азота диоксид\" cod_344=\"5\" "
    "name_344=\"Азота диоксид\" cod_913=\"7\" name_913=\"Азота диоксид\" />\r\n"
    "<E cod=\"333\" name=\"Сероводород\" />\r\n"
    "</TAB>\r\n"
    "</SPRAV>\r\n";

// The whole-text comparison also fixes the order of attributes and the form of numbers: 694 has no
// decimal point, 138.8 keeps one digit. The second row shows that empty fields are not written at
// all.
TEST_F(PollutantsTest, AirBookSavesAsItLoads) {
  WriteBook("vozduh.xml", kVozduh);
  LoadVozduh();
  ASSERT_EQ(vozduh_v.size(), 2u);
  const PollutantRef& r = vozduh_v[0];
  EXPECT_EQ(r.formula, "NO2");
  EXPECT_DOUBLE_EQ(r.vsv, 694.0);
  EXPECT_EQ(r.year, 2016);
  EXPECT_DOUBLE_EQ(r.pdkss, 0.04);
  EXPECT_EQ(r.kl, 3);
  EXPECT_EQ(r.cod_913, 7);
  DeleteFileAt(dir_.file("vozduh.xml").c_str());  // a book gone is written whole
  SaveVozduh();
  EXPECT_EQ(ReadBook("vozduh.xml"), kVozduh);
}

// Some fields depend on another: vsv is written only along with pdv, and a name_344 or name_913
// only along with a usable code. Here each condition fails, so the row shrinks to cod and name,
// and the reload gives 0 or empty for the rest.
TEST_F(PollutantsTest, AirWriterDropsWhatItCannotCarry) {
  PollutantRef r;
  r.cod = 1;
  r.name = "Вещество";
  r.vsv = 500;  // without pdv
  r.year = 2005;
  r.name_344 = "Имя 344";  // without cod_344
  r.cod_913 = -2;
  r.name_913 = "Имя 913";
  r.use = -1;
  r.pdkmr = -0.5;
  vozduh_v = {r};
  SaveVozduh();
  std::string saved = ReadBook("vozduh.xml");
  EXPECT_NE(saved.find("<E cod=\"1\" name=\"Вещество\" />"), std::string::npos) << saved;
  LoadVozduh();
  ASSERT_EQ(vozduh_v.size(), 1u);
  EXPECT_EQ(vozduh_v[0].vsv, 0.0);
  EXPECT_EQ(vozduh_v[0].year, 0);
  EXPECT_EQ(vozduh_v[0].name_344, "");
  EXPECT_EQ(vozduh_v[0].formula, "");
}

// The table's name is matched in any letter case, but only under the SPRAV root and only as the
// first table. The message appears just for the right table without rows; a wrong root, another
// first table or no table gives an empty book silently.
TEST_F(PollutantsTest, AirBookTakesOnlyItsFirstTable) {
  struct Case {
    const char* file;
    size_t rows;
    bool message;
  } cases[] = {
      {"<SPRAV><TAB NAME=\"VOZDUH\"><E cod=\"00301\"/></TAB></SPRAV>", 1, false},
      {"<SPRAV><TAB NAME=\"other\"/><TAB NAME=\"vozduh\"><E cod=\"1\"/></TAB></SPRAV>", 0, false},
      {"<SPRAV><TAB NAME=\"vozduh\"/></SPRAV>", 0, true},
      {"<SPRAV/>", 0, false},
      {"<ROOT><TAB NAME=\"vozduh\"><E cod=\"1\"/></TAB></ROOT>", 0, false},
  };
  for (const Case& c : cases) {
    // Messages pile up across loads, so each case starts from none.
    messages_.texts.clear();
    WriteBook("vozduh.xml", c.file);
    LoadVozduh();
    EXPECT_EQ(vozduh_v.size(), c.rows) << c.file;
    EXPECT_EQ(messages_.texts.size(), c.message ? 1u : 0u) << c.file;
  }
  // The last case left the book empty; the first file is loaded again so that row 0 exists.
  WriteBook("vozduh.xml", cases[0].file);
  LoadVozduh();
  EXPECT_EQ(vozduh_v[0].cod, 301);  // leading zeros
}

TEST_F(PollutantsTest, NoAirFileIsSilent) {
  // Rows from before, to show that a load empties the book even when the file is absent.
  vozduh_v.resize(3);
  LoadVozduh();
  EXPECT_TRUE(vozduh_v.empty());
  EXPECT_TRUE(messages_.texts.empty());
  WriteBook("vozduh.xml", "<SPRAV><TAB NAME=\"vozduh\"/></SPRAV>");
  LoadVozduh();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Не загружено: Воздух"});
}

// use and cod_2tp hold -1 here, and the water writer must keep both.
const char kVoda[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
    "<SPRAV>\r\n"
    "<TAB NAME=\"voda\">\r\n"
    "<E ind=\"12\" name=\"Нефтепродукты\" use=\"-1\" pds=\"5510.2\" vss=\"27551\" year=\"2016\" "
    "p_16pdv=\"5510.2\" p_17pdv=\"5764\" p_18pdv=\"5993.2\" cod_2tp=\"-1\" name_2tp=\"нефть\" "
    "cod_pnv=\"44\" name_pnv=\"Нефтепродукты (нефть)\" cod_344=\"80\" name_344=\"Нефтепродукты\" "
    "cod_913=\"9\" name_913=\"Нефть\" />\r\n"
    "</TAB>\r\n"
    "</SPRAV>\r\n";

TEST_F(PollutantsTest, WaterBookSavesAsItLoads) {
  WriteBook("voda.xml", kVoda);
  LoadVoda();
  ASSERT_EQ(voda_v.size(), 1u);
  EXPECT_EQ(voda_v[0].use, -1);
  EXPECT_EQ(voda_v[0].cod_2tp, -1);
  EXPECT_DOUBLE_EQ(voda_v[0].p_18pdv, 5993.2);
  DeleteFileAt(dir_.file("voda.xml").c_str());  // a book gone is written whole
  SaveVoda();
  EXPECT_EQ(ReadBook("voda.xml"), kVoda);
}

// As in the air book, vss needs pds and name_344 needs its code. A cod_344 of -1 is dropped and
// takes the name with it, although cod_2tp may be -1.
TEST_F(PollutantsTest, WaterWriterDropsWhatItCannotCarry) {
  WaterPollutantRef r;
  r.ind = 5;
  r.name = "Сульфаты";
  r.vss = 40;
  r.year = 2005;
  r.cod_344 = -1;
  r.name_344 = "Сульфат-анион";
  voda_v = {r};
  SaveVoda();
  EXPECT_NE(ReadBook("voda.xml").find("<E ind=\"5\" name=\"Сульфаты\" />"), std::string::npos);
  LoadVoda();
  ASSERT_EQ(voda_v.size(), 1u);
  EXPECT_EQ(voda_v[0].vss, 0.0);
  EXPECT_EQ(voda_v[0].cod_344, 0);
  EXPECT_EQ(voda_v[0].name_344, "");
}

// The voda table stands second and is not searched for; the foreign first table ends the load
// without a message. An empty voda table in first place does give one.
TEST_F(PollutantsTest, WaterBookWithAnotherFirstTableLoadsNothing) {
  WriteBook("voda.xml", "<SPRAV><TAB NAME=\"vozduh\"/><TAB NAME=\"voda\"><E ind=\"1\"/></TAB></SPRAV>");
  LoadVoda();
  EXPECT_TRUE(voda_v.empty());
  EXPECT_TRUE(messages_.texts.empty());
  WriteBook("voda.xml", "<SPRAV><TAB NAME=\"voda\"/></SPRAV>");
  LoadVoda();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Не загружено: Вода"});
}

// Each writer reports its own file, in the order of the calls.
TEST_F(PollutantsTest, FailedSavesAreReported) {
  BreakFolder();
  SaveVozduh();
  SaveVoda();
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Ошибка сохранения справочника vozduh.xml!",
                                                        "Ошибка сохранения справочника voda.xml!"}));
}

}  // namespace
