// Report 539: the payment files of liquidated payers without payments and without
// enterprise data files moved into the payments folder's "LIKV\" subfolder, which the
// payer loader does not read. Each payer is judged again by its file as stored now,
// read under its lock, and moved while the lock is held; a payer held by a window or
// by another program stays and is named. The payer list in memory stays as it is.

#include "common/global_state.h"
#include "common/path_keys.h"
#include "payments/payer_file_change.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "reports/summary_frame.h"

void CReportBuilder::Fill_Rep_539(_REP_FILTER request) {
  StartCollector(*this, request);
  const CString folder = _pl_fact_patch + "LIKV\\";
  CreateFolder(folder);
  auto removable = [](const C_org& payer) {
    return !payer.IsActive() && payer.payments.empty() && !payer.HasDataFiles();
  };
  PayerFileChange change;
  for (size_t i = g_Payers.size(); i-- > 0;) {
    const int32_t index = static_cast<int32_t>(i);
    if (!removable(g_Payers[i])) continue;
    const CString source = g_Payers[i].GetFileName();
    if (source.IsEmpty() || !FileExists(source)) continue;  // a key that names no file
    if (!change.Take(index)) continue;
    // The same name in the removal folder; a file already there is never replaced.
    const CString target = folder + source.Mid(_pl_fact_patch.GetLength());
    if (removable(g_Payers[i]) && MoveFileNoReplace(source, target)) ++counters[0];
    change.Drop(index);
  }
  note_text = change.ProblemText();
}

void CReportBuilder::Make_Rep_539() {
  CString text;
  text.Format("Удалено %ld предприятий", static_cast<long>(counters[0]));
  text += note_text;
  AfxMessageBox(text, MB_OK);
}
