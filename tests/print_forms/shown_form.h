#pragma once
// The printed document as the user got it: the print job shows the document, which
// the office layer saves and hands to a viewer that records its path here; the file is
// reopened and read by table, nested table, row and column.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/style/BreakType.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>

#include "office/word_disp.h"
#include "platform/office/office_documents.h"
#include "platform/office/uno_text.h"
#include "platform/office/document_viewer.h"
#include "platform/text/cp1251.h"

inline std::vector<std::string> g_shownForms;
inline void RecordShownForm(const char* path) { g_shownForms.push_back(path); }

// The shown documents of the test program go into a folder of its own, removed at its end.
class ShownFormsFolder : public testing::Environment {
 public:
  void SetUp() override {
    char name[] = "/tmp/vorun_shown_XXXXXX";
    if (mkdtemp(name)) folder_ = name;
    SetShownDocumentFolder((folder_ + "/").c_str());
  }
  void TearDown() override {
    SetShownDocumentFolder("");
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

 private:
  std::string folder_;
};
inline testing::Environment* const g_shownFormsFolder = testing::AddGlobalTestEnvironment(new ShownFormsFolder);

// While it lives, shown documents are recorded instead of opened.
class ShownForms {
 public:
  ShownForms() : previous_(SetDocumentViewer(RecordShownForm)) { g_shownForms.clear(); }
  ~ShownForms() { SetDocumentViewer(previous_); }

 private:
  DocumentViewer previous_;
};

class ShownForm {
 public:
  explicit ShownForm(const std::string& path) : path_(path) {
    EXPECT_TRUE(app_.CreateDispatch("Word.Application"));
    WordDriver docs(WordDispGet6(app_));
    // The shown file's name is the disk's (UTF-8); Word takes the program's texts (cp1251).
    VARIANT name = ArgText(cp1251::FromUtf8(path).c_str());
    VARIANT* o = &g_OptionalArg;
    doc_.AttachDispatch(WordDispOpen(docs, &name, o, o, o, o, o, o, o, o, o, o, o));
    VariantClear(&name);
  }
  ~ShownForm() {
    VARIANT* o = &g_OptionalArg;
    WordDispQuit(app_, o, o, o);
  }

  int Tables() {
    WordDriver tables(WordDispGet6(doc_));
    return static_cast<int>(WordDispGetCount(tables));
  }
  // The number of the document's sections whose footer holds the text (cp1251).
  int FootersWith(const std::string& text) {
    using namespace css;
    uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    uno::Reference<style::XStyleFamiliesSupplier> families(document, uno::UNO_QUERY_THROW);
    uno::Reference<container::XNameAccess> styles(families->getStyleFamilies()->getByName("PageStyles"),
                                                  uno::UNO_QUERY_THROW);
    int found = 0;
    for (const rtl::OUString& name : styles->getElementNames()) {
      uno::Reference<beans::XPropertySet> style(styles->getByName(name), uno::UNO_QUERY_THROW);
      uno::Reference<text::XText> footer(style->getPropertyValue("FooterText"), uno::UNO_QUERY);
      if (footer.is() && TextWithTables(footer).find(text) != std::string::npos) ++found;
    }
    CloseDocument(document);
    return found;
  }
  // The look of a cell of the first footer's table that holds a table: its size in points,
  // "bold" or "normal", and whether it has a left border ("7 normal framed").
  std::string FooterCellLook(const char* cell) {
    using namespace css;
    uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    uno::Reference<style::XStyleFamiliesSupplier> families(document, uno::UNO_QUERY_THROW);
    uno::Reference<container::XNameAccess> styles(families->getStyleFamilies()->getByName("PageStyles"),
                                                  uno::UNO_QUERY_THROW);
    std::string look;
    for (const rtl::OUString& name : styles->getElementNames()) {
      uno::Reference<beans::XPropertySet> style(styles->getByName(name), uno::UNO_QUERY_THROW);
      uno::Reference<container::XEnumerationAccess> footer(style->getPropertyValue("FooterText"), uno::UNO_QUERY);
      if (!footer.is() || !look.empty()) continue;
      uno::Reference<container::XEnumeration> items = footer->createEnumeration();
      while (items->hasMoreElements() && look.empty()) {
        uno::Reference<text::XTextTable> table(items->nextElement(), uno::UNO_QUERY);
        if (!table.is()) continue;
        uno::Reference<text::XText> text(table->getCellByName(rtl::OUString::createFromAscii(cell)), uno::UNO_QUERY_THROW);
        uno::Reference<beans::XPropertySet> start(text->getStart(), uno::UNO_QUERY_THROW);
        float height = 0, weight = 0;
        start->getPropertyValue("CharHeight") >>= height;
        start->getPropertyValue("CharWeight") >>= weight;
        table::BorderLine2 left;
        uno::Reference<beans::XPropertySet>(text, uno::UNO_QUERY_THROW)->getPropertyValue("LeftBorder") >>= left;
        look = std::to_string(static_cast<int>(height + 0.5)) + (weight > 100 ? " bold" : " normal") +
               (left.LineWidth > 0 ? " framed" : " open");
      }
    }
    CloseDocument(document);
    return look;
  }
  // The same for the page headers.
  int HeadersWith(const std::string& text) {
    using namespace css;
    uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    uno::Reference<style::XStyleFamiliesSupplier> families(document, uno::UNO_QUERY_THROW);
    uno::Reference<container::XNameAccess> styles(families->getStyleFamilies()->getByName("PageStyles"),
                                                  uno::UNO_QUERY_THROW);
    int found = 0;
    for (const rtl::OUString& name : styles->getElementNames()) {
      uno::Reference<beans::XPropertySet> style(styles->getByName(name), uno::UNO_QUERY_THROW);
      uno::Reference<text::XText> header(style->getPropertyValue("HeaderText"), uno::UNO_QUERY);
      if (header.is() && TextWithTables(header).find(text) != std::string::npos) ++found;
    }
    CloseDocument(document);
    return found;
  }
  // The orientation of the page where the document's text ends, or starts.
  bool LandscapeAtEnd() { return LandscapeAt(true); }
  bool LandscapeAtStart() { return LandscapeAt(false); }
  bool LandscapeAt(bool atEnd) {
    using namespace css;
    uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    uno::Reference<text::XText> body = uno::Reference<text::XTextDocument>(document, uno::UNO_QUERY_THROW)->getText();
    uno::Reference<beans::XPropertySet> end(body->createTextCursorByRange(atEnd ? body->getEnd() : body->getStart()),
                                            uno::UNO_QUERY_THROW);
    rtl::OUString name;
    end->getPropertyValue("PageStyleName") >>= name;
    uno::Reference<style::XStyleFamiliesSupplier> families(document, uno::UNO_QUERY_THROW);
    uno::Reference<container::XNameAccess> styles(families->getStyleFamilies()->getByName("PageStyles"),
                                                  uno::UNO_QUERY_THROW);
    uno::Reference<beans::XPropertySet> style(styles->getByName(name), uno::UNO_QUERY_THROW);
    bool landscape = false;
    style->getPropertyValue("IsLandscape") >>= landscape;
    CloseDocument(document);
    return landscape;
  }
  // The body's tables and breaks in order: "T" a table, "S" a new section, "P" a page break.
  std::string Layout() {
    using namespace css;
    uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    uno::Reference<text::XText> body = uno::Reference<text::XTextDocument>(document, uno::UNO_QUERY_THROW)->getText();
    uno::Reference<container::XEnumeration> items =
        uno::Reference<container::XEnumerationAccess>(body, uno::UNO_QUERY_THROW)->createEnumeration();
    std::string layout;
    while (items->hasMoreElements()) {
      uno::Reference<lang::XServiceInfo> item(items->nextElement(), uno::UNO_QUERY_THROW);
      if (item->supportsService("com.sun.star.text.TextTable")) {
        layout += 'T';
        continue;
      }
      uno::Reference<beans::XPropertySet> paragraph(item, uno::UNO_QUERY_THROW);
      rtl::OUString page;
      paragraph->getPropertyValue("PageDescName") >>= page;
      style::BreakType type = style::BreakType_NONE;
      paragraph->getPropertyValue("BreakType") >>= type;
      if (!page.isEmpty()) layout += 'S';
      else if (type == style::BreakType_PAGE_BEFORE) layout += 'P';
    }
    CloseDocument(document);
    return layout;
  }
  // The body's text, paragraphs ended by "\n", tables left out.
  std::string BodyText() {
    using namespace css;
    uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    uno::Reference<text::XText> body = uno::Reference<text::XTextDocument>(document, uno::UNO_QUERY_THROW)->getText();
    uno::Reference<container::XEnumeration> items =
        uno::Reference<container::XEnumerationAccess>(body, uno::UNO_QUERY_THROW)->createEnumeration();
    std::string text;
    while (items->hasMoreElements()) {
      uno::Reference<text::XTextRange> paragraph(items->nextElement(), uno::UNO_QUERY);
      uno::Reference<lang::XServiceInfo> info(paragraph, uno::UNO_QUERY);
      if (paragraph.is() && info.is() && info->supportsService("com.sun.star.text.Paragraph"))
        text += FromOU(paragraph->getString()) + "\n";
    }
    CloseDocument(document);
    return text;
  }
  // The width scale (percent) of the characters of a cell of a grid table of the body,
  // which a cell whose text is fitted into it narrows.
  int CellScale(int table, int row, int column) {
    using namespace css;
    uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    uno::Reference<text::XText> body = uno::Reference<text::XTextDocument>(document, uno::UNO_QUERY_THROW)->getText();
    uno::Reference<container::XEnumeration> items =
        uno::Reference<container::XEnumerationAccess>(body, uno::UNO_QUERY_THROW)->createEnumeration();
    sal_Int16 scale = 0;
    for (int found = 0; items->hasMoreElements();) {
      uno::Reference<text::XTextTable> t(items->nextElement(), uno::UNO_QUERY);
      if (!t.is() || ++found < table) continue;
      const rtl::OUString name = rtl::OUString(sal_Unicode('A' + column - 1)) + rtl::OUString::number(row);
      uno::Reference<text::XText> cell(t->getCellByName(name), uno::UNO_QUERY_THROW);
      uno::Reference<beans::XPropertySet>(cell->getStart(), uno::UNO_QUERY_THROW)->getPropertyValue("CharScaleWidth") >>=
          scale;
      break;
    }
    CloseDocument(document);
    return scale;
  }
  // Whether the office lays the text of a cell of a body table out on one line: its start
  // and its end stand at one height of the page (cells named by their place in the row).
  // The places are read from the finished layout: a document just loaded is still being
  // laid out, its rows at provisional heights.
  bool CellOnOneLine(int table, int row, int column) {
    using namespace css;
    uno::Reference<lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    FinishLayout(document);
    uno::Reference<text::XText> body = uno::Reference<text::XTextDocument>(document, uno::UNO_QUERY_THROW)->getText();
    uno::Reference<container::XEnumeration> items =
        uno::Reference<container::XEnumerationAccess>(body, uno::UNO_QUERY_THROW)->createEnumeration();
    uno::Reference<text::XTextViewCursor> view =
        uno::Reference<text::XTextViewCursorSupplier>(
            uno::Reference<frame::XModel>(document, uno::UNO_QUERY_THROW)->getCurrentController(), uno::UNO_QUERY_THROW)
            ->getViewCursor();
    bool one = false;
    for (int found = 0; items->hasMoreElements();) {
      uno::Reference<text::XTextTable> t(items->nextElement(), uno::UNO_QUERY);
      if (!t.is() || ++found < table) continue;
      const rtl::OUString name = rtl::OUString(sal_Unicode('A' + column - 1)) + rtl::OUString::number(row);
      uno::Reference<text::XText> cell(t->getCellByName(name), uno::UNO_QUERY_THROW);
      view->gotoRange(cell->getStart(), false);
      const sal_Int32 top = view->getPosition().Y;
      view->gotoRange(cell->getEnd(), false);
      one = view->getPosition().Y == top;
      break;
    }
    CloseDocument(document);
    return one;
  }
  // The document as its recipient reads it: laid out by the office as PDF and read back
  // by poppler's pdftotext, line by line as printed (cp1251; blanks run between columns).
  std::string PrintedText() {
    const std::string pdf = (std::filesystem::path(path_).parent_path() / "printed_text.pdf").string();
    css::uno::Reference<css::lang::XComponent> document = LoadHidden(NativeFileUrl(path_), false, true);
    StoreCopy(document, pdf);
    CloseDocument(document);
    std::string text;
    if (FILE* out = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
      char buffer[4096];
      for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
      pclose(out);
    }
    std::filesystem::remove(pdf);
    return cp1251::FromUtf8(text);
  }
  int Pages() { return static_cast<int>(WordDispCall118(doc_, 2, &g_OptionalArg)); }
  int NestedCount(int table) {
    WordDriver t = Table(table, 0);
    WordDriver nested(WordDispGet107(t));
    return static_cast<int>(WordDispGetCount(nested));
  }
  int Rows(int table, int nested) {
    WordDriver t = Table(table, nested);
    WordDriver rows(WordDispGet101(t));
    return static_cast<int>(WordDispGetCount(rows));
  }
  // The text of a cell (nested 0: of the table itself), without the cell's end mark.
  std::string Cell(int table, int nested, int row, int column) {
    WordDriver t = Table(table, nested);
    WordDriver cell(WordDispCell(t, row, column));
    WordDriver range(WordDispGet0(cell));
    return Text(range);
  }
  // The characters of count cells of a row, one per cell ("" cells as nothing).
  std::string Boxes(int table, int nested, int row, int first, int count) {
    std::string all;
    for (int c = first; c < first + count; ++c) all += Cell(table, nested, row, c);
    return all;
  }
  std::string Paragraph(int k) {
    WordDriver paragraphs(WordDispGet16(doc_));
    WordDriver paragraph(WordDispItem(paragraphs, k));
    WordDriver range(WordDispGet0(paragraph));
    // The range takes the paragraph's mark, and what follows it when that is a table.
    const std::string text = Text(range);
    return text.substr(0, text.find_first_of("\r\n"));
  }

 private:
  // A table and its nested ones are taken once: each look of the office at the document's
  // tables walks all of them, and the form is only read.
  WordDriver Table(int table, int nested) {
    auto outer = tables_.find(table);
    if (outer == tables_.end()) {
      WordDriver tables(WordDispGet6(doc_));
      outer = tables_.emplace(table, WordDriver(WordDispItem(tables, table))).first;
    }
    if (nested == 0) return outer->second;
    auto inner = nested_.find({table, nested});
    if (inner == nested_.end()) {
      auto all = nestedLists_.find(table);
      if (all == nestedLists_.end()) all = nestedLists_.emplace(table, WordDriver(WordDispGet107(outer->second))).first;
      inner = nested_.emplace(std::make_pair(table, nested), WordDriver(WordDispItem(all->second, nested))).first;
    }
    return inner->second;
  }
  // A text's paragraphs and the cells of its tables.
  static std::string TextWithTables(const css::uno::Reference<css::text::XText>& text) {
    using namespace css;
    std::string all = FromOU(text->getString());
    uno::Reference<container::XEnumeration> items =
        uno::Reference<container::XEnumerationAccess>(text, uno::UNO_QUERY_THROW)->createEnumeration();
    while (items->hasMoreElements()) {
      uno::Reference<text::XTextTable> table(items->nextElement(), uno::UNO_QUERY);
      if (!table.is()) continue;
      for (const rtl::OUString& cell : table->getCellNames())
        all += FromOU(uno::Reference<text::XText>(table->getCellByName(cell), uno::UNO_QUERY_THROW)->getString());
    }
    return all;
  }
  static std::string Text(WordDriver& range) {
    VARIANT text = range.Invoke(0, DISPATCH_PROPERTYGET);
    std::string result = cp1251::FromUtf16(text.bstrVal);
    VariantClear(&text);
    return result;
  }

  std::string path_;
  WordDriver app_;
  WordDriver doc_;
  std::map<int, WordDriver> tables_;                       // the tables by number
  std::map<int, WordDriver> nestedLists_;                  // the nested tables of a table
  std::map<std::pair<int, int>, WordDriver> nested_;       // a nested table by both numbers
};
