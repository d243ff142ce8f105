#include "documents/settlement/debt_letter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

// The balance of the group's node of the code; false when the group has none.
bool CodeBalance(const _HIST_KBK& group, const CString& code, double& balance) {
  bool found = false;
  balance = 0;
  for (const _HIST_OKTMO& node : group.nodes) {
    if (node.oktmo != code) continue;
    balance += NodeBalance(node);
    found = true;
  }
  return found;
}

}  // namespace debt_letter

double FillBalanceTable(WordSession& word, WordDriver& table, const C_AS2_History& closing,
                        const BalanceColumns& layout) {
  double grand = 0;
  int r = 2;
  for (const CString& code : BalanceOktmoCodes(closing)) {
    ++r;
    InsertRowBelow(word, table, r);
    WordPutCell(table, code, 1, r, 0, 0, 0, 0, 0);
    double rowTotal = 0;
    for (size_t c = 0; c < layout.columns.size(); ++c) {
      double cell = 0;
      bool any = false;
      for (int g : layout.columns[c]) {
        double balance = 0;
        if (!debt_letter::CodeBalance(closing.groups[g], code, balance)) continue;
        cell += balance;
        any = true;
      }
      rowTotal += cell;
      if (any) WordPutCell(table, FormatMoney(cell), static_cast<int>(c) + 2, r, 0, 0, 0, 0, 0);
    }
    for (int g : layout.hidden) {
      double balance = 0;
      if (debt_letter::CodeBalance(closing.groups[g], code, balance)) rowTotal += balance;
    }
    grand += rowTotal;
    WordPutCell(table, FormatMoney(rowTotal), static_cast<int>(layout.columns.size()) + 2, r, 0, 0, 0, 0, 0);
  }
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
  if (total == 0)
    text.Format("%s за %s задолженность отсутствует.", dateInWords.GetString(), name.GetString());
  else if (total > 0)
    text.Format("%s за %s числится задолженность на общую сумму %s рублей, в том числе:", dateInWords.GetString(),
                name.GetString(), FormatMoney(total).GetString());
  else
    text.Format("%s за %s числится переплата на общую сумму %s рублей, в том числе:", dateInWords.GetString(),
                name.GetString(), FormatMoney(-total).GetString());
  return text;
}

CString BuildDebtDetailText(const EnterprisePaymentData& doc) {
  const C_AS2_History& closing = doc.settlement.hist_tables[debt_letter::kClosingTable];
  const int kinds[] = {1, 2, 3, 4, 7};
  CString parts[5];
  double sum = 0;
  ForEachDebt(closing, [&](int group, const _HIST_OKTMO& node, double balance) {
    const int k = static_cast<int>(std::find(std::begin(kinds), std::end(kinds), group) - std::begin(kinds));
    sum += balance;
    CString part;
    part.Format("по ОКТМО %s на сумму %s рублей", node.oktmo.GetString(), FormatMoney(balance).GetString());
    if (!parts[k].IsEmpty()) parts[k] += ", ";
    parts[k] += part;
  });
  const CString date = FormatDateInWords(doc.D);
  CString text;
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
  double total = FillBalanceTable(word, table, doc.settlement.hist_tables[debt_letter::kClosingTable], layout);
  if (std::fabs(total) < 0.01) total = 0;
  const CString date = FormatDateInWords(doc.D);
  tags.Select("#DOLG_STR_DETAL#", BuildDebtDetailText(doc));
  tags.Select("#DOLG_STR#", DebtSentence(date, doc.N, total));
  const char* paragraphTags[] = {"#A1#", "#A2#", "#A3#", "#A4#", "#A5#", "#A6#", "#A7#"};
  for (int n = 1; n <= 7; ++n) {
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
