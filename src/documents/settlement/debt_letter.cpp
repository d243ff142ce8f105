/*
 * Fills a Word template with what a payer owes, once as a table and once as running text. Both
 * read the same closing history table and leave overpayments out, so their sums agree. The table
 * is filled before the debt sentence is written, because its grand total decides how that sentence
 * reads. The Word session belongs to the document record, and the remaining tags are filled from
 * that record's fields.
 */
#include "documents/settlement/debt_letter.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "contracts/document_text.h"
#include "documents/settlement/document_tags.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "office/word_cell_writers.h"
#include "office/word_session.h"
#include "platform/ui_services.h"

namespace debt_letter {

enum { kClosingTable = 2 };

// The debts of the group's nodes of the code, each a balance of a kopeck or more, as
// ForEachDebt takes them; false when the group owes nothing there.
bool CodeDebt(const _HIST_KBK& group, const CString& code, double& debt) {
  debt = 0;
  for (const _HIST_OKTMO& node : group.nodes) {
    const double balance = node.oktmo == code ? NodeBalance(node) : 0;
    // Overpaid nodes are skipped and not subtracted: balances of 50.00 and -30.00 under one code
    // make a debt of 50.00, not 20.00.
    if (balance >= 0.01) debt += balance;
  }
  return debt > 0;
}

}  // namespace debt_letter

double FillBalanceTable(WordSession& word, WordDriver& table, const C_AS2_History& closing,
                        const BalanceColumns& layout) {
  double grand = 0;
  // The counter is raised before a row is written, so the first code that owes lands in row 3, and
  // a skipped code leaves no gap.
  int r = 2;
  std::vector<double> cells(layout.columns.size());
  for (const CString& code : BalanceOktmoCodes(closing)) {
    double rowTotal = 0;
    for (size_t c = 0; c < layout.columns.size(); ++c) {
      // The cells are reused from code to code; without the reset a debt of the previous code
      // would be added to this one.
      cells[c] = 0;
      for (int g : layout.columns[c]) {
        double debt = 0;
        if (debt_letter::CodeDebt(closing.groups[g], code, debt)) cells[c] += debt;
      }
      rowTotal += cells[c];
    }
    // Hidden debts reach the row total alone, so the visible cells may add up to less: 100.00 in a
    // column and 40.00 hidden shows a total of 140.00.
    for (int g : layout.hidden) {
      double debt = 0;
      if (debt_letter::CodeDebt(closing.groups[g], code, debt)) rowTotal += debt;
    }
    // A code that owes nothing has no row.
    if (rowTotal <= 0) continue;
    ++r;
    InsertRowBelow(word, table, r);
    WordPutCell(table, code, 1, r, 0, 0, 0, 0, 0);
    for (size_t c = 0; c < cells.size(); ++c)
      if (cells[c] > 0) WordPutCell(table, FormatMoney(cells[c]), static_cast<int>(c) + 2, r, 0, 0, 0, 0, 0);
    grand += rowTotal;
    // Column 1 holds the code and the groups start at column 2, so with four group columns the
    // total stands in column 6.
    WordPutCell(table, FormatMoney(rowTotal), static_cast<int>(layout.columns.size()) + 2, r, 0, 0, 0, 0, 0);
  }
  // Steps from the last code row to the total row: 5 after two codes, 3 when nobody owes. No row
  // is inserted for it, so the table must already have one there.
  ++r;
  WordDriver rows(WordDispGet101(table));
  WordDriver total(WordDispItem2(rows, r));
  WordDispSelect(total);
  WordPutCell(table, layout.total_label, 1, r, 0, 1, 0, 1, 0);
  WordPutCell(table, FormatMoney(grand), static_cast<int>(layout.columns.size()) + 2, r, 0, 1, 0, 1, 0);
  return grand;
}

CString DebtSentence(const CString& dateInWords, const CString& name, double total) {
  CString text;
  if (total > 0)
    text.Format("%s за %s числится задолженность на общую сумму %s рублей, в том числе:", dateInWords.GetString(),
                name.GetString(), FormatMoney(total).GetString());
  else
    text.Format("%s за %s задолженность отсутствует.", dateInWords.GetString(), name.GetString());
  return text;
}

CString BuildDebtDetailText(const EnterprisePaymentData& doc) {
  const C_AS2_History& closing = doc.settlement.hist_tables[debt_letter::kClosingTable];
  // These are the group numbers in the order the text names them, and parts runs parallel to them:
  // group 7 has position 4 and collects in parts[4]. A group added to the debts needs an entry
  // here, a slot in parts and a longer loop below.
  const int kinds[] = {1, 2, 3, 4, 7};
  CString parts[5];
  double sum = 0;
  ForEachDebt(closing, [&](int group, const _HIST_OKTMO& node, double balance) {
    const int k = static_cast<int>(std::find(std::begin(kinds), std::end(kinds), group) - std::begin(kinds));
    sum += balance;
    CString part;
    part.Format("по ОКТМО %s на сумму %s рублей", node.oktmo.GetString(), FormatMoney(balance).GetString());
    // Debts of one group are joined by commas here, so its KBK and name are written once, ahead of
    // all its OKTMO codes.
    if (!parts[k].IsEmpty()) parts[k] += ", ";
    parts[k] += part;
  });
  const CString date = FormatDateInWords(doc.D);
  CString text;
  // The sum holds debts alone, so an overpayment elsewhere cannot bring about the no-debt
  // sentence.
  if (sum < 0.01) {
    text.Format("%s за %s задолженность отсутствует.", date.GetString(), doc.N.GetString());
    return text;
  }
  text.Format("%s за %s числится задолженность: ", date.GetString(), doc.N.GetString());
  bool first = true;
  for (int k = 0; k < 5; ++k) {
    if (parts[k].IsEmpty()) continue;
    const _HIST_KBK& group = closing.groups[kinds[k]];
    CString kind;
    kind.Format("КБК %s %s %s", group.kbk.GetString(), group.name.GetString(), parts[k].GetString());
    if (!first) text += ", ";
    text += kind;
    first = false;
  }
  // The parts are listed in the sentence itself: nothing follows it to be "в том числе".
  return text + ".";
}

void PrintDebtLetter(EnterprisePaymentData& doc) {
  WriterWait wait(doc, "Расчет суммы платежа.");
  CString period;
  period.Format("за период с %d кв. %dг. по %d кв. %dг.", doc.S_AK, doc.S_AY, doc.E_AK, doc.E_AY);
  WordSession& word = doc.word.get();
  if (!word.Open(_template_patch + "rpn_t2111.dot")) {
    // The wait is closed before the message, since leaving it to the end of the function would
    // keep it open until the user answers the box.
    wait.Close();
    AfxMessageBox("Невозможно запустить MS Word!", MB_OK);
    return;
  }
  TagFinder tags(word);
  tags.Replace("#T#", "");
  WordDriver table;
  if (!FindDocumentTable(word, 1, table)) {
    wait.Close();
    CloseWithoutTable(word);
    return;
  }
  // The mobile sources have no column of their own, yet their debts are listed and
  // counted in the totals.
  const BalanceColumns layout{{{1}, {3}, {4}, {7}}, {2}, "Общий итог"};
  const double total = FillBalanceTable(word, table, doc.settlement.hist_tables[debt_letter::kClosingTable], layout);
  const CString date = FormatDateInWords(doc.D);
  tags.Select("#DOLG_STR_DETAL#", BuildDebtDetailText(doc));
  tags.Select("#DOLG_STR#", DebtSentence(date, doc.N, total));
  const char* paragraphTags[] = {"#A1#", "#A2#", "#A3#", "#A4#", "#A5#", "#A6#", "#A7#"};
  for (int n = 1; n <= 7; ++n) {
    // A paragraph that is switched off still has its tag replaced, by empty text, so that the tag
    // does not stay in the letter. The paragraph break below is added just for text that is there,
    // which avoids blank lines for the others.
    const CString value = doc.ParagraphSwitch(n) != 0 ? doc.Paragraph(n) : CString();
    tags.Select(paragraphTags[n - 1], value);
    if (!value.IsEmpty()) WordDispInsertParagraphAfter(*word.Selection);
  }
  tags.Select("#ORGNAME_P#", doc.N);
  tags.Replace("#INN_P#", NoticeInnText(doc.key));
  tags.Replace("#ORGADRES_P#", doc.A);
  tags.Replace("#AKT_PERIOD#", period);
  tags.Select("#A_DOL#", doc.N10);
  tags.Select("#A_FIO#", doc.N11);
  tags.Replace("#ISPNAME#", doc.O);
  word.ShowApp(SettlementOutputName(doc, "Претензия"));
  word.Close("", false);
}
