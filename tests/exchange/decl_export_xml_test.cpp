#include "exchange/declxml/decl_export_xml.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "platform/sys/file_system.h"
#include "refbooks/classifiers.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

CTime Day(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }

WasteRow Waste(int16_t category, const char* code, const char* name) {
  WasteRow row;
  row.O = category;
  row.F = code;
  row.fkko_name = name;
  return row;
}

// A works with stationary, mobile, discharge, storm-water and waste rows on its own
// territory, and the item split off for the landfill that took some of its waste.
_DECL_CALC MakeDeclaration() {
  _DECL_OBJ_CALC item;
  item.Y = 2020;
  item.K = 2;
  item.INN = "007701234567";
  item.ent_K = "770101001";
  item.YN = "ООО \"Ромашка\"";
  item.YA = "г. Москва, ул. Лесная, 1";
  item.YR = "Иванов И.И.";
  item.YB = "Сидорова А.А.";
  item.B = "";
  item.R = "";
  item.T = "8(495)123-45-67";
  item.RN = "Департамент Росприроднадзора по ЦФО";
  item.name = "Завод";
  item.address = "ул. Лесная, 1";
  item.O = "45286560000";
  item.RG = "123";
  item._A = 1.9;
  item._P = 1.6;
  item._V = 1.51;
  item._G = 1.2;
  item.UG = 1;
  item._O = 2;
  item.UO = 0;
  item.VK = 1.5;
  item._I2003 = 1.98;
  item._I2005 = 1.79;

  item.ST.R = 1;
  item.ST.RN = "123-В";
  item.ST.RS = Day(2020, 1, 1);
  item.ST.RE = Day(2024, 12, 31);
  StationaryEmissionRow air;
  air.C = 301;
  air.P = 1.2;
  air.M = 1.5;
  air.mass_norm = 1.2;
  air.mass_over = 0.3;
  air._N = 138.8;
  air._Y = 2005;
  air.pay_norm = 166.56;
  air.pay_over = 208.2;
  item.ST.rows.push_back(air);
  air = StationaryEmissionRow();
  air.C = 999;  // no synchronisation entry
  air.M = 2;
  air.pay_norm = 10;
  item.ST.rows.push_back(air);
  air = StationaryEmissionRow();
  air.C = 337;
  air.P = 0.5;
  air.V = 0.25;
  air.M = 0.6;
  air.mass_norm = 0.5;
  air.mass_temp = 0.1;
  air._N = 1.6;
  air._Y = 2018;
  air.pay_norm = 0.8;
  air.pay_temp = 0.8;
  item.ST.rows.push_back(air);

  MobileSourceRow fuel;
  fuel.fuel_name = "Бензин";
  fuel.fuel_unit = "т";
  fuel.M = 12.5;
  fuel._N = 1.3;
  fuel._Y = 2003;
  fuel.amount = 32.18;
  item.PR.rows.push_back(fuel);

  DischargeRow water;
  water.C = 1;
  water.ref_name = "Взвешенные вещества (справочник)";
  water.P = 0.5;
  water.M = 0.7;
  water.mass_norm = 0.5;
  water.mass_over = 0.2;
  water._N = 366;
  water._Y = 2005;
  water.pay_norm = 50;
  water.pay_over = -12.5;
  item.VD.rows.push_back(water);
  water = DischargeRow();
  water.C = 5;
  water.ref_name = "Нефть";
  water.M = 0.01;
  water.mass_over = 0.01;
  water._N = 5510;
  water.pay_over = 7.25;
  item.LV.rows.push_back(water);
  water.C = 77;  // no synchronisation entry
  item.LV.rows.push_back(water);

  WasteGroup own;
  own.block.R = 1;
  own.block.RN = "О-1";
  own.block.RS = Day(2019, 3, 1);
  own.block.RE = Day(2024, 2, 28);
  WasteRow w = Waste(4, "73310001724", "мусор от офисных помещений");
  w.OS = 2.5;
  w.LR = 3;
  w.mass_lim1 = 2.5;
  w.H3Y = 0.125;
  w._N = 663.2;
  w._Y = 2018;
  w.K03 = 1;
  w.pay_lim1 = 1658;
  w.SN = "Отходы офиса";
  own.block.rows.push_back(w);
  w = Waste(5, "40511001635", "отходы бумаги");
  w.OS = 1;
  w.P_I = 0.4;
  w.P_O = 0.1;
  w.mass_over = 0.5;
  w.prev_over_lim = 0.25;
  w._N = 17.3;
  w.K03 = 0.3;
  w.pay_over = 43.25;
  own.block.rows.push_back(w);
  item.waste_groups.push_back(own);

  _DECL_OBJ_CALC landfill;
  landfill.copy_header(item);
  landfill.is_landfill_item = 1;
  landfill.name = "Завод, Полигон";
  landfill.address = "Дорога, 1";
  landfill.O = "22402000001";
  landfill.RG = "52-00005-З-00001-010119";
  WasteGroup placed;
  placed.place.i = 5;
  placed.place.razm_spec = 1;
  w = Waste(7, "73111001724", "отходы из жилищ");
  w.P_H = 1;
  w.P_Z = 2;
  w.mass_lim1 = 3;
  w._N = 95;
  w._Y = 2003;
  w.K03 = 1;
  w.pay_lim1 = 285;
  placed.block.rows.push_back(w);
  placed.block.rows.push_back(Waste(6, "40000000000", "прочие"));
  landfill.waste_groups.push_back(placed);

  _DECL_CALC decl;
  decl.items = {item, landfill};
  return decl;
}

class DeclExportXmlTest : public ::testing::Test {
 protected:
  DeclExportXmlTest() {
    SetDefaultFolders(program.path().c_str());
    fs::create_directories(program.file("base/Data"));
    _sprav_patch = program.path().c_str();
    sinhr_vz_v = {{301, 5, "Азота диоксид"}, {337, 7, "Углерода оксид"}};
    sinhr_vd_v = {{1, 11, "Взвешенные вещества"}, {5, 12, "Нефтепродукты"}};
    split_by_kbk = 0;
    g_bBatchMode = 1;
  }
  ~DeclExportXmlTest() override {
    sinhr_vz_v.clear();
    sinhr_vd_v.clear();
    split_by_kbk = 1;
    g_bBatchMode = 0;
  }

  std::string ReportFolder() const { return program.file("base/Data/Xml_rep/"); }
  std::vector<std::string> ReportFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ReportFolder())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Exports and parses the one file of the report folder.
  pugi::xml_node ExportOne(_DECL_CALC& decl) {
    EXPECT_TRUE(export_xml(decl));
    const std::vector<std::string> files = ReportFiles();
    EXPECT_EQ(files.size(), 1u);
    name = files.empty() ? "" : files[0];
    EXPECT_TRUE(read.load_file((ReportFolder() + name).c_str()));
    return read.child("RASCH");
  }

  TempDir program;
  MessageRecorder messages;
  pugi::xml_document read;
  std::string name;
};

}  // namespace

TEST_F(DeclExportXmlTest, GoldenFileOfAHandMadeEnterprise) {
  _DECL_CALC decl = MakeDeclaration();
  decl.form_text_1 = "15 04 2020";
  ExportOne(decl);
  // The name: INN, quarter and year, primary declaration, the declaration's day with
  // the time of day of the export.
  ASSERT_EQ(name.size(), std::string("007701234567_220201000_150420HHMMSS.xml").size());
  EXPECT_EQ(name.substr(0, 29), "007701234567_220201000_150420");
  std::string golden = ReadBytes(FixturePath("exchange/rasch_golden.xml"));
  golden.replace(golden.find("HHMMSS"), 6, name.substr(29, 6));
  EXPECT_EQ(ReadBytes(ReportFolder() + name), golden);
}

TEST_F(DeclExportXmlTest, PrimaryAndCorrectionDeclarations) {
  const struct {
    int maxN;
    const char* vid;
    const char* nkor;
    const char* part;
  } cases[] = {{0, "1", "", "_220201000_"}, {2, "0", "2", "_220200002_"}};
  for (const auto& c : cases) {
    fs::remove_all(ReportFolder());
    _DECL_CALC decl = MakeDeclaration();
    decl.max_N = c.maxN;
    pugi::xml_node tl = ExportOne(decl).child("TL");
    EXPECT_STREQ(tl.attribute("VID").value(), c.vid);
    EXPECT_STREQ(tl.attribute("NKOR").value(), c.nkor);
    EXPECT_NE(name.find(c.part), std::string::npos) << name;
  }
}

TEST_F(DeclExportXmlTest, LayoutNameByYearAndPayerInnOfTenCharactersAtLeast) {
  const struct {
    int16_t year;
    const char* inn;
    const char* layout;
    const char* ppolzInn;
  } cases[] = {{2009, "007701234567", "Макет 00.09.01(01)", "7701234567"},
               {2010, "770123456789", "Макет 00.10.01(03)", "770123456789"},
               {2021, "0012345", "Макет 00.10.01(03)", "0000012345"}};
  for (const auto& c : cases) {
    fs::remove_all(ReportFolder());
    _DECL_CALC decl = MakeDeclaration();
    decl.items[0].Y = c.year;
    decl.items[0].INN = c.inn;
    pugi::xml_node root = ExportOne(decl);
    EXPECT_STREQ(root.child("HEADER").attribute("EXP_PR").value(), c.layout);
    EXPECT_STREQ(root.child("TL").child("PPOLZ").attribute("INN").value(), c.ppolzInn);
  }
}

TEST_F(DeclExportXmlTest, FileNameTakesOnlyTheDigitsOfTheInn) {
  const struct {
    const char* inn;
    const char* prefix;
  } cases[] = {{"../../77/01\\23", "770123_"}, {"..", "0000000000_"}, {"", "0000000000_"}};
  for (const auto& c : cases) {
    fs::remove_all(ReportFolder());
    _DECL_CALC decl = MakeDeclaration();
    decl.items[0].INN = c.inn;
    pugi::xml_node header = ExportOne(decl).child("HEADER");
    EXPECT_EQ(name.rfind(c.prefix, 0), 0u) << name;
    EXPECT_EQ(std::string(header.attribute("FNAME").value()) + ".xml", name);
  }
}

TEST_F(DeclExportXmlTest, ChargesAreOneRecordPerMunicipalityWhateverTheSetting) {
  split_by_kbk = 1;
  _DECL_CALC decl = MakeDeclaration();
  pugi::xml_node obj = ExportOne(decl).child("TL").child("PPOLZ").child("OBJ");
  EXPECT_STREQ(obj.child("VODA").attribute("SM_PDS").value(), "50");
  EXPECT_STREQ(obj.child("POCH").attribute("SM_LM").value(), "1658");
  EXPECT_EQ(decl.items[0].charges.size(), 1u);
  EXPECT_EQ(split_by_kbk, 1);
}

TEST_F(DeclExportXmlTest, WasteClassAndKindByCategory) {
  _DECL_CALC decl = MakeDeclaration();
  WasteGroup& group = decl.items[0].waste_groups[0];
  group.block.rows.clear();
  for (int16_t category = 1; category <= 7; ++category) group.block.rows.push_back(Waste(category, "1", "w"));
  pugi::xml_node razr = ExportOne(decl).child("TL").child("PPOLZ").child("OBJ").child("POCH").child("RAZR");
  const char* expected[][2] = {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", "2"}, {"5", "0"}, {"5", "1"}};
  int k = 0;
  for (pugi::xml_node v : razr.children("VESH")) {
    EXPECT_STREQ(v.attribute("CLASS").value(), expected[k][0]) << k;
    EXPECT_STREQ(v.attribute("VIDOT").value(), expected[k][1]) << k;
    ++k;
  }
  EXPECT_EQ(k, 7);
}

TEST_F(DeclExportXmlTest, EmptySynchronisationBookLeavesOutTheSubstancesButKeepsTheSums) {
  sinhr_vz_v.clear();
  sinhr_vd_v.clear();
  std::ofstream(program.file("sinhr_v.xml")) << "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV/>\n";
  _DECL_CALC decl = MakeDeclaration();
  pugi::xml_node ppolz = ExportOne(decl).child("TL").child("PPOLZ");
  EXPECT_EQ(std::count(messages.texts.begin(), messages.texts.end(), std::string("Справочник пуст!")), 2);
  pugi::xml_node obj = ppolz.child("OBJ");
  EXPECT_STREQ(obj.child("SUML").attribute("SM_BL").value(), "2171,79");
  EXPECT_STREQ(obj.child("SATM").attribute("SM_PDV").value(), "177,36");
  EXPECT_FALSE(obj.child("SATM").child("RAZR").child("VESH"));
  EXPECT_FALSE(obj.child("VODA").child("RAZR").child("VESH"));
  EXPECT_EQ(std::distance(obj.child("VODA").children("RAZR").begin(), obj.child("VODA").children("RAZR").end()), 2);
}

TEST_F(DeclExportXmlTest, DeclarationDateFromTheTextElseTheLockDateElseToday) {
  const CTime today = Day(CTime::GetCurrentTime().GetYear(), CTime::GetCurrentTime().GetMonth(),
                          CTime::GetCurrentTime().GetDay());
  const struct {
    const char* text;
    CTime lock;
    CString date;
  } cases[] = {{"15 04 2019", Day(2019, 7, 1), "15.04.2019"},
               {"          ", Day(2019, 7, 1), "01.07.2019"},
               {"          ", 0, today.Format("%d.%m.%Y")}};
  for (const auto& c : cases) {
    fs::remove_all(ReportFolder());
    _DECL_CALC decl = MakeDeclaration();
    decl.form_text_1 = c.text;
    decl.items[0].lock_date = c.lock;
    pugi::xml_node root = ExportOne(decl);
    EXPECT_EQ(root.child("HEADER").attribute("DATA").value(), c.date);
    EXPECT_EQ(root.child("TL").child("PPOLZ").attribute("DATA_RPODR").value(), c.date);
    EXPECT_EQ(name.substr(23, 6), c.date.Left(2) + c.date.Mid(3, 2) + c.date.Right(2));
  }
}

TEST_F(DeclExportXmlTest, TwoExportsInOneSecondGiveTwoFiles) {
  _DECL_CALC decl = MakeDeclaration();
  ASSERT_TRUE(export_xml(decl));
  ASSERT_TRUE(export_xml(decl));
  const std::vector<std::string> files = ReportFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_NE(files[0], files[1]);
}

TEST_F(DeclExportXmlTest, CompletionMessageOutsideBatchAndNothingWithoutItems) {
  g_bBatchMode = 0;
  _DECL_CALC decl = MakeDeclaration();
  ASSERT_TRUE(export_xml(decl));
  ASSERT_EQ(messages.texts.size(), 1u);
  const std::string path = (decl.form_text_3 + ReportFiles()[0].c_str() + ".").str();
  EXPECT_EQ(messages.texts[0], "Создание отчета завершено.\nОтчет сохранен в папке отчетов:\n\n" +
                                   ShownPath(path.substr(0, path.size() - 1).c_str()).str());

  _DECL_CALC empty;
  EXPECT_FALSE(export_xml(empty));
  EXPECT_EQ(messages.texts.size(), 1u);
  EXPECT_FALSE(write_rasch_xml(empty, 0));
  EXPECT_EQ(messages.texts.back(), "Данные отсутствуют.");
}
