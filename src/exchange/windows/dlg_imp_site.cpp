/*
 * Runs the inherited site import on the caller's enterprise during initialisation and ends with
 * its result; a null pointer ends it with IDCANCEL.
 */
#include "exchange/windows/dlg_imp_site.h"

#include "exchange/windows/imp_dialog_template.h"

namespace dlg_imp_site {
const bool siteRegistered = RegisterImportDialogTemplate(IDD_IMP_SITE, "Импорт промплощадки");
}  // namespace dlg_imp_site

CDlg_ImpSite::CDlg_ImpSite(CWnd* parent) : CDialog(IDD_IMP_SITE, parent) {}

BOOL CDlg_ImpSite::OnInitDialog() {
  CDialog::OnInitDialog();
  EndDialog(p_OBJ ? Run(p_OBJ->OBJ) : IDCANCEL);
  return TRUE;
}
