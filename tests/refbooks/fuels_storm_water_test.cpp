/*
 * Loads two books from the fixture's folder and checks the global tables they fill: topl.xml goes
 * to topl_v and topl_ts_v, voda_livn.xml to klimat_v and the nested livn_v, among others. Problems
 * appear as texts in messages_, and LoadVodaLivn also returns false when its book is incomplete or
 * unreadable. The storm water book is written back with SaveVodaLivn, and the saved text is
 * compared.
 */
#include "refbooks/fuels.h"
#include "refbooks/storm_water_refs.h"

#include "book_fixture.h"

namespace {

class FuelsTest : public BookTest {};

TEST_F(FuelsTest, TablesLoadInAnyOrder) {
  // Tables are found by name in any case, one with an unknown name is passed over, and the rows of
  // both topl tables go into one list. The comma in n_1 reads as 1.2, and the absent n_4 gives
  // 0.0.
  WriteBook("topl.xml",
            "<SPRAV><TAB NAME=\"skip\"><E ind=\"9\"/></TAB>"
            "<TAB NAME=\"TS_TYPE\"><E ind=\"1\" name=\"Легковой\" n_1=\"1,2\" n_2=\"0.9\" n_3=\"0\" n_5=\"0.4\"/></TAB>"
            "<TAB NAME=\"topl\"><E ind=\"1\" name=\"Бензин\" ed_izm=\"т\" p=\"0.74\" norm_pl=\"1.3\" year=\"2003\"/></TAB>"
            "<TAB NAME=\"topl\"><E ind=\"2\" name=\"Дизельное топливо\"/></TAB></SPRAV>");
  LoadTopl();
  ASSERT_EQ(topl_v.size(), 2u);
  ASSERT_EQ(topl_ts_v.size(), 1u);
  EXPECT_EQ(topl_v[0].ed_izm, "т");
  EXPECT_DOUBLE_EQ(topl_v[0].p, 0.74);
  EXPECT_EQ(topl_v[0].year, 2003);
  EXPECT_DOUBLE_EQ(topl_ts_v[0].n_1, 1.2);
  EXPECT_EQ(topl_ts_v[0].n_4, 0.0);
  EXPECT_DOUBLE_EQ(topl_ts_v[0].n_5, 0.4);
  EXPECT_TRUE(messages_.texts.empty());
}

// The table that is there still loads; only the absent topl is reported.
TEST_F(FuelsTest, AMissingTableIsReported) {
  WriteBook("topl.xml", "<SPRAV><TAB NAME=\"ts_type\"><E ind=\"1\"/></TAB></SPRAV>");
  LoadTopl();
  EXPECT_TRUE(topl_v.empty());
  EXPECT_EQ(topl_ts_v.size(), 1u);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Не загружено: Передвижные"});
}

// Indented with tabs, LF line ends, every attribute written.
const char kVodaLivn[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
    "<SPRAV>\n"
    "\t<TAB NAME=\"klimat\">\n"
    "\t\t<E i=\"1\" n=\"Нижегородская область\" hd=\"450\" ht=\"150\" k_q=\"0.6\" k_t=\"0.5\" />\n"
    "\t</TAB>\n"
    "\t<TAB NAME=\"fon\">\n"
    "\t\t<E i=\"12\" konc_d=\"0.01\" konc_t=\"0.02\" konc_p=\"0\" />\n"
    "\t</TAB>\n"
    "\t<TAB NAME=\"livn\">\n"
    "\t\t<TERR i=\"1\" n=\"Промышленная зона\">\n"
    "\t\t\t<OTRASL i=\"10\" n=\"Машиностроение\">\n"
    "\t\t\t\t<KONC i=\"12\" k=\"0.5\" km=\"1.5\" s=\"1\" />\n"
    "\t\t\t\t<KONC i=\"5\" k=\"30\" km=\"0\" s=\"0\" />\n"
    "\t\t\t</OTRASL>\n"
    "\t\t\t<OTRASL i=\"11\" n=\"Прочие\" />\n"
    "\t\t</TERR>\n"
    "\t\t<TERR i=\"2\" n=\"Селитебная зона\" />\n"
    "\t</TAB>\n"
    "</SPRAV>\n";

TEST_F(FuelsTest, StormWaterBookSavesAsItLoads) {
  WriteBook("voda_livn.xml", kVodaLivn);
  EXPECT_TRUE(LoadVodaLivn());
  ASSERT_EQ(livn_v.size(), 2u);
  ASSERT_EQ(livn_v[0].otrasl_v.size(), 2u);
  EXPECT_EQ(livn_v[0].otrasl_v[0].konc_v.size(), 2u);
  EXPECT_DOUBLE_EQ(livn_v[0].otrasl_v[0].konc_v[0].km, 1.5);
  // An element without children stays as an entry with an empty list. On saving it has to come
  // back as a self-closed tag, as OTRASL 11 and TERR 2 are in kVodaLivn.
  EXPECT_TRUE(livn_v[0].otrasl_v[1].konc_v.empty());
  EXPECT_TRUE(livn_v[1].otrasl_v.empty());
  EXPECT_EQ(klimat_v[0].hd, 450);
  DeleteFileAt(dir_.file("voda_livn.xml").c_str());  // a book gone is written whole
  SaveVodaLivn();
  EXPECT_EQ(ReadBook("voda_livn.xml"), kVodaLivn);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(FuelsTest, StormWaterTablesInAnotherOrderAreSavedInTheirOrder) {
  WriteBook("voda_livn.xml",
            "<SPRAV><TAB NAME=\"LIVN\"><E i=\"9\"/><OTRASL i=\"8\"/>"
            "<TERR i=\"1\" n=\"Промышленная зона\"/></TAB>"
            "<TAB NAME=\"fon\"><E i=\"12\" konc_d=\"0.01\" konc_t=\"0.02\" konc_p=\"0\"/></TAB>"
            "<TAB NAME=\"klimat\"><E i=\"1\" n=\"Нижегородская область\" hd=\"450\" ht=\"150\" k_q=\"0.6\" k_t=\"0.5\"/></TAB>"
            "</SPRAV>");
  EXPECT_TRUE(LoadVodaLivn());
  ASSERT_EQ(livn_v.size(), 1u);  // the E and the OTRASL directly under the TAB are ignored
  EXPECT_TRUE(livn_v[0].otrasl_v.empty());
  // Loading changes nothing in the tables, and an unchanged book is not written again, so the old
  // file would keep its order of livn, fon, klimat and the checks below would fail.
  DeleteFileAt(dir_.file("voda_livn.xml").c_str());  // written whole
  SaveVodaLivn();
  std::string saved = ReadBook("voda_livn.xml");
  EXPECT_LT(saved.find("klimat"), saved.find("fon"));
  EXPECT_LT(saved.find("fon"), saved.find("livn"));
}

// A table that is present but has no rows, here fon, counts as not loaded. The return value is
// false, yet the rows read from the other two tables stay in memory.
TEST_F(FuelsTest, StormWaterBookWithAnEmptyTableIsRefused) {
  WriteBook("voda_livn.xml",
            "<SPRAV><TAB NAME=\"klimat\"><E i=\"1\"/></TAB><TAB NAME=\"fon\"/>"
            "<TAB NAME=\"livn\"><TERR i=\"1\"/></TAB></SPRAV>");
  EXPECT_FALSE(LoadVodaLivn());
  EXPECT_EQ(klimat_v.size(), 1u);
  EXPECT_EQ(livn_v.size(), 1u);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Не загружено: Ливневка"});
  // Cleared so that the last check sees only the second load. Text that is not XML also gives
  // false, but without a message, and it empties klimat_v, which still held one row.
  messages_.texts.clear();
  WriteBook("voda_livn.xml", "not xml");
  EXPECT_FALSE(LoadVodaLivn());
  EXPECT_TRUE(klimat_v.empty());
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(FuelsTest, FailedStormWaterSaveIsReported) {
  BreakFolder();
  SaveVodaLivn();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Ошибка сохранения справочника voda_livn.xml!"});
}

}  // namespace
