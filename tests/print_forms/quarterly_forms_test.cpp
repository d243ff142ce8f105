#include <gtest/gtest.h>

#include <algorithm>

#include "calc/storm_runoff.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "office/forms/cplat182.h"
#include "office/forms/inventory_calc_report.h"
#include "office/forms/othod182.h"
#include "office/forms/peredv182.h"
#include "office/forms/print_drivers.h"
#include "office/forms/section182.h"
#include "office/forms/storm_water_calc.h"
#include "platform/office/office_process.h"
#include "print_forms/form_test_support.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"
#include "test_support.h"

using namespace form_test;

namespace quarterly_forms_test {

_ACCRUAL_REC Accrual(const char* kbk, const char* oktmo) {
  _ACCRUAL_REC r;
  r.kbk = kbk;
  r.parent_oktmo = oktmo;
  r.M = "22701000001";
  r.O = "22401000000";
  r.mun_name = "г. Нижний Новгород";
  r.site_name = "Цех №1";
  return r;
}

MobileSourceRow Fuel(const char* name, double amount, int16_t year) {
  MobileSourceRow row;
  row.fuel_name = name;
  row.fuel_unit = "тонна";
  row.M = 2.5;
  row._N = 10;
  row._Y = year;
  row.amount = amount;
  return row;
}

template <typename Row>
Row Pollutant(const char* name, double p, double v, double n, int16_t year) {
  Row row;
  row.ref_name = name;
  row.P = p;
  row.V = v;
  row.M = 3;
  row.mass_norm = 1;
  row.mass_temp = 1.5;
  row.mass_over = 0.5;
  row._N = n;
  row._Y = year;
  row.pay_norm = 10;
  row.pay_temp = 20;
  row.pay_over = 30.5;
  return row;
}

int Count(const std::string& text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

}  // namespace quarterly_forms_test

using namespace quarterly_forms_test;

// The connection of a print: the user's checks off while it runs and given back, a new
// section with the orientation it had, landscape for the last section only, a further
// document for a second print; a session never opened and a machine without an office.
TEST(WordConnection, ChecksSectionsOrientationAndRelease) {
  Templates templates;
  MessageRecorder messages;
  auto checks = [](BOOL spelling, BOOL grammar, bool set) {
    WordDriver app;
    EXPECT_TRUE(app.CreateDispatch("Word.Application"));
    WordDriver options(WordDispOptions(app));
    if (set) {
      WordDispPut276(options, spelling);
      WordDispPut277(options, grammar);
    }
    return std::make_pair(WordDispGet276(options), WordDispGet277(options));
  };
  checks(1, 0, true);
  _DECL_CALC decl = Declaration(2020, 3);
  const std::string first = Print(decl, [&] {
    EXPECT_EQ(checks(0, 0, false), std::make_pair(0, 0));
    DeclWord(decl)->GoToEnd();
    DeclWord(decl)->SetOrientationAtEnd(1);
  });
  EXPECT_EQ(checks(0, 0, false), std::make_pair(1, 0));
  const std::string second = Print(decl, [&] { DeclWord(decl)->GoToEnd(); });
  EXPECT_NE(first, second);
  {
    ShownForm doc(first);
    EXPECT_EQ(doc.Layout(), "S");
    EXPECT_FALSE(doc.LandscapeAtStart());
    EXPECT_TRUE(doc.LandscapeAtEnd());
  }
  {
    ShownForm doc(second);
    EXPECT_EQ(doc.Layout(), "S");
    EXPECT_FALSE(doc.LandscapeAtEnd());
  }
  WordSession never;
  never.Release();
  EXPECT_EQ(never.Application, nullptr);
  EXPECT_EQ(checks(0, 0, false), std::make_pair(1, 0));
  checks(1, 1, true);
  OfficeProcess::SetMissing(true);
  WordSession none;
  EXPECT_FALSE(none.OpenDot(FormTemplatePath("vorun.dot")));
  EXPECT_EQ(none.Application, nullptr);
  OfficeProcess::SetMissing(false);
  EXPECT_TRUE(messages.texts.empty());
}

// Three accrual lines: three sheets with plain page breaks, amounts over dashes, the
// subdivision lines only with their flag.
TEST(Cplat182, SheetsAmountsAndSubdivision) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2020, 3);
  decl.form_flag_3 = 1;
  _ACCRUAL_REC a = Accrual("  04811201010016000120 ", "227010");
  a.total = 0.5;
  a.VP = -3;
  a.VV = 45678.9;
  a.payable = 1234.567;
  _ACCRUAL_REC b = Accrual("04811201030016000120", "22701000001");
  b.OL = 12.5;
  g_bKeepRunning = 1;
  int32_t printed = -1;
  const std::string path = Print(decl, [&] {
    printed = PrintCplat182(decl, {a, b, b});
    EXPECT_EQ(decl.int_a, 4);
    DeclWord(decl)->GoToEnd();
    decl.form_flag_2 = 1;
    EXPECT_EQ(PrintCplat182(decl, {b}), 1);
    EXPECT_EQ(PrintCplat182(decl, {}), 0);
  });
  EXPECT_EQ(printed, 3);
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_EQ(doc.Layout(), "TTTTPTTTTPTTTTSTTTT");
  EXPECT_EQ(doc.Boxes(1, 0, 1, 2, 3) + "|" + doc.Boxes(9, 0, 1, 2, 3) + "|" + doc.Boxes(13, 0, 1, 2, 3),
            "--2|--4|--5");
  EXPECT_EQ(doc.Boxes(2, 1, 1, 1, 20), "04811201010016000120");
  EXPECT_EQ(doc.Boxes(2, 2, 1, 1, 11), "227010-----");
  EXPECT_EQ(doc.Boxes(6, 2, 1, 1, 11), "22701000---");
  const std::string amounts[] = {"--------0.50", "-------" "-3.00", "----45678.90"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(doc.Boxes(2, 3 + k, 1, 1, 12), amounts[k]) << k;
  for (int k : {13, 14, 15}) EXPECT_EQ(doc.Boxes(2, k, 1, 1, 12), "--------0.00") << k;
  EXPECT_EQ(doc.Boxes(2, 16, 1, 1, 12), "-----1234.57");
  EXPECT_EQ(doc.Boxes(6, 11, 1, 1, 12), "-------12.50");
  EXPECT_EQ(doc.Cell(3, 0, 1, 1), "Сидоров С. С.");
  EXPECT_EQ(doc.Boxes(3, 1, 1, 1, 10), kDate);
  EXPECT_EQ(doc.Cell(4, 0, 1, 1) + "|" + doc.Cell(4, 0, 2, 1), "|");
  EXPECT_EQ(doc.Cell(16, 0, 1, 1), "Организация (подразделение): Цех №1");
  EXPECT_EQ(doc.Cell(16, 0, 2, 1).rfind("ОКТМО: 22701000001, ОКАТО: 22401000000 г. Нижний Новгород\n"
                                        "Бюджетополучатель: ОКТМО: ",
                                        0),
            0u)
      << doc.Cell(16, 0, 2, 1);
  g_bKeepRunning = 0;
}

// The mobile form, which serves a year too: the pattern row, the OKTMO over zeros, the
// coefficients by their flags and years, a copy and a sheet per item.
TEST(Peredv182, RowsOktmoFactorsAndCopies) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2019, 5);
  decl.form_flag_3 = 1;
  decl.items.push_back(Item(2019, 5));
  decl.items.push_back(Item(2019, 5));
  _DECL_OBJ_CALC& one = decl.items[0];
  one.M = "227010";
  one._A = 1.2;
  one.UO = 1;
  one._O = 2;
  one._I2005 = 1.19;
  one.PR.rows = {Fuel("Бензин", 1.25, 2005)};
  decl.items[2].PR.rows = {Fuel("Дизельное топливо", 1, 2004), Fuel("Газ", 2.5, 2003), Fuel("Мазут", 3, 2005)};
  decl.items[2]._I2003 = 1.5;
  g_bKeepRunning = 1;
  bool printed = false;
  const std::string path = Print(decl, [&] { printed = PrintMobileForms(decl); });
  EXPECT_TRUE(printed);
  EXPECT_EQ(decl.int_a, 3);
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_EQ(doc.Layout(), "TTTTSTTTT");
  EXPECT_EQ(doc.Boxes(1, 0, 1, 2, 3) + "|" + doc.Boxes(5, 0, 1, 2, 3), "  2|  3");
  EXPECT_EQ(doc.Boxes(2, 0, 1, 2, 11) + "|" + doc.Boxes(6, 0, 1, 2, 11), "22701000000|00000000000");
  EXPECT_EQ(doc.Rows(4, 0), 3);
  std::string row;
  for (int c = 1; c <= 10; ++c) row += doc.Cell(4, 0, 2, c) + "|";
  EXPECT_EQ(row, "1|Бензин|2,5|тонна|10|1,2|2|1|1,19|1,25|");
  EXPECT_EQ(doc.Cell(4, 0, 3, 10), "1,25");
  EXPECT_EQ(doc.Rows(8, 0), 5);
  EXPECT_EQ(doc.Cell(8, 0, 2, 7) + doc.Cell(8, 0, 2, 9) + doc.Cell(8, 0, 3, 9) + doc.Cell(8, 0, 4, 1),
            "1-1,53");
  EXPECT_EQ(doc.Cell(8, 0, 5, 10), "6,50");
  g_bKeepRunning = 0;
}

// The stationary form: one row in the pattern row, no permit, the rate and coefficient
// rules, the mark by the number of items, the sheet number in blanks.
TEST(Section182, StationaryRowsPermitAndMarks) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2020, 3);
  decl.form_flag_3 = 1;
  decl.int_a = 44;
  decl.items.push_back(Item(2020, 3));
  using R = StationaryEmissionRow;
  _DECL_OBJ_CALC& lone = decl.items[0];
  lone._A = 1.5;
  lone._I2005 = 1.2;
  lone.ST.rows = {Pollutant<R>("Азота диоксид", 1, 2, 138.8, 2005)};
  _DECL_OBJ_CALC& three = decl.items[1];
  three.name = "Котельная";
  three.address = "ул. Заводская, 1";
  three.UO = 1;
  three._O = 2;
  three.UG = 1;
  three._G = 1.2;
  three._I2003 = 1.3;
  three.ST.R = 1;
  three.ST.RN = "77-1";
  three.ST.RS = Midnight(2020, 1, 1);
  three.ST.RE = Midnight(2024, 12, 31);
  three.ST.rows = {Pollutant<R>("Сажа", 0, 1, 50, 2003), Pollutant<R>("Пыль", 2, 2, -1, 0),
                   Pollutant<R>("--", 2, 3.5, 0, 2005)};
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { EXPECT_TRUE(PrintStationaryForms(decl)); });
  EXPECT_EQ(decl.int_a, 46);
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_EQ(doc.Layout(), "TTTTTTSTTTTTT");
  EXPECT_EQ(doc.Boxes(1, 0, 1, 2, 3) + "|" + doc.Boxes(7, 0, 1, 2, 3), " 45| 46");
  EXPECT_EQ(doc.Cell(2, 0, 1, 2) + doc.Cell(2, 0, 1, 4) + doc.Cell(2, 0, 1, 6), "---");
  EXPECT_EQ(doc.Cell(3, 0, 1, 1) + "|" + doc.Cell(3, 0, 1, 4), "V|");
  EXPECT_EQ(doc.Cell(4, 0, 1, 2) + "|" + doc.Cell(4, 0, 2, 2), "ООО \"Волга\"|603000, г. Нижний Новгород");
  EXPECT_EQ(doc.Rows(6, 0), 3);
  std::string row;
  for (int c = 1; c <= 20; ++c) row += doc.Cell(6, 0, 2, c) + "|";
  EXPECT_EQ(row, "1|Азота диоксид|тонна|-|-|3|1|1,5|0,5|138,8|694|5|1,5|1|1|1,2|10,00|20,00|30,50|60,50|");
  EXPECT_EQ(doc.Cell(6, 0, 3, 17) + "|" + doc.Cell(6, 0, 3, 20), "10,00|60,50");
  // The second item: its permit, the norm and limit rules, the rates, the year's index.
  EXPECT_EQ(doc.Cell(8, 0, 1, 2) + "|" + doc.Cell(8, 0, 1, 4) + "|" + doc.Cell(8, 0, 1, 6),
            "01.01.2020|77-1|31.12.2024");
  EXPECT_EQ(doc.Cell(10, 0, 1, 2), "Котельная");
  EXPECT_EQ(doc.Rows(12, 0), 5);
  EXPECT_EQ(doc.Cell(12, 0, 2, 4) + doc.Cell(12, 0, 2, 5) + "|" + doc.Cell(12, 0, 3, 4) + doc.Cell(12, 0, 3, 5),
            "-1|2-");
  EXPECT_EQ(doc.Cell(12, 0, 2, 14) + "|" + doc.Cell(12, 0, 2, 15) + "|" + doc.Cell(12, 0, 2, 16), "2|1,2|1,3");
  EXPECT_EQ(doc.Cell(12, 0, 3, 10) + doc.Cell(12, 0, 3, 11) + doc.Cell(12, 0, 3, 12) + doc.Cell(12, 0, 3, 16),
            "--5-");
  EXPECT_EQ(doc.Cell(12, 0, 4, 2) + "|" + doc.Cell(12, 0, 4, 5) + "|" + doc.Cell(12, 0, 4, 10), "--|1,5|-");
  EXPECT_EQ(doc.Cell(12, 0, 5, 17) + "|" + doc.Cell(12, 0, 5, 20), "30,00|181,50");
  g_bKeepRunning = 0;
}

// The discharge form: storm water with its mark and "1" for suspended matter, discharges
// with VK on code 1; numbering off still counts; cancel and a run already stopped.
TEST(Section182, DischargesStormWaterAndCancel) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2020, 3);
  using R = DischargeRow;
  _DECL_OBJ_CALC& item = decl.items[0];
  item._V = 1.1;
  item.VK = 1.5;
  item.VD.rows = {Pollutant<R>("Взвешенные вещества", 1, 2, 10, 2005), Pollutant<R>("Нефтепродукты", 1, 2, 10, 0)};
  item.VD.rows[0].C = 1;
  item.LV.R = 1;
  item.LV.RN = "Л-1";
  item.LV.rows = {item.VD.rows[0]};
  StopAt stop(0);
  g_bKeepRunning = 1;
  bool stopped = true, notRun = true;
  const std::string path = Print(decl, [&] {
    EXPECT_TRUE(PrintSbros182(decl, 0, true));
    DeclWord(decl)->GoToEnd();
    EXPECT_TRUE(PrintSbros182(decl, 0, false));
    DeclWord(decl)->GoToEnd();
    decl.wait_window = &stop;
    stopped = PrintSbros182(decl, 0, false);
    decl.wait_window = nullptr;
    DeclWord(decl)->GoToEnd();
    EXPECT_EQ(g_bKeepRunning, 0);
    notRun = PrintSbros182(decl, 0, false);
  });
  EXPECT_FALSE(stopped);
  EXPECT_FALSE(notRun);
  EXPECT_EQ(decl.int_a, 5);
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_EQ(doc.Layout(), "TTTTTTSTTTTTTSTTTTTTSTTTTTT");
  EXPECT_EQ(doc.Boxes(1, 0, 1, 2, 3), "");
  EXPECT_EQ(doc.Cell(2, 0, 1, 4) + "|" + doc.Cell(3, 0, 1, 1) + doc.Cell(3, 0, 1, 4), "Л-1|V");
  EXPECT_EQ(doc.Cell(6, 0, 2, 11) + doc.Cell(6, 0, 2, 12) + doc.Cell(6, 0, 2, 14), "51,11");
  EXPECT_EQ(doc.Cell(6, 0, 3, 16) + "|" + doc.Cell(6, 0, 3, 19), "10,00|60,50");
  EXPECT_EQ(doc.Cell(8, 0, 1, 2) + "|" + doc.Cell(9, 0, 1, 1) + doc.Cell(9, 0, 1, 4), "-|V");
  EXPECT_EQ(doc.Cell(12, 0, 2, 3) + doc.Cell(12, 0, 2, 14) + "|" + doc.Cell(12, 0, 3, 14) + doc.Cell(12, 0, 3, 15),
            "-1,5|1-");
  EXPECT_EQ(doc.Cell(12, 0, 4, 19), "121,00");
  // Stopped at the second row: the first written, no totals.
  EXPECT_EQ(doc.Cell(18, 0, 2, 2) + "|" + doc.Cell(18, 0, 3, 2) + "|" + doc.Cell(18, 0, 4, 2) + doc.Cell(18, 0, 4, 19),
            "Взвешенные вещества||Итого:");
  // Stopped before it began: the header written, the rows made, none filled.
  EXPECT_EQ(doc.Cell(22, 0, 1, 2), "ООО \"Волга\"");
  EXPECT_EQ(doc.Rows(24, 0), 4);
  EXPECT_EQ(doc.Cell(24, 0, 2, 1), "");
}

// The quarterly waste form: an empty block prints both parts, the catalogue's name and
// code, the facility's number, marks and source line, part II padded to part I's rows.
TEST(Othod182, PartsRowsFacilityAndCatalogue) {
  Templates templates;
  MessageRecorder messages;
  OneWasteCatalog catalog;
  _DECL_CALC decl = Declaration(2020, 2);
  decl.form_flag_2 = 1;
  _DECL_OBJ_CALC& item = decl.items[0];
  item.name = "Цех";
  item.address = "ул. Заводская, 1";
  item._P = 1.5;
  item._I2005 = 1.1;
  WasteGroup empty;
  empty.place.GRORO = "52-00001";
  WasteGroup rows;
  rows.block.R = 1;
  rows.block.RN = "Л-12";
  rows.place.i = 1;
  rows.place.razm_spec = 1;
  rows.place.n = "Полигон";
  _WSO_PLACE place;
  place.GN = "52-00002";
  rows.place.goro_v = {place, place};
  rows.place.goro_v[1].GN = "52-00009";
  WasteRow known;
  known.F = "9120040001004";
  known.O = 7;
  known.mass_lim1 = 2;
  known.prev_in_lim = 1;
  known._N = 95;
  known._Y = 2004;
  known.K03 = 1;
  known.k_over = 5;
  known.pay_lim1 = 190;
  WasteRow named = known;
  named.SN = "Отходы очистки накопительных емкостей для хранения нефтепродуктов";
  named._Y = 2005;
  WasteRow unknown = known;
  unknown.F = "99999999999";
  rows.block.rows = {known, named, unknown};
  item.waste_groups = {empty, rows};
  decl.n_waste_groups = 2;
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { PrintWasteForms(decl); });
  EXPECT_EQ(decl.int_a, 5);
  const std::vector<WasteRow>& printed = decl.items[0].waste_groups[1].block.rows;
  EXPECT_EQ(printed[0].F4 + "|" + printed[2].F4, "73310001724|");
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_EQ(doc.Layout(), "TTTTSTTTSTTTTSTTT");
  // The empty block: the facility's register number, the marks, zero totals in row 2.
  EXPECT_EQ(doc.Cell(2, 0, 2, 2) + "|" + doc.Cell(2, 0, 6, 1), "52-00001|");
  EXPECT_EQ(doc.Cell(2, 2, 1, 1) + doc.Cell(2, 2, 1, 4) + doc.Cell(2, 2, 4, 1) + doc.Cell(2, 2, 4, 4), "V--V");
  EXPECT_EQ(doc.Cell(2, 1, 1, 1) + doc.Cell(2, 1, 1, 3), "--");
  EXPECT_EQ(doc.Rows(4, 0), 2);
  EXPECT_EQ(doc.Cell(7, 0, 2, 13) + doc.Cell(7, 0, 2, 14) + doc.Cell(7, 0, 2, 15), "0,000,000,00");
  // The rows: the last place's number, the source line, the catalogue.
  EXPECT_EQ(doc.Cell(9, 0, 2, 2) + "|" + doc.Cell(9, 0, 3, 2) + "|" + doc.Cell(9, 1, 1, 3), "52-00009|Полигон|Л-12");
  EXPECT_EQ(doc.Cell(9, 0, 6, 1) + "|" + doc.Cell(9, 0, 6, 2), "* Источник образования отходов|Цех. ул. Заводская, 1");
  EXPECT_EQ(doc.Cell(9, 2, 1, 4) + doc.Cell(9, 2, 4, 1), "VV");
  EXPECT_EQ(doc.Rows(11, 0), 4);
  std::string row;
  for (int c = 1; c <= 8; ++c) row += doc.Cell(11, 0, 2, c) + "|";
  EXPECT_EQ(row, "1|мусор от офисных помещений|73310001724|тонна|5|-|2|-|");
  EXPECT_EQ(doc.Cell(11, 0, 4, 2) + "|" + doc.Cell(11, 0, 4, 3), "99999999999 НЕ НАЙДЕН!|99999999999");
  // Part II: the coefficients, the padding of the wrapped name, the totals.
  row.clear();
  for (int c = 1; c <= 15; ++c) row += doc.Cell(14, 0, 2, c) + "|";
  EXPECT_EQ(row, "1|2|2|-|-|95|5|1,5|-|1|1|1|190,00|0,00|190,00|");
  EXPECT_EQ(doc.Cell(14, 0, 3, 10), "1,1");
  EXPECT_EQ(doc.Cell(14, 0, 3, 2), "2\n");  // the name takes two lines in the form's 7 points
  EXPECT_EQ(doc.Cell(14, 0, 4, 2), "2");
  EXPECT_EQ(doc.Cell(14, 0, 5, 13) + "|" + doc.Cell(14, 0, 5, 15), "570,00|570,00");
  g_bKeepRunning = 0;
}

// A quarter placed over the limit that the year's earlier placements used up, at a Kst of
// 0.5: part I states the quarter's masses as part II does, and part II's rate and factors
// multiply out to its payment.
TEST(Othod182, TheLimitLinesAddUpAndTheFactorsGiveTheSum) {
  Templates templates;
  MessageRecorder messages;
  OneWasteCatalog catalog;
  _DECL_CALC decl = Declaration(2015, 2);
  _DECL_OBJ_CALC& item = decl.items[0];
  item._P = 1.5;
  WasteGroup group;
  group.block.R = 1;
  WasteRow row;
  row.F = "9120040001004";
  row.O = 4;
  row.OS = 10;
  row.LR = 10;
  row.prev_in_lim = 10;
  row.mass_over = 10;
  row._N = 95;
  row.K03 = 1;
  row.k_over = 5;
  row.KST = 0.5;
  row.pay_over = 10 * 95 * 5 * 1.5 * 0.5;
  group.block.rows = {row};
  item.waste_groups = {group};
  decl.n_waste_groups = 1;
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { PrintWasteForms(decl); });
  g_bKeepRunning = 0;
  ShownForm doc(path);
  // Part I: nothing within the limit this quarter, the whole 10 t over it.
  EXPECT_EQ(doc.Cell(4, 0, 2, 7) + "|" + doc.Cell(4, 0, 2, 8) + "|" + doc.Cell(4, 0, 2, 9), "-|10|10");
  // Part II: all placed = within + over, and rate x factors x mass = payment.
  EXPECT_EQ(doc.Cell(7, 0, 2, 2) + "|" + doc.Cell(7, 0, 2, 3) + "|" + doc.Cell(7, 0, 2, 4), "10|-|10");
  double product = ReadDecimalText(doc.Cell(7, 0, 2, 4).c_str(), true);
  for (int c : {6, 7, 8, 10, 12}) product *= ReadDecimalText(doc.Cell(7, 0, 2, c).c_str(), true);
  EXPECT_EQ(doc.Cell(7, 0, 2, 12), "0,5");
  EXPECT_DOUBLE_EQ(product, ReadDecimalText(doc.Cell(7, 0, 2, 14).c_str(), true));
  EXPECT_EQ(doc.Cell(7, 0, 2, 14), "3562,50");
  EXPECT_EQ(doc.Cell(7, 0, 2, 15), "3562,50");
}

// The drivers: the first item's quarter chooses every item's forms, empty items give no
// form and no break, waste entries are separated however many forms they print, the
// title comes from the first item; the sites window's rule breaks only after a print.
TEST(PrintDrivers, QuarterChoosesFormsAndSeparators) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2020, 3);
  decl.items.push_back(Item(2018, 5));
  decl.items.push_back(Item(2021, 5));
  _DECL_OBJ_CALC& first = decl.items[0];
  _DECL_OBJ_CALC& second = decl.items[1];
  _DECL_OBJ_CALC& third = decl.items[2];
  first.charges = {Accrual("04811201010016000120", "22701000")};
  second.charges = first.charges;
  first.ST.rows = {Pollutant<StationaryEmissionRow>("Сажа", 1, 2, 10, 2005)};
  third.ST.rows = first.ST.rows;
  first.PR.rows = {Fuel("Бензин", 1, 2005)};
  second.VD.rows = {Pollutant<DischargeRow>("Нефтепродукты", 1, 2, 10, 2005)};
  third.LV.rows = second.VD.rows;
  second.waste_groups.resize(2);
  third.waste_groups.resize(1);
  decl.n_stationary = 2;
  decl.n_mobile = decl.n_discharge = decl.n_storm = 1;
  decl.n_waste_groups = 3;
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { PrintFullReport(decl, false); });
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  {
    ShownForm doc(path);
    const std::string layout = doc.Layout();
    const size_t title = layout.find('S');
    ASSERT_NE(title, std::string::npos);
    EXPECT_EQ(layout.substr(title),
              "S" "TTTT" "S" "TTTT" "S"         // the payment sheets of the first two items
              "S"                               // the sections begin
              "TTTTTT" "S" "TTTTTT" "S"         // stationary sources of the first and third
              "TTTT" "S"                        // mobile sources
              "TTTTTT" "S" "TTTTTT" "S"         // discharges, storm water
              "TTTTSTTT" "S" "TTTTSTTT" "S" "TTTTSTTT");
    EXPECT_EQ(doc.Cell(1, 0, 1, 2), "3");  // the quarter's title page
    const int t = Count(layout.substr(0, title), 'T') + 8;
    EXPECT_EQ(doc.Cell(t + 6, 0, 1, 3) + "|" + doc.Cell(t + 12, 0, 1, 3), "Ед. изм.|Ед. изм.");
    EXPECT_EQ(doc.Cell(t + 22, 0, 1, 3) + "|" + doc.Cell(t + 28, 0, 1, 3),
              "Норматив допустимых сбросов|Норматив допустимых сбросов");
    EXPECT_TRUE(doc.LandscapeAtEnd());
  }
  // A section whose driver printed nothing: the sites window's rule leaves out its break.
  _DECL_CALC sites = Declaration(2020, 3);
  sites.n_stationary = sites.n_mobile = 1;
  sites.items[0].PR.rows = first.PR.rows;
  std::string layouts[2];
  for (bool rule : {false, true}) {
    _DECL_CALC run = sites;
    layouts[rule] = [&] {
      ShownForm doc(Print(run, [&] { PrintFullReport(run, rule); }));
      return doc.Layout();
    }();
  }
  EXPECT_EQ(layouts[0].substr(layouts[0].find('S')), "SSSTTTT");
  EXPECT_EQ(layouts[1].substr(layouts[1].find('S')), "SSTTTT");
  g_bKeepRunning = 0;
}

// A yearly declaration with its yearly step: items without charges print no payment
// form and the payment forms stand without breaks between them.
TEST(PrintDrivers, YearlyPaymentsWithoutBreaks) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2018, 5);
  decl.with_payments = 1;
  decl.items.push_back(Item(2018, 5));
  decl.items.push_back(Item(2018, 5));
  decl.items[0].charges = {Accrual("04811201010016000120", "22701000")};
  decl.items[2].charges = decl.items[0].charges;
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { PrintPaymentCalcForms(decl); });
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_EQ(doc.Layout(), "TT");
  g_bKeepRunning = 0;
}

namespace quarterly_forms_test {

AirInvVid Process(int32_t number, const char* name, int32_t method) {
  AirInvVid vid;
  vid.I = number;
  vid.N = name;
  vid.IM = method;
  return vid;
}

// Two workshops; the third holds a source 5 with two processes.
AirInventoryYear Inventory() {
  AirInventoryYear year;
  year.CEH_v.resize(2);
  year.CEH_v[0].I = 1;
  year.CEH_v[0].N = "Литейный";
  year.CEH_v[1].I = 3;
  year.CEH_v[1].N = "Окрасочный";
  year.CEH_v[1].UCH_v.resize(1);
  AirInvUch& uch = year.CEH_v[1].UCH_v[0];
  uch.I = 2;
  uch.N = "Камера";
  uch.VBR_v.resize(1);
  uch.VBR_v[0].I = 5;
  uch.VBR_v[0].N = "Труба";
  uch.VBR_v[0].VID_v = {Process(1, "Окраска", 3), Process(2, "Сушка", 7)};
  return year;
}

}  // namespace quarterly_forms_test

// The inventory report: the year's title and a new page before every workshop; a
// workshop whole whatever source is given; one process alone; the numbers checked.
TEST(InventoryCalcReport, YearWorkshopProcessAndChecks) {
  Templates templates;
  MessageRecorder messages;
  AirInventoryYear year = Inventory();
  const std::string rule = std::string(49, '_');
  std::vector<int32_t> modules;
  InventoryModuleWriter module = [&](WordDriver& selection, AirInvVid& process) {
    modules.push_back(process.IM);
    WordDispInsertAfter(selection, "[модуль]");
    WordDispInsertParagraphAfter(selection);
  };
  _DECL_CALC decl = Declaration(2020, 5);
  auto report = [&](AirInventoryYear* y, int32_t ceh, int32_t uch, int32_t vbr, int32_t vid) {
    DeclWord word(decl);
    PrintInventoryCalcReport(*word.operator->(), y, ceh, uch, vbr, vid, module);
  };
  const std::string whole = Print(decl, [&] { report(&year, 0, 0, 0, 0); });
  const std::string parts = Print(decl, [&] {
    report(&year, 0, 0, 0, 2);
    AirInventoryYear empty;
    report(&empty, 0, 0, 0, 0);
    report(nullptr, 0, 0, 0, 0);
    report(&year, 9, 0, 0, 0);
    report(&year, 3, 0, 5, 0);
    report(&year, 3, 2, 5, 1);
  });
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Недостаточно данных для формирования отчета!"});
  EXPECT_EQ(modules, (std::vector<int32_t>{3, 7, 3, 7, 3}));
  const std::string workshop3 = "Цех № 3. Окрасочный\n" + rule + "\n\nУчасток № 2. Камера\n" + rule +
                                "\n\nИсточник № 5. Труба\n" + rule + "\n\nПроцесс № 1. Окраска\n" + rule +
                                "\n\n[модуль]\nПроцесс № 2. Сушка\n" + rule + "\n\n[модуль]\n";
  {
    ShownForm doc(whole);
    EXPECT_EQ(doc.Layout(), "SS");
    // The base document's empty paragraph stays last.
    EXPECT_EQ(doc.BodyText(), "ИНВЕНТАРИЗАЦИЯ. РАСЧЕТ.\n\n\nЦех № 1. Литейный\n" + rule + "\n\n\n" + workshop3 + "\n");
  }
  ShownForm doc(parts);
  EXPECT_EQ(doc.Layout(), "");
  EXPECT_EQ(doc.BodyText(), workshop3 + "Процесс № 1. Окраска\n" + rule + "\n\n[модуль]\n\n");
  messages.texts.clear();
  _DECL_CALC closed;
  DeclWord word(closed);
  PrintInventoryCalcReport(*word.operator->(), &year, 0, 0, 0, 0, module);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Отсутствует связь с MS Word"});
}

namespace quarterly_forms_test {

// One territory with one industry of three pollutants, the second excluded; one
// background record; the water reference knows the first pollutant only.
class StormReferences {
 public:
  StormReferences() {
    LivnTerr kind;
    kind.i = 1;
    kind.n = "Селитебная территория";
    LivnOtrasl industry;
    industry.i = 14;
    industry.n = "Прочие отрасли";
    industry.konc_v = {{5, 2, 6, 0}, {7, 1, 1, 1}, {9, 1, 3, 0}};
    kind.otrasl_v = {industry};
    livn_v = {kind};
    fon_v = {{5, 1, 2, 3}};
    WaterPollutantRef suspended;
    suspended.ind = 5;
    suspended.name = "Взвешенные вещества;ВВ";
    voda_v = {suspended};
  }
  ~StormReferences() {
    livn_v.clear();
    fon_v.clear();
    voda_v.clear();
  }
};

}  // namespace quarterly_forms_test

// Two catchments into one result list, with the numbers of the calculation that the
// section's payment takes: own climate data, the sewer share, the larger concentrations
// and the discharge within its standards, with a melt-water factor left from an earlier
// calculation; then no area, which computes nothing, the climate's name and no sewer; an
// unknown kind prints nothing.
TEST(StormWaterCalc, FormulasPollutantsAndQuarterMassesAreTheCalculations) {
  Templates templates;
  MessageRecorder messages;
  StormReferences references;
  StormCatchment a;
  a.IF = 1;
  a.IH = 14;
  a.S = 20;
  a.SN = 5;
  a.U = 1;
  a.UHD = 100;
  a.UHT = 50;
  a.UKQ = 0.5;
  a.UKT = 0.6;
  a.coefficient = 0.7;
  a.UL = 1;
  a.PL = 70;
  a.UK = 3;
  a.SU = 2;
  a.RM = 1.2;
  a.NM = 10;
  a.UP = 1;
  StormCatchment b;
  b.IF = 1;
  b.IH = 14;
  b.climate_name = "Москва";
  b.SU = 1;
  b.RM = 1;
  b.NM = 2;
  StormCatchment unknown = b;
  unknown.IF = 2;
  std::vector<DischargeRow> results;
  _DECL_CALC decl = Declaration(2020, 5);
  const std::string path = Print(decl, [&] {
    EXPECT_TRUE(PrintStormWaterCalc(decl, a, results));
    DeclWord(decl)->GoToEnd();
    EXPECT_TRUE(PrintStormWaterCalc(decl, b, results));
    EXPECT_FALSE(PrintStormWaterCalc(decl, unknown, results));
  });
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Ошибка позиционирования в векторе!"});
  // The quarter of the section's rows: W = 525 + 1800 + 36 m3 at 6 and 3 mg/l.
  std::vector<DischargeRow> annual;
  StormCatchment computed = a;
  CalcStormRunoff(computed, StormTables{fon_v, livn_v}, annual);
  const std::vector<DischargeRow> section = QuarterRunoffRows(annual);
  ASSERT_EQ(results.size(), 2u);
  ASSERT_EQ(section.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(results[i].C, section[i].C);
    EXPECT_EQ(results[i].M, section[i].M);
    EXPECT_EQ(results[i].P, section[i].P);
    EXPECT_EQ(results[i].V, section[i].V);
  }
  EXPECT_EQ(results[0].C, 5);
  EXPECT_NEAR(results[0].M, 6 * 2361e-6 / 4, 1e-12);
  EXPECT_NEAR(results[0].P, results[0].M, 1e-12);
  EXPECT_NEAR(results[1].M, 3 * 2361e-6 / 4, 1e-12);
  ShownForm doc(path);
  ASSERT_EQ(doc.Tables(), 2);
  EXPECT_EQ(doc.Cell(1, 0, 2, 3), "Селитебная территория. Прочие отрасли");
  EXPECT_EQ(doc.Cell(1, 0, 9, 3) + "|" + doc.Cell(1, 0, 11, 3) + "|" + doc.Cell(1, 0, 14, 3), "70|?|100");
  EXPECT_EQ(doc.Cell(1, 0, 18, 3), "Пвн = 100 * Sн / S = 100 * 5 / 20 = 25    (п.3.1.3.)");
  EXPECT_EQ(doc.Cell(1, 0, 20, 3), "Квн = 0,2 + 2 * Sн / S = 0,2 + 2 * 5 / 20 = 0,7  (п.3.1.3.)");
  EXPECT_EQ(doc.Cell(1, 0, 30, 3), "Wдо = S * 2,5 * Hд * Kq * Квн = 20 * 2,5 * 100 * 0,5 * 0,7 = 1750  (8)");
  EXPECT_EQ(doc.Cell(1, 0, 31, 3), "Wдл = Wдо * Пл / 100 = 1750 * 70 / 100 = 1225");
  EXPECT_EQ(doc.Cell(1, 0, 26, 3), "Кв = 10 * (1 - (Mc / Vtr)) = 10 * (1 - (0 / 6000)) = 10  (п.3.1.4.)");
  EXPECT_EQ(doc.Cell(1, 0, 43, 3), "W = Wд + Wт + Wп = 525 + 1800 + 36 = 2361");
  EXPECT_EQ(doc.Rows(1, 1), 3);
  EXPECT_EQ(doc.Cell(1, 1, 2, 1) + "|" + doc.Cell(1, 1, 2, 2) + "|" + doc.Cell(1, 1, 3, 1),
            "Взвешенные вещества|6|!отсутствует в справочнике!");
  std::string row;
  for (int c = 1; c <= 5; ++c) row += doc.Cell(1, 2, 2, c) + "|" + doc.Cell(1, 2, 3, c) + "|";
  EXPECT_EQ(row, "Взвешенные вещества|!отсутствует в справочнике!|1|0|2|0|3|0|0,004233|0|");
  EXPECT_EQ(doc.Cell(1, 3, 2, 2) + "|" + doc.Cell(1, 3, 2, 3) + "|" + doc.Cell(1, 3, 2, 4),
            "0,0035415|0,0035415|0,0035415");
  EXPECT_EQ(doc.Cell(1, 0, 50, 3), "* Вся масса сброса принимается в пределах допустимой");
  // No area: nothing is computed, as for the section; the climate's name pushes the lines down.
  EXPECT_EQ(doc.Cell(2, 0, 11, 3) + "|" + doc.Cell(2, 0, 14, 3), "Минимальная|Москва");
  EXPECT_EQ(doc.Cell(2, 0, 19, 3), "Пвн = 100 * Sн / S = 100 * 0 / 0 = 0    (п.3.1.3.)");
  EXPECT_EQ(doc.Cell(2, 0, 21, 3), "Квн = 0,2 + 2 * Sн / S = 0,2 + 2 * 0 / 0 = 0  (п.3.1.3.)");
  EXPECT_EQ(doc.Cell(2, 0, 31, 3), "Wдо = S * 2,5 * Hд * Kq * Квн = 0 * 2,5 * 0 * 0 * 0 = 0  (8)");
  EXPECT_EQ(doc.Cell(2, 0, 32, 3) + "|" + doc.Cell(2, 0, 36, 3) + "|" + doc.Cell(2, 0, 41, 3),
            "Wдл = 0|Wтл = 0|Wпл = 0");
  EXPECT_EQ(doc.Cell(2, 0, 44, 3), "W = Wд + Wт + Wп = 0 + 0 + 0 = 0");
  EXPECT_EQ(doc.Rows(2, 3), 1);
  EXPECT_EQ(doc.Cell(2, 0, 50, 3), "");
}
