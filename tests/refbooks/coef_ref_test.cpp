/*
 * Lays a coef.xml in the fixture's folder, runs LoadKoef and checks the globals it fills:
 * ec_reg_v, koef_v and the single record _KOEF_DEFAULT. Some tests then call SaveKoef and look at
 * the file's text. Errors show up as texts in messages_, so an empty list there is a result too.
 * The tables outlive a load, so a second load in one test must replace what the first one left.
 */
#include "refbooks/coef_ref.h"

#include "book_fixture.h"

namespace {

// A coef.xml in the layout SaveKoef writes, zero values included.
const char kCoef[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
    "<SPRAV>\r\n"
    "<TAB NAME=\"default\">\r\n"
    "<E c_town=\"1.5\" c_osohr=\"2\" c_oth_mesto=\"0.3\" d_ecreg=\"3\" d_vtown=\"1\" "
    "d_osohr=\"0\" d_bassein=\"7\" d_okato_reg=\"63\" d_ter_rtn=\"Волжское управление\" "
    "d_oktmo=\"22701000\" sprav_ver=\"4\" sprav_time=\"15.03.2023\" />\r\n"
    "</TAB>\r\n"
    "<TAB NAME=\"ec_reg\">\r\n"
    "<E ind=\"3\" name=\"Волго-Вятский\" k_vozd=\"1.1\" k_othod=\"1.3\" />\r\n"
    "<E ind=\"4\" name=\"\" k_vozd=\"0\" k_othod=\"0\" />\r\n"
    "</TAB>\r\n"
    "<TAB NAME=\"koef_v\">\r\n"
    "<E ind=\"7\" name_m=\"Каспийское\" name_r=\"Волга\" name_o=\"Нижегородская\" koef=\"1.14\" />\r\n"
    "</TAB>\r\n"
    "</SPRAV>\r\n";

// Wraps one row of defaults in an otherwise complete book. koef_v has to be there, since a book
// without it is reported as not loaded and is not saved.
std::string CoefWithDefault(const std::string& defaultRow) {
  return "<SPRAV><TAB NAME=\"default\">" + defaultRow +
         "</TAB><TAB NAME=\"ec_reg\"><E ind=\"1\"/></TAB><TAB NAME=\"koef_v\"><E ind=\"1\"/></TAB></SPRAV>";
}

class CoefTest : public BookTest {};

TEST_F(CoefTest, LoadsAndSavesTheSameFile) {
  WriteBook("coef.xml", kCoef);
  LoadKoef();
  ASSERT_EQ(ec_reg_v.size(), 2u);
  ASSERT_EQ(koef_v.size(), 1u);
  EXPECT_EQ(ec_reg_v[0].name, "Волго-Вятский");
  EXPECT_DOUBLE_EQ(ec_reg_v[0].k_othod, 1.3);
  EXPECT_EQ(koef_v[0].ind, 7);
  EXPECT_DOUBLE_EQ(koef_v[0].koef, 1.14);
  EXPECT_DOUBLE_EQ(_KOEF_DEFAULT.c_oth_mesto, 0.3);
  EXPECT_EQ(_KOEF_DEFAULT.d_okato_reg, 63);
  EXPECT_EQ(_KOEF_DEFAULT.sprav_ver, 4);
  EXPECT_EQ(_KOEF_DEFAULT.sprav_time, CTime(2023, 3, 15, 0, 0, 0));
  // A save with nothing changed leaves the file alone, so with the old file in place the
  // comparison below would hold without any writing.
  DeleteFileAt(dir_.file("coef.xml").c_str());  // a book gone is written whole
  SaveKoef();
  EXPECT_EQ(ReadBook("coef.xml"), kCoef);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(CoefTest, DefaultRowValues) {
  // d_okato_reg falls back to 52 when it is absent, zero or negative, so -5 gives 52 while 77 is
  // kept. c_town has no such fallback.
  struct Case {
    const char* row;
    int okatoReg;
    double town;
  } cases[] = {
      {"<E c_town=\"2\" c_osohr=\"1\" c_oth_mesto=\"1\"/>", 52, 2.0},  // no d_okato_reg
      {"<E d_okato_reg=\"0\" c_town=\"1\"/>", 52, 1.0},
      {"<E d_okato_reg=\"-5\" c_town=\"1\"/>", 52, 1.0},
      {"<E d_okato_reg=\"77\" c_osohr=\"1\"/>", 77, 0.0},  // no c_town reads 0.0
  };
  for (const Case& c : cases) {
    WriteBook("coef.xml", CoefWithDefault(c.row));
    LoadKoef();
    EXPECT_EQ(_KOEF_DEFAULT.d_okato_reg, c.okatoReg) << c.row;
    EXPECT_DOUBLE_EQ(_KOEF_DEFAULT.c_town, c.town) << c.row;
  }
  // The waste calculation divides by c_osohr: a row without it gives 0.0.
  EXPECT_DOUBLE_EQ(_KOEF_DEFAULT.c_osohr, 1.0);
  WriteBook("coef.xml", CoefWithDefault("<E c_town=\"1\"/>"));
  LoadKoef();
  EXPECT_DOUBLE_EQ(_KOEF_DEFAULT.c_osohr, 0.0);
}

TEST_F(CoefTest, WithoutDefaultTableTheResetValuesStay) {
  WriteBook("coef.xml",
            "<SPRAV><TAB NAME=\"EC_REG\"><E ind=\"1\"/></TAB>"
            "<TAB NAME=\"koef_v\"><E ind=\"1\"/></TAB><TAB NAME=\"koef_v\"><E ind=\"2\"/></TAB></SPRAV>");
  // Planted to tell a reset from a field left alone: with no default table c_town becomes 1.0,
  // whereas a default row without c_town gives 0.0.
  _KOEF_DEFAULT.c_town = 5.0;
  LoadKoef();
  EXPECT_DOUBLE_EQ(_KOEF_DEFAULT.c_town, 1.0);
  EXPECT_DOUBLE_EQ(_KOEF_DEFAULT.c_osohr, 1.0);
  EXPECT_EQ(_KOEF_DEFAULT.d_okato_reg, 52);
  EXPECT_EQ(ec_reg_v.size(), 1u);  // the name in capitals is accepted
  EXPECT_EQ(koef_v.size(), 2u);    // both koef_v tables
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(CoefTest, ReadingOfValues) {
  WriteBook("coef.xml",
            "<SPRAV><TAB NAME=\"default\"><E sprav_ver=\"12abc\" sprav_time=\"01.01.1970\"/></TAB>"
            "<TAB NAME=\"ec_reg\">"
            "<E ind=\"1\" k_vozd=\"1,5\" k_othod=\"0.1234567890123456\"/>"
            "<E ind=\"2\" k_vozd=\"123456.123456789012\" k_othod=\"20000000.1234567\"/>"
            "</TAB><TAB NAME=\"koef_v\"><E ind=\"007\"/></TAB></SPRAV>");
  LoadKoef();
  ASSERT_EQ(ec_reg_v.size(), 2u);
  // A comma reads as a decimal point. The decimals kept get fewer as the whole part grows: 12 for
  // 0.1234..., 9 for 123456 and 6 for 20000000, where .1234567 is rounded to .123457.
  EXPECT_EQ(ec_reg_v[0].k_vozd, 1.5);
  EXPECT_EQ(ec_reg_v[0].k_othod, 0.123456789012);
  EXPECT_EQ(ec_reg_v[1].k_vozd, 123456.123456789);
  EXPECT_EQ(ec_reg_v[1].k_othod, 20000000.123457);
  EXPECT_EQ(koef_v[0].ind, 7);
  EXPECT_EQ(_KOEF_DEFAULT.sprav_ver, 12);
  EXPECT_EQ(_KOEF_DEFAULT.sprav_time, CTime(0));
  // A day and month without leading zeros do not read. The result is CTime(0), the same as for the
  // real 01.01.1970 above, so the value alone cannot tell them apart.
  WriteBook("coef.xml", CoefWithDefault("<E sprav_time=\"1.1.2023\"/>"));
  LoadKoef();
  EXPECT_EQ(_KOEF_DEFAULT.sprav_time, CTime(0));
  // A date that did not read is saved as it was read, not as 01.01.1970.
  SaveKoef();
  EXPECT_NE(ReadBook("coef.xml").find(" sprav_time=\"1.1.2023\""), std::string::npos);
}

// The default table is absent too, but a book lacking only that one loads without a message, so
// the report is due to koef_v. The text comes once from LoadKoef and once from SaveKoef.
TEST_F(CoefTest, MissingTableIsReportedAndBlocksTheSave) {
  WriteBook("coef.xml", "<SPRAV><TAB NAME=\"ec_reg\"><E ind=\"1\"/></TAB></SPRAV>");
  LoadKoef();
  EXPECT_EQ(ec_reg_v.size(), 1u);
  SaveKoef();
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Не загружено: Коэффициенты",
                                                        "Не загружено: Коэффициенты"}));
  EXPECT_EQ(ReadBook("coef.xml"), "<SPRAV><TAB NAME=\"ec_reg\"><E ind=\"1\"/></TAB></SPRAV>");
}

// No file, a cut-off file and another root element add no message, unlike a readable book that
// lacks koef_v.
TEST_F(CoefTest, MissingOrBrokenFileGivesEmptyTablesSilently) {
  LoadKoef();
  WriteBook("coef.xml", "<SPRAV><TAB NAME=\"ec_reg\">");
  LoadKoef();
  WriteBook("coef.xml", "<ROOT><TAB NAME=\"ec_reg\"><E ind=\"1\"/></TAB></ROOT>");
  LoadKoef();
  EXPECT_TRUE(ec_reg_v.empty());
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(CoefTest, FailedSaveIsReported) {
  WriteBook("coef.xml", kCoef);
  LoadKoef();
  BreakFolder();
  SaveKoef();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Ошибка сохранения справочника coef.xml!"});
}

CString KnownOkato(const char* okato) {
  return CString(okato) == "22401000000" ? CString("22701000") : CString();
}

TEST_F(CoefTest, OlderFileWithOkatoIsConvertedAndRewritten) {
  SetOkatoToOktmo(KnownOkato);
  WriteBook("coef.xml", CoefWithDefault("<E d_okato=\"22401000000\"/>"));
  LoadKoef();
  EXPECT_EQ(_KOEF_DEFAULT.d_oktmo, "22701000");
  EXPECT_EQ(_KOEF_DEFAULT.d_okato, "");
  // No SaveKoef was called: LoadKoef wrote the converted book itself. The search for the old
  // attribute includes the equals sign because d_okato_reg begins with the same letters.
  std::string saved = ReadBook("coef.xml");
  EXPECT_NE(saved.find("d_oktmo=\"22701000\""), std::string::npos);
  EXPECT_EQ(saved.find("d_okato="), std::string::npos);

  // KnownOkato returns an empty string for this code, so the row keeps it in d_okato instead of
  // losing the only code it has.
  WriteBook("coef.xml", CoefWithDefault("<E d_okato=\"99999\"/>"));
  LoadKoef();
  EXPECT_EQ(_KOEF_DEFAULT.d_oktmo, "");
  EXPECT_EQ(_KOEF_DEFAULT.d_okato, "99999");
  EXPECT_NE(ReadBook("coef.xml").find("d_okato"), std::string::npos);  // not rewritten
}

}  // namespace
