/*
 * Checks how the classifier lists are read from XML files into global vectors, and how OKVED codes
 * are split from a text and joined back. A test writes its file first and then calls the loader,
 * which fills vectors that BookTest has emptied. Some loaders keep what they read first, while the
 * synchronisation ones replace their tables on each call. The text helpers need no file; the OKVED
 * ones look names up in okved2_v.
 */
#include "refbooks/classifiers.h"

#include "book_fixture.h"

namespace {

class ClassifiersTest : public BookTest {};

TEST_F(ClassifiersTest, OkvedTakesAnyRootAndOnlyTheExactTableName) {
  // One record is left of three: the root LIST is accepted, the blank code is skipped and the
  // table "OKVED" is passed over because of its case. The code " 01.11 " loses its blanks.
  WriteBook("okved2.xml",
            "<LIST><TAB NAME=\"okved\"><E i=\" 01.11 \" n=\"Выращивание зерновых\"/>"
            "<E i=\"  \" n=\"пусто\"/></TAB><TAB NAME=\"OKVED\"><E i=\"02\" n=\"Лесоводство\"/></TAB></LIST>");
  LoadOkved2();
  ASSERT_EQ(okved2_v.size(), 1u);
  EXPECT_EQ(okved2_v[0].i, "01.11");
  // Read once: a changed file is not read again.
  WriteBook("okved2.xml", "<SPRAV/>");
  LoadOkved2();
  EXPECT_EQ(okved2_v.size(), 1u);
}

TEST_F(ClassifiersTest, DogEtapIsReadOnceEvenWithoutContractStages) {
  WriteBook("dog_etap.xml",
            "<SPRAV><TAB NAME=\"DOCETAP\"><E I=\"1\" N=\"Подписан\"/><E I=\"2\" N=\"Оплачен\"/></TAB>"
            "<TAB NAME=\"dogetap\"><E I=\"9\" N=\"не тот регистр\"/></TAB></SPRAV>");
  EXPECT_TRUE(LoadDogEtap());
  // A second read that appended would leave four document stages instead of two.
  EXPECT_TRUE(LoadDogEtap());
  EXPECT_TRUE(dog_etap_v.empty());
  ASSERT_EQ(doc_etap_v.size(), 2u);
  EXPECT_EQ(doc_etap_v[1].I, 2);
  EXPECT_EQ(doc_etap_v[1].N, "Оплачен");
}

TEST_F(ClassifiersTest, SmallListsReportOnlyAFileThatDoesNotParse) {
  // With no file in the folder the loader returns false and shows no message.
  EXPECT_FALSE(LoadHistory());
  EXPECT_FALSE(LoadDogEtap());
  WriteBook("history.xml", "<X><TAB NAME=\"HISTORY\"><E I=\"3\" N=\"Сохранение\"/></TAB></X>");
  EXPECT_TRUE(LoadHistory());
  EXPECT_EQ(history_v.size(), 1u);
  WriteBook("arh_gdoc.xml", "<SPRAV><TAB NAME=\"GDOC\"><E I=\"5\" N=\"Договоры\"/><E I=\"7\" N=\"Акты\"/></TAB></SPRAV>");
  // Nothing loads the table beforehand: the search does it itself. It returns the position in the
  // list, so I = 7 gives 1, and -1 when there is no such number.
  EXPECT_EQ(FindArhGdocIndex(7), 1);
  EXPECT_EQ(FindArhGdocIndex(6), -1);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(ClassifiersTest, SynchronisationFilesReloadAndReportAnEmptyTable) {
  WriteBook("sinhr_v.xml",
            "<SPRAV><TAB NAME=\"KR344VZ\"><E i=\"1\" i344=\"5\" n=\"Азота диоксид\"/></TAB>"
            "<TAB NAME=\"kr344vd\"><E i=\"2\" i344=\"80\" n=\"Нефть\"/></TAB></SPRAV>");
  // Four stale records; the single one found afterwards proves that the load replaces the table.
  sinhr_vz_v.resize(4);
  LoadSinhrV();
  ASSERT_EQ(sinhr_vz_v.size(), 1u);
  EXPECT_EQ(sinhr_vd_v[0].i344, 80);
  EXPECT_TRUE(messages_.texts.empty());
  // This file has no kr344vd table, which is enough for the message.
  WriteBook("sinhr_xc.xml", "<SPRAV><TAB NAME=\"kr344vz\"><E i=\"1\"/></TAB></SPRAV>");
  LoadSinhrXc();
  EXPECT_EQ(messages_.texts,
            std::vector<std::string>{"Не загружено: Синхронизация xls форма Консультант!"});
}

std::vector<std::string> Strings(const std::vector<CString>& list) {
  std::vector<std::string> out;
  for (const CString& s : list) out.push_back(s.str());
  return out;
}

TEST_F(ClassifiersTest, SplitTextList) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {" ab ;c;de", {"ab", "de"}},
      {"ab; de ", {"ab", " de "}},  // the last piece keeps its blanks
      {"ab;c", {"ab"}},
      {";;", {}},
  };
  for (const Case& c : cases) {
    // The old entry must be gone afterwards, even for ";;", which yields no pieces. One-character
    // pieces such as "c" are dropped.
    std::vector<CString> list = {"old"};
    SplitTextList(c.text, list);
    EXPECT_EQ(Strings(list), c.pieces) << c.text;
  }
}

TEST_F(ClassifiersTest, OkvedListTexts) {
  okved2_v = {{"01.11", "Выращивание зерновых"}, {"02", "Лесоводство"}};
  // A code counts when a semicolon follows it, so "01.11;02" gives 01.11 alone, while a text with
  // no semicolon is taken whole. Blanks are cut, and the one-character "x" is dropped.
  struct Case {
    const char* text;
    std::vector<std::string> codes;
  } cases[] = {
      {"01.11;02;", {"01.11", "02"}},
      {"01.11", {"01.11"}},
      {"01.11;02", {"01.11"}},  // the rest is taken only when nothing else was found
      {" 02 ;x;", {"02"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<OkvedItem> list;
    TextToList(c.text, list);
    std::vector<std::string> codes;
    for (const OkvedItem& item : list) codes.push_back(item.i.str());
    EXPECT_EQ(codes, c.codes) << c.text;
  }
  std::vector<OkvedItem> list;
  // A code missing from okved2_v is kept with an empty name, so a stored list does not lose it.
  TextToList("02;99.99;", list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].n, "Лесоводство");
  EXPECT_EQ(list[1].n, "");
  // The semicolon after the last code is needed: without it TextToList would drop that code when
  // reading the text back.
  EXPECT_EQ(OkvedListToText(list), "02;99.99;");
  EXPECT_EQ(OkvedListToText({}), "");
}

}  // namespace
