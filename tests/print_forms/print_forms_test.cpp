#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "office/forms/form_common.h"
#include "xlsx_cells.h"
#include "office/forms/payment_calc_2018.h"
#include "office/forms/payment_calc_2019.h"
#include "office/forms/print_drivers.h"
#include "office/forms/print_job.h"
#include "refbooks/waste_catalog.h"
#include "office/forms/title_pages.h"
#include "platform/office/office_process.h"
#include "print_forms/form_test_support.h"
#include "print_forms/shown_form.h"
#include "test_support.h"

using namespace form_test;

TEST(FormNumbers, TwoDecimalsRightAlignedInTwelveCells) {
  MessageRecorder messages;
  const struct {
    double value;
    const char* cells;
  } cases[] = {{98765.43, "    98765.43"}, {1234.5, "     1234.50"}, {0.004, "        0.00"},
               {100, "      100.00"},   {4253.530000000001, "     4253.53"}, {-5, "       -5.00"},
               // Kopecks as the calculation rounds them: the value that "%.2f" prints.
               {2459.105, "     2459.11"}, {0.125, "        0.12"},
               // Wider than the cells with two decimals: as many as fit.
               {1234567890.125, "1234567890.1"}, {123456789012.0, "123456789012"}};
  for (const auto& c : cases) EXPECT_EQ(NumberCells(c.value).str(), c.cells) << c.value;
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(NumberCells(1234567890123.0).str(), "          ");
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Число превышает размер таблицы!"});
}

TEST(PrintDrivers, WithoutWordNothingIsPrinted) {
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2019, 5);
  PrintTitleForms(decl);
  PrintPaymentCalcForms(decl);
  fillColontitul_3(decl);
  EXPECT_FALSE(FillTitlePageCounts(decl));
  EXPECT_EQ(messages.texts, std::vector<std::string>(4, "Отсутствует связь с MS Word"));
}

// The yearly report of a correcting declaration: title page, payment calculation of
// two records, object pages, the office's page count.
TEST(PrintForms, YearlyTitleAndPaymentCalculation) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2019, 5);
  decl.max_N = 12;
  _DECL_OBJ_CALC& item = decl.items[0];
  item.INN = "526012345678";  // an individual's INN
  item.ent_K = "5260010";
  item.R = item.YR;
  item.RG = "77";
  item.S = 33;
  _DECL_CALC_LINE first{"Котельная", 4, 1.5, "22701000", "22-0152-001", 1, 0, 0, 2, 0, 0};
  _DECL_CALC_LINE second{"Склад", 0, 2.25, "", "22-0152-002", 0};
  _DECL_CALC_LINE third{"Гараж", 5, 3, "", "22-0152-003", 0};
  decl.lines = {first, second, third};
  _ACCRUAL_REC a;
  a.parent_oktmo = "22701000";
  a.M = "22701000001";
  a.OL = -5;               // a negative waste amount leaves its block
  a.tko_l = 98765.43;
  a.kor_copy = 0.009;      // not above the threshold
  a.due_total = 0.0091;
  a.due_stac = 7;
  _ACCRUAL_REC b = a;
  b.VP = 10;
  b.parent_oktmo = "227010";
  item.charges = {a, b};
  g_bKeepRunning = 1;
  int32_t printed = -1;
  const std::string path = Print(decl, [&] {
    PrintTitleForms(decl);
    DeclWord(decl)->GoToEnd();
    printed = PrintPaymentCalc2019(decl, item.charges);
    EXPECT_EQ(decl.int_a, 5);  // two calculation pages of two pages each
    EXPECT_TRUE(FillTitlePageCounts(decl));
  });
  EXPECT_EQ(printed, 2);
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);

  // Title: kind and correction number, names by INN, boxes, signatures.
  EXPECT_EQ(doc.Paragraph(6), "77");
  EXPECT_EQ(doc.Cell(1, 0, 1, 3), "2019");
  EXPECT_EQ(doc.Boxes(2, 1, 1, 2, 1) + doc.Boxes(2, 1, 1, 5, 1) + doc.Boxes(2, 1, 1, 7, 3), "-V12");
  EXPECT_EQ(doc.Cell(2, 3, 1, 1), "");
  EXPECT_EQ(doc.Cell(2, 4, 1, 1), "ООО \"Волга\"");
  EXPECT_EQ(doc.Boxes(2, 7, 1, 4, 12), "526012345678");
  EXPECT_EQ(doc.Boxes(2, 8, 1, 4, 9), "5260010--");
  EXPECT_EQ(doc.Cell(2, 13, 1, 2), "");
  EXPECT_EQ(doc.Boxes(2, 14, 1, 3, 10), "");
  EXPECT_EQ(doc.Cell(2, 15, 1, 2), "Сидоров С. С.");
  EXPECT_EQ(doc.Boxes(2, 16, 1, 3, 10), "15 03 2020");
  EXPECT_EQ(doc.Cell(2, 17, 1, 2), "Петрова А. А.");
  EXPECT_EQ(doc.Boxes(2, 9, 1, 2, 3), Cells12(std::to_string(doc.Pages())).substr(9));  // the office's count
  EXPECT_NE(doc.Pages(), 5);

  // The list of objects: numbered categories 4 and 0, none for 5, the total below.
  EXPECT_EQ(doc.Rows(3, 1), 5);
  EXPECT_EQ(doc.Cell(3, 1, 2, 1), "4 категория: [22-0152-001] Котельная");
  EXPECT_EQ(doc.Cell(3, 1, 3, 1), "0 категория: [22-0152-002] Склад");
  EXPECT_EQ(doc.Cell(3, 1, 4, 1), "Без категории: [22-0152-003] Гараж");
  EXPECT_EQ(doc.Cell(3, 1, 4, 2), "3,00");
  EXPECT_EQ(doc.Cell(3, 1, 5, 2), "6,75");
  EXPECT_EQ(doc.Cell(3, 2, 1, 3), "Сидоров С. С.");

  // The first record's page: codes, amounts as boxes, the blocks by their thresholds.
  EXPECT_EQ(doc.Boxes(4, 1, 1, 1, 11), "22701000001");
  EXPECT_EQ(doc.Boxes(4, 2, 1, 1, 12), Cells12("98760.43"));  // 98765.43 - 5
  EXPECT_EQ(doc.Boxes(4, 3, 1, 1, 12), Cells12("0.00"));
  EXPECT_EQ(doc.Boxes(4, 7, 1, 1, 12), Cells12("98765.43"));
  EXPECT_EQ(doc.Cell(4, 7, 1, 4), " ");  // four blanks before the characters
  EXPECT_EQ(doc.Cell(4, 7, 1, 5), "9");
  EXPECT_EQ(doc.Boxes(4, 9, 1, 4, 20), "");   // no air
  EXPECT_EQ(doc.Boxes(4, 27, 1, 4, 20), "");  // negative waste
  EXPECT_EQ(doc.Boxes(4, 28, 1, 1, 12), "");
  EXPECT_EQ(doc.Boxes(4, 32, 1, 4, 20), "04811201042016000120");
  EXPECT_EQ(doc.Boxes(4, 37, 1, 1, 12), "");
  EXPECT_EQ(doc.Boxes(4, 43, 1, 1, 12), Cells12("0.01"));
  EXPECT_EQ(doc.Boxes(4, 44, 1, 1, 12), Cells12("7.00"));
  EXPECT_EQ(doc.Boxes(4, 82, 1, 1, 12), Cells12("0.00"));  // the surcharge always
  EXPECT_EQ(doc.Boxes(4, 94, 1, 5, 10), "15 03 2020");
  // The second record's page: its air block under the air's budget code.
  EXPECT_EQ(doc.Boxes(5, 9, 1, 4, 20), "04811201010016000120");
  EXPECT_EQ(doc.Boxes(5, 10, 1, 1, 12), Cells12("10.00"));
  EXPECT_EQ(doc.Boxes(5, 11, 1, 1, 12), Cells12("10.00"));

  // One object page, for the marked line, with its answer.
  ASSERT_EQ(doc.Tables(), 6);
  EXPECT_EQ(doc.Cell(6, 0, 3, 4), "22-0152-001");
  EXPECT_EQ(doc.Cell(6, 0, 4, 4), "Котельная");
  EXPECT_EQ(doc.Boxes(6, 1, 1, 1, 11), "22701000   ");
  EXPECT_EQ(doc.Cell(6, 0, 32, 2), "V");
  EXPECT_EQ(doc.Cell(6, 0, 14, 2) + doc.Cell(6, 0, 30, 2) + doc.Cell(6, 0, 34, 2), "");
  EXPECT_EQ(doc.Boxes(6, 2, 1, 5, 10), "15 03 2020");
}

// A quarterly title of a first calculation: the home subject's number stays out, the
// page count is the form counter.
TEST(PrintForms, QuarterlyTitleAndEmptyPaymentLists) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2019, 2);
  _DECL_OBJ_CALC& item = decl.items[0];
  item.RG = "77";
  item.R = "Смирнов В. В.";
  item.B = item.YB;
  decl.form_text_1 = CString(' ', 10);
  decl.int_a = 4;
  const std::string path = Print(decl, [&] {
    PrintTitleForms(decl);
    EXPECT_TRUE(FillTitlePageCounts(decl));
    DeclWord(decl)->GoToEnd();
    // No lines, no records, a yearly form all the same: the list, its total 0, nothing else.
    g_bKeepRunning = 1;
    EXPECT_EQ(PrintPaymentCalc2019(decl, {}), 0);
  });
  ShownForm doc(path);
  EXPECT_EQ(doc.Paragraph(6).find("77"), std::string::npos);
  EXPECT_EQ(doc.Boxes(2, 1, 1, 2, 1) + doc.Boxes(2, 1, 1, 5, 1) + doc.Boxes(2, 1, 1, 7, 1), "V--");
  EXPECT_EQ(doc.Cell(1, 0, 1, 2), "2");
  EXPECT_EQ(doc.Cell(2, 3, 1, 2), "ООО \"Волга\"");
  EXPECT_EQ(doc.Boxes(2, 7, 1, 2, 12), "5260000001  ");
  EXPECT_EQ(doc.Boxes(2, 8, 1, 2, 9), "526001001");
  EXPECT_EQ(doc.Cell(2, 13, 1, 2), "Смирнов В. В.");
  EXPECT_EQ(doc.Cell(2, 17, 1, 2), "");
  EXPECT_EQ(doc.Boxes(2, 9, 1, 2, 3), "  4");
  EXPECT_EQ(doc.Boxes(2, 12, 1, 3, 10), "          ");
  ASSERT_EQ(doc.Tables(), 3);
  EXPECT_EQ(doc.Rows(3, 1), 3);
  EXPECT_EQ(doc.Cell(3, 1, 2, 2), "0,00");
  EXPECT_TRUE(messages.texts.empty());
}

// "Отмена" during the first record: the second and the object pages are not printed.
TEST(PrintForms, CancelledPaymentCalculation) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2019, 5);
  decl.lines = {{"Котельная", 1, 1, "", "01", 1}};
  decl.items[0].charges.resize(2);
  StopAt stop(0);
  decl.wait_window = &stop;
  g_bKeepRunning = 1;
  int32_t printed = -1;
  const std::string path = Print(decl, [&] { printed = PrintPaymentCalc2019(decl, decl.items[0].charges); });
  EXPECT_EQ(printed, 0);
  EXPECT_EQ(stop.count, 2);
  EXPECT_EQ(decl.int_a, 3);
  ShownForm doc(path);
  EXPECT_EQ(doc.Tables(), 2);  // the list and one calculation page
  g_bKeepRunning = 0;
}

// A template without the tables a form fills: the failure is shown, the document keeps
// what was written, the user's checks come back; a missing template names its path.
TEST(PrintJob, FailureMidFormAndMissingTemplate) {
  TempDir dir;
  for (const char* name : {"vorun.dot", "titl3.dot", "cplat_pre.dot"})
    std::filesystem::copy_file(std::string(VORUN_FORM_TEMPLATES) + name, dir.file(name));
  std::filesystem::copy_file(std::string(VORUN_FORM_TEMPLATES) + "vorun.dot", dir.file("cplat_31.dot"));
  const CString previous = _template_patch;
  _template_patch = dir.path().c_str();
  MessageRecorder messages;
  {
    WordDriver app;
    ASSERT_TRUE(app.CreateDispatch("Word.Application"));
    WordDriver options(WordDispOptions(app));
    WordDispPut276(options, 0);
  }
  _DECL_CALC decl = Declaration(2019, 5);
  decl.items[0].charges.resize(1);
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] {
    PrintTitleForms(decl);
    DeclWord(decl)->GoToEnd();
    PrintPaymentCalcForms(decl);
  });
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0].rfind("Печать прервана: ошибка MS Word.", 0), 0u) << messages.texts[0];
  EXPECT_EQ(decl.word_app, nullptr);
  {
    WordDriver app;
    ASSERT_TRUE(app.CreateDispatch("Word.Application"));
    WordDriver options(WordDispOptions(app));
    EXPECT_FALSE(WordDispGet276(options));
    EXPECT_TRUE(WordDispGet277(options));
    WordDispPut276(options, 1);
  }
  {
    ShownForm doc(path);
    EXPECT_EQ(doc.Cell(2, 15, 1, 2), "Сидоров С. С.");
  }

  messages.texts.clear();
  std::filesystem::remove(dir.file("cplat_31.dot"));
  const std::string second = Print(decl, [&] { PrintPaymentCalcForms(decl); });
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл шаблона отсутствует!\n" + dir.path() + "cplat_31.dot"});
  EXPECT_FALSE(second.empty());
  _template_patch = previous;
  g_bKeepRunning = 0;
}

// The office is lost in the middle of a job: the failure is said, and the user's checks
// come back all the same.
TEST(PrintJob, OfficeLostMidFormGivesTheChecksBack) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2019, 5);
  decl.items[0].charges.resize(1);
  g_bKeepRunning = 1;
  ShownForms shown;
  RunPrintJob(decl, [&] {
    PrintTitleForms(decl);
    OfficeProcess::Get().Kill();
    PrintPaymentCalcForms(decl);
  });
  g_bKeepRunning = 0;
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0].rfind("Печать прервана: ошибка MS Word.", 0), 0u) << messages.texts[0];
  WordDriver app;
  ASSERT_TRUE(app.CreateDispatch("Word.Application"));
  WordDriver options(WordDispOptions(app));
  EXPECT_TRUE(WordDispGet276(options));
  EXPECT_TRUE(WordDispGet277(options));
}

// A printed form is one payer's: named as OutputName names what the program shows, with
// its period and the payer's INN, so that two payers' declarations of one year stand
// apart rather than as "… (2)".
TEST(PrintJob, PrintedFormsAreNamedForTheirPeriodAndPayer) {
  Templates templates;
  MessageRecorder messages;
  g_bKeepRunning = 1;
  std::vector<std::string> names;
  for (const char* key : {"005260000019", "005260000026"}) {
    _DECL_CALC decl = Declaration(2024, 5);
    decl.items[0].INN = key;
    names.push_back(ShownFileName(Print(decl, [] {})));
  }
  g_bKeepRunning = 0;
  EXPECT_EQ(names, (std::vector<std::string>{"Расчет платы 2024 год 5260000019.doc",
                                             "Расчет платы 2024 год 5260000026.doc"}));
  _DECL_CALC quarter = Declaration(2018, 3);
  quarter.items[0].INN = "526000000001";
  EXPECT_EQ(PrintedDocumentName("Титульный лист", quarter), "Титульный лист 2018 3кв 526000000001");
  EXPECT_EQ(PrintedDocumentName("Ливневые стоки", _DECL_CALC(), "005260000019"), "Ливневые стоки 5260000019");
}

// A document template missing from its folder is said, with its path as the disk has
// it, before the word processor is started: nothing runs and nothing is left open.
TEST(PrintJob, MissingDocumentTemplateIsSaidBeforeWordStarts) {
  TempDir dir;
  const CString previous = _template_patch;
  _template_patch = (dir.path() + "base\\tmpl\\").c_str();
  MessageRecorder messages;
  for (const char* name : {"vorun.dot", "livn.dot"}) {
    messages.texts.clear();
    _DECL_CALC decl = Declaration(2019, 5);
    bool ran = false;
    EXPECT_FALSE(RunPrintJob(decl, [&] { ran = true; }, "Расчет платы", name)) << name;
    EXPECT_FALSE(ran) << name;
    EXPECT_EQ(decl.word_app, nullptr) << name;
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл шаблона отсутствует!\n" + dir.path() + "base/tmpl/" + name});
  }
  _template_patch = previous;
}

namespace {

StationaryEmissionRow Emission(int32_t source, const char* pollutant, double payNorm) {
  StationaryEmissionRow row;
  row.NI = source;
  row.NAMEI = source == 12 ? "Котельная" : "Склад";
  row.ref_name = pollutant;
  row.P = 1.5;
  row.V = 2;
  row.M = 3.25;
  row.mass_norm1 = 1.5;
  row._N = 138.8;
  row.mult_norm = 1;
  row.mult_temp = 100;
  row.mult_over = 100;
  row.k_year = 1.08;
  row.pay_norm = row.pay_norm1 = payNorm;
  row.pay_temp = 10;
  return row;
}

_DECL_CALC StationaryDeclaration(int16_t year, std::vector<int32_t> sources) {
  _DECL_CALC decl = Declaration(year, 5);
  _DECL_OBJ_CALC& item = decl.items[0];
  item.ST.R = 1;
  item.ST.RN = "77-12/2019";
  item.ST.RD = Midnight(2019, 1, 15);
  item.ST.RS = Midnight(2019, 1, 1);
  item.ST.RE = Midnight(2025, 12, 31);
  item.M = "22701000001";
  int n = 0;
  for (int32_t s : sources) item.ST.rows.push_back(Emission(s, n++ == 0 ? "Азота диоксид" : "Сажа", 1000.25));
  return decl;
}

}  // namespace

// Three items, the first without rows: two forms, each with its own footer; sources by
// first appearance; the category, permit and permitted-quantity rules.
TEST(StationaryForms, ItemsSourcesAndPermits) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = StationaryDeclaration(2019, {4, 9, 4});
  _DECL_OBJ_CALC withRows = decl.items[0];
  withRows.ST.R = 0;
  withRows.ST.R2 = 1;
  withRows.ST.rows[0].mass_norm2 = 0.75;
  withRows.ST.rows[0].pay_norm2 = 20.5;
  withRows.name = "Цех";
  decl.items[0].ST.rows.clear();
  _DECL_OBJ_CALC third = decl.items[0];
  third.KT = 3;
  third.address = "ул. Заводская, 1";
  third.ST = StationaryDeclaration(2019, {5}).items[0].ST;
  third.ST.rows[0].P = 0;
  third.ST.rows[0].V = 2.5;
  third.ST.rows[0].pay_norm = third.ST.rows[0].pay_norm1 = 234.25;
  decl.items = {decl.items[0], withRows, third};
  g_bKeepRunning = 1;
  bool printed = false;
  const std::string path = Print(decl, [&] {
    printed = PrintStationaryForms(decl);
  });
  EXPECT_TRUE(printed);
  EXPECT_EQ(decl.int_a, 3);
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  ASSERT_EQ(doc.Tables(), 10);
  // Item 2: no category, no first permit, the second permit's values as second lines.
  EXPECT_EQ(doc.Cell(1, 0, 1, 2), "");
  EXPECT_EQ(doc.Cell(2, 0, 1, 2), "Цех");
  EXPECT_EQ(doc.Cell(2, 0, 3, 2), "603000, г. Нижний Новгород");
  EXPECT_EQ(doc.Cell(3, 0, 1, 2) + doc.Cell(3, 0, 1, 4) + doc.Cell(3, 0, 1, 6), "---");
  EXPECT_EQ(doc.Rows(5, 0), 5);
  EXPECT_EQ(doc.Cell(5, 0, 2, 2) + "|" + doc.Cell(5, 0, 3, 2) + "|" + doc.Cell(5, 0, 4, 2),
            "Азота диоксид|Сажа|Сажа");
  EXPECT_EQ(doc.Cell(5, 0, 2, 3) + doc.Cell(5, 0, 2, 4), "--");
  EXPECT_EQ(doc.Cell(5, 0, 2, 6), "1,5\n0,75");
  EXPECT_EQ(doc.Cell(5, 0, 2, 15), "1000,25\n20,50");
  EXPECT_EQ(doc.Cell(5, 0, 2, 14), "1,08");
  EXPECT_EQ(doc.Cell(5, 0, 5, 1), "4");
  EXPECT_EQ(doc.Cell(5, 0, 5, 15), "3000,75");
  // Item 3: category 3, the permit, "-" for a quantity of 0.
  EXPECT_EQ(doc.Cell(6, 0, 1, 2), "3");
  EXPECT_EQ(doc.Cell(7, 0, 3, 2), "ул. Заводская, 1");
  EXPECT_EQ(doc.Cell(8, 0, 1, 2) + "|" + doc.Cell(8, 0, 1, 4) + "|" + doc.Cell(8, 0, 1, 6),
            "15.01.2019|77-12/2019|01.01.2019 - 31.12.2025");
  EXPECT_EQ(doc.Cell(10, 0, 2, 3) + "|" + doc.Cell(10, 0, 2, 4), "-|2,5");
  EXPECT_EQ(doc.Cell(10, 0, 3, 18), "244,25");
  EXPECT_EQ(doc.FootersWith("Сидоров С. С."), 2);
  g_bKeepRunning = 0;
}

// By sources: a merged heading per source, its subtotal, the grand total numbered next;
// the form up to 2018 with its fixed coefficients; a cancel in the second of three sources.
TEST(StationaryForms, BySourcesUpTo2018AndCancel) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = StationaryDeclaration(2018, {12, 3, 12});
  decl.form_flag_1 = 1;
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { EXPECT_TRUE(PrintStationaryForms(decl)); });
  {
    ShownForm doc(path);
    EXPECT_EQ(doc.Rows(5, 0), 9);
    EXPECT_EQ(doc.Cell(5, 0, 2, 2),
              "Стационарный источник: Котельная № 12 ОКТМО стационарного источника: 22701000001");
    EXPECT_EQ(doc.Cell(5, 0, 3, 10) + doc.Cell(5, 0, 3, 11) + doc.Cell(5, 0, 3, 12), "1525");
    EXPECT_EQ(doc.Cell(5, 0, 5, 1) + doc.Cell(5, 0, 5, 2), "4Итого:");
    EXPECT_EQ(doc.Boxes(5, 0, 5, 3, 11), "XXXXXXXXXXX");
    EXPECT_EQ(doc.Cell(5, 0, 5, 17), "2020,50");
    EXPECT_EQ(doc.Cell(5, 0, 9, 1), "8");
    EXPECT_EQ(doc.Cell(5, 0, 9, 17), "3030,75");
  }
  _DECL_CALC cancelled = StationaryDeclaration(2019, {1, 2, 3});
  StopAt stop(1);
  cancelled.wait_window = &stop;
  g_bKeepRunning = 1;
  const std::string second = Print(cancelled, [&] { EXPECT_FALSE(PrintStationaryForms(cancelled)); });
  ShownForm doc(second);
  EXPECT_EQ(doc.Rows(5, 0), 4);
  EXPECT_EQ(doc.Cell(5, 0, 4, 1), "");
  EXPECT_EQ(doc.FootersWith("Сидоров С. С."), 0);
  EXPECT_TRUE(messages.texts.empty());
  g_bKeepRunning = 0;
}

namespace {

DischargeRow Outflow(int32_t outlet, const char* pollutant, double payNorm, double correction = 0) {
  DischargeRow row;
  row.NV = outlet;
  row.NAMEV = "Выпуск";
  row.ref_name = pollutant;
  row.P = 2;
  row.V = 1;
  row.M = 1.5;
  row.mass_norm = 1.5;
  row._N = 5000;
  row.mult_norm = 1;
  row.k_vo = 1;
  row.k_year = 1.08;
  row.pay_norm = payNorm;
  row.KOR = correction;
  return row;
}

}  // namespace

// From 2019: the outlets regrouped, the corrected row after the total; the storm water
// of the same item behind it with its suffix. Up to 2018: stored order, rows added at once.
TEST(DischargeForms, OutletsCorrectionsAndStormWater) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2019, 5);
  _DECL_OBJ_CALC& item = decl.items[0];
  item.name = "Очистные";
  item.VD.rows = {Outflow(7, "Азот", 100), Outflow(3, "Фосфаты", 50, 20), Outflow(7, "Нефть", 10)};
  item.LV.rows = {Outflow(1, "Взвешенные", 30)};
  item.LV.rows[0].V = 1;  // below P: shown for storm water all the same
  item.LV.R = 1;
  item.LV.RN = "Л-1";
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] {
    EXPECT_TRUE(PrintDischargeForms(decl));
    DeclWord(decl)->GoToEnd();
    EXPECT_TRUE(PrintStormWaterForms(decl));
  });
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  {
    ShownForm doc(path);
    ASSERT_EQ(doc.Tables(), 10);
    EXPECT_EQ(doc.Cell(3, 0, 1, 2), "-");
    EXPECT_EQ(doc.Cell(5, 0, 2, 2) + "|" + doc.Cell(5, 0, 3, 2) + "|" + doc.Cell(5, 0, 4, 2), "Азот|Нефть|Фосфаты");
    EXPECT_EQ(doc.Cell(5, 0, 5, 1) + "|" + doc.Cell(5, 0, 5, 20), "4|160,00");
    EXPECT_EQ(doc.Cell(5, 0, 6, 1) + "|" + doc.Cell(5, 0, 6, 20), "5|30,00");
    EXPECT_EQ(doc.Cell(5, 0, 7, 2) + doc.Boxes(5, 0, 7, 3, 18), "в том числе:XXXXXXXXXXXXXXXXXX");
    EXPECT_EQ(doc.Cell(5, 0, 8, 1) + "|" + doc.Cell(5, 0, 8, 2) + "|" + doc.Cell(5, 0, 8, 20), "7|Фосфаты|30,00");
    EXPECT_EQ(doc.Rows(5, 0), 8);
    EXPECT_EQ(doc.Cell(7, 0, 1, 2), "Очистные (неорганизованный сброс на рельеф)");
    EXPECT_EQ(doc.Cell(8, 0, 1, 4), "Л-1");
    EXPECT_EQ(doc.Cell(10, 0, 2, 4) + "|" + doc.Cell(10, 0, 2, 13), "1|1");
    EXPECT_EQ(doc.FootersWith("Сидоров С. С."), 2);
    // The footer keeps the form's look: its size, no bold heading row, frames only on the boxes.
    EXPECT_EQ(doc.FooterCellLook("A1"), "7 normal open");
    EXPECT_EQ(doc.FooterCellLook("C2"), "7 normal framed");
  }
  _DECL_CALC early = Declaration(2018, 5);
  early.items[0].VD.rows = item.VD.rows;
  early.items[0].VD.R = 1;
  g_bKeepRunning = 1;
  const std::string second = Print(early, [&] { EXPECT_TRUE(PrintDischargeForms(early)); });
  ShownForm doc(second);
  EXPECT_EQ(doc.Rows(5, 0), 5);
  EXPECT_EQ(doc.Cell(5, 0, 2, 2) + "|" + doc.Cell(5, 0, 3, 2) + "|" + doc.Cell(5, 0, 4, 2), "Азот|Фосфаты|Нефть");
  EXPECT_EQ(doc.Cell(5, 0, 3, 1) + doc.Cell(5, 0, 3, 3) + doc.Cell(5, 0, 3, 4), "22-");
  EXPECT_EQ(doc.Cell(5, 0, 4, 10) + doc.Cell(5, 0, 4, 11) + doc.Cell(5, 0, 4, 12), "1525");
  EXPECT_EQ(doc.Cell(5, 0, 5, 18), "160,00");
  g_bKeepRunning = 0;
}

namespace {

WasteRow Waste(const char* f4, int16_t hazard, double payLimit) {
  WasteRow row;
  row.F4 = f4;
  row.O = hazard;
  row.SN = "Отходы упаковки";
  row.LR = 10;
  row.L2R = 4;
  row.OS = 12;
  row.mass_lim1 = 6;
  row.mass_lim2 = 2;
  row.h3y_1 = 1;
  row._N = 95;
  row.k_over = 5;
  row.K03 = 1;
  row.k_index = 1.08;
  row.pay_lim1 = payLimit;
  row.pay_lim2 = 7.5;
  return row;
}


}  // namespace

// Two groups of a year from 2019: one row without permit 1, at a site excluded from the
// register; two rows under both permits at a registered site. Municipal waste of 2018
// on the forms from 2019; a cancel in part I leaves no part II.
TEST(WasteForms, GroupsPermitsRegisterAndCancel) {
  Templates templates;
  MessageRecorder messages;
  OneWasteCatalog catalog;
  _DECL_CALC decl = Declaration(2019, 5);
  _DECL_OBJ_CALC& item = decl.items[0];
  item.name = "Цех";
  WasteGroup lone;
  lone.block.R2 = 1;
  lone.block.rows = {Waste("", 7, 100)};
  lone.block.rows[0].F = "9120040001004";
  lone.block.rows[0].SN = "";
  lone.block.rows[0].OS = 0;
  lone.place.n = "Полигон";
  lone.place.GRORO = "52-00001-З-00592-250914";
  _WSO_PLACE entry;
  entry.GN = "52-00002";
  entry.PTE = Midnight(2020, 5, 1);
  lone.place.goro_v = {entry};
  WasteGroup pair;
  pair.block.R = pair.block.R2 = 1;
  pair.block.RN = "Л-12";
  pair.block.rows = {Waste("73310001724", 8, 50), Waste("73310001724", 4, 25)};
  pair.place.GRORO = "52-00003";
  item.waste_groups = {lone, pair};
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { PrintWasteForms(decl); });
  EXPECT_EQ(decl.int_a, 5);
  EXPECT_EQ(decl.items[0].waste_groups[0].block.rows[0].F4, "73310001724");
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  {
    ShownForm doc(path);
    ASSERT_EQ(doc.Tables(), 18);
    // The lone row: the classifier's name and code, class 5, no limits of permit 1.
    EXPECT_EQ(doc.Cell(3, 0, 1, 2) + doc.Cell(3, 0, 1, 4), "--");
    EXPECT_EQ(doc.Cell(4, 0, 1, 2) + "|" + doc.Cell(5, 0, 1, 2) + "|" + doc.Cell(5, 0, 1, 4), "||V");
    EXPECT_EQ(doc.Rows(7, 0), 2);
    EXPECT_EQ(doc.Cell(7, 0, 2, 2) + "|" + doc.Cell(7, 0, 2, 3) + "|" + doc.Cell(7, 0, 2, 4),
              "мусор от офисных помещений|73310001724|5");
    EXPECT_EQ(doc.Cell(7, 0, 2, 5) + "|" + doc.Cell(7, 0, 2, 6) + "|" + doc.Cell(7, 0, 2, 12), "-||8");
    EXPECT_EQ(doc.Rows(9, 0), 3);
    EXPECT_EQ(doc.Cell(9, 0, 2, 2) + "|" + doc.Cell(9, 0, 2, 13), "-|100,00\n7,50");
    EXPECT_EQ(doc.Cell(9, 0, 3, 15), "107,50");
    // The pair: both permits in two lines, the register number, rows added in both parts.
    EXPECT_EQ(doc.Cell(12, 0, 1, 4), "Л-12\n");
    EXPECT_EQ(doc.Cell(13, 0, 1, 2) + "|" + doc.Cell(14, 0, 1, 2), "52-00003|V");
    EXPECT_EQ(doc.Rows(16, 0), 3);
    EXPECT_EQ(doc.Cell(16, 0, 2, 4) + doc.Cell(16, 0, 3, 4) + "|" + doc.Cell(16, 0, 3, 5), "IV4|10\n4");
    EXPECT_EQ(doc.Rows(18, 0), 4);
    EXPECT_EQ(doc.Cell(18, 0, 2, 2), "5\n2");
    EXPECT_EQ(doc.Cell(18, 0, 4, 15), "90,00");
    EXPECT_EQ(doc.FootersWith("Сидоров С. С."), 2);
    // The footer keeps the form's look: its size, no bold heading row, frames only on the boxes.
    EXPECT_EQ(doc.FooterCellLook("A1"), "7 normal open");
    EXPECT_EQ(doc.FooterCellLook("C2"), "7 normal framed");
  }
  // Up to 2018 the payments stand one column further left; municipal waste keeps the
  // forms from 2019 with their year's coefficient.
  _DECL_CALC early = Declaration(2018, 5);
  WasteGroup municipal = pair;
  municipal.block.rows.resize(1);
  early.items[0].waste_groups = {pair};
  early.items[0].waste_groups_89 = {municipal};
  g_bKeepRunning = 1;
  const std::string second = Print(early, [&] { PrintWasteForms(early); });
  {
    ShownForm doc(second);
    ASSERT_EQ(doc.Tables(), 18);
    EXPECT_EQ(doc.Cell(9, 0, 4, 14), "90,00");
    EXPECT_EQ(doc.Cell(18, 0, 2, 12) + "|" + doc.Cell(18, 0, 2, 15), "1,08|57,50");
  }
  // "Отмена" at the first of two rows: part I keeps that row, no part II follows.
  _DECL_CALC cancelled = Declaration(2019, 5);
  cancelled.items[0].waste_groups = {pair};
  StopAt stop(0);
  cancelled.wait_window = &stop;
  g_bKeepRunning = 1;
  const std::string third = Print(cancelled, [&] { PrintWasteForms(cancelled); });
  EXPECT_EQ(stop.texts, std::vector<std::string>{"ПЛАТЕЖИ: отходы. Часть I"});
  ShownForm doc(third);
  ASSERT_EQ(doc.Tables(), 7);
  EXPECT_EQ(doc.Cell(7, 0, 2, 1) + "|" + doc.Cell(7, 0, 3, 1), "1|");
  g_bKeepRunning = 0;
}

// Up to 2018: no records insert nothing; one record, no break; municipal solid waste
// inside the waste slots and nowhere on its own; a negative air sum in its total only.
TEST(PaymentCalc2018, OneRecordAndMunicipalWasteInWaste) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2018, 5);
  _ACCRUAL_REC r;
  r.M = "22701000001";
  r.parent_oktmo = "22701";
  r.VP = -3;
  r.OL = 987.654;
  r.tko_l = 500;
  r.kor_copy = 1;
  r.kor_othod = 2;
  r.kor_tko = 3;
  r.due_total = r.due2_total = 1;
  r.due_othod = r.due2_othod = 4;
  r.due_tko = r.due2_tko = 5;
  r.paid_total = 1;
  r.paid_othod = 6;
  r.paid_tko = 7;
  r.paid_othod_q3 = 8;
  r.paid_tko_q3 = 9;
  r.under_othod = 10;
  r.under_tko = 11;
  r.over_total = 1;
  r.over_othod = 12;
  r.over_tko = 13;
  g_bKeepRunning = 1;
  int32_t none = -1, one = -1;
  const std::string path = Print(decl, [&] {
    none = PrintPaymentCalc2018(decl, {});
    EXPECT_EQ(DocumentTableCount(decl), 0);
    one = PrintPaymentCalc2018(decl, {r});
  });
  EXPECT_EQ(none, 0);
  EXPECT_EQ(one, 1);
  EXPECT_EQ(decl.int_a, 3);
  EXPECT_TRUE(messages.texts.empty());
  ShownForm doc(path);
  ASSERT_EQ(doc.Tables(), 1);
  EXPECT_EQ(doc.Boxes(1, 3, 1, 1, 12), Cells12("-3.00"));
  EXPECT_EQ(doc.Boxes(1, 9, 1, 1, 12), "");
  EXPECT_EQ(doc.Boxes(1, 6, 1, 1, 12), Cells12("987.65"));
  EXPECT_EQ(doc.Boxes(1, 2, 1, 1, 12), Cells12("984.65"));
  EXPECT_EQ(doc.Boxes(1, 26, 1, 4, 20), "04811201041016000120");
  const struct {
    int nested;
    const char* shown;
  } sums[] = {{34, "5.00"}, {39, "9.00"}, {44, "9.00"}, {58, "13.00"}, {61, "17.00"}, {66, "21.00"}, {71, "25.00"}};
  for (const auto& s : sums) EXPECT_EQ(doc.Boxes(1, s.nested, 1, 1, 12), Cells12(s.shown)) << s.nested;
  EXPECT_EQ(doc.Cell(1, 72, 1, 1), "Сидоров С. С.");
  EXPECT_EQ(doc.Boxes(1, 72, 1, 3, 10), "15 03 2020");
  // The rows the calculation fills and the signer, no row for lines without values.
  EXPECT_EQ(doc.NestedCount(1), 72);
  EXPECT_EQ(doc.Rows(1, 0), 63);
  for (int row = 1; row <= doc.Rows(1, 0); ++row) EXPECT_EQ(doc.Cell(1, 0, row, 1).find("Раздел"), std::string::npos);
  g_bKeepRunning = 0;
}

namespace {

// A number as a form prints it, in the locale's form or in boxes.
double PrintedNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::atof(text.c_str());
}

}  // namespace

// The objects' "Итого" of the summary page is the payment that line 010 of the OKTMO
// page holds: the mobile sources, which the declaration from 2019 has no place for, are
// in neither.
TEST(PaymentCalc2019, TheSummaryTotalIsLine010) {
  Templates templates;
  MessageRecorder messages;
  EnterpriseData site;
  site.INN = "005260000001";
  site.N = "Котельная";
  site.M = "22701000001";
  site.S = 52;
  PeriodData period;
  period.Y = 2023;
  period.K = 5;
  period.KT = 2;
  StationaryEmissionRow air;
  air.C = 301;
  air.M = 1;
  air.pay_norm = 67929;
  period.ST.rows = {air};
  period.ST.SL = air.pay_norm;
  MobileSourceRow fuel;
  fuel.C = 1;
  fuel.M = 10;
  fuel.amount = 200.76;
  period.PRB.rows = {fuel};
  period.PRB.S = fuel.amount;
  site.OTP_v = {period};
  _DECL_CALC decl;
  decl.form_text_1 = kDate.c_str();
  ASSERT_TRUE(decl.CalcDeclaration(site, 2023, 5, -1, 0, false));
  decl.calc_charges(false);
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { PrintPaymentCalc2019(decl, decl.items[0].charges); });
  g_bKeepRunning = 0;
  ShownForm doc(path);
  EXPECT_EQ(doc.Cell(1, 1, 3, 1), "Итого");
  const double total = PrintedNumber(doc.Cell(1, 1, 3, 2));
  EXPECT_DOUBLE_EQ(total, 67929);
  EXPECT_DOUBLE_EQ(PrintedNumber(doc.Boxes(2, 2, 1, 1, 12)), total);
  // The page prints the rows the calculation fills, each with its line, and the signer:
  // no row stands for lines it has no values for, while its 94 tables keep their places.
  EXPECT_EQ(doc.NestedCount(2), 94);
  const int rows = doc.Rows(2, 0);
  EXPECT_EQ(rows, 76);
  for (int r = 1; r < rows; ++r) {
    const std::string label = doc.Cell(2, 0, r, 1);
    EXPECT_FALSE(label.empty()) << r;
    EXPECT_EQ(label.find("Раздел"), std::string::npos) << label;
  }
  EXPECT_EQ(doc.Cell(2, 0, rows, 1).find("Ответственный за составление"), 0u);
}

// A full yearly report of a legal entity: its 10-digit INN from the padded key, the
// budget codes of the kinds, one responsible person throughout, a heading per section,
// an object without a number.
TEST(PrintForms, FullReportDetails) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = StationaryDeclaration(2019, {4});
  _DECL_OBJ_CALC& item = decl.items[0];
  item.INN = "005260000001";
  item.R = "Смирнов В. В.";
  decl.lines = {{"Площадка 1", 1, 10, "22701000", "", 0}};
  _ACCRUAL_REC r;
  r.M = "22701000001";
  r.VP = 10;
  r.SP = 5;
  item.charges = {r};
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] {
    PrintTitleForms(decl);
    DeclWord(decl)->GoToEnd();
    PrintPaymentCalc2019(decl, item.charges);
    DeclWord(decl)->GoToEnd();
    PrintStationaryForms(decl);
  });
  g_bKeepRunning = 0;
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_EQ(doc.Boxes(2, 7, 1, 4, 12), "5260000001  ");
  EXPECT_EQ(doc.Cell(3, 1, 2, 1), "1 категория: Площадка 1");
  EXPECT_EQ(doc.Boxes(4, 9, 1, 4, 20), "04811201010016000120");
  EXPECT_EQ(doc.Boxes(4, 21, 1, 4, 20), "04811201030016000120");

  const std::string responsible = "Ответственный за составление";
  std::set<std::string> names;
  for (int row = 1; row <= doc.Rows(2, 0); ++row)
    if (doc.Cell(2, 0, row, 1) == responsible) names.insert(doc.Cell(2, row, 1, 2));
  EXPECT_EQ(doc.Cell(3, 2, 1, 1), responsible);
  names.insert(doc.Cell(3, 2, 1, 3));
  EXPECT_EQ(doc.Cell(4, 94, 1, 1), responsible);
  names.insert(doc.Cell(4, 94, 1, 3));
  EXPECT_EQ(names, std::set<std::string>{"Сидоров С. С."});
  EXPECT_EQ(doc.FootersWith(responsible), doc.FootersWith("Сидоров С. С."));

  std::istringstream body(doc.BodyText());
  std::set<std::string> sections;
  for (std::string line; std::getline(body, line);) {
    if (line.rfind("Раздел ", 0) != 0) continue;
    const std::string number = line.substr(0, line.find('.'));
    EXPECT_TRUE(sections.insert(number).second) << line;
  }
  EXPECT_EQ(sections, std::set<std::string>{"Раздел 1"});
}

namespace {

// A money text: digits, the separator and two decimals, each line of a cell.
bool IsMoney(const std::string& cell) {
  std::istringstream lines(cell);
  bool any = false;
  for (std::string line; std::getline(lines, line);) {
    line.erase(0, line.find_first_not_of(' '));
    const size_t point = line.find_first_of(".,");
    if (point == std::string::npos || line.size() != point + 3 || point == 0) return false;
    for (size_t i = line[0] == '-' ? 1 : 0; i < line.size(); ++i)
      if (i != point && !std::isdigit(static_cast<unsigned char>(line[i]))) return false;
    any = true;
  }
  return any;
}

// The payment columns of a pollutant table from the second row on, the merged headings
// of the sources and outlets left out.
void ExpectMoneyColumns(ShownForm& doc, int table, int first, int last) {
  const int rows = doc.Rows(table, 0);
  EXPECT_GT(rows, 2);
  for (int r = 2; r <= rows; ++r) {
    const std::string name = doc.Cell(table, 0, r, 2);
    if (name.rfind("Стационарный источник:", 0) == 0 || name.rfind("Выпуск:", 0) == 0) continue;
    for (int c = first; c <= last; ++c)
      EXPECT_TRUE(IsMoney(doc.Cell(table, 0, r, c))) << table << ":" << r << ":" << c << " " << doc.Cell(table, 0, r, c);
  }
}

}  // namespace

// Every amount of a full report, split by sources, in kopecks: the payment list, the
// calculation page's boxes, the lines, subtotals and totals of the sections.
TEST(PrintForms, EveryAmountOfTheFullReportHasTwoDecimals) {
  Templates templates;
  MessageRecorder messages;
  _DECL_CALC decl = StationaryDeclaration(2019, {12, 3, 12});
  decl.form_flag_1 = 1;
  _DECL_OBJ_CALC& item = decl.items[0];
  item.ST.rows[1].pay_norm = item.ST.rows[1].pay_norm1 = 459.71;
  item.ST.rows[1].pay_temp = 0;
  // Discharge payments whose sums leave noise in the last digits.
  for (double pay : {1253.53, 1000.1, 999.9, 1000.0}) {
    DischargeRow row;
    row.NV = 1;
    row.NAMEV = "Выпуск";
    row.ref_name = "Азот";
    row.M = row.mass_norm = 1.5;
    row.pay_norm = pay;
    item.VD.rows.push_back(row);
  }
  item.VD.R = 1;
  decl.n_stationary = decl.n_discharge = 1;
  decl.lines = {{"Площадка 1", 1, 2450.5, "22701000", "", 0}};
  _ACCRUAL_REC r;
  r.M = "22701000001";
  r.VP = 2450.5;
  r.SP = 2100;
  r.OL = 67929;
  item.charges = {r};
  g_bKeepRunning = 1;
  const std::string path = Print(decl, [&] { PrintFullReport(decl, false); });
  g_bKeepRunning = 0;
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_TRUE(IsMoney(doc.Cell(3, 1, 2, 2))) << doc.Cell(3, 1, 2, 2);
  EXPECT_TRUE(IsMoney(doc.Cell(3, 1, 3, 2))) << doc.Cell(3, 1, 3, 2);
  for (int nested : {2, 3, 4, 5, 6, 7, 10, 11, 22, 23, 28, 29, 82})
    EXPECT_TRUE(IsMoney(doc.Boxes(4, nested, 1, 1, 12))) << nested << " " << doc.Boxes(4, nested, 1, 1, 12);
  EXPECT_EQ(doc.Boxes(4, 2, 1, 1, 12), Cells12("72479.50"));
  EXPECT_EQ(doc.Boxes(4, 4, 1, 1, 12), Cells12("0.00"));
  ExpectMoneyColumns(doc, 9, 15, 18);
  EXPECT_EQ(doc.Cell(9, 0, 5, 2), "Итого:");
  EXPECT_EQ(doc.Cell(9, 0, 5, 15) + "|" + doc.Cell(9, 0, 5, 16), "2000,50|20,00");
  ExpectMoneyColumns(doc, 14, 17, 20);
  const int total = doc.Rows(14, 0);
  EXPECT_EQ(doc.Cell(14, 0, total, 17) + "|" + doc.Cell(14, 0, total, 20), "4253,53|4253,53");
}

// A footer of two tables gets neither the signer nor the date, and no message.
TEST(FormFooter, TwoTablesGetNothing) {
  TempDir dir;
  const std::string table =
      "<table:table><table:table-column table:number-columns-repeated=\"14\"/><table:table-row>"
      "<table:table-cell table:number-columns-repeated=\"14\"><text:p/></table:table-cell></table:table-row>"
      "<table:table-row><table:table-cell table:number-columns-repeated=\"14\"><text:p/></table:table-cell>"
      "</table:table-row></table:table>";
  WriteBytes(dir.file("footers.fodt"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document "
             "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
             "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
             "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
             "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" office:version=\"1.3\" "
             "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:automatic-styles>"
             "<style:page-layout style:name=\"pm1\"/></office:automatic-styles><office:master-styles>"
             "<style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\"><style:footer>" +
                 table + table +
                 "</style:footer></style:master-page></office:master-styles><office:body><office:text>"
                 "<text:p>Form</text:p></office:text></office:body></office:document>");
  std::filesystem::copy_file(std::string(VORUN_FORM_TEMPLATES) + "vorun.dot", dir.file("vorun.dot"));
  const CString previous = _template_patch;
  _template_patch = dir.path().c_str();
  MessageRecorder messages;
  _DECL_CALC decl = Declaration(2019, 5);
  const std::string path = Print(decl, [&] {
    InsertFormTemplate(decl, "footers.fodt");
    fillColontitul_3(decl);
  });
  _template_patch = previous;
  EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  ShownForm doc(path);
  EXPECT_EQ(doc.FootersWith("Сидоров"), 0);
  EXPECT_EQ(doc.FootersWith("15 03 2020"), 0);
}
