/*
 * Checks how a payment calculation record becomes XML: first the attribute helpers alone, then
 * whole documents written by save(). The document tests start from one minimal record, change a
 * few fields and save it into a temporary folder. What comes out is compared as raw bytes, parsed
 * back with pugixml, or, for a refused save, judged by the recorded messages and the absence of
 * the file. Those tests make their own folder and record, so they do not depend on each other's
 * order.
 */
#include "exchange/calcxml/rasch_doc.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "exchange/calcxml/rasch_attrs.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

// One payer with one object whose sections are all empty.
void FillMinimal(_RASCH_DOC& doc, const std::string& path) {
  // save() takes its target from this field and refuses an empty path, so it is filled before
  // anything else is tested.
  doc.path = path.c_str();
  doc.NPR = "182";
  doc.HEADER.FNAME = "f";
  doc.HEADER.VERS = "2009.01";
  doc.HEADER.EXP_PR = "x";
  doc.TL.KV = 1;
  doc.TL.GOD = 2021;
  doc.TL.VID = 1;
  // Deliberately not zero: the saved NKOR is still empty because VID is 1. With VID 0 the same 3
  // appears in the file.
  doc.TL.NKOR = 3;
  doc.TL.PPOLZ.NAIM = "ООО \"А&Б\"";
  // One default object is the least that can be saved, since save() fails on an empty OBJ_v.
  doc.TL.PPOLZ.OBJ_v.emplace_back();
}

}  // namespace

TEST(RaschAttrs, ValueForms) {
  pugi::xml_document doc;
  pugi::xml_node n = doc.append_child("E");
  RaschAddNumber(n, "a", 12.5);
  RaschAddNumber(n, "b", 7.0);
  // A tiny value has to come out as plain "0", not in exponent form.
  RaschAddNumber(n, "c", 1e-16);
  RaschAddNumber(n, "d", 1234.567);
  RaschAddMoney(n, "e", 1234.50);
  RaschAddMoney(n, "f", -12.5);
  // Money is rounded to two decimals, so 1234.567 gives "1234,57", while RaschAddNumber keeps
  // "1234,567" above.
  RaschAddMoney(n, "g", 1234.567);
  // Rounds to zero and must also lose its sign: "0", not "-0".
  RaschAddMoney(n, "h", -0.001);
  RaschAddPositiveNumber(n, "i", -1);
  RaschAddPositiveNumber(n, "j", 0.1);
  // The last argument is the text used when the sum is not positive: 0 with "0" gives "0", -5 with
  // "" gives an empty value.
  RaschAddPositiveMoney(n, "k", 0, "0");
  RaschAddPositiveMoney(n, "l", -5, "");
  RaschAddDate(n, "m", 0);
  // The time of day is dropped: 13:00 on 15 April 2020 gives "15.04.2020". The zero time above
  // gives an empty value.
  RaschAddDate(n, "o", CTime(2020, 4, 15, 13, 0, 0));
  // Three integer forms differ at the edges: this one blanks 0, the next blanks -1, and
  // RaschAddInt writes -1 as it is.
  RaschAddIntOrEmpty(n, "p", 0);
  RaschAddPositiveInt(n, "q", -1);
  RaschAddInt(n, "r", -1);
  RaschAddNumber(n, "s", 100);
  RaschAddMoney(n, "t", 100);
  RaschAddMoney(n, "u", 0.001);
  const struct {
    const char* name;
    const char* text;
  } cases[] = {{"a", "12,5"}, {"b", "7"},   {"c", "0"},          {"d", "1234,567"}, {"e", "1234,5"},
               {"f", "-12,5"}, {"g", "1234,57"}, {"h", "0"},      {"i", ""},        {"j", "0,1"},
               {"k", "0"},    {"l", ""},    {"m", ""},           {"o", "15.04.2020"}, {"p", ""},
               {"q", ""},     {"r", "-1"},  {"s", "100"},        {"t", "100"},      {"u", "0"}};
  for (const auto& c : cases) EXPECT_STREQ(n.attribute(c.name).value(), c.text) << c.name;
}

TEST(RaschDoc, SavesOneElementPerLineWithCrLfAndEmptyAttributes) {
  TempDir dir;
  _RASCH_DOC doc;
  FillMinimal(doc, dir.file("r.xml"));
  ASSERT_TRUE(doc.save());
  // HEADER leaves out an unset DATA and an empty SRSS; NKOR is empty while VID is 1;
  // KSTR and KPRIL 0 are empty; the quote and the ampersand are escaped.
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
      "<RASCH NPR=\"182\">\r\n"
      "<HEADER FNAME=\"f\" VERS=\"2009.01\" EXP_PR=\"x\" />\r\n"
      "<TL KV=\"1\" GOD=\"2021\" VID=\"1\" NKOR=\"\" RNADZ=\"\" KSTR=\"\" KPRIL=\"\">\r\n"
      "<PPOLZ NAIM=\"ООО &quot;А&amp;Б&quot;\" FIOIN=\"\" ADR=\"\" TEL=\"\" INN=\"\" KPP=\"\" RYK=\"\" "
      "DATA_R=\"\" RPODR=\"\" DATA_RPODR=\"\" GLBUH=\"\" DATA_GBUH=\"\" BUHPODR=\"\" DATA_BPODR=\"\" "
      "INLIC=\"\" DATA_ILIC=\"\">\r\n"
      "<KEZ KEZ_VOZ=\"0\" KEZ_OTH=\"0\" />\r\n"
      "<OBJ NAIM=\"\" ADR=\"\" OKATO=\"\" REGN=\"\">\r\n"
      "<SUML SM_BL=\"0\" SM_OHR=\"0\" SM_BUD=\"0\" SM_KNL=\"0\" SMVS=\"0\" KBK=\"\" />\r\n"
      "<SATM SM_PDV=\"0\" SM_VSV=\"0\" SM_SLM=\"0\" />\r\n"
      "<TOPL SM_TPL=\"0\" />\r\n"
      "<VODA SM_PDS=\"0\" SM_VSS=\"0\" SM_SLM=\"0\" />\r\n"
      "<POCH SM_LM=\"0\" SM_SLM=\"0\" />\r\n"
      "</OBJ>\r\n"
      "</PPOLZ>\r\n"
      "</TL>\r\n"
      "</RASCH>\r\n";
  // Compared as bytes because a parsed document would hide the line ends and the spacing of the
  // tags.
  EXPECT_EQ(ReadBytes(dir.file("r.xml")), expected);
  // A second save rebuilds the tree from the records: the same bytes.
  ASSERT_TRUE(doc.save());
  EXPECT_EQ(ReadBytes(dir.file("r.xml")), expected);
}

TEST(RaschDoc, CorrectionNumberAndCountsAndWasteKindAreWrittenOnlyWhereTheyApply) {
  TempDir dir;
  _RASCH_DOC doc;
  FillMinimal(doc, dir.file("r.xml"));
  // Turns round the conditions of the minimal record: with VID 0 the correction number 3 is
  // written, and KSTR and SRSS now have values to show.
  doc.TL.VID = 0;
  doc.TL.KSTR = 4;
  doc.HEADER.SRSS = "s";
  _RASCH_POCH_RAZR block;
  _RASCH_POCH_VESH waste;
  waste.CLASS = 4;
  waste.VIDOT = 2;
  // push_back stores a copy, so the changes below reach just the second waste. Both carry VIDOT 2,
  // which leaves CLASS to decide: 4 gives an empty value, 5 gives "2".
  block.VESH_v.push_back(waste);
  waste.CLASS = 5;
  waste.OBJ_POLIG_NUM = "52-1";
  block.VESH_v.push_back(waste);
  doc.TL.PPOLZ.OBJ_v[0].POCH.RAZR_v.push_back(block);
  ASSERT_TRUE(doc.save());
  pugi::xml_document read;
  ASSERT_TRUE(read.load_file(dir.file("r.xml").c_str()));
  EXPECT_STREQ(read.child("RASCH").child("HEADER").last_attribute().name(), "SRSS");
  pugi::xml_node tl = read.child("RASCH").child("TL");
  EXPECT_STREQ(tl.attribute("NKOR").value(), "3");
  EXPECT_STREQ(tl.attribute("KSTR").value(), "4");
  pugi::xml_node first = tl.child("PPOLZ").child("OBJ").child("POCH").child("RAZR").child("VESH");
  pugi::xml_node second = first.next_sibling("VESH");
  EXPECT_STREQ(first.attribute("VIDOT").value(), "");
  // A missing pugixml attribute converts to false, so this asks for no attribute at all rather
  // than an empty one.
  EXPECT_FALSE(first.attribute("OBJ_POLIG_NUM"));
  EXPECT_STREQ(second.attribute("VIDOT").value(), "2");
  EXPECT_STREQ(second.attribute("OBJ_POLIG_NUM").value(), "52-1");
  EXPECT_STREQ(second.last_attribute().name(), "OBJ_POLIG_NUM");
}

TEST(RaschDoc, FailuresShowTheirMessagesAndWriteNoFile) {
  TempDir dir;
  MessageRecorder messages;
  _RASCH_DOC doc;
  FillMinimal(doc, dir.file("r.xml"));
  doc.path.Empty();
  EXPECT_FALSE(doc.save());
  doc.path = dir.file("r.xml").c_str();
  doc.TL.PPOLZ.OBJ_v.clear();
  // The path is valid again, so the missing object alone stops this save. Its failure is reported
  // from the inside out: OBJ, then PPOLZ, then TL.
  EXPECT_FALSE(doc.save());
  EXPECT_FALSE(FileExists(dir.file("r.xml").c_str()));
  // The recorder is not cleared between the two saves: the first text belongs to the empty path,
  // the other three to the missing object.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"ОШИБКА СОХРАНЕНИЯ ФАЙЛА!", "Отсутствуют узлы OBJ!!",
                                                      "Ошибка выгрузки узла PPOLZ",
                                                      "Ошибка выгрузки узла TL"}));
}
