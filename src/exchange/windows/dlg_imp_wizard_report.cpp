// The import wizard's error report: every imported report with notes or errors, from
// the last object and period to the first, written by the reports window's writer.

#include "exchange/import_xml/imp_zr_xml_report.h"
#include "exchange/windows/dlg_imp_wizard.h"
#include "reports/group_processing/windows/dlg_reports.h"
#include "platform/ui_services.h"

void CDlg_ImpWizard::OnBtnReport() {
  if (!MayAct()) return;
  // The rows are gathered from the wizard's one set, lent for the time.
  std::vector<_VORUN_XML_EXPORT> sets(1);
  sets[0].zERA_v.swap(_expCl.zERA_v);
  std::vector<ReportPeriodEntry> rows = CollectErrorReportRows(sets, false);
  _expCl.zERA_v.swap(sets[0].zERA_v);
  if (rows.empty()) {
    AfxMessageBox("Ошибки отсутствуют");
    return;
  }
  CDlg_Reports reports;
  reports.entries_v = std::move(rows);
  reports.err_list = true;
  reports.users_v = g_Users.users;
  reports.WriteCountWorkbook(reports.entries_v);
}
