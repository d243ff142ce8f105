/*
 * Saves and loads the one global record _PODRINFO through podr_info.xml, then compares the file's
 * text or the record's fields. The fixture points g_ProgramFolder at the test's own folder for the
 * length of a test. Messages shown by a call are read back from messages_.texts.
 */
#include "refbooks/podr_info.h"

#include "book_fixture.h"

namespace {

class PodrInfoTest : public BookTest {
 protected:
  // The old folder is kept before the body replaces it, so the destructor can restore it even when
  // a test has pointed it elsewhere.
  PodrInfoTest() : savedProgram_(g_ProgramFolder) { g_ProgramFolder = dir_.path().c_str(); }
  ~PodrInfoTest() override { g_ProgramFolder = savedProgram_; }
  CString savedProgram_;
};

TEST_F(PodrInfoTest, SavesOnlyTheFieldsThatAreSet) {
  _PODRINFO.cod = 12;
  _PODRINFO.name = "Отдел экологии";
  // -1 is left out of the file like a field that was not set; RoundTripInFileOrder shows that 1 is
  // written.
  _PODRINFO.USE_ORG = -1;
  SavePodrInfo();
  EXPECT_EQ(ReadBook("podr_info.xml"), std::string(kDecl) +
                                           "\n<SPRAV>\n<TAB NAME=\"PODRINFO\" cod=\"12\" "
                                           "name=\"Отдел экологии\" />\n</SPRAV>\n");
}

TEST_F(PodrInfoTest, RoundTripInFileOrder) {
  PodrInfo& p = _PODRINFO;
  p.cod = 3;
  p.suf = "НН";
  p.user = "Иванов";
  p.id = -7;
  p.open_office = 1;
  p.ubp_ruk = "Петров П.П.";
  p.inn_ubp = "5260000000";
  p.USE_ORG = 1;
  SavePodrInfo();
  std::string saved = ReadBook("podr_info.xml");
  EXPECT_NE(saved.find("cod=\"3\" suf=\"НН\" user=\"Иванов\" id=\"-7\" open_office=\"1\" "
                       "ubp_ruk=\"Петров П.П.\" inn_ubp=\"5260000000\" USE_ORG=\"1\""),
            std::string::npos)
      << saved;
  // Both values differ from what a load leaves (0 and 1), so the checks below cannot pass on
  // leftovers.
  p.rt_value = 9;
  p.rt_flag = 0;
  LoadPodrInfo();
  EXPECT_EQ(p.cod, 3);
  EXPECT_EQ(p.user, "Иванов");
  EXPECT_EQ(p.id, -7);
  EXPECT_EQ(p.USE_ORG, 1);
  EXPECT_EQ(p.inn_ubp, "5260000000");
  EXPECT_EQ(p.rt_value, 0);  // run-time fields reset by every load
  EXPECT_EQ(p.rt_flag, 1);
}

TEST_F(PodrInfoTest, ReadsAnyRootAndOnlyTheExactName) {
  // Two tables match exactly and the later one decides: the first one's cod 5 and tel 123 do not
  // survive it.
  WriteBook("podr_info.xml",
            "<ROOT><TAB NAME=\"PODRINFO\" cod=\"5\" name=\"Первый\" tel=\"123\"/>"
            "<TAB NAME=\"podrinfo\" cod=\"6\"/><TAB NAME=\"PODRINFO\" name=\"Второй\"/></ROOT>");
  LoadPodrInfo();
  EXPECT_EQ(_PODRINFO.name, "Второй");
  EXPECT_EQ(_PODRINFO.cod, 0);  // a later TAB sets what it lacks to empty or 0
  EXPECT_EQ(_PODRINFO.tel, "");
}

TEST_F(PodrInfoTest, MissingFileLeavesTheRecordReset) {
  // A leftover value, to show that the record is emptied even with no file to read.
  _PODRINFO.name = "x";
  LoadPodrInfo();
  EXPECT_EQ(_PODRINFO.name, "");
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(PodrInfoTest, FailedSaveIsReported) {
  g_ProgramFolder = (dir_.path() + "missing/").c_str();
  _PODRINFO.name = "Отдел";
  SavePodrInfo();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Ошибка сохранения справочника!"});
  EXPECT_EQ(_PODRINFO.name, "Отдел");
}

}  // namespace
