/*
 * Fills a payer's demand to pay in Word and saves or shows it. PrintDemand drives the run: it
 * refuses what cannot be printed, collects the payment history, opens the template through
 * doc.word and hands the document to one of two fill functions. Both read the closing table in
 * doc.settlement, write its debts into table 1 of the template and then put texts in place of the
 * tags, since some of those texts carry the total that the table yields. They rely on the history
 * and the open template, so neither can run before those steps.
 */
#include "documents/settlement/demand_letters.h"

#include "common/codes.h"
#include "common/number_format.h"
#include "contracts/document_text.h"
#include "documents/settlement/debt_letter.h"
#include "documents/settlement/document_tags.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "documents/settlement/reconciliation_act.h"
#include "office/word_cell_writers.h"
#include "office/word_session.h"
#include "platform/ui_services.h"
#include "refbooks/coef_ref.h"

namespace demand_letters {

constexpr int kClosingTable = 2;
// In seconds: 30 * 24 * 3600 = 2592000.
constexpr int32_t kThirtyDays = 2592000;

// Counts from the document's own date D, not from the day of printing: a document of 1 March falls
// due on 31 March.
CTime DueDate(const EnterprisePaymentData& doc) { return CTime(doc.D.GetTime() + kThirtyDays); }

const char* const kNumberTags[] = {"#TN#", "#TY#", "#T4Y#", "#DN#", "#D4N#", "#D_NOM#"};

// A document entered by hand has no task: its phrases go, rather than print zeros.
void LeaveOutTheTask(TagFinder& tags, const EnterprisePaymentData& doc) {
  // A year above 2000 marks a real task. ComposeDemandNumbers makes the same test, so the phrases
  // kept and the numbers filled in agree.
  if (doc.T_Y > 2000) return;
  // The phrases are matched with their tags still in them, so this has to run before
  // FillNumberTags. Of the two footer phrases the longer goes first: the shorter is its beginning
  // and would break it up.
  tags.Replace("Задание #TN# от #T4Y# (#TY#), документ", "Документ");
  // Without a task the footer's code is the number alone, not the number three times.
  tags.Replace("#TN#/#TY#/#T4Y#/#DN#/#D4N#/", "");
  tags.Replace("#TN#/#TY#/#T4Y#/", "");
}

// Whether the document has a number a demand can carry: not empty, nor zeros only.
bool Numbered(const EnterprisePaymentData& doc) {
  CString number = doc.EI;
  number.Trim();
  // "000" ends empty and counts as no number, while "0012" becomes "12" and passes.
  number.TrimLeft('0');
  return !number.IsEmpty();
}

void FillNumberTags(TagFinder& tags, const DemandNumbers& n) {
  // Paired with kNumberTags by index, so a new tag needs its value at the same place here and a
  // higher loop bound.
  const CString* values[] = {&n.TN, &n.TY, &n.T4Y, &n.DN, &n.D4N, &n.D_NOM};
  for (int i = 0; i < 6; ++i) tags.Replace(kNumberTags[i], *values[i]);
}

}  // namespace demand_letters

// With EI "57", read as 57, and task 12 of 2023 the texts are TN "12", TY "23", T4Y "2023", DN
// "57", D4N "0057" and D_NOM "122357", which is the task number, the two-digit year and EI as
// entered, joined without separators.
DemandNumbers ComposeDemandNumbers(const EnterprisePaymentData& doc) {
  DemandNumbers n{"0", "0", "0", "0", "0", "0"};
  const int32_t number = ParseDocNumber(doc.EI);
  if (number != 0) {
    n.DN.Format("%ld", static_cast<long>(number));
    n.D4N.Format("%.4ld", static_cast<long>(number));
  } else {
    // A text that yields no number goes into both unchanged, without the padding to four digits.
    n.DN = n.D4N = doc.EI;
  }
  if (doc.T_Y > 2000) {
    n.TN.Format("%ld", static_cast<long>(doc.T_I));
    n.TY.Format("%d", doc.T_Y - 2000);
    n.T4Y.Format("%d", doc.T_Y);
    n.D_NOM.Format("%ld%d%s", static_cast<long>(doc.T_I), doc.T_Y - 2000, doc.EI.GetString());
  } else if (!doc.EI.IsEmpty()) {
    // Without a task the composed number is EI alone; with EI empty as well it stays "0".
    n.D_NOM = doc.EI;
  }
  return n;
}

bool FillDemandLetter(EnterprisePaymentData& doc) {
  WriterWait wait(doc, "Расчет суммы платежа.");
  WordSession& word = doc.word.get();
  CString period;
  // A set YSS makes the period start at quarter KSS of year YSS rather than at S_AK and S_AY; the
  // end is the same either way.
  if (doc.YSS != 0)
    period.Format("за период с %d кв. %d г. по %d кв. %d г.", doc.KSS, doc.YSS, doc.E_AK, doc.E_AY);
  else
    period.Format("за период с %d кв. %d г. по %d кв. %d г.", doc.S_AK, doc.S_AY, doc.E_AK, doc.E_AY);
  const CString date = FormatDateInWords(doc.D), due = FormatDateInWords(demand_letters::DueDate(doc));
  CString number;
  // An empty EI leaves the text empty, so that the tag goes without a lone "№" in its place.
  if (!doc.EI.IsEmpty()) number.Format("№ %s", doc.EI.GetString());
  TagFinder tags(word);
  tags.Replace("#T#", "");
  WordDriver table;
  if (!FindDocumentTable(word, 1, table)) return false;
  // Waste and municipal solid waste share column 5: the cell holds their sum.
  const BalanceColumns layout{{{1}, {2}, {3}, {4, 7}}, {}, "Всего"};
  // Filled before the texts below, because the debt sentence and the sum in the letter both repeat
  // the total returned here.
  const double total = FillBalanceTable(word, table, doc.settlement.hist_tables[demand_letters::kClosingTable], layout);
  tags.Select("#DOLG_STR#", DebtSentence(date, doc.N, total));
  tags.Replace("#D_NOM#", number);
  tags.Select("#ORGNAME_P#", doc.N);
  tags.Replace("#ORGADRES_P#", doc.A);
  tags.Select("#RPN_NAME#", _KOEF_DEFAULT.d_ter_rtn);
  tags.Select("#ORGNAME_P#", doc.N);
  tags.Replace("#DOC_DATA#", date);
  tags.Replace("#END_DATA#", due);
  tags.Replace("#INN_P#", NoticeInnText(doc.key));
  tags.Replace("#AKT_PERIOD#", period);
  tags.Replace("#STR_ITOG_SUM#", FormatMoney(total));
  tags.Replace("#ISPNAME#", doc.O);
  FillExecutorPhone(tags);
  return true;
}

bool FillItemisedDemand(EnterprisePaymentData& doc) {
  WordSession& word = doc.word.get();
  const DemandNumbers numbers = ComposeDemandNumbers(doc);
  const CString date = doc.D.Format("%d.%m.%Y") + "г";
  const CString due = demand_letters::DueDate(doc).Format("%d.%m.%Y") + "г";
  TagFinder tags(word);
  tags.Replace("#T#", "");
  WordDriver table;
  if (!FindDocumentTable(word, 1, table)) return false;
  const C_AS2_History& closing = doc.settlement.hist_tables[demand_letters::kClosingTable];
  double total = 0;
  long count = 0;
  // Row 1 is passed over as the heading. Each debt steps r on first, so three debts take rows 2 to
  // 4 and the total goes to row 5; with no debts the total stands in row 2.
  int r = 1;
  ForEachDebt(closing, [&](int group, const _HIST_OKTMO& node, double balance) {
    const _HIST_KBK& entry = closing.groups[group];
    total += balance;
    ++count;
    ++r;
    InsertRowBelow(word, table, r);
    CString position;
    position.Format("%ld.", count);
    WordPutCell(table, position, 1, r, 0, 0, 0, 0, 0);
    WordPutCell(table, entry.name, 2, r, 0, 0, 0, 0, 0);
    WordPutCell(table, FormatMoney(balance), 3, r, 0, 0, 0, 0, 0);
    WordPutCell(table, entry.kbk, 4, r, 0, 0, 0, 0, 0);
    WordPutCell(table, node.oktmo, 5, r, 0, 0, 0, 0, 0);
  });
  ++r;
  {
    WordDriver rows(WordDispGet101(table));
    WordDriver last(WordDispItem2(rows, r));
    WordDispSelect(last);
  }
  WordPutCell(table, "Итого", 2, r, 0, 1, 0, 1, 0);
  WordPutCell(table, FormatMoney(total), 3, r, 0, 1, 0, 1, 0);

  demand_letters::LeaveOutTheTask(tags, doc);
  demand_letters::FillNumberTags(tags, numbers);
  tags.Select("#ORGNAME_P#", doc.N);
  tags.Replace("#ORGADRES_P#", doc.A);
  tags.Select("#RPN_NAME#", _KOEF_DEFAULT.d_ter_rtn);
  tags.Replace("#DOC_DATA#", date);
  tags.Replace("#END_DATA#", due);
  tags.Replace("#INN_P#", NoticeInnText(doc.key));
  tags.Replace("#D_SUM#", FormatMoney(total));
  tags.Replace("#ISPNAME#", doc.O);

  WordDriver sections(WordDispGet58(*word.Selection));
  WordDriver section(WordDispItem(sections, 1));
  WordDriver footers(WordDispGet122(section));
  WordDriver footer(WordDispItem(footers, 1));
  WordDriver range(WordDispGet0(footer));
  // The footer is a range of its own and gets its own finder. The same two calls follow in the
  // same order as for the body.
  TagFinder footerTags(word, range);
  demand_letters::LeaveOutTheTask(footerTags, doc);
  demand_letters::FillNumberTags(footerTags, numbers);
  return true;
}

void PrintDemand(EnterprisePaymentData& doc, const CString& templatePath, const CString& outputPath, int type,
                 bool save) {
  if (type < 1 || type > 3) {
    AfxMessageBox("Тип требования не определен!", MB_OK);
    return;
  }
  // The itemised demand carries the document's number in its title and its footer: a
  // document without one is refused rather than sent as "№ 0"; a batch lists it among
  // the documents not made.
  if (type != 1 && !demand_letters::Numbered(doc)) {
    if (type == 2)
      AfxMessageBox("Требование без номера не формируется.\n\nУкажите номер документа («Документ №»).", MB_OK);
    return;
  }
  if (!CheckDocumentPeriod(doc)) return;
  WriterWait wait(doc, "Расчет суммы платежа.");
  CollectDocumentHistory(doc, nullptr, false);
  WordSession& word = doc.word.get();
  if (!word.Open(templatePath)) {
    // The wait window is closed before the message, so that it does not stay up behind the box.
    wait.Close();
    AfxMessageBox("Невозможно запустить MS Word!", MB_OK);
    return;
  }
  const bool filled = type == 1 ? FillDemandLetter(doc) : FillItemisedDemand(doc);
  wait.Close();
  if (!filled) {
    CloseWithoutTable(word);
  } else if (type == 3) {
    // A demand of a batch is saved where the batch asks and never shown.
    word.Close(outputPath, true);
  } else {
    ShowAndRelease(doc, outputPath, save, type == 1 ? "Требование" : "Требование по КБК");
  }
}
