#include "documents/settlement/quarter_claim.h"

#include "common/codes.h"
#include "common/number_format.h"
#include "documents/settlement/document_tags.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "office/word_cell_writers.h"
#include "office/word_session.h"

namespace quarter_claim {

// The second table of the template: one heading row and one empty row; a line per OPL.
// False when the template has no such table.
bool FillAmounts(EnterprisePaymentData& doc, WordSession& word) {
  WordDriver table;
  if (!FindDocumentTable(word, 2, table)) return false;
  if (doc.tables.empty()) return true;
  CString period;
  period.Format("ПНВОС %d кв. %d", doc.K, doc.Y);
  for (size_t i = 0; i < doc.tables.size(); ++i) {
    const KbkGroupTable& line = doc.tables[i];
    const int row = static_cast<int>(i) + 2;
    InsertRowBelow(word, table, row);
    CString number;
    number.Format("%d", static_cast<int>(i) + 1);
    WordPutCell(table, number, 1, row, 0, 0, 0, 0, 0);
    WordPutCell(table, period, 2, row, 0, 0, 0, 0, 0);
    WordPutCell(table, doc.S.Format("%d.%m.%Y"), 3, row, 0, 0, 0, 0, 0);
    WordPutCell(table, FormatMoney(line.amount3 - line.amount2), 4, row, 0, 0, 0, 0, 0);
    WordPutCell(table, line.oktmo, 5, row, 0, 0, 0, 0, 0);
  }
  return true;
}

CString GroundsText(const EnterprisePaymentData& doc) {
  CString text;
  for (size_t k = 0; k < doc.claims.size(); ++k) {
    CString ground = doc.claims[k].N;
    ground.Remove('\n');
    CString line;
    line.Format("\r%d. %s", static_cast<int>(k) + 1, ground.GetString());
    text += line;
  }
  return text;
}

}  // namespace quarter_claim

void WriteQuarterClaim(EnterprisePaymentData& doc, const CString& templatePath, const CString& outputPath,
                       bool save) {
  WordSession& word = doc.word.get();
  if (!word.Open(templatePath)) return;
  // A claim without its amounts is no claim: the template is refused as the other writers do.
  if (!quarter_claim::FillAmounts(doc, word)) {
    CloseWithoutTable(word);
    return;
  }
  TagFinder tags(word);
  tags.Replace("#INNSTR#", NoticeInnText(doc.key));
  tags.Replace("#DOCDATA#", doc.EI.IsEmpty() ? CString() : doc.D.Format("%d.%m.%Y"));
  tags.Replace("#DOCNOM#", doc.EI);
  tags.Replace("#ORGNAME#", doc.N);
  tags.Replace("#ORGADR#", doc.A);
  // Only the first list of grounds is filled.
  if (tags.FindOnce("#OSNLIST#")) WordDispSetText(*word.Selection, quarter_claim::GroundsText(doc));
  CString number;
  number.Format("%d", doc.Y);
  tags.Replace("#OY#", number);
  number.Format("%d", doc.K);
  tags.Replace("#OK#", number);
  tags.Replace("#PRDATA#", doc.S.Format("%d.%m.%Y"));
  tags.Replace("#ISPNAME#", doc.O);
  ShowAndRelease(doc, outputPath, save, "Требование за квартал");
}

double QuarterClaimTotal(const EnterprisePaymentData& doc) {
  double total = 0;
  for (const KbkGroupTable& line : doc.tables) total += line.amount3 - line.amount2;
  return total;
}
