// "516. Отчет" driven as a user would: the form made by the test through the spreadsheet,
// chosen in the file dialog, filled with the totals by INN and read back from the
// workbook the spreadsheet shows; the problems met in the error list at the end.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/zip/zip_archive.h"
#include "group_fixture.h"
#include "office/excel_disp.h"
#include "office/sheet_table.h"
#include "payments/c_org.h"
#include "platform/sys/file_system.h"
#include "office_cells.h"
#include "platform/office/document_viewer.h"
#include "platform/text/cp1251.h"
#include "platform/win/test_driver.h"
#include "reports/group_processing/form_report_516.h"
#include "reports/group_processing/windows/group_wk_dlg.h"
#include "ui/list_window.h"
#include "ui/wait_dlg.h"

namespace form_report_516_test {

using D = WinTestDriver;

// Valid INNs: A of region 77, B of region 01 (its number drops the zero), C and E of 52.
const char kInnA[] = "7707083893";
const char kKeyA[] = "007707083893";
const char kInnB[] = "0105012349";
const char kKeyB[] = "000105012349";
const char kInnC[] = "5260000001";
const char kKeyC[] = "005260000001";
const char kInnE[] = "5261234563";
const char kKeyE[] = "005261234563";

std::vector<std::string> g_shown;
void RecordShown(const char* path) { g_shown.push_back(path); }

// A cell of the form: a text, or a number when it starts with "#".
using FormCells = std::vector<std::pair<const char*, std::string>>;

class FormReport : public GroupTest {
 protected:
  FormReport() : previousViewer_(SetDocumentViewer(RecordShown)) {
    SetShownDocumentFolder(shownFolder_.path().c_str());
    CreateFolderTree(_pl_fact_patch);
    g_shown.clear();
  }
  ~FormReport() override {
    SetDocumentViewer(previousViewer_);
    SetShownDocumentFolder("");
    g_bKeepRunning = 0;
  }

  // The form as a workbook the spreadsheet saved; its path.
  static std::string MakeForm(const FormCells& cells) {
    ExcelDriver application;
    EXPECT_TRUE(application.CreateDispatch("Excel.Application"));
    ExcelDriver workbooks(ExcelDispWorkbooks(application));
    ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
    ExcelDriver worksheets(ExcelDispWorksheets(workbook));
    ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
    for (const auto& [name, value] : cells) {
      ExcelDriver cell(ExcelDispRange(sheet, name));
      if (value[0] == '#') ExcelDispValue(cell, std::stod(value.substr(1)));
      else ExcelDispValue(cell, value.c_str());
    }
    ExcelDispVisible(application, 1);
    VARIANT quit = application.Invoke(0x12E, DISPATCH_METHOD);
    VariantClear(&quit);
    const std::string path = g_shown.back();
    g_shown.clear();
    return path;
  }
  // A workbook file whose workbook lists no worksheet; its path.
  std::string SheetlessBook() const {
    const struct {
      const char* name;
      const char* text;
    } parts[] = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheets/></workbook>"},
    };
    const std::string folder = Program().file("sheetless");
    const std::string book = Program().file("sheetless.xlsx");
    ZipHandle zip = ZipCreateArchive(book.c_str());
    for (const auto& part : parts) {
      const std::string source = folder + "/" + std::to_string(&part - parts);
      std::filesystem::create_directories(folder);
      WriteBytes(source, part.text);
      EXPECT_EQ(ZipAddFile(zip, part.name, source.c_str()), kZipOk) << part.name;
    }
    EXPECT_EQ(ZipCloseArchive(zip), kZipOk);
    return book;
  }
  static void AddPayer(const char* key, int status) {
    CString name;
    name.Format("%s%s_fpl.xml", _pl_fact_patch.GetString(), key);
    name.Replace("\\", "/");
    WriteBytes(name.str(), "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<FP INN=\"" + std::string(key) +
                               "\" S=\"" + std::to_string(status) + "\" />\n");
  }

  // Chooses the form, sets the period, answers Yes; the error list shown at the end.
  std::vector<std::string> Run(const std::string& form, int yearFrom, int kvFrom, int yearTo, int kvTo) {
    std::vector<std::string> errors;
    driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
      for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(shown).m_vItems) errors.push_back(item.ni.str());
      shown.EndDialog(IDOK);
    });
    CGroupWKdlg window;
    driver.OnModal(IDD_GROUP_WK, [&](CDialog& shown) {
      D::Choose(&shown, IDC_GW_YEAR_FROM, yearFrom - 2000);
      D::Choose(&shown, IDC_GW_KV_FROM, kvFrom - 1);
      D::Choose(&shown, IDC_GW_YEAR_TO, yearTo - 2000);
      D::Choose(&shown, IDC_GW_KV_TO, kvTo - 1);
      driver.AnswerNextFileDialog(CString(cp1251::FromUtf8(form).c_str()));
      D::Click(&shown, IDC_GW_REP_516);
      EXPECT_EQ(driver.Modeless(IDD_WAIT), nullptr);
      shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
    return errors;
  }

  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  TempDir shownFolder_;
  DocumentViewer previousViewer_;
};

TEST(FormInn, TextOfTheCell) {
  struct Case {
    SheetCell::Kind kind;
    double number;
    const char* shown;
    const char* inn;
  } cases[] = {
      {SheetCell::kNumber, 7707083893, "7707083893", "7707083893"},
      {SheetCell::kNumber, 105012349, "105012349", "0105012349"},          // region 01 as a number
      {SheetCell::kNumber, 10501234567, "10501234567", "010501234567"},    // a 12-digit one
      {SheetCell::kNumber, 7707083893.4, "7707083893,4", "7707083893"},   // no decimals
      {SheetCell::kEmpty, 0, "", "0"},
      {SheetCell::kText, 0, " 77 0708 3893 ", "7707083893"},
      {SheetCell::kText, 0, "77,07", "77.07"},
  };
  for (const Case& c : cases) {
    SheetCell cell;
    cell.kind = c.kind;
    cell.number = c.number;
    cell.text = c.shown;
    cell.shown = c.shown;
    EXPECT_EQ(FormInnText(cell), c.inn) << c.shown;
  }
}

TEST_F(FormReport, TotalsByInnIntoTheForm) {
  // A: two sites in 2021/3 only, the first with a correction that replaces its primary.
  AddSite(kKeyA, 1,
          "<OTP Y=\"2021\" K=\"3\" N=\"0\"><ST><E C=\"301\" M=\"100\" /></ST></OTP>"
          "<OTP Y=\"2021\" K=\"3\" N=\"1\"><ST><E C=\"301\" M=\"1.5\" /></ST><VD><E C=\"12\" M=\"0.75\" /></VD>"
          "<OT><E F4=\"40211001624\" OS=\"2\" /></OT></OTP>"
          "<OTP Y=\"2020\" K=\"3\" N=\"0\"><ST><E C=\"301\" M=\"50\" /></ST></OTP>");
  AddSite(kKeyA, 2, "<OTP Y=\"2021\" K=\"3\" N=\"0\"><ST><E C=\"301\" M=\"2.5\" /></ST><LV><E C=\"12\" M=\"1.25\" /></LV></OTP>");
  // B: every period of the range, all zero; status 3.
  AddSite(kKeyB, 1,
          "<OTP Y=\"2021\" K=\"2\" N=\"0\" /><OTP Y=\"2021\" K=\"3\" N=\"0\" /><OTP Y=\"2021\" K=\"4\" N=\"0\" />"
          "<OTP Y=\"2021\" K=\"5\" N=\"0\"><ST><E C=\"301\" M=\"0\" /></ST></OTP>");
  AddPayer(kKeyB, 3);
  // C has no data file; E stands after the end of the form.
  AddPayer(kKeyC, 0);
  AddSite(kKeyE, 1, "<OTP Y=\"2021\" K=\"2\" N=\"0\"><ST><E C=\"301\" M=\"9\" /></ST></OTP>");
  const std::string form = MakeForm({{"D5", "инн"},
                                     {"D8", kInnA},
                                     {"D9", "77 0708 3893"},
                                     {"D10", "#105012349"},
                                     {"G10", "было"},
                                     {"D11", "12345"},
                                     {"D12", kInnC},
                                     {"D16", kInnE}});
  const std::string formBytes = ReadBytes(form);
  boxes.answers = {IDYES};
  const std::vector<std::string> errors = Run(form, 2021, 2, 2021, 4);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Заполнить отчет?\nПериод: с 2021/2 по 2021/4"});
  EXPECT_EQ(errors, (std::vector<std::string>{
                        std::string("Нет в реестре или не действует ИНН: ") + kInnA,
                        std::string("Дублирование ИНН: ") + kInnA + " в строке 9",
                        std::string("Нет в реестре или не действует ИНН: ") + kInnA,
                        std::string("Не действует ИНН: ") + kInnB + ", статус 3 в строке 10",
                        "Нет ИНН в строке 11",
                    }));
  EXPECT_EQ(ReadBytes(form), formBytes) << "the form file is never written";
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(g_shown[0]).filename().string()),
            "Отчет 516 с 2021-2 по 2021-4 от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xls");
  ShownWorkbook shown(g_shown[0]);
  COleDispatchDriver& sheet = shown.sheet;
  for (const char* row : {"8", "9"}) {
    const std::string r = row;
    EXPECT_EQ(CellOf(sheet, ("G" + r).c_str()), "4") << row;
    EXPECT_EQ(CellOf(sheet, ("H" + r).c_str()), "2") << row;
    EXPECT_EQ(CellOf(sheet, ("I" + r).c_str()), "2") << row;
    EXPECT_EQ(CellOf(sheet, ("M" + r).c_str()), "Данные за 1 из 4 кварталов") << row;
  }
  // Zero totals keep the form's cells; every period found writes no note.
  EXPECT_EQ(CellOf(sheet, "G10"), "было");
  EXPECT_EQ(CellOf(sheet, "H10"), "");
  EXPECT_EQ(CellOf(sheet, "M10"), "");
  // Row 12's enterprise without files leaves the run of rows without INN going: the
  // form ends after row 15.
  for (const char* cell : {"G12", "M12", "G16", "M16"}) EXPECT_EQ(CellOf(sheet, cell), "") << cell;
  EXPECT_EQ(CellOf(sheet, "D8"), kInnA);
}

// A payer whose file is there and does not read is named once as such, never as a
// payer the registry lacks; its sites are still totalled.
TEST_F(FormReport, APayerFileThatDoesNotReadIsNamedOnce) {
  AddSite(kKeyA, 1, "<OTP Y=\"2024\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>");
  AddPayer(kKeyA, 5);
  C_org payer;
  payer.INN = kKeyA;
  const CString path = payer.GetFileName();
  std::string cut = ReadBytes(NativePath(path));
  cut.resize(cut.size() / 2);
  WriteBytes(NativePath(path), cut);
  boxes.answers = {IDYES};
  const std::vector<std::string> errors =
      Run(MakeForm({{"D5", "ИНН"}, {"D8", kInnA}, {"D9", "77 0708 3893"}}), 2024, 1, 2024, 1);
  EXPECT_EQ(errors, (std::vector<std::string>{"Файл не прочитан: " + std::string(ShownPath(path)),
                                              std::string("Дублирование ИНН: ") + kInnA + " в строке 9"}));
  ASSERT_EQ(g_shown.size(), 1u);
  ShownWorkbook shown(g_shown[0]);
  EXPECT_EQ(CellOf(shown.sheet, "G8"), "3");
}

TEST_F(FormReport, RowsWithoutInnBadInnsAndRefusals) {
  AddSite(kKeyA, 1, "<OTP Y=\"2024\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>");
  AddPayer(kKeyA, 5);
  struct Case {
    FormCells cells;
    std::vector<std::string> errors;
    const char* filled;  // the cell that gets G's total, or null
  } cases[] = {
      // Empty rows 8 to 10 are passed over, row 11 is read; so is the empty row after it.
      {{{"D5", "ИНН"}, {"D11", kInnA}}, {}, "G11"},
      // Rows 8 to 11 without INN end the form; those with something in them are named.
      {{{"D5", "ИНН"}, {"C8", "ООО \"Лес\""}, {"D9", "-"}, {"D12", kInnA}},
       {"Нет ИНН в строке 8", "Нет ИНН в строке 9"},
       nullptr},
      // A number that lost the zero of region 01 is the same INN as its text.
      {{{"D5", "ИНН"}, {"D8", "#105012349"}, {"D9", kInnB}},
       {std::string("Нет в реестре или не действует ИНН: ") + kInnB,
        std::string("Дублирование ИНН: ") + kInnB + " в строке 9",
        std::string("Нет в реестре или не действует ИНН: ") + kInnB},
       nullptr},
      // A wrong check digit.
      {{{"D5", "ИНН"}, {"D8", "7707083894"}, {"D9", kInnA}},
       {"Ошибочный ИНН: 7707083894 в строке 8"},
       "G9"},
  };
  for (const Case& c : cases) {
    g_shown.clear();
    boxes.texts.clear();
    boxes.answers = {IDYES};
    const std::vector<std::string> errors = Run(MakeForm(c.cells), 2024, 1, 2024, 1);
    EXPECT_EQ(errors, c.errors);
    ASSERT_EQ(g_shown.size(), 1u);
    ShownWorkbook shown(g_shown[0]);
    for (const char* cell : {"G8", "G9", "G11", "G12"})
      EXPECT_EQ(CellOf(shown.sheet, cell), c.filled && std::string(c.filled) == cell ? "3" : "") << cell;
  }

  // D5 with a character more: refused, the new workbook closed unshown.
  g_shown.clear();
  boxes.texts.clear();
  boxes.answers = {IDYES};
  EXPECT_TRUE(Run(MakeForm({{"D5", "ИНН "}, {"D8", kInnA}}), 2024, 1, 2024, 1).empty());
  EXPECT_EQ(boxes.texts.back(), "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nВ ячейке D5 должна быть строка \"ИНН\"");
  EXPECT_TRUE(g_shown.empty());

  // A file that is no workbook: said so, nothing shown.
  const std::string notBook = Program().file("форма.xls");
  WriteBytes(notBook, "не книга");
  boxes.texts.clear();
  boxes.answers = {IDYES};
  EXPECT_TRUE(Run(notBook, 2024, 1, 2024, 1).empty());
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1].rfind("Форма не заполнена: ", 0), 0u) << boxes.texts[1];
  EXPECT_TRUE(g_shown.empty());
  EXPECT_EQ(g_bKeepRunning, 0);

  // A workbook that holds no worksheet: said so, nothing shown.
  boxes.texts.clear();
  boxes.answers = {IDYES};
  EXPECT_TRUE(Run(SheetlessBook(), 2024, 1, 2024, 1).empty());
  EXPECT_EQ(boxes.texts.back(), "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nВ книге нет ни одного листа.");
  EXPECT_TRUE(g_shown.empty());

  // The whole year as the first quarter lists no period: nothing asked or started.
  boxes.texts.clear();
  EXPECT_TRUE(Run(MakeForm({{"D5", "ИНН"}, {"D8", kInnA}}), 2024, 5, 2024, 4).empty());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Периоды отсутствуют!"});
  EXPECT_TRUE(g_shown.empty());
}

// "Отмена" ends the reading; what was written is shown.
TEST_F(FormReport, CancelShowsTheFormAsFarAsWritten) {
  AddSite(kKeyA, 1, "<OTP Y=\"2024\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>");
  AddPayer(kKeyA, 0);
  class Cancelling : public MessageRecorder {
   public:
    void PumpMessages() override {
      MessageRecorder::PumpMessages();
      CDialog* wait = driver ? driver->Modeless(IDD_WAIT) : nullptr;
      if (wait && ++waitPumps == 2) D::Click(wait, IDC_WAIT_CANCEL);
    }
    WinTestDriver* driver = nullptr;
    int waitPumps = 0;
  } cancelling;
  cancelling.driver = &driver;
  cancelling.answers = {IDYES};
  const std::string form = MakeForm({{"D5", "ИНН"}, {"D8", kInnA}, {"D9", kInnA}});
  const std::vector<std::string> errors = Run(form, 2024, 1, 2024, 1);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(g_shown.size(), 1u);
  ShownWorkbook shown(g_shown[0]);
  EXPECT_EQ(CellOf(shown.sheet, "G8"), "3");
  EXPECT_EQ(CellOf(shown.sheet, "G9"), "");
}

}  // namespace form_report_516_test
