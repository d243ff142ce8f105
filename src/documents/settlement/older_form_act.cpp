/*
 * Fills a Word template with a reconciliation act: header tags first, then the rows of a table,
 * then the closing paragraphs. WriteOlderFormAct recomputes the settlement and opens the template
 * before a single Writer adds the quarters one by one, gathering the turnover in its accrued and
 * paid members. LEV sets how deep a quarter is broken down, and SOKR puts two summary lines in
 * place of the single records. Closing turns the turnover into the final balance in those same
 * members, so the turnover line has to come before it and the balance paragraphs after it.
 */
#include "documents/settlement/older_form_act.h"

#include "common/codes.h"
#include "common/legal_forms.h"
#include "common/number_format.h"
#include "documents/settlement/document_tags.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "office/word_session.h"
#include "payments/settlement/kbk_summary.h"
#include "refbooks/oktmo_spr.h"

namespace older_form_act {

// Slightly under 0.01, so that a sum of exactly one kopeck still passes when its binary value
// falls a little short.
constexpr double kKopeck = 0.009;

// Every record the act's sums count is a line of it, so that its lines add up to its
// balances: the accruals of every group, the payments of ПНВОС to ТКО (those of the
// other payments count in no sum of the act).
bool PaymentsCount(int group) { return group <= kGroupMunicipal; }
// g must be the position of this group in its table, because the position alone decides whether
// the payments count.
double PaidOf(const KbkGroup& group, int g) { return PaymentsCount(g) ? group.PaymentsTotal() : 0.0; }

// The records of the quarters' tables filed anew by the eight digits of OKTMO the act
// prints: the payments and the charges of one municipality stand in one table, though
// the settlement keys the charges by the formation's eight digits and a payment by the
// head's eleven.
void FileByPrintedOktmo(const SettlementQuarter& from, SettlementQuarter& into) {
  // Records are added to what into already holds; DetailSection relies on this to gather several
  // quarters in one object. The loops copy each record, so the settlement keeps its full codes.
  for (const KbkGroupTable& t : from.tables) {
    for (PaymentRecord p : t.payments) {
      p.M = p.M.Left(8);
      into.AddPayment(p);
    }
    for (_ACCRUAL_REC r : t.accruals) {
      // A charge code is cut to eight characters and padded back to eleven, while a payment code
      // stays at eight. The two lengths belong together: changing one alone can split a
      // municipality into two tables.
      r.M = PadCodeRight(r.M.Left(8), 11);
      into.AddAccrual(r);
    }
  }
}

CString PeriodText(int year, int quarter) {
  CString text;
  text.Format("%d г %d кв", year, quarter);
  return text;
}

class Writer {
 public:
  // The document is held by reference and must outlive the writer; the table handle is moved in.
  Writer(EnterprisePaymentData& doc, WordDriver table, int row, int number)
      : doc_(doc), lines_(doc.word.get(), std::move(table), row, number) {}

  void QuarterSection(int year, int quarter);
  void DetailSection();
  void Closing();
  AmountLines& lines() { return lines_; }

  // Turnover of the quarters written so far. The opening balance is not part of it until Closing
  // runs.
  double accrued = 0, paid = 0;

 private:
  void OktmoBalances(const SettlementQuarter& quarter);
  void KbkBalances(const KbkGroupTable& table);
  void TableAccrualLines(const KbkGroupTable& table);
  void TablePaymentLines(const KbkGroupTable& table);
  void GroupAccrualLines(const KbkGroup& group);
  void GroupPaymentLines(const KbkGroup& group);
  void ShortLines(double accruedSum, double paidSum);
  void BalanceRow(const CString& text, CellStyle style, double a, double p) {
    lines_.Balance(text, style, a, p, true, true, style);
  }

  EnterprisePaymentData& doc_;
  AmountLines lines_;
};

void Writer::QuarterSection(int year, int quarter) {
  SettlementQuarter settled, tables;
  doc_.settlement.GetQuarter(static_cast<int16_t>(year), static_cast<int16_t>(quarter), settled);
  FileByPrintedOktmo(settled, tables);
  double a = 0, p = 0;
  for (const KbkGroupTable& t : tables.tables) {
    a += t.AccrualsTotal();
    p += t.PaymentsTotal(0);
  }
  // Added whatever LEV is, so the depth of the breakdown does not alter the balances. With LEV 0 a
  // quarter is just its balance row.
  accrued += a;
  paid += p;
  if (doc_.LEV == 1) {
    if (doc_.SOKR != 0) {
      ShortLines(a, p);
    } else {
      // All municipalities' accruals come before the first payment. At LEV 2 the two alternate by
      // municipality instead, each pair followed by its subtotal.
      for (const KbkGroupTable& t : tables.tables) TableAccrualLines(t);
      for (const KbkGroupTable& t : tables.tables) TablePaymentLines(t);
    }
  } else if (doc_.LEV >= 2) {
    OktmoBalances(tables);
  }
  CString text;
  text.Format("Сальдо за %d кв. %dг ", quarter, year);
  BalanceRow(text, kBoldUnderlined, a, p);
}

void Writer::OktmoBalances(const SettlementQuarter& quarter) {
  for (const KbkGroupTable& t : quarter.tables) {
    // These are the same totals that QuarterSection adds up over the same tables, so the subtotals
    // agree with the quarter's balance row.
    const double a = t.AccrualsTotal(), p = t.PaymentsTotal(0);
    if (doc_.LEV == 2) {
      if (doc_.SOKR != 0) {
        ShortLines(a, p);
      } else {
        TableAccrualLines(t);
        TablePaymentLines(t);
      }
    } else {
      // Reached for LEV 3 and above; here the lines are split further by KBK, and the
      // municipality's subtotal still follows them.
      KbkBalances(t);
    }
    CString text;
    text.Format("Сальдо: ОКТМО %s", t.oktmo.Left(8).GetString());
    BalanceRow(text, kBold, a, p);
  }
}

void Writer::KbkBalances(const KbkGroupTable& table) {
  for (int g = 0; g < kKbkGroupCount; ++g) {
    const KbkGroup& group = table.groups[g];
    const double a = group.AccrualsTotal(), p = PaidOf(group, g);
    // Left out only when neither sum is above the threshold: 0.00 accrued with 0.01 paid keeps its
    // row. A group whose payments do not count has p = 0, so without accruals it is left out
    // however much was paid.
    if (a <= kKopeck && p <= kKopeck) continue;
    if (doc_.SOKR != 0) {
      ShortLines(a, p);
    } else {
      GroupAccrualLines(group);
      if (PaymentsCount(g)) GroupPaymentLines(group);
    }
    CString text;
    text.Format("Сальдо: КБК %s %s", group.name.GetString(), group.kbk.GetString());
    lines_.Balance(text, kBoldItalic, a, p, true, false, kBoldItalic);
  }
}

void Writer::TableAccrualLines(const KbkGroupTable& table) {
  for (const KbkGroup& group : table.groups) GroupAccrualLines(group);
}

void Writer::TablePaymentLines(const KbkGroupTable& table) {
  // Goes by index, unlike the accruals, because PaymentsCount judges a group by its position.
  for (int g = 0; g < kKbkGroupCount; ++g)
    if (PaymentsCount(g)) GroupPaymentLines(table.groups[g]);
}

void Writer::GroupAccrualLines(const KbkGroup& group) {
  for (const _ACCRUAL_REC& r : group.accruals) {
    CString text;
    // The object number is padded with zeros to four digits: 17 prints as 0017, while 12345 stays
    // whole.
    text.Format("Начислено объект №%.4ld", static_cast<long>(r.site_no));
    lines_.Line(text, kPlain, r.payable);
  }
}

void Writer::GroupPaymentLines(const KbkGroup& group) {
  for (const PaymentRecord& p : group.payments) {
    CString text;
    text.Format("Исполнено ПП №%ld от %s", static_cast<long>(p.PN), p.T.Format("%d.%m.%Y").GetString());
    // The line shows the difference, so DP 1000 and DS 200 print as 800. The accrued side is
    // passed as absent, not as zero.
    lines_.Line(text, kPlain, std::nullopt, p.DP - p.DS);
  }
}

void Writer::ShortLines(double accruedSum, double paidSum) {
  lines_.Line("- начислено:", kPlain, accruedSum);
  lines_.Line("- исполнено:", kPlain, std::nullopt, paidSum);
}

// Whether the quarter lies in the document's period.
bool InPeriod(const EnterprisePaymentData& doc, int year, int quarter) {
  // Only the two boundary years are tested, so a year outside the period passes and callers must
  // limit the years themselves. For 2018/3 to 2020/2, 2018/2 and 2020/3 are refused and 2019/1 is
  // accepted, but so is 2017/4.
  return !((year == doc.S_AY && quarter < doc.S_AK) || (year == doc.E_AY && quarter > doc.E_AK));
}

void Writer::DetailSection() {
  // One object collects the whole period, so a municipality gets a single line for all its
  // quarters. The lines repeat the turnover by municipality and are not added to accrued or paid
  // again.
  SettlementQuarter detail;
  for (const SettlementYear& y : doc_.settlement.year_recs) {
    if (y.year < doc_.S_AY || y.year > doc_.E_AY) continue;
    for (int q = 1; q <= 4; ++q) {
      if (!InPeriod(doc_, y.year, q)) continue;
      // Quarters are numbered from 1 and the array from 0.
      FileByPrintedOktmo(y.quarters[q - 1], detail);
    }
  }
  lines_.Line("детально:", kBoldUnderlined);
  for (const KbkGroupTable& t : detail.tables) {
    CString text;
    text.Format("ОКТМО %s", t.oktmo.Left(8).GetString());
    lines_.Line(text, kPlain, t.AccrualsTotal(), t.PaymentsTotal(0));
    if (doc_.LEV != 3) continue;
    for (int g = 0; g < kKbkGroupCount; ++g) {
      const KbkGroup& group = t.groups[g];
      // Decided by the presence of records, not by sums as in KbkBalances: a group whose records
      // cancel out is still listed. Payments that do not count do not keep a group in.
      if ((group.payments.empty() || !PaymentsCount(g)) && group.accruals.empty()) continue;
      text.Format(" - КБК %s %s", group.name.GetString(), group.kbk.GetString());
      lines_.Line(text, kPlain, group.AccrualsTotal(), PaidOf(group, g));
    }
  }
}

void Writer::Closing() {
  CString text;
  text.Format("Сальдо на конец %d кв. %d г.", doc_.E_AK, doc_.E_AY);
  if (doc_.HS != 0) {
    // With a turnover of 500 accrued and 300 paid, SSD 200 and SSK 50 give 700 and 350. The
    // members are changed for good, so a second call would add the opening balance twice.
    accrued += doc_.SSD;
    paid += doc_.SSK;
  }
  lines_.Balance(text, kBoldUnderlined, accrued, paid, false, false, kBoldUnderlined);
}

void HeaderTags(EnterprisePaymentData& doc) {
  TagFinder tags(doc.word.get());
  // For 2019/1 to 2019/3 the period reads "с 2019 г 1 кв по 2019 г 3 кв"; the two halves also fill
  // tags of their own.
  const CString start = PeriodText(doc.S_AY, doc.S_AK), end = PeriodText(doc.E_AY, doc.E_AK);
  CString period;
  period.Format("с %s по %s", start.GetString(), end.GetString());
  tags.Replace("#INNSTR#", NoticeInnText(doc.key));
  tags.Replace("#PERIOD#", period);
  tags.Replace("#PER_ST#", start);
  tags.Replace("#PER_END#", end);
  tags.Replace("#ORGNAME_P#", FormSob_ToFull(doc.N));
  tags.Replace("#ORGNAME#", doc.N);
  tags.Replace("#ORGADR#", doc.A);
  tags.Replace("#DOCDATA#", doc.D.Format("%d.%m.%Y"));
}

void BalanceParagraphs(EnterprisePaymentData& doc, double accrued, double paid) {
  const CString office = OfficeNameGenitive();
  const CString date = doc.D.Format("%d.%m.%Y");
  // Positive when the payer owes. 700 accrued and 350 paid give a debt of 350, the reverse an
  // overpayment of 350, and a difference of up to 0.01 either way keeps the no-debt text set
  // below.
  const double debt = accrued - paid;
  CString note, note1, note2;
  note.Format("По данным %s, по состоянию на  %s за %s задолженность отсутствует.", office.GetString(),
              date.GetString(), doc.N.GetString());
  if (debt > 0.01) {
    note.Format("По данным %s, по состоянию на  %s за %s числится задолженность в размере %s рублей.",
                office.GetString(), date.GetString(), doc.N.GetString(), FormatMoney(debt).GetString());
    // The paragraph breaks are part of the text, so without a debt note1 and note2 stay empty and
    // bring no blank paragraphs with them.
    note1.Format("\r\rНа основании действующего законодательства, Ваша организация обязана уплатить задолженность "
                 "в размере %s рублей в 30-ти дневный срок с момента получения настоящего требования.",
                 FormatMoney(debt).GetString());
    // The office is named in the genitive, as in the paragraphs above: not as the subject.
    note2.Format("\r\rВ случае, если настоящее требование будет оставлено без исполнения, со стороны %s будут "
                 "приняты все предусмотренные законодательством о плате за НВОС меры взыскания в судебном порядке.",
                 office.GetString());
  } else if (paid - accrued > 0.01) {
    note.Format("По данным %s, по состоянию на  %s за %s числится переплата в размере %s рублей", office.GetString(),
                date.GetString(), doc.N.GetString(), FormatMoney(paid - accrued).GetString());
  }
  TagFinder tags(doc.word.get());
  tags.Select("#SALDO_NOTE#", note);
  tags.Select("#NOTE_1#", note1);
  tags.Select("#NOTE_2#", note2);
  tags.Replace("#ISPNAME#", doc.O);
}

}  // namespace older_form_act

void WriteOlderFormAct(EnterprisePaymentData& doc, const CString& templatePath, const CString& outputPath,
                       bool save) {
  using namespace older_form_act;
  if (!CheckDocumentPeriod(doc)) return;
  // Has to run before any section is written: the quarters and year_recs that the Writer reads are
  // its result.
  doc.settlement.ComputeSettlement(doc.key, doc.UPP, doc.M, doc.OKATO, doc.KPP, 0, false);
  WordSession& word = doc.word.get();
  if (!word.Open(templatePath)) return;
  HeaderTags(doc);
  WordDriver table;
  if (!FindDocumentTable(word, 1, table)) {
    CloseWithoutTable(word);
    return;
  }
  Writer writer(doc, std::move(table), 2, 0);
  if (doc.HS != 0) {
    // The opening balance is only shown here; it enters the sums in Closing, under the same HS
    // condition.
    writer.lines().Line("Начальное сальдо на " + PeriodText(doc.S_AY, doc.S_AK), kPlain, doc.SSD, doc.SSK);
  }
  // The loop keeps the years within the period, as InPeriod requires.
  for (int year = doc.S_AY; year <= doc.E_AY; ++year)
    for (int quarter = 1; quarter <= 4; ++quarter)
      if (InPeriod(doc, year, quarter)) writer.QuarterSection(year, quarter);
  writer.lines().Line("Обороты за период", kBoldUnderlined, writer.accrued, writer.paid);
  if (doc.DET_OB != 0) writer.DetailSection();
  writer.Closing();
  BalanceParagraphs(doc, writer.accrued, writer.paid);
  ShowAndRelease(doc, outputPath, save, "Акт сверки");
}
