// The contract reports window over the base it reads when it opens, with a loaded
// statement's path and count: its report part, and its whole height after F12.

#include "contract_reports/windows/dlg_contract_reports.h"
#include "platform/win/screen_registry.h"

namespace contract_reports_screens {

void ShowStatement(CDlg_ContractReports& window) {
  window.SetDlgItemText(IDC_CR_STMT_PATH, "Выписки\\2024\\Выписка по счету 40702810000000001234 за март.txt");
  window.SetDlgItemText(IDC_CR_STMT_COUNT, "1285");
}

void TakeReports(ScreenShot& shot) {
  CDlg_ContractReports window;
  shot.TakeModal(window, [](CDialog& shown) { ShowStatement(static_cast<CDlg_ContractReports&>(shown)); });
}

void TakeStatement(ScreenShot& shot) {
  CDlg_ContractReports window;
  shot.TakeModal(window, [](CDialog& shown) {
    auto& reports = static_cast<CDlg_ContractReports&>(shown);
    ShowStatement(reports);
    reports.ToggleStatementPart();
  });
}

}  // namespace contract_reports_screens

REGISTER_SCREEN("contract_reports", contract_reports_screens::TakeReports);
REGISTER_SCREEN("contract_reports_statement", contract_reports_screens::TakeStatement);
