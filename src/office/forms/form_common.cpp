/*
 * Drives Word for the printed forms through the handles kept in _DECL_CALC, which also carries the
 * wait window and the sheet counter int_a. A form calls InsertFormTemplate, reaches the new tables
 * through DocumentTable with the count it returned, and fills them with the cell writers.
 * Inserting rows and merging cells work through Word's selection and move it, so the insertion
 * point has to be set again before more is appended. The connection must exist beforehand, since
 * DocumentOf and SelectionOf dereference their handles untested.
 */
#include "office/forms/form_common.h"

#include "common/global_state.h"
#include "common/number_format.h"
#include "office/word_cell_writers.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace form_common {

WordDriver* Driver(DispatchHandle handle) { return static_cast<WordDriver*>(handle); }

}  // namespace form_common

// Copies the handles into a session. Until the destructor copies them back, a handle replaced in
// the session is still the old one in the declaration, and so for each helper that takes the
// declaration.
DeclWord::DeclWord(_DECL_CALC& decl) : decl_(decl) {
  using form_common::Driver;
  session_.Application = Driver(decl.word_app);
  session_.Documents = Driver(decl.word_documents);
  session_.Document = Driver(decl.word_document);
  session_.Selection = Driver(decl.word_selection);
  session_.Options = std::static_pointer_cast<WordDriver>(decl.word_options);
  session_.SavedSpelling = decl.saved_opt_1;
  session_.SavedGrammar = decl.saved_opt_2;
}

DeclWord::~DeclWord() {
  decl_.word_app = session_.Application;
  decl_.word_documents = session_.Documents;
  decl_.word_document = session_.Document;
  decl_.word_selection = session_.Selection;
  // The options are held by a shared pointer, so unlike the four raw pointers they are not cleared
  // afterwards.
  decl_.word_options = session_.Options;
  decl_.saved_opt_1 = session_.SavedSpelling;
  decl_.saved_opt_2 = session_.SavedGrammar;
  // The declaration holds them now.
  session_.Application = session_.Documents = session_.Document = session_.Selection = nullptr;
}

FormProgress* ProgressOf(_DECL_CALC& decl) { return static_cast<FormProgress*>(decl.wait_window); }

bool WordConnected(const _DECL_CALC& decl) { return decl.word_app != nullptr; }

void ShowWordMissing() { AfxMessageBox("Отсутствует связь с MS Word", MB_OK); }

WordDriver& DocumentOf(_DECL_CALC& decl) { return *form_common::Driver(decl.word_document); }
WordDriver& SelectionOf(_DECL_CALC& decl) { return *form_common::Driver(decl.word_selection); }

FormTemplateMissing::FormTemplateMissing(const CString& path)
    : COleDispatchException(("Файл шаблона отсутствует!\n" + ShownPath(path)).str(), E_FAIL) {}

CString FormTemplatePath(const char* name) { return _template_patch + name; }

int DocumentTableCount(_DECL_CALC& decl) {
  WordDriver tables(WordDispGet6(DocumentOf(decl)));
  return static_cast<int>(WordDispGetCount(tables));
}

int InsertFormTemplate(_DECL_CALC& decl, const char* name) {
  const CString path = FormTemplatePath(name);
  if (!FileExists(path)) throw FormTemplateMissing(path);
  // Counted before the insertion: a document with 7 tables gives 7, and the template's second
  // table is then number 9.
  const int before = DocumentTableCount(decl);
  WordDispInsertFile(SelectionOf(decl), path, &g_OptionalArg, &g_OptionalArg, &g_OptionalArg, &g_OptionalArg);
  return before;
}

WordDriver DocumentTable(_DECL_CALC& decl, int k) {
  WordDriver tables(WordDispGet6(DocumentOf(decl)));
  return WordDriver(WordDispItem(tables, k));
}

NestedTables::NestedTables(WordDriver& table) : tables_(WordDispGet107(table)) {}

WordDriver NestedTables::operator[](int k) { return WordDriver(WordDispItem(tables_, k)); }

void InsertRowsBelowRow(_DECL_CALC& decl, WordDriver& table, int row, int count) {
  WordDriver rows(WordDispGet101(table));
  WordDriver selected(WordDispItem2(rows, row));
  // Word inserts relative to the selection, so the row has to be selected first; the selection
  // stays in the table afterwards.
  WordDispSelect(selected);
  VARIANT n = ArgLong(count);
  WordDispCall537(SelectionOf(decl), &n);
}

void AddTableRow(_DECL_CALC& decl, WordDriver& table) {
  WordDriver rows(WordDispGet101(table));
  // In a table of 3 rows the new one goes below row 2, and the former row 3, the total, becomes
  // row 4. The table needs at least 2 rows, or there is no row to select.
  InsertRowsBelowRow(decl, table, static_cast<int>(WordDispGetCount(rows)) - 1, 1);
}

void MergeCellsRight(_DECL_CALC& decl, WordDriver& table, int row, int column, int count) {
  // Selects the cell, stretches the selection count steps to the right and merges what it covers.
  // Column 2 with a count of 15 joins columns 2 to 17, after which the former column 18 is
  // addressed as column 3.
  WordDriver cell(WordDispCell(table, row, column));
  WordDispSelect(cell);
  VARIANT unit = ArgLong(1), n = ArgLong(count), extend = ArgLong(1);
  WordDispCall501(SelectionOf(decl), &unit, &n, &extend);
  WordDriver cells(WordDispGet57(SelectionOf(decl)));
  WordDispCall204(cells);
}

void SkipFormTail(_DECL_CALC& decl) {
  WordDriver& selection = SelectionOf(decl);
  VARIANT* o = &g_OptionalArg;
  // The moves start from wherever the selection stands, so the place of the call decides what gets
  // deleted.
  WordDispCall503(selection, o, o, o);
  WordDispCall503(selection, o, o, o);
  WordDispCall127(selection, o, o);
}

void ShowFormProgress(_DECL_CALC& decl, int position) {
  if (FormProgress* progress = ProgressOf(decl)) progress->SetPosition(position);
}

void GoToDocumentEnd(_DECL_CALC& decl) {
  WordDriver range(WordDispRange(DocumentOf(decl), &g_OptionalArg, &g_OptionalArg));
  const long end = WordDispGetEnd(range);
  // The start goes first: set beyond the current end it takes the end along, and the two calls
  // leave an empty selection at the document's end.
  WordDispSetStart(SelectionOf(decl), end);
  WordDispSetEnd(SelectionOf(decl), end);
}

void InsertPageBreak(_DECL_CALC& decl) { WordDispCall122(SelectionOf(decl), &g_OptionalArg); }

void PutText(WordDriver& table, int row, int column, const CString& text, int fit, bool newParagraph) {
  // WordPutCell takes the column before the row, the reverse of the order used here.
  WordPutCell(table, text, column, row, fit, 0, 0, 0, newParagraph ? 1 : 0);
}

CString DecimalText(long n) {
  CString text;
  text.Format("%ld", n);
  return text;
}

void PutCategoryAndObject(_DECL_CALC& decl, int before, const _DECL_OBJ_CALC& item, const char* nameSuffix) {
  if (item.KT != 0) {
    WordDriver category = DocumentTable(decl, before + 1);
    WordPutCellRow1(category, item.KT == 5 ? CString("Без категории") : DecimalText(item.KT), 2, 0, 0);
  }
  WordDriver object = DocumentTable(decl, before + 2);
  // YN and YA stand in for an empty name or address; an empty KO leaves its cell as the template
  // has it.
  PutText(object, 1, 2, (item.name.IsEmpty() ? item.YN : item.name) + nameSuffix, 0);
  if (!item.KO.IsEmpty()) PutText(object, 2, 2, item.KO, 0);
  PutText(object, 3, 2, item.address.IsEmpty() ? item.YA : item.address, 0);
}

void PutPermit(WordDriver& permits, int16_t flag, const CString& number, const CTime& date, const CTime& start,
               const CTime& end, bool newParagraph) {
  const unsigned char paragraph = newParagraph ? 1 : 0;
  // With flag 0 the number and the dates are not read, so they may be unset.
  if (flag == 0) {
    for (int column : {2, 4, 6}) WordPutCellRow1(permits, "-", column, 0, paragraph);
    return;
  }
  WordPutCellRow1(permits, date.Format("%d.%m.%Y"), 2, 0, paragraph);
  WordPutCellRow1(permits, number, 4, 0, paragraph);
  WordPutCellRow1(permits, start.Format("%d.%m.%Y") + " - " + end.Format("%d.%m.%Y"), 6, 0, paragraph);
}

void FillSignature(_DECL_CALC& decl, WordDriver& table, int row) {
  WordPutCell(table, decl.payer_name, 3, row, 0, 0, 0, 0, 0);
  WordPutCharsInCells(table, decl.form_text_1, 5, row);
}

CString NumberCells(double value, int width, char fill) {
  const CString money = FormatMoneyDot(value);
  // 1234.5 gives "1234.50", 7 characters, so at width 12 five fill characters go in front.
  if (money.GetLength() <= width) return CString(fill, width - money.GetLength()) + money;
  // Wider than the cells: as many decimals as fit, or the message of a number too wide.
  return FormatFixedWidth(Round2(value), width, fill);
}

void PutAmountCells(NestedTables& page, int nested, double value) {
  WordDriver table = page[nested];
  WordPutCharsInCells(table, NumberCells(value), 1, 1);
}

void PutKindBlock(NestedTables& page, int codeTable, const char* kbk, double amount,
                  std::initializer_list<double> parts) {
  if (amount <= 0) return;
  {
    WordDriver table = page[codeTable];
    WordPutCharsInCells(table, OverlayText(kbk, CString('-', 20)), 4, 1);
  }
  // The tables are used in sequence: codeTable 3 with two parts puts the code in 3, the amount in
  // 4 and the parts in 5 and 6. A part of 0 still takes its table.
  int nested = codeTable + 1;
  PutAmountCells(page, nested++, amount);
  for (double part : parts) PutAmountCells(page, nested++, part);
}

void fillColontitul_3(_DECL_CALC& decl) {
  if (!WordConnected(decl)) return ShowWordMissing();
  if (decl.items.empty()) {
    AfxMessageBox("!item_v.size() fillColontitul_3()", MB_OK);
    return;
  }
  // The section is the first one the selection touches, so the selection must still stand in the
  // form's own section.
  WordDriver sections(WordDispGet58(SelectionOf(decl)));
  WordDriver section(WordDispItem(sections, 1));
  WordDriver footers(WordDispGet122(section));
  WordDriver footer(WordDispItem(footers, 1));
  WordDriver range(WordDispGet0(footer));
  WordDriver tables(WordDispGetTables(range));
  if (WordDispGetCount(tables) != 1) return;
  WordDriver table(WordDispItem(tables, 1));
  FillSignature(decl, table, 2);
}

bool FillTitlePageCounts(_DECL_CALC& decl) {
  if (!WordConnected(decl)) {
    ShowWordMissing();
    return false;
  }
  // Table 2 is counted from the start of the document, not from a template's offset, so the title
  // page has to come first.
  WordDriver second = DocumentTable(decl, 2);
  WordDriver field = NestedTables(second)[9];
  if (decl.items.empty()) return false;
  // With K above 4 Word's figure replaces int_a; otherwise int_a holds what the forms counted
  // while printing, so this has to run after them.
  if (decl.items.front().K > 4) decl.int_a = static_cast<int>(WordDispCall118(DocumentOf(decl), 2, &g_OptionalArg));
  WordPutCharsInCells(field, FormatFixedWidth(decl.int_a, 3, ' '), 2, 1);
  return true;
}
