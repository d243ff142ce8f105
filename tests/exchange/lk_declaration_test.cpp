// The personal-account declaration: golden files of both year forms, the member forms,
// and the response files read back.

#include <gtest/gtest.h>

#include <regex>

#include "common/global_state.h"
#include "exchange/personal_account/lk_declaration_writer.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "exchange/personal_account/lk_sections.h"
#include "test_support.h"

namespace {

// Builds one fixed declaration, writes it with WriteLkDeclaration and compares the result byte for
// byte with stored XML for two report years. The Golden helpers fill one section apiece, and
// GoldenDeclaration joins them with the applicant data and the total rows. The writer takes its
// target directory from the global _base_patch, which the fixture points into a temporary
// directory before a test and empties afterwards. Writing changes the declaration passed in, since
// its texts become UTF-8, so a test that writes twice builds it anew. The remaining tests cover
// name clashes, rejected keys, switched-off sections and the formatting helpers.
LkDeclCalcA AirCalc(int code, const char* name) {
  LkDeclCalcA calc;
  calc.code = code;
  calc.name = name;
  calc.ratio_knd = calc.ratio_kvr = calc.ratio_kot = 1;
  calc.ratio_overlimit = 25;
  calc.ratio_kind = 1.26;
  return calc;
}

// The first document is a full permit; the second has no date, issuer or marker, so optional
// members occur both filled and unset. The text «не пишется» means "not written" and sits in
// members that are not expected in the file, where a leak would be easy to spot in a failed
// comparison.
LkDeclBlockA GoldenAir() {
  LkDeclBlockA onvos;
  onvos.number = "22-0152-001234-П";
  onvos.name = "Котельная";
  onvos.address = "г. Нижний Новгород, ул. Заводская, д. 2";
  onvos.oktmo = "22701000";
  onvos.category = 2;
  LkDeclDocA permit;
  permit.root_id = 2;
  permit.permit_marker = 1;
  permit.date = Midnight(2019, 4, 1);
  permit.number = "123-В";
  permit.alloted_by = "Росприроднадзор";
  permit.period_start = Midnight(2022, 1, 1);
  permit.period_finish = Midnight(2022, 12, 31);
  // The braces fill the source by member order, and several members are texts, so a reordered
  // LkDeclSourceA could still compile with values in the wrong places.
  LkDeclSourceA pipe{1, "Труба", "", "22701000", {}};
  LkDeclCalcA no2 = AirCalc(301, "Азота диоксид");
  no2.established_em_pvd = 1.5;
  no2.actual_em = no2.actual_em_pvd = 1.25;
  no2.cost = 138.8;
  // Agrees with the inputs: 138.8 * 1.25 * 1.26 = 218.61, the other ratios being 1. The sum is set
  // by hand, so a changed amount or rate needs a new one.
  no2.sum_pvd = no2.sum_all = 218.61;
  // push_back copies, so a row must be complete before it enters its source, the source before its
  // document, and the document before the block.
  pipe.calcs.push_back(no2);
  permit.sources.push_back(pipe);
  onvos.documents.push_back(permit);

  LkDeclDocA undated;
  undated.root_id = 2;
  undated.number = "не пишется";
  undated.period_start = Midnight(2022, 7, 1);
  undated.period_finish = Midnight(2022, 12, 31);
  LkDeclSourceA vent{2, "Вент. труба", "не пишется", "22701000", {}};
  LkDeclCalcA sodium = AirCalc(5, "Натрий");
  // Tiny, large and negative values exercise the number formatting; the total below is 0.5 +
  // (-2.25) = -1.75.
  sodium.established_em_pvd = sodium.actual_em_pvd = 0.001;
  sodium.actual_em = 12345.5;
  sodium.actual_overlimit = -2.25;
  sodium.cost = 0.5;
  sodium.sum_pvd = 0.5;
  sodium.sum_overlimit = -2.25;
  sodium.sum_all = -1.75;
  vent.calcs.push_back(sodium);
  undated.sources.push_back(vent);
  onvos.documents.push_back(undated);
  return onvos;
}

// The second document has a source without calculation rows and no number, date or issuer. The
// category is left unset; reading the stored files back in LkResponseTest yields 5 for it.
LkDeclBlockB GoldenWater() {
  LkDeclBlockB onvos;
  onvos.number = "22-0152-001235-П";
  onvos.name = "Выпуск сточных вод";
  onvos.oktmo = "22701000";
  LkDeclDocB permit;
  permit.root_id = 9;
  permit.date = Midnight(2020, 2, 15);
  permit.number = "Р-45";
  permit.alloted_by = "Росприроднадзор";
  permit.period_start = Midnight(2022, 1, 1);
  permit.period_finish = Midnight(2022, 12, 31);
  LkDeclSourceB outlet{1, "Выпуск", "", "22701000", {}};
  LkDeclCalcB solids;
  solids.code = 7;  // not written: the service keys water pollutants by name
  solids.name = "Взвешенные вещества";
  solids.established_em_nds = 2;
  solids.actual_em = solids.actual_em_nds = 1.5;
  solids.cost = 975;
  solids.ratio_knd = solids.ratio_kvr = solids.ratio_kp = solids.ratio_kot = solids.ratio_kvo = 1;
  solids.ratio_overlimit = 25;
  solids.ratio_kind = 1.26;
  // 975 * 1.5 * 1.26 = 1842.75; the over-limit ratio of 25 plays no part, as no over-limit amount
  // is set.
  solids.sum_nds = solids.sum_all = 1842.75;
  outlet.calcs.push_back(solids);
  permit.sources.push_back(outlet);
  onvos.documents.push_back(permit);
  LkDeclDocB second;
  second.root_id = 9;
  second.period_start = Midnight(2022, 1, 1);
  second.period_finish = Midnight(2022, 6, 30);
  second.sources.push_back(LkDeclSourceB{2, "Выпуск 2", "", "22701000", {}});
  onvos.documents.push_back(second);
  return onvos;
}

LkDeclBlockC GoldenWaste() {
  LkDeclBlockC onvos;
  onvos.number = "22-0152-001236-П";
  onvos.name = "Площадка";
  onvos.address = "д. Малое";
  onvos.oktmo = "22701000";
  onvos.category = 2;
  // The site's code 22642000 differs from the block's 22701000, so mixing up the two shows in the
  // output and in the read-back test.
  onvos.oro = {"Полигон ТБО", "52-00001-З-00592-010815", "", "22642000", 1, 0, "-"};
  LkDeclDocC permit;
  permit.root_id = 2;
  permit.date = Midnight(2021, 11, 11);
  permit.number = "Л-7";
  permit.alloted_by = "Росприроднадзор";
  permit.period_start = Midnight(2022, 1, 1);
  permit.period_finish = Midnight(2022, 12, 31);
  LkDeclCalcC lamps;
  // Grouped with blanks here; LkResponseTest reads the same code back as 47110101521.
  lamps.code = "4 71 101 01 52 1";
  lamps.waste_hazard_class = 1;
  lamps.established_limit = 0.1;
  lamps.all = lamps.transferred = 0.05;
  lamps.cost = 4643.7;
  lamps.ratio_kisp = lamps.ratio_kl = lamps.ratio_ksl = lamps.ratio_kod = lamps.ratio_kpo =
      lamps.ratio_kst = lamps.ratio_kot = 1;
  lamps.ratio_kind = 1.26;
  permit.calcs.push_back(lamps);
  onvos.documents.push_back(permit);
  LkDeclDocC second;
  second.root_id = 2;
  second.period_start = Midnight(2022, 1, 1);
  second.period_finish = Midnight(2022, 12, 31);
  onvos.documents.push_back(second);
  return onvos;
}

// The ways of payment 1, 2, 3, 2, 1 are the same that LkTotalRowsTest expects from AddLkTotalRows.
LkTotalRow TotalRow(const char* oktmo) {
  LkTotalRow row;
  row.onvos_oktmo_10 = oktmo;
  row.advance_payment_way_201_id = 1;
  row.advance_payment_way_202_id = 2;
  row.advance_payment_way_203_id = 3;
  row.advance_payment_way_204_id = 2;
  row.advance_payment_way_205_id = 1;
  return row;
}

// A correction of 2022 with null and empty members, two documents per section and two
// total rows.
LkDeclData GoldenDeclaration() {
  LkDeclData data;
  data.version = "1.0";
  data.program = "Vorun ПЛАТЕЖИ 5.02.36";
  // Fixed times keep the output comparable with stored bytes; updated_at lies 1000 seconds after
  // created_at, at 12:16:40.
  data.made_at = CTime(2023, 3, 10, 12, 30, 0);
  data.created_at = CTime(2023, 3, 10, 12, 0, 0);
  data.updated_at = CTime(data.created_at.GetTime() + 1000);
  data.territory_org = "52";
  data.region_oktmo = "22000000";
  // The ten-digit inn below with two leading zeros; this twelve-digit form is the one that goes
  // into the file name.
  data.inn_sel = "005260000001";
  data.report_year = 2022;
  data.spare_w = 2;
  data.corr_no = 3;
  // The ampersand has to be escaped in XML, and the read-back test expects this exact text again.
  data.full_name = "Общество с ограниченной ответственностью «Ромашка & К»";
  data.legal_street = "603000, г. Нижний Новгород, ул. Лесная, д. 1";
  data.legal_post = "603000";
  data.legal_oktmo = "22701000";
  data.legal_mun_text = "не пишется";
  data.post_street = "ул. Заводская, д. 2";
  data.inn = "5260000001";
  data.ogrn = "1025200000001";
  data.kpp = "526001001";
  data.is_separate = 1;
  data.branch_name = "ООО «Ромашка»";
  data.branch_kpp = "526002002";
  data.ceo_full_name = "Иванов Иван Иванович";
  data.ceo_position = data.rep_position = "Директор";
  data.acc_surname = "Петрова";
  data.acc_name = "Анна";
  data.acc_position = "Бухгалтер";
  data.rep_name = "Иван";
  data.rep_surname = "Иванов";
  data.rep_patronymic = "Иванович";
  data.is_ceo = "true";
  data.phone = "8 (831) 200-00-01";
  data.email = "info@example.ru";
  data.is_non_resident = "false";
  data.r10_on = data.r20_on = data.r30_on = 1;
  data.r10_v.push_back(GoldenAir());
  data.r20_v.push_back(GoldenWater());
  data.r30_v.push_back(GoldenWaste());
  data.total_v.push_back(TotalRow("22701000"));
  data.total_v.back().advance_payments_170 = 100.5;
  data.total_v.push_back(TotalRow("22642000"));
  data.total_v.back().advance_payments_wastes_total_174 = 0.25;
  data.msg_v.push_back("Заполните данные ОГРН(ИП) в сведениях о предприятии: ");
  return data;
}

// The new GUID of a written file, replaced so that files compare.
std::string WithoutUuid(const std::string& bytes) {
  // 36 characters are 32 hex digits and four hyphens. Uppercase digits would not match, and the
  // GUID would then stay in the compared text.
  static const std::regex uuid("<uuid type=\"object\" ref=\"Uuid\">[0-9a-f-]{36}</uuid>");
  return std::regex_replace(bytes, uuid,
                            "<uuid type=\"object\" ref=\"Uuid\">"
                            "00000000-0000-0000-0000-000000000000</uuid>");
}

// _base_patch is global and outlives the fixture, so TearDown empties it; otherwise later tests
// would inherit the path of this test's directory.
class LkDeclarationTest : public ::testing::Test {
 protected:
  void SetUp() override { _base_patch = (dir.path() + "base\\").c_str(); }
  void TearDown() override { _base_patch = ""; }
  // Rebuilds the plain name without a "_2" suffix, so after a second export of the day it still
  // points at the first file.
  std::string Written(const LkDeclData& data) const {
    return dir.file("base/Xml_rep/") + LkExportFileName(data).GetString();
  }
  TempDir dir;
};

TEST_F(LkDeclarationTest, WritesBothYearFormsByteForByte) {
  for (const int year : {2022, 2023}) {
    SCOPED_TRACE(year);
    LkDeclData data = GoldenDeclaration();
    data.report_year = static_cast<uint16_t>(year);
    if (year == 2023) data.corr_no = 0;  // a primary report, whatever doc_type holds
    ASSERT_TRUE(WriteLkDeclaration(data));
    const std::string written = ReadBytes(Written(data));
    EXPECT_NE(written, WithoutUuid(written)) << "a GUID in the uuid member";
    // LkResponseTest reads these same two fixtures, so regenerating them after a format change
    // affects its expectations too.
    EXPECT_EQ(WithoutUuid(written),
              ReadBytes(FixturePath("exchange/personal_account/lk_" + std::to_string(year) + ".xml")));
    // The texts are UTF-8 now; what names the file and the messages are not converted.
    EXPECT_EQ(data.ceo_position, CString("\xD0\x94\xD0\xB8\xD1\x80\xD0\xB5\xD0\xBA\xD1\x82\xD0\xBE\xD1\x80"));
    EXPECT_EQ(data.msg_v.at(0), CString("Заполните данные ОГРН(ИП) в сведениях о предприятии: "));
    // 21 characters cover the region's two digits, twelve digits of inn_sel, the four-digit year
    // and three underscores; the date that follows changes daily.
    EXPECT_EQ(LkExportFileName(data).Left(21), CString("22_005260000001_") + std::to_string(year).c_str() + "_");
  }
}

// A second export of the enterprise and year on one day keeps the first file and takes
// the next free name, which it gives back.
TEST_F(LkDeclarationTest, ASecondExportOfTheDayTakesAFreeName) {
  LkDeclData data = GoldenDeclaration();
  CString first, second;
  ASSERT_TRUE(WriteLkDeclaration(data, &first));
  EXPECT_EQ(first, LkExportFileName(data));
  const std::string firstBytes = ReadBytes(Written(data));
  // The first write converted the texts in place, so the same input has to be built again for the
  // two files to match.
  data = GoldenDeclaration();
  ASSERT_TRUE(WriteLkDeclaration(data, &second));
  // Cutting four characters removes ".xml", so the number goes before the extension.
  EXPECT_EQ(second, LkExportFileName(data).Left(LkExportFileName(data).GetLength() - 4) + "_2.xml");
  EXPECT_EQ(ReadBytes(Written(data)), firstBytes);
  EXPECT_EQ(WithoutUuid(ReadBytes(dir.file("base/Xml_rep/") + second.GetString())), WithoutUuid(firstBytes));
}

TEST_F(LkDeclarationTest, KeysThatAreNoDigitsWriteNothing) {
  // The key becomes part of a file name: the first value holds path separators, the second is
  // empty, and the third is all digits but has thirteen instead of twelve.
  for (const char* key : {"..\\..\\x", "", "0052600000012"}) {
    LkDeclData data = GoldenDeclaration();
    data.inn_sel = key;
    EXPECT_FALSE(WriteLkDeclaration(data)) << key;
  }
  LkDeclData data = GoldenDeclaration();
  // Its first two characters go into the file name, and '/' and '.' sit directly below '0' in
  // ASCII, which tests the lower edge of a digit check.
  data.region_oktmo = "/.000000";
  EXPECT_FALSE(WriteLkDeclaration(data));
}

TEST_F(LkDeclarationTest, DisabledSectionsWriteNoObjects) {
  LkDeclData data = GoldenDeclaration();
  // r10_v stays filled, so the flag alone must suppress the objects. R20 is the reverse case,
  // enabled with an empty list, and gives an empty onvos element, while R31 gives none. The
  // searched texts include the closing tag to prove that nothing else stands between.
  data.r10_on = 0;
  data.r20_v.clear();
  data.r31_on = 1;
  ASSERT_TRUE(WriteLkDeclaration(data));
  const std::string written = ReadBytes(Written(data));
  EXPECT_NE(written.find("<enabled type=\"boolean\">false</enabled>\r\n</r10>"), std::string::npos);
  EXPECT_NE(written.find("<enabled type=\"boolean\">true</enabled>\r\n<onvos type=\"collection\" />\r\n</r20>"),
            std::string::npos);
  EXPECT_NE(written.find("<enabled type=\"boolean\">true</enabled>\r\n</r31>"), std::string::npos);
}

TEST(LkFormsTest, FileNameAndWasteCodes) {
  LkDeclData data;
  data.region_oktmo = "59000000";
  data.inn_sel = "000000000123";
  data.report_year = 2023;
  EXPECT_EQ(LkExportFileName(data),
            CString("59_000000000123_2023_") + CTime::GetCurrentTime().Format("%Y%m%d") + ".xml");
  // Eleven digits are grouped 1-2-3-2-2-1 and an already grouped code passes unchanged; twelve or
  // ten digits give an empty text.
  EXPECT_EQ(FormatFkkoCode("98765432109"), CString("9 87 654 32 10 9"));
  EXPECT_EQ(FormatFkkoCode("9 87 654 32 10 9"), CString("9 87 654 32 10 9"));
  EXPECT_EQ(FormatFkkoCode("987654321091"), CString());
  EXPECT_EQ(FormatFkkoCode("9876543210"), CString());
  AddLkMessage(data, "Ошибочный код ФККО", "9876543210");
  // An empty detail still leaves the colon and blank at the end, the same form as the message in
  // GoldenDeclaration.
  AddLkMessage(data, "КПП предприятия не указан, или не корректен", "");
  ASSERT_EQ(data.msg_v.size(), 2u);
  EXPECT_EQ(data.msg_v[0], CString("Ошибочный код ФККО: 9876543210"));
  EXPECT_EQ(data.msg_v[1], CString("КПП предприятия не указан, или не корректен: "));
}

}  // namespace
