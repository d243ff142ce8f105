// The treasury line splitter, the reading frame (plain files and ZIP entries) and the
// field-count forms of the readers.

#include <gtest/gtest.h>

#include "payments/report_builder.h"
#include "payments/treasury/bd_data.h"
#include "payments/treasury/uf_data.h"
#include "payments/treasury/vipiska_data.h"
#include "payments/treasury/zf_data.h"
#include "payments/treasury/zv_data.h"
#include "platform/text/cp1251.h"
#include "test_support.h"
#include "treasury_test_support.h"

namespace {

std::vector<std::vector<std::string>> Split(const std::string& bytes) {
  std::vector<std::vector<std::string>> lines;
  SplitTreasuryLines(bytes, [&](TreasuryFields& f, int) {
    std::vector<std::string> line;
    for (const CString& s : f) line.push_back(s.str());
    lines.push_back(line);
    return true;
  });
  return lines;
}

const std::string kHeader = "FK|TXUF180101|VORUN|5.02.36||\r\nFROM|1|x|y|\r\n";

}  // namespace

TEST(TreasurySplitter, LinesAndFields) {
  using L = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Split("ZV|x|yz\n"), (L{{"ZV", "x", "yz"}}));
  // Only a carriage return before the line feed is dropped; a lone one stays.
  EXPECT_EQ(Split("A|a|bc\nB|x\ry|\r\n"), (L{{"A", "a", "bc"}, {"B", "x\ry", ""}}));
  // The end of the data ends the last line, its text after the last "|" included.
  EXPECT_EQ(Split("A|1|\nB|2|3"), (L{{"A", "1", ""}, {"B", "2", "3"}}));
  // Commas become points, only spaces are trimmed, tabs and NUL stay.
  EXPECT_EQ(Split(std::string("UFPP_N| 1 | 2,5 |\tx |a\0b|\n", 26)),
            (L{{"UFPP_N", "1", "2.5", "\tx", std::string("a\0b", 3), ""}}));
  EXPECT_EQ(Split("\n"), (L{{""}}));
  EXPECT_TRUE(Split("").empty());
  // Bars at every place of a run of bytes, beside the bytes nearest to "|" and letters
  // of the upper half, in lines of every length up to three words.
  const std::string neighbours = "}{\xFC\xFD\xBC";
  for (size_t length = 1; length <= 24; ++length) {
    std::string line;
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < length; ++i) {
      const bool bar = (i * 5 + length) % 3 == 0;
      const char c = bar ? '|' : neighbours[(i + length) % neighbours.size()];
      line += c;
      if (bar) fields.emplace_back();
      else fields.back() += c;
    }
    EXPECT_EQ(Split(line), (L{fields})) << length;
  }
}

TEST(TreasurySplitter, UnterminatedLastLinesKeepTheirCount) {
  TempDir dir;
  // A final BDPD of 51 fields without a line break reads as the 51-field form.
  std::string bd = "FK|a|b|c|\r\nX|\r\nBD|x|01.02.2021|\r\n" + TreasuryLine("BDPD", 49);
  WriteBytes(dir.file("a.bd1"), bd);
  _BD_DATA data;
  ASSERT_TRUE(data.ReadTreasuryBdFile(dir.file("a.bd1").c_str(), 0));
  ASSERT_EQ(data.BD_v.size(), 1u);
  EXPECT_EQ(data.BD_v[0].s[1], "v1");
  EXPECT_EQ(data.BD_v[0].s[26], "v26");
  // A final VTOPER of 19 fields is taken.
  WriteBytes(dir.file("a.vt1"), "FK|a|b|c|\r\nX|\r\n" + TreasuryLine("VTOPER", 17));
  VipiskaData vt;
  MessageRecorder messages;
  ASSERT_TRUE(vt.ReadTreasuryVtFile(dir.file("a.vt1").c_str(), 0));
  EXPECT_EQ(vt.VTOPER_v.size(), 1u);
  EXPECT_TRUE(messages.texts.empty());
}

TEST(TreasuryReader, HeaderRules) {
  TempDir dir;
  struct Case {
    std::string bytes;
    bool ok;
  } cases[] = {
      {"FK|A|B|C\r\nX|\r\n", true},   // four fields without a closing "|"
      {"fk|A|B|C|\r\n", true},        // the tag in any case
      {"FK|A|B\r\n", false},          // three fields
      {"XX|A|B|C|\r\n", false},
      {"FK|A|B|C|", true},            // no line feed: the end of the data ends the header
      {"ZZ no line feed", false},
  };
  for (const Case& c : cases) {
    WriteBytes(dir.file("h.uf1"), c.bytes);
    _UF_DATA data;
    data.format_id = "old";
    EXPECT_EQ(data.ReadTreasuryUfFile(dir.file("h.uf1").c_str(), 0), c.ok) << c.bytes;
    EXPECT_EQ(data.format_id, c.ok ? "A" : "old") << c.bytes;
    if (c.ok) {
      EXPECT_EQ(data.sender_version, "C");
    }
  }
}

// Malformed inputs: each gives its result and message, and after reading and
// converting nothing of the file is left in the object.
TEST(TreasuryReader, MalformedInputsLeaveNothing) {
  TempDir dir;
  const std::string bigLine = "UF|" + std::string(1 << 20, 'x') + "\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
    std::string message;  // the first message, "" for none
  } cases[] = {
      {"empty", "", false, "Ошибка Выделения памяти!"},
      {"no line feed", "no line feed at all", false, ""},
      {"header only", "FK|a|b|c|\r\n", true, ""},
      {"3-field header", "FK|a|b\r\nX|\r\n" + TreasuryLine("UF", 34), false, ""},
      {"control bytes", kHeader + std::string("UF|\0|\t|\r|\r\n", 12), true, "err UF size < 35"},
      {"1 MB line", kHeader + bigLine, true, "err UF size < 35"},
      {"100000 separators", kHeader + "UF" + std::string(100000, '|') + "\n", true, "err UF size >= 36"},
      {"UF 34", kHeader + TreasuryLine("UF", 32) + "\r\n", true, "err UF size < 35"},
      {"UF 38", kHeader + TreasuryLine("UF", 36) + "\r\n", true, "err UF size >= 36"},
  };
  for (const Case& c : cases) {
    WriteBytes(dir.file("m.uf1"), c.bytes);
    MessageRecorder messages;
    _UF_DATA data;
    EXPECT_EQ(data.ReadTreasuryUfFile(dir.file("m.uf1").c_str(), 0), c.ok) << c.name;
    data.ConvertUfNotices(nullptr, "", 0, CTime());
    EXPECT_EQ(messages.texts.empty() ? "" : messages.texts[0], c.message) << c.name;
    EXPECT_TRUE(data.UF_v.empty() && data.ORG_v.empty()) << c.name;
  }
}

TEST(TreasuryReader, MalformedBlocksOfEveryKind) {
  TempDir dir;
  const std::string h = kHeader;
  struct Case {
    const char* kind;
    std::string body;
    std::string message;
  } cases[] = {
      {"bd", TreasuryLine("BDPD", 39), "err BDPD size < 42"},
      {"bd", TreasuryLine("BDPD", 50), "err BDPD size > 51"},
      {"bd", TreasuryLine("BDPL", 42), "Размер блока BDPL 44 < 45"},
      {"bd", TreasuryLine("BDPL", 45), "Размер блока BDPL 47 > 46"},
      {"zf", TreasuryLine("ZF", 29), "err ZF size"},
      {"zf", TreasuryLine("ZF", 34), "Не поддерживаемый размер блока ZF!"},
      {"zf", TreasuryLine("ZF_PP", 38), "err ZF_PP size"},
      {"zf", TreasuryLine("ZF_PP", 44), "Не поддерживаемый размер блока ZF_PP!"},
      {"zf", TreasuryLine("ZF_PL", 41), "Не верный формат! ZF_PL < 44"},
      {"zf", TreasuryLine("ZF_PL", 45), "Не верный формат! ZF_PL > 46"},
      {"zv", TreasuryLine("ZV", 22), "err ZV size 24 != 24"},
      {"zv", TreasuryLine("ZVDOCPOL", 6), "err ZVDOCPOL size 8 != 8"},
      {"vt", TreasuryLine("VTOPER", 16), "err VTOPER size: 18 != 19"},
      {"vt", TreasuryLine("VTOPER", 18), "err VTOPER size: 20 != 19"},
  };
  for (const Case& c : cases) {
    const std::string header = c.kind == std::string("zf") ? "FK|a|СУФД|c|\r\nX|\r\n" : h;
    const std::string path = dir.file(std::string("m.") + c.kind + "1");
    WriteBytes(path, header + c.body + "\r\n");
    MessageRecorder messages;
    size_t left = 0;
    if (c.kind == std::string("bd")) {
      _BD_DATA d;
      EXPECT_TRUE(d.ReadTreasuryBdFile(path.c_str(), 0));
      left = d.BD_v.size();
    } else if (c.kind == std::string("zf")) {
      _ZF_DATA d;
      EXPECT_TRUE(d.ReadTreasuryZfFile(path.c_str()));
      left = d.ZF_v.size() + d.ZFPP_v.size();
    } else if (c.kind == std::string("zv")) {
      _ZV_DATA d;
      EXPECT_TRUE(d.ReadTreasuryZvFile(path.c_str()));
      left = d.ZV_v.size() + d.ZVDOCPOL_v.size();
    } else {
      VipiskaData d;
      EXPECT_TRUE(d.ReadTreasuryVtFile(path.c_str(), 0));
      left = d.VTOPER_v.size();
    }
    ASSERT_EQ(messages.texts.size(), 1u) << c.body.substr(0, 12);
    EXPECT_EQ(messages.texts[0], c.message);
    EXPECT_EQ(left, 0u) << c.message;
  }
}

TEST(TreasuryReader, ArchivesOfTheWrongShapeAreRefused) {
  TempDir dir;
  const std::string file = kHeader + "BD|x|01.02.2021|\r\n";
  WriteTestZip(dir.file("one.zip"), {{"a.bd1", file}});
  WriteTestZip(dir.file("two.zip"), {{"a.bd1", file}, {"b.bd1", file}});
  WriteTestZip(dir.file("none.zip"), {});
  WriteTestZip(dir.file("empty.zip"), {{"a.bd1", ""}});
  WriteBytes(dir.file("random.zip"), std::string("PK\x03\x04 random bytes that are no archive"));
  const std::string good = ReadBytes(dir.file("one.zip"));
  WriteBytes(dir.file("cut.zip"), good.substr(0, good.size() / 2));
  // Flip a byte of the compressed data: the entry fails its CRC or does not inflate.
  std::string bad = good;
  bad[30 + 5 + 10] ^= 0x55;
  WriteBytes(dir.file("crc.zip"), bad);
  // The declared size of the entry set to 2^31-1, in its local header and in the
  // central directory alike (a disagreement of the two is a corrupt archive).
  std::string huge = good;
  const size_t central = huge.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  huge.replace(central + 24, 4, std::string("\xff\xff\xff\x7f", 4));
  huge.replace(22, 4, std::string("\xff\xff\xff\x7f", 4));
  WriteBytes(dir.file("huge.zip"), huge);

  struct Case {
    const char* name;
    bool ok;
    std::string message;
  } cases[] = {
      {"one.zip", true, ""},
      {"two.zip", false, "Ошибка количества файлов в архиве: 2"},
      {"none.zip", false, "Ошибка количества файлов в архиве: 0"},
      {"random.zip", false, "Ошибка количества файлов в архиве: 0"},
      {"cut.zip", false, "Ошибка количества файлов в архиве: 0"},
      {"empty.zip", false, "Ошибка Выделения памяти!"},
      {"huge.zip", false, "Ошибка Выделения памяти!"},
  };
  for (const Case& c : cases) {
    MessageRecorder messages;
    _BD_DATA data;
    EXPECT_EQ(data.ReadTreasuryBdFile(dir.file(c.name).c_str(), 1), c.ok) << c.name;
    EXPECT_EQ(messages.texts.empty() ? "" : messages.texts[0], c.message) << c.name;
    EXPECT_EQ(data.file_date.GetTime() != 0, c.ok) << c.name;
  }
  MessageRecorder messages;
  _BD_DATA data;
  EXPECT_FALSE(data.ReadTreasuryBdFile(dir.file("crc.zip").c_str(), 1));
  EXPECT_EQ(data.file_date.GetTime(), 0);
}

// The form files in the fixtures hold one line per form, values "v1", "v2" ... by
// position.
TEST(TreasuryForms, UfByFieldCount) {
  _UF_DATA data;
  MessageRecorder messages;
  ASSERT_TRUE(data.ReadTreasuryUfFile(FixturePath("treasury/forms.uf1").c_str(), 0));
  ASSERT_EQ(data.UF_v.size(), 3u);
  // 37 fields: all slots; 36: no slot 4; 35: no slots 4 and 12.
  EXPECT_EQ(data.UF_v[0].s[4], "v4");
  EXPECT_EQ(data.UF_v[0].s[20], "v20");
  EXPECT_EQ(data.UF_v[1].s[4], "");
  EXPECT_EQ(data.UF_v[1].s[12], "v11");
  EXPECT_EQ(data.UF_v[1].s[20], "v19");
  EXPECT_EQ(data.UF_v[2].s[12], "");
  EXPECT_EQ(data.UF_v[2].s[11], "v10");
  EXPECT_EQ(data.UF_v[2].s[20], "v18");
}

// A file another program saved in UTF-8 reads in cp1251 when every character has its
// byte there; otherwise it is named and refused.
TEST(TreasuryForms, FilesSavedInUtf8) {
  TempDir dir;
  MessageRecorder messages;
  std::string bytes = ReadBytes(FixturePath("treasury/forms.uf1"));
  const size_t at = bytes.find("|v4|") + 1;
  bytes.replace(at, 2, cp1251::ToUtf8("Плата"));
  WriteBytes(dir.file("utf8.uf1"), bytes);
  _UF_DATA data;
  ASSERT_TRUE(data.ReadTreasuryUfFile(dir.file("utf8.uf1").c_str(), 0));
  EXPECT_EQ(data.UF_v[0].s[4], "Плата");
  EXPECT_TRUE(messages.texts.empty());
  bytes.insert(at, "\xC7\xA2");  // a letter cp1251 lacks
  WriteBytes(dir.file("lossy.uf1"), bytes);
  _UF_DATA lossy;
  EXPECT_FALSE(lossy.ReadTreasuryUfFile(dir.file("lossy.uf1").c_str(), 0));
  EXPECT_TRUE(lossy.UF_v.empty());
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find(dir.file("lossy.uf1")), std::string::npos) << messages.texts[0];
}

// BDPD of 51, 50, 49, 43, 48 and 42 fields, a BDPL of 46 (values "p1" ..., member 13
// empty) and one of 45.
TEST(TreasuryForms, BdpdAndBdplByFieldCount) {
  _BD_DATA data;
  MessageRecorder messages;
  ASSERT_TRUE(data.ReadTreasuryBdFile(FixturePath("treasury/forms.bd1").c_str(), 0));
  ASSERT_EQ(data.BD_v.size(), 8u);
  struct Row {
    const char* s1;
    const char* s26;
    const char* s28;
    const char* s29;
    const char* s11;  // payer's INN
    const char* s47;
  } rows[] = {
      {"v1", "v26", "v28", "v29", "v11", "v47"},  // 51
      {"v1", "", "v27", "v28", "v11", "v46"},     // 50
      {"v1", "", "v27", "", "v11", "v45"},        // 49
      {"", "", "v24", "", "v8", ""},              // 43
      {"", "", "v24", "", "v8", ""},              // 48 reads as 43
      {"", "", "", "", "v8", ""},                 // 42
  };
  for (size_t i = 0; i < 6; ++i) {
    const _BD_REC& r = data.BD_v[i];
    EXPECT_EQ(r.s[1], rows[i].s1) << i;
    EXPECT_EQ(r.s[26], rows[i].s26) << i;
    EXPECT_EQ(r.s[28], rows[i].s28) << i;
    EXPECT_EQ(r.s[29], rows[i].s29) << i;
    EXPECT_EQ(r.s[11], rows[i].s11) << i;
    EXPECT_EQ(r.s[47], rows[i].s47) << i;
  }
  EXPECT_EQ(data.BD_v[3].n4, 0);  // "v1" is no number
  // BDPL 46: slot 13 empty falls back on slot 17; payer INN from slot 15.
  EXPECT_EQ(data.BD_v[6].s[13], "p17");
  EXPECT_EQ(data.BD_v[6].s[11], "p15");
  EXPECT_EQ(data.BD_v[6].s[46], "p1");
  // BDPL 45: slot 13 is the twelfth value, slot 15 the fourteenth.
  EXPECT_EQ(data.BD_v[7].s[13], "v12");
  EXPECT_EQ(data.BD_v[7].s[11], "v14");
}

// Every value of a settlement-documents file as the conversion takes it: commas turned
// into points wherever they stand in a field, blanks trimmed, the form's slots, and the
// texts kept by copies of the records once the data that read them is gone.
TEST(TreasuryForms, SettlementDocumentValuesOutliveTheirData) {
  TempDir dir;
  std::string last = LineWith("BDPD", 49, {{46, "tail, end "}});
  last.resize(last.size() - 2);  // the last line, unterminated
  const std::string body =
      "BD|x|20,04|\r\nBD|x| 20.04.2021 |\r\n" +
      LineWith("BDPD", 49, {{4, " 15 "}, {5, "12.04.2021"}, {6, " 1234,50 "}, {11, " 7701234567 "},
                            {13, "ООО \"Ромашка, и К\""}, {30, "Плата, НВОС ,"}, {35, "КВ.01.2021"},
                            {43, "-7,25"}, {45, "15.04.2021"}, {46, ",g1,"}, {49, "3,5e1"}}) +
      LineWith("BDPD", 48, {{4, "16"}, {26, "a,b"}, {27, " c "}, {48, "1,"}}) +
      LineWith("BDPD", 41, {{1, "17"}, {8, "5001007322"}, {10, "Иванов, ИП"}, {25, "Пени,  2020"}}) +
      LineWith("BDPL", 44, {{1, "g,2"}, {3, "18"}, {4, "01.03.2021"}, {8, "5,5"}, {9, "Оплата, 2 кв"},
                            {13, "Петров"}, {15, "7702000000"}}) +
      last;
  WriteBytes(dir.file("v.bd1"), kTreasuryTestHeader + body);
  MessageRecorder messages;
  std::vector<_BD_REC> kept;
  _BD_DATA converted;
  {
    _BD_DATA data;
    ASSERT_TRUE(data.ReadTreasuryBdFile(dir.file("v.bd1").c_str(), 0));
    kept = data.BD_v;
    converted = data;
  }
  EXPECT_EQ(converted.file_date, Midnight(2021, 4, 20));
  ASSERT_EQ(kept.size(), 5u);
  const struct {
    size_t record;
    int slot;
    const char* text;
  } texts[] = {
      {0, 11, "7701234567"}, {0, 13, "ООО \"Ромашка. и К\""}, {0, 30, "Плата. НВОС ."}, {0, 35, "КВ.01.2021"},
      {0, 46, ".g1."},       {0, 1, ""},                     {1, 25, ""},              {1, 27, "a.b"},
      {1, 28, "c"},          {1, 49, ""},                    {2, 11, "5001007322"},    {2, 13, "Иванов. ИП"},
      {2, 30, "Пени.  2020"}, {3, 46, "g.2"},                {3, 30, "Оплата. 2 кв"},  {3, 13, "Петров"},
      {3, 11, "7702000000"}, {4, 46, "tail. end"},           {4, 47, ""},
  };
  for (const auto& t : texts) EXPECT_EQ(kept[t.record].s[t.slot], t.text) << t.record << " " << t.slot;
  EXPECT_EQ(kept[0].n4, 15);
  EXPECT_DOUBLE_EQ(kept[0].a6, 1234.5);
  EXPECT_DOUBLE_EQ(kept[0].a43, -7.25);
  EXPECT_DOUBLE_EQ(kept[0].a49, 35);
  EXPECT_EQ(kept[0].d5, Midnight(2021, 4, 12));
  EXPECT_EQ(kept[0].d45, Midnight(2021, 4, 15));
  EXPECT_EQ(kept[1].n4, 16);
  EXPECT_DOUBLE_EQ(kept[1].a49, 1);
  EXPECT_EQ(kept[2].n4, 17);
  EXPECT_EQ(kept[3].n4, 18);
  EXPECT_DOUBLE_EQ(kept[3].a6, 5.5);
  EXPECT_EQ(kept[3].d5, Midnight(2021, 3, 1));
  // The copy converts alike: the payments carry the same texts.
  converted.ConvertBdToPayments(nullptr, "", 0, CTime());
  ASSERT_EQ(converted.ORG_v.size(), 4u);
  const PaymentRecord& p = converted.ORG_v[0].payments.at(0);
  EXPECT_EQ(p.plat_inn, "007701234567");
  EXPECT_EQ(p.OS, "Плата. НВОС .");
  EXPECT_EQ(p.GUID, ".g1.");
  EXPECT_EQ(p.NLP, "КВ.01.2021");
  EXPECT_EQ(p.TV, Midnight(2021, 4, 15));
  EXPECT_EQ(converted.ORG_v[1].payments.size(), 2u);
  EXPECT_EQ(converted.ORG_v[3].payments.at(0).OS, "Оплата. 2 кв");
  EXPECT_EQ(converted.ORG_v[3].payments.at(0).TV, Midnight(2021, 4, 20));
}

// The dates of a file, more distinct ones than are kept worked out and met again out of
// order, each read as its own text would be; a text longer than 65,535 bytes reads whole.
TEST(TreasuryForms, SettlementDocumentDatesAndLongTexts) {
  TempDir dir;
  std::vector<std::string> dates;
  for (int i = 0; i < 40; ++i) {
    CString date;
    date.Format("%02d.%02d.%d", 1 + i * 7 % 20, 3 + i % 2, 2021 - (i % 4 == 0));
    dates.push_back(date.str());
  }
  dates[5] = "31.02.2021";   // rolls over into March
  dates[9] = "2021-03-15";   // the other order
  dates[13] = "15.03.20x1";  // ten characters, no date
  dates[17] = "15.3.2021";   // no date either
  const std::string purpose(70000, 'x');
  std::string body;
  for (size_t i = 0; i < dates.size(); ++i)
    body += LineWith("BDPD", 49, {{5, dates[i]}, {45, dates[(i * 3) % dates.size()]}, {30, i == 7 ? purpose : "p"}});
  WriteBytes(dir.file("d.bd1"), kTreasuryTestHeader + body);
  _BD_DATA data;
  ASSERT_TRUE(data.ReadTreasuryBdFile(dir.file("d.bd1").c_str(), 0));
  ASSERT_EQ(data.BD_v.size(), dates.size());
  for (size_t i = 0; i < dates.size(); ++i) {
    EXPECT_EQ(data.BD_v[i].d5, TreasuryDate(dates[i].c_str())) << i;
    EXPECT_EQ(data.BD_v[i].d45, TreasuryDate(dates[(i * 3) % dates.size()].c_str())) << i;
  }
  EXPECT_EQ(data.BD_v[0].d5, Midnight(2020, 3, 1));
  EXPECT_EQ(data.BD_v[1].d5, Midnight(2021, 4, 8));
  EXPECT_EQ(data.BD_v[5].d5, Midnight(2021, 3, 3));
  EXPECT_EQ(data.BD_v[9].d5, Midnight(2021, 3, 15));
  EXPECT_EQ(data.BD_v[13].d5.GetTime(), 0);
  EXPECT_EQ(data.BD_v[17].d5.GetTime(), 0);
  EXPECT_EQ(data.BD_v[7].s[30], purpose);
  EXPECT_EQ(data.BD_v[8].s[30], "p");
}

// СУФД: ZF of 33, 34, 35 fields, ZF_PP of 41, 44, 45, ZF_PL of 46 and 45.
TEST(TreasuryForms, RequestsByLayoutAndFieldCount) {
  _ZF_DATA sufd;
  MessageRecorder messages;
  ASSERT_TRUE(sufd.ReadTreasuryZfFile(FixturePath("treasury/forms_sufd.zf1").c_str()));
  EXPECT_EQ(sufd.sender_system, "суфд");
  ASSERT_EQ(sufd.ZF_v.size(), 3u);
  EXPECT_EQ(sufd.ZF_v[0].s[32], "");   // 33 fields
  EXPECT_EQ(sufd.ZF_v[1].s[32], "");   // 34 fields: field 32 not read
  EXPECT_EQ(sufd.ZF_v[2].s[32], "v32");  // 35 fields
  ASSERT_EQ(sufd.ZFPP_v.size(), 5u);
  EXPECT_EQ(sufd.ZFPP_v[0].s[27], "v24");  // 41: purpose at 24
  EXPECT_EQ(sufd.ZFPP_v[1].s[23], "v23");  // 44: extra texts 23, 25, number 24
  EXPECT_EQ(sufd.ZFPP_v[1].s[27], "v26");
  EXPECT_EQ(sufd.ZFPP_v[2].s[27], "v27");  // 45
  EXPECT_EQ(sufd.ZFPP_v[3].s[8], "v15");   // ZF_PL 46: payer's INN at 15
  EXPECT_EQ(sufd.ZFPP_v[4].s[8], "v14");   // ZF_PL 45: at 14
  EXPECT_TRUE(messages.texts.empty());

  // СЭД in capitals selects the СЭД layout; its ZF_PL lines are passed over.
  _ZF_DATA sed;
  ASSERT_TRUE(sed.ReadTreasuryZfFile(FixturePath("treasury/forms_sed.zf1").c_str()));
  ASSERT_EQ(sed.ZF_v.size(), 1u);
  EXPECT_EQ(sed.ZF_v[0].s[12], "");
  EXPECT_EQ(sed.ZF_v[0].s[15], "v14");  // payer's KPP
  EXPECT_EQ(sed.ZFPP_v.size(), 1u);
}
