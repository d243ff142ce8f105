#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>

#include "office/word_cell_writers.h"
#include "office/word_session.h"
#include "platform/office/dispatch_object.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "platform/text/cp1251.h"
#include "shown_documents.h"
#include "test_support.h"

namespace {

// Reopens a saved document and returns the text of the table's cell.
CString CellText(const CString& file, int table, int row, int column) {
  WordSession s;
  WordDriver app;
  EXPECT_TRUE(app.CreateDispatch("Word.Application"));
  WordDriver docs(WordDispGet6(app));
  VARIANT name = ArgText(file);
  VARIANT* o = &g_OptionalArg;
  WordDriver doc(WordDispOpen(docs, &name, o, o, o, o, o, o, o, o, o, o, o));
  VariantClear(&name);
  WordDriver tables(WordDispGet6(doc));
  WordDriver t(WordDispItem(tables, table));
  WordDriver cell(WordDispCell(t, row, column));
  WordDriver range(WordDispGet0(cell));
  VARIANT text = range.Invoke(0, DISPATCH_PROPERTYGET);
  CString result = cp1251::FromUtf16(text.bstrVal);
  VariantClear(&text);
  WordDispQuit(app, o, o, o);
  return result;
}

struct Page {
  bool landscape = false;
  std::string footer;
};

// The page setup where a saved document's text starts or ends, read straight through the office.
Page PageAt(const std::string& path, bool end) {
  using namespace css;
  EXPECT_TRUE(OfficeProcess::Get().Start());
  uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path), false, true);
  uno::Reference<text::XText> body = uno::Reference<text::XTextDocument>(document, uno::UNO_QUERY_THROW)->getText();
  uno::Reference<beans::XPropertySet> at(body->createTextCursorByRange(end ? body->getEnd() : body->getStart()),
                                         uno::UNO_QUERY_THROW);
  rtl::OUString name;
  at->getPropertyValue("PageStyleName") >>= name;
  uno::Reference<style::XStyleFamiliesSupplier> families(document, uno::UNO_QUERY_THROW);
  uno::Reference<container::XNameAccess> styles(families->getStyleFamilies()->getByName("PageStyles"),
                                                uno::UNO_QUERY_THROW);
  uno::Reference<beans::XPropertySet> style(styles->getByName(name), uno::UNO_QUERY_THROW);
  Page page;
  style->getPropertyValue("IsLandscape") >>= page.landscape;
  uno::Reference<text::XText> footer(style->getPropertyValue("FooterText"), uno::UNO_QUERY);
  if (footer.is()) page.footer = FromOU(footer->getString());
  CloseDocument(document);
  return page;
}

}  // namespace

TEST(Overlay, TextAndNumbersOverFillers) {
  EXPECT_EQ(OverlayText("  7701  ", CString(' ', 12)), "7701        ");
  EXPECT_EQ(OverlayText("", "---"), "---");
  EXPECT_EQ(OverlayText("123", CString('-', 9)), "123------");
  EXPECT_EQ(OverlayText("12345", "---"), "123");
  EXPECT_EQ(OverlayNumberRight(5, "    "), "   5");
  EXPECT_EQ(OverlayNumberRight(-5, "    "), "  -5");
  EXPECT_EQ(OverlayNumberRight(2019, "    "), "2019");
  EXPECT_EQ(OverlayNumberRight(12345, "    "), "    ");
}

TEST(WordSession, NeverOpenedAndMissingTemplate) {
  MessageRecorder messages;
  WordSession s;
  s.GoToEnd();
  s.ShowApp("");
  s.Close("", false);
  EXPECT_FALSE(s.Open("/nonexistent/x.dot"));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл шаблона отсутствует!"});
  EXPECT_EQ(s.Application, nullptr);
  EXPECT_EQ(s.Document, nullptr);

  // After Word could not be started the session holds an Application driver without an object.
  s.Application = new WordDriver;
  s.GoToEnd();
  s.ShowApp("");
  s.Close("", true);
  EXPECT_EQ(s.Application, nullptr);
}

namespace {

struct CountedObject : IDispatch {
  uint32_t refs = 1;
  uint32_t AddRef() override { return ++refs; }
  uint32_t Release() override { return --refs; }
  HRESULT GetIDsOfNames(const char16_t* const*, uint32_t, DISPID*) override { return E_FAIL; }
  HRESULT Invoke(DISPID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*) override { return E_FAIL; }
};

}  // namespace

TEST(WordDisp, EmptyDriverCallsNothingAndKeepsNoArgument) {
  WordDriver none;
  CountedObject range;
  EXPECT_EQ(WordDispCall200B(none, &range, 1, 2, &g_OptionalArg, &g_OptionalArg), nullptr);
  EXPECT_EQ(range.refs, 1u);
  EXPECT_EQ(WordDispGetCount(none), 0);
}

// One office for the whole fill: a form appended twice, tables by position, rows, boxes, footers.
TEST(WordSession, FillsFormsAndSavesThem) {
  try {
  MessageRecorder messages;
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  const CString form = VORUN_OFFICE_TEMPLATES "form.dot";
  WordSession s;
  ASSERT_TRUE(s.Open(form));
  ASSERT_NE(s.Selection, nullptr);
  {
    WordDriver tables(WordDispGet6(*s.Document));
    ASSERT_EQ(WordDispGetCount(tables), 2);  // nested tables are not the document's
    WordDriver rowsTable(WordDispItem(tables, 1));
    // A row below row 2, before the totals row, keeps row 2's cells.
    WordDriver rows(WordDispGet101(rowsTable));
    WordDriver row(WordDispItem2(rows, 2));
    WordDispSelect(row);
    VARIANT one = ArgLong(1);
    WordDispCall537(*s.Selection, &one);
    EXPECT_EQ(WordDispGetCount(rows), 4);
    WordPutCell(rowsTable, "1", 1, 2, 0, 0, 0, 0, 0);
    WordPutCell(rowsTable, "Оксид углерода", 2, 3, 0, 1, 0, 0, 0);
    WordPutCell(rowsTable, "Сумма", 3, 1, 0, 0, 0, 0, 1);
    WordPutCellRow1(rowsTable, "Вторая строка", 2, 0, 0);
    WordPutCell(rowsTable, "12,50", 2, 4, 0, 0, 0, 0, 0);
    WordDriver outer(WordDispItem(tables, 2));
    WordDriver nested(WordDispGet107(outer));
    EXPECT_EQ(WordDispGetCount(nested), 1);

    // Boxes of the footer: 14 cells in row 2; twelve characters from column 4 do not fit.
    WordDriver sections(WordDispGet58(*s.Selection));
    WordDriver section(WordDispItem(sections, 1));
    WordDriver footers(WordDispGet122(section));
    WordDriver footer(WordDispItem(footers, 1));
    WordDriver footerRange(WordDispGet0(footer));
    WordDriver footerTables(WordDispGetTables(footerRange));
    ASSERT_EQ(WordDispGetCount(footerTables), 1);
    WordDriver boxes(WordDispItem(footerTables, 1));
    WordPutCharsInCells(boxes, "", 1, 2);
    EXPECT_TRUE(messages.texts.empty());
    WordPutCharsInCells(boxes, "123456789012", 4, 2);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "количество колонок на позиции 2 меньше количества символов в строке: 123456789012");

    // The footer's Find narrows its range to the placeholder, so only that is replaced.
    WordDriver find(WordDispGetFind(footerRange));
    VARIANT what = ArgText("#PAGES#");
    VARIANT wrap = ArgLong(1);
    VARIANT *f = &g_FalseArg, *t = &g_TrueArg;
    while (WordDispFindExecute(find, &what, f, t, f, f, f, t, &wrap, f, f, f, f, f, f, f))
      WordDispSetText(footerRange, "1");
    VariantClear(&what);
    WordDriver wholeFooter(WordDispGet0(footer));
    VARIANT text = wholeFooter.Invoke(0, DISPATCH_PROPERTYGET);
    EXPECT_NE(cp1251::FromUtf16(text.bstrVal).find("Страниц: 1"), std::string::npos);
    VariantClear(&text);
    WordDriver footerTablesAfter(WordDispGetTables(wholeFooter));
    EXPECT_EQ(WordDispGetCount(footerTablesAfter), 1);
  }
  // The placeholder is replaced wherever it stands.
  {
    WordDriver find(WordDispGetFind(*s.Selection));
    WordDispFindClearFormatting(find);
    WordDispCall33(find);
    VARIANT what = ArgText("#INN#");
    VARIANT wrap = ArgLong(1);
    VARIANT *f = &g_FalseArg, *t = &g_TrueArg;
    int found = 0;
    while (WordDispFindExecute(find, &what, f, t, f, f, f, t, &wrap, f, f, f, f, f, f, f)) {
      WordDispSetText(*s.Selection, "7701234567");
      ++found;
    }
    VariantClear(&what);
    EXPECT_EQ(found, 1);
  }
  // A second form behind a section break: the document's tables count on.
  s.GoToEnd();
  {
    WordDriver before(WordDispGet6(*s.Document));
    const long t0 = WordDispGetCount(before);
    VARIANT* o = &g_OptionalArg;
    WordDispInsertFile(*s.Selection, form, o, o, o, o);
    WordDriver after(WordDispGet6(*s.Document));
    EXPECT_EQ(WordDispGetCount(after), t0 + 2);
    WordDriver second(WordDispItem(after, t0 + 1));
    WordPutCell(second, "второй", 2, 2, 0, 0, 0, 0, 0);

    // A table added at a cell's range stands in that cell, not at the insertion point.
    WordDriver outer(WordDispItem(after, t0 + 2));
    WordDriver cell(WordDispCell(outer, 1, 2));
    WordDriver cellRange(WordDispGet0(cell));
    WordDriver cellTables(WordDispGetTables(cellRange));
    WordDriver added(WordDispCall200B(cellTables, cellRange.m_lpDispatch, 1, 2, o, o));
    WordDriver nested(WordDispGet107(outer));
    EXPECT_EQ(WordDispGetCount(nested), 2);
    WordDriver all(WordDispGet6(*s.Document));
    EXPECT_EQ(WordDispGetCount(all), t0 + 2);
  }
  // A landscape form with a footer of its own behind another section break.
  s.GoToEnd();
  {
    VARIANT* o = &g_OptionalArg;
    WordDispInsertFile(*s.Selection, VORUN_OFFICE_TEMPLATES "summary.dot", o, o, o, o);
  }
  s.ShowApp("");
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(g_shown[0]));
  std::filesystem::remove(g_shown[0]);
  const CString saved = CString(dir.path().c_str()) + "расчёт.doc";
  s.Close(saved, true);
  EXPECT_EQ(s.Application, nullptr);
  EXPECT_EQ(s.Selection, nullptr);

  EXPECT_EQ(CellText(saved, 1, 2, 1), "1");
  EXPECT_EQ(CellText(saved, 1, 3, 2), "Оксид углерода");
  EXPECT_EQ(CellText(saved, 1, 4, 2), "12,50");
  EXPECT_EQ(CellText(saved, 1, 1, 2), "НаименованиеВторая строка");
  EXPECT_EQ(CellText(saved, 2, 1, 2), "ИНН 7701234567");
  EXPECT_EQ(CellText(saved, 3, 2, 2), "второй");
  const Page first = PageAt(cp1251::ToUtf8(saved.str()), false);
  EXPECT_FALSE(first.landscape);
  EXPECT_NE(first.footer.find("Страниц: 1"), std::string::npos) << first.footer;
  const Page last = PageAt(cp1251::ToUtf8(saved.str()), true);
  EXPECT_TRUE(last.landscape);
  EXPECT_EQ(last.footer, "Сводная ведомость, лист 1");
  SetDocumentViewer(previous);
  } catch (const COleDispatchException& e) {
    FAIL() << e.m_strDescription.str();
  }
}

// A document saved over a file replaces it whole and leaves nothing beside it; a file
// that is a symbolic link is refused and what it points to stays as it was.
TEST(OfficeDocuments, SavedBesideAndNeverThroughALink) {
  using namespace css;
  TempDir dir;
  ASSERT_TRUE(OfficeProcess::Get().Start());
  uno::Reference<lang::XComponent> document = LoadHidden("private:factory/swriter", false, false);
  const std::string saved = dir.file("saved.odt");
  WriteBytes(saved, "прежний");
  StoreCopy(document, saved);
  EXPECT_EQ(ReadBytes(saved).substr(0, 2), "PK");
  const std::string other = dir.file("other.txt"), link = dir.file("link.odt");
  WriteBytes(other, "чужой");
  std::filesystem::create_symlink(other, link);
  EXPECT_THROW(StoreAs(document, link), AutomationError);
  EXPECT_EQ(ReadBytes(other), "чужой");
  CloseDocument(document);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"link.odt", "other.txt", "saved.odt"}));
}

namespace {

// The texts of a saved document's first table, row by row, cells joined by '|', and the
// pages the office lays it out on.
struct Readback {
  std::vector<std::string> rows;
  std::string firstParagraph;
  int pages = 0;
};

Readback ReadBack(const std::string& path) {
  using namespace css;
  Readback back;
  uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path), false, true);
  uno::Reference<text::XTextDocument> text(document, uno::UNO_QUERY_THROW);
  uno::Reference<container::XEnumeration> parts =
      uno::Reference<container::XEnumerationAccess>(text->getText(), uno::UNO_QUERY_THROW)->createEnumeration();
  uno::Reference<text::XTextRange> first(parts->nextElement(), uno::UNO_QUERY_THROW);
  back.firstParagraph = FromOU(first->getString());
  uno::Reference<text::XTextTable> table(parts->nextElement(), uno::UNO_QUERY_THROW);
  const int rows = uno::Reference<container::XIndexAccess>(table->getRows(), uno::UNO_QUERY_THROW)->getCount();
  for (int r = 1; r <= rows; ++r) {
    std::string row;
    for (char column = 'A'; column <= 'C'; ++column) {
      uno::Reference<text::XText> cell(table->getCellByName(rtl::OUString::createFromAscii((std::string(1, column) + std::to_string(r)).c_str())),
                                       uno::UNO_QUERY);
      if (!cell.is()) continue;
      if (column > 'A') row += "|";
      row += FromOU(cell->getString());
    }
    back.rows.push_back(row);
  }
  uno::Reference<frame::XModel> model(document, uno::UNO_QUERY_THROW);
  uno::Reference<beans::XPropertySet>(model->getCurrentController(), uno::UNO_QUERY_THROW)->getPropertyValue("PageCount") >>=
      back.pages;
  CloseDocument(document);
  return back;
}

void InsertRowsBelow(WordSession& s, WordDriver& table, int row, int count) {
  WordDriver rows(WordDispGet101(table));
  WordDriver selected(WordDispItem2(rows, row));
  WordDispSelect(selected);
  VARIANT n = ArgLong(count);
  WordDispCall537(*s.Selection, &n);
}

}  // namespace

// Rows added one by one below a run, several at once, and behind the last row, with
// their cells filled as the writers fill them, then the cell of the row below them and
// the page count put in a placeholder: every row, every cell and the count read back
// from the saved document.
TEST(WordSession, RowsCellsAndPageCountReadBack) {
  try {
    TempDir dir;
    WordSession s;
    ASSERT_TRUE(s.Open(VORUN_OFFICE_TEMPLATES "form.dot"));
    constexpr int kRun = 70;  // more than a page
    {
      WordDriver tables(WordDispGet6(*s.Document));
      WordDriver table(WordDispItem(tables, 1));
      for (int r = 2; r < 2 + kRun; ++r) {
        InsertRowsBelow(s, table, r, 1);
        WordPutCell(table, std::to_string(r - 1).c_str(), 1, r, 0, 0, 0, 0, 0);
        WordPutCell(table, ("строка " + std::to_string(r - 1)).c_str(), 2, r, 0, r % 7 == 0, r % 5 == 0, 0, r == 9);
        if (r % 3 != 0) WordPutCell(table, "1,00", 3, r, 0, 0, 0, 0, 0);
      }
      // The row left empty at the end of the run, two rows at once below it, the
      // totals after them and two rows behind the totals, the table's last row.
      InsertRowsBelow(s, table, 2 + kRun, 2);
      WordPutCell(table, "после", 2, 3 + kRun, 0, 0, 0, 0, 0);
      WordPutCell(table, "47,00", 2, 5 + kRun, 0, 1, 0, 0, 0);
      InsertRowsBelow(s, table, 5 + kRun, 2);
      WordPutCell(table, "за итогом", 1, 6 + kRun, 0, 0, 0, 0, 0);
      WordPutCell(table, "7", 2, 7 + kRun, 0, 0, 0, 0, 0);
      WordDriver rows(WordDispGet101(table));
      EXPECT_EQ(WordDispGetCount(rows), 7 + kRun);
    }
    const long pages = WordDispCall118(*s.Document, 2, &g_OptionalArg);
    EXPECT_GT(pages, 1);
    {
      WordDriver find(WordDispGetFind(*s.Selection));
      VARIANT what = ArgText("#PERIOD#"), wrap = ArgLong(1), with = ArgText(std::to_string(pages).c_str()),
              replace = ArgLong(1);
      VARIANT *f = &g_FalseArg, *t = &g_TrueArg, *o = &g_OptionalArg;
      EXPECT_TRUE(WordDispFindExecute(find, &what, f, t, f, f, f, t, &wrap, f, &with, &replace, o, o, o, o));
      VariantClear(&what);
      VariantClear(&with);
    }
    const CString saved = CString(dir.path().c_str()) + "строки.doc";
    s.Close(saved, true);

    const Readback back = ReadBack(cp1251::ToUtf8(saved.str()));
    std::vector<std::string> expected = {"№|Наименование|Сумма"};
    for (int r = 2; r < 2 + kRun; ++r)
      expected.push_back(std::to_string(r - 1) + "|" + (r == 9 ? "\n" : "") + "строка " + std::to_string(r - 1) + "|" +
                         (r % 3 != 0 ? "1,00" : ""));
    expected.insert(expected.end(), {"||", "|после|", "||", "Итого|47,00", "за итогом|", "|7"});
    EXPECT_EQ(back.rows, expected);
    EXPECT_EQ(back.firstParagraph, "Расчёт платы за " + std::to_string(back.pages) + " год");
    EXPECT_EQ(back.pages, pages);
  } catch (const COleDispatchException& e) {
    FAIL() << e.m_strDescription.str();
  }
}

// Every occurrence of a tag is replaced, whatever its case, but never one that a value
// put in before holds, in whatever case the value holds it.
TEST(WordSession, FindNeverReplacesInsideAValue) {
  try {
    TempDir dir;
    WordSession s;
    ASSERT_TRUE(s.Open(VORUN_OFFICE_TEMPLATES "form.dot"));
    const auto replaceAll = [&s](const char* tag, const char* value) {
      WordDriver find(WordDispGetFind(*s.Selection));
      VARIANT what = ArgText(tag), wrap = ArgLong(1), with = ArgText(value), replace = ArgLong(1);
      VARIANT *f = &g_FalseArg, *t = &g_TrueArg, *o = &g_OptionalArg;
      int found = 0;
      while (WordDispFindExecute(find, &what, f, t, f, f, f, t, &wrap, f, &with, &replace, o, o, o, o)) ++found;
      VariantClear(&what);
      VariantClear(&with);
      return found;
    };
    EXPECT_EQ(replaceAll("#PERIOD#", "инн #inn#"), 1);
    EXPECT_EQ(replaceAll("ИНН", "ИНН:"), 1);
    EXPECT_EQ(replaceAll("#INN#", "7701234567"), 1);
    const CString saved = CString(dir.path().c_str()) + "метки.doc";
    s.Close(saved, true);
    EXPECT_EQ(ReadBack(cp1251::ToUtf8(saved.str())).firstParagraph, "Расчёт платы за инн #inn# год");
    EXPECT_EQ(CellText(saved, 2, 1, 2), "ИНН: 7701234567");
  } catch (const COleDispatchException& e) {
    FAIL() << e.m_strDescription.str();
  }
}
