#include "office/forms/waste_2tp_report.h"

#include <iterator>

#include "common/legal_forms.h"
#include "common/number_format.h"
#include "office/output_name.h"
#include "office/word_cell_writers.h"
#include "payments/c_org.h"
#include "refbooks/waste_catalog.h"

namespace waste_2tp_report {

struct ValueTag {
  const char* tag;
  CString value;
};

// One find of the tag from the selection on, over the whole document: whole words,
// wrapping at the end; replace puts the empty text in place of what it finds.
bool FindTag(WordDriver& find, const char* tag, bool replace) {
  VARIANT text = ArgText(tag), wrap = ArgLong(1), none = ArgText(""), one = ArgLong(1);
  VARIANT* o = &g_OptionalArg;
  const BOOL found = WordDispFindExecute(find, &text, &g_FalseArg, &g_TrueArg, &g_FalseArg, &g_FalseArg,
                                         &g_FalseArg, &g_TrueArg, &wrap, &g_FalseArg, replace ? &none : o,
                                         replace ? &one : o, o, o, o, o);
  VariantClear(&text);
  VariantClear(&none);
  return found != 0;
}

void ReplaceValueTags(WordSession& word, const ValueTag* tags, int count) {
  WordDriver find(WordDispGetFind(*word.Selection));
  WordDispFindClearFormatting(find);
  for (int t = 0; t < count; ++t) {
    // A value that held its own tag would be found again for ever.
    CString value = tags[t].value;
    value.Replace(tags[t].tag, "");
    while (FindTag(find, tags[t].tag, false)) WordDispSetText(*word.Selection, value);
  }
}

CString Number(double value) { return FormatNumber(value); }

// The 13 cells of a row's line in the first table (1) or the second (2).
void PutLine(WordDriver& table, int r, int index, const WasteRow& row, int which) {
  const _FKKO_REC entry = FindFkko(row.F4.IsEmpty() ? row.F : row.F4, row.O);
  CString position;
  position.Format("%ld", static_cast<long>(index + 1));
  const CString first[] = {position, row.SN.IsEmpty() ? entry.find_text : row.SN, entry.find_code,
                           Waste2tpClassText(row.O)};
  const double amounts1[] = {row.RP, row.OS, row.OP, row.P1, row.P4, row.S_I, row.P2, row.P3, row.S_O};
  const double amounts2[] = {row.M1, row.M2, row.M3, row.P_O, row.M4, row.M5, row.P_H, row.S_Z, row.M6};
  const double* amounts = which == 1 ? amounts1 : amounts2;
  for (int c = 0; c < 4; ++c) WordPutCell(table, first[c], c + 1, r, 0, 0, 0, 0, 0);
  for (int c = 0; c < 9; ++c) WordPutCell(table, Number(amounts[c]), c + 5, r, 0, 0, 0, 0, 0);
}

// The table that holds the tag gets one line per row below its heading; false when no
// table holds the tag. A call Word refuses ends the table where it stands.
bool FillTable(WordSession& word, const char* tag, Waste2tpBlock& block, int which) {
  WordDriver find(WordDispGetFind(*word.Selection));
  WordDispFindClearFormatting(find);
  bool found = false;
  while (FindTag(find, tag, true)) found = true;
  if (!found) return false;
  WordDriver tables(WordDispGetTables(*word.Selection));
  if (WordDispGetCount(tables) < 1) return false;
  WordDriver table(WordDispItem(tables, 1));
  try {
    WordDriver rows(WordDispGet101(table));
    int r = 2;
    for (size_t i = 0; i < block.rows.size(); ++i, ++r) {
      WasteRow& row = block.rows[i];
      WordDriver current(WordDispItem2(rows, r));
      WordDispSelect(current);
      VARIANT one = ArgLong(1);
      WordDispCall537(*word.Selection, &one);
      if (row.F4.IsEmpty()) row.F4 = FindFkko(row.F, row.O).F4;
      PutLine(table, r, static_cast<int>(i), row, which);
    }
    WordDriver leftover(WordDispItem2(rows, r));
    WordDispSelect(leftover);
    WordDispCall200(leftover);
  } catch (const COleDispatchException&) {
    // The table keeps the lines written so far.
  }
  return true;
}

}  // namespace waste_2tp_report

using namespace waste_2tp_report;

CString Waste2tpClassText(int16_t kind) {
  CString text;
  if (kind < 5) text.Format("%d", kind);
  else text = kind == 8 ? "4" : "5";
  return text;
}

CString FillWaste2tpReport(WordSession& word, Waste2tpBlock& block, int16_t year, const EnterpriseData& site) {
  // Without a payer file the two codes stay empty.
  C_org payer;
  payer.Load(site.INN);
  CString yearText, name, inn = site.INN;
  yearText.Format("%d", year);
  name.Format("%s (%s)", FormSob_ToFull(site.YN).GetString(), FormSob_ToShort(site.YN).GetString());
  inn.TrimLeft('0');
  const ValueTag tags[] = {{"#YEAR#", yearText}, {"#ORG_NAME#", name},  {"#ORG_POST_ADR#", site.A},
                           {"#OKPO#", payer.OKPO}, {"#OKATO#", site.O}, {"#INN#", inn},
                           {"#OGRN#", payer.OGRN}};
  CString missing;
  try {
    ReplaceValueTags(word, tags, static_cast<int>(std::size(tags)));
    if (!FillTable(word, "#T1_1#", block, 1)) missing = "#T1_1#";
    else if (!FillTable(word, "#T1_2#", block, 2)) missing = "#T1_2#";
  } catch (const COleDispatchException&) {
    // Word refused the document: what it holds so far is shown all the same.
  }
  word.ShowApp(OutputName("2-ТП (отходы) " + yearText, site.INN));
  word.Close("", false);
  return missing;
}
