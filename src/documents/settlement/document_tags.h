#pragma once
// What the settlement document writers share: the tags of a template filled through
// Word's Find (replace mode for short values, select mode for long ones), table rows
// added below a selected row, the lines of the amount tables, the payer's OKTMO codes
// and balances of a history table, and the wait window of a writer.

#include <functional>
#include <optional>
#include <vector>

#include "office/word_disp.h"
#include "payments/settlement/c_as2_history.h"
#include "platform/text/cstring.h"

class CWaitDlg;
class EnterprisePaymentData;
class WordSession;

class TagFinder {
 public:
  // The selection's Find, its formatting and fuzzy options cleared.
  explicit TagFinder(WordSession& word);
  // The Find of a range (a footer's), likewise.
  TagFinder(WordSession& word, WordDriver& range);
  // Replace mode: every occurrence gets the value.
  void Replace(const char* tag, const CString& value);
  // Select mode: every occurrence is selected and the selection's text set to the value.
  void Select(const char* tag, const CString& value);
  // One find without replacement; true when found (the selection then covers it).
  bool FindOnce(const char* tag);

 private:
  bool Execute(const char* tag, const CString* replacement);
  WordSession& word_;
  WordDriver find_;
};

// The document's table k (from 1), from one look at its tables; false when it has fewer.
bool FindDocumentTable(WordSession& word, int k, WordDriver& table);
// Table 1 of the selection; false when the selection lies in no table.
bool SelectionTable(WordSession& word, WordDriver& table);
// Selects the row of the table and inserts one empty row below it.
void InsertRowBelow(WordSession& word, WordDriver& table, int row);
// Deletes the row; a refusal of Word is ignored.
void DeleteRow(WordDriver& table, int row);

struct CellStyle {
  int bold = 0, italic = 0, underline = 0;
};
inline constexpr CellStyle kPlain{};
inline constexpr CellStyle kBold{1, 0, 0};
inline constexpr CellStyle kBoldUnderlined{1, 0, 1};
inline constexpr CellStyle kBoldItalic{1, 1, 0};
inline constexpr CellStyle kItalic{0, 1, 0};
inline constexpr CellStyle kBoldItalicUnderlined{1, 1, 1};

// The four-column lines of an amount table: number, text, debit, credit. Each line
// takes the next row and number, inserting a spare row below it first.
class AmountLines {
 public:
  AmountLines(WordSession& word, WordDriver table, int row, int number)
      : word_(word), table_(std::move(table)), row_(row), number_(number) {}
  void Line(const CString& text, CellStyle textStyle, std::optional<double> debit = {},
            std::optional<double> credit = {}, CellStyle amountStyle = kPlain);
  // Debit or credit of the difference, on the larger side; with zeroOtherSide the other
  // side gets 0.00; when equal both get 0.00 with zeroWhenEqual, else neither.
  void Balance(const CString& text, CellStyle style, double accrued, double paid, bool zeroOtherSide,
               bool zeroWhenEqual, CellStyle amountStyle);
  int row() const { return row_; }
  WordDriver& table() { return table_; }
  // Makes the next line take this row and number.
  void Restart(int row, int number) {
    row_ = row;
    number_ = number;
  }

 private:
  WordSession& word_;
  WordDriver table_;
  int row_;
  int number_;
};

// The OKTMO codes of the groups 0, 1, 2, 3, 4 and 7 of a history table, each once, in order.
std::vector<CString> BalanceOktmoCodes(const C_AS2_History& table);
// Accrued less paid over all periods, in kopecks; positive is a debt.
double NodeBalance(const _HIST_OKTMO& node);
// Every debt of 0.01 or more of the groups 1, 2, 3, 4 and 7: by code in the order of
// BalanceOktmoCodes, within a code by group.
void ForEachDebt(const C_AS2_History& table,
                 const std::function<void(int group, const _HIST_OKTMO& node, double balance)>& take);

// The wait window of a writer: the record's own while it is open, else one of the
// writer's, made and shown here and destroyed with the scope.
class WriterWait {
 public:
  WriterWait(EnterprisePaymentData& record, const char* text);
  ~WriterWait();
  WriterWait(const WriterWait&) = delete;
  WriterWait& operator=(const WriterWait&) = delete;
  bool open() const;
  // The step line, the row line and the count line, each followed by a pump.
  void Step(const char* text);
  void Row(const char* text);
  void Count(int count);
  void Close();

 private:
  EnterprisePaymentData& record_;
  CWaitDlg* own_ = nullptr;
};

// The office name of the letters, in the genitive: setting office_genitive of section
// DOCUMENTS of vorun.ini.
CString OfficeNameGenitive();
// The executor as the papers name him: the name, with the subdivision's telephone after a
// comma when one is set.
CString ExecutorText(const CString& name);
// "#ISPPHONE#" filled with that telephone; without one the clause ", тел. #ISPPHONE#" goes.
void FillExecutorPhone(TagFinder& tags);

// The document's period: false after "Период не корректный!" when its end lies before
// its start (year and quarter); a span of more than ten years is cut to the last ten
// after a message, S_AY moved.
bool CheckDocumentPeriod(EnterprisePaymentData& doc);
// A template without the table the writer fills: the message, and Word quits.
void CloseWithoutTable(WordSession& word);
// Word shown, then the connection let go: saved under the output path when the
// document keeps its own file and save is set, else left open in Word unsaved.
void ShowAndRelease(EnterprisePaymentData& doc, const CString& outputPath, bool save, const char* form);
// The name a settlement document is shown under: the form, the payer key, the
// document's number and date.
CString SettlementOutputName(const EnterprisePaymentData& doc, const char* form);
