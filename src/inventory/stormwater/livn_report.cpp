/*
 * Writes the storm-water report into a Word document through a print job. PrintLivnReport hands
 * RunPrintJob a callback that fills the page header, then computes and prints the catchments in
 * list order, and closes with a summary table. One vector of summary rows is passed to every
 * catchment's print and then to PutSummary. The helpers all work on the selection and document
 * held by the same _DECL_CALC, so their order decides where text lands.
 */
#include "inventory/stormwater/livn_report.h"

#include "calc/declaration/decl_calc.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_common.h"
#include "office/forms/print_job.h"
#include "office/forms/storm_water_calc.h"
#include "office/word_cell_writers.h"

namespace livn_report {

const char* const kSummaryHeads[6] = {"Наименование вещества",   "Фактический сброс, т/кв",
                                      "Значение ПДС, т/кв",      "Значение лимита, т/кв",
                                      "Сброс в пределах ПДС, т/кв", "Сброс в пределах  лимита, т/кв"};

// The view is switched before the tables are taken from the selection, and switched back at the
// end even when no table was found; the body text that follows depends on that. The three values
// go into columns 2, 3 and 4 of the table's second row.
void PutHeader(_DECL_CALC& decl, const EnterpriseData& ent) {
  WordDriver window(WordDispGet4(*DeclWord(decl)->Application));
  WordDriver view(WordDispGet14(window));
  WordDispPut28(view, 9);
  WordDriver tables(WordDispGetTables(SelectionOf(decl)));
  if (WordDispGetCount(tables) > 0) {
    WordDriver table(WordDispItem(tables, 1));
    WordPutCell(table, LivnHeaderName(ent, true), 2, 2, 0, 0, 0, 0, 0);
    WordPutCell(table, LivnHeaderName(ent, false), 3, 2, 0, 0, 0, 0, 0);
    WordPutCell(table, ent.A, 4, 2, 0, 0, 0, 0, 0);
  }
  WordDispPut28(view, 0);
}

void SelectDocumentEnd(_DECL_CALC& decl) {
  // With both bounds omitted the range covers the whole document, so its end is the document's
  // end. Start and end are then set to the same position, which leaves an insertion point and no
  // selected text.
  WordDriver range(WordDispRange(DocumentOf(decl), &g_OptionalArg, &g_OptionalArg));
  const long end = WordDispGetEnd(range);
  WordDispSetStart(SelectionOf(decl), end);
  WordDispSetEnd(SelectionOf(decl), end);
}

void PutSummary(_DECL_CALC& decl, const std::vector<DischargeRow>& summary) {
  WordDriver& selection = SelectionOf(decl);
  SelectDocumentEnd(decl);
  WordDispCall512(selection);
  WordDispCall507(selection,
                  "Сводный расчет массы загрязняющих веществ для всех водосборных площадей промплощадки представлен в "
                  "таблице:");
  WordDispCall512(selection);
  WordDispCall512(selection);
  {
    WordDriver tables(WordDispGet6(DocumentOf(decl)));
    WordDriver at(WordDispGet400(selection));
    // One row more than the summary has, for the headings; an empty summary gives a table of
    // headings alone.
    WordDriver added(WordDispCall200B(tables, at.m_lpDispatch, static_cast<long>(summary.size()) + 1, 6,
                                      &g_OptionalArg, &g_OptionalArg));
  }
  // The new table stands at the document's end, so it is the last one and its number equals the
  // table count.
  WordDriver table = DocumentTable(decl, DocumentTableCount(decl));
  for (int c = 0; c < 6; ++c) WordPutCell(table, kSummaryHeads[c], c + 1, 1, 0, 0, 0, 0, 0);
  for (size_t k = 0; k < summary.size(); ++k) {
    // Messages run here too, but g_bKeepRunning is not looked at: a summary once begun is written
    // to its last row.
    PumpPendingMessages();
    const DischargeRow& row = summary[k];
    const LivnSummarySplit split = SplitSummaryRow(row);
    const CString cells[6] = {row.ref_name,      FormatNumber(row.M), FormatNumber(row.P), FormatNumber(row.V),
                              FormatNumber(split.within_norm), FormatNumber(split.within_limit)};
    // Word counts cells from 1 and row 1 holds the headings, so summary[0] goes to row 2.
    for (int c = 0; c < 6; ++c) WordPutCell(table, cells[c], c + 1, static_cast<int>(k) + 2, 0, 0, 0, 0, 0);
  }
  WordDispCall20(table, 1);
  WordDriver borders(WordDispGet1100(table));
  WordDispPut2(borders, 1);
}

}  // namespace livn_report

LivnSummarySplit SplitSummaryRow(const DischargeRow& row) {
  // M 5 with P 3 splits into 3 and 2; M 2 with P 3 gives 2 and 0. The two parts always add up to
  // M.
  if (row.M > row.P) return {row.P, row.M - row.P};
  return {row.M, 0};
}

CString LivnHeaderName(const EnterpriseData& ent, bool legal) {
  // Each name stands in for the other when that is empty, so the result is empty only when both
  // are.
  if (legal) return ent.YN.IsEmpty() ? ent.N : ent.YN;
  return ent.N.IsEmpty() ? ent.YN : ent.N;
}

bool PrintLivnReport(std::vector<StormCatchment>& list, const EnterpriseData& ent,
                     const std::function<void(int index)>& compute) {
  using namespace livn_report;
  _DECL_CALC decl;
  const auto forms = [&] {
    PutHeader(decl, ent);
    std::vector<DischargeRow> summary;
    for (size_t i = 0; i < list.size(); ++i) {
      PumpPendingMessages();
      // "Отмена" of the wait window: the catchments printed so far are shown.
      if (!g_bKeepRunning) return;
      // The computing has to come first, since the print reads list[i] right after it.
      compute(static_cast<int>(i));
      PrintStormWaterCalc(decl, list[i], summary);
      if (i + 1 < list.size()) DeclWord(decl)->GoToEnd();
    }
    PutSummary(decl, summary);
  };
  // A word processor that cannot be started ends the report without a word.
  return RunPrintJob(decl, forms, "Ливневые стоки", "livn.dot", "", ent.INN);
}
