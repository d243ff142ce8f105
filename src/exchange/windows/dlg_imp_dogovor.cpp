/*
 * Merges one contract into the list the caller supplied or, without one, passes it to the file
 * import under the holder's name, the window title standing in for an empty one.
 */
#include "exchange/windows/dlg_imp_dogovor.h"

#include "exchange/engine/contract_import.h"
#include "exchange/windows/imp_dialog_template.h"

namespace dlg_imp_dogovor {
const bool contractRegistered = RegisterImportDialogTemplate(IDD_IMP_DOGOVOR, "Импорт договора");
}  // namespace dlg_imp_dogovor

CDlg_ImpDogovor::CDlg_ImpDogovor(CWnd* parent) : CDialog(IDD_IMP_DOGOVOR, parent) {}

BOOL CDlg_ImpDogovor::OnInitDialog() {
  CDialog::OnInitDialog();
  EndDialog(_target ? MergeContractInto(*_target, _dog, _sinhrInfo != 0)
                    : ImportContract(_dog, _sinhrInfo != 0, _holder.IsEmpty() ? "Импорт договора" : _holder.GetString()));
  return TRUE;
}
