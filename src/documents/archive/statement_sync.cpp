// Report 18, the statement synchronisation: the statements of one archive group dated within a range counted for the
// document group window: all, rejected (source data not checked), taken for
// processing, and of those the ones that cannot be read.

#include "documents/archive/archive_reports.h"

#include "documents/archive/c_arch.h"
#include "payments/report_builder.h"
#include "payments/treasury/vipiska_data.h"
#include "reports/summary_frame.h"

namespace statement_sync {

enum Counter { kTotal, kToProcess, kRejected, kReadErrors };

bool IsRequestedGroup(const C_ARCH_GROUP& group, const _REP_FILTER& request) {
  return group._G_TYPE == request.subst_code && group._G_YEAR == static_cast<int16_t>(request.np_year) &&
         group._G_GUID.CompareNoCase(request.zapros) == 0;
}

// A stored statement that its reader takes: the only entry of a ZIP archive. A stored
// name that is no bare file name is never opened.
bool ReadsStatement(const C_ARCH_GROUP& group, const C_ARCH_DOC& doc) {
  const CString path = group.DocPath(doc);
  if (path.IsEmpty()) return false;
  VipiskaData statement;
  return statement.ReadTreasuryVtFile(path, 1);
}

}  // namespace statement_sync

void CReportBuilder::Fill_Rep_18(_REP_FILTER request) {
  using namespace statement_sync;
  StartCollector(*this, request);
  C_ARCH archive;
  if (!archive._load(request.inn, request.t_id)) return;
  for (const C_ARCH_GROUP& group : archive._GROUP_v) {
    if (!IsRequestedGroup(group, request)) continue;
    for (const C_ARCH_DOC& doc : group._G_DOC_v) {
      if (doc._D_DATE < request.post_from || doc._D_DATE > request.post_to) continue;
      ++counters[kTotal];
      if (doc._D_ST1 <= 0) {
        ++counters[kRejected];
        continue;
      }
      ++counters[kToProcess];
      if (!ReadsStatement(group, doc)) ++counters[kReadErrors];
    }
  }
}

void RegisterArchiveReports() {
  RegisterReportSteps(18, &CReportBuilder::Fill_Rep_18, &CReportBuilder::_18_Make_Rep);
}
