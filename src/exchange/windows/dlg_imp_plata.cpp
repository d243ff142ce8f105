/*
 * Hands one payment to the contract import during dialog initialisation and closes with its
 * result; an empty holder name is replaced by the window title.
 */
#include "exchange/windows/dlg_imp_plata.h"

#include "exchange/engine/contract_import.h"
#include "exchange/windows/imp_dialog_template.h"

namespace dlg_imp_plata {
const bool paymentRegistered = RegisterImportDialogTemplate(IDD_IMP_PLATA, "Импорт платежа");
}  // namespace dlg_imp_plata

CDlg_ImpPlata::CDlg_ImpPlata(CWnd* parent) : CDialog(IDD_IMP_PLATA, parent) {}

BOOL CDlg_ImpPlata::OnInitDialog() {
  CDialog::OnInitDialog();
  EndDialog(ImportContractPayment(_plata, _holder.IsEmpty() ? "Импорт платежа" : _holder.GetString()));
  return TRUE;
}
