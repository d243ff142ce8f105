/*
 * Builds the reconciliation act by KBK in Word from three history tables: the opening balance
 * before the period, the period itself, and the whole range up to its end. CollectDocumentHistory
 * fills the tables, FillActHeader writes the title part, and FillActKindSection appends one
 * section per kind, reading the tables without changing them. Where a function takes a wait
 * window, a null one lets it run without progress lines or cancelling. With a window, work stops
 * at the next check once g_bKeepRunning is 0, so MakeReconciliationAct sets it to 1 first.
 */
#include "documents/settlement/reconciliation_act.h"

#include <cmath>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "common/text_utils.h"
#include "contracts/document_text.h"
#include "documents/settlement/document_tags.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "office/word_cell_writers.h"
#include "office/word_session.h"
#include "platform/ui_services.h"
#include "refbooks/coef_ref.h"
#include "refbooks/podr_info.h"

namespace reconciliation_act {

enum Table { kIncoming = 0, kPeriod = 1, kWhole = 2 };

// kind is the number the caller asks for and the act prints; entry is the position in a history
// table's groups; step is the text for the wait window.
struct KindStep {
  int kind;
  int entry;
  const char* step;
};
constexpr KindStep kKinds[] = {{1, 1, "2.1 Формирование отчета. Стационарные"},
                               {2, 2, "2.2 Формирование отчета. Передвижные"},
                               {3, 3, "2.3 Формирование отчета. Сбросы"},
                               {4, 4, "2.4 Формирование отчета. Отходы"},
                               {5, 5, "2.5 Формирование отчета. KBK_IV"},
                               {7, 7, "2.5 Формирование отчета. KBK_IV"}};

// The sums of a kind entry or an OKTMO group, of one quarter or (year 0) of all.
template <class Node>
double Accrued(const Node& node, int y = 0, int q = 0) {
  double v = 0;
  node.sum_nach(v, static_cast<int16_t>(y), static_cast<int16_t>(q));
  return v;
}
template <class Node>
double Paid(const Node& node, int y = 0, int q = 0) {
  double v = 0;
  node.sum_pl(v, static_cast<int16_t>(y), static_cast<int16_t>(q));
  return v;
}
template <class Node>
double Balance(const Node& node, int y = 0, int q = 0) {
  // A positive balance is a debt and a negative one an overpayment, as ClosingSentence words it.
  double v = 0;
  node.sum_balance(v, static_cast<int16_t>(y), static_cast<int16_t>(q));
  return v;
}

// The continue flag, read only while the wait window is open.
bool Stopped(WriterWait* wait) { return wait && wait->open() && g_bKeepRunning == 0; }

// Writes one kind's section. It holds references into the document's history tables, so they must
// be filled before it is made and not rebuilt while it works; FillActKindSection uses it as a
// temporary for one Write call.
class Section {
 public:
  Section(EnterprisePaymentData& doc, const KindStep& kind, WriterWait* wait)
      : doc_(doc), word_(doc.word.get()), kind_(kind), wait_(wait),
        incoming_(doc.settlement.hist_tables[kIncoming].groups[kind.entry]),
        period_(doc.settlement.hist_tables[kPeriod].groups[kind.entry]),
        whole_(doc.settlement.hist_tables[kWhole].groups[kind.entry]) {}
  bool Write();

 private:
  // The wait window's step or row line, then the cancel check; false when stopped.
  bool Step(const CString& text, bool row = true) {
    if (wait_) row ? wait_->Row(text) : wait_->Step(text);
    return !Stopped(wait_);
  }
  void Tags();
  bool Quarters(AmountLines& lines, const _HIST_OKTMO& g);
  void ClosingSentence();

  EnterprisePaymentData& doc_;
  WordSession& word_;
  const KindStep& kind_;
  WriterWait* wait_;
  const _HIST_KBK& incoming_;
  const _HIST_KBK& period_;
  const _HIST_KBK& whole_;
};

void Section::Tags() {
  TagFinder tags(word_);
  CString number;
  number.Format("%d", kind_.kind);
  tags.Replace("#RAZD_N#", number);
  tags.Replace("#KBK_NAME#", period_.name);
  tags.Replace("#KBK_COD#", period_.kbk);
  // A head without an OKTMO filter or a KPP leaves their captions out, not empty.
  if (doc_.M.IsEmpty()) tags.Replace("; ОКТМО: #OKTMO_COD#", "");
  // The whole caption has to go before the bare tag is replaced below; the other way round its
  // text would no longer be found.
  if (doc_.KPP.IsEmpty()) tags.Replace("; КПП: #KPP_COD#", "");
  tags.Replace("#OKTMO_COD#", doc_.M);
  tags.Replace("#KPP_COD#", doc_.KPP);
  tags.Select("#ORGNAME_P#", doc_.N);
  tags.Select("#RPN_NAME#", _KOEF_DEFAULT.d_ter_rtn);
  tags.Replace("#RPN_R_DOL#", _PODRINFO.ubp_ruk_dol);
  tags.Replace("#RPN_R_FIO#", _PODRINFO.ubp_ruk);
  tags.Replace("#RPN_I_DOL#", _PODRINFO.ubp_isp_dol);
  tags.Replace("#RPN_I_FIO#", _PODRINFO.ubp_isp);
  // Replaced last: tag searches move the selection, and Write takes the table from it straight
  // afterwards.
  tags.Replace("#T#", "");
}

CString Oktmo(const char* format, const _HIST_OKTMO& g) {
  CString text;
  text.Format(format, g.oktmo.GetString());
  return text;
}

// Writes each quarter of the document's period for one OKTMO: a heading, its operations and its
// balance. False means only that the user stopped the work, and the caller then gives up the
// section.
bool Section::Quarters(AmountLines& lines, const _HIST_OKTMO& g) {
  PeriodRange range;
  range.BuildPeriodList(doc_.S_AY, doc_.S_AK, doc_.E_AY, doc_.E_AK);
  for (const PeriodKey& key : range.periods) {
    const int y = key.year, q = key.quarter;
    CString text;
    text.Format("Строка %ld Период: %d кв. %dг", static_cast<long>(lines.row()), q, y);
    if (!Step(text)) return false;
    // A list entry with quarter 5 moves the wait window on but puts no lines in the act.
    if (q == 5) continue;
    const double paid = Paid(g, y, q), accrued = Accrued(g, y, q), balance = Balance(g, y, q);
    text.Format("%d кв. %dг\nОперации:", q, y);
    lines.Line(text, kPlain);
    // With SOKR at 1 the quarter gets one accrued and one paid sum. Otherwise each accrual and
    // payment has a line of its own, the accruals of all KPPs first and then the payments, hence
    // the two passes.
    if (doc_.SOKR == 1) {
      lines.Line("Начислено", kItalic, accrued, std::nullopt, kItalic);
      lines.Line("Оплачено", kItalic, std::nullopt, paid, kItalic);
    } else {
      // Shared by both passes: the zero lines further down appear only when the quarter has
      // neither accruals nor payments. One payment is enough to leave them out.
      bool any = false;
      for (const _HIST_KPP& kpp : g.kpps) {
        for (const _HIST_PERIOD& node : kpp.periods) {
          if (node.year != y || node.quarter != q) continue;
          for (const _HIST_ITEM& item : node.nach_items) {
            text.Format("Начислено объект №%.4ld", static_cast<long>(item.src_number));
            CString line;
            line.Format("Строка %ld %s", static_cast<long>(lines.row()), text.GetString());
            if (!Step(line)) return false;
            lines.Line(text, kItalic, item.amount, std::nullopt, kItalic);
            any = true;
          }
        }
      }
      for (const _HIST_KPP& kpp : g.kpps) {
        for (const _HIST_PERIOD& node : kpp.periods) {
          if (node.year != y || node.quarter != q) continue;
          for (const _HIST_ITEM& item : node.pl_items) {
            text.Format("Опл. ПП №%ld от %s", static_cast<long>(item.number), item.date.Format("%d.%m.%Y").GetString());
            lines.Line(text, kItalic, std::nullopt, item.amount, kItalic);
            any = true;
          }
        }
        PumpPendingMessages();
      }
      if (!any) {
        lines.Line("Начислено", kItalic, 0.0, std::nullopt, kItalic);
        lines.Line("Оплачено", kItalic, std::nullopt, 0.0, kItalic);
      }
    }
    text.Format("Сальдо за %d кв. %dг", q, y);
    // Below one kopeck both columns show zero, so that rounding left in the sums, such as 0.004,
    // does not print as a balance.
    if (std::fabs(balance) < 0.01)
      lines.Line(text, kPlain, 0.0, 0.0);
    else
      lines.Balance(text, kPlain, accrued, paid, false, false, kPlain);
  }
  return true;
}

void Section::ClosingSentence() {
  // Taken from the whole range, like the closing balance of the table, and not from the period's
  // turnovers. An overpayment is worded without its minus: -12.50 reads as an overpayment of
  // 12.50.
  const double balance = Balance(whole_);
  const CString date = FormatDateInWords(doc_.D);
  CString text;
  if (balance == 0)
    text.Format("%s за %s задолженность отсутствует", date.GetString(), doc_.N.GetString());
  else if (balance > 0)
    text.Format("%s за %s числится задолженность на общую сумму %s рублей", date.GetString(), doc_.N.GetString(),
                FormatMoney(balance).GetString());
  else
    text.Format("%s за %s числится переплата на общую сумму %s рублей", date.GetString(), doc_.N.GetString(),
                FormatMoney(-balance).GetString());
  TagFinder tags(word_);
  tags.Select("#SALDO_NOTE#", text);
  tags.Replace("#ISPNAME#", doc_.O);
  FillExecutorPhone(tags);
}

// False means that the user stopped the work, that there was nothing to write or that no table was
// found in the inserted section; FillActKindSection passes it on without telling these apart.
bool Section::Write() {
  if (!Step("2.1 Формирование отчета. Титульный лист", false) || !Step(kind_.step, false)) return false;
  if (incoming_.nodes.empty() && period_.nodes.empty()) return false;
  // A kind without operations in the period still gets a section when it brings in a balance:
  // 150.00 does, 0.004 does not.
  if (period_.nodes.empty() && std::fabs(Balance(incoming_)) < 0.01) return false;

  word_.GoToEnd();
  WordDispInsertFile(*word_.Selection, _template_patch + "rpn_t211.dot", &g_OptionalArg, &g_OptionalArg,
                     &g_OptionalArg, &g_OptionalArg);
  Tags();
  WordDriver table;
  if (!SelectionTable(word_, table)) return false;
  // The table moves into lines here; from now on it is reached only through lines.table().
  AmountLines lines(word_, std::move(table), 2, 0);

  CString text;
  text.Format("Сальдо на начало %d кв. %dг.\nВ том числе:", doc_.S_AK, doc_.S_AY);
  lines.Balance(text, kBold, Accrued(incoming_), Paid(incoming_), false, true, kBold);
  if (wait_ && wait_->open()) wait_->Count(static_cast<int>(incoming_.nodes.size()));
  for (const _HIST_OKTMO& g : incoming_.nodes) {
    text.Format("Строка %ld ОКТМО: %s", static_cast<long>(lines.row()), g.oktmo.GetString());
    if (!Step(text)) return false;
    if (Balance(g) == 0) continue;
    lines.Balance(Oktmo("ОКТМО %s", g), kPlain, Accrued(g), Paid(g), false, false, kPlain);
  }
  text.Format("За сверяемый период\n(с %d кв. %dг. по %d кв. %dг.)", doc_.S_AK, doc_.S_AY, doc_.E_AK, doc_.E_AY);
  lines.Line(text, kBold);
  for (const _HIST_OKTMO& g : period_.nodes) {
    text.Format("Строка %ld ОКТМО: %s", static_cast<long>(lines.row()), g.oktmo.GetString());
    if (!Step(text)) return false;
    lines.Line(Oktmo("ОКТМО %s\nВ том числе:", g), kBoldItalicUnderlined);
    if (!Quarters(lines, g)) return false;
  }

  // Turnovers are the period's own accruals and payments, without the opening balance. With 100
  // brought in, 50 accrued and 30 paid, they are 50 and 30, while the closing balance below, read
  // from the whole range, is 120.
  lines.Line("Обороты за сверяемый период\nВ том числе:", kBold, Accrued(period_), Paid(period_), kBold);
  for (const _HIST_OKTMO& g : period_.nodes) {
    lines.Line(Oktmo("ОКТМО %s", g), kPlain, Accrued(g), Paid(g));
    PumpPendingMessages();
  }

  text.Format("Сальдо на конец %d кв. %dг.\nВ том числе:", doc_.E_AK, doc_.E_AY);
  const double accrued = Accrued(whole_), paid = Paid(whole_);
  if (accrued == paid)
    lines.Line(text, kBold, 0.0, std::nullopt, kBold);
  else
    lines.Balance(text, kBold, accrued, paid, false, false, kBold);
  for (const _HIST_OKTMO& g : whole_.nodes) {
    PumpPendingMessages();
    // A settled OKTMO gets no line of its own, though its sums are already in the total above.
    if (std::fabs(Balance(g)) < 0.01) continue;
    lines.Balance(Oktmo("ОКТМО %s", g), kPlain, Accrued(g), Paid(g), false, false, kPlain);
  }
  DeleteRow(lines.table(), lines.row() + 1);
  ClosingSentence();
  return true;
}

}  // namespace reconciliation_act

bool CollectDocumentHistory(EnterprisePaymentData& doc, WriterWait* wait, bool checkAccruals) {
  // The payment history is checked before the tables are built. BuildDocumentTables can also be
  // called alone, to build them again from the same settlement.
  doc.settlement.CheckPaymentHistory(doc.key, doc.UPP);
  return BuildDocumentTables(doc, wait, checkAccruals);
}

bool BuildDocumentTables(EnterprisePaymentData& doc, WriterWait* wait, bool checkAccruals) {
  using namespace reconciliation_act;
  KbkSummary& block = doc.settlement;
  // The opening balance runs up to the quarter before the period: for a start in quarter 1 of 2020
  // that is quarter 4 of 2019.
  PrevQuarter(doc.S_AY, doc.S_AK, doc.prev_year, doc.prev_quarter);
  const std::vector<CString> oktmo = SplitSemicolonList(doc.M);
  // All three tables take the same filters and differ only in range and mode, so that their sums
  // can be set against each other in the act.
  auto collect = [&](Table t, int fy, int fq, int ly, int lq, int mode) {
    block.make_history(block.hist_tables[t], static_cast<uint16_t>(fy), static_cast<uint16_t>(fq),
                       static_cast<uint16_t>(ly), static_cast<uint16_t>(lq), static_cast<uint16_t>(doc.YBP),
                       static_cast<uint16_t>(doc.KBP), doc.KPP, oktmo, mode, static_cast<uint16_t>(doc.PTS),
                       static_cast<uint16_t>(doc.UZS));
  };
  // The whole-range build lists the unconfirmed payments again: those of an earlier
  // build of the same summary go first, so that a rebuild does not repeat them.
  std::erase_if(block.warnings, [](const CString& w) { return w.Left(4) == "51. "; });
  if (Stopped(wait)) return false;
  if (wait) wait->Step("1.1. Сбор данных. Входящее сальдо");
  collect(kIncoming, doc.YSS, doc.KSS, doc.prev_year, doc.prev_quarter, 0);
  // The last point at which a stop is noticed here. Once the period table is begun, the function
  // runs to its end and returns true.
  if (Stopped(wait)) return false;
  if (wait) wait->Step("1.2. Сбор данных. Отчетный период");
  collect(kPeriod, doc.S_AY, doc.S_AK, doc.E_AY, doc.E_AK, 1);
  // With a starting year set, the whole range begins there, else at the period: YSS 2016 and KSS 1
  // with a period of 2019 give 2016 to 2019, YSS 0 gives 2019 alone. check_nach gets the same
  // bounds.
  const int wholeYear = doc.YSS != 0 ? doc.YSS : doc.S_AY, wholeQuarter = doc.YSS != 0 ? doc.KSS : doc.S_AK;
  collect(kWhole, wholeYear, wholeQuarter, doc.E_AY, doc.E_AK, 2);
  // The incoming table built again after the accrual check would come out as it stands:
  // the builds since took the same sites' calculations and changed no payment that it
  // takes (the merged codes of its payments were set by its own build).
  if (checkAccruals)
    block.check_nach(static_cast<uint16_t>(wholeYear), static_cast<uint16_t>(wholeQuarter),
                     static_cast<uint16_t>(doc.E_AY), static_cast<uint16_t>(doc.E_AK));
  return true;
}

// Needs the template open and the whole-range table built, because the list of KBKs at the end is
// read from it.
void FillActHeader(EnterprisePaymentData& doc) {
  WordSession& word = doc.word.get();
  TagFinder tags(word);
  CString text;
  tags.Select("#RPN_NAME#", _KOEF_DEFAULT.d_ter_rtn);
  tags.Select("#ORGNAME_P#", doc.N);
  tags.Replace("#INN_P#", NoticeInnText(doc.key));
  if (!doc.KPP.IsEmpty()) text.Format(", КПП %s", doc.KPP.GetString());
  tags.Replace("#KPP_P#", text);
  tags.Replace("#ORGADRES_P#", doc.A);
  // text is used again and the next Format is conditional: without this, a document with no number
  // would print the KPP in its place.
  text.Empty();
  if (!doc.EI.IsEmpty()) text.Format("№ %s", doc.EI.GetString());
  tags.Replace("#D_NOM#", text);
  tags.Replace("#FL_RPN#", ExecutorText(doc.O));
  text.Empty();
  if (!doc.OFL.IsEmpty()) {
    if (doc.OFP.IsEmpty())
      text = doc.OFL;
    else
      text.Format("%s, %s", doc.OFL.GetString(), doc.OFP.GetString());
  }
  // Without the payer's person the clause that names him goes.
  if (text.IsEmpty()) tags.Replace("От плательщика: #FL_P#", "");
  tags.Replace("#FL_P#", text);
  text.Format("за период с %d кв. %dг. по %d кв. %dг.", doc.S_AK, doc.S_AY, doc.E_AK, doc.E_AY);
  tags.Replace("#AKT_PERIOD#", text);
  tags.Replace("#DOC_DATA#", "по состоянию на: " + FormatDateInWords(doc.D));
  tags.Replace("#T#", "");

  WordDriver table;
  if (!SelectionTable(word, table)) return;
  const C_AS2_History& whole = doc.settlement.hist_tables[reconciliation_act::kWhole];
  int r = 1;
  for (int e : {0, 1, 2, 3, 4, 7, 5}) {
    const _HIST_KBK& entry = whole.groups[e];
    if (entry.nodes.empty()) continue;
    ++r;
    InsertRowBelow(word, table, r);
    WordPutCell(table, entry.name, 1, r, 0, 0, 0, 0, 0);
    WordPutCell(table, entry.kbk, 2, r, 0, 0, 0, 0, 0);
  }
  DeleteRow(table, r + 1);
}

// A kind that is not in kKinds, such as 6, returns false and leaves the document as it is.
bool FillActKindSection(EnterprisePaymentData& doc, int kind, WriterWait* wait) {
  using namespace reconciliation_act;
  for (const KindStep& step : kKinds)
    if (step.kind == kind) return Section(doc, step, wait).Write();
  return false;
}

// Call it when all text is in place; pages added later would not be in the printed number.
void WordFillPageCount(WordSession& word) {
  const long pages = WordDispCall118(*word.Document, 2, &g_OptionalArg);
  CString text;
  text.Format("%ld", pages);
  TagFinder(word).Replace("#NL#", text);
}

void MakeReconciliationAct(EnterprisePaymentData& doc, const CString& templatePath, const CString& savePath,
                           bool save) {
  if (!CheckDocumentPeriod(doc)) return;
  // The flags and the wait window go back on every way out.
  struct Flags {
    // Set before the first check for a stop, which would take a leftover 0 as a cancel. flags is
    // declared before wait, so the wait window is destroyed first and the flags are reset after
    // it.
    Flags() {
      g_bKeepRunning = 1;
      g_bBatchMode = 0;
    }
    ~Flags() {
      g_bKeepRunning = 0;
      g_bBatchMode = 0;
    }
  } flags;
  WriterWait wait(doc, "1. Сбор данных.");
  if (!CollectDocumentHistory(doc, &wait, true)) return;
  WordSession& word = doc.word.get();
  if (!word.Open(templatePath)) {
    wait.Close();
    AfxMessageBox("Невозможно запустить MS Word!", MB_OK);
    return;
  }
  FillActHeader(doc);
  // The results are not looked at: a kind with nothing to write is passed over, and after a stop
  // each remaining kind returns at its first step while the wait window is open. What has been
  // written is still shown. The order, 7 before 5, is that of the header's list.
  for (int kind : {1, 2, 3, 4, 7, 5}) FillActKindSection(doc, kind, &wait);
  WordFillPageCount(word);
  ShowAndRelease(doc, savePath, save, "Акт сверки по КБК");
}
