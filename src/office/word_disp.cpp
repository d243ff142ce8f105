/*
 * Wraps Word's object model in plain functions that each send one DISPID to the driver they are
 * given. The helpers at the top carry the shared work: they choose the call kind, convert the
 * returned variant and release what it owns, so most wrappers are a single line. A DISPID is only
 * meaningful for the kind of object behind the driver, and nothing here checks that kind; the
 * caller must pass the right one.
 */
#include "office/word_disp.h"

namespace {

// Automation's convention for an argument left out: an error variant with this code makes the
// server use its own default.
VARIANT MakeError() {
  VARIANT v;
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}

VARIANT MakeShort(int16_t value) {
  VARIANT v;
  v.vt = VT_I2;
  v.iVal = value;
  return v;
}

// An object's reference moves to the caller and must be released there. Any other result is
// cleared and becomes null instead of an exception, so a caller that needs the object has to
// check.
IDispatch* AsDispatch(VARIANT v) {
  if (v.vt == VT_DISPATCH) return v.pdispVal;
  VariantClear(&v);
  return nullptr;
}

// Reads the number before clearing the variant. A true VT_BOOL is stored as -1 and comes out as 1;
// types not listed give 0, which cannot be told from a real zero.
long AsLong(VARIANT v) {
  const long value = v.vt == VT_I4 ? v.lVal : v.vt == VT_I2 ? v.iVal : v.vt == VT_BOOL ? (v.boolVal ? 1 : 0) : 0;
  VariantClear(&v);
  return value;
}

IDispatch* Get(WordDriver& d, DISPID id) { return AsDispatch(d.Invoke(id, DISPATCH_PROPERTYGET)); }
void PutLong(WordDriver& d, DISPID id, long value) { d.Invoke(id, DISPATCH_PROPERTYPUT, {ArgLong(value)}); }
void PutBool(WordDriver& d, DISPID id, BOOL value) { d.Invoke(id, DISPATCH_PROPERTYPUT, {ArgBool(value != 0)}); }
// For methods whose result is not wanted; it is cleared because it may own a string or an object.
void Method(WordDriver& d, DISPID id, std::initializer_list<VARIANT> args = {}) {
  VARIANT v = d.Invoke(id, DISPATCH_METHOD, args);
  VariantClear(&v);
}
BOOL GetBool(WordDriver& d, DISPID id) { return AsLong(d.Invoke(id, DISPATCH_PROPERTYGET)) ? 1 : 0; }

}  // namespace

// Shared by all callers and not const, so writing to one would change every later call that uses
// it. The true and false values are short integers, not VT_BOOL.
VARIANT g_OptionalArg = MakeError();
VARIANT g_TrueArg = MakeShort(1);
VARIANT g_FalseArg = MakeShort(0);

// The same id serves different objects: 6 is the documents of an application but the tables of a
// document, and 4 is a window here but the end of a range in WordDispGetEnd.
IDispatch* WordDispGet6(WordDriver& d) { return Get(d, 6); }
IDispatch* WordDispGet4(WordDriver& d) { return Get(d, 4); }
IDispatch* WordDispSelection(WordDriver& d) { return Get(d, 5); }
void WordDispVisible(WordDriver& d, BOOL visible) { PutBool(d, 23, visible); }
IDispatch* WordDispOptions(WordDriver& d) { return Get(d, 93); }
// Word takes its optional arguments by reference, hence the VARIANT pointers here and below. The
// variants stay the caller's, to keep alive during the call and to clear afterwards.
void WordDispQuit(WordDriver& d, VARIANT* save, VARIANT* format, VARIANT* route) {
  Method(d, 1105, {ArgRef(save), ArgRef(format), ArgRef(route)});
}
// The index is a variant, so a collection can be asked by name as well as by number; WordDispItem
// is the form for numbers.
IDispatch* WordDispItemV(WordDriver& d, VARIANT* index) {
  return AsDispatch(d.Invoke(0, DISPATCH_METHOD, {ArgRef(index)}));
}
IDispatch* WordDispAdd(WordDriver& d, VARIANT* templ, VARIANT* newTemplate, VARIANT* type, VARIANT* visible) {
  return AsDispatch(d.Invoke(14, DISPATCH_METHOD, {ArgRef(templ), ArgRef(newTemplate), ArgRef(type), ArgRef(visible)}));
}
// Arguments go by position, so one that is to be skipped still needs its place filled, with
// g_OptionalArg.
IDispatch* WordDispOpen(WordDriver& d, VARIANT* fileName, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5,
                        VARIANT* a6, VARIANT* a7, VARIANT* a8, VARIANT* a9, VARIANT* a10, VARIANT* a11,
                        VARIANT* a12) {
  return AsDispatch(d.Invoke(15, DISPATCH_METHOD,
                             {ArgRef(fileName), ArgRef(a2), ArgRef(a3), ArgRef(a4), ArgRef(a5), ArgRef(a6),
                              ArgRef(a7), ArgRef(a8), ArgRef(a9), ArgRef(a10), ArgRef(a11), ArgRef(a12)}));
}
IDispatch* WordDispGet16(WordDriver& d) { return Get(d, 16); }
void WordDispPutTemplate(WordDriver& d, VARIANT* templ) { d.Invoke(67, DISPATCH_PROPERTYPUT, {ArgRef(templ)}); }
void WordDispSaveAs(WordDriver& d, VARIANT* fileName, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5,
                    VARIANT* a6, VARIANT* a7, VARIANT* a8, VARIANT* a9, VARIANT* a10, VARIANT* a11) {
  Method(d, 102, {ArgRef(fileName), ArgRef(a2), ArgRef(a3), ArgRef(a4), ArgRef(a5), ArgRef(a6), ArgRef(a7),
                  ArgRef(a8), ArgRef(a9), ArgRef(a10), ArgRef(a11)});
}
// Start and end are character positions in the document, not lines or paragraphs.
IDispatch* WordDispRange(WordDriver& d, VARIANT* start, VARIANT* end) {
  return AsDispatch(d.Invoke(2000, DISPATCH_METHOD, {ArgRef(start), ArgRef(end)}));
}
void WordDispActivate(WordDriver& d) { Method(d, 113); }
long WordDispCall118(WordDriver& d, long statistic, VARIANT* footnotes) {
  return AsLong(d.Invoke(118, DISPATCH_METHOD, {ArgLong(statistic), ArgRef(footnotes)}));
}
IDispatch* WordDispGet14(WordDriver& d) { return Get(d, 14); }
void WordDispPut28(WordDriver& d, long seekView) { PutLong(d, 28, seekView); }

long WordDispGetEnd(WordDriver& d) { return AsLong(d.Invoke(4, DISPATCH_PROPERTYGET)); }
void WordDispSetStart(WordDriver& d, long start) { PutLong(d, 3, start); }
void WordDispSetEnd(WordDriver& d, long end) { PutLong(d, 4, end); }
// Replaces the whole content of the range, which is how WordClearCell empties a cell;
// WordDispInsertAfter keeps the content and adds to its end.
void WordDispSetText(WordDriver& d, const char* text) { d.Invoke(0, DISPATCH_PROPERTYPUT, {ArgText(text)}); }
void WordDispInsertAfter(WordDriver& d, const char* text) { Method(d, 104, {ArgText(text)}); }
void WordDispInsertAfterB(WordDriver& d, const char* text) { Method(d, 104, {ArgText(text)}); }
void WordDispInsertParagraphAfter(WordDriver& d) { Method(d, 161); }
// Bold and italic go as long, not BOOL, because Word knows more states than on and off; underline
// is a style number.
void WordDispPut130(WordDriver& d, long bold) { PutLong(d, 130, bold); }
void WordDispPut131(WordDriver& d, long italic) { PutLong(d, 131, italic); }
void WordDispPut139(WordDriver& d, long underline) { PutLong(d, 139, underline); }
IDispatch* WordDispGetTables(WordDriver& d) { return Get(d, 50); }
IDispatch* WordDispGet57(WordDriver& d) { return Get(d, 57); }
IDispatch* WordDispGet58(WordDriver& d) { return Get(d, 58); }
IDispatch* WordDispGet1101(WordDriver& d) { return Get(d, 1101); }
IDispatch* WordDispGetFind(WordDriver& d) { return Get(d, 262); }
IDispatch* WordDispGet400(WordDriver& d) { return Get(d, 400); }
// The one wrapper that returns the raw variant, since the type of the answer depends on what is
// asked. The caller has to check its type and clear it.
VARIANT WordDispGet401(WordDriver& d, long type) { return d.Invoke(401, DISPATCH_PROPERTYGET, {ArgLong(type)}); }
void WordDispCall122(WordDriver& d, VARIANT* type) { Method(d, 122, {ArgRef(type)}); }
void WordDispInsertFile(WordDriver& d, const char* fileName, VARIANT* range, VARIANT* confirm, VARIANT* link,
                        VARIANT* attachment) {
  Method(d, 123, {ArgText(fileName), ArgRef(range), ArgRef(confirm), ArgRef(link), ArgRef(attachment)});
}
long WordDispCall127(WordDriver& d, VARIANT* unit, VARIANT* count) {
  return AsLong(d.Invoke(127, DISPATCH_METHOD, {ArgRef(unit), ArgRef(count)}));
}
// The moves return how many units Word really moved, so 0 means the selection could go no further.
long WordDispCall501(WordDriver& d, VARIANT* unit, VARIANT* count, VARIANT* extend) {
  return AsLong(d.Invoke(501, DISPATCH_METHOD, {ArgRef(unit), ArgRef(count), ArgRef(extend)}));
}
long WordDispMoveUp(WordDriver& d, VARIANT* unit, VARIANT* count, VARIANT* extend) {
  return AsLong(d.Invoke(502, DISPATCH_METHOD, {ArgRef(unit), ArgRef(count), ArgRef(extend)}));
}
long WordDispCall503(WordDriver& d, VARIANT* unit, VARIANT* count, VARIANT* extend) {
  return AsLong(d.Invoke(503, DISPATCH_METHOD, {ArgRef(unit), ArgRef(count), ArgRef(extend)}));
}
void WordDispCall507(WordDriver& d, const char* text) { Method(d, 507, {ArgText(text)}); }
void WordDispCall512(WordDriver& d) { Method(d, 512); }
void WordDispCall537(WordDriver& d, VARIANT* rows) { Method(d, 537, {ArgRef(rows)}); }
void WordDispSelect(WordDriver& d) { Method(d, 65535); }
void WordDispFindClearFormatting(WordDriver& d) { Method(d, 31); }
void WordDispCall33(WordDriver& d) { Method(d, 33); }
// The fifteen arguments must stay in Word's order, which puts the replacement text and the replace
// mode after the format flag. The result is 1 when the text was found and 0 otherwise, so it can
// serve as a loop condition.
BOOL WordDispFindExecute(WordDriver& d, VARIANT* findText, VARIANT* matchCase, VARIANT* wholeWord,
                         VARIANT* wildcards, VARIANT* soundsLike, VARIANT* allForms, VARIANT* forward,
                         VARIANT* wrap, VARIANT* format, VARIANT* replaceWith, VARIANT* replace,
                         VARIANT* kashida, VARIANT* diacritics, VARIANT* alefHamza, VARIANT* control) {
  return AsLong(d.Invoke(444, DISPATCH_METHOD,
                         {ArgRef(findText), ArgRef(matchCase), ArgRef(wholeWord), ArgRef(wildcards),
                          ArgRef(soundsLike), ArgRef(allForms), ArgRef(forward), ArgRef(wrap), ArgRef(format),
                          ArgRef(replaceWith), ArgRef(replace), ArgRef(kashida), ArgRef(diacritics),
                          ArgRef(alefHamza), ArgRef(control)})) ? 1 : 0;
}

// Id 0 is the default member: the item of a collection here, the text in WordDispSetText and the
// range in WordDispGet0.
IDispatch* WordDispItem(WordDriver& d, long index) {
  return AsDispatch(d.Invoke(0, DISPATCH_METHOD, {ArgLong(index)}));
}
IDispatch* WordDispItem2(WordDriver& d, long index) { return WordDispItem(d, index); }
long WordDispGetCount(WordDriver& d) { return AsLong(d.Invoke(2, DISPATCH_PROPERTYGET)); }
// Shares id 200 with WordDispCall200, which deletes a row. Only the driver's object decides which
// of the two happens, so a mix-up is not caught by the compiler.
IDispatch* WordDispCall200B(WordDriver& d, IDispatch* range, long rows, long columns, VARIANT* behavior,
                            VARIANT* autoFit) {
  return AsDispatch(d.Invoke(200, DISPATCH_METHOD,
                             {ArgDispatch(range), ArgLong(rows), ArgLong(columns), ArgRef(behavior), ArgRef(autoFit)}));
}
// Row first, then column, both from 1; WordPutCell and its kin take the column first, so take care
// when passing them on.
IDispatch* WordDispCell(WordDriver& d, long row, long column) {
  return AsDispatch(d.Invoke(17, DISPATCH_METHOD, {ArgLong(row), ArgLong(column)}));
}
IDispatch* WordDispGet100(WordDriver& d) { return Get(d, 100); }
IDispatch* WordDispGet101(WordDriver& d) { return Get(d, 101); }
IDispatch* WordDispGet107(WordDriver& d) { return Get(d, 107); }
IDispatch* WordDispGet1100(WordDriver& d) { return Get(d, 1100); }
void WordDispPut2(WordDriver& d, long enable) { PutLong(d, 2, enable); }
void WordDispCall20(WordDriver& d, long behavior) { Method(d, 20, {ArgLong(behavior)}); }
void WordDispCall200(WordDriver& d) { Method(d, 200); }
void WordDispCall204(WordDriver& d) { Method(d, 204); }
// Expects an object whose default member is itself an object. Where that member is a text, as on a
// range, AsDispatch clears it and returns null.
IDispatch* WordDispGet0(WordDriver& d) { return Get(d, 0); }
void WordDispPut108(WordDriver& d, BOOL wordWrap) { PutBool(d, 108, wordWrap); }
void WordDispPut110(WordDriver& d, BOOL fitText) { PutBool(d, 110, fitText); }
IDispatch* WordDispGet122(WordDriver& d) { return Get(d, 122); }
// Writes id 107, which WordDispGet107 reads as the nested tables of a table; this one is meant for
// an object with an orientation.
void WordDispPut107(WordDriver& d, long orientation) { PutLong(d, 107, orientation); }
// The getters give exactly 0 or 1, so a setting can be read, changed for a while and put back with
// the matching setter.
BOOL WordDispGet276(WordDriver& d) { return GetBool(d, 276); }
void WordDispPut276(WordDriver& d, BOOL value) { PutBool(d, 276, value); }
BOOL WordDispGet277(WordDriver& d) { return GetBool(d, 277); }
void WordDispPut277(WordDriver& d, BOOL value) { PutBool(d, 277, value); }
