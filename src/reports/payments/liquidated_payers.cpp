// Report 539: the payment files of liquidated payers without payments and without
// enterprise data files moved into the payments folder's "LIKV\" subfolder, which the
// payer loader does not read. The payer list in memory stays as it is.

#include "common/global_state.h"
#include "common/path_keys.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "reports/summary_frame.h"

void CReportBuilder::Fill_Rep_539(_REP_FILTER request) {
  StartCollector(*this, request);
  const CString folder = _pl_fact_patch + "LIKV\\";
  CreateFolder(folder);
  for (size_t i = g_Payers.size(); i-- > 0;) {
    const C_org& payer = g_Payers[i];
    if (payer.IsActive() || !payer.payments.empty() || payer.HasDataFiles()) continue;
    const CString source = payer.GetFileName();
    if (source.IsEmpty()) continue;  // a key that names no file
    // The same name in the removal folder; a file already there is never replaced.
    const CString target = folder + source.Mid(_pl_fact_patch.GetLength());
    if (MoveFileNoReplace(source, target)) ++counters[0];
  }
}

void CReportBuilder::Make_Rep_539() {
  CString text;
  text.Format("Удалено %ld предприятий", static_cast<long>(counters[0]));
  AfxMessageBox(text, MB_OK);
}
