#pragma once
// What every printed form shares: the declaration's word-processor connection, the
// appending of a form template at the insertion point with its tables counted from
// those the document held before, the running footer of the yearly section forms and
// the page count of the title page.

#include <initializer_list>

#include "calc/declaration/decl_calc.h"
#include "office/word_session.h"

// The declaration's connection as a WordSession for the length of one call: taken from
// the declaration's handles and given back to them when it ends.
class DeclWord {
 public:
  explicit DeclWord(_DECL_CALC& decl);
  ~DeclWord();
  DeclWord(const DeclWord&) = delete;
  DeclWord& operator=(const DeclWord&) = delete;
  WordSession* operator->() { return &session_; }

 private:
  _DECL_CALC& decl_;
  WordSession session_;
};

// The progress display of a running print job, which the declaration's wait_window
// points to while the job runs (null without one).
class FormProgress {
 public:
  virtual ~FormProgress() = default;
  virtual void SetCount(int count) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void SetText(const char* text) = 0;
};
FormProgress* ProgressOf(_DECL_CALC& decl);

bool WordConnected(const _DECL_CALC& decl);
// "Отсутствует связь с MS Word".
void ShowWordMissing();
WordDriver& DocumentOf(_DECL_CALC& decl);
WordDriver& SelectionOf(_DECL_CALC& decl);

// A form template missing from the template folder; its text names the file.
class FormTemplateMissing : public COleDispatchException {
 public:
  explicit FormTemplateMissing(const CString& path);
};

// The template folder's path of a form template.
CString FormTemplatePath(const char* name);
// Inserts the template at the insertion point; gives the number of tables the document
// held before, so that the template's k-th table is DocumentTable(t0 + k). A missing
// file stops the form (FormTemplateMissing) before Word is asked.
int InsertFormTemplate(_DECL_CALC& decl, const char* name);
int DocumentTableCount(_DECL_CALC& decl);
// Table k of the document, from 1.
WordDriver DocumentTable(_DECL_CALC& decl, int k);
// The tables nested in a table, taken once for many look-ups; table k from 1.
class NestedTables {
 public:
  explicit NestedTables(WordDriver& table);
  WordDriver operator[](int k);

 private:
  WordDriver tables_;
};
// Selects row r of the table and inserts count empty rows below it.
void InsertRowsBelowRow(_DECL_CALC& decl, WordDriver& table, int row, int count);
// One row more in a data table: below its next-to-last row, so that the total row stays last.
void AddTableRow(_DECL_CALC& decl, WordDriver& table);
// Cell (row, column) merged with the count cells to its right.
void MergeCellsRight(_DECL_CALC& decl, WordDriver& table, int row, int column, int count);
// The two moves down and the delete with which a section form leaves its template.
void SkipFormTail(_DECL_CALC& decl);
// The progress bar of the job's wait window, when there is one, at the position.
void ShowFormProgress(_DECL_CALC& decl, int position);

// The insertion point to the end of the document; then a page break there.
void GoToDocumentEnd(_DECL_CALC& decl);
void InsertPageBreak(_DECL_CALC& decl);

// Text into cell (row, column) after what it holds; with newParagraph as a further paragraph.
void PutText(WordDriver& table, int row, int column, const CString& text, int fit, bool newParagraph = false);
CString DecimalText(long n);
// The category (table before + 1, unless KT is 0) and the object (before + 2) of a
// section form; the suffix follows the object's name.
void PutCategoryAndObject(_DECL_CALC& decl, int before, const _DECL_OBJ_CALC& item, const char* nameSuffix = "");
// A permit in row 1 of the permit table: date, number, validity; "-" in all three
// without one (flag 0). The second permit of a block goes in as further paragraphs.
void PutPermit(WordDriver& permits, int16_t flag, const CString& number, const CTime& date, const CTime& start,
               const CTime& end, bool newParagraph);

// The signature table: the signer from column 3, the date one character per cell from column 5.
void FillSignature(_DECL_CALC& decl, WordDriver& table, int row);
// An amount as the twelve character cells of a form: the money text with two decimals
// and ".", right-aligned over the fill.
CString NumberCells(double value, int width = 12, char fill = ' ');

// An amount as twelve character cells from column 1 of nested table k.
void PutAmountCells(NestedTables& page, int nested, double value);
// A kind's block of the calculation page, when its amount is above 0: the kind's
// 20-character budget code from column 4 of nested table k, then the amount and its
// parts in the tables that follow.
void PutKindBlock(NestedTables& page, int codeTable, const char* kbk, double amount,
                  std::initializer_list<double> parts);

// The footer table of the section at the insertion point gets the signer and the date;
// a footer without exactly one table gets nothing.
void fillColontitul_3(_DECL_CALC& decl);
// The page count into the title page: Word's own for a yearly declaration, the form
// counter for a quarterly one. False without Word or without items.
bool FillTitlePageCounts(_DECL_CALC& decl);
