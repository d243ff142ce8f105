/*
 * Drives one spreadsheet document of the office suite over IDispatch. Connect gets the service
 * manager and desktop, Open loads a document and its sheets, and GetSheet and SelectCell set the
 * current sheet and cell that the reading and writing methods work on, so they have to run in that
 * order. AutoWrap carries the calls, and their lasting results stay in the VARIANT members.
 * Reading a sheet joins two sources in a SheetTable: the values of the cells and the texts they
 * show. ReleaseAll leaves a second desktop reference, through which Terminate can still end the
 * office.
 */
#include "office/calc_session.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "office/sheet_table.h"
#include "platform/office/document_viewer.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

namespace {

const char kNewSpreadsheet[] = "private:factory/scalc";

// Lends the interface without AddRef, so the pointer holds only as long as the VARIANT does. A
// VARIANT of another type gives null, which AutoWrap reports in a message box.
IDispatch* Object(const VARIANT& v) { return v.vt == VT_DISPATCH ? v.pdispVal : nullptr; }

void Empty(VARIANT& v) {
  VariantClear(&v);
  VariantInit(&v);
}

}  // namespace

CalcSession::CalcSession() {
  for (VARIANT* v : {&desktop, &document, &sheets, &sheet, &cell}) VariantInit(v);
}

CalcSession::~CalcSession() {
  ReleaseAll();
  if (keptDesktop_) keptDesktop_->Release();
}

// Looks up the DISPID by name on each call, then invokes it. A null object is reported but returns
// S_OK with the result untouched, so the caller passes an initialised VARIANT and looks at its
// type, as GetSheetCount does. The arguments are not cleared here; whoever made them clears them
// afterwards.
HRESULT CalcSession::AutoWrap(WORD kind, VARIANT* result, IDispatch* object, const char16_t* name,
                              std::initializer_list<VARIANT> args) {
  if (!object) {
    UiMessageBox("NULL IDispatch passed to AutoWrap()", "Error", MB_ICONERROR);
    return S_OK;
  }
  const std::string text = cp1251::FromUtf16(name);
  DISPID id = DISPID_UNKNOWN;
  HRESULT status = object->GetIDsOfNames(&name, 1, &id);
  if (FAILED(status)) {
    CString message;
    message.Format("IDispatch::GetIDsOfNames(\"%s\") failed w/err 0x%08lx", text.c_str(), static_cast<unsigned long>(static_cast<uint32_t>(status)));
    UiMessageBox(message, "AutoWrap()", MB_OK);
    return status;
  }
  std::vector<VARIANT> list(args);
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{list.data(), nullptr, static_cast<uint32_t>(list.size()), 0};
  // A property put has to name its value argument DISPID_PROPERTYPUT; a plain positional argument
  // is not enough for Invoke.
  if (kind & DISPATCH_PROPERTYPUT) {
    params.cNamedArgs = 1;
    params.rgdispidNamedArgs = &put;
  }
  EXCEPINFO error;
  status = object->Invoke(id, kind, &params, result, &error);
  if (FAILED(status)) {
    CString message;
    message.Format("IDispatch::Invoke(\"%s\"=%08lx) failed w/err 0x%08lx", text.c_str(), static_cast<unsigned long>(static_cast<uint32_t>(id)),
                   static_cast<unsigned long>(static_cast<uint32_t>(status)));
    UiMessageBox(message, "AutoWrap()", MB_OK);
  }
  return status;
}

bool CalcSession::Connect() {
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(u"com.sun.star.ServiceManager", &clsid))) return false;
  if (FAILED(CoCreateInstance(clsid, &serviceManager))) {
    UiMessageBox("OpenOffice not registered properly", "Error", MB_ICONERROR);
    return false;
  }
  Empty(desktop);
  VARIANT name = ArgText("com.sun.star.frame.Desktop");
  AutoWrap(DISPATCH_METHOD, &desktop, serviceManager, u"createInstance", {name});
  VariantClear(&name);
  // A second Connect drops the desktop reference of the first. The extra AddRef makes keptDesktop_
  // independent of the desktop member, which ReleaseAll empties.
  if (keptDesktop_) keptDesktop_->Release();
  keptDesktop_ = Object(desktop);
  if (keptDesktop_) keptDesktop_->AddRef();
  return true;
}

// Takes over value and clears it, so callers pass a fresh argument and forget it. The struct's own
// VARIANT is left uncleared because its reference is what the method returns; null comes back when
// the bridge gave no struct.
IDispatch* CalcSession::MakePropertyValue(const char* name, VARIANT value) {
  VARIANT type = ArgText("com.sun.star.beans.PropertyValue");
  VARIANT property;
  VariantInit(&property);
  AutoWrap(DISPATCH_METHOD, &property, serviceManager, u"Bridge_GetStruct", {type});
  VariantClear(&type);
  VARIANT text = ArgText(name);
  AutoWrap(DISPATCH_PROPERTYPUT, nullptr, Object(property), u"Name", {text});
  AutoWrap(DISPATCH_PROPERTYPUT, nullptr, Object(property), u"Value", {value});
  VariantClear(&text);
  VariantClear(&value);
  return Object(property);  // the one reference goes to the caller
}

void CalcSession::Open(bool hidden, const CString& path) {
  Empty(document);
  // Number format keys belong to one document, so the key kept from the last one has to be asked
  // for again.
  moneyFormat_ = -2;
  VARIANT url = ArgText(path == kNewSpreadsheet ? path : MakeFileUrl(path));
  VARIANT frame = ArgText("_blank");
  VARIANT flags = ArgLong(0);
  VARIANT load;
  load.vt = VT_ARRAY | VT_DISPATCH;
  load.parray = SafeArrayCreateVector(VT_DISPATCH, 0, hidden ? 1 : 0);
  if (hidden) {
    IDispatch* property = MakePropertyValue("Hidden", ArgBool(true));
    const LONG first = 0;
    SafeArrayPutElement(load.parray, &first, property);
    // SafeArrayPutElement takes its own reference to an interface, so this one is given back.
    if (property) property->Release();
  }
  const HRESULT status = AutoWrap(DISPATCH_METHOD, &document, Object(desktop), u"loadComponentFromURL", {load, flags, frame, url});
  for (VARIANT* v : {&url, &frame, &flags, &load}) VariantClear(v);
  if (FAILED(status)) {
    AfxMessageBox(path);
    return;
  }
  Empty(sheets);
  AutoWrap(DISPATCH_METHOD, &sheets, Object(document), u"getSheets");
}

void CalcSession::SetVisible(bool visible) {
  VARIANT controller, frame, window;
  for (VARIANT* v : {&controller, &frame, &window}) VariantInit(v);
  AutoWrap(DISPATCH_METHOD, &controller, Object(document), u"getCurrentController");
  AutoWrap(DISPATCH_METHOD, &frame, Object(controller), u"getFrame");
  AutoWrap(DISPATCH_METHOD, &window, Object(frame), u"getContainerWindow");
  AutoWrap(DISPATCH_METHOD, nullptr, Object(window), u"setVisible", {ArgLong(visible ? 1 : 0)});
  for (VARIANT* v : {&controller, &frame, &window}) VariantClear(v);
}

void CalcSession::Show(const CString& name) {
  // The name is for this document alone, also when the office refuses to show it.
  NameNextShownDocument(name);
  SetVisible(true);
  NameNextShownDocument("");
}

int CalcSession::GetSheetCount() {
  VARIANT count;
  VariantInit(&count);
  // The type is checked as well as the status, because a null sheets object also comes back as
  // S_OK.
  if (FAILED(AutoWrap(DISPATCH_METHOD, &count, Object(sheets), u"getCount")) || count.vt != VT_I4) return -1;
  return count.lVal;
}

void CalcSession::GetSheet(int index) {
  Empty(sheet);
  AutoWrap(DISPATCH_METHOD, &sheet, Object(sheets), u"getByIndex", {ArgLong(index)});
}

void CalcSession::ActivateSheet() {
  VARIANT controller;
  VariantInit(&controller);
  AutoWrap(DISPATCH_METHOD, &controller, Object(document), u"getCurrentController");
  VARIANT current = ArgDispatch(Object(sheet));
  AutoWrap(DISPATCH_METHOD, nullptr, Object(controller), u"setActiveSheet", {current});
  VariantClear(&current);
  VariantClear(&controller);
}

void CalcSession::SelectCell(const CString& name) {
  Empty(cell);
  VARIANT text = ArgText(name);
  AutoWrap(DISPATCH_METHOD, &cell, Object(sheet), u"getCellRangeByName", {text});
  VariantClear(&text);
}

CString CalcSession::GetString() {
  VARIANT text;
  VariantInit(&text);
  AutoWrap(DISPATCH_METHOD, &text, Object(cell), u"getString");
  CString result;
  if (text.vt == VT_BSTR && text.bstrVal) result = cp1251::FromUtf16(std::u16string_view(text.bstrVal, SysStringLen(text.bstrVal)));
  VariantClear(&text);
  return result;
}

double CalcSession::GetValue() {
  VARIANT value;
  VariantInit(&value);
  AutoWrap(DISPATCH_METHOD, &value, Object(cell), u"getValue");
  return value.vt == VT_R8 ? value.dblVal : 0;
}

namespace {

LONG FieldOf(const VARIANT& object, const char16_t* name) {
  VARIANT v;
  VariantInit(&v);
  CalcSession::AutoWrap(DISPATCH_PROPERTYGET, &v, Object(object), name);
  const LONG value = v.vt == VT_I4 ? v.lVal : -1;
  VariantClear(&v);
  return value;
}

SheetCell CellOf(const VARIANT& v) {
  SheetCell cell;
  if (v.vt == VT_R8) {
    cell.kind = SheetCell::kNumber;
    cell.number = v.dblVal;
  } else if (v.vt == VT_BSTR && v.bstrVal && SysStringLen(v.bstrVal) > 0) {
    cell.kind = SheetCell::kText;
    cell.text = cell.shown = cp1251::FromUtf16(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal)));
  }
  return cell;
}

// The shown texts of a tab-separated export with '"' quotes, by row and column from 0.
void TakeShownTexts(const std::string& utf8, SheetTable& table) {
  // One pass over the characters, with quoted telling whether a tab or line break is data or a
  // separator. For example "a ""b""", tab, 5, newline puts a "b" at row 0, column 0 and 5 at row
  // 0, column 1, and leaves the position at row 1, column 0.
  const std::string text = cp1251::FromUtf8(utf8);
  int row = 0, column = 0;
  std::string field;
  bool quoted = false;
  auto take = [&] {
    // Empty fields are passed over, so such a cell keeps what ReadUsedValues stored.
    if (!field.empty()) table.SetShownAt(row, column, field.c_str());
    field.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else if (c == '"') quoted = false;
      else field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '\t' || c == '\n') {
      take();
      if (c == '\t') ++column;
      else ++row, column = 0;
    } else if (c != '\r') {
      field += c;
    }
  }
  take();
}

}  // namespace

void CalcSession::ReadUsedArea(int index, SheetTable& table, const SheetLimits& limits) {
  table = SheetTable();
  // The values come first because reading them decides whether the table is clipped; the export
  // then adds its texts to the same table.
  ReadUsedValues(table, limits);
  // The export would take the whole sheet, far beyond the limits.
  if (!table.Clipped()) ReadShownTexts(index, table);
}

// Makes two calls into the office for one cell, so ReadUsedValues uses it only for the numbers of
// a clipped table. Row and column count from 0.
CString CalcSession::ShownAt(int row, int column) {
  VARIANT at;
  VariantInit(&at);
  AutoWrap(DISPATCH_METHOD, &at, Object(sheet), u"getCellByPosition", {ArgLong(row), ArgLong(column)});
  VARIANT text;
  VariantInit(&text);
  AutoWrap(DISPATCH_METHOD, &text, Object(at), u"getString");
  CString shown;
  if (text.vt == VT_BSTR && text.bstrVal) shown = cp1251::FromUtf16(std::u16string_view(text.bstrVal, SysStringLen(text.bstrVal)));
  VariantClear(&text);
  VariantClear(&at);
  return shown;
}

void CalcSession::ReadUsedValues(SheetTable& table, const SheetLimits& limits) {
  VARIANT cursor, address, range, data;
  for (VARIANT* v : {&cursor, &address, &range, &data}) VariantInit(v);
  AutoWrap(DISPATCH_METHOD, &cursor, Object(sheet), u"createCursor");
  // False moves the cursor instead of stretching it, so its address is the last used cell alone,
  // and EndRow and EndColumn are the last used indexes.
  AutoWrap(DISPATCH_METHOD, nullptr, Object(cursor), u"gotoEndOfUsedArea", {ArgBool(false)});
  AutoWrap(DISPATCH_METHOD, &address, Object(cursor), u"getRangeAddress");
  LONG lastRow = FieldOf(address, u"EndRow"), lastColumn = FieldOf(address, u"EndColumn");
  // The indexes start at 0 and the limits are counts. With a limit of 100 rows, last row 99 still
  // fits, while 100 or more marks the table clipped and is cut back to 99.
  if (lastRow >= limits.rows || lastColumn >= limits.columns) {
    table.SetClipped();
    lastRow = std::min<LONG>(lastRow, limits.rows - 1);
    lastColumn = std::min<LONG>(lastColumn, limits.columns - 1);
  }
  // An unreadable address gives -1 from FieldOf; then data stays empty and the table gets no
  // cells.
  if (lastRow >= 0 && lastColumn >= 0) {
    // Last first, this is left 0, top 0, right lastColumn, bottom lastRow. Starting at the sheet's
    // first cell keeps r and c below equal to the sheet's own row and column.
    AutoWrap(DISPATCH_METHOD, &range, Object(sheet), u"getCellRangeByPosition",
             {ArgLong(lastRow), ArgLong(lastColumn), ArgLong(0), ArgLong(0)});
    AutoWrap(DISPATCH_METHOD, &data, Object(range), u"getDataArray");
  }
  if ((data.vt & VT_ARRAY) && data.parray) {
    const std::vector<VARIANT>& rows = data.parray->data;
    for (size_t r = 0; r < rows.size(); ++r) {
      if (!(rows[r].vt & VT_ARRAY) || !rows[r].parray) continue;
      const std::vector<VARIANT>& cells = rows[r].parray->data;
      for (size_t c = 0; c < cells.size(); ++c) {
        SheetCell cell = CellOf(cells[c]);
        if (cell.kind == SheetCell::kNumber && table.Clipped()) cell.shown = ShownAt(int(r), int(c));
        if (cell.kind != SheetCell::kEmpty) table.SetAt(int(r), int(c), std::move(cell));
      }
    }
  }
  for (VARIANT* v : {&cursor, &address, &range, &data}) VariantClear(v);
}

// Numbers show what their format makes of them: the sheet is exported once as text with
// its cells as shown, into a folder of its own that is removed afterwards.
void CalcSession::ReadShownTexts(int index, SheetTable& table) {
  namespace fs = std::filesystem;
  std::error_code error;
  // mkdtemp writes the folder's real name over the X's inside this string and creates the folder.
  // If that fails, the table keeps its values without the shown texts of its numbers.
  std::string pattern = (fs::temp_directory_path(error) / "vorun_shown_XXXXXX").string();
  if (!mkdtemp(pattern.data())) return;
  const fs::path folder(pattern);
  VARIANT url = ArgText(MakeFileUrl(cp1251::FromUtf8((folder / "sheet.csv").string())));
  // Tab-separated, '"' quotes, UTF-8, contents as shown, the sheet by its number.
  CString options;
  // The filter counts sheets from 1, so index 0 goes in as 1.
  options.Format("9,34,76,1,,0,false,true,true,false,false,%d", index + 1);
  VARIANT store;
  store.vt = VT_ARRAY | VT_DISPATCH;
  store.parray = SafeArrayCreateVector(VT_DISPATCH, 0, 2);
  IDispatch* filter = MakePropertyValue("FilterName", ArgText("Text - txt - csv (StarCalc)"));
  IDispatch* filterOptions = MakePropertyValue("FilterOptions", ArgText(options));
  LONG position = 0;
  for (IDispatch* property : {filter, filterOptions}) {
    SafeArrayPutElement(store.parray, &position, property);
    if (property) property->Release();
    ++position;
  }
  AutoWrap(DISPATCH_METHOD, nullptr, Object(document), u"storeToURL", {store, url});
  VariantClear(&store);
  VariantClear(&url);
  // The export of one sheet names its file after the sheet: "sheet-<name>.csv".
  std::stringstream bytes;
  // The folder is new, so a file found in it is the export, whatever its name. With no file the
  // text is empty and the table stays as it was.
  for (const auto& entry : fs::directory_iterator(folder, error))
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
  fs::remove_all(folder, error);
  TakeShownTexts(bytes.str(), table);
}

void CalcSession::SetString(const CString& name, const CString& text) {
  SelectCell(name);
  VARIANT value = ArgText(text);
  AutoWrap(DISPATCH_METHOD, nullptr, Object(cell), u"setString", {value});
  VariantClear(&value);
}

void CalcSession::SetValue(const CString& name, double value) {
  SelectCell(name);
  VARIANT number;
  number.vt = VT_R8;
  number.dblVal = CellNumber(value);
  AutoWrap(DISPATCH_METHOD, nullptr, Object(cell), u"setValue", {number});
}

void CalcSession::SetMoney(const CString& name, double value) {
  SetValue(name, Round2(value));
  // SetValue has made name the current cell, and the format goes on that cell: 7.5 stays a number
  // and shows as 7.50. Without a key the rounded number keeps the format the cell had.
  const LONG key = MoneyFormat();
  if (key >= 0) AutoWrap(DISPATCH_PROPERTYPUT, nullptr, Object(cell), u"NumberFormat", {ArgLong(key)});
}

// The format code in English notation, as the workbooks written without the office have it.
LONG CalcSession::MoneyFormat() {
  if (moneyFormat_ != -2) return moneyFormat_;
  // Set before asking, so that a failure is remembered as -1 and the next amount does not repeat
  // the calls.
  moneyFormat_ = -1;
  VARIANT formats, locale, key;
  for (VARIANT* v : {&formats, &locale, &key}) VariantInit(v);
  VARIANT type = ArgText("com.sun.star.lang.Locale");
  AutoWrap(DISPATCH_METHOD, &locale, serviceManager, u"Bridge_GetStruct", {type});
  VariantClear(&type);
  // The locale fixes how the code is read: with en and US the dot in 0.00 is the decimal
  // separator, whatever language the office runs in.
  VARIANT language = ArgText("en"), country = ArgText("US");
  AutoWrap(DISPATCH_PROPERTYPUT, nullptr, Object(locale), u"Language", {language});
  AutoWrap(DISPATCH_PROPERTYPUT, nullptr, Object(locale), u"Country", {country});
  VariantClear(&language);
  VariantClear(&country);
  AutoWrap(DISPATCH_METHOD, &formats, Object(document), u"getNumberFormats");
  VARIANT code = ArgText("0.00");
  AutoWrap(DISPATCH_METHOD, &key, Object(formats), u"queryKey", {ArgBool(false), locale, code});
  // A negative key means the document does not have the format yet, so it is added. A failed query
  // leaves no integer here and adds nothing.
  if (key.vt == VT_I4 && key.lVal < 0) {
    VariantClear(&key);
    AutoWrap(DISPATCH_METHOD, &key, Object(formats), u"addNew", {locale, code});
  }
  if (key.vt == VT_I4) moneyFormat_ = key.lVal;
  for (VARIANT* v : {&formats, &locale, &key, &code}) VariantClear(v);
  return moneyFormat_;
}

void CalcSession::Close() { AutoWrap(DISPATCH_METHOD, nullptr, Object(document), u"close", {ArgLong(1)}); }

// Can run more than once, as the destructor calls it again: by then the VARIANTs are empty and
// serviceManager is null. The desktop reference for Terminate stays.
void CalcSession::ReleaseAll() {
  for (VARIANT* v : {&desktop, &document, &sheets, &sheet, &cell}) Empty(*v);
  if (serviceManager) serviceManager->Release();
  serviceManager = nullptr;
}

void CalcSession::Terminate() {
  // Works after ReleaseAll, since it does not use the desktop member. Setting keptDesktop_ to null
  // afterwards keeps the destructor from releasing it a second time.
  AutoWrap(DISPATCH_METHOD, nullptr, keptDesktop_, u"terminate");
  if (keptDesktop_) keptDesktop_->Release();
  keptDesktop_ = nullptr;
}

// Program paths are looked up as the file system has them; characters that would
// change what the URL names ('%', '#', '?') are escaped as well.
CString MakeFileUrl(const CString& path) {
  const std::string native = cp1251::FromUtf8(NativePath(path));
  // A native path that starts with a slash supplies the separator itself: /tmp/a b#1.ods follows
  // the host as /tmp/a%20b%231.ods. Any other path, also an empty one, gets a slash put before it.
  std::string url = native.empty() || native[0] != '/' ? "file://localhost/" : "file://localhost";
  for (char c : native) {
    switch (c) {
      case ' ': url += "%20"; break;
      case '\\': url += '/'; break;
      case '%': url += "%25"; break;
      case '#': url += "%23"; break;
      case '?': url += "%3F"; break;
      default: url += c;
    }
  }
  return url;
}
