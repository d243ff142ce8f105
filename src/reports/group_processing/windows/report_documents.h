#pragma once
// The documents report of the reports window: the document lists of all enterprises
// under the external-data folder, the documents that an inspector made of a type within
// a range of days, and their sheet, with the arrears of the quarter claims (type 2).

#include <cstdint>
#include <vector>

#include "documents/settlement/document_list.h"
#include "model/user_spr.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class CellTarget;

// Every readable "*_doc.xml" (in any letter case) among the ".xml" files below the
// external-data folder, in the order of the walk; the paths of those that did not read
// go to unread.
void LoadDocLists(std::vector<DocumentList>& lists, std::vector<CString>& unread);

struct DocumentsFilter {
  CTime date_from, date_to;  // midnights of the chosen days; documents carry no time of day
  int32_t inspector = -1;
  bool all_users = false;
  int32_t doc_type = -1;  // -1: every type
};

// A document that passed, with the INN of its list.
struct ListedDocument {
  CString inn;
  const EnterprisePaymentData* doc = nullptr;
};

std::vector<ListedDocument> SelectDocuments(const std::vector<DocumentList>& lists, const DocumentsFilter& filter);

// The quarter claims carry their year, quarter and arrears, and totals.
constexpr int32_t kQuarterClaimType = 2;
// The stage of an executed document.
constexpr int32_t kExecutedStage = 100;

enum class DocLayout {
  Workbook,  // texts but for the amounts, the heads of the claim columns always
  Calc,      // the count as a number, the claim heads only for quarter claims
};

// The sheet's cells for the documents chosen by type (the window's doc_type).
void WriteDocCells(CellTarget& cells, DocLayout layout, const std::vector<ListedDocument>& docs, int32_t type,
                   const CString& period, const CString& typeText, const std::vector<_USER_REC>& users);
