// A report's sheets handed to the spreadsheet at once: several sheets of one workbook,
// their names, and the sheet read back from the file the user is shown.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "office/output_name.h"
#include "office_cells.h"
#include "office/report_sheet.h"
#include "office/workbook_texts.h"
#include "platform/office/document_viewer.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/office/workbook_file.h"
#include "platform/office/xlsx_numbers.h"
#include "platform/text/cp1251.h"
#include "shown_documents.h"
#include "test_support.h"
#include "xlsx_cells.h"

namespace {

// The names of the sheets of the workbook file (UTF-8 path), in their order.
std::vector<std::string> SheetNames(const std::string& path) {
  COleDispatchDriver app;
  app.CreateDispatch("Excel.Application");
  COleDispatchDriver books(app.Invoke(0x23C, DISPATCH_PROPERTYGET).pdispVal);
  COleDispatchDriver book(books.Invoke(0x783, DISPATCH_METHOD, {ArgText(cp1251::FromUtf8(path).c_str())}).pdispVal);
  COleDispatchDriver sheets(book.Invoke(0x1EE, DISPATCH_PROPERTYGET).pdispVal);
  std::vector<std::string> names;
  const LONG count = sheets.Invoke(0x76, DISPATCH_PROPERTYGET).lVal;
  for (LONG i = 1; i <= count; ++i) {
    COleDispatchDriver sheet(sheets.Invoke(0xAA, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {ArgLong(i)}).pdispVal);
    VARIANT name = sheet.Invoke(0x6E, DISPATCH_PROPERTYGET);
    names.push_back(cp1251::FromUtf16(name.bstrVal));
    VariantClear(&name);
  }
  book.Invoke(0x115, DISPATCH_METHOD);
  return names;
}

TEST(ReportSheet, SheetsBeyondTheNewWorkbooksThreeAreAddedAfterTheLast) {
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  ReportSheet first(2, 2), second(1, 1), third(1, 1), fourth(3, 2);
  first.Name("Итоги");
  first.Text(1, 1, "=1+2");
  first.Number(2, 2, 3.0);
  fourth.Name("Детально");
  fourth.Integer(3, 2, 7);
  EXPECT_TRUE(ReportSheet::ShowSheets({&first, &second, &third, &fourth}, ""));
  SetShownDocumentFolder("");
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(SheetNames(g_shown[0]), (std::vector<std::string>{"Итоги", "Лист2", "Лист3", "Детально"}));
  std::unique_ptr<WorkbookTexts> book = OpenWorkbookTexts(cp1251::FromUtf8(g_shown[0]).c_str());
  ASSERT_TRUE(book);
  EXPECT_EQ(book->Text(1, "A1"), "=1+2");
  EXPECT_EQ(book->Text(1, "B1"), "");
  EXPECT_EQ(book->Text(1, "B2"), "3");
  EXPECT_EQ(book->Text(4, "B3"), "7");
  EXPECT_EQ(book->Text(4, "A3"), "");
}

// A text that looks like the format's own escape of a character reads back as typed.
TEST(ReportSheet, TextsThatLookLikeTheFormatsEscapesReadBackAsTyped) {
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  const char* texts[] = {"_x0041_", "a_x005F_b", "_x005F_x0041_", "Код_x00e9_", "_x004_",
                         "_x41_",   "_x0041",    "__x0041__",     "_x_"};
  ReportSheet sheet(static_cast<int>(std::size(texts)), 1);
  for (size_t i = 0; i < std::size(texts); ++i) sheet.Text(static_cast<int>(i) + 1, 1, texts[i]);
  EXPECT_TRUE(sheet.Show(""));
  SetShownDocumentFolder("");
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 1u);
  std::unique_ptr<WorkbookTexts> book = OpenWorkbookTexts(cp1251::FromUtf8(g_shown[0]).c_str());
  ASSERT_TRUE(book);
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(book->Text(1, ("A" + std::to_string(i + 1)).c_str()), texts[i]) << texts[i];
}

std::vector<std::string> g_officeFailures;
void RecordFailure(const char* text) { g_officeFailures.push_back(text); }

// The system's temporary folder while it lives.
struct TempRoot {
  explicit TempRoot(const std::string& folder) : previous(getenv("TMPDIR") ? getenv("TMPDIR") : "") {
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TempRoot() {
    if (previous.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", previous.c_str(), 1);
  }
  std::string previous;
};

// A user's folder that takes no file: the report goes to the system's temporary folder
// and the user is told so in Russian; with nowhere to go the report says why. The
// office's own text goes only to the error log.
TEST(ReportSheet, AReportThatCannotBeSavedInTheUsersFolderIsSaidInRussian) {
  TempDir dir;
  MessageRecorder boxes;
  g_shown.clear();
  g_officeFailures.clear();
  const DocumentViewer previous = SetDocumentViewer(RecordShown);
  const OfficeFailureLog previousLog = SetOfficeFailureLog(RecordFailure);
  SetShownDocumentFolder("/sys/");
  {
    TempRoot root(dir.path());
    ReportSheet sheet(1, 1);
    sheet.Number(1, 1, 2.5);
    EXPECT_TRUE(ReportSheet::ShowSheets({&sheet}, ""));
    ASSERT_EQ(g_shown.size(), 1u);
    // In a folder of the user's own, readable by nobody else.
    const std::string own = (std::filesystem::path(dir.path()) / ("vorun-" + std::to_string(getuid()))).string() + "/";
    EXPECT_EQ(g_shown[0].rfind(own, 0), 0u) << g_shown[0];
    EXPECT_TRUE(std::filesystem::file_size(g_shown[0]) > 0);
    struct stat st;
    ASSERT_EQ(stat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(stat(g_shown[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The error log's line is Russian, its path in the log's code page.
    ASSERT_FALSE(g_officeFailures.empty());
    EXPECT_EQ(g_officeFailures[0].rfind("Не удалось сохранить файл /sys/", 0), 0u) << g_officeFailures[0];
    EXPECT_NE(g_officeFailures[0].find("Отчет от "), std::string::npos) << g_officeFailures[0];
    EXPECT_EQ(g_officeFailures[0].find("Error"), std::string::npos) << g_officeFailures[0];
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].rfind("Не удалось сохранить отчет: /sys/", 0), 0u) << boxes.texts[0];
    EXPECT_NE(boxes.texts[0].find(": нет доступа\n\nОтчет сохранен: " + cp1251::FromUtf8(g_shown[0])),
              std::string::npos)
        << boxes.texts[0];
  }
  {
    TempRoot root("/sys");
    ReportSheet sheet(1, 1);
    boxes.texts.clear();
    EXPECT_FALSE(ReportSheet::ShowSheets({&sheet}, ""));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].rfind("Не удалось сохранить отчет: /sys/", 0), 0u) << boxes.texts[0];
    EXPECT_EQ(boxes.texts[0].find("Error"), std::string::npos) << boxes.texts[0];
  }
  SetShownDocumentFolder("");
  SetOfficeFailureLog(previousLog);
  SetDocumentViewer(previous);
  EXPECT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_officeFailures.size(), 2u) << testing::PrintToString(g_officeFailures);
}

// A workbook is named after what it is, never "Книга1": the book name given, else the
// first sheet's name, with the day; a second of the same name stands beside the first.
TEST(ReportSheet, WorkbooksAreNamedAfterWhatTheyHold) {
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  ReportSheet named(1, 1), again(1, 1), byItsSheet(1, 1);
  byItsSheet.Name("Итоги");
  EXPECT_TRUE(named.Show(OutputName("Закрытые суммы", "", "", CTime(2026, 5, 12, 0, 0, 0))));
  EXPECT_TRUE(again.Show(OutputName("Закрытые суммы", "", "", CTime(2026, 5, 12, 0, 0, 0))));
  EXPECT_TRUE(byItsSheet.Show(""));
  SetShownDocumentFolder("");
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 3u);
  auto name = [](const std::string& path) { return cp1251::FromUtf8(std::filesystem::path(path).filename().string()); };
  EXPECT_EQ(name(g_shown[0]), "Закрытые суммы от 12.05.2026.xlsx");
  EXPECT_EQ(name(g_shown[1]), "Закрытые суммы от 12.05.2026 (2).xlsx");
  EXPECT_EQ(name(g_shown[2]),
            std::string("Итоги от ") + CTime::GetCurrentTime().Format("%d.%m.%Y").GetString() + ".xlsx");
}

// A name made of data is one file's name on any share: separators become "-", the
// characters a Windows share refuses go; the counter of a taken name stays after it.
TEST(OutputName, OneFilesNameWhateverItsPartsHold) {
  const CTime day(2026, 5, 12, 0, 0, 0);
  EXPECT_EQ(OutputName("Начисление с 2019/1 по 2019/4", "", "", day), "Начисление с 2019-1 по 2019-4 от 12.05.2026");
  EXPECT_EQ(OutputName("Сальдо за период: \"A\" <B>|*?", "005260000001", "15/3\\А", day),
            "Сальдо за период A B 5260000001 № 15-3-А от 12.05.2026");
  EXPECT_EQ(OutputName("Отчет"), "Отчет");
}

// The kinds of a money column: its numbers are amounts to the kopeck in "0.00", its
// whole numbers, headings and texts are not, and a blank cell below takes the format;
// an amount is one also in a text column, and thousands of roubles keep their kopecks.
TEST(ReportSheet, AmountsAreNumbersWithTwoDecimalsAndTheirColumnsOnesKind) {
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  ReportSheet sheet(4, 3);
  sheet.TextColumns(1, 1);
  sheet.MoneyColumns(2);
  sheet.Text(1, 2, "Сумма");
  sheet.Number(2, 2, 2999.996);
  sheet.Integer(3, 2, 5);
  sheet.Money(2, 1, 1234.565);
  sheet.Text(3, 1, "007");
  sheet.Money(2, 3, 12345.6789 * 0.001, 1000);
  sheet.Money(3, 3, -0.001);
  sheet.Number(4, 3, 0.125);
  EXPECT_TRUE(sheet.Show(""));
  SetShownDocumentFolder("");
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 1u);
  const XlsxSheet cells(g_shown[0]);
  EXPECT_TRUE(IsMoney(cells, "B2", 3000));
  EXPECT_TRUE(IsMoney(cells, "A2", 1234.57)) << "not in the column's text format";
  EXPECT_TRUE(IsMoney(cells, "C2", 12.34568));
  EXPECT_TRUE(IsMoney(cells, "C3", 0));
  EXPECT_FALSE(std::signbit(cells.At("C3").value)) << "no \"-0,00\"";
  const struct {
    const char* cell;
    const char* format;
  } formats[] = {{"B1", "General"}, {"B3", "General"}, {"B9", "0.00"}, {"A3", "@"}, {"A9", "@"}, {"C4", "General"}};
  for (const auto& f : formats) EXPECT_EQ(cells.At(f.cell).format, f.format) << f.cell;
  EXPECT_EQ(cells.At("C4").value, 0.125) << "a number outside the money columns as it is";
}

}  // namespace

// The file the sheet writes itself holds the looks the writers give ranges: a later colour
// over an earlier one, the text format beside a colour and below the last cell, widths.
TEST(ReportSheet, ColoursTextFormatsAndWidthsReachTheCellsTheyCover) {
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  ReportSheet sheet(3, 3);
  sheet.Text(1, 1, "007");
  sheet.TextFormat(1, 1, 5, 1);
  sheet.Colour(2, 1, 1, 3, 6);
  sheet.Colour(2, 2, 1, 1, 3);
  sheet.Number(2, 2, 1.5);
  sheet.Text(3, 3, "Итого\nза год");
  sheet.ColumnWidth(2, 30);
  EXPECT_TRUE(sheet.Show(""));
  SetShownDocumentFolder("");
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 1u);
  struct ShownWorkbook shown(g_shown[0]);
  EXPECT_EQ(CellOf(shown.sheet, "A1"), "007");
  EXPECT_EQ(CellOf(shown.sheet, "B2"), "1.5");
  EXPECT_EQ(CellOf(shown.sheet, "C3"), "Итого\nза год");
  for (const char* name : {"A1", "A2", "A5"}) EXPECT_EQ(FormatOf(shown.sheet, name), "@") << name;
  for (const char* name : {"B2", "B5", "A6"}) EXPECT_NE(FormatOf(shown.sheet, name), "@") << name;
  const struct {
    const char* cell;
    long colour;
  } colours[] = {{"A2", 6}, {"B2", 3}, {"C2", 6}, {"A1", -4142}, {"A3", -4142}};
  for (const auto& c : colours) EXPECT_EQ(ColourOf(shown.sheet, c.cell), c.colour) << c.cell;
  // The office counts a character by its own measure of the workbook's font.
  EXPECT_NEAR(WidthOf(shown.sheet, "B1"), 30.0, 2.0);
}

// A sheet longer than the older workbook format holds keeps its last rows.
TEST(ReportSheet, ASheetBeyondSixtyFiveThousandRowsKeepsItsLastRow) {
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  ReportSheet sheet(70000, 1);
  sheet.Integer(70000, 1, 70000);
  EXPECT_TRUE(sheet.Show(""));
  SetShownDocumentFolder("");
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 1u);
  struct ShownWorkbook shown(g_shown[0]);
  EXPECT_EQ(CellOf(shown.sheet, "A70000"), "70000");
}

namespace {

// The XML of the first worksheet of the workbook file, as the file holds it.
std::string SheetXml(const std::string& path) {
  std::string xml;
  if (FILE* unzip = popen(("unzip -p '" + path + "' xl/worksheets/sheet1.xml").c_str(), "r")) {
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, unzip)) > 0;) xml.append(chunk, n);
    pclose(unzip);
  }
  return xml;
}

}  // namespace

// Columns without a width of the report's own are as wide as their longest value (a
// title that runs over empty cells aside, and within the widest); numbers go into the
// file in their shortest text, money with two decimals; a text column is formatted as a
// column, with no blank cell written for it, down to the last row and below.
TEST(ReportSheet, ColumnsShowTheirFiguresAndOnlyTheRowsOfTheReportAreWritten) {
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  ReportSheet sheet(4, 5);
  sheet.Text(1, 1, "Отчет о платежах предприятий за весь отчетный период");
  sheet.Texts(2, 1, {"ИНН", "Наименование", "Сумма", "Пени", "Примечание"});
  sheet.Text(3, 1, "5260000019");
  sheet.Text(3, 2, "ООО \"Нижегородская производственная компания\"");
  sheet.Number(3, 3, 99620.85);
  sheet.Money(3, 4, 0);
  sheet.Text(3, 5, "x");
  sheet.Text(4, 2, CString(std::string(200, 'W').c_str()));
  sheet.Number(4, 3, 189432.29);
  sheet.Money(4, 4, 1250.5);
  sheet.Text(4, 5, "y");
  sheet.ColumnWidth(5, 30);
  sheet.TextColumns(1, 1);
  EXPECT_TRUE(sheet.Show(""));
  SetShownDocumentFolder("");
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 1u);
  const std::string xml = SheetXml(g_shown[0]);
  EXPECT_NE(xml.find("<v>99620.85</v>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<v>189432.29</v>"), std::string::npos);
  EXPECT_NE(xml.find("<v>1250.5</v>"), std::string::npos);
  EXPECT_EQ(xml.find("<row r=\"5\""), std::string::npos) << "no blank rows below the report";
  EXPECT_EQ(xml.find("<c r=\"A4\""), std::string::npos) << "no blank cell for the column's format";
  struct ShownWorkbook shown(g_shown[0]);
  // The INN's ten digits and the amounts' nine characters, not the title of A1.
  EXPECT_GT(WidthOf(shown.sheet, "A1"), 10.5);
  EXPECT_LT(WidthOf(shown.sheet, "A1"), 20.0);
  EXPECT_GT(WidthOf(shown.sheet, "B1"), 45.0);
  EXPECT_LT(WidthOf(shown.sheet, "B1"), 66.0) << "the widest column";
  EXPECT_GT(WidthOf(shown.sheet, "C1"), 9.5);
  EXPECT_NEAR(WidthOf(shown.sheet, "E1"), 30.0, 2.0) << "the report's own width";
  // The office shows the decimal separator of its locale.
  const auto money = [&shown](const char* name) {
    std::string text = ShownTextOf(shown.sheet, name);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
  };
  EXPECT_EQ(money("D3"), "0.00");
  EXPECT_EQ(money("D4"), "1250.50");
  for (const char* name : {"A3", "A4", "A5", "A65000", "A1048576"}) EXPECT_EQ(FormatOf(shown.sheet, name), "@") << name;
  EXPECT_EQ(CellOf(shown.sheet, "A3"), "5260000019");
  EXPECT_NE(FormatOf(shown.sheet, "B5"), "@");
}

// The library prints sixteen digits: only a number whose text that makes longer than its
// shortest one sends its sheet through the second writing, and each sheet reads back with
// its numbers in their shortest texts.
TEST(ReportSheet, OnlyASheetWithANumberPrintedLongerIsWrittenAgain) {
  const struct {
    double value;
    bool longer;
  } numbers[] = {{99620.85, true},  {2.5, false},     {189432.29, false}, {0.1, false},
                 {1e20, false},     {-7, false},      {1.0 / 3, false},   {4503599627370497.0, false}};
  for (const auto& n : numbers) EXPECT_EQ(PrintedLonger(n.value), n.longer) << n.value;
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  ReportSheet plain(1, 2), longer(1, 2);
  plain.Number(1, 1, 2.5);
  plain.Text(1, 2, "Итого");
  longer.Number(1, 1, 99620.85);
  longer.Money(1, 2, 1250.5);
  EXPECT_TRUE(ReportSheet::ShowSheets({&plain, &longer}, ""));
  SetShownDocumentFolder("");
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 1u);
  const std::string first = SheetXmlOf(g_shown[0], 1), second = SheetXmlOf(g_shown[0], 2);
  EXPECT_NE(first.find("<v>2.5</v>"), std::string::npos) << first;
  EXPECT_NE(second.find("<v>99620.85</v>"), std::string::npos) << second;
  EXPECT_NE(second.find("<v>1250.5</v>"), std::string::npos) << second;
  struct ShownWorkbook shown(g_shown[0]);
  EXPECT_EQ(CellOf(shown.sheet, "B1"), "Итого");
}

namespace {

// The file descriptors the process holds.
size_t OpenDescriptors() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// A number that is none (a division by zero upstream) is an empty cell, and the log
// names the workbook and the cell; the cells beside it keep their values.
TEST(ReportSheet, ANonFiniteNumberIsAnEmptyCellAndLogged) {
  TempDir dir;
  g_shown.clear();
  g_officeFailures.clear();
  const DocumentViewer previous = SetDocumentViewer(RecordShown);
  const OfficeFailureLog previousLog = SetOfficeFailureLog(RecordFailure);
  SetShownDocumentFolder(dir.path().c_str());
  ReportSheet sheet(1, 3);
  sheet.Number(1, 1, std::nan(""));
  sheet.Money(1, 2, 1.0 / 0.0);
  sheet.Number(1, 3, 2.5);
  EXPECT_TRUE(sheet.Show(""));
  SetShownDocumentFolder("");
  SetOfficeFailureLog(previousLog);
  SetDocumentViewer(previous);
  ASSERT_EQ(g_shown.size(), 1u);
  struct ShownWorkbook shown(g_shown[0]);
  EXPECT_EQ(CellOf(shown.sheet, "A1"), "");
  EXPECT_EQ(CellOf(shown.sheet, "B1"), "");
  EXPECT_EQ(CellOf(shown.sheet, "C1"), "2.5");
  ASSERT_EQ(g_officeFailures.size(), 2u);
  EXPECT_NE(g_officeFailures[0].find("row 1 column 1"), std::string::npos) << g_officeFailures[0];
  EXPECT_NE(g_officeFailures[1].find("row 1 column 2"), std::string::npos) << g_officeFailures[1];
}

// A workbook that fails to be written releases what it held: many failures leave no
// file descriptor open.
TEST(ReportSheet, AFailedWorkbookLeavesNoDescriptorOpen) {
  TempDir dir;
  const std::string target = dir.path() + "/taken.xlsx";
  std::filesystem::create_directory(target);  // a folder in the way: the rename fails
  const size_t before = OpenDescriptors();
  // Twenty workbooks of one sheet with one number, each of which fails to be written.
  const auto fail = [](const std::string& path, const char* sheet, int row) {
    for (int i = 0; i < 20; ++i) {
      WorkbookFile file(path);
      file.AddSheet(sheet);
      file.Number(row, 0, 1.0, 0);
      std::string error;
      EXPECT_FALSE(file.Close(error)) << path;
    }
  };
  fail(target, "Лист1", 0);
  fail(dir.path() + "/bad.xlsx", "Лист1", 2000000);  // past the last row
  // A sheet name the format refuses, and a workbook given no sheet at all.
  fail(dir.path() + "/refused.xlsx", "Итоги [2024]", 0);
  for (int i = 0; i < 20; ++i) {
    WorkbookFile file(dir.path() + "/none.xlsx");
    std::string error;
    EXPECT_TRUE(file.Close(error)) << error;
  }
  // A workbook that is saved releases the files of its empty sheets too.
  for (int i = 0; i < 20; ++i) {
    WorkbookFile file(dir.path() + "/good.xlsx");
    file.AddSheet("Итоги");
    file.Number(0, 0, 1.0, 0);
    file.AddSheet("Лист2");
    std::string error;
    EXPECT_TRUE(file.Close(error)) << error;
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
