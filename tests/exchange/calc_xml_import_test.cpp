// The payment-calculation XML import: objects as items, the file's own checks, the
// sections' conversion, and the check of every imported calculation.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/engine/vorun_xml_export.h"
#include "refbooks/coef_ref.h"
#include "test_support.h"

namespace {

// A RASCH file with the given title attributes and objects.
std::string Rasch(const std::string& tl, const std::string& payer, const std::string& objects) {
  return "<?xml version=\"1.0\" encoding=\"windows-1251\"?><RASCH NPR=\"182\"><HEADER DATA=\"15.04.2020\"/><TL " + tl +
         "><PPOLZ " + payer + "><KEZ/>" + objects + "</PPOLZ></TL></RASCH>";
}

const char* const kPayer =
    "NAIM=\"ООО Лес\" ADR=\"г. Москва\" RYK=\"Иванов\" GLBUH=\"Сидорова\" INN=\"1234\" KPP=\"771001001\" TEL=\"1\"";
const char* const kTitle = "KV=\"2\" GOD=\"2020\" NKOR=\"1\" RNADZ=\"Департамент Росприроднадзора\"";
const char* const kSums = "<SUML SM_BL=\"100\" SMVS=\"100\" KBK=\"04811201010016000120\"/>";

class CalcXmlImport : public ::testing::Test {
 protected:
  void SetUp() override {
    savedBase_ = _base_patch;
    _base_patch = dir.path().c_str();
  }
  void TearDown() override {
    _base_patch = savedBase_;
    g_bBatchMode = 0;
  }

  // Imports the text as a file; the items it added.
  std::vector<_ZERA_ITEM>& Import(const std::string& text) {
    WriteBytes(dir.file("calc.xml"), text);
    set.zERA_v.clear();
    EXPECT_TRUE(set._importRASCH(dir.file("calc.xml").c_str()));
    return set.zERA_v;
  }

  // The codes and texts of a period's errors.
  static std::vector<std::pair<int, std::string>> Errors(const PeriodData& period) {
    std::vector<std::pair<int, std::string>> list;
    for (const PeriodError& e : period.PARAM.ERR) list.emplace_back(e.I, e.N.str());
    return list;
  }
  static bool HasNote(const PeriodData& period, int code) {
    for (const PeriodError& e : period.PARAM._notes)
      if (e.I == code) return true;
    return false;
  }

  TempDir dir;
  _VORUN_XML_EXPORT set;

 private:
  CString savedBase_;
};

}  // namespace

TEST_F(CalcXmlImport, EveryObjectIsAnItemOfThePayer) {
  const auto& items = Import(Rasch(kTitle, kPayer,
                                   std::string("<OBJ NAIM=\"Цех\" ADR=\"ул. 1\" OKATO=\"45286560000\" REGN=\"52\">") +
                                       kSums + "</OBJ><OBJ NAIM=\"Склад\" OKATO=\"73401000000\">" + kSums + "</OBJ>"));
  ASSERT_EQ(items.size(), 2u);
  const EnterpriseData& first = items[0].OBJ;
  const EnterpriseData& second = items[1].OBJ;
  EXPECT_EQ(first.INN, "000000001234");
  EXPECT_EQ(second.INN, first.INN);
  EXPECT_EQ(first.YN, "ООО Лес");
  EXPECT_EQ(first.N, "Цех");
  EXPECT_EQ(second.N, "Склад");
  EXPECT_EQ(second.A, "г. Москва");  // an object without address takes the payer's
  EXPECT_EQ(first.RG, 52);
  EXPECT_EQ(second.RG, -1);
  EXPECT_EQ(first.S, 77);  // from the KPP, whatever the OKATO
  EXPECT_EQ(first.srcKind, kSourceCalcXml);
  EXPECT_EQ(first.RN, "Департамент Росприроднадзора");
  ASSERT_EQ(first.OTP_v.size(), 1u);
  const PeriodData& period = first.OTP_v[0];
  EXPECT_EQ(period.Y, 2020);
  EXPECT_EQ(period.K, 2);
  EXPECT_EQ(period.N, 1);
  EXPECT_EQ(period.PR, 182);
  EXPECT_EQ(period.DI, Midnight(2020, 4, 15));
  EXPECT_DOUBLE_EQ(period.PARAM.SI, 100);
  EXPECT_EQ(period.PARAM._srcFile, dir.file("calc.xml").c_str());
  EXPECT_EQ(items[0].path, (dir.path() + "000000001234_0000.xml").c_str());

  // Without a KPP the subject comes from the OKATO: 73 stays 73.
  const auto& other = Import(Rasch(kTitle, "INN=\"7701234567\"", std::string("<OBJ OKATO=\"73401000000\">") + kSums + "</OBJ>"));
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].OBJ.S, 73);
  EXPECT_EQ(other[0].OBJ.INN, "007701234567");

  _VORUN_XML_EXPORT none;
  EXPECT_FALSE(none._importRASCH(dir.file("missing.xml").c_str()));
}

TEST_F(CalcXmlImport, FileValueChecks) {
  const std::string benefits = "<OBJ NAIM=\"Цех\"><SUML SM_BL=\"1200\" SMVS=\"1000\" KBK=\"123\"/></OBJ>";
  auto errors = Errors(Import(Rasch(kTitle, kPayer, benefits))[0].OBJ.OTP_v[0]);
  EXPECT_EQ(errors[0], std::make_pair(13, std::string("Учет льгот. Разница 200.000000")));
  EXPECT_EQ(errors[1], std::make_pair(2, std::string("Ошибка в КБК: 123")));

  // 2010, quarter 3: no KBK and no name check, but a short body is still reported.
  errors = Errors(Import(Rasch("KV=\"3\" GOD=\"2010\" RNADZ=\"Упр.\"", kPayer, benefits))[0].OBJ.OTP_v[0]);
  EXPECT_EQ(errors[1], std::make_pair(3, std::string("Не указан тер. орган")));
  for (const auto& e : errors) EXPECT_NE(e.first, 2);

  set.chk[1] = 0;
  set.chk[2] = 1;
  errors = Errors(Import(Rasch("KV=\"2\" GOD=\"2020\" RNADZ=\"Управление\"", kPayer, benefits))[0].OBJ.OTP_v[0]);
  EXPECT_EQ(errors[1], std::make_pair(3, std::string("Ошибка наименования тер. органа: Управление")));
  for (const auto& e : errors) EXPECT_NE(e.first, 2);
}

TEST_F(CalcXmlImport, SectionsBecomeRowsWithTheirStatedPayments) {
  const std::string object =
      std::string("<OBJ NAIM=\"Цех\">") + kSums +
      "<SATM SM_PDV=\"5\"><RAZR DATA=\"01.02.2019\" NOM=\"П-1\" SROK=\"31.12.2025\"><VESH KOD_SPB=\"301\" "
      "YST_PDV=\"1,2\" FACT=\"1,5\" SVSG=\"374,76\" NM_PDV=\"138,8\" KINF=\"1,79\" DK_12=\"1,2\"/></RAZR>"
      "<RAZR DATA=\"01.01.2000\" NOM=\"старое\"><VESH KOD_SPB=\"337\"/></RAZR></SATM>"
      "<TOPL SM_TPL=\"40\"><VESH NORM=\"2,5\" FACT=\"3\" SM=\"7,5\"/></TOPL>"
      "<VODA><RAZR><VESH NAIM=\"Сумма [0900]\" KOD=\"0\"/><VESH NAIM=\"Вещество\" KOD=\"202\" YST_PDS=\"2\" "
      "YST_VSS=\"1\"/></RAZR><RAZR PO_TERR=\"1\" NOM=\"Л\"><VESH FPDS=\"3,5\" NAIM=\"Взвеси [0914]\"/></RAZR></VODA>"
      "<POCH><RAZR DATA=\"01.03.2019\" NOM=\"О-1\"><VESH KOD=\"\" CLASS=\"0\" NORM=\"0,4\"/>"
      "<VESH KOD=\"73310001724\" CLASS=\"0\" NORM=\"100\"/><VESH KOD=\"7331000172455\" CLASS=\"5\" NORM=\"15\"/>"
      "<VESH KOD=\"9120000000000\" OBRZP=\"10\" ISP_SR=\"4\" MASS_LIM=\"3\" MASS_SLM=\"1\" CLASS=\"4\" "
      "OBJ_POLIG_NUM=\"7\" OBJ_POLIG_OKATO=\"99999\"/></RAZR></POCH>"
      "<LIVN0 L_KKT=\"5\" L_OP=\"12,5\" L_PTP=\"20\"/></OBJ>";
  const auto& items = Import(Rasch("KV=\"2\" GOD=\"2019\" RNADZ=\"Департамент Росприроднадзора\"", kPayer, object));
  ASSERT_EQ(items.size(), 1u);
  const EnterpriseData& obj = items[0].OBJ;
  const PeriodData& period = obj.OTP_v[0];

  EXPECT_EQ(period.ST.RN, "П-1");  // the undated second permit does not replace it
  EXPECT_EQ(period.ST.RS, Midnight(2019, 2, 1));
  ASSERT_EQ(period.ST.rows.size(), 2u);
  EXPECT_EQ(period.ST.rows[0].C, 301);
  EXPECT_DOUBLE_EQ(period.ST.rows[0].P, 1.2);
  EXPECT_EQ(period.ST.rows[0].H_P, 1);
  EXPECT_DOUBLE_EQ(period.ST.rows[0].S_P, 374.76);
  EXPECT_DOUBLE_EQ(period.ST.rows[0].FormRate, 138.8);
  EXPECT_EQ(period.UG, 1);

  ASSERT_EQ(period.PRB.rows.size(), 1u);
  EXPECT_EQ(period.PRB.rows[0].C, 2);  // the rate 2.5
  EXPECT_DOUBLE_EQ(period.PRB.rows[0].S_P, 7.5);

  ASSERT_EQ(period.VD.rows.size(), 2u);
  EXPECT_EQ(period.VD.rows[0].C, 701);
  EXPECT_EQ(period.VD.rows[1].C, 2);
  EXPECT_DOUBLE_EQ(period.VD.rows[1].V, 3);  // the second level adds the first
  ASSERT_EQ(period.LV.rows.size(), 1u);
  EXPECT_EQ(period.LV.rows[0].C, 11);
  EXPECT_EQ(period.LV.R, 1);  // a storm-water permit over the quarter
  EXPECT_EQ(period.LV.RS, Midnight(2019, 4, 1));
  EXPECT_EQ(period.LV.RE, Midnight(2019, 6, 30));

  ASSERT_EQ(obj.LIVN.size(), 1u);
  EXPECT_DOUBLE_EQ(obj.LIVN[0].SN, 12.5);
  EXPECT_DOUBLE_EQ(obj.LIVN[0].UKT, 5);

  ASSERT_EQ(period.OT.rows.size(), 4u);
  EXPECT_EQ(period.OT.rows[0].F, "1000000000000");
  EXPECT_EQ(period.OT.rows[0].O, 6);
  EXPECT_TRUE(period.OT.rows[1].F.IsEmpty());  // an 11-character code is no old code
  EXPECT_EQ(period.OT.rows[1].O, 0);
  EXPECT_EQ(period.OT.rows[2].O, 7);
  EXPECT_DOUBLE_EQ(period.OT.rows[3].RP, 0);  // 4 - (10 - 4) is negative
  EXPECT_EQ(period.OT.rows[3].OnFacility, 0);
  const auto errors = Errors(period);
  const auto has = [&](int code, const std::string& text) {
    return std::find(errors.begin(), errors.end(), std::make_pair(code, text)) != errors.end();
  };
  EXPECT_TRUE(has(40, "Отходы, позиция 4, ФККО: 9120000000000. Ошибка параметров полигона"));
  EXPECT_TRUE(has(12, "Отходы, позиция 2. Ошибка Класса Опасности!"));
  EXPECT_FALSE(has(12, "Отходы, позиция 1. Ошибка Класса Опасности!"));  // 6 passes
  EXPECT_TRUE(has(9, "Не учтены все вещества неорганизованного сброса: 1"));
}

TEST_F(CalcXmlImport, UnknownWaterSubstanceAsksOrRecordsInBatch) {
  const std::string object = std::string("<OBJ NAIM=\"Цех\">") + kSums +
                             "<VODA><RAZR><VESH NAIM=\"Что-то\" KOD=\"5\"/></RAZR></VODA></OBJ>";
  const std::string text = "Ливневка: Не удалось определить вещество по коду: 5\nЧто-то\nИНН предприятия: 000000001234";
  {
    MessageRecorder messages;
    const auto& items = Import(Rasch(kTitle, kPayer, object));
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_EQ(messages.texts[0], text);
    EXPECT_EQ(items[0].OBJ.OTP_v[0].VD.rows.at(0).C, 0);  // the row stays
  }
  g_bBatchMode = 1;
  MessageRecorder messages;
  const auto errors = Errors(Import(Rasch(kTitle, kPayer, object))[0].OBJ.OTP_v[0]);
  EXPECT_EQ(std::find(messages.texts.begin(), messages.texts.end(), text), messages.texts.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), std::make_pair(9, text)), errors.end());
}

TEST_F(CalcXmlImport, CheckOfTheRecord) {
  struct Case {
    const char* inn;
    const char* kpp;
    bool innNote;    // note 9
    bool digitNote;  // note 21
    bool kppError;   // error 14
  } cases[] = {
      {"77 0123-4567", "771001001", false, true, false},  // blanks and a hyphen removed; a legal entity
      {"1234567890123", "", true, true, false},            // 13 characters
      {"0052123456", "521001001", true, true, false},      // eight digits without the zeros
      {"7707083893", "773 601 001", false, false, false},  // a KPP in groups
      {"7707083893", "012345678", false, false, false},    // a KPP of the subjects 01 to 09
      {"7707083893", "77360100", false, false, true},
      {"500100732259", "0", false, false, false},  // an entrepreneur without a KPP
      {"500100732259", "5", false, false, true},
  };
  for (const Case& c : cases) {
    _ZERA_ITEM record;
    record.OBJ.INN = c.inn;
    record.OBJ.K = c.kpp;
    record.OBJ.YN = "ООО";
    record.OBJ.YA = "Адрес";
    record.OBJ.YR = "Иванов";
    record.OBJ.N = "Цех";
    PeriodData period;
    period.Y = 2020;
    period.K = 1;
    set.zERA_v.clear();
    set._checkCalc(period, record);
    SCOPED_TRACE(c.inn);
    EXPECT_EQ(period.Y, 0);  // the caller's records are emptied
    EXPECT_TRUE(record.OBJ.INN.IsEmpty());
    ASSERT_EQ(set.zERA_v.size(), 1u);
    const PeriodData& checked = set.zERA_v[0].OBJ.OTP_v.at(0);
    EXPECT_EQ(HasNote(checked, 9), c.innNote);
    EXPECT_EQ(HasNote(checked, 21), c.digitNote);
    bool kppError = false;
    for (const auto& e : Errors(checked)) kppError = kppError || e.first == 14;
    EXPECT_EQ(kppError, c.kppError);
    std::string digits = c.inn;
    std::erase(digits, ' ');
    std::erase(digits, '-');
    EXPECT_EQ(set.zERA_v[0].OBJ.INN.GetLength(), std::max(12, static_cast<int>(digits.size())));
  }

  // The year and the requisites.
  for (const int year : {2007, 2008, CTime::GetCurrentTime().GetYear() + 1}) {
    _ZERA_ITEM record;
    record.OBJ.INN = "7707083893";
    record.OBJ.K = "773601001";
    record.OBJ.YN = "ОО";
    PeriodData period;
    period.Y = static_cast<int16_t>(year);
    set.zERA_v.clear();
    set._checkCalc(period, record);
    const PeriodData& checked = set.zERA_v[0].OBJ.OTP_v.at(0);
    EXPECT_EQ(HasNote(checked, 12), year != 2008) << year;
    EXPECT_EQ(set.zERA_v[0].OBJ.N, "ОО");  // the name of the organisation
    EXPECT_TRUE(HasNote(checked, 13));
    const auto errors = Errors(checked);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        std::make_pair(7, std::string("Не заполнены сведения о названии организации"))),
              errors.end());
  }
}
