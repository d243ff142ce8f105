// The import wizard's error report.

#include "exchange/windows/dlg_imp_wizard.h"

void CDlg_ImpWizard::OnBtnReport() {}
