#include "office/forms/title_pages.h"

#include "common/codes.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"
#include "payments/kbk_codes.h"
#include "refbooks/coef_ref.h"

namespace title_pages {

const CString kInnFiller(' ', 12);
const CString kKppFiller('-', 9);

// Inserts the template, the regional number of another subject's payer after the fifth
// paragraph, and the declaration kind; gives the title page's first table and the
// tables nested in its second.
NestedTables BeginTitle(_DECL_CALC& decl, const _DECL_OBJ_CALC& item, const char* name, WordDriver& first) {
  InsertFormTemplate(decl, name);
  if (!item.RG.IsEmpty() && item.S != kHomeRegionCode) {
    WordDriver paragraphs(WordDispGet16(DocumentOf(decl)));
    WordDriver fifth(WordDispItem(paragraphs, 5));
    WordDriver range(WordDispGet0(fifth));
    WordDispInsertAfter(range, item.RG);
  }
  first = DocumentTable(decl, 1);
  WordDriver second = DocumentTable(decl, 2);
  NestedTables nested(second);
  WordDriver kind = nested[1];
  if (decl.max_N == 0) {
    WordPutCharsInCells(kind, "V", 2, 1);
    WordPutCharsInCells(kind, "-", 5, 1);
    WordPutCharsInCells(kind, "-", 7, 1);
  } else {
    CString number;
    number.Format("%d", decl.max_N);
    WordPutCharsInCells(kind, "-", 2, 1);
    WordPutCharsInCells(kind, "V", 5, 1);
    WordPutCharsInCells(kind, number, 7, 1);
  }
  return nested;
}

void PutRow1(NestedTables& second, int nested, const CString& text, int column, int fit = 0) {
  WordDriver table = second[nested];
  WordPutCellRow1(table, text, column, fit, 0);
}

void PutChars(NestedTables& second, int nested, const CString& text, int column) {
  WordDriver table = second[nested];
  WordPutCharsInCells(table, text, column, 1);
}

// A person's name in row 1, column 2, and the date from column 3 of the next table.
void PutSigned(_DECL_CALC& decl, NestedTables& second, int nested, const CString& name) {
  PutRow1(second, nested, name, 2);
  PutChars(second, nested + 1, decl.form_text_1, 3);
}

}  // namespace title_pages

void PrintTitlePageYear(_DECL_CALC& decl, const _DECL_OBJ_CALC& item) {
  using namespace title_pages;
  WordDriver first;
  NestedTables second = BeginTitle(decl, item, "titl3.dot", first);
  WordPutCellRow1(first, OverlayNumberRight(item.Y, "    "), 3, 0, 0);
  PutRow1(second, 2, item.RN, 2);
  PutRow1(second, IsInn12(item.INN) ? 4 : 3, item.YN, 1);
  PutRow1(second, 5, item.YA, 1);
  PutRow1(second, 6, item.T, 3, 58);
  PutChars(second, 7, OverlayText(InnOfKey(item.INN), kInnFiller), 4);
  PutChars(second, 8, OverlayText(item.ent_K, kKppFiller), 4);
  CString head = item.YR;
  if (!item.YRD.IsEmpty()) head.Format("%s, %s", item.YR.GetString(), item.YRD.GetString());
  PutRow1(second, 11, head, 1);
  PutChars(second, 12, decl.form_text_1, 3);
  if (item.R != item.YR) PutSigned(decl, second, 13, item.R);
  PutSigned(decl, second, 15, decl.payer_name);
  PutSigned(decl, second, 17, item.B.IsEmpty() ? item.YB : item.B);
}

void PrintTitlePageQuarter(_DECL_CALC& decl, const _DECL_OBJ_CALC& item) {
  using namespace title_pages;
  WordDriver first;
  NestedTables second = BeginTitle(decl, item, "titl182.dot", first);
  WordPutCellRow1(first, OverlayNumberRight(item.K, " "), 2, 0, 0);
  WordPutCellRow1(first, OverlayNumberRight(item.Y, "    "), 4, 0, 0);
  PutRow1(second, 2, item.RN, 2);
  PutRow1(second, 3, item.YN, 2);
  PutRow1(second, 4, item.text_h, 2, 39);
  PutRow1(second, 5, item.YA, 2);
  PutRow1(second, 6, item.T, 2, 58);
  PutChars(second, 7, OverlayText(InnOfKey(item.INN), kInnFiller), 2);
  PutChars(second, 8, OverlayText(item.ent_K, kKppFiller), 2);
  PutSigned(decl, second, 11, item.YR);
  if (item.R != item.YR) PutSigned(decl, second, 13, item.R);
  PutSigned(decl, second, 15, item.YB);
  if (item.B != item.YB) PutSigned(decl, second, 17, item.B);
  PutRow1(second, 19, item.text_h, 2, 68);
  if (item.text_h.GetLength() > 1) PutChars(second, 20, decl.form_text_1, 3);
}
