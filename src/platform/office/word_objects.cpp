// "Word.Application": Word's object model, by the DISPIDs the program calls, over
// Writer documents. The selection is a text cursor of our own (or a block of table
// cells); section breaks become page styles of their own.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XDocumentInsertable.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>
#include <com/sun/star/frame/DispatchHelper.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/BreakType.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/TableColumnSeparator.hpp>
#include <com/sun/star/text/XPageCursor.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRangeCompare.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/text/HoriOrientation.hpp>
#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTableCursor.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/XSearchable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include "platform/office/dispatch_object.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_objects.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

using namespace css;
using rtl::OUString;
using uno::Any;
using uno::Reference;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

namespace {

[[noreturn]] void NoSuchItem() {
  throw AutomationError{DISP_E_BADINDEX, "Запрошенный элемент семейства не существует."};
}

Reference<beans::XPropertySet> Props(const uno::BaseReference& object) {
  return Reference<beans::XPropertySet>(object, UNO_QUERY_THROW);
}

// The insertion point, or the table cells selected from firstCol to lastCol of a row.
struct Selection {
  Reference<text::XText> text;
  Reference<text::XTextCursor> cursor;
  Reference<text::XTextTable> table;
  int row = 0, firstCol = 0, lastCol = 0;  // 1-based; set while cells are selected
  Reference<text::XTextCursor> bodyCursor;   // kept while the selection is in a header
  bool lazy = false;  // a row of the pending rows: text, cursor and lastCol are set once it is written
};

// One thing put into a cell of a pending row, in the order the program put it.
struct CellOp {
  enum Kind { kText, kParagraph, kStyle, kFit } kind;
  LONG value = 0;    // the style's DISPID (kStyle); on or off (kStyle, kFit) in `on`
  bool on = false;
  std::string text;  // kText, cp1251
};

// Rows added below the last row of a run and what was put into their cells, kept here
// until something needs the table as the office has it: then the office adds the rows
// in one call and takes their texts in one more, instead of a dozen calls a cell.
struct PendingRows {
  Reference<text::XTextTable> table;
  int first = 0;       // the row that the added rows copy; they follow it
  int added = 0;
  int rowsBefore = 0;  // the table's rows before the run
  int columns = 0;     // the cells in the row
  std::map<std::pair<int, int>, std::vector<CellOp>> cells;  // by row and column

  bool Holds(const Reference<text::XTextTable>& t, int row) const {
    return table.is() && row >= first && row <= first + added && t == table;
  }
};

// A text that a replacement put in, with the text it stands in and its value.
struct Replacement {
  Reference<text::XTextCursor> range;
  Reference<text::XText> text;
  OUString value;
};

struct Doc {
  Reference<lang::XComponent> component;
  Reference<text::XTextDocument> doc;
  std::string title;
  std::string file;  // the file that Documents.Open opened; shown as itself, not as a copy
  bool shown = false;
  int sections = 0;
  std::set<std::pair<OUString, OUString>> fitCells;  // table and cell names with FitText on
  Selection sel;
  // The texts that Find's replacements put in; later finds pass over them, so that a
  // value holding what was searched for is never replaced again.
  std::vector<Replacement> replaced;
  PendingRows pending;
  bool viewsLocked = false;

  Reference<text::XText> Body() const { return doc->getText(); }
  Reference<frame::XController> Controller() const {
    return Reference<frame::XModel>(doc, UNO_QUERY_THROW)->getCurrentController();
  }
};
using DocPtr = std::shared_ptr<Doc>;

// The office lays a document out again as each call that changes it ends. While the
// program fills a document its views are locked, so that it is laid out once, when a
// page count, a line or the saved file asks for it.
void LockViews(Doc& d) {
  if (d.viewsLocked) return;
  Reference<frame::XModel>(d.doc, UNO_QUERY_THROW)->lockControllers();
  d.viewsLocked = true;
}

// The work done with the views unlocked: what asks for the laid-out document, and the
// office's own commands, which act through its view. The views are locked again after it.
template <class Work>
auto WithViews(Doc& d, Work work) {
  struct Relock {
    Doc& d;
    bool locked;
    ~Relock() {
      try {
        if (locked) LockViews(d);
      } catch (const uno::Exception&) {
        // A document the office has let go is not filled any more.
      }
    }
  } relock{d, d.viewsLocked};
  if (relock.locked) {
    d.viewsLocked = false;
    Reference<frame::XModel>(d.doc, UNO_QUERY_THROW)->unlockControllers();
  }
  return work();
}

// Word's numbering of the cells in a row: A, B, ... Z, a ... z, then AA ...
OUString CellName(int column, int row) {
  OUString letters;
  int c = column - 1;
  while (true) {
    const int digit = c % 52;
    letters = OUString(static_cast<sal_Unicode>(digit >= 26 ? 'a' + digit - 26 : 'A' + digit)) + letters;
    c -= digit;
    if (c == 0) break;
    c = c / 52 - 1;
  }
  return letters + OUString::number(row);
}

int RowOfName(const OUString& name) {
  sal_Int32 i = 0;
  while (i < name.getLength() && !(name[i] >= '0' && name[i] <= '9')) ++i;
  if (name.indexOf('.') >= 0) return -1;
  return name.copy(i).toInt32();
}

int CellsInRow(const Reference<text::XTextTable>& table, int row) {
  int count = 0;
  for (const OUString& name : table->getCellNames())
    if (RowOfName(name) == row) ++count;
  return count;
}

Reference<text::XText> CellText(const Reference<text::XTextTable>& table, int row, int column) {
  if (row < 1 || column < 1) NoSuchItem();
  Reference<text::XText> cell(table->getCellByName(CellName(column, row)), UNO_QUERY);
  if (!cell.is()) NoSuchItem();
  return cell;
}

// The tables of a text in the order they stand in it, and those nested in a table.
std::vector<Reference<text::XTextTable>> TablesIn(const Reference<text::XText>& text) {
  std::vector<Reference<text::XTextTable>> tables;
  if (!text.is()) return tables;
  Reference<container::XEnumeration> items =
      Reference<container::XEnumerationAccess>(text, UNO_QUERY_THROW)->createEnumeration();
  while (items->hasMoreElements()) {
    Reference<text::XTextTable> table(items->nextElement(), UNO_QUERY);
    if (table.is()) tables.push_back(table);
  }
  return tables;
}

std::vector<Reference<text::XTextTable>> NestedTables(const Reference<text::XTextTable>& table) {
  std::vector<Reference<text::XTextTable>> tables;
  for (const OUString& name : table->getCellNames()) {
    auto inner = TablesIn(Reference<text::XText>(table->getCellByName(name), UNO_QUERY));
    tables.insert(tables.end(), inner.begin(), inner.end());
  }
  return tables;
}

// Inserts the text at the position; CR and LF start new paragraphs, as in Word.
void InsertText(const Reference<text::XText>& text, const Reference<text::XTextRange>& at,
                const std::string& s) {
  Reference<text::XTextCursor> cursor = text->createTextCursorByRange(at);
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && s[i] != '\r' && s[i] != '\n') continue;
    if (i > start) {
      text->insertString(cursor.get(), ToOU(s.substr(start, i - start)), false);
      cursor->collapseToEnd();
    }
    if (i < s.size()) {
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      text->insertControlCharacter(cursor.get(), text::ControlCharacter::PARAGRAPH_BREAK, false);
      cursor->collapseToEnd();
    }
    start = i + 1;
  }
}

Reference<container::XNameContainer> PageStyles(const DocPtr& d) {
  Reference<style::XStyleFamiliesSupplier> families(d->doc, UNO_QUERY_THROW);
  return Reference<container::XNameContainer>(families->getStyleFamilies()->getByName("PageStyles"),
                                              UNO_QUERY_THROW);
}

OUString PageStyleAt(const uno::BaseReference& at) {
  OUString name;
  Props(at)->getPropertyValue("PageStyleName") >>= name;
  return name;
}

// The page style at a place of a document filled here: the office takes it from the
// pages as they are laid out, so the views are not locked while it is asked for.
OUString PageStyleAt(Doc& d, const uno::BaseReference& at) {
  return WithViews(d, [&] { return PageStyleAt(at); });
}

Reference<beans::XPropertySet> PageStyle(const DocPtr& d, const OUString& name) {
  return Props(Reference<uno::XInterface>(PageStyles(d)->getByName(name), UNO_QUERY_THROW));
}

// A new page style with the page setup of the given one, for a new section.
OUString CopyPageStyle(const DocPtr& d, const OUString& from) {
  Reference<container::XNameContainer> styles = PageStyles(d);
  OUString name;
  do name = "Vorun Section " + OUString::number(++d->sections);
  while (styles->hasByName(name));
  Reference<beans::XPropertySet> copy(
      Reference<lang::XMultiServiceFactory>(d->doc, UNO_QUERY_THROW)->createInstance("com.sun.star.style.PageStyle"),
      UNO_QUERY_THROW);
  styles->insertByName(name, Any(copy));
  Reference<beans::XPropertySet> source = PageStyle(d, from);
  for (const beans::Property& p : source->getPropertySetInfo()->getProperties()) {
    if (p.Attributes & beans::PropertyAttribute::READONLY) continue;
    if (p.Name == "FollowStyle" || p.Name == "DisplayName") continue;
    try {
      copy->setPropertyValue(p.Name, source->getPropertyValue(p.Name));
    } catch (const uno::Exception&) {
      // Properties that a new style does not take are left at their defaults.
    }
  }
  return name;
}

// Copies the paragraphs and tables of one text (a footer) to the end of another: a
// table as a grid of the same rows, columns and column widths with the cells' texts.
// The look of a paragraph or a cell's text: its style, alignment, size and weight, which
// the copy would otherwise take from the document's defaults (a new table's first row
// from its heading style).
void CopyLook(const uno::BaseReference& from, const uno::BaseReference& to) {
  Reference<beans::XPropertySet> source = Props(from);
  Reference<beans::XPropertySet> target = Props(to);
  for (const char* name : {"ParaStyleName", "ParaAdjust", "CharHeight", "CharWeight"})
    target->setPropertyValue(OUString::createFromAscii(name), source->getPropertyValue(OUString::createFromAscii(name)));
}

// A cell's borders and the distances of its text from them.
void CopyCellFrame(const Reference<beans::XPropertySet>& from, const Reference<beans::XPropertySet>& to) {
  for (const char* side : {"Left", "Right", "Top", "Bottom"}) {
    for (const char* what : {"Border", "BorderDistance"}) {
      const OUString name = OUString::createFromAscii(side) + OUString::createFromAscii(what);
      to->setPropertyValue(name, from->getPropertyValue(name));
    }
  }
}

void CopyText(const Reference<text::XText>& from, const DocPtr& to, const Reference<text::XText>& into) {
  Reference<lang::XMultiServiceFactory> factory(to->doc, UNO_QUERY_THROW);
  Reference<container::XEnumeration> items =
      Reference<container::XEnumerationAccess>(from, UNO_QUERY_THROW)->createEnumeration();
  bool afterParagraph = false;
  while (items->hasMoreElements()) {
    const Any item = items->nextElement();
    Reference<text::XTextCursor> end = into->createTextCursor();
    end->gotoEnd(false);
    Reference<text::XTextTable> table(item, UNO_QUERY);
    if (!table.is()) {
      Reference<text::XTextRange> paragraph(item, UNO_QUERY);
      if (!paragraph.is()) continue;
      if (afterParagraph) into->insertControlCharacter(end.get(), text::ControlCharacter::PARAGRAPH_BREAK, false);
      Reference<text::XTextCursor> added = into->createTextCursorByRange(end->getEnd());
      into->insertString(end.get(), paragraph->getString(), false);
      added->gotoEnd(true);
      CopyLook(paragraph->getStart(), added);
      afterParagraph = true;
      continue;
    }
    Reference<text::XTextTable> copy(factory->createInstance("com.sun.star.text.TextTable"), UNO_QUERY_THROW);
    copy->initialize(table->getRows()->getCount(), table->getColumns()->getCount());
    into->insertTextContent(end.get(), Reference<text::XTextContent>(copy, UNO_QUERY_THROW), false);
    try {
      Props(copy)->setPropertyValue("TableColumnSeparators", Props(table)->getPropertyValue("TableColumnSeparators"));
    } catch (const uno::Exception&) {
      // Columns of another count: the copy keeps equal widths.
    }
    for (const OUString& name : table->getCellNames()) {
      Reference<text::XText> cell(copy->getCellByName(name), UNO_QUERY);
      if (!cell.is()) continue;
      Reference<text::XText> source(table->getCellByName(name), UNO_QUERY_THROW);
      cell->setString(source->getString());
      Reference<text::XTextCursor> all = cell->createTextCursor();
      all->gotoStart(false);
      all->gotoEnd(true);
      CopyLook(source->getStart(), all);
      CopyCellFrame(Props(source), Props(cell));
    }
    afterParagraph = false;
  }
}

void SetCharProperty(const uno::BaseReference& range, const char* name, const Any& value) {
  Props(range)->setPropertyValue(OUString::createFromAscii(name), value);
}

// Word's FitText has no counterpart: the text is narrowed until its estimated width fits the cell.
void FitToCell(const Reference<text::XTextTable>& table, int row, int column) {
  Reference<beans::XPropertySet> tableProps = Props(table);
  sal_Int32 width = 0;
  sal_Int16 relativeSum = 10000;
  tableProps->getPropertyValue("Width") >>= width;
  tableProps->getPropertyValue("TableColumnRelativeSum") >>= relativeSum;
  uno::Sequence<text::TableColumnSeparator> seps;
  Reference<container::XIndexAccess> rows(table->getRows(), UNO_QUERY_THROW);
  Props(Reference<uno::XInterface>(rows->getByIndex(row - 1), UNO_QUERY_THROW))
      ->getPropertyValue("TableColumnSeparators") >>= seps;
  const int left = column > 1 && column - 2 < seps.getLength() ? seps[column - 2].Position : 0;
  const int right = column - 1 < seps.getLength() ? seps[column - 1].Position : relativeSum;
  const double cellWidth = double(width) * (right - left) / relativeSum - 200;  // less the padding
  Reference<text::XText> cell = CellText(table, row, column);
  float height = 12;
  Props(cell->getStart())->getPropertyValue("CharHeight") >>= height;
  const double textWidth = cell->getString().getLength() * height * 0.5 * 35.28;
  if (textWidth <= 0 || cellWidth <= 0) return;
  const int scale = std::clamp(int(100 * cellWidth / textWidth), 25, 100);
  Reference<text::XTextCursor> all = cell->createTextCursor();
  all->gotoStart(false);
  all->gotoEnd(true);
  SetCharProperty(all, "CharScaleWidth", Any(sal_Int16(scale)));
}

// Bold (130), Italic (131) and Underline (139) as the office's character property.
void SetStyle(const uno::BaseReference& range, DISPID id, bool on) {
  if (id == 130) return SetCharProperty(range, "CharWeight", Any(on ? awt::FontWeight::BOLD : awt::FontWeight::NORMAL));
  if (id == 131) return SetCharProperty(range, "CharPosture", Any(on ? awt::FontSlant_ITALIC : awt::FontSlant_NONE));
  SetCharProperty(range, "CharUnderline", Any(sal_Int16(on ? awt::FontUnderline::SINGLE : awt::FontUnderline::NONE)));
}

Reference<text::XTextCursor> WholeText(const Reference<text::XText>& text) {
  Reference<text::XTextCursor> all = text->createTextCursor();
  all->gotoStart(false);
  all->gotoEnd(true);
  return all;
}

bool FitOn(const Doc& d, const OUString& table, int row, int column) {
  return d.fitCells.count({table, CellName(column, row)}) != 0;
}

// ---- pending rows ----------------------------------------------------------------

// What a cell comes to when its puts are only texts on one line and styles: the text
// and, for each style put, its last value. A style put covers the whole cell and the
// text added after it takes it, so the last one holds for the whole cell.
struct CellContent {
  std::string text;
  std::map<DISPID, bool> styles;
};

bool Simple(const std::vector<CellOp>& ops, CellContent& content) {
  for (const CellOp& op : ops) {
    if (op.kind == CellOp::kText && op.text.find_first_of("\r\n") == std::string::npos) content.text += op.text;
    else if (op.kind == CellOp::kStyle) content.styles[op.value] = op.on;
    else return false;
  }
  return true;
}

// The puts of a cell one by one, as the range of a cell in the office takes them.
void Replay(Doc& d, const PendingRows& p, const OUString& tableName, int row, int column,
            const std::vector<CellOp>& ops) {
  const Reference<text::XText> text = CellText(p.table, row, column);
  for (const CellOp& op : ops) {
    switch (op.kind) {
      case CellOp::kText:
        InsertText(text, text->getEnd(), op.text);
        if (FitOn(d, tableName, row, column)) FitToCell(p.table, row, column);
        break;
      case CellOp::kParagraph: {
        Reference<text::XTextCursor> end = text->createTextCursorByRange(text->getEnd());
        text->insertControlCharacter(end.get(), text::ControlCharacter::PARAGRAPH_BREAK, false);
        break;
      }
      case CellOp::kStyle: SetStyle(WholeText(text), op.value, op.on); break;
      case CellOp::kFit:
        if (op.on) d.fitCells.insert({tableName, CellName(column, row)});
        else d.fitCells.erase({tableName, CellName(column, row)});
        break;
    }
  }
}

// The run's rows go in below its first row as copies of it: behind the last row in one
// call, within the table by the office's own command, one row a command.
void AddRows(Doc& d, const PendingRows& p) {
  if (p.added == 0) return;
  if (p.first == p.rowsBefore) return p.table->getRows()->insertByIndex(p.first, p.added);
  WithViews(d, [&] {
    Reference<frame::XController> controller = d.Controller();
    Reference<view::XSelectionSupplier>(controller, UNO_QUERY_THROW)
        ->select(Any(Reference<text::XTextRange>(CellText(p.table, p.first, 1)->getStart())));
    Reference<frame::XDispatchHelper> helper = frame::DispatchHelper::create(OfficeProcess::Get().Context());
    for (int i = 0; i < p.added; ++i)
      helper->executeDispatch(Reference<frame::XDispatchProvider>(controller->getFrame(), UNO_QUERY_THROW),
                              ".uno:InsertRowsAfter", "", 0, {});
  });
}

// The texts of the new rows' simple cells in one call (the cells are new, hence empty),
// or cell by cell where the office does not take the table as one range.
void WriteTexts(const PendingRows& p, const std::map<std::pair<int, int>, CellContent>& simple) {
  if (simple.empty()) return;
  int columns = 0;
  for (const auto& [at, content] : simple) columns = std::max(columns, at.second);
  uno::Sequence<uno::Sequence<Any>> data(p.added);
  for (int r = 0; r < p.added; ++r) data.getArray()[r].realloc(columns);
  for (const auto& [at, content] : simple)
    data.getArray()[at.first - p.first - 1].getArray()[at.second - 1] <<= ToOU(content.text);
  try {
    Reference<table::XCellRange> cells(p.table, UNO_QUERY_THROW);
    Reference<sheet::XCellRangeData> range(cells->getCellRangeByPosition(0, p.first, columns - 1, p.first + p.added - 1),
                                           UNO_QUERY_THROW);
    range->setDataArray(data);
  } catch (const uno::RuntimeException&) {
    for (const auto& [at, content] : simple) CellText(p.table, at.first, at.second)->setString(ToOU(content.text));
  } catch (const lang::IndexOutOfBoundsException&) {
    for (const auto& [at, content] : simple) CellText(p.table, at.first, at.second)->setString(ToOU(content.text));
  }
}

// The styles of the simple cells, one range for each run of cells of a row alike.
void WriteStyles(const PendingRows& p, const std::map<std::pair<int, int>, CellContent>& simple) {
  for (auto it = simple.begin(); it != simple.end();) {
    auto end = std::next(it);
    while (end != simple.end() && end->first.first == it->first.first &&
           end->first.second == std::prev(end)->first.second + 1 && end->second.styles == it->second.styles)
      ++end;
    if (!it->second.styles.empty()) {
      const int row = it->first.first;
      Reference<table::XCellRange> range;
      try {
        range = Reference<table::XCellRange>(p.table, UNO_QUERY_THROW)->getCellRangeByName(CellName(it->first.second, row) + ":" +
                                            CellName(std::prev(end)->first.second, row));
      } catch (const uno::RuntimeException&) {
      }
      for (const auto& [id, on] : it->second.styles) {
        if (range.is()) SetStyle(range, id, on);
        else
          for (auto c = it; c != end; ++c) SetStyle(WholeText(CellText(p.table, row, c->first.second)), id, on);
      }
    }
    it = end;
  }
}

// The pending rows into the office; the selection in one of them gets its text then.
void WriteRows(Doc& d) {
  const PendingRows p = std::move(d.pending);
  d.pending = PendingRows();
  AddRows(d, p);
  bool fit = !d.fitCells.empty();
  for (const auto& [at, ops] : p.cells)
    for (const CellOp& op : ops) fit = fit || op.kind == CellOp::kFit;
  const OUString name = fit ? Reference<container::XNamed>(p.table, UNO_QUERY_THROW)->getName() : OUString();
  // The first row may hold text already, a fitted cell is narrowed after each text:
  // those cells take their puts one by one.
  std::map<std::pair<int, int>, CellContent> simple;
  std::vector<std::pair<std::pair<int, int>, const std::vector<CellOp>*>> replayed;
  for (const auto& [at, ops] : p.cells) {
    CellContent content;
    if (at.first > p.first && !FitOn(d, name, at.first, at.second) && Simple(ops, content))
      simple.emplace(at, std::move(content));
    else
      replayed.emplace_back(at, &ops);
  }
  WriteTexts(p, simple);
  WriteStyles(p, simple);
  for (const auto& [at, ops] : replayed) Replay(d, p, name, at.first, at.second, *ops);
}

// Before anything else is asked of the document: the pending rows written, the
// selection in its cell.
void Settle(Doc& d) {
  if (d.pending.table.is()) WriteRows(d);
  Selection& s = d.sel;
  if (!s.lazy) return;
  s.lazy = false;
  s.firstCol = 1;
  s.lastCol = CellsInRow(s.table, s.row);
  s.text = CellText(s.table, s.row, 1);
  s.cursor = s.text->createTextCursor();
}

void Settle(const DocPtr& d) {
  if (d) Settle(*d);
}

// ---- objects ---------------------------------------------------------------------

class WordApp;

// A text range: a found text (cursor) or a whole text (a cell, a footer, the document).
class WordRange : public DispatchObject {
 public:
  WordRange(DocPtr d, Reference<text::XText> text, Reference<text::XTextCursor> cursor = {},
            Reference<text::XTextTable> table = {}, int row = 0, int column = 0)
      : d_(std::move(d)), text_(std::move(text)), cursor_(std::move(cursor)), table_(table),
        row_(row), column_(column) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  const Reference<text::XText>& Text() const { return text_; }
  Reference<text::XTextCursor> Span() const;
  // The found text becomes the range, as Word redefines a range that its Find finds.
  void Become(const Reference<text::XTextRange>& found) { cursor_ = text_->createTextCursorByRange(found); }

 private:
  DocPtr d_;
  Reference<text::XText> text_;
  Reference<text::XTextCursor> cursor_;
  Reference<text::XTextTable> table_;  // the cell's table, for a cell's range
  int row_, column_;
};

// The range of a cell in a pending row: the texts, paragraphs and styles put into it
// stay with the row; anything else, and everything once the row is written, goes to the
// cell's range in the office.
class PendingCellRange : public DispatchObject {
 public:
  PendingCellRange(DocPtr d, Reference<text::XTextTable> t, int row, int column)
      : d_(std::move(d)), t_(std::move(t)), row_(row), column_(column) {}
  ~PendingCellRange() override {
    if (real_) real_->Release();
  }
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  DocPtr d_;
  Reference<text::XTextTable> t_;
  int row_, column_;
  WordRange* real_ = nullptr;
};

class WordTables : public DispatchObject {
 public:
  WordTables(DocPtr d, std::vector<Reference<text::XTextTable>> tables, Reference<text::XText> text = {})
      : d_(std::move(d)), tables_(std::move(tables)), text_(std::move(text)) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  DocPtr d_;
  std::vector<Reference<text::XTextTable>> tables_;
  Reference<text::XText> text_;
};

class WordTable : public DispatchObject {
 public:
  WordTable(DocPtr d, Reference<text::XTextTable> t) : d_(std::move(d)), t_(std::move(t)) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  DocPtr d_;
  Reference<text::XTextTable> t_;
};

// Rows (row 0 = the collection) and Columns of a table.
class WordRows : public DispatchObject {
 public:
  WordRows(DocPtr d, Reference<text::XTextTable> t, int row, bool columns)
      : d_(std::move(d)), t_(std::move(t)), row_(row), columns_(columns) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  DocPtr d_;
  Reference<text::XTextTable> t_;
  int row_;
  bool columns_;
};

class WordCell : public DispatchObject {
 public:
  WordCell(DocPtr d, Reference<text::XTextTable> t, int row, int column)
      : d_(std::move(d)), t_(std::move(t)), row_(row), column_(column) {
    if (d_->pending.Holds(t_, row_)) {
      if (column_ < 1 || column_ > d_->pending.columns) NoSuchItem();
      return;
    }
    Settle(*d_);  // a row below the pending ones is where they push it
    text_ = CellText(t_, row_, column_);
  }
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  DocPtr d_;
  Reference<text::XTextTable> t_;
  int row_, column_;
  Reference<text::XText> text_;
};

// Selection.Cells, the Borders of a table, a Section, its Footers, one footer, the
// PageSetup of the section at the selection: small objects over one thing each.
class WordPart : public DispatchObject {
 public:
  enum Kind { kCells, kBorders, kSections, kSection, kFooters, kFooter, kPageSetup, kParagraphs, kParagraph };
  WordPart(DocPtr d, Kind kind, OUString style = {}, Reference<text::XTextTable> t = {},
           Reference<text::XTextRange> range = {})
      : d_(std::move(d)), kind_(kind), style_(std::move(style)), t_(std::move(t)), range_(std::move(range)) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  DocPtr d_;
  Kind kind_;
  OUString style_;
  Reference<text::XTextTable> t_;
  Reference<text::XTextRange> range_;
};

class WordFind : public DispatchObject {
 public:
  // On the selection (range null) or on a range, which the found text then becomes.
  WordFind(DocPtr d, WordRange* range = nullptr) : d_(std::move(d)), range_(range) {
    if (range_) range_->AddRef();
  }
  ~WordFind() override {
    if (range_) range_->Release();
  }
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  bool Execute(const DispatchArgs& args);
  const Reference<util::XSearchDescriptor>& Descriptor(const OUString& searched, bool caseSensitive);
  DocPtr d_;
  WordRange* range_;
  bool found_ = false;  // the range is a found text: the next search goes on behind it
  Reference<util::XSearchable> searchable_;
  Reference<util::XSearchDescriptor> what_;
  OUString searched_;
  bool caseSensitive_ = false, set_ = false;
};

class WordSelection : public DispatchObject {
 public:
  explicit WordSelection(DocPtr d) : d_(std::move(d)) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  Selection& S() { return d_->sel; }
  void Collapse();
  void SetPosition(LONG position, bool extend);
  void InsertBreak(LONG type);
  void InsertFile(const CString& path);
  void InsertRowsBelow(LONG count);
  LONG Move(DISPID id, const DispatchArgs& args);
  DocPtr d_;
};

class WordDocument : public DispatchObject {
 public:
  WordDocument(WordApp* app, DocPtr d);
  ~WordDocument() override;
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  WordApp* app_;
  DocPtr d_;
};

class WordApp : public DispatchObject {
 public:
  ~WordApp() override {
    for (const DocPtr& d : docs) CloseDocument(d->component);
  }
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  void Show();

  std::vector<DocPtr> docs;  // the newest first, as Word numbers them
  DocPtr active;
  bool visible = false;
  // The checks while typing are the user's settings, the same in every instance.
  static inline bool spelling = true, grammar = true;
};

// Documents, ActiveWindow, its View and Options: they act on the application.
class WordAppPart : public DispatchObject {
 public:
  enum Kind { kDocuments, kWindow, kView, kOptions };
  WordAppPart(WordApp* app, Kind kind) : app_(app), kind_(kind) { app_->AddRef(); }
  ~WordAppPart() override { app_->Release(); }
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  DocPtr Add(const CString& path, bool asTemplate);
  WordApp* app_;
  Kind kind_;
};

// View.SeekView: 9 puts the selection at the start of the header of the current page,
// as Word does (into its first table's first cell when the header starts with one), 0
// back where it was in the main text.
void SeekView(const DocPtr& d, LONG view) {
  Selection& s = d->sel;
  s.table.clear();
  if (view == 9) {
    Reference<beans::XPropertySet> style = PageStyle(d, PageStyleAt(*d, s.cursor));
    style->setPropertyValue("HeaderIsOn", Any(true));
    if (!s.bodyCursor.is()) s.bodyCursor = s.cursor;
    s.text.set(style->getPropertyValue("HeaderText"), UNO_QUERY_THROW);
    s.cursor = s.text->createTextCursor();
    s.cursor->gotoStart(false);
    // A text cursor never stands in a table: a header that starts with one has the
    // selection in it.
    Reference<container::XEnumeration> parts =
        Reference<container::XEnumerationAccess>(s.text, UNO_QUERY_THROW)->createEnumeration();
    if (parts->hasMoreElements()) s.table.set(parts->nextElement(), UNO_QUERY);
  } else if (view == 0 && s.bodyCursor.is()) {
    s.text = d->Body();
    s.cursor = s.bodyCursor;
    s.bodyCursor.clear();
  }
}

void RequireDoc(const DocPtr& d) {
  if (!d) throw AutomationError{DISP_E_EXCEPTION, "Нет открытого документа."};
}

// ---- application -----------------------------------------------------------------

void WordApp::Show() {
  for (const DocPtr& d : docs)
    if (!d->shown) {
      WithViews(*d, [&d] {
        if (d->file.empty())
          ShowDocument(d->component, d->title, "doc");
        else
          OpenShownDocument(d->file.c_str());
      });
      d->shown = true;
    }
}

void WordApp::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  switch (id) {
    case 6: return SetDispatch(result, new WordAppPart(this, WordAppPart::kDocuments));
    case 4: return SetDispatch(result, new WordAppPart(this, WordAppPart::kWindow));
    case 5: RequireDoc(active); return SetDispatch(result, new WordSelection(active));
    case 93: return SetDispatch(result, new WordAppPart(this, WordAppPart::kOptions));
    case 23:
      if (kind & DISPATCH_PROPERTYPUT) {
        const bool show = args.Bool(0);
        for (const DocPtr& d : docs) Settle(d);
        if (show && !visible) Show();
        visible = show;
        return;
      }
      return SetBool(result, visible);
    case 1105:
      for (const DocPtr& d : docs) CloseDocument(d->component);
      docs.clear();
      active.reset();
      return;
  }
  NoMember(id);
}

DocPtr WordAppPart::Add(const CString& path, bool asTemplate) {
  auto d = std::make_shared<Doc>();
  d->component = LoadHidden(FileUrl(path), asTemplate, false);
  d->doc.set(d->component, UNO_QUERY);
  if (!d->doc.is()) {
    CloseDocument(d->component);
    throw AutomationError{DISP_E_EXCEPTION, "Это не текстовый документ: " + path.str()};
  }
  std::string title = path.str();
  title = title.substr(title.find_last_of("\\/") == std::string::npos ? 0 : title.find_last_of("\\/") + 1);
  d->title = title.substr(0, title.find_last_of('.'));
  if (!asTemplate) d->file = NativePath(path);
  d->sel.text = d->Body();
  d->sel.cursor = d->sel.text->createTextCursor();
  LockViews(*d);
  app_->docs.insert(app_->docs.begin(), d);
  app_->active = d;
  return d;
}

void WordAppPart::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  if (kind_ == kDocuments) {
    switch (id) {
      case 14: return SetDispatch(result, new WordDocument(app_, Add(args.Text(0), true)));
      case 15: return SetDispatch(result, new WordDocument(app_, Add(args.Text(0), false)));
      case 2: return SetLong(result, LONG(app_->docs.size()));
      case 0: {
        const LONG i = args.Long(0);
        if (i < 1 || i > LONG(app_->docs.size())) NoSuchItem();
        return SetDispatch(result, new WordDocument(app_, app_->docs[i - 1]));
      }
    }
  } else if (kind_ == kWindow) {
    if (id == 14) return SetDispatch(result, new WordAppPart(app_, kView));
  } else if (kind_ == kView) {
    if (id == 28 && (kind & DISPATCH_PROPERTYPUT)) {
      RequireDoc(app_->active);
      Settle(app_->active);
      return SeekView(app_->active, args.Long(0));
    }
  } else if (kind_ == kOptions) {
    bool& option = id == 276 ? app_->spelling : app_->grammar;
    if (id == 276 || id == 277) {
      if (kind & DISPATCH_PROPERTYPUT) option = args.Bool(0);
      else SetBool(result, option);
      return;
    }
  }
  NoMember(id);
}

// ---- document --------------------------------------------------------------------

WordDocument::WordDocument(WordApp* app, DocPtr d) : app_(app), d_(std::move(d)) { app_->AddRef(); }
WordDocument::~WordDocument() { app_->Release(); }

void WordDocument::Call(DISPID id, WORD, const DispatchArgs& args, VARIANT* result) {
  Settle(d_);
  switch (id) {
    case 6: return SetDispatch(result, new WordTables(d_, TablesIn(d_->Body()), d_->Body()));
    case 16: return SetDispatch(result, new WordPart(d_, WordPart::kParagraphs, OUString(), Reference<text::XTextTable>(), Reference<text::XTextRange>(d_->Body(), UNO_QUERY)));
    case 67: {
      // Detaching the template: the document no longer names it.
      Reference<document::XDocumentProperties> props =
          Reference<document::XDocumentPropertiesSupplier>(d_->doc, UNO_QUERY_THROW)->getDocumentProperties();
      props->setTemplateName(ToOU(args.Text(0).str()));
      props->setTemplateURL("");
      return;
    }
    case 102: {
      return WithViews(*d_, [&] { StoreAs(d_->component, NativePath(args.Text(0))); });
    }
    case 2000: return SetDispatch(result, new WordRange(d_, d_->Body()));
    case 113: app_->active = d_; return;
    case 118: {
      if (args.Long(0) != 2) throw AutomationError{E_INVALIDARG, "only the page count is known"};
      return SetLong(result, WithViews(*d_, [&] {
                       FinishLayout(d_->component);
                       Reference<text::XPageCursor> pages(
                           Reference<text::XTextViewCursorSupplier>(d_->Controller(), UNO_QUERY_THROW)->getViewCursor(),
                           UNO_QUERY_THROW);
                       pages->jumpToLastPage();
                       return LONG(pages->getPage());
                     }));
    }
  }
  NoMember(id);
}

// ---- ranges ----------------------------------------------------------------------

Reference<text::XTextCursor> WordRange::Span() const {
  if (!text_.is()) throw AutomationError{DISP_E_EXCEPTION, "Колонтитул отсутствует."};
  if (cursor_.is()) return cursor_;
  Reference<text::XTextCursor> all = text_->createTextCursor();
  all->gotoStart(false);
  all->gotoEnd(true);
  return all;
}

void WordRange::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  Settle(d_);
  switch (id) {
    case 4:  // End
      return SetLong(result, text_.is() ? text_->getString().getLength() : 0);
    case 0:  // Text
      if (kind & DISPATCH_PROPERTYPUT) {
        Span()->setString(ToOU(args.Text(0).str()));
        return;
      }
      return SetText(result, CString(FromOU(Span()->getString())));
    case 104: {  // InsertAfter
      InsertText(text_, Span()->getEnd(), args.Text(0).str());
      if (table_.is() && !d_->fitCells.empty() &&
          FitOn(*d_, Reference<container::XNamed>(table_, UNO_QUERY_THROW)->getName(), row_, column_))
        FitToCell(table_, row_, column_);
      return;
    }
    case 161: {  // InsertParagraphAfter
      Reference<text::XTextCursor> end = text_->createTextCursorByRange(Span()->getEnd());
      text_->insertControlCharacter(end.get(), text::ControlCharacter::PARAGRAPH_BREAK, false);
      return;
    }
    case 130:
    case 131:
    case 139: return SetStyle(Span(), id, args.Long(0) != 0);
    case 50: return SetDispatch(result, new WordTables(d_, TablesIn(text_), text_));
    case 262: return SetDispatch(result, new WordFind(d_, this));
  }
  NoMember(id);
}

void PendingCellRange::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  if (!real_ && d_->pending.Holds(t_, row_)) {
    std::vector<CellOp>& ops = d_->pending.cells[{row_, column_}];
    switch (id) {
      case 104: ops.push_back({CellOp::kText, 0, false, args.Text(0).str()}); return;
      case 161: ops.push_back({CellOp::kParagraph, 0, false, {}}); return;
      case 130:
      case 131:
      case 139: ops.push_back({CellOp::kStyle, id, args.Long(0) != 0, {}}); return;
    }
  }
  Settle(d_);
  if (!real_) real_ = new WordRange(d_, CellText(t_, row_, column_), {}, t_, row_, column_);
  real_->Call(id, kind, args, result);
}

// ---- tables ----------------------------------------------------------------------

void WordTables::Call(DISPID id, WORD, const DispatchArgs& args, VARIANT* result) {
  Settle(d_);
  switch (id) {
    case 2: return SetLong(result, LONG(tables_.size()));
    case 0: {
      const LONG i = args.Long(0);
      if (i < 1 || i > LONG(tables_.size())) NoSuchItem();
      return SetDispatch(result, new WordTable(d_, tables_[i - 1]));
    }
    case 200: {  // Add(Range, NumRows, NumColumns): a table in place of the range
      Reference<text::XTextTable> table(
          Reference<lang::XMultiServiceFactory>(d_->doc, UNO_QUERY_THROW)->createInstance("com.sun.star.text.TextTable"),
          UNO_QUERY_THROW);
      table->initialize(args.Long(1), args.Long(2));
      auto* at = dynamic_cast<WordRange*>(args.Dispatch(0));
      if (!at) throw AutomationError{DISP_E_TYPEMISMATCH, "Ожидался диапазон текста."};
      at->Text()->insertTextContent(at->Span().get(), table.get(), true);
      return SetDispatch(result, new WordTable(d_, table));
    }
  }
  NoMember(id);
}

void WordTable::Call(DISPID id, WORD, const DispatchArgs& args, VARIANT* result) {
  switch (id) {
    case 17: return SetDispatch(result, new WordCell(d_, t_, args.Long(0), args.Long(1)));
    case 100: return SetDispatch(result, new WordRows(d_, t_, 0, true));
    case 101: return SetDispatch(result, new WordRows(d_, t_, 0, false));
  }
  Settle(d_);
  switch (id) {
    case 107: return SetDispatch(result, new WordTables(d_, NestedTables(t_)));
    case 1100: return SetDispatch(result, new WordPart(d_, WordPart::kBorders, {}, t_));
    case 20: {  // AutoFitBehavior(1): columns as wide as their contents; kept relative here
      Props(t_)->setPropertyValue("HoriOrient", Any(sal_Int16(text::HoriOrientation::LEFT_AND_WIDTH)));
      return;
    }
  }
  NoMember(id);
}

// The table's rows, with those pending.
int RowCount(const Doc& d, const Reference<text::XTextTable>& t) {
  const PendingRows& p = d.pending;
  if (p.table.is() && p.table == t) return p.rowsBefore + p.added;
  return Reference<container::XIndexAccess>(t->getRows(), UNO_QUERY_THROW)->getCount();
}

void WordRows::Call(DISPID id, WORD, const DispatchArgs& args, VARIANT* result) {
  if (row_ == 0 && !columns_) {
    if (id == 2) return SetLong(result, RowCount(*d_, t_));
    if (id == 0) {
      const LONG i = args.Long(0);
      if (i < 1 || i > RowCount(*d_, t_)) NoSuchItem();
      return SetDispatch(result, new WordRows(d_, t_, i, false));
    }
    NoMember(id);
  }
  Selection& s = d_->sel;
  if (id == 65535 && d_->pending.Holds(t_, row_)) {  // Select a pending row: its text is asked for later
    s.table = t_;
    s.row = row_;
    s.firstCol = 1;
    s.lazy = true;
    return;
  }
  Settle(d_);
  if (row_ == 0) {
    if (id != 2) NoMember(id);
    int most = 0;
    for (int r = 1, rows = RowCount(*d_, t_); r <= rows; ++r) most = std::max(most, CellsInRow(t_, r));
    return SetLong(result, most);
  }
  switch (id) {
    case 65535: {  // Select the row
      s.table = t_;
      s.row = row_;
      s.firstCol = 1;
      s.lastCol = CellsInRow(t_, row_);
      s.text = CellText(t_, row_, 1);
      s.cursor = s.text->createTextCursor();
      return;
    }
    case 200: {
      t_->getRows()->removeByIndex(row_ - 1, 1);
      // A selection in the deleted row goes, as in Word, to the row that takes its
      // place, or to the new last row.
      if (s.table != t_ || s.row != row_) return;
      const int rows = Reference<container::XIndexAccess>(t_->getRows(), UNO_QUERY_THROW)->getCount();
      s.table.clear();
      if (rows < 1) {
        s.text = d_->Body();
        s.cursor = s.text->createTextCursor();
        return;
      }
      s.row = std::min(row_, rows);
      s.firstCol = s.lastCol = 1;
      s.text = CellText(t_, s.row, 1);
      s.cursor = s.text->createTextCursor();
      return;
    }
  }
  NoMember(id);
}

void WordCell::Call(DISPID id, WORD, const DispatchArgs& args, VARIANT* result) {
  if (d_->pending.Holds(t_, row_)) {
    switch (id) {
      case 0: return SetDispatch(result, new PendingCellRange(d_, t_, row_, column_));
      case 108: return;
      case 110: d_->pending.cells[{row_, column_}].push_back({CellOp::kFit, 0, args.Bool(0), {}}); return;
    }
  }
  Settle(d_);
  if (!text_.is()) text_ = CellText(t_, row_, column_);
  switch (id) {
    case 0: return SetDispatch(result, new WordRange(d_, text_, {}, t_, row_, column_));
    case 108: return;  // WordWrap: the fitted text is kept on one line by its narrowing
    case 110: {
      const std::pair<OUString, OUString> key{Reference<container::XNamed>(t_, UNO_QUERY_THROW)->getName(),
                                              CellName(column_, row_)};
      if (args.Bool(0)) d_->fitCells.insert(key);
      else d_->fitCells.erase(key);
      return;
    }
    case 65535: {
      Selection& s = d_->sel;
      s.table = t_;
      s.row = row_;
      s.firstCol = s.lastCol = column_;
      s.text = text_;
      s.cursor = text_->createTextCursor();
      return;
    }
  }
  NoMember(id);
}

void WordPart::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  Settle(d_);
  switch (kind_) {
    case kCells:
      if (id == 204) {  // Merge the selected cells
        Selection& s = d_->sel;
        if (!s.table.is()) throw AutomationError{DISP_E_EXCEPTION, "Ячейки не выделены."};
        Reference<text::XTextTableCursor> cells = s.table->createCursorByCellName(CellName(s.firstCol, s.row));
        cells->gotoCellByName(CellName(s.lastCol, s.row), true);
        cells->mergeRange();
        s.lastCol = s.firstCol;
        return;
      }
      break;
    case kBorders:
      if (id == 2) {  // Enable
        table::BorderLine2 line;
        line.OuterLineWidth = args.Long(0) ? 18 : 0;
        line.LineWidth = line.OuterLineWidth;
        table::TableBorder2 border;
        border.TopLine = border.BottomLine = border.LeftLine = border.RightLine = line;
        border.HorizontalLine = border.VerticalLine = line;
        border.IsTopLineValid = border.IsBottomLineValid = border.IsLeftLineValid = true;
        border.IsRightLineValid = border.IsHorizontalLineValid = border.IsVerticalLineValid = true;
        Props(t_)->setPropertyValue("TableBorder2", Any(border));
        return;
      }
      break;
    case kSections:
      if (id == 0) return SetDispatch(result, new WordPart(d_, kSection, PageStyleAt(*d_, d_->sel.cursor)));
      break;
    case kSection:
      if (id == 122) return SetDispatch(result, new WordPart(d_, kFooters, style_));
      break;
    case kFooters:
      if (id == 0) return SetDispatch(result, new WordPart(d_, kFooter, style_));
      break;
    case kFooter:
      if (id == 0) {
        Reference<beans::XPropertySet> style = PageStyle(d_, style_);
        Reference<text::XText> footer;
        if (style->getPropertyValue("FooterIsOn").get<bool>()) style->getPropertyValue("FooterText") >>= footer;
        return SetDispatch(result, new WordRange(d_, footer));
      }
      break;
    case kPageSetup:
      if (id == 107 && (kind & DISPATCH_PROPERTYPUT)) {
        Reference<beans::XPropertySet> style = PageStyle(d_, style_);
        const bool landscape = args.Long(0) == 1;
        if (style->getPropertyValue("IsLandscape").get<bool>() != landscape) {
          const Any width = style->getPropertyValue("Width");
          style->setPropertyValue("Width", style->getPropertyValue("Height"));
          style->setPropertyValue("Height", width);
          style->setPropertyValue("IsLandscape", Any(landscape));
        }
        return;
      }
      break;
    case kParagraphs:
      if (id == 0) {
        Reference<container::XEnumeration> items =
            Reference<container::XEnumerationAccess>(range_, UNO_QUERY_THROW)->createEnumeration();
        for (LONG i = args.Long(0); items->hasMoreElements();) {
          Reference<text::XTextRange> paragraph(items->nextElement(), UNO_QUERY);
          if (paragraph.is() && --i == 0) return SetDispatch(result, new WordPart(d_, kParagraph, {}, {}, paragraph));
        }
        NoSuchItem();
      }
      break;
    case kParagraph:
      if (id == 0) {
        // As in Word, a paragraph's range takes its mark: InsertAfter begins the next paragraph.
        Reference<text::XText> text = range_->getText();
        Reference<text::XTextCursor> span = text->createTextCursorByRange(range_->getStart());
        span->gotoRange(range_->getEnd(), true);
        span->goRight(1, true);
        return SetDispatch(result, new WordRange(d_, text, span));
      }
      break;
  }
  NoMember(id);
}

// ---- find ------------------------------------------------------------------------

bool IsWordChar(sal_Unicode c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         (c >= 0x0400 && c <= 0x04FF);
}

// A found text that stands as a word of its own: no letter or digit joins it on either
// side. A text that begins or ends with a mark ("; ОКТМО: #OKTMO_COD#") is joined by
// nothing on that side, as Word finds it whatever stands before it. The found text is
// the searched one but for case, so its ends are known without asking the office.
bool WholeWord(const Reference<text::XText>& text, const Reference<text::XTextRange>& found, const OUString& searched) {
  if (searched.isEmpty()) return false;
  const bool left = IsWordChar(searched[0]), right = IsWordChar(searched[searched.getLength() - 1]);
  if (!left && !right) return true;
  Reference<text::XTextCursor> around = text->createTextCursorByRange(found);
  around->collapseToStart();
  if (left && around->goLeft(1, true) && IsWordChar(around->getString()[0])) return false;
  around->gotoRange(found->getEnd(), false);
  if (right && around->goRight(1, true) && around->getString().getLength() && IsWordChar(around->getString()[0]))
    return false;
  return true;
}

// A character as a search that ignores case compares it: Latin and Cyrillic letters in
// lower case; 0 for any other letter whose case the search may fold.
sal_Unicode Folded(sal_Unicode c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  return c < 0x80 || (c >= 0x0430 && c <= 0x045F) ? c : 0;
}

// Whether a found text of the searched string can share a character with the value:
// if not, it cannot overlap the replacement, and the office need not be asked.
bool MayOverlap(const OUString& value, const OUString& searched, bool caseSensitive) {
  for (sal_Int32 i = 0; i < value.getLength(); ++i) {
    const sal_Unicode v = caseSensitive ? value[i] : Folded(value[i]);
    if (v == 0) return true;
    for (sal_Int32 k = 0; k < searched.getLength(); ++k)
      if (v == (caseSensitive ? searched[k] : Folded(searched[k]))) return true;
  }
  return false;
}

// True when the found text (in text) overlaps a text that a replacement put in.
bool InReplacement(const DocPtr& d, const Reference<text::XText>& text, const Reference<text::XTextRange>& found,
                   const OUString& searched, bool caseSensitive) {
  Reference<text::XTextRangeCompare> compare;
  for (const Replacement& r : d->replaced) {
    if (r.text != text || !MayOverlap(r.value, searched, caseSensitive)) continue;
    if (!compare.is()) compare.set(text, UNO_QUERY);
    if (!compare.is()) return false;
    // Overlap: the found text starts before the replacement ends and ends after it starts.
    if (compare->compareRegionStarts(found, r.range->getEnd()) == 1 &&
        compare->compareRegionStarts(r.range.get(), found->getEnd()) == 1)
      return true;
  }
  return false;
}

// The search for the text with the case option, made once for the Find and changed
// only when a search asks for another text or option.
const Reference<util::XSearchDescriptor>& WordFind::Descriptor(const OUString& searched, bool caseSensitive) {
  if (!what_.is()) {
    searchable_.set(d_->doc, UNO_QUERY_THROW);
    what_ = searchable_->createSearchDescriptor();
  }
  if (!set_ || searched != searched_) what_->setSearchString(searched);
  if (!set_ || caseSensitive != caseSensitive_) Props(what_)->setPropertyValue("SearchCaseSensitive", Any(caseSensitive));
  searched_ = searched;
  caseSensitive_ = caseSensitive;
  set_ = true;
  return what_;
}

bool WordFind::Execute(const DispatchArgs& args) {
  const OUString searched = ToOU(args.Text(0).str());
  const bool caseSensitive = args.Bool(1);
  const Reference<util::XSearchDescriptor>& what = Descriptor(searched, caseSensitive);
  const bool wholeWord = args.Bool(2);
  const bool wrap = args.Long(7) == 1;
  Selection& s = d_->sel;
  // A range is searched from its start, or from behind the text found last; the
  // selection from its end. Wrapping goes on from the start of the range's text.
  const Reference<text::XText> within = range_ ? range_->Text() : Reference<text::XText>();
  Reference<text::XTextRange> from = !range_ ? s.cursor->getEnd()
                                     : found_ ? range_->Span()->getEnd()
                                              : range_->Span()->getStart();
  bool wrapped = false;
  Reference<text::XTextRange> found(searchable_->findNext(from, what), UNO_QUERY);
  Reference<text::XText> text;
  while (true) {
    if (!found.is()) {
      if (!wrap || wrapped) return false;
      wrapped = true;
      if (range_) found.set(searchable_->findNext(within->getStart(), what), UNO_QUERY);
      else found.set(searchable_->findFirst(what), UNO_QUERY);
      continue;
    }
    text = found->getText();
    const bool inText = !range_ || text == within;
    if (inText && (!wholeWord || WholeWord(text, found, searched)) &&
        !InReplacement(d_, text, found, searched, caseSensitive))
      break;
    found.set(searchable_->findNext(found->getEnd(), what), UNO_QUERY);
  }
  if (range_) {
    range_->Become(found);
    found_ = true;
  } else {
    s.table.clear();
    s.text = text;
    s.cursor = text->createTextCursorByRange(found);
  }
  // Replace: 1 (one) puts the replacement in place of the found text, which it becomes.
  const LONG replace = args.Long(10, 0);
  if (replace == 1) {
    const Reference<text::XTextCursor> at = range_ ? range_->Span() : s.cursor;
    const OUString value = ToOU(args.Text(9).str());
    at->setString(value);
    if (!value.isEmpty()) d_->replaced.push_back({text->createTextCursorByRange(at.get()), text, value});
  } else if (replace != 0) throw AutomationError{E_INVALIDARG, "Замена всех вхождений не поддерживается."};
  return true;
}

void WordFind::Call(DISPID id, WORD, const DispatchArgs& args, VARIANT* result) {
  Settle(d_);
  switch (id) {
    case 31: return;  // ClearFormatting: searches here never look at formatting
    case 33: return;  // ClearAllFuzzyOptions: nor are they fuzzy
    case 444: return SetBool(result, Execute(args));
  }
  NoMember(id);
}

// ---- selection -------------------------------------------------------------------

void WordSelection::Collapse() {
  Selection& s = S();
  if (s.table.is()) {
    s.text = CellText(s.table, s.row, s.firstCol);
    s.cursor = s.text->createTextCursor();
    s.table.clear();
  }
}

void WordSelection::SetPosition(LONG position, bool extend) {
  Selection& s = S();
  s.table.clear();
  if (!extend || s.text != d_->Body()) {
    s.text = d_->Body();
    s.cursor = s.text->createTextCursor();
    s.cursor->gotoStart(false);
  }
  if (!extend) s.cursor->gotoStart(false);
  if (position >= s.text->getString().getLength()) {
    s.cursor->gotoEnd(extend);
    return;
  }
  if (!extend) {
    for (LONG left = position; left > 0; left -= 10000) s.cursor->goRight(sal_Int16(std::min<LONG>(left, 10000)), false);
  } else {
    Reference<text::XTextCursor> to = s.text->createTextCursor();
    to->gotoStart(false);
    for (LONG left = position; left > 0; left -= 10000) to->goRight(sal_Int16(std::min<LONG>(left, 10000)), false);
    s.cursor->gotoRange(to.get(), true);
  }
}

// Type 2: a section break that starts a new page, as a paragraph with a page style of
// its own copied from the current one; otherwise a page break.
void WordSelection::InsertBreak(LONG type) {
  Collapse();
  Selection& s = S();
  const OUString current = PageStyleAt(*d_, s.cursor);
  s.cursor->setString("");
  s.text->insertControlCharacter(s.cursor.get(), text::ControlCharacter::PARAGRAPH_BREAK, false);
  s.cursor->collapseToEnd();
  if (type == 2) Props(s.cursor)->setPropertyValue("PageDescName", Any(CopyPageStyle(d_, current)));
  else Props(s.cursor)->setPropertyValue("BreakType", Any(style::BreakType_PAGE_BEFORE));
}

// The file's contents at the insertion point; its page setup and footer become the section's.
void WordSelection::InsertFile(const CString& path) {
  Collapse();
  Selection& s = S();
  const OUString url = FileUrl(path);
  Reference<text::XTextCursor> end = s.text->createTextCursorByRange(s.cursor->getEnd());
  const bool atEnd = !end->goRight(1, false);
  s.cursor->setString("");
  Reference<document::XDocumentInsertable>(s.cursor, UNO_QUERY_THROW)->insertDocumentFromURL(url, {});
  if (atEnd) s.cursor->gotoEnd(false);
  s.cursor->collapseToEnd();

  Reference<lang::XComponent> source = LoadHidden(url, false, true);
  try {
    Reference<text::XTextDocument> sourceDoc(source, UNO_QUERY_THROW);
    Reference<style::XStyleFamiliesSupplier> families(sourceDoc, UNO_QUERY_THROW);
    Reference<container::XNameAccess> styles(families->getStyleFamilies()->getByName("PageStyles"), UNO_QUERY_THROW);
    Reference<beans::XPropertySet> from(styles->getByName(PageStyleAt(sourceDoc->getText()->getStart())), UNO_QUERY_THROW);
    if (s.text == d_->Body()) {
      Reference<beans::XPropertySet> to = PageStyle(d_, PageStyleAt(*d_, s.cursor));
      for (const char* name : {"IsLandscape", "Width", "Height", "LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
        to->setPropertyValue(OUString::createFromAscii(name), from->getPropertyValue(OUString::createFromAscii(name)));
    }
    if (from->getPropertyValue("FooterIsOn").get<bool>() && s.text == d_->Body()) {
      Reference<beans::XPropertySet> to = PageStyle(d_, PageStyleAt(*d_, s.cursor));
      to->setPropertyValue("FooterIsOn", Any(true));
      Reference<text::XText> footer(to->getPropertyValue("FooterText"), UNO_QUERY_THROW);
      footer->setString("");
      CopyText(Reference<text::XText>(from->getPropertyValue("FooterText"), UNO_QUERY_THROW), d_, footer);
    }
  } catch (...) {
    CloseDocument(source);
    throw;
  }
  CloseDocument(source);
}

// Rows of the selected row's cells below it, as copies of its structure, as Word does.
// They are kept pending while the rows go on at the end of the run, and written when
// something else is asked of the document.
void WordSelection::InsertRowsBelow(LONG count) {
  Selection& s = S();
  PendingRows& p = d_->pending;
  if (count < 1) return;
  if (s.table.is() && p.table.is() && s.row == p.first + p.added && s.table == p.table) {
    p.added += count;
  } else {
    Settle(d_);
    if (!s.table.is()) {
      Reference<text::XTextTable> table;
      Props(s.cursor)->getPropertyValue("TextTable") >>= table;
      if (!table.is()) throw AutomationError{DISP_E_EXCEPTION, "Выделение не в таблице."};
      OUString cell;
      Reference<beans::XPropertySet> cellProps(Props(s.cursor)->getPropertyValue("Cell"), UNO_QUERY_THROW);
      cellProps->getPropertyValue("CellName") >>= cell;
      s.table = table;
      s.row = RowOfName(cell);
    }
    p.table = s.table;
    p.first = s.row;
    p.added = count;
    p.rowsBefore = Reference<container::XIndexAccess>(s.table->getRows(), UNO_QUERY_THROW)->getCount();
    p.columns = CellsInRow(s.table, s.row);
  }
  s.row += 1;
  s.firstCol = 1;
  s.lazy = true;
}

// MoveRight by characters extends a cell selection over the next cells of its row;
// otherwise the moves go by characters (right) and paragraphs (up, down).
LONG WordSelection::Move(DISPID id, const DispatchArgs& args) {
  Selection& s = S();
  const LONG count = args.Long(1, 1);
  const bool extend = args.Long(2, 0) != 0;
  if (s.table.is() && id == 501 && extend) {
    const int last = std::min(s.lastCol + int(count), CellsInRow(s.table, s.row));
    const LONG moved = last - s.lastCol;
    s.lastCol = last;
    return moved;
  }
  Collapse();
  Reference<text::XParagraphCursor> cursor(s.cursor, UNO_QUERY_THROW);
  LONG moved = 0;
  for (; moved < count; ++moved) {
    const bool ok = id == 501 ? cursor->goRight(1, extend)
                    : id == 502 ? cursor->gotoPreviousParagraph(extend)
                                : cursor->gotoNextParagraph(extend);
    if (!ok) break;
  }
  return moved;
}

void WordSelection::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  if (id == 537) return InsertRowsBelow(args.Long(0, 1));
  Settle(d_);
  Selection& s = S();
  switch (id) {
    case 3: return SetPosition(args.Long(0), false);
    case 4: return SetPosition(args.Long(0), true);
    case 0:
      if (kind & DISPATCH_PROPERTYPUT) {
        Collapse();
        s.cursor->setString(ToOU(args.Text(0).str()));
        return;
      }
      return SetText(result, CString(FromOU(s.cursor->getString())));
    case 104: return InsertText(s.text, s.cursor->getEnd(), args.Text(0).str());
    case 161: {
      Reference<text::XTextCursor> end = s.text->createTextCursorByRange(s.cursor->getEnd());
      s.text->insertControlCharacter(end.get(), text::ControlCharacter::PARAGRAPH_BREAK, false);
      return;
    }
    case 50: {
      std::vector<Reference<text::XTextTable>> tables;
      Reference<text::XTextTable> table = s.table;
      if (!table.is()) Props(s.cursor)->getPropertyValue("TextTable") >>= table;
      if (table.is()) tables.push_back(table);
      return SetDispatch(result, new WordTables(d_, tables));
    }
    case 57: return SetDispatch(result, new WordPart(d_, WordPart::kCells));
    case 58: return SetDispatch(result, new WordPart(d_, WordPart::kSections));
    case 1101: return SetDispatch(result, new WordPart(d_, WordPart::kPageSetup, PageStyleAt(*d_, s.cursor)));
    case 262: return SetDispatch(result, new WordFind(d_));
    case 400: return SetDispatch(result, new WordRange(d_, s.text, s.text->createTextCursorByRange(s.cursor.get())));
    case 401: {
      // Information(10), the line of the first character: from its place on the laid-out page.
      if (args.Long(0) != 10) throw AutomationError{E_INVALIDARG, "only the line number is known"};
      return SetLong(result, WithViews(*d_, [&] {
                       FinishLayout(d_->component);
                       Reference<text::XTextViewCursor> view =
                           Reference<text::XTextViewCursorSupplier>(d_->Controller(), UNO_QUERY_THROW)->getViewCursor();
                       view->gotoRange(s.cursor->getStart(), false);
                       float height = 12;
                       Props(s.cursor->getStart())->getPropertyValue("CharHeight") >>= height;
                       const double line = height * 1.15 * 35.28;  // 1/100 mm
                       return 1 + LONG(view->getPosition().Y / line);
                     }));
    }
    // A new section or file changes the pages, which the office lays out as each of
    // their calls ends: the page styles read after them are those of the new pages.
    case 122: return WithViews(*d_, [&] { InsertBreak(args.Given(0) ? args.Long(0) : 7); });
    case 123: return WithViews(*d_, [&] { InsertFile(args.Text(0)); });
    case 127: {
      Collapse();
      if (s.cursor->isCollapsed()) s.cursor->goRight(1, true);
      const bool any = s.cursor->getString().getLength() > 0 || !s.cursor->isCollapsed();
      s.cursor->setString("");
      return SetLong(result, any ? 1 : 0);
    }
    case 501:
    case 502:
    case 503: return SetLong(result, Move(id, args));
    case 507:
      Collapse();
      s.cursor->setString("");
      InsertText(s.text, s.cursor.get(), args.Text(0).str());
      s.cursor->gotoEnd(false);
      return;
    case 512:
      Collapse();
      s.text->insertControlCharacter(s.cursor.get(), text::ControlCharacter::PARAGRAPH_BREAK, false);
      s.cursor->collapseToEnd();
      return;
  }
  NoMember(id);
}

}  // namespace

IDispatch* NewWordApplication() { return new WordApp; }
