// The calculation workbook reader: sheets recognised by their headings, the sheet
// readers' cell rules on both routes (case tables on sheets in memory), the waste-row
// pass, files that give no workbook, and workbooks made by the office read end to end.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/engine/calc_sheet.h"
#include "exchange/engine/vorun_xml_export.h"
#include "office/calc_session.h"
#include "office/sheet_table.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/text/cp1251.h"
#include "refbooks/classifiers.h"
#include "refbooks/fuels.h"
#include "refbooks/podr_info.h"
#include "refbooks/waste_catalog.h"
#include "test_support.h"

namespace {

// Sheets built in memory are handed to the importer, which recognises each by its heading and lets
// the matching sheet reader fill a period, its errors and its notes. Most cases run twice, on the
// Excel and the office route, because the routes differ in how they parse cells and in which
// columns they take payments from. Single readers are called directly for cell rules, Read drives
// a whole set of sheets, and the last tests send real files through the import. The classifiers
// and settings are globals, which the fixture replaces and restores.
const char kTitleHeading[] = "Расчет";
const char kPaymentHeading[] = "РАСЧЕТ суммы платежа, подлежащей уплате в бюджет";
const char kStationaryHeading[] =
    "Раздел 1. Выбросы загрязняющих веществ в атмосферный воздух стационарными объектами";
const char kMobileHeading[] = "Раздел 2. Выбросы загрязняющих веществ в атмосферный воздух передвижными объектами";
const char kDischargeHeading[] = "Раздел 3. Сбросы загрязняющих веществ в водные объекты";
const char kWaste1Heading[] = "Раздел 4. Размещение отходов производства и потребления";
const char kWaste2Heading[] = "Раздел 4. Размещение отходов производства и потребления, лист 2";

// A cell by its name: a text, or a number that shows `shown`.
void Put(SheetTable& table, const std::string& cell, const char* text) {
  // Splits the name at its first digit: "AE17" gives column "AE" and row 17. A name without a
  // digit makes substr throw, so a mistyped cell cannot pass unnoticed.
  const size_t digits = cell.find_first_of("0123456789");
  table.SetText(cell.substr(0, digits).c_str(), std::stol(cell.substr(digits)), text);
}
// The value and the shown text are set apart, since a reader may take either one: joined digit
// boxes such as the INN need the text, sums need the value.
void PutNumber(SheetTable& table, const std::string& cell, double value, const char* shown) {
  const size_t digits = cell.find_first_of("0123456789");
  table.SetNumber(cell.substr(0, digits).c_str(), std::stol(cell.substr(digits)), value, shown);
}
SheetTable Sheet(std::initializer_list<std::pair<const char*, const char*>> texts) {
  SheetTable table;
  for (const auto& [cell, text] : texts) Put(table, cell, text);
  return table;
}

std::vector<SheetTable> g_book;
SheetReadResult g_result = SheetReadResult::kRead;
// Takes the place of the reader that opens files, so a test reaches a real one only after setting
// another. The path and the limits are ignored, and the sheets are touched only on a successful
// result.
SheetReadResult BookInMemory(const CString&, std::vector<SheetTable>& sheets, const SheetLimits&) {
  if (g_result == SheetReadResult::kRead) sheets = g_book;
  return g_result;
}

// The limit on the code lets a test compare the notes about the set of sheets exactly and in
// order, while notes with higher codes are left out. With upTo 8, codes 3 and 8 stay and 18 is
// dropped.
std::vector<std::pair<int, std::string>> Listed(const std::vector<PeriodError>& list, int upTo = 1000) {
  std::vector<std::pair<int, std::string>> out;
  for (const PeriodError& e : list)
    if (e.I <= upTo) out.emplace_back(e.I, e.N.str());
  return out;
}
// Looks for one entry by both code and text; its place and whatever else is listed do not matter.
bool Lists(const std::vector<PeriodError>& list, int code, const std::string& text) {
  for (const PeriodError& e : list)
    if (e.I == code && e.N == text.c_str()) return true;
  return false;
}

CTime BookDay(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }

class CalcWorkbook : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals are saved before anything is replaced, and TearDown writes them back. A new
    // global changed here needs a line in both methods, or its test value stays for the tests that
    // follow.
    saved_ = {sinhr_xc_vz_v, sinhr_xc_vd_v};
    savedFuels_ = topl_v;
    savedWastes_ = FKKO_SPR.fkko2017_v;
    savedOldWastes_ = FKKO_SPR.fkko2002_v;
    savedBase_ = _base_patch;
    savedOffice_ = _PODRINFO.open_office;
    _base_patch = dir.path().c_str();
    // Both substance lists include a name with code 0, because a known name without a code is
    // treated differently from an unknown one, and differently again by the stationary and
    // discharge sheets.
    sinhr_xc_vz_v = {{301, 301, "Азота диоксид"}, {0, 0, "Пыль без кода"}, {337, 337, "Углерод оксид"}};
    sinhr_xc_vd_v = {{5, 5, "Взвешенные вещества"}, {0, 0, "Вещество без кода"}};
    FuelRef diesel;
    diesel.ind = 2;
    diesel.name = "Дизельное топливо";
    topl_v = {diesel};
    _FKKO_REC waste;
    waste.F4 = "47110101521";
    waste.N = "Лампы ртутные";
    FKKO_SPR.fkko2017_v = {waste};
    FKKO_SPR.fkko2002_v.resize(1);  // the old catalogue counts as read
    previousReader_ = SetWorkbookReader(BookInMemory);
    g_result = SheetReadResult::kRead;
  }
  void TearDown() override {
    SetWorkbookReader(previousReader_);
    sinhr_xc_vz_v = saved_.first;
    sinhr_xc_vd_v = saved_.second;
    topl_v = savedFuels_;
    FKKO_SPR.fkko2017_v = savedWastes_;
    FKKO_SPR.fkko2002_v = savedOldWastes_;
    _base_patch = savedBase_;
    _PODRINFO.open_office = savedOffice_;
    // Reset here because the waste pass test leaves batch mode on after its last round, and with
    // it on messages go to the error list instead of a box.
    g_bBatchMode = 0;
    g_book.clear();
  }

  // The one period of the one item the sheets made on the route.
  const PeriodData& Read(const std::vector<SheetTable>& sheets, const WorkbookRoute& route) {
    // Each call starts from an empty set, so the reference returned by the call before is dead
    // from here on. Check one result fully before asking for the next.
    set.zERA_v.clear();
    set.ReadCalcSheets(sheets, route, "книга.xls");
    EXPECT_EQ(set.zERA_v.size(), 1u);
    EXPECT_EQ(set.zERA_v[0].OBJ.OTP_v.size(), 1u);
    return set.zERA_v[0].OBJ.OTP_v[0];
  }

  TempDir dir;
  // Whole-book tests look at the items inside set; tests of a single sheet pass period and record
  // to its reader directly and clear period between rounds.
  _VORUN_XML_EXPORT set;
  PeriodData period;
  _ZERA_ITEM record;

 private:
  std::pair<std::vector<SinhrItem>, std::vector<SinhrItem>> saved_;
  std::vector<FuelRef> savedFuels_;
  std::vector<_FKKO_REC> savedWastes_, savedOldWastes_;
  CString savedBase_;
  int32_t savedOffice_ = 0;
  WorkbookReader previousReader_ = nullptr;
};

}  // namespace

TEST_F(CalcWorkbook, TheFirstSheetOfAKindCountsAndTheNotesNameTheRest) {
  const SheetTable title = Sheet({{"A7", "  РАСЧЕТ  "}, {"BP9", "20"}, {"AL9", "1"}});
  const SheetTable longer = Sheet({{"A7", "Расчет платы за год"}, {"BP9", "19"}});
  const SheetTable stationary = Sheet({{"A5", kStationaryHeading}, {"BR7", "первое"}});
  const SheetTable again = Sheet({{"A5", kStationaryHeading}, {"BR7", "второе"}});
  const SheetTable waste = Sheet({{"A4", kWaste1Heading}, {"DH6", "ОТ-1"}});

  // The near-title comes first on purpose: had it been recognised, its 19 would have given the
  // year 2019. Of the two stationary sheets the first keeps its permit and the second only adds
  // note 3, and a first waste sheet without its second adds note 8.
  const PeriodData& excel = Read({longer, title, stationary, again, waste}, kExcelWorkbookRoute);
  EXPECT_EQ(set.zERA_v[0].OBJ.srcKind, 3);
  EXPECT_EQ(excel.Y, 2020);  // the blanks and capitals of A7 pass, the longer text does not
  EXPECT_EQ(excel.ST.RN, "первое");
  EXPECT_EQ(excel.OT.RN, "ОТ-1");  // the heading in A4 moves the permit to row 6
  const std::vector<std::pair<int, std::string>> notes = {{3, "Дублирование листа Стационарные!"},
                                                          {8, "Не все листы Отходов!"}};
  EXPECT_EQ(Listed(excel.PARAM._notes, 8), notes);  // beside the check's own notes
  EXPECT_EQ(excel.PARAM._srcFile, "книга.xls");

  // The second waste sheet alone is as incomplete as the first alone and gives the same note.
  const PeriodData& office = Read({title, Sheet({{"A3", kWaste2Heading}})}, kOfficeWorkbookRoute);
  EXPECT_EQ(set.zERA_v[0].OBJ.srcKind, 0);
  EXPECT_EQ(office.Y, 0);  // the title heading with blanks is not recognised
  EXPECT_EQ(Listed(office.PARAM._notes, 8), (std::vector<std::pair<int, std::string>>{{8, "Не все листы Отходов!"}}));
}

// A sheet beyond the form (read only as far as column IV and row 65536) is still read,
// and a note says so.
TEST_F(CalcWorkbook, SheetBeyondTheFormIsNoted) {
  SheetTable title = Sheet({{"A7", "РАСЧЕТ"}, {"BP9", "20"}});
  // The mark alone brings the note: this sheet has two cells and is nowhere near the limits.
  title.SetClipped();
  const PeriodData& read = Read({title}, kExcelWorkbookRoute);
  EXPECT_EQ(read.Y, 2020);
  EXPECT_TRUE(Lists(read.PARAM._notes, 18, "Лист больше формы: прочитаны только первые 65536 строк и 256 столбцов."));
}

TEST_F(CalcWorkbook, TitleSheet) {
  // The year is 2000 plus the number in BP9, so "21" gives 2021, a full "2017" gives 4017 and an
  // empty cell gives 2000. Roman numerals and words are understood as quarters on the Excel route
  // only; the office route needs the digit and otherwise leaves 0.
  const struct {
    const char* al9;
    const char* bp9;
    int excelQuarter, officeQuarter, year;
  } cases[] = {
      {"IV", "21", 4, 0, 2021},
      {"3 квартал", "17", 3, 3, 2017},
      {"Третий ", "2017", 3, 0, 4017},
      {"", "", 0, 0, 2000},
  };
  for (const auto& c : cases) {
    SheetTable table = Sheet({{"AL9", c.al9}, {"BP9", c.bp9}});
    for (const WorkbookRoute* route : {&kExcelWorkbookRoute, &kOfficeWorkbookRoute}) {
      period.clear();
      set.ReadTitleSheet(CalcSheet(table, *route), period, record);
      EXPECT_EQ(period.K, route == &kExcelWorkbookRoute ? c.excelQuarter : c.officeQuarter) << c.al9;
      EXPECT_EQ(period.Y, c.year) << c.bp9;
      EXPECT_EQ(period.PR, 1043);
    }
  }

  SheetTable table = Sheet({{"AE17", "  ООО \"Лес\"  "}, {"AQ21", " 22-33 "}, {"BS12", "2"}, {"BG25", "77-1"},
                            {"BJ25", "0 01"}, {"BM25", "001"}});
  const char* innColumns[] = {"BG", "BJ", "BM", "BP", "BS", "BV", "BY", "CB", "CE", "CH"};
  // The INN is spread over ten boxes three columns apart, one digit in each. Putting 0 to 9 in
  // them shows that the order of the boxes is kept and that the leading zero is not lost.
  for (int i = 0; i < 10; ++i) PutNumber(table, std::string(innColumns[i]) + "23", i, std::to_string(i).c_str());
  set.ReadTitleSheet(CalcSheet(table, kOfficeWorkbookRoute), period, record);
  EXPECT_EQ(record.OBJ.YN, "ООО \"Лес\"");
  // Unlike the name, this field keeps its outer blanks.
  EXPECT_EQ(record.OBJ.T, " 22-33 ");
  EXPECT_EQ(record.OBJ.INN, "0123456789");
  // Three boxes are joined and everything but digits is dropped: "77-1", "0 01" and "001" give
  // 771001001.
  EXPECT_EQ(record.OBJ.K, "771001001");
  EXPECT_EQ(period.N, 2);
}

TEST_F(CalcWorkbook, PaymentSheetChecksTheKbkAndComparesTheSums) {
  const char* kbkColumns[] = {"AV", "AY", "BB", "BE", "BH", "BK", "BN", "BQ", "BT", "BW",
                              "BZ", "CC", "CF", "CI", "CL", "CO", "CR", "CU", "CX", "DA"};
  auto withKbk = [&](const std::string& kbk) {
    SheetTable table;
    // One character box each; the first box holds the first group with its dash.
    Put(table, "AV8", kbk.substr(0, 4).c_str());
    // The character at index 4 goes to box 1, column AY, and so on to index 20 in box 17, column
    // CU. The second condition keeps a longer code from running past the twenty columns.
    for (size_t i = 4; i < kbk.size() && i - 3 < 20; ++i) Put(table, std::string(kbkColumns[i - 3]) + "8", kbk.substr(i, 1).c_str());
    return table;
  };
  const struct {
    const char* kbk;
    bool wrong;
  } cases[] = {
      {"048-11201010016000120", false},  // "048-" then the other 17 digits
      {"048-112010100160001", true},    // 19 digits
      {"048-11201010016000A20", true},
  };
  for (const auto& c : cases)
    for (const uint8_t check : {1, 0}) {
      period.clear();
      // chk[1] switches the check: a wrong code is reported with code 2 when it is 1 and passes
      // without an error when it is 0.
      set.chk[1] = check;
      set.ReadPaymentSheet(CalcSheet(withKbk(c.kbk), kExcelWorkbookRoute), period, record);
      EXPECT_EQ(period.PARAM.ERR.size(), c.wrong && check ? 1u : 0u) << c.kbk;
      if (!period.PARAM.ERR.empty()) {
        EXPECT_EQ(period.PARAM.ERR[0].I, 2);
      }
    }

  // Sums are split between two boxes at the decimal comma, which may end the first box or begin
  // the second. AV13 and AY13 join to 750.25, AV71 and AY71 to -700,25, stored without its minus
  // as 700.25, and the difference of 50 is reported as error 13. No KBK box is filled, hence error
  // 2 with an empty code.
  SheetTable sums = Sheet({{"AV13", "750,"}, {"AY13", "25"}, {"AV71", "-700"}, {"AY71", ",25"}, {"AV10", "45 286"},
                           {"AY10", "-560"}});
  period.clear();
  set.chk[1] = 1;
  set.ReadPaymentSheet(CalcSheet(sums, kOfficeWorkbookRoute), period, record);
  EXPECT_EQ(period.PARAM.SI, 700.25);
  EXPECT_EQ(record.OBJ.O, "45286560");
  const std::vector<std::pair<int, std::string>> errors = {{2, "Ошибка в КБК: "}, {13, "Учет льгот. Разница 50.000000"}};
  EXPECT_EQ(Listed(period.PARAM.ERR), errors);
}

TEST_F(CalcWorkbook, CellRulesOfTheSections) {
  const struct {
    const char* text;
    // A date is found after either of two prefixes, in any case, with points or slashes and with a
    // letter after the year. Another prefix or a two-digit year gives the empty time, which is 0.
    CTime date;
  } dates[] = {
      {"от 05/03/2020", BookDay(2020, 3, 5)},
      {"ДО 31.12.2019г", BookDay(2019, 12, 31)},
      {"с 05.03.2020", CTime()},
      {"05.03.20", CTime()},
  };
  for (const auto& d : dates)
    EXPECT_EQ(CalcSheet(Sheet({{"A1", d.text}}), kExcelWorkbookRoute).PermitDate("A1").GetTime(), d.date.GetTime())
        << d.text;

  // An exponent is read on the Excel route, while the office route gives 0 for the same text. Two
  // dashes together count as an empty cell but two dashes apart as a filled one, and 2,5 passes
  // the test for a coefficient of 2.
  const SheetTable table = Sheet({{"A1", "2,5Е-2"}, {"A2", "-- "}, {"A3", "- -"}, {"A4", "2,5"}});
  const CalcSheet excel(table, kExcelWorkbookRoute), office(table, kOfficeWorkbookRoute);
  EXPECT_DOUBLE_EQ(excel.Number("A1"), 0.025);
  EXPECT_EQ(office.Number("A1"), 0);
  EXPECT_FALSE(excel.Filled("A2"));
  EXPECT_TRUE(excel.Filled("A3"));
  EXPECT_TRUE(excel.CoefficientIs2("A4"));
  EXPECT_TRUE(excel.CoefficientNot1("A9"));  // an empty coefficient is 0
}

TEST_F(CalcWorkbook, StationarySheet) {
  SheetTable table = Sheet({{"AE7", "от 01.02.2019"}, {"DJ7", "до 31.12.2023"}, {"BR7", " 12-В "}, {"E20", " азота ДИОКСИД "},
                            {"E21", "Пыль без кода"}, {"DJ21", "2"}, {"E22", "Неизвестное"}, {"DQ22", "1,2"},
                            {"E58", "Углерод оксид"}, {"E94", "Углерод оксид"}});
  // The coefficient must be 1 in each row that counts. An empty cell reads as 0, which is not 1,
  // and would set UG, so the check for UG 0 below would fail.
  for (const char* c : {"DQ20", "DQ21", "DQ58", "DQ94"}) PutNumber(table, c, 1, "1");
  PutNumber(table, "AF20", 1.5, "1,5");
  PutNumber(table, "AM20", 2.0, "2");
  PutNumber(table, "AT20", 3.0, "3");
  PutNumber(table, "EZ20", 100.0, "100");
  PutNumber(table, "EE20", 10.0, "10");
  PutNumber(table, "EL20", 20.0, "20");
  // Rows 59 to 93 are 35 empty names: row 94 still counts; after 36 the table ends.
  for (const WorkbookRoute* route : {&kExcelWorkbookRoute, &kOfficeWorkbookRoute}) {
    period.clear();
    set.ReadStationarySheet(CalcSheet(table, *route), period, record);
    EXPECT_EQ(period.ST.RN, "12-В");
    EXPECT_EQ(period.ST.RS.GetTime(), BookDay(2019, 2, 1).GetTime());
    EXPECT_EQ(period.ST.R, 1);
    ASSERT_EQ(period.ST.rows.size(), 3u);
    const StationaryEmissionRow& row = period.ST.rows[0];
    EXPECT_EQ(row.C, 301);
    // The volume is the sum of AF and AM, 1.5 + 2.
    EXPECT_EQ(row.V, 3.5);
    EXPECT_EQ(row.M, 3.0);
    EXPECT_EQ(period.UO, 1);  // the row of code 0 sets it and adds nothing
    EXPECT_EQ(period.UG, 0);  // the unknown name's DQ is not read
    // The same sheet fills different fields: the Excel route takes the stated sum from EZ and
    // marks the row with H_P, the office route takes the separate payments from EE and EL and
    // leaves H_P at 0.
    if (route == &kExcelWorkbookRoute) {
      EXPECT_EQ(row.H_P, 1);
      EXPECT_EQ(row.S_P, 100.0);
      EXPECT_EQ(row.pay_norm, 0);
    } else {
      EXPECT_EQ(row.H_P, 0);
      EXPECT_EQ(row.pay_norm, 10.0);
      EXPECT_EQ(row.pay_temp, 20.0);
    }
  }
  Put(table, "E131", "Углерод оксид");  // 36 empty names before it: not read
  period.clear();
  set.ReadStationarySheet(CalcSheet(table, kExcelWorkbookRoute), period, record);
  EXPECT_EQ(period.ST.rows.size(), 3u);
  // E131 has no coefficient beside it, so reading that row would have set UG as well as added a
  // fourth row.
  EXPECT_EQ(period.UG, 0);
}

TEST_F(CalcWorkbook, MobileSheet) {
  // The fuel list of the fixture holds diesel alone, so code 1 for petrol does not come from it.
  // The third fuel is in neither place and makes no row.
  SheetTable table = Sheet({{"F13", "Бензин АИ-95"}, {"F14", "дизельное ТОПЛИВО"}, {"F15", "Мазут"}, {"DB15", "2"},
                            {"F20", "Бензин"}});
  PutNumber(table, "AN13", 4.0, "4");
  PutNumber(table, "ER13", 52.0, "52");
  for (const char* c : {"DP13", "DP14"}) PutNumber(table, c, 1, "1");
  for (const WorkbookRoute* route : {&kExcelWorkbookRoute, &kOfficeWorkbookRoute}) {
    period.clear();
    set.ReadMobileSheet(CalcSheet(table, *route), period, record);
    ASSERT_EQ(period.PRB.rows.size(), 2u);  // four empty fuels, F16 to F19, end the table
    EXPECT_EQ(period.PRB.rows[0].C, 1);
    EXPECT_EQ(period.PRB.rows[1].C, 2);
    EXPECT_EQ(period.PRB.rows[0].M, 4.0);
    EXPECT_EQ(period.UO, 0);  // the fuel of no code reads no further cell
    EXPECT_EQ(period.UG, 0);
    const bool excel = route == &kExcelWorkbookRoute;
    // The one payment column, ER, goes to S_P on the Excel route and to amount on the office
    // route.
    EXPECT_EQ(period.PRB.rows[0].S_P, excel ? 52.0 : 0.0);
    EXPECT_EQ(period.PRB.rows[0].amount, excel ? 0.0 : 52.0);
  }
}

TEST_F(CalcWorkbook, DischargeSheet) {
  SheetTable table = Sheet({{"BQ7", " 1,5 "}, {"E21", "Взвешенные вещества"}, {"E22", "вещество  без кода"}});
  PutNumber(table, "Y21", 2, "2");
  PutNumber(table, "AF21", 3, "3");
  PutNumber(table, "AM21", 6, "6");
  PutNumber(table, "DJ21", 1.25, "1,25");
  PutNumber(table, "DJ22", 1, "1");
  const struct {
    const char* al9;
    bool storm;
  } kinds[] = {{"-- ", false}, {"- -", true}};
  for (const auto& kind : kinds) {
    Put(table, "AL9", kind.al9);
    for (const WorkbookRoute* route : {&kExcelWorkbookRoute, &kOfficeWorkbookRoute}) {
      period.clear();
      // The year and the quarter have to be in the period before this reader runs, as it derives
      // the storm water dates from them: quarter 4 of 2020 gives 1 October to 31 December.
      period.Y = 2020;
      period.K = 4;
      set.ReadDischargeSheet(CalcSheet(table, *route), period, record);
      const DischargeBlock& block = kind.storm ? period.LV : period.VD;
      EXPECT_TRUE((kind.storm ? period.VD : period.LV).rows.empty());
      ASSERT_EQ(block.rows.size(), 2u);  // code 0 still makes a row
      EXPECT_EQ(block.rows[0].P, 2);
      EXPECT_EQ(block.rows[0].V, 6);
      EXPECT_EQ(block.rows[1].C, 0);
      // The coefficient comes from the first row; the 1 in DJ22 does not replace it.
      EXPECT_EQ(period.VK, 1.25);
      // The Excel route turns the comma of the permit number into a point and keeps the blanks,
      // the office route trims the blanks and keeps the comma.
      EXPECT_EQ(block.RN, route == &kExcelWorkbookRoute ? " 1.5 " : "1,5");
      EXPECT_EQ(block.R, kind.storm ? 1 : 0);
      EXPECT_EQ(block.RS.GetTime(), kind.storm ? BookDay(2020, 10, 1).GetTime() : 0);
      EXPECT_EQ(block.RE.GetTime(), kind.storm ? BookDay(2020, 12, 31).GetTime() : 0);
    }
  }
  period.clear();
  period.Y = 2019;
  period.K = 5;
  // AL9 still holds the filled mark of the last round, so this is storm water again. A quarter of
  // 5 stands for the whole year.
  set.ReadDischargeSheet(CalcSheet(table, kOfficeWorkbookRoute), period, record);
  EXPECT_EQ(period.LV.RS.GetTime(), BookDay(2019, 1, 1).GetTime());
  EXPECT_EQ(period.LV.RE.GetTime(), BookDay(2019, 12, 31).GetTime());
}

TEST_F(CalcWorkbook, WasteSheetsMakeAndCompleteTheRows) {
  SheetTable first = Sheet({{"BU8", " 77-00012-З "}, {"BP13", " - x"}, {"BP18", "--"}, {"Y31", "4 71 101 01 52 1"},
                            {"Y32", "9-1000000000-1-3"}, {"AL32", "3 класс"}, {"Y33", "12345"}, {"Y34", "1000000000003"},
                            {"Y35", "1"}, {"Y36", "2"}, {"Y37", "3"}, {"Y38", "4"}, {"Y39", "1000000000004"}});
  for (const WorkbookRoute* route : {&kExcelWorkbookRoute, &kOfficeWorkbookRoute}) {
    period.clear();
    // With 1 as the last argument the codes start in Y31; in the books with the heading in A3 they
    // start in Y30.
    set.ReadWasteSheet1(CalcSheet(first, *route), period, record, 1);
    const bool excel = route == &kExcelWorkbookRoute;
    // The spaced 11-digit code known to the catalogue makes a row on Excel only; four
    // codes of no accepted length in a row end the table.
    ASSERT_EQ(period.OT.rows.size(), excel ? 3u : 2u);
    const WasteRow& known = period.OT.rows[0];
    if (excel) {
      EXPECT_EQ(known.F, "");
      EXPECT_EQ(known.F4, "47110101521");
    }
    const WasteRow& old = period.OT.rows[excel ? 1 : 0];
    // Dashes are dropped and the 13 digits kept: "9-1000000000-1-3" becomes 9100000000013. Y33 has
    // five digits and is passed over, Y34 makes a row, and Y35 to Y38 end the table before Y39.
    EXPECT_EQ(old.F, "9100000000013");
    EXPECT_EQ(old.O, 3);
    EXPECT_EQ(old.GRORO, "77-00012-З");
    // Filled cells again: " - x" in BP13 sets the flag, "--" in BP18 leaves the other at 0.
    EXPECT_EQ(old.OnFacility, 1);
    EXPECT_EQ(old.RS, 0);
  }

  // Five rows: sheet 2 reads its rows 14 to 18, the i-th completing the i-th row.
  period.clear();
  // The second sheet adds no rows of its own, so the first must have been read before it. Five
  // empty rows stand for that result.
  period.OT.rows.resize(5);
  SheetTable second = Sheet({{"DE14", "0,3"}, {"CM15", "2"}});
  // Six values for five rows: the sixth, 15 in P19, has no row to complete and must not add one.
  for (int i = 0; i < 6; ++i) PutNumber(second, "P" + std::to_string(14 + i), 10 + i, "");
  PutNumber(second, "ET16", 99, "99");
  PutNumber(second, "DR16", 77, "77");
  set.ReadWasteSheet2(CalcSheet(second, kExcelWorkbookRoute), period, record);
  ASSERT_EQ(period.OT.rows.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(period.OT.rows[i].Base1, 10 + i);
  EXPECT_EQ(period.OT.rows[0].K03, 0.3);
  EXPECT_EQ(period.OT.rows[2].S_P, 99);
  EXPECT_EQ(period.OT.rows[2].H_P, 1);
  EXPECT_EQ(period.UO, 1);
  // Fresh rows, so that the values of the Excel round cannot satisfy the checks of the office
  // round.
  period.OT.rows.assign(5, WasteRow());
  set.ReadWasteSheet2(CalcSheet(second, kOfficeWorkbookRoute), period, record);
  EXPECT_EQ(period.OT.rows[2].pay_lim1, 77);
  EXPECT_EQ(period.OT.rows[2].H_P, 0);
}

TEST_F(CalcWorkbook, WastePassGivesClassesOnExcelAndIsSilentInABatch) {
  // Each code tries another source of the class. Y30 has no class cell and takes the 2 that ends
  // its code. Y31 says 5 in both places yet ends as 7, with the rate 15 in BC15. Y32 has 11 digits
  // and keeps its 7 from AL32. Y33 ends in a letter and takes its class, 3, from the rate 497 in
  // BC17.
  SheetTable first = Sheet({{"A3", kWaste1Heading}, {"Y30", "1000000000002"}, {"Y31", "1000000000005"}, {"AL31", "5"},
                            {"Y32", "47110101521"}, {"AL32", "7"}, {"Y33", "100000000000А"}});
  PutNumber(first, "CF32", 5, "5");
  // Placed 2 + 1, used 4, received 3: the rest is 4.
  for (const auto& [cell, value] : {std::pair{"BF30", 2.0}, {"BS30", 1.0}, {"DH30", 4.0}, {"CF30", 3.0}})
    PutNumber(first, cell, value, "");
  SheetTable second = Sheet({{"A3", kWaste2Heading}});
  PutNumber(second, "BC15", 15.0, "15");
  PutNumber(second, "BC17", 497.0, "497");
  for (const bool batch : {false, true}) {
    MessageRecorder messages;
    g_bBatchMode = batch;
    const PeriodData& excel = Read({first, second}, kExcelWorkbookRoute);
    ASSERT_EQ(excel.OT.rows.size(), 4u);
    EXPECT_EQ(excel.OT.rows[0].O, 2);
    EXPECT_EQ(excel.OT.rows[1].O, 7);
    EXPECT_EQ(excel.OT.rows[2].O, 7);
    EXPECT_EQ(excel.OT.rows[3].O, 3);  // a letter at the end: the class of the rate
    // 2 + 1 + 4 - 3 = 4. In the third row the same sum is -5, and the field stays 0 instead of
    // going negative.
    EXPECT_EQ(excel.OT.rows[0].RP, 4);
    EXPECT_EQ(excel.OT.rows[2].RP, 0);  // 5 received, nothing placed or used
    // The class 7 of the 11-digit code stays, and the code is named (the recalculation
    // after it has boxes of its own).
    const bool shown = std::find(messages.texts.begin(), messages.texts.end(), "47110101521") != messages.texts.end();
    EXPECT_EQ(shown, !batch);
    // In a batch the code goes to the error list under number 12 in place of the box, so the
    // finding is kept with nobody there to press a button.
    EXPECT_EQ(Lists(excel.PARAM.ERR, 12, "47110101521"), batch);
  }
  const PeriodData& office = Read({first, second}, kOfficeWorkbookRoute);
  // The office route skips the pass and accepts no code ending in a letter: the first row stays
  // without a class, the second keeps the 5 typed in AL31, and Y33 makes no row.
  ASSERT_EQ(office.OT.rows.size(), 3u);
  EXPECT_EQ(office.OT.rows[0].O, 0);
  EXPECT_EQ(office.OT.rows[1].O, 5);
}

namespace {

using Cells = std::vector<std::pair<const char*, const char*>>;

// Makes a UNO PropertyValue through the bridge of the service manager and sets its two fields. It
// clears the value it was given, so the caller must not clear that again, but the caller does own
// the returned variant.
VARIANT Property(CalcSession& session, const char* name, VARIANT value) {
  VARIANT type = ArgText("com.sun.star.beans.PropertyValue"), property;
  VariantInit(&property);
  CalcSession::AutoWrap(DISPATCH_METHOD, &property, session.serviceManager, u"Bridge_GetStruct", {type});
  VARIANT text = ArgText(name);
  CalcSession::AutoWrap(DISPATCH_PROPERTYPUT, nullptr, property.pdispVal, u"Name", {text});
  CalcSession::AutoWrap(DISPATCH_PROPERTYPUT, nullptr, property.pdispVal, u"Value", {value});
  for (VARIANT* v : {&type, &text, &value}) VariantClear(v);
  return property;
}

// A workbook made by the office suite, one sheet per list of cells ("#" before a
// number), stored in the format of the filter.
void MakeWorkbook(const std::string& path, const char* filter, const std::vector<Cells>& sheets) {
  CalcSession s;
  ASSERT_TRUE(s.Connect());
  s.Open(true, "private:factory/scalc");
  // Starts at 1 because the new document already has its first sheet.
  for (size_t i = 1; i < sheets.size(); ++i) {
    VARIANT name = ArgText(("Лист" + std::to_string(i + 1)).c_str());
    // Arguments go to IDispatch last first, so the position stands before the name here, and the
    // property array before the address in storeToURL below.
    CalcSession::AutoWrap(DISPATCH_METHOD, nullptr, s.sheets.pdispVal, u"insertNewByName", {ArgLong(LONG(i)), name});
    VariantClear(&name);
  }
  for (size_t i = 0; i < sheets.size(); ++i) {
    s.GetSheet(int(i));
    for (const auto& [cell, text] : sheets[i]) {
      if (text[0] == '#') s.SetValue(cell, std::stod(text + 1));
      else s.SetString(cell, text);
    }
  }
  VARIANT store;
  store.vt = VT_ARRAY | VT_DISPATCH;
  store.parray = SafeArrayCreateVector(VT_DISPATCH, 0, 1);
  VARIANT property = Property(s, "FilterName", ArgText(filter));
  const LONG first = 0;
  // The array takes its own reference to the object, which is why the variant can be cleared right
  // after and the array freed later with store.
  SafeArrayPutElement(store.parray, &first, property.pdispVal);
  VariantClear(&property);
  VARIANT url = ArgText(MakeFileUrl(path.c_str()));
  CalcSession::AutoWrap(DISPATCH_METHOD, nullptr, s.document.pdispVal, u"storeToURL", {store, url});
  VariantClear(&store);
  VariantClear(&url);
  s.Close();
  s.ReleaseAll();
}

// A full set of sheets in the order title, stationary, both waste sheets and a second stationary
// one, which has to give the duplicate note. Numbers are written as real numbers, so the test
// covers reading them back as shown texts.
const std::vector<Cells> kBook = {
    {{"A7", "Расчет"}, {"AL9", "#2"}, {"BP9", "#20"}, {"AE17", "ООО Лес"}, {"BG23", "77"}, {"BJ23", "01234567"}},
    {{"A5", kStationaryHeading}, {"E20", "Азота диоксид"}, {"AF20", "#1.5"}, {"AM20", "#2"}, {"EZ20", "#100"},
     {"EE20", "#10"}, {"DJ7", "31.12.2023"}},
    {{"A3", kWaste1Heading}, {"Y30", "1000000000002"}},
    {{"A3", kWaste2Heading}, {"ET14", "#7"}},
    {{"A5", kStationaryHeading}},
};

// Reports that there is no Excel, which sends the import on to the office suite when open_office
// allows it.
SheetReadResult NoExcel(const CString&, std::vector<SheetTable>&, const SheetLimits&) { return SheetReadResult::kNoOffice; }

}  // namespace

TEST_F(CalcWorkbook, WorkbooksOfTheOfficeReadOnBothRoutes) {
  MessageRecorder messages;
  const struct {
    const char* file;
    const char* filter;
    bool excel;
  } books[] = {
      {"расчет.xlsx", "Calc MS Excel 2007 XML", true},
      {"расчет.ods", "calc8", false},
  };
  for (const auto& book : books) {
    const std::string path = dir.file(book.file);
    MakeWorkbook(path, book.filter, kBook);
    // Without a test reader the first file is read on the Excel route, as srcKind 3 confirms
    // below; the second is forced on to the office route.
    SetWorkbookReader(book.excel ? nullptr : NoExcel);
    _PODRINFO.open_office = 1;
    set._clear();
    set._import(path.c_str(), 1, 0, 0, 0, true);
    ASSERT_EQ(set.zERA_v.size(), 1u) << book.file;
    const EnterpriseData& obj = set.zERA_v[0].OBJ;
    ASSERT_EQ(obj.OTP_v.size(), 1u);
    const PeriodData& p = obj.OTP_v[0];
    EXPECT_EQ(obj.srcKind, book.excel ? 3 : 0);
    // The two boxes give ten digits, 7701234567, and the importer pads them with zeros on the left
    // to twelve.
    EXPECT_EQ(obj.INN, "007701234567");
    EXPECT_EQ(obj.YN, "ООО Лес");
    EXPECT_EQ(p.K, 2);  // numbers read as the texts they show
    EXPECT_EQ(p.Y, 2020);
    EXPECT_EQ(p.PARAM._srcFile, path);
    EXPECT_EQ(Listed(p.PARAM._notes, 8), (std::vector<std::pair<int, std::string>>{{3, "Дублирование листа Стационарные!"}}));
    ASSERT_EQ(p.ST.rows.size(), 1u);
    EXPECT_EQ(p.ST.R, 1);
    EXPECT_EQ(p.ST.rows[0].V, 3.5);
    EXPECT_EQ(p.ST.rows[0].S_P, book.excel ? 100 : 0);
    ASSERT_EQ(p.OT.rows.size(), 1u);
    EXPECT_EQ(p.OT.rows[0].S_P, book.excel ? 7 : 0);
    EXPECT_EQ(p.OT.rows[0].O, book.excel ? 2 : 0);
    EXPECT_TRUE(set.importErrors.empty());
  }
}

TEST_F(CalcWorkbook, AFileThatGivesNoWorkbookIsNamedAndAddsNoItem) {
  const std::string path = dir.file("испорчена.xlsx");
  // The file begins with the ZIP signature, so its first bytes look like those of a real .xlsx and
  // the failure comes from what follows.
  WriteBytes(path, "PK\x03\x04 not a workbook");
  const std::string named = "Не удалось прочитать книгу: " + path;
  for (const bool excel : {true, false}) {
    SetWorkbookReader(excel ? nullptr : NoExcel);
    _PODRINFO.open_office = 1;
    for (const bool quiet : {false, true}) {
      MessageRecorder messages;
      // Also empties importErrors; otherwise the error of a quiet round would still be there in
      // the loud round of the other route.
      set._clear();
      set._import(path.c_str(), 1, 0, 0, 0, quiet);
      EXPECT_TRUE(set.zERA_v.empty()) << excel;
      if (quiet) {
        EXPECT_TRUE(messages.texts.empty()) << excel;
        EXPECT_EQ(set.importErrors, std::vector<CString>{named.c_str()}) << excel;
      } else {
        ASSERT_FALSE(messages.texts.empty()) << excel;
        // Only the last box is compared, since a route may show messages of its own before the
        // file is named.
        EXPECT_EQ(messages.texts.back(), named) << excel;
        EXPECT_TRUE(set.importErrors.empty());
      }
    }
  }
  // Without Excel and without the office suite's permission nothing is read.
  SetWorkbookReader(NoExcel);
  // With the suite not permitted, the one message is about the failed start and does not name the
  // file. A quiet import again moves it from the box to importErrors.
  _PODRINFO.open_office = 0;
  for (const bool quiet : {false, true}) {
    MessageRecorder messages;
    set._clear();
    set._import(path.c_str(), 1, 0, 0, 0, quiet);
    EXPECT_TRUE(set.zERA_v.empty());
    EXPECT_EQ(messages.texts, quiet ? std::vector<std::string>() : std::vector<std::string>{"Ошибка запуска: Excel."});
    EXPECT_EQ(set.importErrors.size(), quiet ? 1u : 0u);
  }
}
