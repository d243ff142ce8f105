// The penalty documents: the calculation on the caller's template and, after it, a
// demand (rpn_t501.dot) for every penalty row, each on a new page.

#include "common/codes.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "contracts/document_text.h"
#include "documents/settlement/document_tags.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "documents/settlement/reconciliation_act.h"
#include "office/word_cell_writers.h"
#include "office/word_session.h"
#include "platform/ui_services.h"
#include "refbooks/coef_ref.h"

namespace penalty_documents {

// A balance up to this limit counts as settled, so a leftover such as 0.004 does not become a
// debt, while one kopeck (0.01) still does.
constexpr double kDebtThreshold = 0.009;

// An overpayment prints as zero here, not as a negative debt: -12.50 and 0.004 both come out as
// FormatMoney(0.0).
CString PositiveMoney(double value) { return FormatMoney(value > kDebtThreshold ? value : 0.0); }

CString DayText(const CTime& date) { return date.Format("%d.%m.%Y"); }

void Put(WordDriver& table, const CString& text, int column, int row) {
  WordPutCell(table, text, column, row, 0, 0, 0, 0, 0);
}

// One line of a demand's table by its kind.
void PutDemandLine(WordDriver& table, const _HIST_ITEM& line, int n, int r) {
  CString number;
  number.Format("%d", n);
  Put(table, number, 1, r);
  // Columns 2 to 4 take an accrual, 5 and 6 a payment, and 7 the balance after either. A closing
  // line has only its note and date there; the days and the penalty below are written for every
  // kind.
  switch (line.kind) {
    case kRowAccrual:
      Put(table, line.note, 2, r);
      Put(table, FormatMoney(line.amount), 3, r);
      Put(table, DayText(line.date), 4, r);
      Put(table, FormatMoney(line.balance), 7, r);
      break;
    case kRowPayment:
      Put(table, FormatMoney(line.amount), 5, r);
      Put(table, DayText(line.date), 6, r);
      Put(table, FormatMoney(line.balance), 7, r);
      break;
    case kRowClosing:
      Put(table, line.note, 2, r);
      Put(table, DayText(line.date), 4, r);
      break;
    default:
      Put(table, "НЕ ОПРЕДЕЛЕН ТИП ПЛАТЕЖА!", 2, r);
      break;
  }
  CString days;
  days.Format("%ld", static_cast<long>(line.days));
  Put(table, days, 8, r);
  Put(table, FormatMoney(line.peni), 9, r);
}

}  // namespace penalty_documents

void EnterprisePaymentData::PrintPenaltyDocuments(const CString& templatePath, const CString& savePath, bool save) {
  WriterWait wait(*this, "Расчет суммы платежа.");
  // The settlement comes first, because BuildPenaltyTimeline reads its year records and payments
  // to fill penalty_rows. The calculation and the demands then both print from those rows.
  settlement.BuildYearSettlements(key, UPP, M, OKATO, KPP, AFD);
  BuildPenaltyTimeline();
  WordSession& session = word.get();
  if (!session.Open(templatePath)) {
    wait.Close();
    AfxMessageBox("Невозможно запустить MS Word!", MB_OK);
    return;
  }
  FillPenaltyCalculation();
  for (size_t i = 0; i < penalty_rows.size(); ++i) AppendPenaltyDemand(static_cast<int>(i));
  // Only now is the length final: each demand added above makes the document longer.
  WordFillPageCount(session);
  session.ShowApp(SettlementOutputName(*this, "Расчет пени"));
  // A kept document shown without saving stays connected to the record.
  if (U == 0 || save) session.Close(U != 0 ? savePath : CString(), false);
}

void EnterprisePaymentData::FillPenaltyCalculation() {
  using namespace penalty_documents;
  WordSession& session = word.get();
  TagFinder tags(session);
  double debt = 0, penalty = 0;
  for (const PenaltyBlock& row : penalty_rows) {
    // Only debts are added, so an overpayment on one code does not hide the debt of another:
    // balances of 100 and -40 give 100. PositiveMoney in the table below applies the same limit,
    // so its column agrees with this total.
    if (row.final_balance > kDebtThreshold) debt += row.final_balance;
    penalty += row.peni_total;
  }
  CString kpp, number, period;
  if (!KPP.IsEmpty()) kpp.Format(", КПП %s", KPP.GetString());
  if (!EI.IsEmpty()) number.Format("№ %s", EI.GetString());
  period.Format("за период с %s по %s", FormatDateInWords(DPS).GetString(), FormatDateInWords(DPE).GetString());
  tags.Select("#RPN_NAME#", _KOEF_DEFAULT.d_ter_rtn);
  tags.Select("#ORGNAME_P#", N);
  // The KPP tag follows the INN tag directly: filled first, it is still a word of its own.
  tags.Replace("#KPP_P#", kpp);
  tags.Replace("#INN_P#", NoticeInnText(key));
  tags.Replace("#ORGADRES_P#", A);
  tags.Replace("#D_NOM#", number);
  tags.Replace("#FL_RPN#", ExecutorText(O));
  tags.Replace("#STR_ITOG_SUM#", FormatMoney(debt));
  tags.Replace("#STR_ITOG_PENI#", FormatMoney(penalty));
  tags.Replace("#AKT_PERIOD#", period);
  tags.Replace("#DOC_DATA#", FormatDateInWords(D));
  tags.Replace("#T#", "");
  WordDriver table;
  if (!FindDocumentTable(session, 1, table)) return;
  // Row 1 is the heading. Inserting below row r before filling it keeps one spare row under the
  // last filled one: three penalty rows fill rows 2 to 4 and leave row 5, which DeleteRow removes.
  // With no penalty rows it is row 2 that goes.
  int r = 1;
  for (const PenaltyBlock& row : penalty_rows) {
    ++r;
    InsertRowBelow(session, table, r);
    CString kbkText;
    kbkText.Format("%s %s", row.kbk.GetString(), row.kind_name.GetString());
    Put(table, kbkText, 1, r);
    Put(table, row.oktmo, 2, r);
    Put(table, PositiveMoney(row.final_balance), 3, r);
    Put(table, FormatMoney(row.peni_total), 4, r);
  }
  DeleteRow(table, r + 1);
}

// Fills one demand completely before the caller adds the next, since every demand brings the same
// tag names. i must be a valid index of penalty_rows.
bool EnterprisePaymentData::AppendPenaltyDemand(int i) {
  using namespace penalty_documents;
  WordSession& session = word.get();
  const PenaltyBlock& row = penalty_rows[static_cast<size_t>(i)];
  session.GoToEnd();
  WordDispInsertFile(*session.Selection, _template_patch + "rpn_t501.dot", &g_OptionalArg, &g_OptionalArg,
                     &g_OptionalArg, &g_OptionalArg);
  TagFinder tags(session);
  tags.Replace("#KBK_COD#", row.kbk);
  tags.Replace("#KBK_NAME#", row.kind_name);
  tags.Replace("#OKTMO_COD#", row.oktmo);
  tags.Replace("#OKTMO_NAME#", row.budget_name);
  // Keep this the last tag before SelectionTable: a tag search moves the selection, and the table
  // is taken from where it stands.
  tags.Replace("#T#", "");
  WordDriver table;
  if (!SelectionTable(session, table)) return false;
  double debt = 0;
  int r = 1;
  for (const _HIST_ITEM& line : row.rows) {
    ++r;
    InsertRowBelow(session, table, r);
    PutDemandLine(table, line, r - 1, r);
    // An accrual's balance is passed over: the debt is the one left by the last payment or closing
    // line, for example 40 after an accrual of 100, a payment of 60 and the closing line.
    if (line.kind == kRowPayment || line.kind == kRowClosing) debt = line.balance;
  }
  DeleteRow(table, r + 1);
  tags.Replace("#DATA_TREB#", FormatDateInWords(DPE));
  tags.Replace("#PENI_SUM#", FormatMoney(row.peni_total));
  tags.Replace("#DOLG_SUM#", debt > kDebtThreshold ? FormatMoney(debt) : CString("0.00"));
  tags.Replace("#ISPNAME#", O);
  return false;
}
