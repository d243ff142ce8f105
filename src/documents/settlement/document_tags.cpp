/*
 * Fills Word templates for settlement documents and carries the checks and the wait window that go
 * with it. TagFinder puts values in place of tags through Word's Find, while AmountLines builds a
 * table downwards, keeping the current row and number between lines. ForEachDebt hands the debts
 * of a history table to a callback, taking the order of codes from BalanceOktmoCodes. The helpers
 * act on the live Word session, and several move its selection, so the order of calls matters.
 * WriterWait shares its window through the record's wait pointer.
 */
#include "documents/settlement/document_tags.h"

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "office/output_name.h"
#include "office/word_cell_writers.h"
#include "office/word_session.h"
#include "platform/sys/file_system.h"
#include "refbooks/podr_info.h"
#include "platform/sys/ini_file.h"
#include "platform/ui_services.h"
#include "ui/wait_dlg.h"

TagFinder::TagFinder(WordSession& word) : word_(word), find_(WordDispGetFind(*word.Selection)) {
  WordDispFindClearFormatting(find_);
  WordDispCall33(find_);
}

TagFinder::TagFinder(WordSession& word, WordDriver& range) : word_(word), find_(WordDispGetFind(range)) {
  WordDispFindClearFormatting(find_);
  WordDispCall33(find_);
}

// The numbers are Word's own constants: wrap 1 continues from the start of the text when the end
// is reached, and mode 1 replaces one occurrence while 0 only finds. Because of the wrap, a loop
// over this call ends only when no occurrence of the tag is left.
bool TagFinder::Execute(const char* tag, const CString* replacement) {
  VARIANT text = ArgText(tag), wrap = ArgLong(1), with = ArgText(replacement ? replacement->GetString() : ""),
          mode = ArgLong(replacement ? 1 : 0);
  VARIANT* o = &g_OptionalArg;
  const BOOL found = WordDispFindExecute(find_, &text, &g_FalseArg, &g_TrueArg, &g_FalseArg, &g_FalseArg,
                                         &g_FalseArg, &g_TrueArg, &wrap, &g_FalseArg, &with, &mode, o, o, o, o);
  // These two variants carry strings, which have to be released after the call; the others hold
  // plain numbers.
  VariantClear(&text);
  VariantClear(&with);
  return found != 0;
}

void TagFinder::Replace(const char* tag, const CString& value) {
  // A value that held its own tag would be found again for ever.
  CString text = value;
  text.Replace(tag, "");
  while (Execute(tag, &text)) {
  }
}

// Word limits the replacement text of a find to 255 characters, and setting the selection's text
// avoids that limit. This needs a finder made on the selection: a find on a range moves the range,
// and the value would land wherever the selection happens to be.
void TagFinder::Select(const char* tag, const CString& value) {
  CString text = value;
  text.Replace(tag, "");
  while (Execute(tag, nullptr)) WordDispSetText(*word_.Selection, text);
}

bool TagFinder::FindOnce(const char* tag) { return Execute(tag, nullptr); }

bool FindDocumentTable(WordSession& word, int k, WordDriver& table) {
  WordDriver tables(WordDispGet6(*word.Document));
  if (WordDispGetCount(tables) < k) return false;
  table.AttachDispatch(WordDispItem(tables, k));
  return true;
}

bool SelectionTable(WordSession& word, WordDriver& table) {
  WordDriver tables(WordDispGetTables(*word.Selection));
  if (WordDispGetCount(tables) < 1) return false;
  table.AttachDispatch(WordDispItem(tables, 1));
  return true;
}

// Moves the selection to the given row, so a caller that still needs its old selection has to get
// it first.
void InsertRowBelow(WordSession& word, WordDriver& table, int row) {
  WordDriver rows(WordDispGet101(table));
  WordDriver current(WordDispItem2(rows, row));
  WordDispSelect(current);
  VARIANT one = ArgLong(1);
  WordDispCall537(*word.Selection, &one);
}

void DeleteRow(WordDriver& table, int row) {
  try {
    WordDriver rows(WordDispGet101(table));
    WordDriver current(WordDispItem2(rows, row));
    WordDispCall200(current);
  } catch (const COleDispatchException&) {
  }
}

// The counters go up before use, so they name the last line written: with row 2 and number 0, the
// first line fills row 3 as number 1. That row must already exist; the row inserted below it
// serves the next line, and one stays empty after the last.
void AmountLines::Line(const CString& text, CellStyle textStyle, std::optional<double> debit,
                       std::optional<double> credit, CellStyle amountStyle) {
  ++row_;
  ++number_;
  InsertRowBelow(word_, table_, row_);
  CString number;
  number.Format("%d", number_);
  WordPutCell(table_, number, 1, row_, 0, 0, 0, 0, 0);
  WordPutCell(table_, text, 2, row_, 0, textStyle.bold, textStyle.italic, textStyle.underline, 0);
  const std::optional<double> amounts[] = {debit, credit};
  for (int c = 0; c < 2; ++c) {
    // An absent amount leaves its cell untouched, whereas 0.0 is written as an amount.
    if (!amounts[c]) continue;
    WordPutCell(table_, FormatMoney(*amounts[c]), 3 + c, row_, 0, amountStyle.bold, amountStyle.italic,
                amountStyle.underline, 0);
  }
}

// With accrued 150 and paid 100 the debit column gets 50; with the two swapped, the credit column
// gets 50.
void AmountLines::Balance(const CString& text, CellStyle style, double accrued, double paid, bool zeroOtherSide,
                          bool zeroWhenEqual, CellStyle amountStyle) {
  const std::optional<double> zero = 0.0;
  if (accrued > paid) {
    Line(text, style, accrued - paid, zeroOtherSide ? zero : std::nullopt, amountStyle);
  } else if (paid > accrued) {
    Line(text, style, zeroOtherSide ? zero : std::nullopt, paid - accrued, amountStyle);
  } else if (zeroWhenEqual) {
    Line(text, style, zero, zero, amountStyle);
  } else {
    Line(text, style, std::nullopt, std::nullopt, amountStyle);
  }
}

std::vector<CString> BalanceOktmoCodes(const C_AS2_History& table) {
  std::vector<CString> codes;
  for (int g : {0, 1, 2, 3, 4, 7})
    for (const _HIST_OKTMO& node : table.groups[g].nodes) AddUniqueString(codes, node.oktmo);
  return codes;
}

double NodeBalance(const _HIST_OKTMO& node) {
  double balance = 0;
  node.sum_balance(balance, 0, 0);
  return balance;
}

void ForEachDebt(const C_AS2_History& table,
                 const std::function<void(int group, const _HIST_OKTMO& node, double balance)>& take) {
  for (const CString& code : BalanceOktmoCodes(table)) {
    // Group 0 takes part in the order of the codes but its nodes are not passed on, so a code
    // found only there yields no call.
    for (int g : {1, 2, 3, 4, 7}) {
      for (const _HIST_OKTMO& node : table.groups[g].nodes) {
        if (node.oktmo != code) continue;
        const double balance = NodeBalance(node);
        if (balance >= 0.01) take(g, node, balance);
      }
    }
  }
}

// When the record already has an open window, own_ stays null and Close leaves that window alone.
// The record is held by reference and must outlive this object.
WriterWait::WriterWait(EnterprisePaymentData& record, const char* text) : record_(record) {
  if (record_.wait && record_.wait->GetSafeHwnd()) return;
  own_ = new CWaitDlg(nullptr);
  own_->Create(IDD_WAIT, nullptr);
  own_->ShowWindow(SW_SHOW);
  own_->m_Title.SetWindowText(text);
  own_->UpdateWindow();
  record_.wait = own_;
}

WriterWait::~WriterWait() { Close(); }

bool WriterWait::open() const { return record_.wait && record_.wait->GetSafeHwnd(); }

void WriterWait::Step(const char* text) {
  if (!open()) return;
  record_.wait->m_Title.SetWindowText(text);
  PumpPendingMessages();
}

void WriterWait::Row(const char* text) {
  if (!open()) return;
  record_.wait->m_Detail.SetWindowText(text);
  PumpPendingMessages();
}

void WriterWait::Count(int count) {
  if (!open()) return;
  CString text;
  text.Format("%d", count);
  record_.wait->m_Count.SetWindowText(text);
}

void WriterWait::Close() {
  if (!own_) return;
  if (own_->GetSafeHwnd()) own_->DestroyWindow();
  delete own_;
  own_ = nullptr;
  // Cleared so that the record does not keep a pointer to the deleted window.
  record_.wait = nullptr;
}

CString OfficeNameGenitive() {
  const char* fallback = "Межрегионального управления Росприроднадзора";
  const CString ini = g_ProgramFolder + "vorun.ini";
  if (!FileExists(ini)) return fallback;
  return GetPrivateProfileString("DOCUMENTS", "office_genitive", fallback, ini);
}

CString ExecutorText(const CString& name) {
  if (_PODRINFO.ubp_isp_tel.IsEmpty()) return name;
  CString text;
  text.Format("%s, %s", name.GetString(), _PODRINFO.ubp_isp_tel.GetString());
  return text;
}

void FillExecutorPhone(TagFinder& tags) {
  // The whole clause must go before the bare tag is filled; in the other order the clause would no
  // longer match and ", тел. " would stay in the text.
  if (_PODRINFO.ubp_isp_tel.IsEmpty()) tags.Replace(", тел. #ISPPHONE#", "");
  tags.Replace("#ISPPHONE#", _PODRINFO.ubp_isp_tel);
}

bool CheckDocumentPeriod(EnterprisePaymentData& doc) {
  // Year and quarter become one number: the fourth quarter of 2023 gives 20234, below 20241 for
  // the first of 2024.
  if (doc.E_AY * 10 + doc.E_AK < doc.S_AY * 10 + doc.S_AK) {
    AfxMessageBox("Период не корректный!", MB_OK);
    return false;
  }
  if (doc.E_AY - doc.S_AY > 10) {
    AfxMessageBox("Период больше 10 лет!\n\nВывод последних 10 лет.", MB_OK);
    // For 2010 to 2024 the start year becomes 2014, while the start quarter stays. The record
    // itself changes, so read the period only after this check.
    doc.S_AY = static_cast<int16_t>(doc.E_AY - 10);
  }
  return true;
}

void CloseWithoutTable(WordSession& word) {
  AfxMessageBox("В шаблоне документа нет таблицы для заполнения!", MB_OK);
  word.Close("", true);
}

CString SettlementOutputName(const EnterprisePaymentData& doc, const char* form) {
  return OutputName(form, doc.key, doc.EI, doc.D);
}

void ShowAndRelease(EnterprisePaymentData& doc, const CString& outputPath, bool save, const char* form) {
  WordSession& word = doc.word.get();
  word.ShowApp(SettlementOutputName(doc, form));
  word.Close(doc.U != 0 && save ? outputPath : CString(), false);
}
