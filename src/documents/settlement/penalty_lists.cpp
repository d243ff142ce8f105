/*
 * Turns the results of a penalty calculation into rows of text cells, and prepares its input: the
 * period of a new calculation and the typed rate. The year and quarter rows are those of
 * ActYearRows and ActQuarterRows with one more column; the others are formatted here.
 * PenaltyRowRows keeps the order of the penalty rows, so the number in its first column is the
 * index that PenaltyDetailRows takes.
 */
#include "documents/settlement/penalty_lists.h"

#include "common/number_format.h"
#include "common/text_utils.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "payments/settlement/kbk_summary.h"

namespace penalty_lists {

constexpr int16_t kFirstPenaltyYear = 2016;

CString Index(size_t i) {
  CString text;
  text.Format("%d", static_cast<int>(i));
  return text;
}

}  // namespace penalty_lists

std::vector<ListRow> PenaltyYearRows(const KbkSummary& summary, int16_t advanceByDeclaration) {
  std::vector<ListRow> rows = ActYearRows(summary);
  // Row i has to stand for year_recs[i], so this relies on ActYearRows giving one row per year in
  // the same order.
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i].push_back(FormatMoney(summary.year_recs[i].AnnualBlockTotal(advanceByDeclaration)));
  return rows;
}

std::vector<ListRow> PenaltyQuarterRows(const KbkSummary& summary, int year) {
  std::vector<ListRow> rows = ActQuarterRows(summary, year);
  // Leaves before year_recs is indexed by year, which is a position in that list and not a
  // calendar year.
  if (rows.empty()) return rows;
  // From 2017 the advance is a quarter of the year before's declaration, before it of
  // the year before's payments, whichever basis the calculation took.
  const double advance = 0.25 * summary.year_recs[static_cast<size_t>(year)].AnnualBlockTotal(1);
  for (size_t q = 0; q < rows.size(); ++q) rows[q].push_back(q < 3 ? FormatMoney(advance) : CString());
  return rows;
}

std::vector<ListRow> PenaltyLineRows(const std::vector<_HIST_ITEM>& lines, bool skipAdvances) {
  std::vector<ListRow> rows;
  for (const _HIST_ITEM& line : lines) {
    if (skipAdvances && line.flag == 1) continue;
    rows.push_back({line.oktmo, line.kbk, line.date.Format("%d.%m.%Y"), FormatMoney(line.amount), line.note});
  }
  return rows;
}

std::vector<ListRow> PenaltyRowRows(const std::vector<PenaltyBlock>& rows) {
  using namespace penalty_lists;
  std::vector<ListRow> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    const PenaltyBlock& row = rows[i];
    out.push_back({Index(i), row.oktmo, row.budget_name, row.kbk, row.kind_name, FormatMoney(row.peni_total),
                   FormatMoney(row.final_balance)});
  }
  return out;
}

std::vector<ListRow> PenaltyDetailRows(const std::vector<PenaltyBlock>& rows, int i) {
  std::vector<ListRow> out;
  // The sign is checked before the cast, where -1 would turn into a huge index.
  if (i < 0 || i >= static_cast<int>(rows.size())) return out;
  const PenaltyBlock& row = rows[static_cast<size_t>(i)];
  for (const _HIST_ITEM& line : row.rows) {
    const CString date = line.date.Format("%d.%m.%y"), amount = FormatMoney(line.amount);
    CString days;
    days.Format("%ld", static_cast<long>(line.days));
    // Cells 2 to 4 are the debit's date, amount and basis, 5 to 7 the credit's. The three not used
    // stay empty, so that balance, days, debt and penalty land in cells 8 to 11 on every line. The
    // closing line goes to the credit side.
    ListRow cells = {row.oktmo, row.kbk, "", "", "", "", "", ""};
    const size_t at = line.kind == kRowAccrual ? 2 : 5;
    cells[at] = date;
    cells[at + 1] = amount;
    cells[at + 2] = line.note;
    for (const CString& cell : {FormatMoney(line.balance), days, FormatMoney(line.debt), FormatMoney(line.peni)})
      cells.push_back(cell);
    out.push_back(std::move(cells));
  }
  return out;
}

void ApplyNewPenaltyPeriod(EnterprisePaymentData& doc, CTime now) {
  using namespace penalty_lists;
  ApplyNewActPeriod(doc, now);
  // The limits come after ApplyNewActPeriod, which sets the period they correct. A start year of
  // 2014 becomes 2016, a later one stays.
  if (doc.S_AY < kFirstPenaltyYear) doc.S_AY = kFirstPenaltyYear;
  if (doc.E_AY < kFirstPenaltyYear) doc.E_AY = kFirstPenaltyYear;
}

bool ReadPenaltyRate(const CString& text, double& rate) {
  // Blanks go first, so that the sign and the percent mark stand at the ends where they are looked
  // for: " -7,5% " becomes "7,5%", then "7,5", and is read as 7.5.
  CString typed = TrimSpaces(text);
  // A sign typed before the rate is dropped; a "-" inside is no rate ("1e-5" is none either).
  if (typed.Left(1) == "-") typed = typed.Mid(1);
  if (typed.Right(1) == "%") typed = typed.Left(typed.GetLength() - 1);
  return ReadMoneyText(typed, rate, false);
}
