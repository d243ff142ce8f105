#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/office/uno_text.h"
#include "platform/text/cp1251.h"
#include "shown_documents.h"
#include "test_support.h"

using namespace css;

namespace {

enum : DISPID {
  kWorkbooks = 0x23C, kVisible = 0x22E, kQuit = 0x12E, kAdd = 0xB5, kOpen = 0x783, kItem = 0xAA,
  kCount = 0x76, kWorksheets = 0x1EE, kClose = 0x115, kRange = 0xC5, kCells = 0xEE, kName = 0x6E,
  kValue2 = 0x56C, kText = 0x8A, kNumberFormat = 0xC1, kResize = 0x100, kInterior = 0x81,
  kColorIndex = 0x61, kColumnWidth = 0xF2, kWrapText = 0x114, kUsedRange = 0x19C, kRows = 0x102, kColumns = 0xF1,
};

VARIANT Short(int16_t value) {
  VARIANT v;
  v.vt = VT_I2;
  v.iVal = value;
  return v;
}

VARIANT Double(double value) {
  VARIANT v;
  v.vt = VT_R8;
  v.dblVal = value;
  return v;
}

VARIANT Omitted() {
  VARIANT v;
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}

using Driver = COleDispatchDriver;

Driver Get(const Driver& d, DISPID id, std::initializer_list<VARIANT> args = {}) {
  VARIANT v = d.Invoke(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
  EXPECT_EQ(v.vt, VT_DISPATCH);
  return Driver(v.pdispVal);
}

void Put(const Driver& d, DISPID id, VARIANT value) { d.Invoke(id, DISPATCH_PROPERTYPUT, {value}); }

Driver Cell(const Driver& sheet, const char* name) { return Get(sheet, kRange, {ArgText(name), Omitted()}); }

// What a cell holds: its text (cp1251) or its number; "<empty>" for an empty cell.
std::string Value(const Driver& sheet, const char* name) {
  VARIANT v = Cell(sheet, name).Invoke(kValue2, DISPATCH_PROPERTYGET);
  std::string out = v.vt == VT_BSTR ? cp1251::FromUtf16(v.bstrVal) : v.vt == VT_R8 ? std::to_string(v.dblVal) : "<empty>";
  VariantClear(&v);
  return out;
}

std::string Shown(const Driver& sheet, const char* name) {
  VARIANT v = Cell(sheet, name).Invoke(kText, DISPATCH_PROPERTYGET);
  std::string out = cp1251::FromUtf16(v.bstrVal);
  VariantClear(&v);
  return out;
}

// The table as one array value, a row of the table a row of the array; a cell without a
// text holds the number given for its row and column.
VARIANT BlockOf(const std::vector<std::vector<const char*>>& texts, const std::function<double(int, int)>& number) {
  const int rows = int(texts.size()), columns = int(texts[0].size());
  const SAFEARRAYBOUND bounds[2] = {{uint32_t(rows), 0}, {uint32_t(columns), 0}};
  SAFEARRAY* block = SafeArrayCreate(VT_VARIANT, 2, bounds);
  for (LONG r = 0; r < rows; ++r)
    for (LONG c = 0; c < columns; ++c) {
      const LONG at[2] = {r, c};
      VARIANT v = texts[r][c] ? ArgText(texts[r][c]) : Double(number(r, c));
      SafeArrayPutElement(block, at, &v);
      VariantClear(&v);
    }
  VARIANT value;
  value.vt = VT_ARRAY | VT_VARIANT;
  value.parray = block;
  return value;
}

// The one workbook that the write into the first sheet of a new workbook shows: saved
// into the folder and recorded, not opened.
std::string ShownWorkbook(const TempDir& dir, const std::function<void(const Driver& sheet)>& write) {
  g_shown.clear();
  const DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  struct Restore {
    DocumentViewer previous;
    ~Restore() {
      SetDocumentViewer(previous);
      SetShownDocumentFolder("");
    }
  } restore{previous};
  {
    Driver app;
    EXPECT_TRUE(app.CreateDispatch("Excel.Application"));
    write(Get(Get(Get(Get(app, kWorkbooks), kAdd, {Omitted()}), kWorksheets), kItem, {Short(1)}));
    Put(app, kVisible, ArgBool(true));
  }
  EXPECT_EQ(g_shown.size(), 1u);
  return g_shown.empty() ? std::string() : g_shown[0];
}

// The first sheet of the saved file straight through the office, to check its formats.
struct SavedSheet {
  explicit SavedSheet(const std::string& path) {
    document = LoadHidden(NativeFileUrl(path), false, true);
    uno::Reference<sheet::XSpreadsheetDocument> doc(document, uno::UNO_QUERY_THROW);
    sheet.set(uno::Reference<container::XIndexAccess>(doc->getSheets(), uno::UNO_QUERY_THROW)->getByIndex(0),
              uno::UNO_QUERY_THROW);
    formats = uno::Reference<util::XNumberFormatsSupplier>(doc, uno::UNO_QUERY_THROW)->getNumberFormats();
  }
  ~SavedSheet() { CloseDocument(document); }
  uno::Reference<beans::XPropertySet> Props(int column, int row) const {
    return uno::Reference<beans::XPropertySet>(sheet->getCellByPosition(column, row), uno::UNO_QUERY_THROW);
  }
  std::string Format(int column, int row) const {
    sal_Int32 key = 0;
    Props(column, row)->getPropertyValue("NumberFormat") >>= key;
    rtl::OUString code;
    formats->getByKey(key)->getPropertyValue("FormatString") >>= code;
    return FromOU(code);
  }
  sal_Int32 Colour(int column, int row) const {
    sal_Int32 colour = 0;
    Props(column, row)->getPropertyValue("CellBackColor") >>= colour;
    return colour;
  }
  uno::Reference<lang::XComponent> document;
  uno::Reference<sheet::XSpreadsheet> sheet;
  uno::Reference<util::XNumberFormats> formats;
};

// Each row's height and each cell's kind, text or number and format code of the saved
// file's first sheet, one line per row.
std::vector<std::string> RowsOfSavedFile(const std::string& path, int rows, int columns) {
  SavedSheet saved(path);
  uno::Reference<container::XIndexAccess> heights(
      uno::Reference<table::XColumnRowRange>(saved.sheet, uno::UNO_QUERY_THROW)->getRows(), uno::UNO_QUERY_THROW);
  std::vector<std::string> lines;
  for (int r = 0; r < rows; ++r) {
    sal_Int32 height = 0;
    uno::Reference<beans::XPropertySet>(heights->getByIndex(r), uno::UNO_QUERY_THROW)->getPropertyValue("Height") >>=
        height;
    std::string line = std::to_string(height);
    for (int c = 0; c < columns; ++c) {
      uno::Reference<table::XCell> cell = saved.sheet->getCellByPosition(c, r);
      line += " | " + std::to_string(int(cell->getType())) + " " +
              FromOU(uno::Reference<text::XText>(cell, uno::UNO_QUERY_THROW)->getString()) + " " +
              std::to_string(cell->getValue()) + " " + saved.Format(c, r);
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

// A block written through the spreadsheet stand-in gets the row heights, values and
// formats that the office gives the same block set straight into a new document: texts
// of several lines, long texts in wrapped cells of a narrow column, numbers, a text that
// reads as a formula, empty cells.
TEST(ExcelApplication, ABlockSavesAsTheOfficeSavesItsOwnBlock) {
  const std::vector<std::vector<const char*>> texts = {
      {"Наименование", "Адрес", "Сумма"},
      {"ООО \"Первое\"", "г Москва, ул Тверская, д 1, кв 15, подъезд 3, этаж 7", nullptr},
      {"Две\nстроки", "Коротко", nullptr},
      {"Три\r\nстроки\r\nтекста", "", nullptr},
      {"=1+2", "Очень длинный текст, который не помещается в узкий столбец и переносится на много строк", nullptr},
      {"", "", nullptr},
      {"Итого", "Последняя\nстрока с переносом и длинным продолжением текста", nullptr}};
  const int rows = int(texts.size()), columns = 3;
  auto number = [](int r) { return r * 100.25; };
  for (const bool wrapped : {false, true}) {
    SCOPED_TRACE(wrapped ? "wrapped column" : "no wrapped cells");
    try {
      TempDir dir;
      const std::string shown = ShownWorkbook(dir, [&](const Driver& sheet) {
        if (wrapped) {
          Driver column = Get(sheet, kRange, {ArgText("B1"), ArgText("B7")});
          Put(column, kWrapText, ArgBool(true));
          Put(column, kColumnWidth, Double(12));
        }
        Put(Get(sheet, kRange, {ArgText("A1:C7"), Omitted()}), kValue2,
            BlockOf(texts, [&](int r, int) { return number(r); }));
      });

      // The office's own: a new document, the same formats, the block in one call.
      const std::string own = dir.file("own.xls");
      {
        uno::Reference<lang::XComponent> document = LoadHidden("private:factory/scalc", false, false);
        uno::Reference<sheet::XSpreadsheet> sheet(
            uno::Reference<container::XIndexAccess>(
                uno::Reference<sheet::XSpreadsheetDocument>(document, uno::UNO_QUERY_THROW)->getSheets(),
                uno::UNO_QUERY_THROW)
                ->getByIndex(0),
            uno::UNO_QUERY_THROW);
        if (wrapped) {
          uno::Reference<table::XCellRange> column = sheet->getCellRangeByPosition(1, 0, 1, 6);
          uno::Reference<beans::XPropertySet>(column, uno::UNO_QUERY_THROW)
              ->setPropertyValue("IsTextWrapped", uno::Any(true));
          uno::Reference<beans::XPropertySet>(
              uno::Reference<table::XColumnRowRange>(column, uno::UNO_QUERY_THROW)->getColumns(), uno::UNO_QUERY_THROW)
              ->setPropertyValue("Width", uno::Any(sal_Int32((12 * 7 + 5) * 2540 / 96)));
        }
        uno::Sequence<uno::Sequence<uno::Any>> cells(rows);
        for (int r = 0; r < rows; ++r) {
          uno::Sequence<uno::Any> line(columns);
          for (int c = 0; c < columns; ++c)
            line.getArray()[c] = texts[r][c] ? uno::Any(ToOU(texts[r][c])) : uno::Any(number(r));
          cells.getArray()[r] = line;
        }
        const uno::Reference<table::XCellRange> written = sheet->getCellRangeByPosition(0, 0, columns - 1, rows - 1);
        uno::Reference<sheet::XCellRangeData>(written, uno::UNO_QUERY_THROW)->setDataArray(cells);
        // A block of a plain sheet leaves its cells' number formats as they were, where
        // the office gives the text format to the text that reads as a formula.
        if (!wrapped)
          uno::Reference<sheet::XSheetOperation>(written, uno::UNO_QUERY_THROW)
              ->clearContents(sheet::CellFlags::HARDATTR);
        StoreCopy(document, own);
        CloseDocument(document);
      }
      EXPECT_EQ(RowsOfSavedFile(shown, rows + 1, columns), RowsOfSavedFile(own, rows + 1, columns));
    } catch (const COleDispatchException& e) {
      FAIL() << e.m_strDescription.str();
    }
  }
}

// A block of a new workbook's sheet leaves each cell's number format and background as
// they were, texts that read as numbers, dates or formulas included: text-formatted,
// "0.00" and unformatted columns, a coloured run, and a column beside the block, whose
// cells must share their bare format with the block's unformatted ones.
TEST(ExcelApplication, ABlockLeavesTheNumberFormatsOfItsCells) {
  const std::vector<std::vector<const char*>> texts = {
      {"00123", "00123", "00123", "00123", "ООО \"Ромашка\""},
      {"=1+2", "12.05.2024", "1e5", "TRUE", nullptr},
      {"Две\nстроки", nullptr, "", "25%", "-"},
      {nullptr, "текст", "17.12.2026", nullptr, "'007"}};
  const int rows = int(texts.size()), columns = int(texts[0].size());
  auto number = [](int r, int c) { return r * 10 + c + 0.5; };
  try {
    TempDir dir;
    const std::string shown = ShownWorkbook(dir, [&](const Driver& sheet) {
      Put(Get(sheet, kRange, {ArgText("A1"), ArgText("A4")}), kNumberFormat, ArgText("@"));
      Put(Get(sheet, kRange, {ArgText("B1"), ArgText("B4")}), kNumberFormat, ArgText("0.00"));
      Put(Get(Get(sheet, kRange, {ArgText("B2"), ArgText("D2")}), kInterior), kColorIndex, Short(37));
      Put(Get(sheet, kRange, {ArgText("A1:E4"), Omitted()}), kValue2, BlockOf(texts, number));
      Put(Cell(sheet, "F1"), kValue2, Double(1));
    });
    SavedSheet saved(shown);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
        uno::Reference<table::XCell> cell = saved.sheet->getCellByPosition(c, r);
        const char* text = texts[r][c];
        if (!text) {
          EXPECT_EQ(cell->getType(), table::CellContentType_VALUE);
          EXPECT_EQ(cell->getValue(), number(r, c));
        } else if (*text) {
          EXPECT_EQ(cell->getType(), table::CellContentType_TEXT);
          EXPECT_EQ(FromOU(uno::Reference<text::XText>(cell, uno::UNO_QUERY_THROW)->getString()), text);
        } else {
          EXPECT_EQ(cell->getType(), table::CellContentType_EMPTY);
        }
        EXPECT_EQ(saved.Format(c, r), c == 0 ? "@" : c == 1 ? "0.00" : "Standard");
        EXPECT_EQ(saved.Colour(c, r), r == 1 && c >= 1 && c <= 3 ? 0x99CCFF : -1);
      }
    // The bare cells of the block and those beside it are one group of one format.
    const uno::Reference<container::XIndexAccess> groups =
        uno::Reference<sheet::XUniqueCellFormatRangesSupplier>(saved.sheet->getCellRangeByPosition(0, 0, 5, rows - 1),
                                                              uno::UNO_QUERY_THROW)
            ->getUniqueCellFormatRanges();
    const auto groupOf = [&](int column, int row) {
      for (sal_Int32 i = 0; i < groups->getCount(); ++i)
        for (const table::CellRangeAddress& a :
             uno::Reference<sheet::XSheetCellRanges>(groups->getByIndex(i), uno::UNO_QUERY_THROW)->getRangeAddresses())
          if (a.StartColumn <= column && column <= a.EndColumn && a.StartRow <= row && row <= a.EndRow) return i;
      return sal_Int32(-1);
    };
    for (const auto& [column, row] : {std::pair{2, 0}, {3, 3}, {4, 1}, {5, 3}})
      EXPECT_EQ(groupOf(column, row), groupOf(5, 0));
  } catch (const COleDispatchException& e) {
    FAIL() << e.m_strDescription.str();
  }
}

// The used range's rows and columns, "rows x columns".
std::string UsedSize(const Driver& sheet) {
  const Driver used = Get(sheet, kUsedRange);
  return std::to_string(Get(used, kRows).Invoke(kCount, DISPATCH_PROPERTYGET).lVal) + " x " +
         std::to_string(Get(used, kColumns).Invoke(kCount, DISPATCH_PROPERTYGET).lVal);
}

// The used range, known from the sheet's first read, grows with every kind of write after it.
TEST(ExcelApplication, TheUsedRangeFollowsTheWritesAfterARead) {
  try {
    Driver app;
    ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
    Driver sheet = Get(Get(Get(Get(app, kWorkbooks), kAdd, {Omitted()}), kWorksheets), kItem, {Short(1)});
    Put(Cell(sheet, "B2"), kValue2, ArgText("ИНН"));
    EXPECT_EQ(Value(sheet, "B2"), "ИНН");
    EXPECT_EQ(UsedSize(sheet), "2 x 2");
    Put(Cell(sheet, "C5"), kValue2, Double(1));
    EXPECT_EQ(UsedSize(sheet), "5 x 3");
    Put(Get(sheet, kRange, {ArgText("D6:E7"), Omitted()}), kValue2,
        BlockOf({{"а", nullptr}, {nullptr, "б"}}, [](int r, int c) { return r + c; }));
    EXPECT_EQ(UsedSize(sheet), "7 x 5");
    EXPECT_EQ(Value(sheet, "E6"), std::to_string(1.0));
    app.Invoke(kQuit, DISPATCH_METHOD);
  } catch (const COleDispatchException& e) {
    FAIL() << e.m_strDescription.str();
  }
}

// A report written the way the report writers write one, shown, then read back from the saved file.
TEST(ExcelApplication, WritesShowsAndReadsBackAWorkbook) {
  try {
    TempDir dir;
    g_shown.clear();
    DocumentViewer previous = SetDocumentViewer(RecordShown);
    SetShownDocumentFolder(dir.path().c_str());
    {
      Driver app;
      ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
      Put(app, kVisible, ArgBool(false));
      Driver books = Get(app, kWorkbooks);
      Driver book = Get(books, kAdd, {Omitted()});
      Driver sheets = Get(book, kWorksheets);
      EXPECT_EQ(sheets.Invoke(kCount, DISPATCH_PROPERTYGET).lVal, 3);
      Driver sheet = Get(sheets, kItem, {Short(1)});
      Put(sheet, kName, ArgText("Отчёт"));

      Put(Cell(sheet, "A1"), kValue2, ArgText("Выбросы за 2019 год"));
      Put(Cell(sheet, "B1"), kValue2, ArgText("=1+2"));  // a text, never a formula
      Put(Get(sheet, kRange, {ArgText("A2"), ArgText("A4")}), kNumberFormat, ArgText("@"));
      Put(Cell(sheet, "A2"), kValue2, ArgText("007701"));
      Put(Cell(sheet, "B2"), kValue2, Double(12.5));
      Put(Cell(sheet, "C2"), kValue2, ArgLong(42));
      Put(Cell(sheet, "C3"), kNumberFormat, ArgText("0.00"));
      Put(Cell(sheet, "C3"), kValue2, Double(3.14159));
      // A block of rows at once, and single cells through Cells.Item.
      const SAFEARRAYBOUND bounds[2] = {{2, 0}, {3, 0}};
      SAFEARRAY* block = SafeArrayCreate(VT_VARIANT, 2, bounds);
      for (LONG r = 0; r < 2; ++r)
        for (LONG c = 0; c < 3; ++c) {
          const LONG at[2] = {r, c};
          VARIANT v = c == 0 ? ArgText(r ? "Оксид азота" : "Оксид углерода") : Double(r * 10 + c);
          SafeArrayPutElement(block, at, &v);
          VariantClear(&v);
        }
      VARIANT blockValue;
      blockValue.vt = VT_ARRAY | VT_VARIANT;
      blockValue.parray = block;
      Put(Get(sheet, kRange, {ArgText("A5:C6"), Omitted()}), kValue2, blockValue);
      Put(Get(Get(sheet, kCells), kItem, {ArgLong(7), ArgLong(4)}), kValue2, ArgText("D7"));
      Driver heading = Get(Cell(sheet, "A8"), kResize, {ArgLong(1), ArgLong(3)});
      Put(Get(heading, kInterior), kColorIndex, Short(37));
      Put(Cell(sheet, "D1"), kColumnWidth, Double(20));

      // Reads before the values reach the office, and after.
      EXPECT_EQ(Value(sheet, "A2"), "007701");
      EXPECT_EQ(Shown(sheet, "C3"), "3.14");
      EXPECT_EQ(Value(sheet, "C6"), std::to_string(12.0));
      EXPECT_EQ(Value(sheet, "F9"), "<empty>");

      EXPECT_THROW(Cell(sheet, "7A"), COleDispatchException);
      EXPECT_THROW(Get(sheets, kItem, {Short(4)}), COleDispatchException);
      Put(app, kVisible, ArgBool(true));
    }
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0], cp1251::ToUtf8(dir.path() + "Книга1.xls"));
    const std::string file = cp1251::FromUtf8(g_shown[0]);  // the program's form

    Driver app;
    ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
    Driver books = Get(app, kWorkbooks);
    VARIANT none = Omitted();
    Driver book = Get(books, kOpen, {ArgText(file.c_str()), none, Short(1), none, none, none, Short(1)});
    Driver sheet = Get(Get(book, kWorksheets), kItem, {ArgText("Отчёт")});
    EXPECT_EQ(Value(sheet, "A1"), "Выбросы за 2019 год");
    EXPECT_EQ(Value(sheet, "B1"), "=1+2");
    EXPECT_EQ(Value(sheet, "A2"), "007701");
    EXPECT_EQ(Value(sheet, "B2"), std::to_string(12.5));
    // Read back, a number of the standard format shows as on a Russian-locale machine.
    EXPECT_EQ(Shown(sheet, "B2"), "12,5");
    EXPECT_EQ(Value(sheet, "C2"), std::to_string(42.0));
    EXPECT_EQ(Shown(sheet, "C3"), "3.14");
    EXPECT_EQ(Value(sheet, "A5"), "Оксид углерода");
    EXPECT_EQ(Value(sheet, "A6"), "Оксид азота");
    EXPECT_EQ(Value(sheet, "B6"), std::to_string(11.0));
    EXPECT_EQ(Value(sheet, "D7"), "D7");
    EXPECT_EQ(Value(sheet, "A3"), "<empty>");
    Driver(Get(books, kItem, {ArgLong(1)})).Invoke(kClose, DISPATCH_METHOD, {Omitted(), Omitted(), Omitted()});
    EXPECT_EQ(books.Invoke(kCount, DISPATCH_PROPERTYGET).lVal, 0);
    EXPECT_THROW(Get(books, kOpen, {ArgText((dir.path() + "нет.xls").c_str())}), COleDispatchException);

    {
      SavedSheet saved(g_shown[0]);
      EXPECT_EQ(saved.Format(0, 1), "@");
      EXPECT_EQ(saved.Format(0, 3), "@");
      EXPECT_EQ(saved.Colour(2, 7), 0x99CCFF);
      EXPECT_EQ(saved.Colour(3, 7), -1);
    }
    // A workbook made from a file keeps the file as it was.
    Driver copy = Get(books, kAdd, {ArgText(file.c_str())});
    Driver copySheet = Get(Get(copy, kWorksheets), kItem, {Short(1)});
    EXPECT_EQ(Value(copySheet, "A5"), "Оксид углерода");
    app.Invoke(kQuit, DISPATCH_METHOD);
    SetDocumentViewer(previous);
    SetShownDocumentFolder("");
  } catch (const COleDispatchException& e) {
    FAIL() << e.m_strDescription.str();
  }
}
