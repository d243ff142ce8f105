// Reading the regulator's personal-account files back, and folding the read rows.

#include <gtest/gtest.h>

#include "exchange/personal_account/lk_declaration_writer.h"
#include "exchange/personal_account/lk_sections.h"
#include "test_support.h"

namespace {

// Reads stored and deliberately damaged XML files with ReadLk21File and checks the records it
// fills in. The function returns the number of objects read, and 0 stands for a file that could
// not be used, so tests check that result before they index into the lists. MergeR10Calcs and
// MergeR20Calcs then fold the rows of a single source in place. The declarations that
// LkDeclarationTest compares with the writer's output are read here as well, which ties both
// directions to the same fixtures.
std::string LkFixture(const char* name) {
  return FixturePath(std::string("exchange/personal_account/") + name);
}

TEST(LkResponseTest, ReadsTheSectionsAndTheApplicant) {
  LkDeclData data;
  // Two stale records are put in beforehand; if the reader appended instead of clearing, the size
  // check on r10_v below would fail.
  data.r10_v.resize(2);  // cleared first
  // One object of r10, two of r30 and one of r31, each counted once.
  ASSERT_EQ(ReadLk21File(data, LkFixture("lk_response.xml").c_str()), 1 + 2 + 1);
  EXPECT_EQ(data.made_at, Midnight(2023, 4, 1));
  EXPECT_EQ(data.program, CString("\xD0\x9B\xD0\x9A"));  // read without conversion
  EXPECT_EQ(data.created_at, Midnight(2023, 3, 15));
  EXPECT_EQ(data.report_year, 2022);
  // Converted from UTF-8, in contrast to program above, which keeps its raw bytes.
  EXPECT_EQ(data.full_name, CString("ООО «Лес»"));
  // The flat municipality members of older files.
  EXPECT_EQ(data.legal_oktmo, CString("22701000"));
  EXPECT_EQ(data.legal_mun_text, CString("Нижний Новгород"));
  EXPECT_EQ(data.post_oktmo, CString("22642000"));
  EXPECT_EQ(data.is_separate, 1);
  EXPECT_EQ(data.register_date, CString("2010-05-20"));

  // " true " counts; the onvos without documents is dropped.
  ASSERT_EQ(data.r10_v.size(), 1u);
  const LkDeclBlockA& air = data.r10_v[0];
  EXPECT_EQ(air.category, 5);
  EXPECT_EQ(air.oktmo, CString("22701000"));
  ASSERT_EQ(air.documents.size(), 1u);
  const LkDeclDocA& permit = air.documents[0];
  EXPECT_EQ(permit.root_id, 2);
  EXPECT_EQ(permit.date, Midnight(2021, 3, 5));
  EXPECT_EQ(permit.period_start.GetTime(), 0);  // 1989 is out of range
  ASSERT_EQ(permit.sources.size(), 1u);
  EXPECT_EQ(permit.sources[0].iski, CString("ИЗА-7"));
  const std::vector<LkDeclCalcA>& rows = permit.sources[0].calcs;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].code, 330);
  EXPECT_DOUBLE_EQ(rows[0].actual_em, 1.5);
  EXPECT_DOUBLE_EQ(rows[0].established_em_pvd, 5);  // lifted to the actual amount
  EXPECT_DOUBLE_EQ(rows[2].established_em_pvd, 1);

  // "True" is not "true": no R20. R31 follows R30 in the one list.
  EXPECT_TRUE(data.r20_v.empty());
  ASSERT_EQ(data.r30_v.size(), 3u);
  EXPECT_EQ(data.r30_v[0].number, CString("R30-1"));
  EXPECT_EQ(data.r30_v[1].number, CString("R30-2"));
  // A waste object without documents is kept, whereas the air object without documents was
  // dropped.
  EXPECT_TRUE(data.r30_v[1].documents.empty());
  EXPECT_EQ(data.r30_v[2].number, CString("R31-1"));
  EXPECT_EQ(data.r30_v[2].category, 3);
  const LkDeclBlockC& waste = data.r30_v[0];
  EXPECT_EQ(waste.oro.name, CString("Полигон"));
  EXPECT_EQ(waste.oro.oktmo, CString("22642000"));
  EXPECT_EQ(waste.oro.is_include, 1);
  ASSERT_EQ(waste.documents.size(), 1u);
  EXPECT_EQ(waste.documents[0].root_id, 7);
  ASSERT_EQ(waste.documents[0].calcs.size(), 1u);
  const LkDeclCalcC& lamps = waste.documents[0].calcs[0];
  // Codes are held without blanks after reading, unlike the grouped form in a declaration made for
  // writing.
  EXPECT_EQ(lamps.code, CString("47110101521"));
  EXPECT_EQ(lamps.waste_hazard_class, 1);
  EXPECT_DOUBLE_EQ(lamps.established_limit, 12);
}

TEST(LkResponseTest, FoldsRowsByPollutant) {
  LkDeclData data;
  ASSERT_GT(ReadLk21File(data, LkFixture("lk_response.xml").c_str()), 0);
  // A copy, so folding leaves the records in data as they were read.
  LkDeclSourceA source = data.r10_v.at(0).documents.at(0).sources.at(0);
  MergeR10Calcs(source);
  ASSERT_EQ(source.calcs.size(), 2u);
  const LkDeclCalcA& sulphur = source.calcs[0];
  EXPECT_EQ(sulphur.code, 330);
  EXPECT_EQ(sulphur.name, CString("Серы диоксид"));
  // The first row had 1.5 and a limit of 5, so the other row of code 330 adds 0.5 and 1, giving 2
  // here and 6 below. The folded row keeps the place of the first one, ahead of code 301.
  EXPECT_DOUBLE_EQ(sulphur.actual_em, 2);
  EXPECT_DOUBLE_EQ(sulphur.established_em_pvd, 6);
  EXPECT_DOUBLE_EQ(sulphur.sum_all, 14);
  EXPECT_DOUBLE_EQ(sulphur.cost, 45.4);
  EXPECT_DOUBLE_EQ(sulphur.ratio_kind, 1.26);
  EXPECT_EQ(source.calcs[1].code, 301);

  // Water rows match by code and by name, case counting.
  LkDeclSourceB outlet;
  // Rows one and three agree in code and name and fold to 1 + 3 = 4. The uppercase name and the
  // code 6 differ in one key each and stay separate, which leaves three rows in order of first
  // appearance.
  for (const auto& [code, name, amount] :
       {std::tuple{5, "Нефть", 1.0}, {5, "НЕФТЬ", 2.0}, {5, "Нефть", 3.0}, {6, "Нефть", 4.0}}) {
    LkDeclCalcB row;
    row.code = code;
    row.name = name;
    row.actual_em = amount;
    outlet.calcs.push_back(row);
  }
  MergeR20Calcs(outlet);
  ASSERT_EQ(outlet.calcs.size(), 3u);
  EXPECT_DOUBLE_EQ(outlet.calcs[0].actual_em, 4);
  EXPECT_DOUBLE_EQ(outlet.calcs[1].actual_em, 2);
  EXPECT_EQ(outlet.calcs[2].code, 6);
}

TEST(LkResponseTest, WrittenFilesReadBackWithMunicipalitiesAndKinds) {
  for (const char* year : {"2022", "2023"}) {
    SCOPED_TRACE(year);
    LkDeclData data;
    // The golden declaration has one object in each of its three sections, hence a count of 3.
    ASSERT_EQ(ReadLk21File(data, LkFixture((std::string("lk_") + year + ".xml").c_str()).c_str()),
              1 + 1 + 1);
    EXPECT_EQ(data.made_at.GetTime(), 0);  // a date with a time is no date here
    EXPECT_EQ(data.legal_oktmo, CString("22701000"));
    EXPECT_EQ(data.full_name, CString("Общество с ограниченной ответственностью «Ромашка & К»"));
    EXPECT_EQ(data.r10_v.at(0).documents.at(0).root_id, 2);
    EXPECT_EQ(data.r10_v[0].documents.at(1).date.GetTime(), 0);
    EXPECT_EQ(data.r10_v[0].documents[1].sources.at(0).calcs.at(0).code, 5);
    EXPECT_EQ(data.r20_v.at(0).documents.at(0).root_id, 9);
    // GoldenWater sets no category, and 5 is what comes back.
    EXPECT_EQ(data.r20_v[0].category, 5);
    // The writer leaves out the water code 7, so it cannot be recovered and reads as 0; the name
    // identifies the pollutant.
    EXPECT_EQ(data.r20_v[0].documents[0].sources.at(0).calcs.at(0).code, 0);
    EXPECT_EQ(data.r30_v.at(0).documents.at(0).root_id, 2);
    EXPECT_EQ(data.r30_v[0].documents[0].calcs.at(0).code, CString("47110101521"));
    EXPECT_EQ(data.r30_v[0].oro.oktmo, CString("22642000"));
  }
}

TEST(LkResponseTest, MalformedFilesReadNothing) {
  TempDir dir;
  const std::string good = ReadBytes(LkFixture("lk_response.xml"));
  // Replaces the first occurrence, in the good file unless another text is passed. If the searched
  // text is absent, find returns npos and replace throws, so a changed fixture cannot turn a case
  // into a test of the undamaged file. The applicant case nests two calls because the opening and
  // closing tags need separate replacements.
  auto replaced = [&](const std::string& from, const std::string& to, std::string text = "") {
    if (text.empty()) text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The section case turns "True", which does not enable, into "true", so a section without
  // objects becomes active and the whole file is refused. In the last case 0xCE opens a two-byte
  // sequence but is followed by another lead byte instead of a continuation byte.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"another root", "<?xml version=\"1.0\"?><DATA_PACKET_NI><data/></DATA_PACKET_NI>"},
      {"no service request", "<response><data type=\"collection\"/></response>"},
      {"no applicant", replaced("applicant_information>", "applicant>",
                                replaced("<applicant_information ", "<applicant "))},
      {"no report", "<response><data><service_request><applicant_information/></service_request></data></response>"},
      {"enabled section without onvos", replaced("<enabled type=\"boolean\">True</enabled>",
                                                 "<enabled type=\"boolean\">true</enabled>")},
      {"invalid UTF-8", replaced("\xD0\x9E\xD0\x9E", "\xCE\xCE")},
  };
  for (const auto& c : cases) {
    const std::string path = dir.file("r.xml");
    WriteBytes(path, c.bytes);
    // A fresh declaration per case, so nothing carries over from the one before.
    LkDeclData data;
    EXPECT_EQ(ReadLk21File(data, path.c_str()), 0) << c.what;
  }
  LkDeclData data;
  EXPECT_EQ(ReadLk21File(data, dir.file("missing.xml").c_str()), 0);
}

}  // namespace
