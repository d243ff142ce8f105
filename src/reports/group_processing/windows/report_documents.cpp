/*
 * Reads the document lists from disk, picks the documents that match the window's filter and lays
 * them out as cells. The three steps run in that order, and the chosen documents are pointers into
 * the loaded lists, so those lists must stay alive and unchanged until the cells are written. The
 * cells go to an abstract target, which lets one routine serve both layouts.
 */
#include "reports/group_processing/windows/report_documents.h"

#include "common/codes.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "contracts/data/contract_types.h"
#include "documents/settlement/doc_types.h"
#include "documents/settlement/quarter_claim.h"
#include "platform/sys/file_system.h"
#include "refbooks/classifiers.h"
#include "reports/group_processing/entered_reports.h"
#include "reports/group_processing/report_cells.h"

namespace report_documents {

// Both ends of the range are included. As the dates are midnights, a range from a day to the same
// day still passes that day's documents. The inspector is ignored when all_users is set.
bool Passes(const EnterprisePaymentData& doc, const DocumentsFilter& filter) {
  if (!filter.all_users && doc.C != filter.inspector) return false;
  // A chosen type filters whatever its number.
  if (filter.doc_type != -1 && doc.T != filter.doc_type) return false;
  return doc.D >= filter.date_from && doc.D <= filter.date_to;
}

// An unknown code gives an empty text, so the document keeps its row with a blank type.
CString TypeName(int32_t code) {
  const int index = FindDocType(code);
  return index >= 0 ? doc_type_v[static_cast<size_t>(index)].N : CString();
}

}  // namespace report_documents

void LoadDocLists(std::vector<DocumentList>& lists, std::vector<CString>& unread) {
  std::vector<CString> paths;
  WalkDirectory(_ex_data_patch, ".xml", paths, false);
  for (const CString& path : paths) {
    // The suffix is 8 characters long, so shorter paths are dropped before the comparison, which
    // ignores case: "A_DOC.XML" passes.
    if (path.GetLength() < 8 || path.Right(8).CompareNoCase("_doc.xml") != 0) continue;
    DocumentList list;
    // A list that fails to load is reported only if its file is still there; one that vanished
    // after the walk is passed over.
    if (list.LoadDocList(path)) lists.push_back(std::move(list));
    else if (FileExists(path)) unread.push_back(ShownPath(path));
  }
}

std::vector<ListedDocument> SelectDocuments(const std::vector<DocumentList>& lists, const DocumentsFilter& filter) {
  std::vector<ListedDocument> listed;
  for (const DocumentList& list : lists)
    for (const EnterprisePaymentData& doc : list.records)
      if (report_documents::Passes(doc, filter)) listed.push_back({list.key, &doc});
  return listed;
}

void WriteDocCells(CellTarget& cells, DocLayout layout, const std::vector<ListedDocument>& docs, int32_t type,
                   const CString& period, const CString& typeText, const std::vector<_USER_REC>& users) {
  // Depends on the type chosen in the window, not on each document. With -1 for all types, quarter
  // claims are listed without arrears or totals.
  const bool claims = type == kQuarterClaimType;
  const long n = static_cast<long>(docs.size());
  cells.Text(1, 1, "Период:");
  cells.Text(1, 2, period);
  cells.Text(2, 1, "Тип документа:");
  cells.Text(2, 2, typeText);
  cells.Text(3, 1, "Количество:");
  if (layout == DocLayout::Calc) {
    cells.Number(3, 2, static_cast<double>(n));
  } else {
    CString count;
    count.Format("%d", static_cast<int>(n));
    cells.Text(3, 2, count);
  }
  static const char* const heads[] = {"ИНН", "Предприятие", "Исполнитель", "Документ", "Дата",
                                      "Номер", "Этап", "Год", "Квартал", "Недоимка"};
  const int headCount = claims || layout == DocLayout::Workbook ? 10 : 7;
  for (int c = 0; c < headCount; ++c) cells.Text(9, c + 1, heads[c]);
  double issued = 0, executed = 0;
  for (long i = 0; i < n; ++i) {
    // The heads stand in row 9, so document 0 goes to row 10.
    const long row = i + 10;
    const EnterprisePaymentData& doc = *docs[static_cast<size_t>(i)].doc;
    cells.Text(row, 1, ShownInn(docs[static_cast<size_t>(i)].inn));
    cells.Text(row, 2, doc.N);
    cells.Text(row, 3, UserNameOf(users, doc.C));
    cells.Text(row, 4, report_documents::TypeName(doc.T));
    cells.Text(row, 5, doc.D.Format("%d.%m.%Y"));
    cells.Text(row, 6, doc.EI);
    const int stage = FindDocStage(doc.ET);
    if (stage >= 0) cells.Text(row, 7, doc_etap_v[static_cast<size_t>(stage)].N);
    if (!claims) continue;
    const double arrears = QuarterClaimTotal(doc);
    cells.Number(row, 8, doc.Y);
    cells.Number(row, 9, doc.K);
    cells.Money(row, 10, arrears);
    issued += arrears;
    // Executed claims are part of the issued sum, not taken out of it: claims of 100 and 50, the
    // second executed, give 150 issued and 50 executed.
    if (doc.ET == kExecutedStage) executed += arrears;
  }
  if (!claims) return;
  cells.Text(4, 1, "Выставлено:");
  cells.Money(4, 2, issued);
  cells.Text(5, 1, "Исполнено:");
  cells.Money(5, 2, executed);
}
