// "Excel.Application": Excel's object model, by the DISPIDs the program calls, over
// Calc documents. Cell values go through each sheet's buffer; formats act at once.
// Outside workbooks are loaded hidden and read-only, macros never run, links not updated.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <minizip/unzip.h>

#include "platform/office/dispatch_object.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_objects.h"
#include "platform/office/office_process.h"
#include "platform/office/sheet_buffer.h"
#include "platform/office/uno_text.h"
#include "platform/office/workbook_file.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

using namespace css;
using rtl::OUString;
using uno::Any;
using uno::Reference;
using uno::Sequence;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

namespace {

// The same id can mean different things on different objects: each Call switches on it for its own
// type, so kItem, kCount, kAdd and kClose appear in several. Members pairs the names with these
// ids, and a name added there needs a case in that type's Call, or the call ends in NoMember.
enum : DISPID {
  kDefault = 0,
  kCount = 0x76,
  kInterior = 0x81,
  kVerticalAlignment = 0x89,
  kText = 0x8A,
  kItem = 0xAA,
  kAdd = 0xB5,
  kNumberFormat = 0xC1,
  kRange = 0xC5,
  kCells = 0xEE,
  kColumns = 0xF1,
  kColumnWidth = 0xF2,
  kName = 0x6E,
  kColorIndex = 0x61,
  kResize = 0x100,
  kRows = 0x102,
  kWrapText = 0x114,
  kClose = 0x115,
  kSaved = 0x12A,
  kQuit = 0x12E,
  kWorksheets = 0x1EE,
  kVisible = 0x22E,
  kWorkbooks = 0x23C,
  kUserControl = 0x4BA,
  kUsedRange = 0x19C,
  kValue2 = 0x56C,
  kOpen = 0x783,
};

// Rows and columns are counted from 0 inside, so the last valid ones are 1048575 and 16383; an
// exclusive end may equal the limit.
const int kMaxRows = 1048576;
const int kMaxColumns = 16384;
// Lies outside the palette numbers 1 to 56, so it can stand for "no colour" both when a colour is
// read and when it is set.
const LONG kColorNone = -4142;

[[noreturn]] void Fail(const std::string& text) { throw AutomationError{DISP_E_EXCEPTION, text}; }

// Held by shared pointer because the book's list and the worksheet, range and interior objects
// must all reach one buffer. The pointer is also the sheet's identity: Index and GetShownTexts
// find a sheet by comparing it.
struct Sheet {
  Sheet(Reference<sheet::XSpreadsheet> s, bool plain) : buffer(std::move(s), plain) {}
  SheetBuffer buffer;
};
using SheetPtr = std::shared_ptr<Sheet>;

// Shared by the application's list and by the objects handed to the program, so the record
// outlives its removal from the list. The order of sheets follows the document's own, because a
// position here is used as the sheet number in the office; whoever inserts a sheet must do it in
// both.
struct Book {
  Reference<lang::XComponent> component;
  Reference<sheet::XSpreadsheetDocument> doc;
  std::string title;  // cp1251, what Excel's title bar would say
  std::vector<SheetPtr> sheets;
  // Only stored and given back: closing a book does not look at it.
  bool saved = false;
  bool shown = false;
  bool made = false;  // a new workbook, not one of a file: its sheets start plain

  // The document's interfaces that every write uses, asked of the office once: each
  // question is a round trip. The program's writes need no undo steps: the document's
  // undo stays locked for its life.
  void Attach(Reference<lang::XComponent> document) {
    // The component is stored before anything is checked, so that after the early return below
    // Load still has it to close.
    component = std::move(document);
    // UNO_QUERY leaves the reference empty when the document is no spreadsheet; Load tests for
    // that. The property set is asked with UNO_QUERY_THROW, since writing blocks depends on it.
    doc.set(component, UNO_QUERY);
    if (!doc.is()) return;
    model.set(component, UNO_QUERY);
    props.set(component, UNO_QUERY_THROW);
    Reference<document::XUndoManagerSupplier> undo(component, UNO_QUERY);
    if (undo.is()) undo->getUndoManager()->lock();
  }
  const Reference<beans::XPropertySet>& Props() const { return props; }

  // Values are written with the document's views locked: the office repaints nothing
  // meanwhile.
  template <class Write>
  void Locked(const Write& write) {
    // Each lock needs its own unlock, or the views would stay frozen. It is taken outside the try,
    // so a lock that fails is not unlocked; a write that fails is unlocked and its exception
    // passed on.
    if (model.is()) model->lockControllers();
    try {
      write();
    } catch (...) {
      Unlock();
      throw;
    }
    Unlock();
  }
  // Writes what the sheets keep; with nothing kept the office is not called.
  void Flush() {
    // A first pass only asks the buffers, so the frequent callers, such as UsedArea and
    // ShownSheetTexts, cost no lock when nothing is waiting.
    bool kept = false;
    for (const SheetPtr& s : sheets) kept = kept || s->buffer.Keeps();
    if (!kept) return;
    if (!factory.is()) factory.set(component, UNO_QUERY_THROW);
    Locked([this] {
      // All sheets of the book are written under one lock, each with its values before its
      // backgrounds.
      for (const SheetPtr& s : sheets) {
        s->buffer.Flush();
        s->buffer.FlushBackgrounds(factory);
      }
    });
  }
  Reference<sheet::XSpreadsheets> Sheets() const { return doc->getSheets(); }

 private:
  void Unlock() {
    if (model.is()) model->unlockControllers();
  }
  Reference<frame::XModel> model;
  Reference<beans::XPropertySet> props;
  Reference<lang::XMultiServiceFactory> factory;  // asked when first kept values are written
};
using BookPtr = std::shared_ptr<Book>;

// The top left cell and the size of a block of cells, from 0.
struct Area {
  // The sizes are at least 1 and the default is a single cell. The last row is row + rows - 1,
  // while row + rows is the exclusive end used in comparisons.
  int row = 0, column = 0, rows = 1, columns = 1;
};

// "B7", "$B$7", "A1:C5"; false when the text names no cell.
bool ParseCell(const std::string& s, size_t& i, int& row, int& column) {
  // Reading starts at i and leaves i after the last character used, so that ParseArea can look for
  // the colon there. Row and column are overwritten even when the result is false.
  if (i < s.size() && s[i] == '$') ++i;
  // Letters are digits of base 26 without a zero: "AB7" gives A = 1, then 1 * 26 + 2 = 28, which
  // becomes column 27 from 0, and row 6.
  column = 0;
  size_t letters = 0;
  // Three letters at most keep the number small ("ZZZ" is 18278) and the limit check at the end
  // refuses what is too wide. A fourth letter stays unread, so no digit follows and the address
  // fails.
  for (; i < s.size() && isalpha(static_cast<unsigned char>(s[i])) && letters < 3; ++i, ++letters)
    column = column * 26 + (toupper(static_cast<unsigned char>(s[i])) - 'A' + 1);
  if (i < s.size() && s[i] == '$') ++i;
  row = 0;
  size_t digits = 0;
  // Eight digits always fit an int; a ninth stays unread and makes ParseArea refuse the text.
  for (; i < s.size() && isdigit(static_cast<unsigned char>(s[i])) && digits < 8; ++i, ++digits)
    row = row * 10 + (s[i] - '0');
  // A row written as 0 becomes -1 here and is refused below.
  --row;
  --column;
  return letters && digits && row >= 0 && row < kMaxRows && column < kMaxColumns;
}

// The corners may come in either order: "C5:A1" reads as row 4, column 2 and row 0, column 0,
// which gives 5 rows and 3 columns from A1. A text without a colon is a block of one cell.
Area ParseArea(const std::string& s) {
  Area a;
  size_t i = 0;
  int row2, column2;
  if (!ParseCell(s, i, a.row, a.column)) Fail("Неверный адрес ячейки: " + s);
  row2 = a.row;
  column2 = a.column;
  // The increment steps over the colon, and since i is passed by reference the second cell is read
  // from there on.
  if (i < s.size() && s[i] == ':' && !ParseCell(s, ++i, row2, column2)) Fail("Неверный адрес ячейки: " + s);
  // Anything left over, as in "A1:B2:C3" or "A1 ", is an error rather than being ignored.
  if (i != s.size()) Fail("Неверный адрес ячейки: " + s);
  // The sizes are taken before the corner is moved, because they need the first cell as it was
  // written.
  a.rows = std::abs(row2 - a.row) + 1;
  a.columns = std::abs(column2 - a.column) + 1;
  a.row = std::min(a.row, row2);
  a.column = std::min(a.column, column2);
  return a;
}

// Turns what the program passes into a number, a text or nothing. An empty string counts as
// nothing, just like VT_EMPTY and VT_NULL.
CellValue ValueOf(const VARIANT& v) {
  CellValue value;
  switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL: break;
    case VT_BSTR:
      value.kind = CellValue::kText;
      // The length comes from the string itself, not from a terminating zero, so a text with a
      // zero inside is kept whole.
      if (v.bstrVal) value.text.assign(v.bstrVal, SysStringLen(v.bstrVal));
      if (value.text.empty()) value.kind = CellValue::kEmpty;
      break;
    case VT_I2: value.kind = CellValue::kNumber; value.number = v.iVal; break;
    case VT_I4: value.kind = CellValue::kNumber; value.number = v.lVal; break;
    case VT_R8: value.kind = CellValue::kNumber; value.number = v.dblVal; break;
    // A true VARIANT_BOOL is -1, so it is turned into 1 instead of being copied.
    case VT_BOOL: value.kind = CellValue::kNumber; value.number = v.boolVal ? 1 : 0; break;
    // Late-bound callers may pass a reference to another variant; it is followed to the value, and
    // a null reference counts as empty.
    case VT_VARIANT | VT_BYREF: return v.pvarVal ? ValueOf(*v.pvarVal) : value;
    // Types without a case, such as dates and currency, are refused instead of being stored as a
    // wrong number.
    default: throw AutomationError{DISP_E_TYPEMISMATCH, "значение ячейки неизвестного типа"};
  }
  return value;
}

// A cell value as the office takes it: a number, else a text, empty for none.
Any CellAny(const VARIANT& v) {
  // A string held directly in the variant goes straight to the office's string type, without the
  // copy that a CellValue would make.
  if (v.vt == VT_BSTR) return Any(v.bstrVal ? OUString(OfficeString(v.bstrVal)) : OUString());
  const CellValue value = ValueOf(v);
  return value.kind == CellValue::kNumber ? Any(value.number) : Any(OUString());
}

// An empty value leaves the variant as the caller passed it. A null result means that the caller
// does not want the value.
void SetValue(VARIANT* result, const CellValue& v) {
  if (!result) return;
  if (v.kind == CellValue::kNumber) SetDouble(result, v.number);
  else if (v.kind == CellValue::kText) SetWide(result, v.text);
}

// The root of the object model and the owner of the list of open books. The parts handed out hold
// references to it, so its destructor runs only once the program has let go of them all.
class ExcelApp : public DispatchObject {
 public:
  ~ExcelApp() override;
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  const std::vector<Member>& Members() const override;
  void Show();
  void CloseAll();

  std::vector<BookPtr> books;  // in the order they were opened, as Excel numbers them
  bool visible = false;
  // Stored and given back only; showing and closing do not depend on it.
  bool userControl = false;
  // Counts calls of Workbooks.Add and is never lowered, so closing a book does not free its number
  // for another title. A failed Add uses up its number too.
  int added = 0;
};

// Every object of the model keeps the application alive.
class ExcelPart : public DispatchObject {
 public:
  // Paired with the Release in the destructor. That Release may destroy the application, so
  // nothing may use app_ after it; the members of the derived classes, such as the book, are
  // already gone by then.
  explicit ExcelPart(ExcelApp* app) : app_(app) { app_->AddRef(); }
  ~ExcelPart() override { app_->Release(); }

 protected:
  ExcelApp* app_;
};

// Holds no list of its own but works on the application's, so every Workbooks object shows the
// same books.
class ExcelWorkbooks : public ExcelPart {
 public:
  using ExcelPart::ExcelPart;
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  const std::vector<Member>& Members() const override;

 private:
  BookPtr Load(const OUString& url, bool asTemplate, bool readOnly, const std::string& title, bool made = false);
  // A workbook file, read only: with the sheets the file holds, none when it lists none.
  BookPtr LoadFile(const CString& path, bool asTemplate, const std::string& title);
};

class ExcelWorkbook : public ExcelPart {
 public:
  ExcelWorkbook(ExcelApp* app, BookPtr book) : ExcelPart(app), book_(std::move(book)) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  const std::vector<Member>& Members() const override;

 private:
  BookPtr book_;
};

// Reads the book's sheet list at each call, so sheets added through one Worksheets object are seen
// through another.
class ExcelWorksheets : public ExcelPart {
 public:
  ExcelWorksheets(ExcelApp* app, BookPtr book) : ExcelPart(app), book_(std::move(book)) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  const std::vector<Member>& Members() const override;

 private:
  size_t Index(const DispatchArgs& args, size_t i) const;
  BookPtr book_;
};

class ExcelWorksheet : public ExcelPart {
 public:
  ExcelWorksheet(ExcelApp* app, BookPtr book, SheetPtr sheet)
      : ExcelPart(app), book_(std::move(book)), sheet_(std::move(sheet)) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  const std::vector<Member>& Members() const override;
  // Lets ExcelWorksheets::Index recognise the sheet when the program passes the object itself.
  const SheetPtr& Sheet() const { return sheet_; }

 private:
  Area UsedArea() const;
  BookPtr book_;
  SheetPtr sheet_;
};

// The area is fixed at creation: Item and Resize give new objects and leave this one unchanged.
// Rows and Columns keep the area and change only what Count returns.
class ExcelRange : public ExcelPart {
 public:
  // What Count counts: the cells, or (the range's Rows or Columns) its rows or columns.
  enum class Counted { kCells, kRows, kColumns };
  ExcelRange(ExcelApp* app, BookPtr book, SheetPtr sheet, Area area, Counted counted = Counted::kCells)
      : ExcelPart(app), book_(std::move(book)), sheet_(std::move(sheet)), area_(area), counted_(counted) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  const std::vector<Member>& Members() const override;

 private:
  Reference<table::XCellRange> Cells() const;
  // Asked of the office again at each use. A property set through it reaches all cells of the
  // range in one call.
  Reference<beans::XPropertySet> Props() const { return Reference<beans::XPropertySet>(Cells(), UNO_QUERY_THROW); }
  void PutValue(const VARIANT& v);
  void GetValue(VARIANT* result);
  void GetShownTexts(VARIANT* result);
  void SetNumberFormat(const std::string& format);
  std::string NumberFormat() const;
  void SetColumnWidth(double characters);
  double ColumnWidth() const;
  ExcelRange* Sub(Area a) const { return new ExcelRange(app_, book_, sheet_, a); }

  BookPtr book_;
  SheetPtr sheet_;
  Area area_;
  Counted counted_;
};

// The backgrounds of a range: set through the sheet's buffer, read from the office.
class ExcelInterior : public ExcelPart {
 public:
  ExcelInterior(ExcelApp* app, BookPtr book, SheetPtr sheet, Area area)
      : ExcelPart(app), book_(std::move(book)), sheet_(std::move(sheet)), area_(area) {}
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;
  const std::vector<Member>& Members() const override;

 private:
  BookPtr book_;
  SheetPtr sheet_;
  Area area_;
};

// ---- application -----------------------------------------------------------------

ExcelApp::~ExcelApp() {
  // Let go without Quit: what the user was shown stays with the user.
  try {
    // Books opened after the last Show are shown here, before CloseAll closes them. After Quit the
    // list is empty, so nothing is shown. Failures are swallowed because an exception must not
    // leave a destructor.
    if (visible) Show();
  } catch (const uno::Exception&) {
  } catch (const AutomationError&) {
  }
  CloseAll();
}

const std::vector<DispatchObject::Member>& ExcelApp::Members() const {
  // Built at the first call and kept for the life of the program, so the returned reference stays
  // valid. The other Members methods work the same way.
  static const std::vector<Member> members = {
      {u"Workbooks", kWorkbooks}, {u"Visible", kVisible}, {u"UserControl", kUserControl}, {u"Quit", kQuit}};
  return members;
}

void ExcelApp::Show() {
  // Takes only the books not shown yet, so setting Visible twice does not open a document twice;
  // later changes to a shown book are not shown again.
  for (const BookPtr& b : books)
    if (!b->shown) {
      // A book that could not be shown is not tried again with the next one.
      b->shown = true;
      // Must come before the document is shown, or values still in the buffers would be missing
      // from it. An exception ends the loop, and the books after this one are left for the next
      // Show.
      b->Flush();
      ShowDocument(b->component, b->title, "xls");
    }
}

void ExcelApp::CloseAll() {
  // Values still kept in the buffers are not written first. Clearing the list drops only the
  // application's share: a Book stays in memory while an object still holds it.
  for (const BookPtr& b : books) CloseDocument(b->component);
  books.clear();
}

void ExcelApp::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  switch (id) {
    case kWorkbooks: return SetDispatch(result, new ExcelWorkbooks(this));
    case kVisible:
      // The kind is a set of flags, so it is tested by bit rather than by equality.
      if (kind & DISPATCH_PROPERTYPUT) {
        // Setting false is only recorded; it hides nothing already shown.
        visible = args.Bool(0);
        if (visible) Show();
        return;
      }
      return SetBool(result, visible);
    case kUserControl:
      if (kind & DISPATCH_PROPERTYPUT) userControl = args.Bool(0);
      else SetBool(result, userControl);
      return;
    // Closes the documents, but the application object lives on until its references are released,
    // and new books can still be opened through it.
    case kQuit: return CloseAll();
  }
  NoMember(id);
}

// ---- workbooks -------------------------------------------------------------------

const std::vector<DispatchObject::Member>& ExcelWorkbooks::Members() const {
  static const std::vector<Member> members = {
      {u"Add", kAdd}, {u"Open", kOpen}, {u"Item", kItem}, {u"Count", kCount}, {u"Close", kClose}};
  return members;
}

// Whether the file is an xlsx package whose workbook names no worksheet: the office
// opens it with an empty sheet of its own, where Excel has none to give.
bool ListsNoWorksheet(const CString& path) {
  // A file that is no zip archive, such as an old binary xls, gives false, and the sheets the
  // office found are kept.
  unzFile zip = unzOpen64(NativePath(path).c_str());
  if (!zip) return false;
  std::string workbook;
  if (unzLocateFile(zip, "xl/workbook.xml", 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
    char chunk[4096];
    // The read returns 0 at the end of the part and a negative number on an error; both end the
    // loop, and what was read until then is examined.
    int read = 0;
    while ((read = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0) workbook.append(chunk, size_t(read));
    unzCloseCurrentFile(zip);
  }
  unzClose(zip);
  // An archive without that part, such as an OpenDocument file, says nothing about worksheets, so
  // the office's sheets are kept.
  if (workbook.empty()) return false;
  // A sheet element, with or without a prefix, is "sheet" followed by a blank or the
  // end of its tag; "sheets" is the list.
  for (size_t at = workbook.find("sheet"); at != std::string::npos; at = workbook.find("sheet", at + 5)) {
    // "<sheet name" and "<x:sheet " match. "<sheets>" fails on the "s" that follows, "<sheetView"
    // on the "V", and "</sheet>" on the slash before it. Outside the text a blank stands in for
    // the neighbour.
    const char before = at > 0 ? workbook[at - 1] : ' ';
    const char after = at + 5 < workbook.size() ? workbook[at + 5] : ' ';
    if ((before == '<' || before == ':') && (after == ' ' || after == '/' || after == '>')) return false;
  }
  return true;
}

// Both kinds of slash end a folder name: "C:\docs\plan.v2.xls" gives "plan.v2". A name without a
// dot is returned whole.
std::string FileStem(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  return name.substr(0, name.find_last_of('.'));
}

// Each book comes through here: it opens the document hidden, wraps its sheets in buffers and
// enters the book in the application's list, where its place is the number that Item takes.
BookPtr ExcelWorkbooks::Load(const OUString& url, bool asTemplate, bool readOnly, const std::string& title,
                             bool made) {
  auto b = std::make_shared<Book>();
  b->made = made;
  b->Attach(LoadHidden(url, asTemplate, readOnly));
  // The office may well open a file that is no spreadsheet, a text document for instance. It is
  // closed before the error is raised, or it would stay open unseen.
  if (!b->doc.is()) {
    CloseDocument(b->component);
    Fail("Это не книга Excel: " + FromOU(url));
  }
  b->title = title;
  // The sheets are taken by index, which gives the list the document's order.
  Reference<container::XIndexAccess> sheets(b->Sheets(), UNO_QUERY_THROW);
  for (sal_Int32 i = 0; i < sheets->getCount(); ++i)
    b->sheets.push_back(
        std::make_shared<Sheet>(Reference<sheet::XSpreadsheet>(sheets->getByIndex(i), UNO_QUERY_THROW), made));
  // Done last, so a failure while the sheets are wrapped leaves no half-made book in the list.
  app_->books.push_back(b);
  return b;
}

BookPtr ExcelWorkbooks::LoadFile(const CString& path, bool asTemplate, const std::string& title) {
  BookPtr b = Load(FileUrl(path), asTemplate, true, title);
  // Only the program's list is emptied; the document keeps the office's own sheet. Count then
  // gives 0, and Item finds no sheet.
  if (ListsNoWorksheet(path)) b->sheets.clear();
  return b;
}

void ExcelWorkbooks::Call(DISPID id, WORD, const DispatchArgs& args, VARIANT* result) {
  switch (id) {
    case kAdd: {
      // Counted before the load and shared by both kinds of Add. If the third Add takes
      // "C:\t\Акт.xls", the title is "Акт3"; without a file it is "Книга3".
      const int number = ++app_->added;
      if (args.Given(0)) {
        // A new workbook holding a copy of the file; the file itself stays untouched.
        const CString path = args.Text(0);
        return SetDispatch(result,
                           new ExcelWorkbook(app_, LoadFile(path, true, FileStem(path.str()) + std::to_string(number))));
      }
      BookPtr b = Load("private:factory/scalc", false, false, "Книга" + std::to_string(number), true);
      // Excel's new workbook has three sheets.
      Reference<sheet::XSpreadsheets> sheets = b->Sheets();
      // The office's own name for the first sheet need not be the one the program expects, so it
      // is set here.
      Reference<container::XNamed>(b->sheets[0]->buffer.Sheet(), UNO_QUERY_THROW)->setName(ToOU(std::string("Лист1")));
      // Starts from what the office already gave: with one sheet it adds "Лист2" at position 1 and
      // "Лист3" at position 2, each put at the same place in both lists.
      for (int i = int(b->sheets.size()); i < 3; ++i) {
        const OUString name = ToOU("Лист" + std::to_string(i + 1));
        sheets->insertNewByName(name, sal_Int16(i));
        b->sheets.push_back(
            std::make_shared<Sheet>(Reference<sheet::XSpreadsheet>(sheets->getByName(name), UNO_QUERY_THROW), true));
      }
      return SetDispatch(result, new ExcelWorkbook(app_, b));
    }
    case kOpen: {
      // The program only reads the workbooks it opens.
      const CString path = args.Text(0);
      return SetDispatch(result, new ExcelWorkbook(app_, LoadFile(path, false, FileStem(path.str()))));
    }
    case kDefault:
    case kItem: {
      const LONG i = args.Long(0);
      // Numbers run from 1 and follow the current list: once a book is closed, those opened after
      // it move down by one.
      if (i < 1 || i > LONG(app_->books.size())) Fail("Книга с номером " + std::to_string(i) + " не открыта.");
      return SetDispatch(result, new ExcelWorkbook(app_, app_->books[i - 1]));
    }
    case kCount: return SetLong(result, LONG(app_->books.size()));
    // Closes every book, exactly as Quit does.
    case kClose: return app_->CloseAll();
  }
  NoMember(id);
}

// ---- workbook and its sheets -----------------------------------------------------

const std::vector<DispatchObject::Member>& ExcelWorkbook::Members() const {
  static const std::vector<Member> members = {{u"Worksheets", kWorksheets}, {u"Saved", kSaved}, {u"Close", kClose}};
  return members;
}

void ExcelWorkbook::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  switch (id) {
    case kWorksheets: return SetDispatch(result, new ExcelWorksheets(app_, book_));
    case kSaved:
      if (kind & DISPATCH_PROPERTYPUT) book_->saved = args.Bool(0);
      else SetBool(result, book_->saved);
      return;
    case kClose: {
      // Closed without saving: the program never saves a workbook back.
      auto& books = app_->books;
      // The book is found by its pointer, not by its title, since two books may bear the same
      // title.
      for (auto b = books.begin(); b != books.end(); ++b)
        if (*b == book_) {
          // Erasing makes the iterator invalid, so the loop must end here; a book is in the list
          // only once.
          books.erase(b);
          break;
        }
      CloseDocument(book_->component);
      return;
    }
  }
  NoMember(id);
}

const std::vector<DispatchObject::Member>& ExcelWorksheets::Members() const {
  static const std::vector<Member> members = {{u"Item", kItem}, {u"Count", kCount}, {u"Add", kAdd}};
  return members;
}

// The position of the sheet that argument i gives: its number from 1, its name or the sheet itself.
size_t ExcelWorksheets::Index(const DispatchArgs& args, size_t i) const {
  const VARIANT& v = args.At(i);
  const auto& sheets = book_->sheets;
  // An object of another kind fails the cast and a sheet of another book matches no pointer; both
  // end in the error below.
  if (v.vt == VT_DISPATCH) {
    auto* sheet = dynamic_cast<ExcelWorksheet*>(v.pdispVal);
    for (size_t n = 0; sheet && n < sheets.size(); ++n)
      if (sheets[n] == sheet->Sheet()) return n;
  } else if (v.vt == VT_BSTR) {
    // Names are asked of the office each time because they can change through Worksheet.Name; the
    // comparison is exact, including case.
    const OUString name = ToOU(args.Wide(i));
    for (size_t n = 0; n < sheets.size(); ++n)
      if (Reference<container::XNamed>(sheets[n]->buffer.Sheet(), UNO_QUERY_THROW)->getName() == name) return n;
  } else {
    const LONG n = args.Long(i);
    // The range is checked while the number is still signed, so 0 or a negative number cannot turn
    // into a huge index.
    if (n >= 1 && n <= LONG(sheets.size())) return size_t(n - 1);
  }
  throw AutomationError{DISP_E_BADINDEX, "Лист не найден."};
}

void ExcelWorksheets::Call(DISPID id, WORD, const DispatchArgs& args, VARIANT* result) {
  auto& sheets = book_->sheets;
  switch (id) {
    case kDefault:
    case kItem: return SetDispatch(result, new ExcelWorksheet(app_, book_, sheets[Index(args, 0)]));
    case kCount: return SetLong(result, LONG(sheets.size()));
    case kAdd: {  // Add(Before, After, Count, Type): the last sheet added
      // Before wins over After, and with neither the new sheet goes to the front. After the third
      // sheet means Index 2 + 1 = 3, the fourth place.
      size_t at = args.Given(0) ? Index(args, 0) : args.Given(1) ? Index(args, 1) + 1 : 0;
      const LONG count = args.Long(2, 1);
      Reference<sheet::XSpreadsheets> uno = book_->Sheets();
      SheetPtr added;
      // Moving the position along keeps several new sheets in the order they were made, so the
      // last one is also the rightmost. A count of 0 or less skips the loop and is reported below.
      for (LONG n = 0; n < count; ++n, ++at) {
        OUString name;
        // The first number tried is one more than the sheets in the list, and taken names are
        // passed over: with three sheets, one of them named "Лист4", the new one is "Лист5".
        for (int k = int(sheets.size()) + 1; name.isEmpty() || uno->hasByName(name); ++k) name = ToOU("Лист" + std::to_string(k));
        uno->insertNewByName(name, sal_Int16(at));
        added = std::make_shared<Sheet>(Reference<sheet::XSpreadsheet>(uno->getByName(name), UNO_QUERY_THROW),
                                        book_->made);
        // The same position as in the document, which keeps list and office in step.
        sheets.insert(sheets.begin() + at, added);
      }
      if (!added) Fail("Число листов должно быть больше нуля.");
      return SetDispatch(result, new ExcelWorksheet(app_, book_, added));
    }
  }
  NoMember(id);
}

const std::vector<DispatchObject::Member>& ExcelWorksheet::Members() const {
  static const std::vector<Member> members = {{u"Range", kRange}, {u"Cells", kCells}, {u"Name", kName}, {u"UsedRange", kUsedRange}};
  return members;
}

void ExcelWorksheet::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  switch (id) {
    case kRange: {
      // One cell name or block, or the block from the first cell to the second.
      Area a = ParseArea(args.Text(0).str());
      if (args.Given(1)) {
        const Area b = ParseArea(args.Text(1).str());
        // The ends are exclusive and must be worked out before the corner is moved. For "B2:C3"
        // and "D1" they are max(3, 1) = 3 and max(3, 4) = 4; from row 0 and column 1 that leaves 3
        // rows and 3 columns, B1:D3.
        const int lastRow = std::max(a.row + a.rows, b.row + b.rows), lastColumn = std::max(a.column + a.columns, b.column + b.columns);
        a.row = std::min(a.row, b.row);
        a.column = std::min(a.column, b.column);
        a.rows = lastRow - a.row;
        a.columns = lastColumn - a.column;
      }
      return SetDispatch(result, new ExcelRange(app_, book_, sheet_, a));
    }
    // Starts at A1, so Item(row, column) on it addresses cells by their sheet numbers.
    case kCells: return SetDispatch(result, new ExcelRange(app_, book_, sheet_, Area{0, 0, kMaxRows, kMaxColumns}));
    case kUsedRange: return SetDispatch(result, new ExcelRange(app_, book_, sheet_, UsedArea()));
    case kName: {
      // The name goes straight to and from the office; the buffer has no part in it.
      Reference<container::XNamed> named(sheet_->buffer.Sheet(), UNO_QUERY_THROW);
      if (kind & DISPATCH_PROPERTYPUT) named->setName(ToOU(args.Text(0).str()));
      else SetText(result, FromOU(named->getName()));
      return;
    }
  }
  NoMember(id);
}

// From A1 to the last cell with contents, as Excel's used range of a sheet that
// starts at A1.
Area ExcelWorksheet::UsedArea() const {
  // Kept values are written first so that they count as used. The end is the last used cell from
  // 0: for C5 it is row 4 and column 2, giving 5 rows and 3 columns.
  book_->Flush();
  const auto [row, column] = sheet_->buffer.UsedEnd();
  return Area{0, 0, row + 1, column + 1};
}

// ---- ranges ----------------------------------------------------------------------

// The shown texts of a whole sheet, by row and column from 0: one export of the sheet
// as text with its cells as shown, instead of a call per cell.
std::map<std::pair<int, int>, std::u16string> ShownSheetTexts(const BookPtr& book, size_t sheetIndex) {
  // The export reads the document, so kept values must be in it first. The result holds only cells
  // with text; a cell missing from the map is shown empty.
  book->Flush();
  // Numbers the exports of this process, so each one has a file name of its own.
  static int exports = 0;
  const std::string path = OfficeProcess::Get().ProfileFolder() + "/shown_" + std::to_string(++exports) + ".csv";
  // Tab-separated, '"' quotes, UTF-8, contents as shown, the sheet by its number.
  const OUString options = ToOU("9,34,76,1,,0,false,true,true,false,false," + std::to_string(sheetIndex + 1));
  beans::PropertyValue args[2];
  args[0].Name = "FilterName";
  args[0].Value <<= OUString("Text - txt - csv (StarCalc)");
  args[1].Name = "FilterOptions";
  args[1].Value <<= options;
  Reference<frame::XStorable>(book->component, UNO_QUERY_THROW)
      ->storeToURL(NativeFileUrl(path), uno::Sequence<beans::PropertyValue>(args, 2));
  // The export names its file after the sheet: "<stem>-<sheet name>.csv".
  std::stringstream bytes;
  // The hyphen belongs to the test: without it "shown_1" would also match the files of export 12.
  const std::string stem = "shown_" + std::to_string(exports) + "-";
  std::error_code error;
  // With an error code given, a folder that cannot be read yields an empty listing instead of an
  // exception, and the result is an empty map.
  for (const auto& entry : std::filesystem::directory_iterator(OfficeProcess::Get().ProfileFolder(), error))
    if (entry.path().filename().string().rfind(stem, 0) == 0) {
      // The temporary stream closes its file at the end of this statement, before the file is
      // removed.
      bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      std::filesystem::remove(entry.path(), error);
    }
  const std::string utf8 = bytes.str();
  const OUString all = rtl::OStringToOUString(rtl::OString(utf8.data(), sal_Int32(utf8.size())), RTL_TEXTENCODING_UTF8);
  const std::u16string text(reinterpret_cast<const char16_t*>(all.getStr()), all.getLength());
  std::map<std::pair<int, int>, std::u16string> cells;
  int row = 0, column = 0;
  std::u16string field;
  bool quoted = false;
  // A small state machine: inside quotes, tabs and line breaks belong to the field; outside they
  // end it. Carriage returns outside quotes are dropped, so both kinds of line end work.
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (quoted) {
      // A doubled quote inside a quoted field is one literal quote: the input "5""x" with its
      // outer quotes gives 5"x. This must be tested before the single quote, which ends the quoted
      // part.
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') field += text[++i];
      else if (c == u'"') quoted = false;
      else field += c;
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u'\t' || c == u'\n') {
      // Empty fields still move the position: "a", tab, tab, "b" puts "a" in column 0 and "b" in
      // column 2.
      if (!field.empty()) cells[{row, column}] = field;
      field.clear();
      if (c == u'\t') ++column;
      else ++row, column = 0;
    } else if (c != u'\r') {
      field += c;
    }
  }
  // The last field has no separator after it when the text does not end with a line break.
  if (!field.empty()) cells[{row, column}] = field;
  return cells;
}

// A block's shown texts as a two-dimensional array from 1, like its values.
void ExcelRange::GetShownTexts(VARIANT* result) {
  // The export wants the sheet's number in the document, which is its place in the book's list.
  // The whole sheet is exported even for a small block, and the block is then picked out of it.
  size_t index = 0;
  while (index < book_->sheets.size() && book_->sheets[index] != sheet_) ++index;
  const auto shown = ShownSheetTexts(book_, index);
  const SAFEARRAYBOUND bounds[2] = {{uint32_t(area_.rows), 1}, {uint32_t(area_.columns), 1}};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
  for (const auto& [key, text] : shown) {
    // Positions become relative to the range. In B2:C3 the sheet cell at row 2, column 1 is r = 1,
    // c = 0, element 1 * 2 + 0 = 2: rows lie one after another, as in PutValue and GetValue. Cells
    // without text keep the element as it was created.
    const int r = key.first - area_.row, c = key.second - area_.column;
    if (r >= 0 && r < area_.rows && c >= 0 && c < area_.columns) SetWide(&array->data[size_t(r) * area_.columns + c], text);
  }
  // With no one to take the array it is destroyed here; otherwise the caller's variant receives
  // it.
  if (!result) {
    SafeArrayDestroy(array);
    return;
  }
  result->vt = VT_ARRAY | VT_VARIANT;
  result->parray = array;
}

const std::vector<DispatchObject::Member>& ExcelRange::Members() const {
  static const std::vector<Member> members = {
      {u"Value2", kValue2}, {u"Text", kText}, {u"NumberFormat", kNumberFormat}, {u"Resize", kResize},
      {u"Interior", kInterior}, {u"Item", kItem}, {u"ColumnWidth", kColumnWidth},
      {u"VerticalAlignment", kVerticalAlignment}, {u"WrapText", kWrapText}, {u"Rows", kRows},
      {u"Columns", kColumns}, {u"Count", kCount}};
  return members;
}

// The office takes the column before the row and wants the last position inclusive, hence the - 1.
Reference<table::XCellRange> ExcelRange::Cells() const {
  return sheet_->buffer.Sheet()->getCellRangeByPosition(area_.column, area_.row, area_.column + area_.columns - 1,
                                                        area_.row + area_.rows - 1);
}

// A single value goes into every cell; an array from its first element on, as far as
// both the range and the array reach.
void ExcelRange::PutValue(const VARIANT& v) {
  SheetBuffer& buffer = sheet_->buffer;
  if (!(v.vt & VT_ARRAY)) {
    // Converted once for the whole range, so a value of an unknown type fails before any cell is
    // touched.
    const CellValue value = ValueOf(v);
    for (int r = 0; r < area_.rows; ++r)
      for (int c = 0; c < area_.columns; ++c) buffer.Put(area_.row + r, area_.column + c, value);
    return;
  }
  SAFEARRAY* array = v.parray;
  // Only arrays of one or two dimensions have a meaning as cells.
  if (!array || array->bounds.empty() || array->bounds.size() > 2)
    throw AutomationError{DISP_E_TYPEMISMATCH, "ожидался массив значений"};
  // A one-dimensional array is a single row: five values put into A1:C4 fill A1, B1 and C1 and
  // leave the other rows alone.
  const bool flat = array->bounds.size() == 1;
  const int rows = flat ? 1 : int(array->bounds[0].cElements);
  const int columns = int(array->bounds[flat ? 0 : 1].cElements);
  // The office's block is made straight from the array, texts shared, not copied.
  Sequence<Sequence<Any>> block(std::min(rows, area_.rows));
  for (int r = 0; r < block.getLength(); ++r) {
    Sequence<Any> line(std::min(columns, area_.columns));
    Any* cells = line.getArray();
    // The step from row to row is the array's own width, not the clipped one: with 4 columns in
    // the array and 2 in the range, the second row starts at element 4.
    for (int c = 0; c < line.getLength(); ++c)
      cells[c] = CellAny(array->data[flat ? size_t(c) : size_t(r) * columns + c]);
    block.getArray()[r] = std::move(line);
  }
  // The block goes to the office in one call with the views locked, unlike single values, which
  // are left with the buffer.
  book_->Locked([&] { buffer.PutBlock(area_.row, area_.column, block, book_->Props()); });
}

// One cell gives its value; a block a two-dimensional array from 1.
void ExcelRange::GetValue(VARIANT* result) {
  SheetBuffer& buffer = sheet_->buffer;
  // The program expects a plain value from one cell, not an array of one element.
  if (area_.rows == 1 && area_.columns == 1) return SetValue(result, buffer.Get(area_.row, area_.column));
  // Covers the whole block before the loop asks for it cell by cell.
  buffer.Prefetch(area_.row, area_.column, area_.rows, area_.columns);
  const SAFEARRAYBOUND bounds[2] = {{uint32_t(area_.rows), 1}, {uint32_t(area_.columns), 1}};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
  for (int r = 0; r < area_.rows; ++r)
    for (int c = 0; c < area_.columns; ++c)
      SetValue(&array->data[size_t(r) * area_.columns + c], buffer.Get(area_.row + r, area_.column + c));
  if (!result) {
    SafeArrayDestroy(array);
    return;
  }
  result->vt = VT_ARRAY | VT_VARIANT;
  result->parray = array;
}

void ExcelRange::SetNumberFormat(const std::string& format) {
  Reference<util::XNumberFormats> formats =
      Reference<util::XNumberFormatsSupplier>(book_->doc, UNO_QUERY_THROW)->getNumberFormats();
  // Excel's NumberFormat is written in English notation whatever the machine's locale.
  const OUString code = ToOU(format);
  const lang::Locale english("en", "US", "");
  // A code already known to the document gives its key, and a negative key means it is not there
  // yet. It is looked up first because adding a code a second time is an error.
  sal_Int32 key = formats->queryKey(code, english, false);
  if (key < 0) key = formats->addNew(code, english);
  Props()->setPropertyValue("NumberFormat", Any(key));
  // The format was set past the buffer, so the buffer is told afterwards.
  sheet_->buffer.FormatChanged();
}

// The format code of the range's first cell.
std::string ExcelRange::NumberFormat() const {
  sal_Int32 key = 0;
  Reference<beans::XPropertySet>(sheet_->buffer.Sheet()->getCellByPosition(area_.column, area_.row), UNO_QUERY_THROW)
          ->getPropertyValue("NumberFormat") >>= key;
  OUString code;
  Reference<util::XNumberFormatsSupplier>(book_->doc, UNO_QUERY_THROW)
          ->getNumberFormats()->getByKey(key)->getPropertyValue("FormatString") >>= code;
  return FromOU(code);
}

// Excel counts a width in characters of the standard font: 7 pixels each and 5 of
// margin; Calc in hundredths of a millimetre.
void ExcelRange::SetColumnWidth(double characters) {
  // 96 pixels and 2540 hundredths of a millimetre both make an inch: 10 characters are 75 pixels,
  // and 75 * 2540 / 96 = 1984.375 is cut to 1984.
  const double pixels = characters * 7 + 5;
  Reference<table::XColumnRowRange> range(Cells(), UNO_QUERY_THROW);
  Reference<beans::XPropertySet>(range->getColumns(), UNO_QUERY_THROW)
      ->setPropertyValue("Width", Any(sal_Int32(pixels * 2540 / 96)));
}

// The width of the range's first column, in characters as SetColumnWidth takes them.
double ExcelRange::ColumnWidth() const {
  Reference<table::XColumnRowRange> range(Cells(), UNO_QUERY_THROW);
  Reference<container::XIndexAccess> columns(range->getColumns(), UNO_QUERY_THROW);
  sal_Int32 width = 0;
  Reference<beans::XPropertySet>(columns->getByIndex(0), UNO_QUERY_THROW)->getPropertyValue("Width") >>= width;
  // The reverse of SetColumnWidth, but the cut fraction is lost: a width set as 10 is stored as
  // 1984 and reads back as about 9.998, so compare with a tolerance.
  return (width * 96.0 / 2540 - 5) / 7;
}

// A number without a case gives the standard alignment instead of an error.
sal_Int32 VerticalJustify(LONG excel) {
  switch (excel) {
    case -4160: return table::CellVertJustify2::TOP;
    case -4108: return table::CellVertJustify2::CENTER;
    case -4107: return table::CellVertJustify2::BOTTOM;
    case -4130: return table::CellVertJustify2::BLOCK;
  }
  return table::CellVertJustify2::STANDARD;
}

void ExcelRange::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  const bool put = kind & DISPATCH_PROPERTYPUT;
  switch (id) {
    case kValue2:
      if (put) return PutValue(args.At(0));
      return GetValue(result);
    case kText:
      // One cell is answered by the buffer as a plain string; a block costs an export of the sheet
      // and gives an array.
      if (area_.rows == 1 && area_.columns == 1) return SetWide(result, sheet_->buffer.Shown(area_.row, area_.column));
      return GetShownTexts(result);
    case kNumberFormat:
      if (put) return SetNumberFormat(args.Text(0).str());
      return SetText(result, NumberFormat());
    case kRows: return SetDispatch(result, new ExcelRange(app_, book_, sheet_, area_, Counted::kRows));
    case kColumns: return SetDispatch(result, new ExcelRange(app_, book_, sheet_, area_, Counted::kColumns));
    case kCount: {
      // Counted in 64 bits because the whole sheet has 1048576 * 16384 = 17179869184 cells; the
      // result is capped at 2147483647, the most a LONG holds.
      const int64_t cells = int64_t(area_.rows) * area_.columns;
      const int64_t n = counted_ == Counted::kRows ? area_.rows : counted_ == Counted::kColumns ? area_.columns : cells;
      return SetLong(result, LONG(std::min<int64_t>(n, std::numeric_limits<int32_t>::max())));
    }
    case kResize: {
      // The top left cell stays and an omitted size keeps its present value: Resize(3, 2) of A1 is
      // A1:B3.
      Area a = area_;
      a.rows = args.Long(0, area_.rows);
      a.columns = args.Long(1, area_.columns);
      if (a.rows < 1 || a.columns < 1 || a.row + a.rows > kMaxRows || a.column + a.columns > kMaxColumns)
        Fail("Неверный размер диапазона.");
      return SetDispatch(result, Sub(a));
    }
    case kDefault:
    case kItem: {  // Item(row, column) from 1, relative to the range
      // In a range starting at B2, Item(2, 1) gives row 1 + 2 - 1 = 2 and column 1 + 1 - 1 = 1,
      // which is B3. The cell may lie outside the range; only the sheet's edges are checked.
      const int row = area_.row + args.Long(0) - 1, column = area_.column + args.Long(1, 1) - 1;
      if (row < 0 || column < 0 || row >= kMaxRows || column >= kMaxColumns) Fail("Неверный адрес ячейки.");
      return SetDispatch(result, Sub(Area{row, column, 1, 1}));
    }
    case kInterior: return SetDispatch(result, new ExcelInterior(app_, book_, sheet_, area_));
    case kColumnWidth:
      if (put) return SetColumnWidth(args.Double(0));
      return SetDouble(result, ColumnWidth());
    case kVerticalAlignment:
      // Can only be set: reading it, or WrapText below, ends in NoMember.
      if (!put) break;
      // The buffer is told before the office changes the format, here and for WrapText.
      sheet_->buffer.FormatsRows();
      return Props()->setPropertyValue("VertJustify", Any(VerticalJustify(args.Long(0))));
    case kWrapText:
      if (!put) break;
      sheet_->buffer.FormatsRows();
      return Props()->setPropertyValue("IsTextWrapped", Any(args.Bool(0)));
  }
  NoMember(id);
}

const std::vector<DispatchObject::Member>& ExcelInterior::Members() const {
  static const std::vector<Member> members = {{u"ColorIndex", kColorIndex}};
  return members;
}

void ExcelInterior::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  // Only the first cell of the range is read. Backgrounds are kept in the buffer until a flush, so
  // one just set has to be written before the office can give it back.
  if (id == kColorIndex && !(kind & DISPATCH_PROPERTYPUT)) {
    // The palette's first entry of the colour; none for a transparent or other colour.
    book_->Flush();
    Reference<beans::XPropertySet> cells(sheet_->buffer.Sheet()->getCellByPosition(area_.column, area_.row),
                                         UNO_QUERY_THROW);
    bool transparent = false;
    sal_Int32 colour = 0;
    cells->getPropertyValue("IsCellBackgroundTransparent") >>= transparent;
    cells->getPropertyValue("CellBackColor") >>= colour;
    LONG index = kColorNone;
    // The search stops at the first match, so if a colour occurs twice in the palette, the lower
    // number is returned even when the higher one was set.
    for (LONG i = 0; !transparent && i < 56 && index == kColorNone; ++i)
      if (ExcelPaletteColour(i + 1) == colour) index = i + 1;
    return SetLong(result, index);
  }
  if (id == kColorIndex && (kind & DISPATCH_PROPERTYPUT)) {
    const LONG index = args.Long(0);
    // Checked before the palette is asked, so it is asked only for numbers from 1 to 56.
    if (index != kColorNone && (index < 1 || index > 56)) Fail("Неверный номер цвета: " + std::to_string(index));
    return sheet_->buffer.PutBackground(area_.row, area_.column, area_.rows, area_.columns,
                                        index == kColorNone ? SheetBuffer::kNoBackground : ExcelPaletteColour(index));
  }
  NoMember(id);
}

}  // namespace

// The way in from outside: the program reaches everything else from this object, from Workbooks
// through a workbook, its Worksheets and a worksheet to ranges and their Interior.
IDispatch* NewExcelApplication() { return new ExcelApp; }
