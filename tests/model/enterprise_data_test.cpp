#include "model/enterprise_data.h"

#include <gtest/gtest.h>

#include "refbooks/regional_fixture.h"
#include "period_builder.h"
#include "xml_text.h"

namespace {

// The periods written in export mode, as "year/quarter" texts.
std::string Exported(EnterpriseData& record, int16_t fromY, int16_t fromK, int16_t toY,
                     int16_t toK, CTime cutoff = CTime()) {
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("VORUN");
  record.write_OBJ(&parent, fromY, fromK, toY, toK, true, cutoff);
  std::string list;
  for (pugi::xml_node otp : parent.child("OBJ").children("OTP"))
    list += std::string(otp.attribute("Y").value()) + "/" + otp.attribute("K").value() + " ";
  return list;
}

}  // namespace

TEST(EnterpriseDataTest, EmptyRecordWritesNoAttributesAndAnEmptyId) {
  EnterpriseData record;
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("VORUN");
  ASSERT_TRUE(record.write_OBJ(&parent, 0, 0, 0, 0, false, CTime()));
  EXPECT_EQ(ElementText(parent.first_child()), "<OBJ>\n<ID />\n</OBJ>\n");
  EXPECT_FALSE(record.write_OBJ(nullptr, 0, 0, 0, 0, false, CTime()));

  EnterpriseData back;
  back.RG = 7;
  ASSERT_TRUE(back.read_OBJ(parent.first_child(), false));
  EXPECT_EQ(back.RG, -1);
  EXPECT_EQ(back.srcKind, 1);
  EXPECT_TRUE(back.INN.IsEmpty());
  EXPECT_FALSE(back.read_OBJ(pugi::xml_node(), false));
}

TEST(EnterpriseDataTest, ReadingRules) {
  ParsedElement obj(
      "<OBJ RG=\"0\" DP=\"01.02.2020\" KT=\"2\"><OTP Y=\"2016\" K=\"1\"/><OTP Y=\"2015\" K=\"1\"/>"
      "<OTP Y=\"2017\" K=\"1\" KT=\"3\"/></OBJ>");
  EnterpriseData record;
  ASSERT_TRUE(record.read_OBJ(obj.node(), false));
  EXPECT_EQ(record.RG, 0);
  EXPECT_EQ(record.DP.GetTime(), 0);  // no NP and no KO
  ASSERT_EQ(record.OTP_v.size(), 3u);
  EXPECT_EQ(record.OTP_v[0].KT, 2);
  EXPECT_EQ(record.OTP_v[1].KT, 0);
  EXPECT_EQ(record.OTP_v[2].KT, 3);

  // A subject code that is not its own number's digits is written back as read; one the
  // program sets, as the number.
  for (const char* code : {"45678", "-5", "052", "52"}) {
    ParsedElement site((std::string("<OBJ S=\"") + code + "\"/>").c_str());
    EnterpriseData read;
    ASSERT_TRUE(read.read_OBJ(site.node(), false));
    pugi::xml_document doc;
    pugi::xml_node parent = doc.append_child("VORUN");
    ASSERT_TRUE(read.write_OBJ(&parent, 0, 0, 0, 0, false, CTime()));
    EXPECT_STREQ(parent.child("OBJ").attribute("S").value(), code);
    read.S = 33;
    pugi::xml_document changed;
    parent = changed.append_child("VORUN");
    ASSERT_TRUE(read.write_OBJ(&parent, 0, 0, 0, 0, false, CTime()));
    EXPECT_STREQ(parent.child("OBJ").attribute("S").value(), "33");
  }

  // A registration number beyond 32 bits clamps as every 32-bit reader does.
  struct Case {
    const char* text;
    int32_t rg;
  } cases[] = {
      {"<OBJ RG=\"\"/>", -1}, {"<OBJ RG=\"12x\"/>", 12}, {"<OBJ RG=\"99999999999\"/>", 2147483647}};
  for (const Case& c : cases) {
    ParsedElement rg(c.text);
    ASSERT_TRUE(record.read_OBJ(rg.node(), true));
    EXPECT_EQ(record.RG, c.rg) << c.text;
  }
}

// With a span of days, a read by a period set builds the set's pairs and every version of
// each pair of which one version was made (DS) or imported (LD) within the span, whatever
// its year; no other period gets a record.
TEST(EnterpriseDataTest, ASpanOfDaysReadsThePeriodsDatedWithinIt) {
  ParsedElement obj(
      "<OBJ><OTP Y=\"2018\" K=\"5\" N=\"0\" DS=\"10.03.2019\"/>"
      "<OTP Y=\"2018\" K=\"5\" N=\"1\" DS=\"01.01.2018\"/>"
      "<OTP Y=\"2019\" K=\"1\" DS=\"01.01.2019\"><PARAM LD=\"15.04.2019\"/></OTP>"
      "<OTP Y=\"2019\" K=\"2\" DS=\"01.07.2019\"/><OTP Y=\"2019\" K=\"3\" DS=\"31.03.2019\"/>"
      "<OTP Y=\"2017\" K=\"4\"/><OTP Y=\"2020\" K=\"1\" DS=\"01.01.2020\"/></OBJ>");
  YearQuarterSet set;
  set.Add(2020, 1);
  set.SetSpan(CTime(2019, 1, 2, 0, 0, 0), CTime(2019, 6, 30, 0, 0, 0));
  EnterpriseData record;
  ASSERT_TRUE(record.read_OBJ(obj.node(), false, &set));
  std::string read;
  for (const PeriodData& p : record.OTP_v)
    read += std::to_string(p.Y) + "/" + std::to_string(p.K) + "/" + std::to_string(p.N) + " ";
  EXPECT_EQ(read, "2018/5/0 2018/5/1 2019/1/0 2019/3/0 2020/1/0 ");
  // Without a span the set is read by its pairs alone.
  YearQuarterSet pairs;
  pairs.Add(2019, 2);
  ASSERT_TRUE(record.read_OBJ(obj.node(), false, &pairs));
  ASSERT_EQ(record.OTP_v.size(), 1u);
  EXPECT_EQ(record.OTP_v[0].K, 2);
}

// With a choice of entries, a read by a period set builds the versions entered by the user
// with no day of entry or one within the days, each read from its own UID and DS and the
// UID and LD of its first PARAM; a day of loading that gives no date leaves DS to speak.
TEST(EnterpriseDataTest, AChoiceOfEntriesReadsTheVersionsItTakes) {
  ParsedElement obj(
      "<OBJ><OTP Y=\"2001\" UID=\"8\"/>"
      "<OTP Y=\"2002\" UID=\"8\" DS=\"10.03.2024\"><PARAM LD=\"28.02.2024\"/></OTP>"
      "<OTP Y=\"2003\" DS=\"31.03.2024\"><PARAM UID=\"8\"/></OTP>"
      "<OTP Y=\"2004\" UID=\"8\"><PARAM UID=\"0\" LD=\"01.03.2024\"/></OTP>"
      "<OTP Y=\"2005\" UID=\"8\"><PARAM UID=\"7\"/></OTP>"
      "<OTP Y=\"2006\" UID=\"8\"><PARAM LD=\"01.04.2024\"/></OTP>"
      "<OTP Y=\"2007\" UID=\"8\" DS=\"05.03.2024\"><PARAM LD=\"31.12.2040\"/></OTP>"
      "<OTP Y=\"2008\" UID=\"8\"><PARAM/><PARAM UID=\"7\" LD=\"01.01.2020\"/></OTP></OBJ>");
  const auto yearsRead = [&](bool anyone) {
    YearQuarterSet set;
    set.ChooseEntries(CTime(2024, 3, 1, 0, 0, 0), CTime(2024, 3, 31, 0, 0, 0), anyone, 8);
    EnterpriseData record;
    EXPECT_TRUE(record.read_OBJ(obj.node(), false, &set));
    std::string read;
    for (const PeriodData& p : record.OTP_v) read += std::to_string(p.Y) + " ";
    return read;
  };
  EXPECT_EQ(yearsRead(false), "2001 2003 2004 2007 2008 ");
  EXPECT_EQ(yearsRead(true), "2001 2003 2004 2005 2007 2008 ");
}

TEST(EnterpriseDataTest, ExportFilter) {
  EnterpriseData record;
  for (int16_t k = 1; k <= 5; ++k) record.OTP_v.push_back(Period(2019, k));
  record.OTP_v.push_back(Period(2019, 0));
  record.OTP_v[1].PARAM.NV = 1;
  EXPECT_EQ(Exported(record, 2019, 1, 2019, 4), "2019/1 2019/3 2019/4 ");
  EXPECT_EQ(record.OTP_v[5].K, 5);
  EXPECT_EQ(Exported(record, 2019, 1, 2019, 5), "2019/1 2019/3 2019/4 2019/5 2019/5 ");
  EXPECT_EQ(Exported(record, 0, 0, 0, 0), "2019/1 2019/3 2019/4 2019/5 2019/5 ");

  record.OTP_v[0].DI = CTime(2020, 3, 1, 0, 0, 0);
  record.OTP_v[2].DI = CTime(2020, 2, 1, 0, 0, 0);
  EXPECT_EQ(Exported(record, 2018, 1, 2018, 1, CTime(2020, 3, 1, 0, 0, 0)), "2019/1 ");
}

TEST(EnterpriseDataTest, IdentifiersAndPeriodQueries) {
  EnterpriseData record;
  record.ID_ORG = "org";
  record.ID_WO = "wo";
  record.ID_WSO = "wso";
  EXPECT_TRUE(record.make_IDs());
  EXPECT_EQ(record.ID_EO.GetLength(), 32);
  EXPECT_EQ(record.ID_WO, "wo");
  EXPECT_FALSE(record.make_IDs());

  EXPECT_EQ(record.next_period_N(2020, 1), 0);
  EXPECT_EQ(record.last_period_key().year, 0);
  for (int16_t k = 1; k <= 4; ++k) record.OTP_v.push_back(Period(2019, k));
  record.OTP_v.push_back(Period(2020, 1));
  record.OTP_v.push_back(Period(2020, 1, 2));
  EXPECT_EQ(record.next_period_N(2020, 1), 3);
  EXPECT_EQ(record.last_period_key().year, 2020);
  EXPECT_EQ(record.last_period_key().quarter, 1);
}

using EnterpriseCodesTest = RegionalTest;

TEST_F(EnterpriseCodesTest, SetSFromMCompletesTheCodesAndTheSubject) {
  struct Case {
    const char* O;
    const char* M;
    int16_t S;
    int32_t result;
    const char* OAfter;
    const char* MAfter;
    int16_t SAfter;
  } const cases[] = {
      {"22207501", "", 0, 200, "22207501000", "22607101001", 52},
      {"", "22607101", 0, 110, "22207501000", "22607101001", 52},
      {"", "22607101", 33, 10, "22207501000", "22607101001", 33},
      // Both codes given: usable when the directory knows M, which takes its full form.
      {"22207812001", "22607444001", 0, 101, "22207812001", "22607000106", 52},
      {"22207501000", "22607101001", 52, 1, "22207501000", "22607101001", 52},
      {"22207501000", "22607888", 0, 0, "22207501000", "22607888", 0},
      {"22888", "", 0, 0, "22888", "", 0},
      {"", "", 0, 0, "", "", 0},
  };
  for (const Case& c : cases) {
    EnterpriseData record;
    record.O = c.O;
    record.M = c.M;
    record.S = c.S;
    EXPECT_EQ(record.set_S_from_M(), c.result) << c.O << "/" << c.M;
    EXPECT_EQ(record.O, c.OAfter) << c.O << "/" << c.M;
    EXPECT_EQ(record.M, c.MAfter) << c.O << "/" << c.M;
    EXPECT_EQ(record.S, c.SAfter) << c.O << "/" << c.M;
  }
  EXPECT_TRUE(messages_.texts.empty());
}
